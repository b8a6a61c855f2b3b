// How the union of many pieces is shared out among the workers. Pieces in
// general go in a balanced tree of sets, each set one worker's job. Pieces
// whose cylinders run nearly side by side with another piece's (the figure's
// skin capsules) defeat the kernel's own method for cylinders and, many at
// once, its general one: those cylinders are given by revolution, runs of
// neighbouring pieces are united one at a time, each run a worker's job, and
// the runs' results are merged two by two, the most overlapping first, each
// merge checked to keep a face of every piece.
#include "acad/boolean.h"

#include "acad/errors.h"
#include "acad/jobs.h"
#include "acad/progress.h"

#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace acad::geom {

namespace {

// How many neighbouring pieces one job unites one at a time.
constexpr std::size_t kRun = 10;

SolidPiece balancedTree(std::vector<SolidPiece> pieces, std::size_t chunk)
{
    chunk = std::max<std::size_t>(chunk, 2);
    while (pieces.size() > 1) {
        // Intermediate results are checked through the final one.
        const bool last = pieces.size() <= chunk;
        std::vector<std::vector<SolidPiece*>> sets;
        for (std::size_t i = 0; i < pieces.size(); i += chunk) {
            std::vector<SolidPiece*>& set = sets.emplace_back();
            for (std::size_t j = i; j < std::min(pieces.size(), i + chunk); ++j)
                set.push_back(&pieces[j]);
        }
        // The sets of a level go to the workers, the last one is made here.
        std::vector<std::future<SolidPiece>> fused;
        for (std::size_t i = 0; i + 1 < sets.size(); ++i)
            fused.push_back(fuseElsewhere(sets[i], last));
        progress::plan();
        SolidPiece lastSet = fuseSet(sets.back(), last);
        progress::done();
        std::vector<SolidPiece> next;
        for (std::future<SolidPiece>& f : fused)
            next.push_back(f.get());
        next.push_back(std::move(lastSet));
        pieces = std::move(next);
    }
    return std::move(pieces.front());
}

// The pieces' boxes that overlap, and the cylinders that run side by side,
// by the faces' places in each piece's map of faces.
struct Survey {
    std::vector<std::pair<int, int>> overlaps;
    std::vector<std::vector<int>> sideBySide;
    bool any = false;
};

Survey survey(const std::vector<SolidPiece>& pieces)
{
    const int n = int(pieces.size());
    std::vector<Bnd_Box> boxes(n);
    std::vector<std::vector<FaceCylinder>> cylinders(n);
    for (int i = 0; i < n; ++i) {
        boxes[i] = boxOf(pieces[i].shape);
        cylinders[i] = cylindersOf(pieces[i].shape);
    }
    Survey s;
    std::vector<std::set<const TopoDS_TShape*>> marked(n);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (boxes[i].IsOut(boxes[j]))
                continue;
            s.overlaps.emplace_back(i, j);
            // Both of a pair side by side are given by revolution: the
            // kernel intersects two such surfaces faster, and more surely,
            // than one with a cylinder.
            for (const FaceCylinder& p : cylinders[i])
                for (const FaceCylinder& q : cylinders[j])
                    if (sideBySide(p, q)) {
                        marked[i].insert(p.face);
                        marked[j].insert(q.face);
                    }
        }
    s.sideBySide.resize(n);
    for (int i = 0; i < n; ++i) {
        if (marked[i].empty())
            continue;
        s.any = true;
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(pieces[i].shape, TopAbs_FACE, faces);
        for (int k = 1; k <= faces.Extent(); ++k)
            if (marked[i].count(faces(k).TShape().get()))
                s.sideBySide[i].push_back(k);
    }
    return s;
}

// A result on its way: the pieces it holds, the first of them, and whether
// it has been checked as a finished solid.
struct Group {
    std::shared_future<SolidPiece> piece;
    std::vector<int> members;
    int first = 0;
    bool checked = false;
};

// The merge of two results, started once both are made; the first holds
// the earlier piece, whose colours stand where the two share a face.
std::shared_future<SolidPiece> merged(std::shared_future<SolidPiece> first, std::shared_future<SolidPiece> second,
                                      bool check)
{
    return std::async(std::launch::async, [first, second, check] {
               Job job;
               job.kind = Job::Kind::Merge;
               job.check = check;
               job.pieces.push_back(first.get());
               job.pieces.push_back(second.get());
               return elsewhere(std::move(job)).get();
           }).share();
}

SolidPiece slenderTree(std::vector<SolidPiece> pieces, const Survey& s)
{
    const int n = int(pieces.size());
    // Every face labelled with its piece, to check the merges by.
    for (int i = 0; i < n; ++i)
        for (TopExp_Explorer e(pieces[i].shape, TopAbs_FACE); e.More(); e.Next())
            pieces[i].labels.set(e.Current(), i);
    // Runs of neighbours, each united one at a time by a worker.
    std::vector<Group> groups;
    for (int i = 0; i < n; i += int(kRun)) {
        Job job;
        job.kind = Job::Kind::FuseChain;
        job.check = false;
        Group& g = groups.emplace_back();
        g.first = i;
        for (int j = i; j < std::min(n, i + int(kRun)); ++j) {
            job.pieces.push_back(std::move(pieces[j]));
            job.revolve.push_back(s.sideBySide[j]);
            g.members.push_back(j);
        }
        g.piece = elsewhere(std::move(job)).share();
    }
    // The merges, planned level by level from which pieces overlap which
    // (not from which result is made first), each started as soon as both
    // of its results are made.
    std::vector<int> groupOf(n);
    std::vector<Group> done;
    for (;;) {
        for (int g = 0; g < int(groups.size()); ++g)
            for (int i : groups[g].members)
                groupOf[i] = g;
        // How many overlapping pairs of pieces each two groups hold.
        std::map<std::pair<int, int>, int> score;
        for (const auto& [i, j] : s.overlaps) {
            const int a = groupOf[i], b = groupOf[j];
            if (a != b)
                ++score[{std::min(a, b), std::max(a, b)}];
        }
        std::vector<bool> meets(groups.size(), false);
        std::vector<std::pair<int, std::pair<int, int>>> pairs;
        for (const auto& [key, k] : score) {
            pairs.push_back({k, key});
            meets[key.first] = meets[key.second] = true;
        }
        // Groups that meet no other are finished.
        std::vector<Group> rest;
        std::vector<int> renumber(groups.size(), -1);
        for (int g = 0; g < int(groups.size()); ++g) {
            if (!meets[g]) {
                done.push_back(std::move(groups[g]));
                continue;
            }
            renumber[g] = int(rest.size());
            rest.push_back(std::move(groups[g]));
        }
        if (rest.empty())
            break;
        // The most overlapping pairs first, each group in one pair at most.
        std::stable_sort(pairs.begin(), pairs.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        std::vector<bool> taken(rest.size(), false);
        std::vector<Group> next;
        const bool finalMerge = rest.size() == 2 && done.empty();
        for (const auto& [k, key] : pairs) {
            const int a = renumber[key.first], b = renumber[key.second];
            if (taken[a] || taken[b])
                continue;
            taken[a] = taken[b] = true;
            const Group& x = rest[a].first < rest[b].first ? rest[a] : rest[b];
            const Group& y = &x == &rest[a] ? rest[b] : rest[a];
            Group& m = next.emplace_back();
            m.first = x.first;
            m.members = x.members;
            m.members.insert(m.members.end(), y.members.begin(), y.members.end());
            m.checked = finalMerge;
            m.piece = merged(x.piece, y.piece, finalMerge);
        }
        for (std::size_t g = 0; g < rest.size(); ++g)
            if (!taken[g])
                next.push_back(std::move(rest[g]));
        groups = std::move(next);
    }
    // Results that meet nothing else stand apart, in the order of their
    // first pieces.
    std::sort(done.begin(), done.end(), [](const Group& a, const Group& b) { return a.first < b.first; });
    SolidPiece united = done.front().piece.get();
    for (std::size_t g = 1; g < done.size(); ++g) {
        const SolidPiece apart = done[g].piece.get();
        std::vector<TopoDS_Shape> solids;
        for (TopExp_Explorer e(apart.shape, TopAbs_SOLID); e.More(); e.Next())
            solids.push_back(e.Current());
        addApart(united, solids, apart);
    }
    if (done.size() > 1 || !done.front().checked)
        checkSolid(united.shape, opName(Op::Fuse), true);
    united.labels.clear();
    return united;
}

} // namespace

SolidPiece fuseAll(std::vector<SolidPiece> pieces, std::size_t chunk)
{
    if (pieces.size() == 1)
        return std::move(pieces.front());
    const Survey s = survey(pieces);
    if (!s.any)
        return balancedTree(std::move(pieces), chunk);
    return slenderTree(std::move(pieces), s);
}

} // namespace acad::geom
