#pragma once
// What the screw sweep shares with fitting a helix to a region: the full
// turn, and the region's edges numbered, with the edge each straight one
// meets a lead away.
#include "acad/sweep/profile.h"

#include <Geom_BSplineCurve.hxx>
#include <gp_Vec.hxx>

#include <cmath>
#include <vector>

namespace acad::geom::sweeping {

constexpr double kTurn = 2 * M_PI;

// Whether a curve is a straight segment.
bool straight(const Handle(Geom_BSplineCurve)& c);

// The edges of a profile, loop by loop, with their vertices numbered.
struct ProfileEdges {
    std::vector<Handle(Geom_BSplineCurve)> curves;
    std::vector<int> start, end, loop;
    int vertices = 0;
};

ProfileEdges edgesOf(const ProfileFace& profile);

// Edges a lead apart: partner[e] is the edge that e, moved by one lead,
// lies on (reversed); -1 for none.
std::vector<int> partnersOf(const ProfileEdges& e, const gp_Vec& lead, double tol);

} // namespace acad::geom::sweeping
