// The digits of whole numbers of any size, as the number writer and the exact arithmetic
// write them from their limbs.
#include "console/decimal_digits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace kurve {
namespace {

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
    // More than the room asked for, so that a number longer than its room shows as one.
    std::string room(limb_digits_room(limbs.size()) + 20, '#');
    char* const end = room.data() + room.size();
    char* const begin = write_limb_digits(end, limbs.data(), limbs.size());
    EXPECT_EQ(std::string(begin, end), c.digits);
    EXPECT_LE(static_cast<std::size_t>(end - begin), limb_digits_room(limbs.size()));
    for (const std::uint32_t limb : limbs) EXPECT_EQ(limb, 0u) << "limbs not used up";
  }
}

// The room asked for holds every number of that many limbs: all limbs 2^32 - 1 is the
// longest. Written with room to spare, so that a room too small shows as a count.
TEST(DecimalDigits, AsksForRoomEnoughForTheLongestNumberOfEachSize) {
  for (std::size_t count = 1; count <= 40; ++count) {
    std::vector<std::uint32_t> limbs(count, 0xffffffff);
    std::string room(limb_digits_room(count) + 20, '#');
    char* const end = room.data() + room.size();
    char* const begin = write_limb_digits(end, limbs.data(), limbs.size());
    EXPECT_LE(static_cast<std::size_t>(end - begin), limb_digits_room(count)) << count;
  }
}

}  // namespace
}  // namespace kurve
