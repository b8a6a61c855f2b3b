#pragma once
// The volumes of the ribbed caps and couplings worked out from their
// sections: the body of revolution with its beads, and what each rib adds.
#include "pipes_fixture.h"

#include "support/turned_outlines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

// A closed outline with arcs (bulges by vertex), each arc replaced by many
// short chords so that polygon formulas give its area and volumes.
inline std::vector<P2> dense(const std::vector<P2>& v, const std::map<int, double>& bulges, int n = 4000)
{
    std::vector<P2> out;
    for (std::size_t k = 0; k + 1 < v.size(); ++k) {
        out.push_back(v[k]);
        const auto b = bulges.find(static_cast<int>(k));
        if (b == bulges.end())
            continue;
        const P2 p = v[k], q = v[k + 1];
        if (p.x == q.x && p.y == q.y)
            continue;
        const double cx = q.x - p.x, cy = q.y - p.y, c = std::hypot(cx, cy);
        const double d = (c / 2) * (1 - b->second * b->second) / (2 * b->second);
        const P2 centre{(p.x + q.x) / 2 - cy / c * d, (p.y + q.y) / 2 + cx / c * d};
        const double r = std::hypot(p.x - centre.x, p.y - centre.y);
        const double a0 = std::atan2(p.y - centre.y, p.x - centre.x), sweep = 4 * std::atan(b->second);
        for (int i = 1; i < n; ++i)
            out.push_back({centre.x + r * std::cos(a0 + sweep * i / n), centre.y + r * std::sin(a0 + sweep * i / n)});
    }
    out.push_back(v.back());
    return out;
}

// The length of the vertical line x = const inside a closed polygon.
inline double chordAt(const std::vector<P2>& p, double x)
{
    std::vector<double> ys;
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        const P2 a = p[k], b = p[k + 1];
        if ((a.x <= x && b.x > x) || (b.x <= x && a.x > x))
            ys.push_back(a.y + (x - a.x) / (b.x - a.x) * (b.y - a.y));
    }
    std::sort(ys.begin(), ys.end());
    double len = 0;
    for (std::size_t k = 0; k + 1 < ys.size(); k += 2)
        len += ys[k + 1] - ys[k];
    return len;
}

struct Rib {
    double D, f, h, D1, R4, R5, R6, alfaDeg, L3;
};

// The rib's section as an outline of edges and arcs.
inline turned::Outline ribOutline(const Rib& r)
{
    const double a = r.alfaDeg * pi / 180, rho = r.D / 2 + r.f, phi = std::asin(r.h / (2 * rho));
    const double x1 = (rho + r.R6) * std::cos(phi) - r.R6 * std::sin(a);
    const double y1 = (rho + r.R6) * std::sin(phi) - r.R6 * std::cos(a);
    const double W = 2 * (y1 - (r.D1 / 2 - x1) * std::tan(a));
    const double x2 = r.D1 / 2 - r.R5 + r.R5 * std::sin(a);
    const double y2 = W / 2 + r.R5 * (1 - std::sin(a)) * std::tan(a) + r.R5 * (1 - std::cos(a));
    const double y3 = y2 - r.R5 * std::cos(a);
    const double x0 = rho * std::cos(phi), y0 = rho * std::sin(phi);
    const double root = std::tan((pi / 2 - a - phi) / 4), tip = -std::tan((pi / 2 - a) / 4);
    return {{{x0, y0}, {x1, y1}, {x2, y2}, {r.D1 / 2, y3}, {r.D1 / 2, -y3}, {x2, -y2}, {x1, -y1}, {x0, -y0}, {x0, y0}},
            {{0, root}, {2, tip}, {4, tip}, {6, root}}};
}

// The rib's section (its root chord across the wall's circle), its arcs
// made chords.
inline std::vector<P2> ribSection(const Rib& r)
{
    const turned::Outline o = ribOutline(r);
    std::vector<P2> v;
    for (const turned::Point& p : o.vertices)
        v.push_back({p.x, p.y});
    return dense(v, o.bulges);
}

// What one rib adds to the body: its section less the circular segment
// inside the wall, over its length, less the two rounded end corners.
inline double ribVolume(const Rib& r)
{
    const std::vector<P2> s = ribSection(r);
    const double rho = r.D / 2 + r.f, phi = std::asin(r.h / (2 * rho));
    const double segment = rho * rho * (phi - std::sin(phi) * std::cos(phi));
    double v = (polygonArea(s) - segment) * r.L3;
    if (r.R4 > 0) {
        const double x0 = r.D1 / 2 - r.R4;
        auto corner = [&](double u) {
            return std::min(chordAt(s, x0 + u), r.L3) * (r.R4 - std::sqrt(std::max(0.0, r.R4 * r.R4 - u * u)));
        };
        v -= 2 * integrate(corner, 0, r.R4 * (1 - 1e-12), 4000);
    }
    return v;
}

// The bead angle of the body profiles.
inline double beadAngle(double R2, double R3)
{
    return std::asin(R2 / R3);
}

inline double couplingVolume(double D, double f, double L, double R2, double R3)
{
    const double c = D / 2 + f, t = beadAngle(R2, R3);
    const double out = std::tan((pi - t) / 4), in = -std::tan((pi / 2 - t) / 4);
    return revolvedVolume(dense({{D / 2, 0},
                                 {c, 0},
                                 {c + R3 * std::sin(t), R3 + R3 * std::cos(t)},
                                 {c, R3 + (R3 + R2) * std::cos(t)},
                                 {c, L - (R3 + (R3 + R2) * std::cos(t))},
                                 {c + R3 * std::sin(t), L - (R3 + R3 * std::cos(t))},
                                 {c, L},
                                 {D / 2, L},
                                 {D / 2, 0}},
                                {{1, out}, {2, in}, {4, in}, {5, out}}),
                          true);
}

inline double capVolume(double D, double f, double L, double L1, double R1, double R2, double R3)
{
    const double c = D / 2 + f, t = beadAngle(R2, R3), q = std::tan(pi / 8);
    return revolvedVolume(dense({{D / 2, 0},
                                 {c, 0},
                                 {c + R3 * std::sin(t), R3 + R3 * std::cos(t)},
                                 {c, R3 + (R3 + R2) * std::cos(t)},
                                 {c, L1 - R1},
                                 {D / 2 - R1, L},
                                 {0, L},
                                 {0, L1},
                                 {D / 2 - R1, L1},
                                 {D / 2, L1 - R1},
                                 {D / 2, 0}},
                                {{1, std::tan((pi - t) / 4)}, {2, -std::tan((pi / 2 - t) / 4)}, {4, q}, {8, -q}}),
                          true);
}

// What n ribs about the body's straight wall add to it, however much they
// overlap: the union of their sections outside the wall over their length,
// less what the rounded corners at both ends take, section by section: at
// the height s into a corner's band each section stands clipped at D1/2 -
// R4 + sqrt(R4^2 - s^2) along its own middle.
inline double ribsVolume(const Rib& r, double n)
{
    const turned::Outline o = ribOutline(r);
    // The section is widest at its root chord on the wall.
    const double wall = r.D / 2 + r.f, reach = std::asin(r.h / (2 * wall)) + 0.05;
    const double whole = turned::unionArea(o, n, reach, wall, HUGE_VAL, 1e-13);
    if (r.R4 <= 0)
        return whole * r.L3;
    // Over a corner's band, z = R4 sin t from its inner edge.
    const double corner = turned::integrate(
        [&](double t) {
            return turned::unionArea(o, n, reach, wall, r.D1 / 2 - r.R4 + r.R4 * std::cos(t), 1e-13) * r.R4 *
                   std::cos(t);
        },
        0, pi / 2, 1e-11);
    return whole * (r.L3 - 2 * r.R4) + 2 * corner;
}
