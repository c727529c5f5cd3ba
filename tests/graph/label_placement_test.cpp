// Where a name goes: its kind's side when that is clear, the next side when the curve, a box,
// an axis or the frame is in the way, and nowhere when nothing is clear.
#include "graph/label_placement.hpp"

#include <gtest/gtest.h>

namespace kurve {
namespace {

// A point at (100, 100) with a mark of radius 4.5 and a name 20 by 20: below it, its box is
// {90, 107.5, 110, 127.5}, and {88, 105.5, 112, 129.5} with the clearance around it.
constexpr double kX = 100;
constexpr double kY = 100;
constexpr Box kBelow{90, 107.5, 110, 127.5};
constexpr Box kFrame{0, 0, 400, 300};

std::optional<Box> placed(const Obstacles& obstacles, Side first = Side::Below) {
  return place_name({kX, kY}, 4.5, {.width = 20, .height = 20}, first, obstacles);
}

bool same(const std::optional<Box>& a, const Box& b) {
  return a && a->left == b.left && a->top == b.top && a->right == b.right && a->bottom == b.bottom;
}

TEST(LabelPlacement, TakesTheKindsSideWhereNothingIsInTheWay) {
  EXPECT_TRUE(same(placed({.frame = kFrame}), kBelow));
  // Another point farther from the box than its own leaves it to it.
  EXPECT_TRUE(same(placed({.frame = kFrame, .others = {{100, 136}}}), kBelow));
  const std::optional<Box> above = placed({.frame = kFrame}, Side::Above);
  ASSERT_TRUE(above);
  EXPECT_EQ(above->bottom, kY - 4.5 - 3);
}

TEST(LabelPlacement, MovesOnWhenSomethingTouchesTheBoxOrItsClearance) {
  struct Case {
    const char* catches;
    Obstacles obstacles;
  };
  const Case cases[] = {
      {"a curve straight through the box", {.curve = {{80, 115}, {120, 118}}, .frame = kFrame}},
      {"a curve that only grazes a corner of the clearance, exactly",
       {.curve = {{80, 121.5}, {96, 137.5}}, .frame = kFrame}},
      {"a name already placed there", {.boxes = {{95, 120, 130, 140}}, .frame = kFrame}},
      {"an axis through the box", {.frame = kFrame, .lines = {{0, 116, 400, 118}}}},
      {"the frame's edge too close", {.frame = {0, 0, 400, 128}}},
      {"another point nearer to the box than its own, whose name it would seem",
       {.frame = kFrame, .others = {{100, 129}}}},
  };
  for (const Case& c : cases) {
    const std::optional<Box> box = placed(c.obstacles);
    ASSERT_TRUE(box) << c.catches;
    EXPECT_FALSE(same(box, kBelow)) << c.catches;
  }
}

// A name of several shapes (one line, two lines): the first that fits at the nearest distance.
TEST(LabelPlacement, TakesTheFirstShapeThatFitsNearest) {
  const std::vector<Size> shapes = {{.width = 60, .height = 20}, {.width = 20, .height = 40}};
  const struct {
    const char* catches;
    Obstacles obstacles;
    std::size_t shape;
    Box box;
  } cases[] = {
      {"a second shape taken where the first fits", {.frame = kFrame}, 0, {70, 107.5, 130, 127.5}},
      {"the first shape taken farther off rather than the second near",
       {.frame = {85, 0, 115, 300}},
       1,
       {90, 107.5, 110, 147.5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catches);
    const std::optional<Placed> found = place_name({kX, kY}, 4.5, shapes, Side::Below, c.obstacles);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->shape, c.shape);
    EXPECT_TRUE(same(found->box, c.box));
  }
}

TEST(LabelPlacement, GivesNoPlaceWhereNoneIsClear) {
  EXPECT_FALSE(placed({.frame = {95, 95, 105, 105}}));
}

}  // namespace
}  // namespace kurve
