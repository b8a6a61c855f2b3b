// A solid entity's geometry: its pieces, the unions still pending among
// them, and the operations that change it.
#include "acad/solids/body.h"

#include "acad/solids/boolean.h"
#include "acad/base/errors.h"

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

// The body starts as a single piece brought by no call: operations_ gets 0, and from here on it
// holds one entry per piece, in step with pieces_.
SolidBody::SolidBody(const TopoDS_Shape& shape, std::shared_ptr<const SweepRecord> sweep,
                     std::shared_ptr<const geom::Prism> prism, std::shared_ptr<const Revolution> revolution)
{
    pieces_.push_back({shape, {}, std::move(sweep), std::move(prism)});
    pieces_.back().revolution = std::move(revolution);
    operations_.push_back(0);
}

// Swept pieces are built first so that their faces count. Only the bodies of union steps are
// added, each counted recursively; tools of cuts and common parts are left out, and a null piece
// adds nothing.
int SolidBody::facesToCome() const
{
    build();
    int faces = 0;
    for (const SolidPiece& p : pieces_)
        if (!p.shape.IsNull())
            faces += geom::faceCount(p.shape);
    for (const Step& step : steps_)
        if (step.kind == Step::Kind::Unite)
            for (const SolidBody& other : step.others)
                faces += other.facesToCome();
    return faces;
}

// Pieces are made lazily: a null shape with a sweep is built here. The method can be const because
// pieces_ is mutable, and a null piece without a sweep stays null.
void SolidBody::build() const
{
    for (SolidPiece& p : pieces_)
        if (p.shape.IsNull() && p.sweep)
            p.shape = geom::sweepSolid(*p.sweep);
}

const TopoDS_Shape& SolidBody::shape() const
{
    // After resolve() the body holds exactly one piece, which carries every waiting operation.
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
    // Unlike shape(), this neither fuses nor resolves: one piece is returned as it is, and several
    // become a plain compound of overlapping pieces.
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

namespace geom {

void transformPieces(std::vector<SolidPiece>& pieces, const gp_Trsf& t)
{
    // A move or a turn counts as rigid, but a scale even slightly off 1 or a mirror does not.
    // Under a rigid move the sweep, prism and revolution records move along and stay valid. Under
    // any other move they are dropped, and the kernel rebuilds the shape.
    const bool rigid = std::fabs(t.ScaleFactor() - 1.0) < 1e-15 && !t.IsNegative();
    for (SolidPiece& p : pieces) {
        if (rigid) {
            if (!p.shape.IsNull())
                p.shape.Move(TopLoc_Location(t));
            if (p.sweep)
                p.sweep = moved(*p.sweep, t);
            if (p.prism) {
                Prism moved = *p.prism;
                moved.face.Move(TopLoc_Location(t));
                moved.vector.Transform(t);
                p.prism = std::make_shared<const Prism>(std::move(moved));
            }
            if (p.revolution)
                p.revolution = moved(*p.revolution, t, p.shape);
            continue;
        }
        // The kernel transforms only a made shape, so a piece that exists only as a sweep is built
        // before its records are dropped.
        if (p.shape.IsNull() && p.sweep)
            p.shape = sweepSolid(*p.sweep);
        p.sweep.reset();
        p.prism.reset();
        p.revolution.reset();
        BRepBuilderAPI_Transform tr(p.shape, t, true);
        if (!tr.IsDone())
            throw EOleException("Ошибка моделирования: масштабирование не выполнено", kErrModeling);
        // A fresh piece: besides the colours carried over, labels and the cached volume start
        // unknown, because the rebuilt shape is new.
        SolidPiece moved;
        moved.shape = tr.Shape();
        carryFaces(p, moved, [&](const TopoDS_Shape& face) { return tr.ModifiedShape(face); });
        p = std::move(moved);
    }
}

} // namespace geom

void SolidBody::transform(const gp_Trsf& t)
{
    // Once a cut or a common part waits, the move waits after it: the
    // operations stay in the order asked.
    if (!steps_.empty()) {
        steps_.push_back({Step::Kind::Transform, {}, {}, {}, t});
        return;
    }
    // With no steps waiting, the pieces move at once, including pieces still waiting to be fused.
    geom::transformPieces(pieces_, t);
}

void SolidBody::unite(SolidBody&& other, const Colour& otherColour, const Colour& ownColour, uint64_t operation)
{
    const bool sameColour = otherColour == ownColour;
    // If either body has steps waiting, the union waits too, so the operations keep their order. A
    // paint is recorded only when the colours differ.
    if (!steps_.empty() || !other.steps_.empty()) {
        enqueue(Step::Kind::Unite, std::move(other), operation,
                sameColour ? std::nullopt : std::optional<Colour>(otherColour));
        return;
    }
    for (SolidPiece& p : other.pieces_) {
        // A piece of a sweep that continues one of ours joins it.
        if (sameColour && p.sweep && p.colours.empty()) {
            bool joined = false;
            // The search runs from the newest piece backwards and stops at the first that joined()
            // accepts. A result equal to the old sweep leaves that piece unchanged.
            for (auto it = pieces_.rbegin(); it != pieces_.rend() && !joined; ++it) {
                if (!it->sweep || !it->colours.empty())
                    continue;
                if (auto sweep = geom::joined(it->sweep, p.sweep)) {
                    if (sweep != it->sweep) {
                        it->sweep = std::move(sweep);
                        // The stale shape is dropped so that build() remakes it from the longer
                        // sweep.
                        it->shape.Nullify();
                    }
                    joined = true;
                }
            }
            if (joined)
                continue;
        }
        // The faces must exist before they can be coloured, and every piece must carry a shape
        // once it is gathered.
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
        operations_.push_back(operation);
    }
    // The other body is left empty: its pieces now belong to this one.
    other.pieces_.clear();
    other.operations_.clear();
}

void SolidBody::enqueue(Step::Kind kind, SolidBody&& other, uint64_t operation, std::optional<Colour> paint)
{
    // Consecutive calls of one kind share a step, so subtract, subtract gives one step with two
    // tools. A union or a move in between starts a new step.
    if (steps_.empty() || steps_.back().kind != kind)
        steps_.push_back({kind, {}, {}, {}, {}});
    Step& step = steps_.back();
    step.others.push_back(std::move(other));
    step.operations.push_back(operation);
    step.paints.push_back(paint);
}

void SolidBody::takeBack(SolidBody& other)
{
    // This undoes the last enqueue() only. It relies on this call coming straight after it, so
    // that steps_ is not empty and the other body is the last one in that step.
    Step& step = steps_.back();
    other = std::move(step.others.back());
    step.others.pop_back();
    step.operations.pop_back();
    step.paints.pop_back();
    if (step.others.empty())
        steps_.pop_back();
}

void SolidBody::subtract(SolidBody&& other, uint64_t operation)
{
    enqueue(Step::Kind::Subtract, std::move(other), operation);
    // Within a press the cut only waits. The operation it names is reported if the cut later
    // fails.
    if (operation != 0)
        return;
    // Outside a press the cut is made now; when it fails, both bodies are
    // as they were.
    try {
        resolve();
    } catch (...) {
        takeBack(other);
        throw;
    }
}

void SolidBody::intersect(SolidBody&& other, uint64_t operation)
{
    enqueue(Step::Kind::Intersect, std::move(other), operation);
    if (operation != 0)
        return;
    try {
        resolve();
    } catch (...) {
        takeBack(other);
        throw;
    }
}

void SolidBody::clearFaceColours()
{
    for (SolidPiece& p : pieces_)
        p.colours.clear();
    for (Step& step : steps_) {
        for (SolidBody& other : step.others)
            other.clearFaceColours();
        for (std::optional<Colour>& paint : step.paints)
            paint.reset();
    }
}

double SolidBody::volume() const
{
    return geom::volumeOf(shape());
}

TopoDS_Shape SolidBody::section(const gp_Pln& plane) const
{
    const TopoDS_Shape& s = shape();
    // The square's half-side of twice the solid's size plus one reaches past the solid. For a size
    // of 10 the square is 42 by 42.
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
    // Centring the square on the bounding box's centre, dropped onto the plane, keeps it over the
    // solid however far the plane's origin lies from it.
    const gp_Pnt foot = centre.Translated(-n * d.Dot(n));
    gp_Pln centred(gp_Ax3(foot, plane.Axis().Direction(), plane.XAxis().Direction()));
    const TopoDS_Face square = BRepBuilderAPI_MakeFace(centred, -r, r, -r, r).Face();
    SolidPiece a{s, {}, nullptr, nullptr}, f{square, {}, nullptr, nullptr};
    // The common part of the solid and the planar face is the section's faces.
    SolidPiece result = geom::runOnce(geom::Op::Common, {&a}, {&f}, 0.0);
    int faces = 0;
    for (TopExp_Explorer e(result.shape, TopAbs_FACE); e.More(); e.Next())
        ++faces;
    // A plane that misses the solid leaves no faces, and a null shape is returned then.
    if (faces == 0)
        return {};
    return result.shape;
}

} // namespace acad
