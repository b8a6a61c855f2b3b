// Solids made from regions (extrusions, straight or tapered, and
// revolutions) and the primitive solids, each checked to be a solid within
// the kernel's reach.
#include "acad/solids/make.h"

#include "acad/base/errors.h"
#include "acad/geometry/checks.h"
#include "acad/solids/body.h"
#include "acad/solids/revolution.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepOffsetAPI_MakeOffset.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

namespace acad::geom {


namespace {

// The kernel's own constructions from a valid region are valid; what is left
// to check is that they made a solid.
TopoDS_Shape checkedSolid(const TopoDS_Shape& shape, const char* what)
{
    if (shape.IsNull() || TopExp_Explorer(shape, TopAbs_SOLID).More() == Standard_False)
        throw EOleException(std::string("Ошибка моделирования: ") + what + ": тело не получилось", kErrModeling);
    return shape;
}

std::vector<TopoDS_Face> facesOf(const TopoDS_Shape& region)
{
    std::vector<TopoDS_Face> faces;
    for (TopExp_Explorer e(region, TopAbs_FACE); e.More(); e.Next())
        faces.push_back(TopoDS::Face(e.Current()));
    if (faces.empty())
        invalidInput("пустая область");
    return faces;
}

// Several solids as one shape.
TopoDS_Shape combined(const std::vector<TopoDS_Shape>& solids)
{
    if (solids.size() == 1)
        return solids.front();
    std::vector<SolidPiece> pieces;
    for (const TopoDS_Shape& s : solids)
        pieces.push_back({s, {}, nullptr, nullptr});
    return fuseAll(std::move(pieces)).shape;
}

// A single loop offset in its plane: positive outwards.
TopoDS_Wire offsetLoop(const TopoDS_Wire& loop, const gp_Dir& normal, const gp_Pnt& origin, double distance)
{
    const TopoDS_Face face = BRepBuilderAPI_MakeFace(gp_Pln(origin, normal), loop, true).Face();
    if (std::fabs(distance) < Precision::Confusion())
        return BRepTools::OuterWire(face);
    BRepOffsetAPI_MakeOffset offset(face, GeomAbs_Intersection);
    offset.Perform(distance);
    if (!offset.IsDone())
        invalidInput("уклон слишком велик");
    TopoDS_Wire result;
    int wires = 0;
    for (TopExp_Explorer e(offset.Shape(), TopAbs_WIRE); e.More(); e.Next()) {
        result = TopoDS::Wire(e.Current());
        ++wires;
    }
    if (wires != 1)
        invalidInput("уклон слишком велик");
    return result;
}

TopoDS_Shape taperedLoop(const TopoDS_Wire& loop, const gp_Dir& normal, const gp_Pnt& origin, double height,
                         double distance)
{
    const TopoDS_Wire top = offsetLoop(loop, normal, origin, distance);
    gp_Trsf lift;
    lift.SetTranslation(gp_Vec(normal) * height);
    const TopoDS_Wire moved = TopoDS::Wire(BRepBuilderAPI_Transform(top, lift, true).Shape());
    BRepOffsetAPI_ThruSections loft(true, true, 1e-6);
    loft.AddWire(loop);
    loft.AddWire(moved);
    loft.Build();
    if (!loft.IsDone())
        invalidInput("уклон");
    return loft.Shape();
}

} // namespace

Extruded extrude(const TopoDS_Shape& region, double height, double taper)
{
    if (!std::isfinite(height) || !(std::fabs(height) >= kLeastSize))
        invalidInput("высота выдавливания");
    if (!std::isfinite(taper) || std::fabs(taper) >= M_PI / 2)
        invalidInput("угол сужения");
    return guarded("выдавливание", [&]() -> Extruded {
        const std::vector<TopoDS_Face> faces = facesOf(region);
        Bnd_Box box;
        BRepBndLib::Add(region, box);
        if (taper == 0.0) {
            // The kernel's prism of a proper region is a proper solid.
            std::vector<TopoDS_Shape> solids;
            gp_Vec vector;
            for (const TopoDS_Face& face : faces) {
                vector = gp_Vec(regionNormal(face)) * height;
                gp_Trsf lift;
                lift.SetTranslation(vector);
                Bnd_Box reach = box;
                reach.Add(box.Transformed(lift));
                requireWithinReach(reach, "выдавливание");
                solids.push_back(BRepPrimAPI_MakePrism(copyOf(face), vector, false).Shape());
            }
            Extruded result{checkedSolid(combined(solids), "выдавливание"), nullptr};
            if (faces.size() == 1)
                result.prism = std::make_shared<const Prism>(Prism{faces.front(), vector});
            return result;
        }
        std::vector<TopoDS_Shape> solids;
        for (const TopoDS_Face& face : faces) {
            const gp_Dir n = regionNormal(face);
            // Positive taper draws the sides in as the solid rises.
            const double inset = std::fabs(height) * std::tan(taper);
            const TopExp_Explorer firstVertex(face, TopAbs_VERTEX);
            const gp_Pnt origin = BRep_Tool::Pnt(TopoDS::Vertex(firstVertex.Current()));
            const TopoDS_Wire outer = BRepTools::OuterWire(face);
            TopoDS_Shape solid = taperedLoop(outer, n, origin, height, -inset);
            for (TopExp_Explorer e(face, TopAbs_WIRE); e.More(); e.Next()) {
                const TopoDS_Wire w = TopoDS::Wire(e.Current());
                if (w.IsSame(outer))
                    continue;
                const TopoDS_Shape hole = taperedLoop(w, n, origin, height, inset);
                SolidBody body(solid);
                body.subtract(SolidBody(hole));
                solid = body.shape();
            }
            solids.push_back(solid);
        }
        // A loft of offset loops is the layer's own construction: checked whole.
        const TopoDS_Shape solid = combined(solids);
        Bnd_Box whole;
        BRepBndLib::Add(solid, whole);
        requireWithinReach(whole, "выдавливание");
        checkSolid(solid, "выдавливание");
        return {solid, nullptr};
    });
}

TopoDS_Shape revolve(const TopoDS_Shape& region, const gp_Pnt& axisPoint, const gp_Vec& axisDirection,
                     double angle, std::shared_ptr<const Revolution>* record)
{
    requireFinite(axisPoint);
    if (!std::isfinite(angle) || angle == 0.0)
        invalidInput("угол вращения");
    if (!(axisDirection.Magnitude() > Precision::Confusion()))
        invalidInput("направление оси");
    gp_Dir dir(axisDirection);
    if (angle < 0) {
        dir.Reverse();
        angle = -angle;
    }
    const bool full = angle >= 2 * M_PI - 1e-12;
    return guarded("вращение", [&]() -> TopoDS_Shape {
        const gp_Ax1 axis(axisPoint, dir);
        {
            // Every point of the solid lies as far from the axis point as a
            // corner of the region's box at most.
            Bnd_Box box;
            BRepBndLib::Add(region, box);
            double x0, y0, z0, x1, y1, z1;
            box.Get(x0, y0, z0, x1, y1, z1);
            double r = 0;
            for (double x : {x0, x1})
                for (double y : {y0, y1})
                    for (double z : {z0, z1})
                        r = std::max(r, axisPoint.Distance(gp_Pnt(x, y, z)));
            Bnd_Box reach;
            reach.Add(axisPoint);
            reach.Enlarge(r);
            requireWithinReach(reach, "вращение");
        }
        std::vector<TopoDS_Shape> solids;
        const std::vector<TopoDS_Face> faces = facesOf(region);
        for (const TopoDS_Face& face : faces) {
            // The profile must lie on one side of the axis.
            const gp_Dir n = regionNormal(face);
            const gp_Vec side = gp_Vec(dir).Crossed(gp_Vec(n));
            if (side.Magnitude() > 1e-12) {
                double lo = 0, hi = 0;
                for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
                    BRepAdaptor_Curve c(TopoDS::Edge(e.Current()));
                    for (int k = 0; k <= 16; ++k) {
                        const double t = c.FirstParameter() + (c.LastParameter() - c.FirstParameter()) * k / 16;
                        const double s = gp_Vec(axisPoint, c.Value(t)).Dot(side.Normalized());
                        lo = std::min(lo, s);
                        hi = std::max(hi, s);
                    }
                }
                const double tol = 1e-7 * std::max(1.0, hi - lo);
                if (lo < -tol && hi > tol)
                    invalidInput("профиль пересекает ось вращения");
            }
            const TopoDS_Shape base = copyOf(face);
            BRepPrimAPI_MakeRevol revol = full ? BRepPrimAPI_MakeRevol(base, axis, false)
                                               : BRepPrimAPI_MakeRevol(base, axis, angle, false);
            if (!revol.IsDone())
                invalidInput("вращение");
            solids.push_back(revol.Shape());
            if (record && full && faces.size() == 1) {
                std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> made;
                TopTools_IndexedDataMapOfShapeListOfShape solidFaces;
                TopExp::MapShapesAndAncestors(revol.Shape(), TopAbs_EDGE, TopAbs_FACE, solidFaces);
                for (TopExp_Explorer e(base, TopAbs_EDGE); e.More(); e.Next())
                    made.emplace_back(e.Current(), madeFace(revol, e.Current(), solidFaces));
                *record = revolutionRecord(axis, {TopoDS::Face(base)}, revol.Shape(), std::move(made));
            }
        }
        return checkedSolid(combined(solids), "вращение");
    });
}

TopoDS_Shape box(const gp_Pnt& centre, double length, double width, double height)
{
    requireFinite(centre);
    requirePositive(length, "длина");
    requirePositive(width, "ширина");
    requirePositive(height, "высота");
    const gp_Pnt corner(centre.X() - length / 2, centre.Y() - width / 2, centre.Z() - height / 2);
    requireWithinReach(centre, std::max({length, width, height}), "параллелепипед");
    return guarded("параллелепипед", [&] { return BRepPrimAPI_MakeBox(corner, length, width, height).Shape(); });
}

TopoDS_Shape wedge(const gp_Pnt& centre, double length, double width, double height)
{
    requireFinite(centre);
    requirePositive(length, "длина");
    requirePositive(width, "ширина");
    requirePositive(height, "высота");
    requireWithinReach(centre, std::max({length, width, height}), "клин");
    return guarded("клин", [&]() -> TopoDS_Shape {
        // Full height at -X, nothing at +X: a right triangle in the XZ plane
        // carried across the width.
        const double x0 = centre.X() - length / 2, x1 = centre.X() + length / 2;
        const double y0 = centre.Y() - width / 2;
        const double z0 = centre.Z() - height / 2, z1 = centre.Z() + height / 2;
        BRepBuilderAPI_MakePolygon triangle(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y0, z0), gp_Pnt(x0, y0, z1), true);
        const TopoDS_Face face = BRepBuilderAPI_MakeFace(triangle.Wire(), true).Face();
        return BRepPrimAPI_MakePrism(face, gp_Vec(0, width, 0)).Shape();
    });
}

TopoDS_Shape cylinder(const gp_Pnt& centre, double radius, double height, std::shared_ptr<const Revolution>* record)
{
    requireFinite(centre);
    requirePositive(radius, "радиус");
    requirePositive(height, "высота");
    const gp_Ax2 base(gp_Pnt(centre.X(), centre.Y(), centre.Z() - height / 2), gp::DZ());
    requireWithinReach(centre, std::max(radius, height), "цилиндр");
    const TopoDS_Shape made =
        guarded("цилиндр", [&] { return BRepPrimAPI_MakeCylinder(base, radius, height).Shape(); });
    if (record)
        *record = cylinderRecord(base.Location(), radius, height, made);
    return made;
}

TopoDS_Shape cone(const gp_Pnt& centre, double baseRadius, double height)
{
    requireFinite(centre);
    requirePositive(baseRadius, "радиус");
    requirePositive(height, "высота");
    const gp_Ax2 base(gp_Pnt(centre.X(), centre.Y(), centre.Z() - height / 2), gp::DZ());
    requireWithinReach(centre, std::max(baseRadius, height), "конус");
    return guarded("конус", [&] { return BRepPrimAPI_MakeCone(base, baseRadius, 0.0, height).Shape(); });
}

TopoDS_Shape sphere(const gp_Pnt& centre, double radius)
{
    requireFinite(centre);
    requirePositive(radius, "радиус");
    requireWithinReach(centre, radius, "шар");
    return guarded("шар", [&] { return BRepPrimAPI_MakeSphere(centre, radius).Shape(); });
}

TopoDS_Shape torus(const gp_Pnt& centre, double ringRadius, double tubeRadius,
                   std::shared_ptr<const Revolution>* record)
{
    requireFinite(centre);
    requirePositive(tubeRadius, "радиус трубки");
    if (!(ringRadius >= 0))
        invalidInput("радиус тора");
    requireWithinReach(centre, ringRadius + tubeRadius, "тор");
    // A tube that reaches the axis fills the ring's hole: the solid it
    // sweeps is its section up to the axis, turned a full turn.
    if (ringRadius <= tubeRadius)
        return revolve(tubeSection(centre, gp::DZ(), gp::DX(), ringRadius, tubeRadius).first, centre, gp::DZ(),
                       2 * M_PI, record);
    const TopoDS_Shape made = guarded("тор", [&] {
        return BRepPrimAPI_MakeTorus(gp_Ax2(centre, gp::DZ()), ringRadius, tubeRadius).Shape();
    });
    if (record)
        *record = torusRecord(centre, ringRadius, tubeRadius, made);
    return made;
}

} // namespace acad::geom
