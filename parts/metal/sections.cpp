/*
 * Builds closed 2D outlines of metal sections as a Section made of vertices and bulges. Each bulge
 * pairs a segment index i, for the segment from vertex i to vertex i+1, with the tangent of a
 * quarter of its arc's angle, and its sign gives the direction of the turn. Every vertex list ends
 * on its first point. Square fillets use quarterBulge, and the sloped-flange channel and I-beam
 * share SlopedFlange for the points where the flange slope meets its two fillets.
 */
#include "parts/metal/sections.h"

#include <cmath>
#include <numbers>

namespace metal {

namespace {
using std::numbers::pi;

double tangent(double radians)
{
    return std::sin(radians) / std::cos(radians);
}
} // namespace

double quarterBulge()
{
    // tan(π/8) ≈ 0.414 is the bulge of a 90° arc.
    return tangent(pi / 8);
}

Section pipeOuter(double b, double h, double R)
{
    const double q = quarterBulge();
    // The outline runs clockwise from the left side, so all four corner arcs of radius R take −q.
    return {{{0, R}, {0, h - R}, {R, h}, {b - R, h}, {b, h - R}, {b, R}, {b - R, 0}, {R, 0}, {0, R}},
            {{1, -q}, {3, -q}, {5, -q}, {7, -q}}};
}

Section pipeInner(double b, double h, double t, double R)
{
    const double q = quarterBulge();
    // The same path inset by t, so each inner corner has radius R − t; for example R = 4 and t = 2
    // give 2.
    return {{{t, R}, {t, h - R}, {R, h - t}, {b - R, h - t}, {b - t, h - R}, {b - t, R}, {b - R, t}, {R, t}, {t, R}},
            {{1, -q}, {3, -q}, {5, -q}, {7, -q}}};
}

Section hotRolledAngle(double B, double b, double t, double R, double r)
{
    const double q = quarterBulge();
    // Segments 2 and 6 round the two toes with r and turn clockwise; segment 4 is the root fillet
    // R and turns the other way.
    return {{{0, 0}, {0, B}, {t - r, B}, {t, B - r}, {t, t + R}, {t + R, t}, {b - r, t}, {b, t - r}, {b, 0}, {0, 0}},
            {{2, -q}, {4, q}, {6, -q}}};
}

Section bentAngle(double B, double b, double s, double R)
{
    const double q = quarterBulge();
    // The inner bend has radius R at segment 3 and the outer bend R + s at segment 7, so the wall
    // stays s thick round the bend.
    return {{{0, R + s}, {0, B}, {s, B}, {s, R + s}, {s + R, s}, {b, s}, {b, 0}, {R + s, 0}, {0, R + s}},
            {{3, q}, {7, -q}}};
}

Section bentChannel(double h, double b, double s, double R)
{
    const double q = quarterBulge();
    // The outer bends at segments 1 and 11 have radius s + R, and the inner ones at 5 and 7 have
    // radius R.
    return {{{0, R + s},
             {0, h - s - R},
             {s + R, h},
             {b, h},
             {b, h - s},
             {s + R, h - s},
             {s, h - s - R},
             {s, s + R},
             {s + R, s},
             {b, s},
             {b, 0},
             {s + R, 0},
             {0, s + R}},
            {{1, -q}, {5, q}, {7, q}, {11, -q}}};
}

double hexagonHalfSide(double a)
{
    // Half a side of a hexagon a across flats is a/2·tan 30°; a = 10 gives 2.887, and the
    // circumradius √(2.887² + 25) = 5.774 equals the full side.
    return a / 2 * tangent(pi / 6);
}

double hexagonCircumradius(double a)
{
    const double m = hexagonHalfSide(a);
    return std::sqrt(m * m + (a / 2) * (a / 2));
}

Section hexagon(double a)
{
    const double m = hexagonHalfSide(a), c = hexagonCircumradius(a);
    // The flats are vertical at x = ±a/2 and two corners sit on the y axis; every edge is
    // straight.
    return {{{-a / 2, m}, {0, c}, {a / 2, m}, {a / 2, -m}, {0, -c}, {-a / 2, -m}, {-a / 2, m}}, {}};
}

// The slope passes through height t at x = w/2. Fillet r meets x = 0 at (0, y0) with its centre at
// (r, y0), and fillet R meets x = w at (w, yW) with its centre at (w − R, yW).
SlopedFlange::SlopedFlange(double overhang, double t, double r, double R, double alphaDegrees) : w(overhang)
{
    const double a = pi * alphaDegrees / 180;
    const double slope = tangent(a);
    xr = r - r * std::sin(a);
    yr = t - slope * (w / 2 - xr);
    y0 = yr - r * std::cos(a);
    xR = R * std::sin(a) + (w - R);
    yR = t + slope * (xR - w / 2);
    yW = yR + R * std::cos(a);
    // Each fillet turns through 90° − α, so α = 6 gives tan 21° ≈ 0.384.
    beta = tangent((90 - alphaDegrees) / 4 * pi / 180);
}

Section slopedChannel(double h, double b, double s, double t, double r, double R, double alphaDegrees)
{
    // The overhang b − s puts the web between x = b − s and b; the upper flange mirrors the lower
    // one about h/2 through h − y.
    const SlopedFlange f(b - s, t, r, R, alphaDegrees);
    return {{{0, 0},
             {0, f.y0},
             {f.xr, f.yr},
             {f.xR, f.yR},
             {b - s, f.yW},
             {b - s, h - f.yW},
             {f.xR, h - f.yR},
             {f.xr, h - f.yr},
             {0, h - f.y0},
             {0, h},
             {b, h},
             {b, 0},
             {0, 0}},
            {{1, -f.beta}, {3, f.beta}, {5, f.beta}, {7, -f.beta}}};
}

Section iBeam(double h, double b, double s, double t, double r, double R, double alphaDegrees)
{
    // With overhang (b − s)/2, the web spans w to b − w, which is exactly s. The right half
    // mirrors the left through b − x, and the bulge signs of the mirrored fillets are flipped.
    const SlopedFlange f(b / 2 - s / 2, t, r, R, alphaDegrees);
    const double w = f.w;
    return {{{0, 0},
             {0, f.y0},
             {f.xr, f.yr},
             {f.xR, f.yR},
             {w, f.yW},
             {w, h - f.yW},
             {f.xR, h - f.yR},
             {f.xr, h - f.yr},
             {0, h - f.y0},
             {0, h},
             {b, h},
             {b, h - f.y0},
             {b - f.xr, h - f.yr},
             {b - f.xR, h - f.yR},
             {b - w, h - f.yW},
             {b - w, f.yW},
             {b - f.xR, f.yR},
             {b - f.xr, f.yr},
             {b, f.y0},
             {b, 0},
             {0, 0}},
            {{1, -f.beta},
             {3, f.beta},
             {5, f.beta},
             {7, -f.beta},
             {11, -f.beta},
             {13, f.beta},
             {15, f.beta},
             {17, -f.beta}}};
}

} // namespace metal
