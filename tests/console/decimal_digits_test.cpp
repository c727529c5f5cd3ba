// The digits of whole numbers of any size, as the number writer and the exact arithmetic
// write them from their limbs.
#include "console/decimal_digits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kurve {
namespace {

// The digits of limbs, written with more room than asked for, so that a number longer than
// its room shows as one.
std::string write(std::vector<std::uint32_t>& limbs) {
  std::string room(limb_digits_room(limbs.size()) + 20, '#');
  std::vector<std::uint32_t> chunks(limb_chunks_room(limbs.size()) + 20);
  const char* const end = write_limb_digits(room.data(), limbs.data(), limbs.size(), chunks.data());
  return room.substr(0, static_cast<std::size_t>(end - room.data()));
}

TEST(DecimalDigits, WritesWholeNumbersFromTheirLimbs) {
  const struct {
    const char* catches;
    std::vector<std::uint32_t> limbs;  // the lowest first
    const char* digits;
  } cases[] = {
      {"zero written as nothing", {}, "0"},
      {"zero limbs on top taken for digits", {0, 0}, "0"},
      {"a limb's top bit lost", {0xffffffff}, "4294967295"},
      {"the top chunk padded to nine digits", {0x3b9ac9ff}, "999999999"},
      {"a whole chunk of zeros left out", {0x3b9aca00}, "1000000000"},
      {"zeros inside a chunk left out", {0xa7640001, 0x0de0b6b3}, "1000000000000000001"},
      {"the carry between limbs lost", {0xffffffff, 0xffffffff}, "18446744073709551615"},
      {"low limbs of zero skipped", {0, 0, 0, 1}, "79228162514264337593543950336"},
      {"chunks written in the wrong order",
       {0xe8000000, 0x9fd0803c, 0x033b2e3c},
       "1000000000000000000000000000"},
      {"leading zero limbs taken for digits", {7, 0, 0}, "7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    std::vector<std::uint32_t> limbs = c.limbs;
    EXPECT_EQ(write(limbs), c.digits);
    for (const std::uint32_t limb : limbs) EXPECT_EQ(limb, 0u) << "limbs not used up";
  }
}

// The rooms asked for hold every number of that many limbs: all limbs 2^32 - 1 is the
// longest. Written with room to spare, so that a room too small shows as a count.
TEST(DecimalDigits, AsksForRoomEnoughForTheLongestNumberOfEachSize) {
  for (std::size_t count = 1; count <= 40; ++count) {
    std::vector<std::uint32_t> limbs(count, 0xffffffff);
    const std::string digits = write(limbs);
    EXPECT_LE(digits.size(), limb_digits_room(count)) << count;
    EXPECT_LE((digits.size() + 8) / 9, limb_chunks_room(count)) << count;
  }
}

}  // namespace
}  // namespace kurve
