// Telling bodies that wait on the same work apart: their pieces of one
// shape, placed alike, their operations of one kind with others of one
// shape, up to the moves that end them.
#include "acad/solids/same_work.h"

#include "acad/solids/boolean.h"

#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <cmath>

namespace acad {

namespace {

bool rigid(const gp_Trsf& t)
{
    return std::fabs(t.ScaleFactor() - 1.0) < 1e-15 && !t.IsNegative();
}

bool sameTrsf(const gp_Trsf& a, const gp_Trsf& b)
{
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            if (std::fabs(a.Value(r, c) - b.Value(r, c)) > 1e-12 * (c == 4 ? 1 + std::fabs(a.Value(r, c)) : 1))
                return false;
    return true;
}

// Whether two shapes were made alike and stand in one place: their
// vertices, in the order of making, coincide, and they have as many edges
// and faces.
bool sameShape(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    if (a.IsNull() || b.IsNull())
        return false;
    if (a.IsPartner(b) && a.Location() == b.Location())
        return true;
    TopTools_IndexedMapOfShape va, vb;
    TopExp::MapShapes(a, TopAbs_VERTEX, va);
    TopExp::MapShapes(b, TopAbs_VERTEX, vb);
    if (va.Extent() != vb.Extent() || va.Extent() == 0 || geom::faceCount(a) != geom::faceCount(b))
        return false;
    TopTools_IndexedMapOfShape ea, eb;
    TopExp::MapShapes(a, TopAbs_EDGE, ea);
    TopExp::MapShapes(b, TopAbs_EDGE, eb);
    if (ea.Extent() != eb.Extent())
        return false;
    const double tol = 1e-9 * std::max(1.0, geom::size(a));
    for (int i = 1; i <= va.Extent(); ++i)
        if (BRep_Tool::Pnt(TopoDS::Vertex(va(i))).Distance(BRep_Tool::Pnt(TopoDS::Vertex(vb(i)))) > tol)
            return false;
    return true;
}

bool samePieces(const std::vector<SolidPiece>& a, const std::vector<SolidPiece>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Swept pieces and coloured faces are left to be made one by one.
        if (a[i].sweep || b[i].sweep || !a[i].colours.empty() || !b[i].colours.empty())
            return false;
        if (!sameShape(a[i].shape, b[i].shape))
            return false;
    }
    return true;
}

} // namespace

std::optional<gp_Trsf> SameWork::motion(const SolidBody& made, const SolidBody& copy)
{
    using Kind = SolidBody::Step::Kind;
    const auto& sa = made.steps_;
    const auto& sb = copy.steps_;
    if (sa.size() != sb.size() || sa.empty() || !samePieces(made.pieces_, copy.pieces_))
        return std::nullopt;
    // The moves that end the work.
    std::size_t end = sa.size();
    gp_Trsf ta, tb;
    while (end > 0 && sa[end - 1].kind == Kind::Transform && sb[end - 1].kind == Kind::Transform) {
        --end;
        ta = ta * sa[end].transformation;
        tb = tb * sb[end].transformation;
    }
    if (end == 0 || !rigid(ta) || !rigid(tb))
        return std::nullopt;
    for (std::size_t k = 0; k < end; ++k) {
        const SolidBody::Step& a = sa[k];
        const SolidBody::Step& b = sb[k];
        if (a.kind != b.kind || a.others.size() != b.others.size() || a.paints != b.paints)
            return std::nullopt;
        if (a.kind == Kind::Transform) {
            if (!sameTrsf(a.transformation, b.transformation))
                return std::nullopt;
            continue;
        }
        for (std::size_t i = 0; i < a.others.size(); ++i) {
            const SolidBody& oa = a.others[i];
            const SolidBody& ob = b.others[i];
            oa.build();
            ob.build();
            if (oa.pending() || ob.pending() || !samePieces(oa.pieces_, ob.pieces_))
                return std::nullopt;
        }
    }
    return tb * ta.Inverted();
}

void SameWork::takeMade(const SolidBody& made, const gp_Trsf& motion, const SolidBody& copy)
{
    std::vector<SolidPiece> pieces = made.pieces_;
    geom::transformPieces(pieces, motion);
    copy.pieces_ = std::move(pieces);
    copy.operations_.assign(copy.pieces_.size(), 0);
    copy.steps_.clear();
}

} // namespace acad
