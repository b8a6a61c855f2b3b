// How the union of many pieces is shared out among the workers. Pieces in
// general go in a balanced tree of sets, each set one worker's job. Pieces
// whose cylinders run nearly side by side with another piece's (the figure's
// skin capsules) defeat the kernel's own method for cylinders and, many at
// once, its general one: those cylinders are given by revolution, runs of
// neighbouring pieces are united one at a time, each run a worker's job, and
// the runs' results are merged two by two, the most overlapping first, each
// merge checked to keep every piece. Runs of pieces at hand may start while
// other pieces are still being made.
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
#include <memory>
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

Survey survey(const std::vector<SolidPiece>& pieces, const std::vector<bool>& here = {})
{
    const int n = int(pieces.size());
    const auto at = [&](int i) { return here.empty() || here[i]; };
    std::vector<Bnd_Box> boxes(n);
    std::vector<std::vector<FaceCylinder>> cylinders(n);
    for (int i = 0; i < n; ++i)
        if (at(i)) {
            boxes[i] = boxOf(pieces[i].shape);
            cylinders[i] = cylindersOf(pieces[i].shape);
        }
    Survey s;
    std::vector<std::set<const TopoDS_TShape*>> marked(n);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!at(i) || !at(j) || boxes[i].IsOut(boxes[j]))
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

// A result on its way: the pieces it holds, the first of them, whether it
// has been checked as a finished solid, and how it is made: a run of pieces
// united one at a time, or the merge of two earlier results.
struct Group {
    std::shared_future<SolidPiece> piece;
    std::vector<int> members;
    int first = 0;
    bool checked = false;
    std::shared_ptr<const Group> left, right;
};

// The pieces as they were given, and which of their faces go by revolution.
struct Given {
    std::vector<SolidPiece> pieces;
    std::vector<std::vector<int>> sideBySide;
};

// A run of pieces united one at a time after `first`, by a worker.
SolidPiece chained(const SolidPiece* first, const std::vector<int>& members, const Given& given, bool check)
{
    Job job;
    job.kind = Job::Kind::FuseChain;
    job.check = check;
    if (first) {
        job.pieces.push_back(*first);
        job.revolve.emplace_back();
    }
    for (int m : members) {
        job.pieces.push_back(given.pieces[m]);
        job.revolve.push_back(given.sideBySide[m]);
    }
    return elsewhere(std::move(job)).get();
}

// `first` and a later result merged by a worker. Where the kernel fails
// them even by revolution, the later result is taken apart again: its two
// halves merged in turn, or its run's pieces united one at a time.
SolidPiece mergeInto(const SolidPiece& first, const Group& later, bool check, const Given& given)
{
    try {
        Job job;
        job.kind = Job::Kind::Merge;
        job.check = check;
        job.pieces.push_back(first);
        job.pieces.push_back(later.piece.get());
        return elsewhere(std::move(job)).get();
    } catch (const EOleException&) {
    }
    if (!later.left)
        return chained(&first, later.members, given, check);
    const SolidPiece part = mergeInto(first, *later.left, false, given);
    return mergeInto(part, *later.right, check, given);
}

// The merge of two results, started once both are made; the first holds
// the earlier piece, whose colours stand where the two share a face.
std::shared_future<SolidPiece> merged(std::shared_ptr<const Group> first, std::shared_ptr<const Group> second,
                                      bool check, std::shared_ptr<const Given> given)
{
    return std::async(std::launch::async, [first, second, check, given] {
               return mergeInto(first->piece.get(), *second, check, *given);
           }).share();
}

// Every face labelled with its piece, to check the merges by.
void label(SolidPiece& piece, int i)
{
    for (TopExp_Explorer e(piece.shape, TopAbs_FACE); e.More(); e.Next())
        piece.labels.set(e.Current(), i);
}

// A run of neighbours, united one at a time by a worker.
std::shared_ptr<const Group> run(std::vector<int> members, const std::shared_ptr<const Given>& given)
{
    auto g = std::make_shared<Group>();
    g->first = members.front();
    g->members = std::move(members);
    g->piece = std::async(std::launch::async, [given, members = g->members] {
                   return chained(nullptr, members, *given, false);
               }).share();
    return g;
}

// The free pieces in runs: each stretch of pieces that reach, box by box,
// each into the one before (a band of capsules made row by row) cut into
// runs of about kRun.
std::vector<std::vector<int>> runsOf(const std::vector<SolidPiece>& pieces, const std::vector<bool>& free)
{
    const int n = int(pieces.size());
    std::vector<std::vector<int>> runs;
    std::vector<int> stretch;
    const auto flush = [&] {
        const int k = int((stretch.size() + kRun - 1) / kRun);
        for (int r = 0; r < k; ++r)
            runs.emplace_back(stretch.begin() + std::ptrdiff_t(stretch.size() * r / k),
                              stretch.begin() + std::ptrdiff_t(stretch.size() * (r + 1) / k));
        stretch.clear();
    };
    Bnd_Box last;
    for (int i = 0; i < n; ++i) {
        if (!free[i]) {
            flush();
            continue;
        }
        const Bnd_Box box = boxOf(pieces[i].shape);
        if (!stretch.empty() && last.IsOut(box))
            flush();
        stretch.push_back(i);
        last = box;
    }
    flush();
    return runs;
}

SolidPiece slenderTree(std::vector<SolidPiece> pieces, const Survey& s,
                       std::map<int, std::shared_ptr<const Group>> started = {})
{
    const int n = int(pieces.size());
    for (int i = 0; i < n; ++i)
        label(pieces[i], i);
    const auto given = std::make_shared<const Given>(Given{std::move(pieces), s.sideBySide});
    std::vector<bool> free(n, true);
    for (const auto& [first, g] : started)
        for (int i : g->members)
            free[i] = false;
    std::vector<std::shared_ptr<const Group>> groups;
    for (const auto& [first, g] : started)
        groups.push_back(g);
    for (std::vector<int>& members : runsOf(given->pieces, free))
        groups.push_back(run(std::move(members), given));
    std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a->first < b->first; });
    // The merges, planned level by level from which pieces overlap which
    // (not from which result is made first), each started as soon as both
    // of its results are made.
    std::vector<int> groupOf(n);
    std::vector<std::shared_ptr<const Group>> done;
    for (;;) {
        for (int g = 0; g < int(groups.size()); ++g)
            for (int i : groups[g]->members)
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
        std::vector<std::shared_ptr<const Group>> rest;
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
        std::vector<std::shared_ptr<const Group>> next;
        const bool finalMerge = rest.size() == 2 && done.empty();
        for (const auto& [k, key] : pairs) {
            const int a = renumber[key.first], b = renumber[key.second];
            if (taken[a] || taken[b])
                continue;
            taken[a] = taken[b] = true;
            const std::shared_ptr<const Group>& x = rest[a]->first < rest[b]->first ? rest[a] : rest[b];
            const std::shared_ptr<const Group>& y = x == rest[a] ? rest[b] : rest[a];
            auto m = std::make_shared<Group>();
            m->first = x->first;
            m->members = x->members;
            m->members.insert(m->members.end(), y->members.begin(), y->members.end());
            m->checked = finalMerge;
            m->left = x;
            m->right = y;
            m->piece = merged(x, y, finalMerge, given);
            next.push_back(std::move(m));
        }
        for (std::size_t g = 0; g < rest.size(); ++g)
            if (!taken[g])
                next.push_back(std::move(rest[g]));
        groups = std::move(next);
    }
    // Results that meet nothing else stand apart, in the order of their
    // first pieces.
    std::sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a->first < b->first; });
    SolidPiece united = done.front()->piece.get();
    for (std::size_t g = 1; g < done.size(); ++g) {
        const SolidPiece apart = done[g]->piece.get();
        std::vector<TopoDS_Shape> solids;
        for (TopExp_Explorer e(apart.shape, TopAbs_SOLID); e.More(); e.Next())
            solids.push_back(e.Current());
        addApart(united, solids, apart);
    }
    if (done.size() > 1 || !done.front()->checked)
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

struct FuseAhead::Started {
    std::map<int, std::shared_ptr<const Group>> runs;
};

FuseAhead::FuseAhead(const std::vector<SolidPiece>& pieces, const std::vector<bool>& here)
    : started_(std::make_unique<Started>())
{
    if (std::count(here.begin(), here.end(), true) < 2)
        return;
    const Survey s = survey(pieces, here);
    if (!s.any)
        return;
    Given given{pieces, s.sideBySide};
    for (int i = 0; i < int(pieces.size()); ++i)
        if (here[i])
            label(given.pieces[i], i);
    const auto shared = std::make_shared<const Given>(std::move(given));
    for (std::vector<int>& members : runsOf(shared->pieces, here)) {
        const int first = members.front();
        started_->runs[first] = run(std::move(members), shared);
    }
}

FuseAhead::~FuseAhead() = default;

bool FuseAhead::started() const
{
    return !started_->runs.empty();
}

SolidPiece FuseAhead::finish(std::vector<SolidPiece> pieces)
{
    if (started_->runs.empty())
        return fuseAll(std::move(pieces));
    // Cylinders of the late pieces side by side with those of the runs
    // already made are left to the merges' guard.
    const Survey s = survey(pieces);
    return slenderTree(std::move(pieces), s, std::move(started_->runs));
}

} // namespace acad::geom
