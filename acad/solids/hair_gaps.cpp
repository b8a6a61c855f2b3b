// Pieces of a union that stand face to face a hair apart: pieces placed to
// meet with a gap thinner than a micrometre between two flat faces, as a
// drawing procedure may place them, are one body to its user. A slab across
// the gap, over where the faces face one another, joins them; it keeps a
// little inside that region's edge, so that none of its sides runs a hair
// beside a face of the solids, which the kernel's union gets wrong.
#include "acad/solids/boolean.h"

#include "acad/base/errors.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace acad::geom {

namespace {

// The widest gap between faces that still meet.
constexpr double kHairGap = 1e-3;
// How far a slab keeps inside the region where the faces meet, at most.
constexpr double kMargin = 0.02;

// A flat face of a solid, with its plane's outward normal.
struct Flat {
    TopoDS_Face face;
    gp_Pnt point;
    gp_Dir normal;
    Bnd_Box box;
};

std::vector<Flat> flatsOf(const TopoDS_Shape& solid)
{
    std::vector<Flat> flats;
    for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face& face = TopoDS::Face(e.Current());
        const BRepAdaptor_Surface s(face);
        if (s.GetType() != GeomAbs_Plane)
            continue;
        const gp_Pln plane = s.Plane();
        gp_Dir n = plane.Axis().Direction();
        if (face.Orientation() == TopAbs_REVERSED)
            n.Reverse();
        Flat f{face, plane.Location(), n, {}};
        BRepBndLib::Add(face, f.box);
        f.box.Enlarge(kHairGap);
        flats.push_back(std::move(f));
    }
    return flats;
}

// The slab from face a across the gap to face b, where the two face one
// another; none where they do not.
void addSlabs(const Flat& a, const Flat& b, std::vector<TopoDS_Shape>& slabs)
{
    if (a.box.IsOut(b.box) || a.normal.Dot(b.normal) > -1 + 1e-12)
        return;
    const double gap = gp_Vec(a.point, b.point).Dot(gp_Vec(a.normal));
    if (!(gap > kTouching && gap <= kHairGap))
        return;
    gp_Trsf down;
    down.SetTranslation(gp_Vec(a.normal) * -gap);
    BRepAlgoAPI_Common common(a.face, b.face.Moved(TopLoc_Location(down)));
    common.SetRunParallel(false);
    if (!common.IsDone() || common.HasErrors())
        return;
    for (TopExp_Explorer e(common.Shape(), TopAbs_FACE); e.More(); e.Next()) {
        const TopoDS_Face& face = TopoDS::Face(e.Current());
        // A region with holes is left alone.
        TopExp_Explorer wires(face, TopAbs_WIRE);
        wires.Next();
        if (wires.More())
            continue;
        GProp_GProps props;
        BRepGProp::SurfaceProperties(face, props);
        const double margin = std::min(kMargin, 0.05 * std::sqrt(props.Mass()));
        if (!(margin > 10 * gap))
            continue;
        BRepOffsetAPI_MakeOffset inner(face, GeomAbs_Intersection);
        inner.Perform(-margin);
        if (!inner.IsDone())
            continue;
        TopExp_Explorer w(inner.Shape(), TopAbs_WIRE);
        if (!w.More())
            continue;
        const TopoDS_Wire wire = TopoDS::Wire(w.Current());
        w.Next();
        if (w.More())
            continue;
        BRepBuilderAPI_MakeFace footprint(BRepAdaptor_Surface(face).Plane(), wire, true);
        if (footprint.IsDone())
            slabs.push_back(BRepPrimAPI_MakePrism(footprint.Face(), gp_Vec(a.normal) * gap).Shape());
    }
}

SolidPiece compoundOf(const std::vector<TopoDS_Shape>& shapes)
{
    SolidPiece piece;
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    for (const TopoDS_Shape& s : shapes)
        builder.Add(all, s);
    piece.shape = all;
    return piece;
}

} // namespace

std::vector<TopoDS_Shape> hairSlabs(const std::vector<TopoDS_Shape>& shapes)
{
    std::vector<Bnd_Box> boxes;
    for (const TopoDS_Shape& shape : shapes) {
        boxes.push_back(boxOf(shape));
        boxes.back().Enlarge(kHairGap);
    }
    std::vector<std::optional<std::vector<Flat>>> flats(shapes.size());
    std::vector<TopoDS_Shape> slabs;
    for (std::size_t i = 0; i < shapes.size(); ++i)
        for (std::size_t j = i + 1; j < shapes.size(); ++j) {
            if (boxes[i].IsVoid() || boxes[j].IsVoid() || boxes[i].IsOut(boxes[j]))
                continue;
            for (std::size_t k : {i, j})
                if (!flats[k])
                    flats[k] = flatsOf(shapes[k]);
            for (const Flat& a : *flats[i])
                for (const Flat& b : *flats[j])
                    addSlabs(a, b, slabs);
        }
    return slabs;
}

std::vector<SolidPiece> hairBridges(const std::vector<SolidPiece>& pieces)
{
    if (pieces.size() < 2)
        return {};
    try {
        std::vector<TopoDS_Shape> shapes;
        for (const SolidPiece& p : pieces)
            shapes.push_back(p.shape);
        const std::vector<TopoDS_Shape> slabs = hairSlabs(shapes);
        if (slabs.empty())
            return {};
        return {compoundOf(slabs)};
    } catch (const Standard_Failure&) {
    }
    return {};
}

SolidPiece joinedAcrossHairGaps(const SolidPiece& united)
{
    std::vector<TopoDS_Shape> solids;
    for (TopExp_Explorer e(united.shape, TopAbs_SOLID); e.More(); e.Next())
        solids.push_back(e.Current());
    if (solids.size() < 2)
        return united;
    try {
        const std::vector<TopoDS_Shape> slabs = hairSlabs(solids);
        if (slabs.empty())
            return united;
        const SolidPiece bridges = compoundOf(slabs);
        // The slabs only fill the gaps: the union holds what the solids and
        // the slabs hold, to within what the volumes' integration of curved
        // faces gives.
        SolidPiece joined = runOnce(Op::Fuse, {&united}, {&bridges}, 0.0);
        if (solidCount(joined.shape) >= int(solids.size()))
            return united;
        const double volume = checkSolid(joined.shape, opName(Op::Fuse));
        const double expected = volumeOf(united) + volumeOf(bridges.shape);
        if (std::fabs(volume - expected) <= 1e-5 * expected)
            return joined;
    } catch (const EOleException&) {
    } catch (const Standard_Failure&) {
    }
    return united;
}

} // namespace acad::geom
