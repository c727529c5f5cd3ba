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

const Settings kDefault = kPageSettings;
const Settings kAllOther{S::Separator::Point, 6, S::Quadratic::Abc, S::Division::Horner,
                         S::Sufficient::SignChange};

const RequestCase kRequests[] = {
    {"no argument is the page's own way", {}, kDefault},
    {"a word of each choice lost", {"--darstellung=punkt,6,abc,horner,vzw"}, kAllOther},
    {"one argument a choice not read",
     {"--darstellung=punkt", "--darstellung=6", "--darstellung=abc", "--darstellung=horner",
      "--darstellung=vzw"},
     kAllOther},
    {"the default words not taking a choice back",
     {"--darstellung=punkt,6,abc,horner,vzw", "--darstellung=komma,2,pq,polynomdivision,f2"},
     kDefault},
    {"an unknown word stopping the words after it",
     {"--darstellung=semikolon,punkt,,6,abc,horner,vzw,"},
     kAllOther},
    {"a word's prefix or case taken for it",
     {"--darstellung=pun,punkts,Punkt,66,hornerx,vzwx"},
     kDefault},
    {"an argument of another request read as choices",
     {"punkt", "-darstellung=punkt", "--darstellung", "--Darstellung=punkt",
      "--darstellungen=punkt"},
     kDefault},
};

TEST(PageRequest, ReadsTheChoicesAndIgnoresTheRest) {
  for (const RequestCase& c : kRequests) {
    SCOPED_TRACE(c.catches);
    // The program's name, which is no choice however it reads: a decoy for reading it as one.
    std::vector<const char*> argv{"--darstellung=punkt,6,abc,horner,vzw"};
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
