// A solid entity's geometry: its pieces, the unions still pending among
// them, and the operations that change it.
#include "acad/body.h"

#include "acad/boolean.h"
#include "acad/errors.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>

namespace acad {

SolidBody::SolidBody(const TopoDS_Shape& shape, std::shared_ptr<const SweepRecord> sweep,
                     std::shared_ptr<const geom::Prism> prism)
{
    pieces_.push_back({shape, {}, std::move(sweep), std::move(prism)});
}

void SolidBody::build() const
{
    for (SolidPiece& p : pieces_)
        if (p.shape.IsNull() && p.sweep)
            p.shape = geom::sweepSolid(*p.sweep);
}

void SolidBody::resolve() const
{
    build();
    if (pieces_.size() <= 1)
        return;
    SolidPiece fused = geom::fuseAll(pieces_);
    pieces_.clear();
    pieces_.push_back(std::move(fused));
}

const TopoDS_Shape& SolidBody::shape() const
{
    resolve();
    return pieces_.front().shape;
}

const FaceColours& SolidBody::faceColours() const
{
    resolve();
    return pieces_.front().colours;
}

TopoDS_Shape SolidBody::piecesCompound() const
{
    build();
    if (pieces_.size() == 1)
        return pieces_.front().shape;
    TopoDS_Compound c;
    BRep_Builder b;
    b.MakeCompound(c);
    for (const SolidPiece& p : pieces_)
        b.Add(c, p.shape);
    return c;
}

void SolidBody::transform(const gp_Trsf& t)
{
    const bool rigid = std::fabs(t.ScaleFactor() - 1.0) < 1e-15 && !t.IsNegative();
    if (!rigid)
        build();
    for (SolidPiece& p : pieces_) {
        if (rigid) {
            if (!p.shape.IsNull())
                p.shape.Move(TopLoc_Location(t));
            if (p.sweep)
                p.sweep = geom::moved(*p.sweep, t);
            if (p.prism) {
                geom::Prism moved = *p.prism;
                moved.face.Move(TopLoc_Location(t));
                moved.vector.Transform(t);
                p.prism = std::make_shared<const geom::Prism>(std::move(moved));
            }
            continue;
        }
        p.sweep.reset();
        p.prism.reset();
        BRepBuilderAPI_Transform tr(p.shape, t, true);
        if (!tr.IsDone())
            throw EOleException("Ошибка моделирования: масштабирование не выполнено", kErrModeling);
        FaceColours moved;
        if (!p.colours.empty()) {
            TopTools_IndexedMapOfShape faces;
            TopExp::MapShapes(p.shape, TopAbs_FACE, faces);
            for (int i = 1; i <= faces.Extent(); ++i)
                if (const Colour* c = p.colours.find(faces(i)))
                    moved.set(tr.ModifiedShape(faces(i)), *c);
        }
        p.shape = tr.Shape();
        p.colours = std::move(moved);
    }
}

void SolidBody::unite(SolidBody&& other, const Colour& otherColour, const Colour& ownColour)
{
    const bool sameColour = otherColour == ownColour;
    for (SolidPiece& p : other.pieces_) {
        // A piece of a sweep that continues one of ours joins it.
        if (sameColour && p.sweep && p.colours.empty()) {
            bool joined = false;
            for (auto it = pieces_.rbegin(); it != pieces_.rend() && !joined; ++it) {
                if (!it->sweep || !it->colours.empty())
                    continue;
                if (auto sweep = geom::joined(it->sweep, p.sweep)) {
                    if (sweep != it->sweep) {
                        it->sweep = std::move(sweep);
                        it->shape.Nullify();
                    }
                    joined = true;
                }
            }
            if (joined)
                continue;
        }
        if (p.shape.IsNull())
            p.shape = geom::sweepSolid(*p.sweep);
        if (!sameColour) {
            // Faces that showed the other's colour keep it.
            TopTools_IndexedMapOfShape faces;
            TopExp::MapShapes(p.shape, TopAbs_FACE, faces);
            for (int i = 1; i <= faces.Extent(); ++i)
                if (!p.colours.find(faces(i)))
                    p.colours.set(faces(i), otherColour);
        }
        pieces_.push_back(std::move(p));
    }
    other.pieces_.clear();
}

void SolidBody::subtract(SolidBody&& other)
{
    other.resolve();
    const bool sweeps = pieces_.size() > 1 && std::all_of(pieces_.begin(), pieces_.end(), [](const SolidPiece& p) {
                            return p.sweep && p.colours.empty();
                        });
    if (sweeps) {
        // Swept pieces still apart are cut one by one, each far cheaper than
        // their union, and a piece the tool takes whole is gone.
        build();
        SolidPiece tool{other.pieces_.front().shape, {}, nullptr, nullptr};
        std::vector<SolidPiece> kept;
        for (SolidPiece& p : pieces_) {
            if (!geom::boxesOverlap(p.shape, tool.shape)) {
                kept.push_back(std::move(p));
                continue;
            }
            SolidPiece r = geom::run(geom::Op::Cut, {&p}, {&tool});
            if (geom::solidCount(r.shape) > 0)
                kept.push_back(std::move(r));
        }
        if (kept.empty())
            throw EOleException("Ошибка моделирования: после вычитания не осталось тела", kErrModeling);
        pieces_ = std::move(kept);
        other.pieces_.clear();
        return;
    }
    resolve();
    if (std::optional<SolidPiece> holed = geom::cutPrism(pieces_.front(), other.pieces_.front())) {
        pieces_.front() = std::move(*holed);
        other.pieces_.clear();
        return;
    }
    SolidPiece& a = pieces_.front();
    SolidPiece tool{other.pieces_.front().shape, {}, nullptr, nullptr};
    SolidPiece r = geom::run(geom::Op::Cut, {&a}, {&tool});
    if (geom::solidCount(r.shape) == 0)
        throw EOleException("Ошибка моделирования: после вычитания не осталось тела", kErrModeling);
    // A kernel may hand the receiver back unchanged although the tool cuts it.
    // A real cut changes the faces, so only an unchanged face count needs the
    // volumes compared.
    if (geom::faceCount(r.shape) == geom::faceCount(a.shape) && geom::boxesOverlap(a.shape, tool.shape)) {
        const double before = geom::volumeOf(a.shape);
        const double after = geom::volumeOf(r.shape);
        if (std::fabs(before - after) <= 1e-9 * before) {
            SolidPiece common = geom::runOnce(geom::Op::Common, {&a}, {&tool}, 0.0);
            if (geom::solidCount(common.shape) > 0 && geom::volumeOf(common.shape) > 1e-9 * before)
                throw EOleException("Ошибка моделирования: вычитание не выполнено", kErrModeling);
        }
    }
    a = std::move(r);
    other.pieces_.clear();
}

void SolidBody::intersect(SolidBody&& other)
{
    resolve();
    other.resolve();
    SolidPiece& a = pieces_.front();
    SolidPiece tool{other.pieces_.front().shape, {}, nullptr, nullptr};
    SolidPiece r = geom::run(geom::Op::Common, {&a}, {&tool});
    if (geom::solidCount(r.shape) == 0)
        throw EOleException("Ошибка моделирования: тела не пересекаются", kErrModeling);
    a = std::move(r);
    other.pieces_.clear();
}

void SolidBody::clearFaceColours()
{
    for (SolidPiece& p : pieces_)
        p.colours.clear();
}

double SolidBody::volume() const
{
    return geom::volumeOf(shape());
}

TopoDS_Shape SolidBody::section(const gp_Pln& plane) const
{
    const TopoDS_Shape& s = shape();
    const double r = geom::size(s) * 2 + 1;
    // A square of the plane large enough to cut through the whole solid.
    gp_Pnt origin = plane.Location();
    Bnd_Box box;
    BRepBndLib::Add(s, box);
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const gp_Pnt centre((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2);
    // Project the box centre onto the plane, so the square covers the solid.
    const gp_Vec n(plane.Axis().Direction());
    const gp_Vec d(origin, centre);
    const gp_Pnt foot = centre.Translated(-n * d.Dot(n));
    gp_Pln centred(gp_Ax3(foot, plane.Axis().Direction(), plane.XAxis().Direction()));
    const TopoDS_Face square = BRepBuilderAPI_MakeFace(centred, -r, r, -r, r).Face();
    SolidPiece a{s, {}, nullptr, nullptr}, f{square, {}, nullptr, nullptr};
    SolidPiece result = geom::runOnce(geom::Op::Common, {&a}, {&f}, 0.0);
    int faces = 0;
    for (TopExp_Explorer e(result.shape, TopAbs_FACE); e.More(); e.Next())
        ++faces;
    if (faces == 0)
        return {};
    return result.shape;
}

} // namespace acad
