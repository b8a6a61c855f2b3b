#pragma once
// The area of the union of copies of one closed outline (straight edges and
// arcs given by bulges) turned about the origin in equal steps round the
// full turn, worked out ray by ray from the origin: what copies that
// overlap cover, however many of them overlap, for the volumes of ribbed
// bodies, spline bores and flanges whose repeated elements reach into one
// another.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace turned {

constexpr double kPi = 3.141592653589793;

struct Point {
    double x, y;
};

// A closed outline (the last vertex repeats the first); the bulge of a
// vertex makes its edge to the next an arc, as a polyline's bulges do.
struct Outline {
    std::vector<Point> vertices;
    std::map<int, double> bulges;
};

using Intervals = std::vector<std::pair<double, double>>;

// Where the ray from the origin at the angle (in the outline's own frame)
// crosses the outline, nearest first.
inline std::vector<double> crossings(const Outline& o, double angle)
{
    const double dx = std::cos(angle), dy = std::sin(angle);
    std::vector<double> at;
    for (std::size_t k = 0; k + 1 < o.vertices.size(); ++k) {
        const Point a = o.vertices[k], b = o.vertices[k + 1];
        const auto bulge = o.bulges.find(int(k));
        if (bulge == o.bulges.end() || bulge->second == 0) {
            // r d = a + t (b - a), t in [0, 1).
            const double ex = b.x - a.x, ey = b.y - a.y;
            const double det = ex * dy - ey * dx;
            if (std::fabs(det) < 1e-300)
                continue;
            const double t = (a.y * dx - a.x * dy) / det;
            const double r = (ex * a.y - ey * a.x) / det;
            if (t >= 0 && t < 1 && r >= 0)
                at.push_back(r);
            continue;
        }
        // The arc's circle, and its sweep from a to b.
        const double q = bulge->second, cx = b.x - a.x, cy = b.y - a.y, c = std::hypot(cx, cy);
        const double d = (c / 2) * (1 - q * q) / (2 * q);
        const Point centre{(a.x + b.x) / 2 - cy / c * d, (a.y + b.y) / 2 + cx / c * d};
        const double radius = std::hypot(a.x - centre.x, a.y - centre.y);
        const double start = std::atan2(a.y - centre.y, a.x - centre.x), sweep = 4 * std::atan(q);
        const double along = dx * centre.x + dy * centre.y;
        const double disc = along * along - (centre.x * centre.x + centre.y * centre.y - radius * radius);
        if (disc < 0)
            continue;
        for (double r : {along - std::sqrt(disc), along + std::sqrt(disc)}) {
            if (r < 0)
                continue;
            double s = std::atan2(r * dy - centre.y, r * dx - centre.x) - start;
            // The share of the sweep at the crossing, in [0, 1).
            s = sweep > 0 ? std::fmod(s + 4 * kPi, 2 * kPi) / sweep : std::fmod(4 * kPi - s, 2 * kPi) / -sweep;
            if (s >= 0 && s < 1)
                at.push_back(r);
        }
    }
    std::sort(at.begin(), at.end());
    return at;
}

// The stretches of the ray inside the outline, no farther out than `clip`
// along the outline's x (none: unclipped).
inline Intervals inside(const Outline& o, double angle, double clip = HUGE_VAL)
{
    const std::vector<double> at = crossings(o, angle);
    Intervals out;
    const double farthest = std::cos(angle) > 0 ? clip / std::cos(angle) : HUGE_VAL;
    for (std::size_t k = 0; k + 1 < at.size(); k += 2)
        if (at[k] < farthest)
            out.emplace_back(at[k], std::min(at[k + 1], farthest));
    return out;
}

// The integral of r dr over the union of the stretches, from rMin outwards.
inline double coveredMoment(Intervals all, double rMin)
{
    std::sort(all.begin(), all.end());
    double sum = 0, from = rMin, upTo = rMin;
    for (const auto& [a, b] : all) {
        const double lo = std::max(a, rMin), hi = b;
        if (hi <= upTo)
            continue;
        if (lo > upTo) {
            sum += (upTo * upTo - from * from) / 2;
            from = lo;
        }
        upTo = hi;
    }
    return sum + (upTo * upTo - from * from) / 2;
}

// Adaptive Simpson's rule to the tolerance.
inline double integrate(const std::function<double(double)>& f, double a, double b, double tol)
{
    const std::function<double(double, double, double, double, double, double, int)> step =
        [&](double lo, double hi, double flo, double fmid, double fhi, double whole, int depth) {
            const double mid = (lo + hi) / 2, l = (lo + mid) / 2, r = (mid + hi) / 2;
            const double fl = f(l), fr = f(r);
            const double left = (hi - lo) / 12 * (flo + 4 * fl + fmid), right = (hi - lo) / 12 * (fmid + 4 * fr + fhi);
            if (depth <= 0 || std::fabs(left + right - whole) <= 15 * tol)
                return left + right + (left + right - whole) / 15;
            return step(lo, mid, flo, fl, fmid, left, depth - 1) + step(mid, hi, fmid, fr, fhi, right, depth - 1);
        };
    const double fa = f(a), fm = f((a + b) / 2), fb = f(b);
    return step(a, b, fa, fm, fb, (b - a) / 6 * (fa + 4 * fm + fb), 50);
}

// The area of the union of n copies of the outline turned by 2 pi k / n
// about the origin (n whole), from the radius rMin outwards, each copy
// clipped at `clip` along its own x. The copies reach `reach` radians to
// either side of their own x axis.
inline double unionArea(const Outline& o, int n, double reach, double rMin = 0, double clip = HUGE_VAL,
                        double tol = 1e-13)
{
    const double step = 2 * kPi / n;
    const int neighbours = std::min(n / 2, int(std::ceil((reach + step / 2) / step)) + 1);
    const auto across = [&](double theta) {
        Intervals all;
        for (int j = -neighbours; j <= neighbours; ++j) {
            if (n % 2 == 0 && j == n / 2)
                continue;
            for (const auto& i : inside(o, theta - j * step, clip))
                all.push_back(i);
        }
        return coveredMoment(std::move(all), rMin);
    };
    // Every step's sector alike: one sector, n times.
    return n * integrate(across, -step / 2, step / 2, tol);
}

} // namespace turned
