// A request as the page's form and the set's link give it: "KIND,COUNT,SEED".
#include "exercises/exercise_request.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace kurve {
namespace {

// Holds the request reader to a table of texts, each paired with the request it must yield or with
// nullopt where the whole text must be refused. A second test takes each kind to its word and
// back, so the two lookups cannot drift apart.
struct RequestCase {
  const char* catches;
  const char* text;
  std::optional<ExerciseRequest> request;
};

// The limits are tried from both sides: a count of 1 or 40 is read, 0 or 41 refused; the seed
// 999999999999999 is read, the next number refused.
const RequestCase kRequests[] = {
    {"a request read wrongly", "polynomdivision,30,2024",
     ExerciseRequest{ExerciseKind::Division, 30, 2024}},
    {"the last kind's word, or the least count and seed", "quadratisch,1,0",
     ExerciseRequest{ExerciseKind::Quadratic, 1, 0}},
    {"the most", "naeherung,40,999999999999999",
     ExerciseRequest{ExerciseKind::Approximation, 40, 999999999999999}},
    {"a seed beyond what the page's numbers hold", "pq,3,1000000000000000", std::nullopt},
    {"a count beyond 40", "sattel,41,1", std::nullopt},
    {"a count of 0", "doppelt,0,1", std::nullopt},
    {"a sign taken", "pq,3,-1", std::nullopt},
    {"a blank taken as a digit", "pq, 3,1", std::nullopt},
    {"a kind's word in other letters", "Sattel,3,1", std::nullopt},
    {"a word that is only a kind's beginning", "polynom,3,1", std::nullopt},
    {"a missing seed", "pq,3", std::nullopt},
    {"an empty seed", "pq,3,", std::nullopt},
    {"a fourth word taken into the seed", "pq,3,1,2", std::nullopt},
    {"a count of digits beyond an int's", "pq,99999999999,1", std::nullopt},
};

TEST(ExerciseRequest, ReadsKindCountAndSeed) {
  for (const RequestCase& c : kRequests) {
    SCOPED_TRACE(c.catches);
    const std::optional<ExerciseRequest> read = read_exercise_request(c.text);
    // Fatal, because the comparisons below dereference both optionals; a mismatch ends the test,
    // leaving later rows untried.
    ASSERT_EQ(read.has_value(), c.request.has_value()) << c.text;
    if (!read) continue;
    EXPECT_EQ(read->kind, c.request->kind);
    EXPECT_EQ(read->count, c.request->count);
    EXPECT_EQ(read->seed, c.request->seed);
  }
}

TEST(ExerciseKind, EachWordNamesItsKind) {
  for (const ExerciseKind kind : kExerciseKinds) {
    EXPECT_EQ(kind_of_word(kind_word(kind)), kind) << kind_word(kind);
  }
  // The round trip would still pass if a word were changed consistently, so one word is pinned
  // literally.
  EXPECT_EQ(kind_word(ExerciseKind::Approximation), "naeherung") << "the page's word";
}

}  // namespace
}  // namespace kurve
