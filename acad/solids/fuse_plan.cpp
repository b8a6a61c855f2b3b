// How the union of many pieces is shared out among the workers. Pieces in
// general go in a balanced tree of sets, each set one worker's job. Slender
// pieces, whose cylinders run alongside another piece's (the figure's skin
// capsules), defeat the kernel's own method for cylinders and, many at once,
// its general one: their cylinders are given as swept surfaces, and they are
// united in runs of neighbours, one at a time, each run a worker's job; the
// other pieces in sets. The results are merged two by two, the pairs that
// meet most for the faces they bring first, a large result taking the small
// ones that meet it at once, and the large results at the end all at once;
// each merge is checked to keep every piece. The pieces at hand may all be
// set going while other pieces are still being made.
#include "acad/solids/boolean.h"

#include "acad/base/errors.h"
#include "acad/solids/jobs.h"
#include "acad/base/progress.h"
#include "acad/solids/workers.h"
#include "acad/base/fpu.h"

#include <BRepBndLib.hxx>
#include <Bnd_OBB.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace acad::geom {

namespace {

// How many neighbouring slender pieces one job unites one at a time, and
// how many other pieces one job fuses in one go.
constexpr std::size_t kRun = 10;
constexpr std::size_t kSet = 32;
// Results are merged two by two while together they bring at most so many
// faces; larger ones all at once.
constexpr int kMergeAlone = 400;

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
        // The sets of a level go to the workers: the kernel's work in this
        // process does not run side by side with itself, and many bodies'
        // unions (a drive's belts) are made at once.
        std::vector<std::future<SolidPiece>> fused;
        for (const std::vector<SolidPiece*>& set : sets)
            fused.push_back(fuseElsewhere(set, last));
        std::vector<SolidPiece> next;
        for (std::future<SolidPiece>& f : fused)
            next.push_back(f.get());
        pieces = std::move(next);
    }
    return std::move(pieces.front());
}

// The pieces whose boxes overlap, the boxes turned to fit each piece as
// well as the axes' (a long slanting capsule fills little of its box); and
// the slender pieces: those with a cylinder side by side with another
// piece's, nearly parallel or parallel beside it. Every cylinder of a
// slender piece is given as a swept surface (by the faces' places in its
// map of faces).
struct Survey {
    std::vector<std::pair<int, int>> overlaps;
    std::vector<bool> slender;
    std::vector<std::vector<int>> revolve;
    bool any = false;
};

Survey survey(const std::vector<SolidPiece>& pieces, const std::vector<bool>& here = {})
{
    const int n = int(pieces.size());
    const auto at = [&](int i) { return here.empty() || here[i]; };
    std::vector<Bnd_Box> boxes(n);
    std::vector<Bnd_OBB> oriented(n);
    std::vector<std::vector<FaceCylinder>> cylinders(n);
    for (int i = 0; i < n; ++i)
        if (at(i)) {
            boxes[i] = boxOf(pieces[i].shape);
            BRepBndLib::AddOBB(pieces[i].shape, oriented[i], false, true, false);
            oriented[i].Enlarge(Precision::Confusion());
            cylinders[i] = cylindersOf(pieces[i].shape);
        }
    Survey s;
    s.slender.assign(n, false);
    s.revolve.resize(n);
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (!at(i) || !at(j) || boxes[i].IsOut(boxes[j]) || oriented[i].IsOut(oriented[j]))
                continue;
            s.overlaps.emplace_back(i, j);
            if (s.slender[i] && s.slender[j])
                continue;
            for (const FaceCylinder& p : cylinders[i])
                for (const FaceCylinder& q : cylinders[j])
                    if (sideBySide(p, q) || parallelBeside(p, q))
                        s.slender[i] = s.slender[j] = true;
        }
    for (int i = 0; i < n; ++i) {
        if (!s.slender[i])
            continue;
        s.any = true;
        std::set<const TopoDS_TShape*> round;
        for (const FaceCylinder& c : cylinders[i])
            round.insert(c.face);
        TopTools_IndexedMapOfShape faces;
        TopExp::MapShapes(pieces[i].shape, TopAbs_FACE, faces);
        for (int k = 1; k <= faces.Extent(); ++k)
            if (round.count(faces(k).TShape().get()))
                s.revolve[i].push_back(k);
    }
    return s;
}

// A result on its way: the pieces it holds (the first of them first), the
// faces they bring (what its making costs grows with), whether it has been
// checked as a finished solid, and the results merged into it.
struct Group {
    std::shared_future<SolidPiece> piece;
    std::vector<int> members;
    int faces = 0;
    // What its job is expected to cost, counted in the press's progress
    // from its planning on.
    double cost = 0;
    bool checked = false;
    // The results merged into it, the first one's colours standing.
    std::vector<std::shared_ptr<const Group>> parts;
    int first() const { return members.front(); }
};
using GroupPtr = std::shared_ptr<const Group>;

// The pieces as they were given, each face labelled with its piece, and
// which faces of each go by revolution.
struct Given {
    std::vector<SolidPiece> pieces;
    std::vector<std::vector<int>> revolve;
};

// The job's cost as planned in the press's progress (none: counted when
// it is handed over).
void planned(Job& job, double cost)
{
    job.cost = cost;
    job.planned = cost > 0;
}

// Runs of slender pieces united one at a time after `first`.
SolidPiece chained(const SolidPiece* first, const std::vector<int>& members, const Given& given, bool check,
                   double cost = 0)
{
    Job job;
    job.kind = Job::Kind::FuseChain;
    job.check = check;
    planned(job, cost);
    if (first) {
        job.pieces.push_back(*first);
        job.revolve.emplace_back();
    }
    for (int m : members) {
        job.pieces.push_back(given.pieces[m]);
        job.revolve.push_back(given.revolve[m]);
    }
    return elsewhere(std::move(job)).get();
}

// Results merged by a worker, the first one's colours standing.
SolidPiece merge(std::vector<SolidPiece> parts, bool check, bool threads = false, double cost = 0)
{
    Job job;
    job.kind = Job::Kind::Merge;
    job.check = check;
    job.threads = threads;
    planned(job, cost);
    job.pieces = std::move(parts);
    return elsewhere(std::move(job)).get();
}

// `first` and a later result merged by a worker. Where the kernel fails
// them even by revolution, the later result is taken apart again: its parts
// merged in turn, or its own pieces united one at a time.
SolidPiece mergeInto(const SolidPiece& first, const Group& later, bool check, const Given& given)
{
    try {
        return merge({first, later.piece.get()}, check);
    } catch (const EOleException&) {
    }
    if (later.parts.empty())
        return chained(&first, later.members, given, check);
    SolidPiece united = first;
    for (std::size_t k = 0; k < later.parts.size(); ++k)
        united = mergeInto(united, *later.parts[k], check && k + 1 == later.parts.size(), given);
    return united;
}

// The results of the parts merged at once; when the kernel fails that, one
// after another.
SolidPiece mergeParts(const std::vector<std::shared_ptr<const Group>>& parts, bool check, const Given& given,
                      bool threads = false, double cost = 0)
{
    std::vector<SolidPiece> made;
    try {
        for (const auto& p : parts)
            made.push_back(p->piece.get());
    } catch (...) {
        // The merge planned will not be made.
        progress::done(cost);
        throw;
    }
    try {
        return merge(made, check, threads, cost);
    } catch (const EOleException&) {
    }
    SolidPiece united = made.front();
    for (std::size_t k = 1; k < parts.size(); ++k)
        united = mergeInto(united, *parts[k], check && k + 1 == parts.size(), given);
    return united;
}

void label(SolidPiece& piece, int i)
{
    for (TopExp_Explorer e(piece.shape, TopAbs_FACE); e.More(); e.Next())
        piece.labels.set(e.Current(), i);
}

int facesOf(const std::vector<int>& members, const Given& given)
{
    int n = 0;
    for (int m : members)
        n += faceCount(given.pieces[m].shape);
    return n;
}

// The work of a group done on a thread of its own, its jobs taken by the
// workers after the jobs waited for now when `ahead`.
template <class Work>
std::shared_future<SolidPiece> started(bool ahead, Work work)
{
    return std::async(std::launch::async, [ahead, work = std::move(work)] {
               const fpu::ThreadStart unwatched;
               std::optional<workers::Background> background;
               if (ahead)
                   background.emplace();
               return work();
           }).share();
}

// The groups the pieces are first made in: the slender ones in runs of
// neighbours, each piece with the run of the latest piece before it that it
// meets (a band of capsules made row by row, or two rows made in turns),
// up to kRun a run, united one at a time; the others in sets of the pieces
// that follow one another, each set fused in one go where the kernel takes it.
std::vector<GroupPtr> firstGroups(const std::shared_ptr<const Given>& given, const Survey& s,
                                  const std::vector<bool>& free, bool ahead)
{
    const int n = int(given->pieces.size());
    std::vector<std::vector<int>> earlier(n);
    for (const auto& [i, j] : s.overlaps)
        earlier[std::max(i, j)].push_back(std::min(i, j));
    for (std::vector<int>& e : earlier)
        std::sort(e.rbegin(), e.rend());
    std::vector<std::vector<int>> runs, sets;
    std::vector<int> runOf(n, -1);
    for (int i = 0; i < n; ++i) {
        if (!free[i])
            continue;
        if (!s.slender[i]) {
            if (sets.empty() || sets.back().size() >= kSet || sets.back().back() != i - 1)
                sets.emplace_back();
            sets.back().push_back(i);
            continue;
        }
        int joined = -1;
        for (int j : earlier[i])
            if (runOf[j] >= 0 && runs[runOf[j]].size() < kRun) {
                joined = runOf[j];
                break;
            }
        if (joined < 0) {
            joined = int(runs.size());
            runs.emplace_back();
        }
        runs[joined].push_back(i);
        runOf[i] = joined;
    }
    std::vector<GroupPtr> groups;
    for (std::vector<int>& members : runs) {
        auto g = std::make_shared<Group>();
        g->members = std::move(members);
        g->faces = facesOf(g->members, *given);
        g->cost = costOf(Job::Kind::FuseChain, g->faces);
        progress::plan(g->cost);
        g->piece = started(ahead, [given, members = g->members, cost = g->cost] {
            return chained(nullptr, members, *given, false, cost);
        });
        groups.push_back(std::move(g));
    }
    for (std::vector<int>& members : sets) {
        auto g = std::make_shared<Group>();
        g->members = std::move(members);
        g->faces = facesOf(g->members, *given);
        if (g->members.size() > 1) {
            g->cost = costOf(Job::Kind::FuseSet, g->faces);
            progress::plan(g->cost);
        }
        g->piece = started(ahead, [given, members = g->members, cost = g->cost] {
            if (members.size() == 1)
                return given->pieces[members.front()];
            Job job;
            job.kind = Job::Kind::FuseSet;
            job.check = false;
            planned(job, cost);
            for (int m : members)
                job.pieces.push_back(given->pieces[m]);
            return elsewhere(std::move(job)).get();
        });
        groups.push_back(std::move(g));
    }
    return groups;
}

SolidPiece together(const std::vector<GroupPtr>& groups);

// The merges of the groups, while the two of a merge bring at most `limit`
// faces: first the two that meet most (the pairs of their pieces that
// overlap) for the faces they bring, so that neighbours come together while
// small and the seams left for the large merges are short. The plan follows
// from which pieces overlap (not from which result is made first), each
// merge started as soon as its results are made. Groups that meet no other,
// and those too large, are returned as they stand.
std::vector<GroupPtr> mergePlan(std::vector<GroupPtr> groups, const Survey& s, int pieceCount,
                                const std::shared_ptr<const Given>& given, bool ahead, bool checkLast,
                                int limit = std::numeric_limits<int>::max())
{
    std::vector<int> groupOf(pieceCount, -1);
    for (;;) {
        for (int g = 0; g < int(groups.size()); ++g)
            for (int i : groups[g]->members)
                groupOf[i] = g;
        std::map<std::pair<int, int>, int> meet;
        for (const auto& [i, j] : s.overlaps) {
            const int a = groupOf[i], b = groupOf[j];
            if (a >= 0 && b >= 0 && a != b)
                ++meet[{std::min(a, b), std::max(a, b)}];
        }
        if (meet.empty())
            break;
        std::pair<int, int> best = meet.begin()->first;
        const auto cost = [&](const std::pair<int, int>& k) {
            const double faces = groups[k.first]->faces + groups[k.second]->faces;
            return std::make_tuple(-double(meet.at(k)) / faces,
                                   std::min(groups[k.first]->first(), groups[k.second]->first()));
        };
        bool within = false;
        for (const auto& [k, count] : meet)
            if (groups[k.first]->faces + groups[k.second]->faces <= limit && (!within || cost(k) < cost(best))) {
                best = k;
                within = true;
            }
        if (!within)
            break;
        // A result many times larger than the other takes at once every
        // such small result that meets it and none of the others taken: the
        // kernel then goes over its faces once for them all.
        int large = best.first, small = best.second;
        if (groups[small]->faces > groups[large]->faces)
            std::swap(large, small);
        std::vector<int> taken{large, small};
        if (4 * groups[small]->faces <= groups[large]->faces)
            for (const auto& [k, count] : meet) {
                const int z = k.first == large ? k.second : k.second == large ? k.first : -1;
                if (z < 0 || z == small || 4 * groups[z]->faces > groups[large]->faces)
                    continue;
                const bool apart = std::none_of(taken.begin() + 1, taken.end(), [&](int t) {
                    return meet.count({std::min(t, z), std::max(t, z)}) > 0;
                });
                if (apart)
                    taken.push_back(z);
            }
        std::sort(taken.begin(), taken.end(), [&](int a, int b) { return groups[a]->first() < groups[b]->first(); });
        auto m = std::make_shared<Group>();
        for (int t : taken) {
            m->members.insert(m->members.end(), groups[t]->members.begin(), groups[t]->members.end());
            m->faces += groups[t]->faces;
            m->parts.push_back(groups[t]);
        }
        // The last merge of every piece there is checks the finished solid.
        m->checked = checkLast && groups.size() == taken.size();
        m->cost = costOf(Job::Kind::Merge, m->faces);
        progress::plan(m->cost);
        m->piece = started(ahead, [parts = m->parts, check = m->checked, given, cost = m->cost] {
            return mergeParts(parts, check, *given, false, cost);
        });
        std::vector<GroupPtr> next;
        for (int g = 0; g < int(groups.size()); ++g)
            if (std::find(taken.begin(), taken.end(), g) == taken.end())
                next.push_back(std::move(groups[g]));
        next.push_back(std::move(m));
        groups = std::move(next);
    }
    std::sort(groups.begin(), groups.end(), [](const GroupPtr& a, const GroupPtr& b) { return a->first() < b->first(); });
    return groups;
}

// Large results that meet: merged all at once, in one run of the kernel,
// which then goes over each face once, where merges two by two would go over
// the faces of the growing result again and again. When the kernel fails
// them all at once, two by two.
std::vector<GroupPtr> mergedAtOnce(std::vector<GroupPtr> groups, const Survey& s, int pieceCount,
                                   const std::shared_ptr<const Given>& given, bool ahead = false, bool check = true)
{
    const int n = int(groups.size());
    std::vector<int> groupOf(pieceCount, -1), component(n);
    for (int g = 0; g < n; ++g) {
        component[g] = g;
        for (int i : groups[g]->members)
            groupOf[i] = g;
    }
    const std::function<int(int)> root = [&](int g) { return component[g] == g ? g : component[g] = root(component[g]); };
    for (const auto& [i, j] : s.overlaps)
        if (groupOf[i] >= 0 && groupOf[j] >= 0)
            component[root(groupOf[i])] = root(groupOf[j]);
    std::map<int, std::vector<GroupPtr>> components;
    for (int g = 0; g < n; ++g)
        components[root(g)].push_back(groups[g]);
    std::vector<GroupPtr> result;
    for (auto& [r, parts] : components) {
        if (parts.size() == 1) {
            result.push_back(parts.front());
            continue;
        }
        auto m = std::make_shared<Group>();
        for (const GroupPtr& p : parts) {
            m->members.insert(m->members.end(), p->members.begin(), p->members.end());
            m->faces += p->faces;
        }
        m->checked = check && components.size() == 1;
        m->parts = parts;
        m->cost = costOf(Job::Kind::Merge, m->faces);
        progress::plan(m->cost);
        m->piece = started(ahead, [parts, check = m->checked, given, cost = m->cost] {
            return mergeParts(parts, check, *given, true, cost);
        });
        result.push_back(std::move(m));
    }
    std::sort(result.begin(), result.end(), [](const GroupPtr& a, const GroupPtr& b) { return a->first() < b->first(); });
    return result;
}

// The results of groups that meet nothing else stand apart, in the order
// of their first pieces, and the whole is checked as a finished solid.
SolidPiece together(const std::vector<GroupPtr>& groups)
{
    SolidPiece united = groups.front()->piece.get();
    for (std::size_t g = 1; g < groups.size(); ++g) {
        const SolidPiece apart = groups[g]->piece.get();
        std::vector<TopoDS_Shape> solids;
        for (TopExp_Explorer e(apart.shape, TopAbs_SOLID); e.More(); e.Next())
            solids.push_back(e.Current());
        addApart(united, solids, apart);
    }
    if (groups.size() > 1 || !groups.front()->checked)
        checkSolid(united.shape, opName(Op::Fuse), true);
    united.labels.clear();
    return united;
}

std::shared_ptr<const Given> labelled(std::vector<SolidPiece> pieces, const Survey& s, const std::vector<bool>& here)
{
    for (int i = 0; i < int(pieces.size()); ++i)
        if (here.empty() || here[i])
            label(pieces[i], i);
    return std::make_shared<const Given>(Given{std::move(pieces), s.revolve});
}

SolidPiece slenderTree(std::vector<SolidPiece> pieces, const Survey& s)
{
    const int n = int(pieces.size());
    const auto given = labelled(std::move(pieces), s, {});
    std::vector<GroupPtr> groups = firstGroups(given, s, std::vector<bool>(n, true), false);
    return together(mergedAtOnce(mergePlan(std::move(groups), s, n, given, false, true, kMergeAlone), s, n, given));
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
    std::shared_ptr<const Given> given;
    std::vector<GroupPtr> groups;
    std::vector<bool> here;
    // The merges with the missing pieces, planned in the press's progress
    // by an estimate until their plan is made.
    double reserve = 0;
};

FuseAhead::FuseAhead(const std::vector<SolidPiece>& pieces, const std::vector<bool>& here, int facesToCome)
    : started_(std::make_unique<Started>())
{
    if (std::count(here.begin(), here.end(), true) < 2)
        return;
    const Survey s = survey(pieces, here);
    if (!s.any)
        return;
    const int n = int(pieces.size());
    started_->given = labelled(pieces, s, here);
    started_->groups = mergedAtOnce(
        mergePlan(firstGroups(started_->given, s, here, true), s, n, started_->given, true, false, kMergeAlone), s, n,
        started_->given, true, false);
    started_->here = here;
    // The results merged with the missing pieces, about twice over all the
    // faces.
    int faces = facesToCome;
    for (int i = 0; i < n; ++i)
        if (here[i])
            faces += faceCount(pieces[i].shape);
    started_->reserve = 2 * costOf(Job::Kind::Merge, faces);
    progress::plan(started_->reserve);
}

FuseAhead::~FuseAhead() = default;

bool FuseAhead::started() const
{
    return !started_->groups.empty();
}

SolidPiece FuseAhead::finish(std::vector<SolidPiece> pieces)
{
    if (started_->groups.empty())
        return fuseAll(std::move(pieces));
    // The pieces made meanwhile join what was made of those at hand, each
    // as a group of its own; cylinders of theirs alongside those of the
    // pieces at hand are left to the merges' guard.
    const int n = int(pieces.size());
    const std::vector<bool>& here = started_->here;
    const Survey s = survey(pieces);
    auto given = std::make_shared<Given>(*started_->given);
    std::vector<GroupPtr> groups = started_->groups;
    for (int i = 0; i < n; ++i) {
        if (here[i])
            continue;
        given->pieces[i] = pieces[i];
        given->revolve[i] = s.revolve[i];
        label(given->pieces[i], i);
        auto g = std::make_shared<Group>();
        g->members = {i};
        g->faces = faceCount(pieces[i].shape);
        std::promise<SolidPiece> made;
        made.set_value(given->pieces[i]);
        g->piece = made.get_future().share();
        groups.push_back(std::move(g));
    }
    std::sort(groups.begin(), groups.end(), [](const GroupPtr& a, const GroupPtr& b) { return a->first() < b->first(); });
    const std::vector<GroupPtr> merged =
        mergedAtOnce(mergePlan(std::move(groups), s, n, given, false, true, kMergeAlone), s, n, given);
    // The merges are planned: the estimate goes back.
    progress::plan(-std::exchange(started_->reserve, 0.0));
    return together(merged);
}

} // namespace acad::geom
