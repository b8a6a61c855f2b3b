// The press's progress bar: the share of the work done, shared out anew
// when the work takes a slower way.
#include "app/shell/press_bar.h"

#include <algorithm>

namespace shell {

namespace {

// How far the share of the work done may fall back below the bar (as the
// plan grows) before the bar shares out the rest of itself anew.
constexpr int kFarBack = 100;
// The part of what is left of the bar (in tenths) that it may cover while
// the work goes on.
constexpr int kUnderWayTenths = 9;

} // namespace

int PressBar::place(const acad::progress::Count& c, bool ended)
{
    if (c.planned <= 0)
        return value_;
    int share = shareOf(c);
    if (share < value_ - kFarBack) {
        from_ = value_;
        fromDone_ = c.done;
        share = shareOf(c);
    }
    if (!ended)
        share = std::min(share, from_ + (kSteps - from_) * kUnderWayTenths / 10);
    value_ = std::max(value_, std::min(share, kSteps));
    return value_;
}

// The bar's place for the work done since `fromDone_`, which shares out the
// bar from `from_` on.
int PressBar::shareOf(const acad::progress::Count& c) const
{
    const double left = c.planned - fromDone_;
    if (left <= 0)
        return kSteps;
    return from_ + int((kSteps - from_) * (c.done - fromDone_) / left);
}

} // namespace shell
