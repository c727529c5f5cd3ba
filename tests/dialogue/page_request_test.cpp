// The page program's arguments: the class's choices as the panel and the link's suffix name
// them, and every argument it does not know ignored, as the link's suffix is.
#include "dialogue/page_request.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace kurve {
namespace {

using S = Settings;

struct RequestCase {
  const char* catches;
  std::vector<const char*> arguments;  // after the program's name
  Settings expected;
};

const Settings kDefault{};
const Settings kAllOther{S::Separator::Comma, 2, S::Quadratic::Abc, S::Division::Horner,
                         S::Sufficient::SignChange};

const RequestCase kRequests[] = {
    {"no argument is the page's own way", {}, kDefault},
    {"a word of each choice lost", {"--darstellung=komma,2,abc,horner,vzw"}, kAllOther},
    {"one argument a choice not read",
     {"--darstellung=komma", "--darstellung=2", "--darstellung=abc", "--darstellung=horner",
      "--darstellung=vzw"},
     kAllOther},
    {"the default words not taking a choice back",
     {"--darstellung=komma,2,abc,horner,vzw", "--darstellung=punkt,6,pq,polynomdivision,f2"},
     kDefault},
    {"an unknown word stopping the words after it",
     {"--darstellung=semikolon,komma,,2,abc,horner,vzw,"},
     kAllOther},
    {"a word's prefix or case taken for it",
     {"--darstellung=kom,kommas,Komma,22,hornerx,f2x"},
     kDefault},
    {"an argument of another request read as choices",
     {"komma", "-darstellung=komma", "--darstellung", "--Darstellung=komma",
      "--darstellungen=komma"},
     kDefault},
};

TEST(PageRequest, ReadsTheChoicesAndIgnoresTheRest) {
  for (const RequestCase& c : kRequests) {
    SCOPED_TRACE(c.catches);
    // The program's name, which is no choice however it reads: a decoy for reading it as one.
    std::vector<const char*> argv{"--darstellung=komma,2,abc,horner,vzw"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const Settings s = page_request(static_cast<int>(argv.size()), argv.data()).settings;
    EXPECT_EQ(s.separator, c.expected.separator);
    EXPECT_EQ(s.digits, c.expected.digits);
    EXPECT_EQ(s.quadratic, c.expected.quadratic);
    EXPECT_EQ(s.division, c.expected.division);
    EXPECT_EQ(s.sufficient, c.expected.sufficient);
  }
}

}  // namespace
}  // namespace kurve
