// The entry points of sweeping: a region along a path of points, as the
// screw sweep when the path's vertices lie on one helix the region fits,
// otherwise ruled between placements at the vertices; and the solid of a
// sweep's record.
#include "acad/solids/make.h"

#include "acad/solids/body.h"
#include "acad/base/errors.h"
#include "acad/sweep/path.h"
#include "acad/sweep/profile.h"
#include "acad/sweep/record.h"

#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <optional>

namespace acad::geom {

using namespace sweeping;

Swept sweep(const TopoDS_Shape& region, const std::vector<gp_Pnt>& rawPath)
{
    // Vertices that repeat the one before add nothing.
    std::vector<gp_Pnt> path;
    for (const gp_Pnt& p : rawPath) {
        if (!std::isfinite(p.X()) || !std::isfinite(p.Y()) || !std::isfinite(p.Z()))
            invalidInput("траектория");
        if (path.empty() || path.back().Distance(p) > 1e-9)
            path.push_back(p);
    }
    if (path.size() < 2)
        invalidInput("траектория вырождена");
    for (const gp_Pnt& p : path)
        if (std::fabs(p.X()) > kReach || std::fabs(p.Y()) > kReach || std::fabs(p.Z()) > kReach)
            modelingError("сдвиг по траектории: тело слишком велико");
    try {
        // Vertices all on one helix: the screw sweep, made when first needed.
        TopExp_Explorer faceOf(region, TopAbs_FACE);
        if (faceOf.More()) {
            const TopoDS_Face face = TopoDS::Face(faceOf.Current());
            faceOf.Next();
            std::optional<HelixRun> run = faceOf.More() ? std::nullopt : helixThrough(path);
            if (run && fitsHelix(face, *run) && run->allows(run->from, run->to)) {
                Swept result;
                result.record = makeHelixRecord(face, *run);
                return result;
            }
        }
        const std::vector<gp_Trsf> place = placements(path);
        std::vector<TopoDS_Shape> solids;
        std::vector<TopoDS_Face> faces;
        std::vector<bool> senses;
        for (TopExp_Explorer e(region, TopAbs_FACE); e.More(); e.Next()) {
            const TopoDS_Face face = TopoDS::Face(e.Current());
            const ProfileFace profile = profileOf(face);
            const double sense = gp_Vec(profile.normal).Dot(gp_Vec(path[0], path[1]));
            if (std::fabs(sense) < 1e-9 * path[0].Distance(path[1]))
                invalidInput("траектория лежит в плоскости области");
            faces.push_back(face);
            senses.push_back(sense > 0);
            // The construction is sound by itself: its faces face outwards as
            // the path leaves the region's plane.
            solids.push_back(buildSolid(face, place, sense > 0, placementScale(place)));
        }
        if (solids.empty())
            invalidInput("пустая область");
        Swept result;
        if (solids.size() == 1) {
            result.solid = solids.front();
            result.record = makeSweepRecord(faces.front(), place, senses.front());
        } else {
            std::vector<SolidPiece> pieces;
            for (const auto& s : solids)
                pieces.push_back({s, {}, nullptr, nullptr});
            result.solid = fuseAll(std::move(pieces)).shape;
        }
        return result;
    } catch (const Standard_Failure&) {
        throw EOleException("Ошибка моделирования: сдвиг по траектории", kErrModeling);
    }
}

TopoDS_Shape sweepSolid(const SweepRecord& record)
{
    if (record.helix)
        return helixSolid(TopoDS::Face(record.region), *record.helix);
    try {
        return buildSolid(TopoDS::Face(record.region), record.placements, record.forward,
                          placementScale(record.placements));
    } catch (const Standard_Failure&) {
        throw EOleException("Ошибка моделирования: сдвиг по траектории", kErrModeling);
    }
}

} // namespace acad::geom
