#pragma once
// Where the press's progress bar stands for the work counted so far.
#include "acad/base/progress.h"

namespace shell {

class PressBar {
public:
    // The bar's steps.
    static constexpr int kSteps = 1000;

    // The bar's place for the count, never below where it stood. As the
    // plan grows the share of the work done may fall back a little; the bar
    // then stays where it was. When it falls back far (the work took a
    // slower way, its first one refused), the bar keeps its place and the
    // work left shares out the rest of it. Until the work has `ended` the
    // bar stays short of its end by a tenth of what that share leaves: work
    // that turns out slower at the last moment still finds room to move on.
    int place(const acad::progress::Count& c, bool ended);

private:
    int shareOf(const acad::progress::Count& c) const;

    int value_ = 0;
    int from_ = 0;
    double fromDone_ = 0;
};

} // namespace shell
