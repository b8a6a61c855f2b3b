// Cuts and common parts of a made piece: one tool at a time as asked, or
// many tools at once in one operation of the kernel, checked to have taken
// every tool that reaches into the piece.
#include "acad/solids/boolean.h"

#include "acad/base/errors.h"

#include <TopExp_Explorer.hxx>

#include <cmath>
#include <set>

namespace acad::geom {

namespace {

[[noreturn]] void nothingLeft()
{
    throw EOleException("Ошибка моделирования: после вычитания не осталось тела", kErrModeling);
}

// Whether the tool takes something of the piece (their common part has
// volume).
bool takesFrom(const SolidPiece& piece, const SolidPiece& tool)
{
    if (!boxesOverlap(piece.shape, tool.shape))
        return false;
    const SolidPiece common = runOnce(Op::Common, {&piece}, {&tool}, 0.0);
    return solidCount(common.shape) > 0 && volumeOf(common.shape) > 1e-9 * volumeOf(piece);
}

} // namespace

SolidPiece cutOne(const SolidPiece& receiver, const SolidPiece& tool)
{
    if (std::optional<SolidPiece> holed = cutPrism(receiver, tool))
        return std::move(*holed);
    SolidPiece r = run(Op::Cut, {&receiver}, {&tool});
    if (solidCount(r.shape) == 0)
        nothingLeft();
    // A kernel may hand the receiver back unchanged although the tool cuts
    // it. A real cut changes the faces, so only an unchanged face count
    // needs the volumes compared.
    if (faceCount(r.shape) == faceCount(receiver.shape) && boxesOverlap(receiver.shape, tool.shape)) {
        const double before = volumeOf(receiver);
        const double after = volumeOf(r);
        if (std::fabs(before - after) <= 1e-9 * before && takesFrom(receiver, tool))
            modelingError("вычитание не выполнено");
    }
    return r;
}

SolidPiece commonOne(const SolidPiece& receiver, const SolidPiece& tool)
{
    SolidPiece r = run(Op::Common, {&receiver}, {&tool});
    if (solidCount(r.shape) == 0)
        throw EOleException("Ошибка моделирования: тела не пересекаются", kErrModeling);
    return r;
}

SolidPiece cutAll(const SolidPiece& receiver, std::vector<SolidPiece> tools)
{
    if (tools.size() == 1)
        return cutOne(receiver, tools.front());
    // Every tool's faces labelled with its place, to see which ones the
    // kernel took.
    std::vector<const SolidPiece*> toolList;
    for (std::size_t k = 0; k < tools.size(); ++k) {
        tools[k].labels.clear();
        for (TopExp_Explorer e(tools[k].shape, TopAbs_FACE); e.More(); e.Next())
            tools[k].labels.set(e.Current(), int(k));
        toolList.push_back(&tools[k]);
    }
    SolidPiece cutter = receiver;
    cutter.labels.clear();
    const SolidPiece r = runOnce(Op::Cut, {&cutter}, toolList, 0.0);
    verify(Op::Cut, r, {&cutter}, toolList, true);
    if (solidCount(r.shape) == 0)
        nothingLeft();
    // A tool that left no face in the result cut nothing: it must take
    // nothing of the piece either.
    std::set<int> left;
    for (TopExp_Explorer e(r.shape, TopAbs_FACE); e.More(); e.Next())
        if (const int* l = r.labels.find(e.Current()))
            left.insert(*l);
    for (std::size_t k = 0; k < tools.size(); ++k)
        if (!left.count(int(k)) && takesFrom(receiver, tools[k]))
            modelingError("вычитание не выполнено");
    SolidPiece result = r;
    result.labels.clear();
    return result;
}

} // namespace acad::geom
