#pragma once
// The volume of a row of n equal balls of radius r, centres `step` apart
// along a line, each overlapping only its neighbours: the balls less the
// lens that each two neighbours share.
#include <cmath>
#include <numbers>

namespace support {

inline double ballRowVolume(int n, double r, double step)
{
    const double ball = 4.0 / 3.0 * std::numbers::pi * std::pow(r, 3);
    const double lens = std::numbers::pi * (4 * r + step) * std::pow(2 * r - step, 2) / 12;
    return n * ball - (n - 1) * lens;
}

} // namespace support
