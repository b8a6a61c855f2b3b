// An entity's shape readied for STEP: moved into place, its faces that reach
// a pole split at the pole, the colours of its faces kept.
#include "acad/files/step_shape.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepAlgoAPI_Section.hxx>
#include <BRepAlgoAPI_Splitter.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <optional>

namespace acad {

namespace {

using Coloured = std::vector<std::pair<TopoDS_Shape, Colour>>;

// The faces of the shape that have a colour of their own, each as `as`
// gives it.
template <typename As>
Coloured colouredFaces(const TopoDS_Shape& shape, const FaceColours& colours, As as)
{
    Coloured out;
    if (colours.empty())
        return out;
    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(shape, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i)
        if (const Colour* c = colours.find(faces(i)))
            if (const TopoDS_Shape face = as(faces(i)); !face.IsNull())
                out.emplace_back(face, *c);
    return out;
}

TopoDS_Shape same(const TopoDS_Shape& face)
{
    return face;
}

// The placement of the shape as a whole goes into its geometry: a file
// writer makes a placed shape an assembly of one part, whose faces then
// take no colours of their own.
StepShape unplaced(const TopoDS_Shape& shape, const FaceColours& colours)
{
    if (shape.Location().IsIdentity())
        return {shape, colouredFaces(shape, colours, same)};
    const TopoDS_Shape base = shape.Located(TopLoc_Location());
    BRepBuilderAPI_Transform moved(base, shape.Location().Transformation(), true);
    if (!moved.IsDone())
        return {shape, colouredFaces(shape, colours, same)};
    return {moved.Shape(),
            colouredFaces(base, colours, [&](const TopoDS_Shape& face) { return moved.ModifiedShape(face); })};
}

// The seam of a face that runs across a pole: the parameter along the
// surface's periodic direction where the face meets itself; nothing when
// the face has no seam or touches no pole.
std::optional<double> seamAcrossPole(const TopoDS_Face& face)
{
    std::optional<double> seam;
    bool pole = false;
    for (TopExp_Explorer x(face, TopAbs_EDGE); x.More(); x.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(x.Current());
        if (BRep_Tool::Degenerated(edge)) {
            pole = true;
            continue;
        }
        if (seam || !BRep_Tool::IsClosed(edge, face))
            continue;
        double first, last;
        const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
        if (!curve.IsNull())
            seam = curve->Value((first + last) / 2).X();
    }
    return pole ? seam : std::nullopt;
}

// The axis a face's surface turns about, where it is a surface of that kind.
std::optional<gp_Ax1> axisOf(const BRepAdaptor_Surface& surface)
{
    switch (surface.GetType()) {
    case GeomAbs_Sphere: return surface.Sphere().Position().Axis();
    case GeomAbs_Cone: return surface.Cone().Position().Axis();
    case GeomAbs_Cylinder: return surface.Cylinder().Position().Axis();
    case GeomAbs_Torus: return surface.Torus().Position().Axis();
    case GeomAbs_SurfaceOfRevolution: return surface.AxeOfRevolution();
    default: return std::nullopt;
    }
}

// The edges that cut a face along its meridian half a turn from its seam.
void meridianOpposite(const TopoDS_Face& face, double seam, TopTools_ListOfShape& edges)
{
    const BRepAdaptor_Surface surface(face);
    const std::optional<gp_Ax1> axis = axisOf(surface);
    if (!axis || !surface.IsUPeriodic())
        return;
    const double u = seam + surface.UPeriod() / 2;
    const double v = (surface.FirstVParameter() + surface.LastVParameter()) / 2;
    // The plane through the axis and a point of that meridian; it holds the
    // seam's meridian too, which is left out.
    const gp_Pnt p = surface.Value(u, std::isfinite(v) ? v : 0.0);
    const gp_Vec radial = gp_Vec(axis->Location(), p) - gp_Vec(axis->Direction()) *
                                                            gp_Vec(axis->Location(), p).Dot(gp_Vec(axis->Direction()));
    if (radial.Magnitude() < Precision::Confusion())
        return;
    const gp_Pln plane(axis->Location(), axis->Direction().Crossed(gp_Dir(radial)));
    BRepAlgoAPI_Section section(face, plane, false);
    section.ComputePCurveOn1(true);
    section.Approximation(false);
    section.Build();
    if (!section.IsDone())
        return;
    for (TopExp_Explorer x(section.Shape(), TopAbs_EDGE); x.More(); x.Next()) {
        const TopoDS_Edge& edge = TopoDS::Edge(x.Current());
        double first, last;
        const Handle(Geom2d_Curve) curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
        if (curve.IsNull())
            continue;
        const double at = curve->Value((first + last) / 2).X();
        if (std::fabs(std::remainder(at - u, surface.UPeriod())) < 1e-6)
            edges.Append(edge);
    }
}

// A face that closes on itself across a pole (the side of a ball, whole or
// cut, round one of its poles) is cut along the meridian opposite its seam,
// so that the seam becomes an edge between two faces.
void splitAtPoles(StepShape& s)
{
    TopTools_ListOfShape cuts;
    for (TopExp_Explorer x(s.shape, TopAbs_FACE); x.More(); x.Next()) {
        const TopoDS_Face& face = TopoDS::Face(x.Current());
        if (const std::optional<double> seam = seamAcrossPole(face))
            meridianOpposite(face, *seam, cuts);
    }
    if (cuts.IsEmpty())
        return;
    BRepAlgoAPI_Splitter splitter;
    TopTools_ListOfShape arguments;
    arguments.Append(s.shape);
    splitter.SetArguments(arguments);
    splitter.SetTools(cuts);
    splitter.SetRunParallel(true);
    splitter.Build();
    if (!splitter.IsDone() || splitter.HasErrors())
        return;
    TopoDS_Shape split = splitter.Shape();
    // A solid stays a solid, not a compound of one.
    if (s.shape.ShapeType() == TopAbs_SOLID) {
        TopExp_Explorer solids(split, TopAbs_SOLID);
        if (!solids.More())
            return;
        split = solids.Current();
        solids.Next();
        if (solids.More())
            return;
    }
    if (!BRepCheck_Analyzer(split).IsValid())
        return;
    Coloured faces;
    for (const auto& [face, colour] : s.faceColours) {
        if (splitter.IsDeleted(face))
            continue;
        const TopTools_ListOfShape& pieces = splitter.Modified(face);
        if (pieces.IsEmpty())
            faces.emplace_back(face, colour);
        for (const TopoDS_Shape& piece : pieces)
            faces.emplace_back(piece, colour);
    }
    s.shape = split;
    s.faceColours = std::move(faces);
}

} // namespace

StepShape stepShape(const TopoDS_Shape& shape, const FaceColours& colours, bool splitPoles)
{
    try {
        StepShape s = unplaced(shape, colours);
        if (splitPoles)
            splitAtPoles(s);
        return s;
    } catch (const Standard_Failure&) {
        return {shape, colouredFaces(shape, colours, same)};
    }
}

} // namespace acad
