// One Boolean operation with its ladder of retries: when the kernel fails,
// the same operation again with a tolerance, with surfaces given by
// revolution, with the pieces turned or swapped, and solid by solid.
#include "acad/solids/boolean.h"

#include "acad/base/errors.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepTools_Modifier.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Precision.hxx>
#include <ShapeCustom_ConvertToRevolution.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Lin.hxx>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <unordered_set>

namespace acad::geom {

std::optional<gp_Ax1> axisOfRevolution(const TopoDS_Shape& shape)
{
    std::optional<gp_Ax1> axis;
    std::vector<gp_Pnt> centres;
    std::vector<gp_Dir> normals;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next()) {
        const BRepAdaptor_Surface s(TopoDS::Face(e.Current()), false);
        std::optional<gp_Ax1> own;
        switch (s.GetType()) {
        case GeomAbs_Plane: normals.push_back(s.Plane().Axis().Direction()); break;
        case GeomAbs_Cylinder: own = s.Cylinder().Axis(); break;
        case GeomAbs_Cone: own = s.Cone().Axis(); break;
        case GeomAbs_Torus: own = s.Torus().Axis(); break;
        case GeomAbs_Sphere: centres.push_back(s.Sphere().Location()); break;
        default: return std::nullopt;
        }
        if (!own)
            continue;
        if (!axis)
            axis = own;
        else if (!axis->IsCoaxial(*own, 1e-12, Precision::Confusion()))
            return std::nullopt;
    }
    if (!axis) {
        // A ball: any line through its centre.
        if (centres.empty() || !normals.empty())
            return std::nullopt;
        for (const gp_Pnt& c : centres)
            if (c.Distance(centres.front()) > Precision::Confusion())
                return std::nullopt;
        return gp_Ax1(centres.front(), gp_Dir(1, 2, 3));
    }
    const gp_Lin line(*axis);
    for (const gp_Pnt& c : centres)
        if (line.Distance(c) > Precision::Confusion())
            return std::nullopt;
    for (const gp_Dir& n : normals)
        if (!n.IsParallel(axis->Direction(), 1e-12))
            return std::nullopt;
    return axis;
}

namespace {

// A cylinder's face given as its circle swept along the axis: the same
// points at the same parameters, so the face keeps its edges' curves on it,
// and the kernel intersects it by its general method as it does a surface of
// revolution, at a fraction of the cost of each point.
bool extruded(const TopoDS_Face& face, Handle(Geom_Surface)& surface, TopLoc_Location& location)
{
    const Handle(Geom_Surface) own = BRep_Tool::Surface(face, location);
    Handle(Geom_Surface) basis = own;
    const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(own);
    if (!trimmed.IsNull())
        basis = trimmed->BasisSurface();
    const auto cylinder = Handle(Geom_CylindricalSurface)::DownCast(basis);
    if (cylinder.IsNull())
        return false;
    const gp_Ax3& position = cylinder->Position();
    const gp_Ax2 plane(position.Location(), position.XDirection().Crossed(position.YDirection()),
                       position.XDirection());
    Handle(Geom_Surface) swept =
        new Geom_SurfaceOfLinearExtrusion(new Geom_Circle(plane, cylinder->Radius()), position.Direction());
    if (!trimmed.IsNull()) {
        double u1, u2, v1, v2;
        trimmed->Bounds(u1, u2, v1, v2);
        swept = new Geom_RectangularTrimmedSurface(swept, u1, u2, v1, v2);
    }
    surface = swept;
    return true;
}

// Gives by revolution only the faces chosen (a cylinder by its circle swept
// along the axis); the others keep their surfaces and their edges' curves
// on them.
class RevolveChosen : public ShapeCustom_ConvertToRevolution {
public:
    explicit RevolveChosen(std::unordered_set<const TopoDS_TShape*> faces) : faces_(std::move(faces)) {}
    Standard_Boolean NewSurface(const TopoDS_Face& face, Handle(Geom_Surface)& surface, TopLoc_Location& location,
                                Standard_Real& tolerance, Standard_Boolean& reverseWires,
                                Standard_Boolean& reverseFace) override
    {
        if (!faces_.count(face.TShape().get()))
            return Standard_False;
        if (extruded(face, surface, location)) {
            tolerance = BRep_Tool::Tolerance(face);
            reverseWires = Standard_False;
            reverseFace = Standard_False;
            return Standard_True;
        }
        return ShapeCustom_ConvertToRevolution::NewSurface(face, surface, location, tolerance, reverseWires,
                                                          reverseFace);
    }
    Standard_Boolean NewCurve2d(const TopoDS_Edge& edge, const TopoDS_Face& face, const TopoDS_Edge& newEdge,
                                const TopoDS_Face& newFace, Handle(Geom2d_Curve)& curve,
                                Standard_Real& tolerance) override
    {
        if (faces_.count(face.TShape().get()))
            return ShapeCustom_ConvertToRevolution::NewCurve2d(edge, face, newEdge, newFace, curve, tolerance);
        // A face left as it is keeps its curve on the edge's copy.
        if (edge.IsSame(newEdge))
            return Standard_False;
        double first, last;
        curve = BRep_Tool::CurveOnSurface(edge, face, first, last);
        if (!curve.IsNull())
            curve = Handle(Geom2d_Curve)::DownCast(curve->Copy());
        tolerance = BRep_Tool::Tolerance(edge);
        return Standard_True;
    }

private:
    std::unordered_set<const TopoDS_TShape*> faces_;
};

} // namespace

// The piece with every cylinder, cone, ball and torus given as the surface
// swept by its outline about its axis: the same solid, which the kernel
// intersects by its general method. Two cylinders whose axes nearly run
// side by side defeat the kernel's own method for cylinders, which finds no
// intersection at all and leaves both whole.
// With `only`, just those faces.
SolidPiece revolved(const SolidPiece& piece, std::unordered_set<const TopoDS_TShape*> only)
{
    BRepTools_Modifier modifier(piece.shape, only.empty() ? new ShapeCustom_ConvertToRevolution
                                                          : new RevolveChosen(std::move(only)));
    if (!modifier.IsDone())
        modelingError("объединение не выполнено");
    SolidPiece r;
    r.shape = modifier.ModifiedShape(piece.shape);
    carryFaces(piece, r, [&](const TopoDS_Shape& face) { return modifier.ModifiedShape(face); });
    return r;
}

namespace {

// Whether the piece has a face that `revolved` would change.
bool hasRevolvedFaces(const TopoDS_Shape& shape)
{
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next())
        switch (BRepAdaptor_Surface(TopoDS::Face(e.Current()), false).GetType()) {
        case GeomAbs_Cylinder:
        case GeomAbs_Cone:
        case GeomAbs_Sphere:
        case GeomAbs_Torus: return true;
        default: break;
        }
    return false;
}

SolidPiece turned(const SolidPiece& piece, const gp_Ax1& axis, double angle)
{
    gp_Trsf t;
    t.SetRotation(axis, angle);
    SolidPiece r;
    // The faces keep their own surfaces, so their colours still find them.
    r.shape = piece.shape.Moved(TopLoc_Location(t));
    r.colours = piece.colours;
    r.labels = piece.labels;
    return r;
}

SolidPiece solidBySolid(const SolidPiece& first, const SolidPiece& second, bool check);

} // namespace

// Runs an operation; on failure once more with a small fuzzy tolerance. A
// union or common part of two pieces that still fails is tried with one
// piece's surfaces given by revolution; a union then with the pieces the
// other way round, with a solid of revolution turned about its own axis (a
// ball about its centre), which moves its seams and poles off wherever they
// confused the kernel, and last with a larger tolerance.
SolidPiece run(Op op, const std::vector<const SolidPiece*>& arguments,
               const std::vector<const SolidPiece*>& tools, bool check, bool split)
{
    const bool pair = arguments.size() == 1 && tools.size() == 1;
    // Two pieces whose cylinders run nearly side by side: the kernel's own
    // method for cylinders misses where they cross, with or without a
    // tolerance, so the union goes straight to the surfaces by revolution.
    const bool sideBySide =
        op == Op::Fuse && pair && nearlySideBySide(arguments.front()->shape, tools.front()->shape);
    double extent = 0;
    for (const SolidPiece* p : arguments)
        extent = std::max(extent, size(p->shape));
    // The failure reported when every way fails.
    std::exception_ptr failure;
    if (!sideBySide) {
        try {
            SolidPiece r = runOnce(op, arguments, tools, 0.0);
            verify(op, r, arguments, tools, check);
            return r;
        } catch (const EOleException&) {
        }
        try {
            SolidPiece r = runOnce(op, arguments, tools, 1e-7 * std::max(extent, 1.0));
            verify(op, r, arguments, tools, check);
            return r;
        } catch (const EOleException&) {
            if (op == Op::Cut || !pair)
                throw;
            failure = std::current_exception();
        }
    }
    std::vector<std::function<SolidPiece()>> others;
    // The piece with fewer faces, then the other, with its surfaces
    // given by revolution. The union is then checked against the common
    // part worked out the same way: together they hold both pieces, to
    // within what the kernel's approximate intersection curves allow.
    // Where cylinders run nearly side by side, only those of the one
    // piece are given so first: the kernel's general method costs in
    // proportion to the faces it is given.
    const bool toolFirst = faceCount(tools.front()->shape) <= faceCount(arguments.front()->shape);
    std::vector<std::pair<int, std::unordered_set<const TopoDS_TShape*>>> ways;
    if (sideBySide) {
        const SolidPiece& one = toolFirst ? *tools.front() : *arguments.front();
        const SolidPiece& other = toolFirst ? *arguments.front() : *tools.front();
        ways.emplace_back(toolFirst ? 1 : 0, sideBySideFaces(one.shape, other.shape));
    }
    for (int k : {toolFirst ? 1 : 0, toolFirst ? 0 : 1})
        if (hasRevolvedFaces(k == 0 ? arguments.front()->shape : tools.front()->shape))
            ways.emplace_back(k, std::unordered_set<const TopoDS_TShape*>{});
    for (const auto& way : ways) {
        others.push_back([&, way] {
            const int k = way.first;
            const SolidPiece r = revolved(k == 0 ? *arguments.front() : *tools.front(), way.second);
            const SolidPiece* a = k == 0 ? &r : arguments.front();
            const SolidPiece* t = k == 0 ? tools.front() : &r;
            if (op != Op::Fuse)
                return runOnce(op, {a}, {t}, 0.0);
            // Both from one intersection of the two.
            const std::vector<SolidPiece> both = runOnce({Op::Fuse, Op::Common}, {a}, {t}, 0.0);
            const SolidPiece& result = both[0];
            const SolidPiece& common = both[1];
            if (solidCount(result.shape) > 0) {
                const double va = volumeOf(*a), vt = volumeOf(*t);
                const double balance = volumeOf(result.shape) + volumeOf(common.shape) - va - vt;
                if (!(std::fabs(balance) <= 1e-5 * (va + vt)))
                    modelingError("объединение: объем не сходится");
            }
            return result;
        });
    }
    if (op != Op::Fuse) {
        for (std::size_t i = 0; i < others.size(); ++i) {
            try {
                SolidPiece r = others[i]();
                verify(op, r, arguments, tools, check);
                return r;
            } catch (const EOleException&) {
                if (i + 1 == others.size())
                    throw;
            }
        }
        std::rethrow_exception(failure);
    }
    others.push_back([&] { return runOnce(op, arguments, tools, 0.0, true); });
    for (double angle : {1.0, 2.0})
        for (int k : {1, 0}) {
            const SolidPiece& p = k == 0 ? *arguments.front() : *tools.front();
            const std::optional<gp_Ax1> axis = axisOfRevolution(p.shape);
            if (!axis)
                continue;
            others.push_back([&, k, angle, axis] {
                const SolidPiece t = turned(p, *axis, angle);
                return k == 0 ? runOnce(op, {&t}, tools, 0.0) : runOnce(op, arguments, {&t}, 0.0);
            });
        }
    // Last, a tolerance a hundred times larger: a piece the kernel
    // leaves out at the small one can come in at the larger.
    const double wider = 1e-5 * std::max(extent, 1.0);
    others.push_back([&] { return runOnce(op, arguments, tools, wider); });
    others.push_back([&] { return runOnce(op, arguments, tools, wider, true); });
    for (const auto& attempt : others) {
        try {
            SolidPiece r = attempt();
            verify(op, r, arguments, tools, check);
            return r;
        } catch (const EOleException&) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    // A piece of several solids apart (pieces made in one go that do not
    // meet) can defeat the kernel where each of its solids alone does
    // not: then its solids go in one by one.
    if (split && (solidCount(arguments.front()->shape) > 1 || solidCount(tools.front()->shape) > 1))
        return solidBySolid(*arguments.front(), *tools.front(), check);
    if (!failure)
        modelingError(std::string(opName(op)) + " не выполнено");
    std::rethrow_exception(failure);
}

namespace {

SolidPiece solidBySolid(const SolidPiece& first, const SolidPiece& second, bool check)
{
    const bool firstSplit = solidCount(first.shape) >= solidCount(second.shape);
    const SolidPiece& many = firstSplit ? first : second;
    SolidPiece united = firstSplit ? second : first;
    std::vector<TopoDS_Shape> apart;
    for (TopExp_Explorer e(many.shape, TopAbs_SOLID); e.More(); e.Next()) {
        if (!boxesOverlap(e.Current(), united.shape)) {
            apart.push_back(e.Current());
            continue;
        }
        SolidPiece part;
        part.shape = e.Current();
        part.colours = many.colours;
        part.labels = many.labels;
        united = firstSplit ? run(Op::Fuse, {&part}, {&united}, false, false)
                            : run(Op::Fuse, {&united}, {&part}, false, false);
    }
    addApart(united, apart, many);
    verify(Op::Fuse, united, {&first}, {&second}, check);
    return united;
}

} // namespace

// Solids that meet nothing of the union join it as they are, with the face
// colours they had in their own piece.
void addApart(SolidPiece& united, const std::vector<TopoDS_Shape>& apart, const SolidPiece& from)
{
    if (apart.empty())
        return;
    TopoDS_Compound all;
    BRep_Builder builder;
    builder.MakeCompound(all);
    for (TopExp_Explorer e(united.shape, TopAbs_SOLID); e.More(); e.Next())
        builder.Add(all, e.Current());
    for (const TopoDS_Shape& solid : apart) {
        builder.Add(all, solid);
        for (TopExp_Explorer e(solid, TopAbs_FACE); e.More(); e.Next()) {
            if (const Colour* c = from.colours.find(e.Current()))
                united.colours.set(e.Current(), *c);
            if (const int* l = from.labels.find(e.Current()))
                united.labels.set(e.Current(), *l);
        }
    }
    united.shape = all;
}

} // namespace acad::geom
