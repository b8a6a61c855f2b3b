#pragma once
// The area of the union of copies of one closed outline (straight edges and
// arcs given by bulges) turned about the origin in equal steps, round the
// full turn or past it, worked out ray by ray from the origin: what copies that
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

// The area of the union of the copies of the outline as a count N places
// them, turned by 2 pi k / N about the origin for k = 0 to ceil(N) - 1 (at
// least one): round the full turn when N is whole, past it otherwise, the
// last copies then standing between the first ones. From the radius rMin
// outwards, each copy clipped at `clip` along its own x. The copies reach
// `reach` radians to either side of their own x axis.
inline double unionArea(const Outline& o, double count, double reach, double rMin = 0, double clip = HUGE_VAL,
                        double tol = 1e-13)
{
    const double step = 2 * kPi / count;
    const int n = std::max(1, int(std::ceil(count)));
    const auto across = [&](double theta, const std::vector<double>& near) {
        Intervals all;
        for (double at : near)
            for (const auto& i : inside(o, theta - at, clip))
                all.push_back(i);
        return coveredMoment(std::move(all), rMin);
    };
    // The copies within reach of an angle range, each turned to stand
    // nearest to it.
    const auto nearTo = [&](double from, double to) {
        std::vector<double> near;
        for (int k = 0; k < n; ++k)
            for (double at : {k * step - 2 * kPi, k * step, k * step + 2 * kPi})
                if (at + reach + 1e-9 >= from && at - reach - 1e-9 <= to)
                    near.push_back(at);
        return near;
    };
    if (count == double(n) && n > 1) {
        // Every step's sector alike: one sector, n times.
        const std::vector<double> near = nearTo(-step / 2, step / 2);
        return n * integrate([&](double t) { return across(t, near); }, -step / 2, step / 2, tol);
    }
    // Sector by sector round the turn, each about its copy's middle; the
    // last one up to the first one's sector. A sector whose copies stand
    // about it as those of a sector far from the gap stand about that one
    // covers as much: worked out once.
    const auto about = [&](int k, double from, double to) {
        std::vector<double> offsets;
        for (double at : nearTo(from, to))
            offsets.push_back(at - k * step);
        std::sort(offsets.begin(), offsets.end());
        return offsets;
    };
    const int middle = n / 2;
    const std::vector<double> regular = about(middle, middle * step - step / 2, middle * step + step / 2);
    const auto same = [&](const std::vector<double>& offsets) {
        if (offsets.size() != regular.size())
            return false;
        for (std::size_t i = 0; i < offsets.size(); ++i)
            if (std::fabs(offsets[i] - regular[i]) > 1e-12)
                return false;
        return true;
    };
    double sum = 0, regularArea = -1;
    for (int k = 0; k < n; ++k) {
        const double from = k * step - step / 2, to = std::min(k * step + step / 2, 2 * kPi - step / 2);
        if (to <= from)
            continue;
        const std::vector<double> offsets = about(k, from, to);
        const bool whole = to == k * step + step / 2;
        if (whole && same(offsets) && regularArea >= 0) {
            sum += regularArea;
            continue;
        }
        const double area = integrate(
            [&](double t) {
                Intervals all;
                for (double at : offsets)
                    for (const auto& i : inside(o, t - at, clip))
                        all.push_back(i);
                return coveredMoment(std::move(all), rMin);
            },
            -step / 2, to - k * step, tol);
        if (whole && same(offsets))
            regularArea = area;
        sum += area;
    }
    return sum;
}

} // namespace turned
