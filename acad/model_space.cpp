// The automation interface's model space: curves, regions, solids made from
// regions, primitive solids and texts added to the drawing, and its entities
// counted and reached by number.
#include "acad/interfaces.h"

#include "acad/base/errors.h"
#include "acad/calls.h"
#include "acad/model.h"
#include "acad/solids/make.h"

#include <cmath>

namespace acad {

using namespace calls;

Document& IAcadModelSpace::doc() const
{
    return open(d_);
}

template <class T, class E>
T IAcadModelSpace::added(std::shared_ptr<E> entity)
{
    doc().add(entity);
    return T(std::move(entity));
}

IAcadPolyline IAcadModelSpace::AddPolyline(const VertexList& vertices)
{
    const Call call;
    auto p = std::make_shared<PolylineEntity>();
    p->points = points(vertices, 2);
    p->bulges.assign(p->points.size(), 0.0);
    return added<IAcadPolyline>(p);
}

IAcad3DPolyline IAcadModelSpace::Add3DPoly(const VertexList& vertices)
{
    const Call call;
    auto p = std::make_shared<Polyline3DEntity>();
    p->points = points(vertices, 2);
    return added<IAcad3DPolyline>(p);
}

std::vector<IAcadRegion> IAcadModelSpace::AddRegion(const std::vector<IAcadEntity>& curves)
{
    const Call call;
    if (curves.empty())
        refuse("Неверные данные: пустой список");
    std::vector<TopoDS_Shape> faces;
    for (const IAcadEntity& c : curves) {
        if (!c.entity())
            refuse("Объект не задан");
        Entity& e = *c.entity();
        if (e.erased())
            refuse("Объект удален", kErrObjectErased);
        if (e.type() == EntityType::Polyline) {
            const auto& p = impl<PolylineEntity>(e);
            faces.push_back(geom::regionFromPolyline(p.points, p.bulges, p.normal));
        } else if (e.type() == EntityType::Circle) {
            const auto& a = impl<ArcEntity>(e);
            faces.push_back(geom::regionFromCircle(a.position.Location(), a.position.Direction(), a.radius));
        } else {
            refuse("Неверные данные: кривая не замкнута");
        }
    }
    std::vector<IAcadRegion> regions;
    for (const TopoDS_Shape& f : faces) {
        auto r = std::make_shared<RegionEntity>();
        r->faces = f;
        regions.push_back(added<IAcadRegion>(r));
    }
    return regions;
}

int IAcadModelSpace::Count() const
{
    const Call call;
    return doc().count();
}

IAcadEntity IAcadModelSpace::Item(int index) const
{
    const Call call;
    if (index < 0 || index >= doc().count())
        refuse("Неверный индекс", kErrBadIndex);
    return IAcadEntity(doc().item(index));
}

namespace {

const RegionEntity& liveRegion(const IAcadRegion& region)
{
    if (!region.entity())
        refuse("Объект не задан");
    if (region.entity()->erased())
        refuse("Объект удален", kErrObjectErased);
    if (!region.supports())
        refuse("Неверные данные: не область");
    return static_cast<const RegionEntity&>(*region.entity());
}

std::shared_ptr<SolidEntity> solidOf(const TopoDS_Shape& shape)
{
    return std::make_shared<SolidEntity>(SolidBody(shape));
}

} // namespace

IAcad3DSolid IAcadModelSpace::AddExtrudedSolid(const IAcadRegion& region, double height, double taperAngle)
{
    const Call call;
    const RegionEntity& r = liveRegion(region);
    geom::Extruded e = geom::extrude(r.faces, num(height), num(taperAngle));
    return added<IAcad3DSolid>(std::make_shared<SolidEntity>(SolidBody(e.solid, nullptr, std::move(e.prism))));
}

IAcad3DSolid IAcadModelSpace::AddExtrudedSolidAlongPath(const IAcadRegion& region, const IAcadEntity& path)
{
    const Call call;
    const RegionEntity& r = liveRegion(region);
    if (!path.entity())
        refuse("Объект не задан");
    const Entity& p = *path.entity();
    if (p.erased())
        refuse("Объект удален", kErrObjectErased);
    std::vector<gp_Pnt> pts;
    if (p.type() == EntityType::Polyline3D) {
        pts = static_cast<const Polyline3DEntity&>(p).points;
    } else if (p.type() == EntityType::Line) {
        const auto& l = static_cast<const LineEntity&>(p);
        pts = {l.start, l.end};
    } else if (p.type() == EntityType::Polyline) {
        const auto& pl = static_cast<const PolylineEntity&>(p);
        for (double b : pl.bulges)
            if (b != 0.0)
                refuse("Траектория с дугами не поддерживается", kErrNotImplemented);
        pts = pl.points;
    } else {
        refuse("Неверные данные: траектория");
    }
    geom::Swept swept = geom::sweep(r.faces, pts);
    return added<IAcad3DSolid>(std::make_shared<SolidEntity>(SolidBody(swept.solid, std::move(swept.record))));
}

IAcad3DSolid IAcadModelSpace::AddRevolvedSolid(const IAcadRegion& region, const AcadPoint& axisPoint,
                                               const AcadPoint& axisDirection, double angle)
{
    const Call call;
    const RegionEntity& r = liveRegion(region);
    const gp_Pnt dir = pnt(axisDirection);
    std::shared_ptr<const Revolution> record;
    const TopoDS_Shape solid =
        geom::revolve(r.faces, pnt(axisPoint), gp_Vec(dir.XYZ()), num(angle), &record);
    return added<IAcad3DSolid>(std::make_shared<SolidEntity>(SolidBody(solid, nullptr, nullptr, std::move(record))));
}

IAcad3DSolid IAcadModelSpace::AddBox(const AcadPoint& centre, double length, double width, double height)
{
    const Call call;
    return added<IAcad3DSolid>(solidOf(geom::box(pnt(centre), num(length), num(width), num(height))));
}

IAcad3DSolid IAcadModelSpace::AddWedge(const AcadPoint& centre, double length, double width, double height)
{
    const Call call;
    return added<IAcad3DSolid>(solidOf(geom::wedge(pnt(centre), num(length), num(width), num(height))));
}

IAcad3DSolid IAcadModelSpace::AddCylinder(const AcadPoint& centre, double radius, double height)
{
    const Call call;
    std::shared_ptr<const Revolution> record;
    const TopoDS_Shape cylinder = geom::cylinder(pnt(centre), num(radius), num(height), &record);
    return added<IAcad3DSolid>(
        std::make_shared<SolidEntity>(SolidBody(cylinder, nullptr, nullptr, std::move(record))));
}

IAcad3DSolid IAcadModelSpace::AddCone(const AcadPoint& centre, double baseRadius, double height)
{
    const Call call;
    return added<IAcad3DSolid>(solidOf(geom::cone(pnt(centre), num(baseRadius), num(height))));
}

IAcad3DSolid IAcadModelSpace::AddSphere(const AcadPoint& centre, double radius)
{
    const Call call;
    const TopoDS_Shape ball = geom::sphere(pnt(centre), num(radius));
    return added<IAcad3DSolid>(
        std::make_shared<SolidEntity>(SolidBody(ball, nullptr, nullptr, geom::ballRecord(pnt(centre), radius, ball))));
}

IAcad3DSolid IAcadModelSpace::AddTorus(const AcadPoint& centre, double torusRadius, double tubeRadius)
{
    const Call call;
    std::shared_ptr<const Revolution> record;
    const TopoDS_Shape torus = geom::torus(pnt(centre), num(torusRadius), num(tubeRadius), &record);
    return added<IAcad3DSolid>(std::make_shared<SolidEntity>(SolidBody(torus, nullptr, nullptr, std::move(record))));
}

IAcadLine IAcadModelSpace::AddLine(const AcadPoint& start, const AcadPoint& end)
{
    const Call call;
    auto l = std::make_shared<LineEntity>();
    l->start = pnt(start);
    l->end = pnt(end);
    return added<IAcadLine>(l);
}

IAcadArc IAcadModelSpace::AddArc(const AcadPoint& centre, double radius, double startAngle, double endAngle)
{
    const Call call;
    if (!(num(radius) > 0))
        refuse("Неверные данные: радиус");
    auto a = std::make_shared<ArcEntity>(EntityType::Arc);
    a->position = gp_Ax2(pnt(centre), gp::DZ(), gp::DX());
    a->radius = radius;
    a->startAngle = num(startAngle);
    a->endAngle = num(endAngle);
    return added<IAcadArc>(a);
}

IAcadCircle IAcadModelSpace::AddCircle(const AcadPoint& centre, double radius)
{
    const Call call;
    if (!(num(radius) > 0))
        refuse("Неверные данные: радиус");
    auto a = std::make_shared<ArcEntity>(EntityType::Circle);
    a->position = gp_Ax2(pnt(centre), gp::DZ(), gp::DX());
    a->radius = radius;
    a->endAngle = 2 * M_PI;
    return added<IAcadCircle>(a);
}

IAcadMText IAcadModelSpace::AddMText(const AcadPoint& insertion, double width, const QString& text)
{
    const Call call;
    auto t = std::make_shared<MTextEntity>();
    t->insertion = pnt(insertion);
    t->width = num(width);
    t->text = text;
    return added<IAcadMText>(t);
}

} // namespace acad
