// A prism cut by a prism of its own plane and vector that lies inside it:
// one prism of the region with a hole, made without the kernel's Boolean.
#include "acad/solids/boolean.h"

#include "acad/base/errors.h"
#include "acad/geometry/loop.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace acad::geom {

namespace {

// The loop of a wire of a flat face in the plane's coordinates; false when
// an edge is neither straight nor circular.
bool loopOf(const TopoDS_Wire& wire, const TopoDS_Face& face, const gp_Ax3& axes, Loop& loop)
{
    for (BRepTools_WireExplorer e(wire, face); e.More(); e.Next()) {
        const TopoDS_Edge& edge = e.Current();
        TopoDS_Vertex first, last;
        TopExp::Vertices(edge, first, last, true);
        if (first.IsNull() || last.IsNull())
            return false;
        const BRepAdaptor_Curve curve(edge);
        const gp_Pnt2d a = inPlane(axes, BRep_Tool::Pnt(first)), b = inPlane(axes, BRep_Tool::Pnt(last));
        if (curve.GetType() == GeomAbs_Line) {
            loop.push_back({a, b, 0});
            continue;
        }
        if (curve.GetType() != GeomAbs_Circle)
            return false;
        const double angle = curve.LastParameter() - curve.FirstParameter();
        const bool forward = edge.Orientation() != TopAbs_REVERSED;
        const double sign =
            (curve.Circle().Axis().Direction().Dot(axes.Direction()) > 0) == forward ? 1 : -1;
        if (a.Distance(b) > kTouching) {
            loop.push_back({a, b, sign * std::tan(angle / 4)});
            continue;
        }
        // A whole circle: two half circles through the point opposite.
        if (angle < M_PI)
            return false;
        const double middle = (curve.FirstParameter() + curve.LastParameter()) / 2;
        const gp_Pnt2d opposite = inPlane(axes, curve.Value(middle));
        loop.push_back({a, opposite, sign * std::tan(angle / 8)});
        loop.push_back({opposite, b, sign * std::tan(angle / 8)});
    }
    // The edges must follow one another.
    for (std::size_t i = 0; i < loop.size(); ++i)
        if (loop[i].b.Distance(loop[(i + 1) % loop.size()].a) > kTouching)
            return false;
    return !loop.empty();
}

double faceArea(const TopoDS_Shape& face)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(face, props);
    return props.Mass();
}

} // namespace

std::optional<SolidPiece> cutPrism(const SolidPiece& receiver, const SolidPiece& tool)
{
    if (!receiver.prism || !tool.prism || !receiver.colours.empty())
        return std::nullopt;
    const Prism& a = *receiver.prism;
    const Prism& b = *tool.prism;
    if (a.vector.Subtracted(b.vector).Magnitude() > kTouching)
        return std::nullopt;
    const Handle(Geom_Plane) planeA = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(a.face));
    const Handle(Geom_Plane) planeB = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(b.face));
    if (planeA.IsNull() || planeB.IsNull())
        return std::nullopt;
    const gp_Pln pa = planeA->Pln(), pb = planeB->Pln();
    if (!pa.Axis().IsParallel(pb.Axis(), 1e-12) || pa.Distance(pb.Location()) > kTouching)
        return std::nullopt;
    // Every loop in the receiver's plane; the tool's one loop must lie inside
    // the receiver's outer loop, clear of every loop, and hold no hole.
    const gp_Ax3 axes(pa.Location(), regionNormal(a.face), pa.XAxis().Direction());
    const TopoDS_Wire outer = BRepTools::OuterWire(a.face);
    std::vector<TopoDS_Wire> holes;
    Loop outerLoop;
    std::vector<Loop> holeLoops;
    for (TopExp_Explorer e(a.face, TopAbs_WIRE); e.More(); e.Next()) {
        const TopoDS_Wire& w = TopoDS::Wire(e.Current());
        if (w.IsSame(outer)) {
            if (!loopOf(w, a.face, axes, outerLoop))
                return std::nullopt;
            continue;
        }
        holes.push_back(w);
        if (!loopOf(w, a.face, axes, holeLoops.emplace_back()))
            return std::nullopt;
    }
    int toolWires = 0;
    for (TopExp_Explorer e(b.face, TopAbs_WIRE); e.More(); e.Next())
        ++toolWires;
    if (toolWires != 1)
        return std::nullopt;
    const TopoDS_Wire bore = BRepTools::OuterWire(b.face);
    Loop boreLoop;
    if (!loopOf(bore, b.face, axes, boreLoop) || !loopsApart(outerLoop, boreLoop, kTouching) ||
        !insideLoop(outerLoop, boreLoop.front().a))
        return std::nullopt;
    for (const Loop& hole : holeLoops)
        if (!loopsApart(hole, boreLoop, kTouching) || insideLoop(hole, boreLoop.front().a) ||
            insideLoop(boreLoop, hole.front().a))
            return std::nullopt;

    const double expected = faceArea(a.face) - std::fabs(signedArea(boreLoop));
    for (const TopoDS_Shape& hole : {bore.Reversed(), static_cast<const TopoDS_Shape&>(bore)}) {
        BRepBuilderAPI_MakeFace make(pa, outer, true);
        for (const TopoDS_Wire& w : holes)
            make.Add(w);
        make.Add(TopoDS::Wire(hole));
        if (!make.IsDone())
            return std::nullopt;
        TopoDS_Face face = make.Face();
        if (face.Orientation() != a.face.Orientation())
            face.Orientation(a.face.Orientation());
        if (std::fabs(faceArea(face) - expected) > 1e-9 * std::max(expected, 1.0))
            continue;
        SolidPiece result;
        result.shape = BRepPrimAPI_MakePrism(copyOf(face), a.vector, false).Shape();
        result.prism = std::make_shared<const Prism>(Prism{face, a.vector});
        return result;
    }
    return std::nullopt;
}

} // namespace acad::geom
