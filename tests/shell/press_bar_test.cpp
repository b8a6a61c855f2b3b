// The press's progress bar against the work counted: it follows the share
// done, never goes back, and fills only when the work has ended, so that a
// slower way the work takes late still moves it on.
#include "app/shell/press_bar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using acad::progress::Count;
using shell::PressBar;

// A press whose bar follows its work: a tenth done at a time, the plan
// growing a little on the way (the bar stays), then held below its end
// until the work has ended.
TEST(PressBar, FollowsTheWorkAndFillsWhenItHasEnded)
{
    PressBar bar;
    EXPECT_EQ(bar.place({0, 0}, false), 0) << "nothing planned yet";
    Count c{0, 100};
    for (int k = 1; k <= 8; ++k) {
        c.done += 10;
        EXPECT_EQ(bar.place(c, false), 100 * k) << k;
    }
    c.planned = 105; // 80 of 105: the share falls back below 800
    EXPECT_EQ(bar.place(c, false), 800);
    c.done = 105;
    EXPECT_EQ(bar.place(c, false), 900) << "all planned is done, but the work goes on";
    EXPECT_EQ(bar.place(c, true), PressBar::kSteps);
}

// The first way runs through before it is refused, and the unions are then
// made one at a time: the bar, not yet at its end, moves on with each.
TEST(PressBar, AWayTakenAfterTheFirstRanThroughMovesTheBarOn)
{
    PressBar bar;
    Count c{10, 10};
    const int first = bar.place(c, false);
    EXPECT_LT(first, PressBar::kSteps);
    c.planned += 39 * 10;
    std::vector<int> seen{bar.place(c, false)};
    EXPECT_EQ(seen.front(), first) << "the bar keeps its place";
    for (int k = 0; k < 39; ++k) {
        c.done += 10;
        seen.push_back(bar.place(c, false));
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << ::testing::PrintToString(seen);
    EXPECT_GE(std::set<int>(seen.begin(), seen.end()).size(), 30u) << ::testing::PrintToString(seen);
    EXPECT_GE(seen.back() - first, (PressBar::kSteps - first) * 2 / 3) << ::testing::PrintToString(seen);
    EXPECT_LT(seen.back(), PressBar::kSteps);
    EXPECT_EQ(bar.place(c, true), PressBar::kSteps);
}

} // namespace
