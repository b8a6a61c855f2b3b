// The union of many pieces: a balanced tree of bounded fuses, each set
// fused in one go where the kernel takes it and half by half or one by one
// where it does not.
#include "acad/solids/boolean.h"

#include "acad/base/errors.h"
#include "acad/solids/workers.h"

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <algorithm>
#include <iterator>
#include <set>
#include <future>

namespace acad::geom {

namespace {

// How many pairs of the pieces have overlapping boxes.
std::size_t crossingPairs(const std::vector<SolidPiece*>& set)
{
    std::vector<Bnd_Box> boxes(set.size());
    for (std::size_t i = 0; i < set.size(); ++i)
        BRepBndLib::Add(set[i]->shape, boxes[i]);
    std::size_t n = 0;
    for (std::size_t i = 0; i < set.size(); ++i)
        for (std::size_t j = i + 1; j < set.size(); ++j)
            n += !boxes[i].IsOut(boxes[j]);
    return n;
}

// The solids of a piece that may meet what lies in `other`, as a piece with
// the same colours; those whose boxes stand apart from it go to `apart`.
SolidPiece nearPart(const SolidPiece& piece, const Bnd_Box& other, std::vector<TopoDS_Shape>& apart)
{
    if (solidCount(piece.shape) < 2)
        return piece;
    TopoDS_Compound near;
    BRep_Builder builder;
    builder.MakeCompound(near);
    int kept = 0;
    for (TopExp_Explorer e(piece.shape, TopAbs_SOLID); e.More(); e.Next()) {
        if (other.IsOut(boxOf(e.Current()))) {
            apart.push_back(e.Current());
            continue;
        }
        builder.Add(near, e.Current());
        ++kept;
    }
    SolidPiece r;
    r.colours = piece.colours;
    r.labels = piece.labels;
    if (kept == 1) {
        TopExp_Explorer e(near, TopAbs_SOLID);
        r.shape = e.Current();
    } else if (kept > 1) {
        r.shape = near;
    }
    return r;
}

} // namespace

// The union of the two results, the one holding the first piece first (its
// colours stand where the two share a face). The solids of a result of
// several that stand clear of the other result are left out of the kernel's
// work, which costs in proportion to every face it is given, and join the
// union as they are, with their colours.
SolidPiece fusePair(const SolidPiece& first, const SolidPiece& second, bool check)
{
    if (solidCount(first.shape) < 2 && solidCount(second.shape) < 2)
        return run(Op::Fuse, {&first}, {&second}, check);
    std::vector<TopoDS_Shape> apartOfFirst, apartOfSecond;
    SolidPiece a = nearPart(first, boxOf(second.shape), apartOfFirst);
    SolidPiece b = a.shape.IsNull() ? SolidPiece{} : nearPart(second, boxOf(a.shape), apartOfSecond);
    if (apartOfFirst.empty() && apartOfSecond.empty())
        return run(Op::Fuse, {&first}, {&second}, check);
    SolidPiece united;
    if (a.shape.IsNull())
        united = second;
    else if (b.shape.IsNull())
        united = a;
    else
        united = run(Op::Fuse, {&a}, {&b}, false);
    addApart(united, apartOfFirst, first);
    addApart(united, apartOfSecond, second);
    if (check)
        checkSolid(united.shape, opName(Op::Fuse), true);
    return united;
}

namespace {

// The pieces united one by one, in their order.
SolidPiece oneByOne(const std::vector<SolidPiece*>& set, bool check)
{
    SolidPiece united = fusePair(*set[0], *set[1], true);
    for (std::size_t i = 2; i < set.size(); ++i)
        united = fusePair(united, *set[i], i + 1 < set.size() || check);
    return united;
}

} // namespace

std::future<SolidPiece> fuseElsewhere(const std::vector<SolidPiece*>& set, bool check)
{
    Job job;
    job.kind = Job::Kind::FuseSet;
    job.check = check;
    for (const SolidPiece* p : set)
        job.pieces.push_back(*p);
    return elsewhere(std::move(job));
}

// Fuses a set of pieces, the first one's colours standing. Every kernel
// operation costs in proportion to all the faces it is given, so a piece
// larger than all the others together joins them only once they are one;
// otherwise the set goes in one go and, when the kernel fails, half by half.
SolidPiece fuseSet(const std::vector<SolidPiece*>& set, bool check)
{
    // A copy: when the other half fails, the caller goes on with the pieces
    // one by one, this one among them.
    if (set.size() == 1)
        return *set.front();
    if (set.size() > 2) {
        std::vector<int> faces;
        int total = 0;
        for (SolidPiece* p : set)
            total += faces.emplace_back(faceCount(p->shape));
        const auto largest = std::max_element(faces.begin(), faces.end()) - faces.begin();
        if (2 * faces[largest] > total) {
            std::vector<SolidPiece*> rest;
            for (std::size_t i = 0; i < set.size(); ++i)
                if (static_cast<std::ptrdiff_t>(i) != largest)
                    rest.push_back(set[i]);
            SolidPiece others = fuseSet(rest, true);
            return largest == 0 ? fusePair(*set.front(), others, check) : fusePair(others, *set[largest], check);
        }
        std::vector<const SolidPiece*> tools(set.begin() + 1, set.end());
        try {
            // Pieces that cross many others (balls heaped on one spot, the
            // rounding pieces along a washer's edges) cost the kernel many
            // times more in one go than in halves, and in one go it has
            // dropped a fillet where a rounding piece meets the cutter
            // before it. A chain of pieces, each meeting the next few, goes
            // in one go.
            if (crossingPairs(set) > 2 * set.size())
                modelingError("объединение: слишком много пересечений сразу");
            // Nor do cylinders nearly side by side, whose union in one go
            // can come out whole and wrong.
            for (std::size_t i = 0; i < set.size(); ++i)
                for (std::size_t j = i + 1; j < set.size(); ++j)
                    if (nearlySideBySide(set[i]->shape, set[j]->shape))
                        modelingError("объединение: цилиндры почти вдоль друг друга");
            SolidPiece r = runOnce(Op::Fuse, {set.front()}, tools, 0.0);
            verify(Op::Fuse, r, {set.front()}, tools, check);
            if (!holdsEveryPiece(r.shape, set))
                modelingError("объединение: часть тела пропала");
            return r;
        } catch (const EOleException&) {
        }
        try {
            const std::size_t mid = set.size() / 2;
            std::future<SolidPiece> second = fuseElsewhere({set.begin() + mid, set.end()}, true);
            SolidPiece left = fuseSet({set.begin(), set.begin() + mid}, true);
            SolidPiece right = second.get();
            return fusePair(left, right, check);
        } catch (const EOleException&) {
            // Pieces that cross one another everywhere (a heap of balls on
            // one spot) defeat the kernel in bulk; one by one, in the order
            // they were united, they come together.
            return oneByOne(set, check);
        }
    }
    return fusePair(*set[0], *set[1], check);
}


SolidPiece fuseChain(const std::vector<SolidPiece*>& set, bool check)
{
    if (set.size() == 1)
        return *set.front();
    SolidPiece united = fusePair(*set[0], *set[1], check && set.size() == 2);
    for (std::size_t i = 2; i < set.size(); ++i)
        united = fusePair(united, *set[i], check && i + 1 == set.size());
    return united;
}

namespace {

std::set<int> labelsOf(const SolidPiece& piece)
{
    std::set<int> found;
    for (TopExp_Explorer e(piece.shape, TopAbs_FACE); e.More(); e.Next())
        if (const int* l = piece.labels.find(e.Current()))
            found.insert(*l);
    return found;
}

// Whether the merge keeps every piece of the results: a piece that left no
// face in it lies wholly inside the others.
bool keepsEveryPiece(const SolidPiece& r, const std::vector<const SolidPiece*>& parts, const std::set<int>& expected)
{
    const std::set<int> kept = labelsOf(r);
    std::set<int> lost;
    std::set_difference(expected.begin(), expected.end(), kept.begin(), kept.end(),
                        std::inserter(lost, lost.end()));
    return lost.empty() || holdsLabelled(r.shape, parts, lost);
}

SolidPiece fuseParts(const std::vector<const SolidPiece*>& parts, bool check)
{
    if (parts.size() == 2)
        return fusePair(*parts[0], *parts[1], check);
    return run(Op::Fuse, {parts.front()}, {parts.begin() + 1, parts.end()}, check);
}

} // namespace

SolidPiece mergeGuarded(const std::vector<const SolidPiece*>& parts, bool check)
{
    std::set<int> expected;
    for (const SolidPiece* p : parts)
        expected.merge(labelsOf(*p));
    // Each piece's faces are labelled, so what such a merge can get wrong is
    // seen without the volumes, which cost as much as the merge itself on
    // faces given by revolution: a piece left out keeps no face, results
    // left whole stand as solids that overlap. Results that the kernel fails
    // to merge exactly most often just touch where they meet and come out
    // side by side; a wider tolerance merges them. Then the whole ladder of
    // retries.
    double extent = 0;
    for (const SolidPiece* p : parts)
        extent = std::max(extent, size(p->shape));
    const std::vector<const SolidPiece*> rest(parts.begin() + 1, parts.end());
    for (double fuzzy : {0.0, 1e-5 * std::max(extent, 1.0)}) {
        try {
            SolidPiece r = runOnce(Op::Fuse, {parts.front()}, rest, fuzzy);
            const int solids = solidCount(r.shape);
            if (solids == 0 || (solids > 1 && overlappingSolids(r.shape)) || !keepsEveryPiece(r, parts, expected))
                continue;
            if (check)
                knowVolume(r, checkSolid(r.shape, opName(Op::Fuse), true));
            return r;
        } catch (const EOleException&) {
        }
    }
    try {
        SolidPiece r = fuseParts(parts, check);
        if (keepsEveryPiece(r, parts, expected))
            return r;
    } catch (const EOleException&) {
    }
    // A piece lost, or the kernel gave up: once more with every curved face
    // given by revolution, which the kernel intersects by its general method.
    std::vector<SolidPiece> round;
    for (const SolidPiece* p : parts)
        round.push_back(revolved(*p));
    std::vector<const SolidPiece*> again;
    for (const SolidPiece& p : round)
        again.push_back(&p);
    SolidPiece r = fuseParts(again, check);
    if (!keepsEveryPiece(r, again, expected))
        modelingError("объединение: часть тела пропала");
    return r;
}

} // namespace acad::geom
