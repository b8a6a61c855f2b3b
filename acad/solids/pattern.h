#pragma once
// Unions of copies of one piece turned about an axis in equal steps, as a
// cap's ribs or a bore's spaces stand: made from the piece's neighbourhood
// in one step's sector, the sector turned into every step.
#include "acad/solids/body.h"

#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>

#include <optional>
#include <vector>

namespace acad::geom {

// The solid of n copies of a sector piece lying between the half-planes
// about the axis at half a step (pi/n) either side of `middle`, each copy
// turned a step (2 pi/n) from the last and joined to it across their common
// half-plane. The sector's faces on the two half-planes are left out. Null
// when the sector's two sides do not meet edge for edge (within tol).
TopoDS_Shape ringOfSectors(const TopoDS_Shape& sector, const gp_Ax1& axis, const gp_Dir& middle, int n, double tol);

// The solid of `count` copies of a sector piece lying between the
// half-planes at half a step (in radians) either side of `middle`, the
// first turned `from` steps, each copy turned a step from the last and
// joined to it: a fan ended by the first copy's faces on its left
// half-plane and the last copy's on its right. Null when the sector's two
// sides do not meet edge for edge (within tol).
TopoDS_Shape fanOfSectors(const TopoDS_Shape& sector, const gp_Ax1& axis, const gp_Dir& middle, double step, int from,
                          int count, double tol);

// The solid of pieces standing side by side about the axis, the i-th
// between the half-planes at sides[i] and sides[i + 1] (radians from
// `middle`; the last piece's right side is the first's left), each joined
// to its neighbours across the half-plane they share, whose faces are left
// out. The first piece's faces are taken as they stand (a fan's), the
// others take their neighbours' edges. Null when two sides do not meet
// edge for edge (within tol); `apart` (when given) is then set to the
// side's index, and to the number of pieces otherwise.
TopoDS_Shape joinedRound(const std::vector<TopoDS_Shape>& pieces, const gp_Ax1& axis, const gp_Dir& middle,
                         const std::vector<double>& sides, double tol, std::size_t* apart = nullptr);

// Whether every face of the sector that reaches the half-planes at half a
// step either side of `middle` is flat: the faces that the ring's steps cut
// are then flat too, and the kernel's merging of faces of one surface makes
// them whole again (it does not close a curved face round the full turn).
bool flatAcross(const TopoDS_Shape& sector, const gp_Ax1& axis, const gp_Dir& middle, double step, double tol);

// The union of the pieces when they are a solid of revolution (the first)
// and copies of one piece turned about its axis in equal steps, one copy a
// step, round the full turn or past it (the last copies then standing
// between the first ones, as a count that is not whole places them);
// nothing when they are not, or when the kernel fails the way, for the
// caller to unite them otherwise.
std::optional<SolidPiece> turnedUnion(const std::vector<SolidPiece>& pieces);
// The union of tools to cut from the receiver, a solid of revolution, when
// they are copies of one piece turned about its axis in equal steps (round
// the full turn or past it) and reach into one another (a flange's holes side by side):
// cut at once, they cost the kernel as many crossings as they have. Nothing
// otherwise.
std::optional<SolidPiece> turnedTools(const SolidPiece& receiver, const std::vector<SolidPiece>& tools);

} // namespace acad::geom
