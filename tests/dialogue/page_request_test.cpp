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

// A class set instead of the dialogue: its request read whole by read_exercise_request, its
// sheets asked for apart, the class's choices beside it.
struct SetCase {
  const char* catches;
  std::vector<const char*> arguments;
  bool set;  // a set asked for: polynomdivision,30,2024 in every row that has one
  bool sheets;
};

const SetCase kSets[] = {
    {"the set's request not read", {"--aufgaben=polynomdivision,30,2024"}, true, false},
    {"the sheets not asked for, or the choices beside them lost",
     {"--darstellung=punkt", "--blaetter", "--aufgaben=polynomdivision,30,2024"},
     true,
     true},
    {"a request the set refuses taken for one",
     {"--aufgaben=polynomdivision,41,2024"},
     false,
     false},
    {"the name of the dialogue's program taken for a set's request", {}, false, false},
    {"a prefix of the argument taken for it",
     {"--aufgabe=polynomdivision,30,2024", "--blatt"},
     false,
     false},
};

TEST(PageRequest, ReadsAClassSetsRequest) {
  for (const SetCase& c : kSets) {
    SCOPED_TRACE(c.catches);
    std::vector<const char*> argv{"--aufgaben=polynomdivision,30,2024"};
    argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
    const PageRequest r = page_request(static_cast<int>(argv.size()), argv.data());
    ASSERT_EQ(r.exercises.has_value(), c.set);
    EXPECT_EQ(r.sheets, c.sheets);
    if (c.set) {
      EXPECT_EQ(r.exercises->kind, ExerciseKind::Division);
      EXPECT_EQ(r.exercises->count, 30);
      EXPECT_EQ(r.exercises->seed, 2024u);
    }
    if (c.sheets) {
      EXPECT_EQ(r.settings.separator, S::Separator::Point);
    }
  }
}

}  // namespace
}  // namespace kurve
