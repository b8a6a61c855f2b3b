// Carrying out the Boolean operations that wait on a solid body: the other
// bodies made first (side by side), the unions gathered and fused many at a
// time, the cuts made many tools at once. When the kernel refuses the many
// at once, they are made again one at a time to find the operation that
// fails, and its refusal names that operation's call.
#include "acad/solids/body.h"

#include "acad/solids/boolean.h"
#include "acad/base/errors.h"
#include "acad/solids/jobs.h"
#include "acad/solids/pattern.h"
#include "acad/solids/same_work.h"
#include "acad/base/deferred.h"
#include "acad/base/fpu.h"
#include "acad/base/progress.h"
#include "acad/solids/route.h"

#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <algorithm>
#include <exception>
#include <future>
#include <optional>

namespace acad {

namespace {

// The refusal of the operation with that number (a plain one outside a
// press, where no number is given).
[[noreturn]] void refusedAt(uint64_t operation, const EOleException& refusal)
{
    if (operation == 0)
        throw EOleException(refusal.what(), refusal.code());
    throw DeferredFailure(operation, refusal);
}

// Pieces waiting to be united, each with the call that brought it.
struct Gathered {
    std::vector<SolidPiece> pieces;
    std::vector<uint64_t> operations;
};

// The gathered pieces united one at a time in their order, to name the
// union that fails: the slowest way there is, each union going over the
// whole result so far. Each union is a job of its own, a worker's where
// there are workers (a stop ends it at once), counted in the press's
// progress from the start with the faces it will go over.
SolidPiece oneByOne(Gathered& g)
{
    geom::route::add(&geom::route::Count::oneByOne);
    std::vector<double> costs;
    int faces = geom::faceCount(g.pieces.front().shape);
    for (std::size_t i = 1; i < g.pieces.size(); ++i) {
        faces += geom::faceCount(g.pieces[i].shape);
        costs.push_back(geom::costOf(geom::Job::Kind::Merge, faces));
        progress::plan(costs.back());
    }
    // The unions after one that fails or is stopped will not be made.
    const auto givenBack = [&costs](std::size_t from) {
        for (std::size_t k = from; k < costs.size(); ++k)
            progress::done(costs[k]);
    };
    SolidPiece acc = g.pieces.front();
    for (std::size_t i = 1; i < g.pieces.size(); ++i) {
        geom::Job job;
        job.kind = geom::Job::Kind::FuseChain;
        job.check = i + 1 == g.pieces.size();
        job.cost = costs[i - 1];
        job.planned = true;
        job.pieces = {acc, g.pieces[i]};
        try {
            acc = geom::elsewhere(std::move(job)).get();
        } catch (const EOleException& refusal) {
            givenBack(i);
            refusedAt(g.operations[i], refusal);
        } catch (...) {
            givenBack(i);
            throw;
        }
        geom::route::add(&geom::route::Count::oneByOneUnions);
    }
    return acc;
}

// The union of the gathered pieces; when the kernel refuses them many at a
// time, one at a time. Pieces placed a hair apart join across the gap.
SolidPiece united(Gathered& g)
{
    if (g.pieces.size() == 1)
        return g.pieces.front();
    // Solids of revolution about one axis join in their half-plane.
    std::vector<const SolidPiece*> all;
    for (const SolidPiece& p : g.pieces)
        all.push_back(&p);
    if (std::optional<SolidPiece> joined = geom::revolvedBoolean(geom::Op::Fuse, all))
        return std::move(*joined);
    // Copies of one piece turned about the solid's axis, a cap's ribs.
    if (std::optional<SolidPiece> turned = geom::turnedUnion(g.pieces))
        return std::move(*turned);
    // The slabs across hair gaps between the pieces come in with them.
    for (SolidPiece& bridge : geom::hairBridges(g.pieces)) {
        g.pieces.push_back(std::move(bridge));
        g.operations.push_back(g.operations.back());
    }
    try {
        return geom::fuseAll(g.pieces);
    } catch (const EOleException&) {
    }
    return oneByOne(g);
}

bool sweepsApart(const Gathered& g)
{
    return g.pieces.size() > 1 && std::all_of(g.pieces.begin(), g.pieces.end(), [](const SolidPiece& p) {
               return p.sweep && p.colours.empty();
           });
}

[[noreturn]] void nothingLeft(uint64_t operation)
{
    refusedAt(operation,
              EOleException("Ошибка моделирования: после вычитания не осталось тела", kErrModeling));
}

// A cut job done by a worker, for the caller to wait for.
SolidPiece cutElsewhere(const SolidPiece& receiver, const std::vector<SolidPiece>& tools)
{
    geom::Job job;
    job.kind = geom::Job::Kind::Cut;
    job.pieces.push_back(receiver);
    job.pieces.insert(job.pieces.end(), tools.begin(), tools.end());
    return geom::elsewhere(std::move(job)).get();
}

} // namespace

// The evaluation of one body: its pieces, then each waiting step in turn.
class BodyEvaluation {
public:
    explicit BodyEvaluation(const SolidBody& body) : body_(body) {}

    SolidPiece run()
    {
        if (std::optional<SolidPiece> made = unitedAhead())
            return std::move(*made);
        Gathered g{body_.pieces_, body_.operations_};
        for (SolidBody::Step& step : body_.steps_) {
            if (step.kind == SolidBody::Step::Kind::Transform) {
                geom::transformPieces(g.pieces, step.transformation);
                continue;
            }
            const std::vector<SolidPiece> made = others(step);
            switch (step.kind) {
            case SolidBody::Step::Kind::Unite: unite(g, step, made); break;
            case SolidBody::Step::Kind::Subtract: subtract(g, step, made); break;
            case SolidBody::Step::Kind::Intersect: intersect(g, step, made); break;
            case SolidBody::Step::Kind::Transform: break;
            }
        }
        return united(g);
    }

private:
    // A body still to be made among the pieces of a union: the slot of its
    // piece, the step that unites it and its place in the step.
    struct Late {
        std::size_t slot, step, other;
    };
    const SolidBody& lateBody(const Late& l) const { return body_.steps_[l.step].others[l.other]; }

    // For each late body that waits on the same work as an earlier one
    // (ribs built alike, turned into their places), that one and the move
    // from its result: it is made once.
    std::vector<std::optional<std::pair<std::size_t, gp_Trsf>>> copiesAmong(const std::vector<Late>& late) const
    {
        std::vector<std::optional<std::pair<std::size_t, gp_Trsf>>> copies(late.size());
        for (std::size_t j = 1; j < late.size(); ++j)
            for (std::size_t i = 0; i < j && !copies[j]; ++i)
                if (!copies[i])
                    if (std::optional<gp_Trsf> t = SameWork::motion(lateBody(late[i]), lateBody(late[j])))
                        copies[j] = std::pair{i, *t};
        return copies;
    }

    // A body of unions and moves only, other bodies among its pieces still
    // to be made: the pieces at hand are set going while those are made.
    std::optional<SolidPiece> unitedAhead()
    {
        using Kind = SolidBody::Step::Kind;
        for (const SolidBody::Step& step : body_.steps_)
            if (step.kind != Kind::Unite && step.kind != Kind::Transform)
                return std::nullopt;
        Gathered g{body_.pieces_, body_.operations_};
        std::vector<std::ptrdiff_t> cameIn(g.pieces.size(), -1); // the step a piece came with
        std::vector<bool> here(g.pieces.size(), true);
        std::vector<Late> late;
        for (std::size_t k = 0; k < body_.steps_.size(); ++k) {
            SolidBody::Step& step = body_.steps_[k];
            for (std::size_t i = 0; i < step.others.size(); ++i) {
                SolidBody& other = step.others[i];
                other.build();
                if (other.pending())
                    late.push_back({g.pieces.size(), k, i});
                g.pieces.push_back(other.pending() ? SolidPiece{} : painted(other.pieces_.front(), step.paints[i]));
                g.operations.push_back(step.operations[i]);
                cameIn.push_back(std::ptrdiff_t(k));
                here.push_back(!other.pending());
            }
        }
        if (late.empty())
            return std::nullopt;
        // Each piece at hand where the moves after it take it.
        const auto moved = [&](std::size_t slot) {
            std::vector<SolidPiece> one{std::move(g.pieces[slot])};
            for (std::size_t k = std::size_t(cameIn[slot] + 1); k < body_.steps_.size(); ++k)
                if (body_.steps_[k].kind == Kind::Transform)
                    geom::transformPieces(one, body_.steps_[k].transformation);
            g.pieces[slot] = std::move(one.front());
        };
        for (std::size_t slot = 0; slot < g.pieces.size(); ++slot)
            if (here[slot])
                moved(slot);
        int facesToCome = 0;
        for (const Late& l : late)
            facesToCome += body_.steps_[l.step].others[l.other].facesToCome();
        geom::FuseAhead ahead(g.pieces, here, facesToCome);
        const std::vector<std::optional<std::pair<std::size_t, gp_Trsf>>> copies = copiesAmong(late);
        press::throwEarliest(press::sideBySide(late.size(), [this, &late, &copies](std::size_t j) {
            if (copies[j])
                return;
            const fpu::ThreadStart unwatched;
            body_.steps_[late[j].step].others[late[j].other].resolve();
        }));
        for (std::size_t j = 0; j < late.size(); ++j)
            if (copies[j])
                SameWork::takeMade(lateBody(late[copies[j]->first]), copies[j]->second, lateBody(late[j]));
        for (const Late& l : late) {
            const SolidBody::Step& step = body_.steps_[l.step];
            g.pieces[l.slot] = painted(step.others[l.other].pieces_.front(), step.paints[l.other]);
            moved(l.slot);
        }
        if (!ahead.started())
            return united(g);
        try {
            return geom::joinedAcrossHairGaps(ahead.finish(g.pieces));
        } catch (const EOleException&) {
        }
        return geom::joinedAcrossHairGaps(oneByOne(g));
    }

    // The other body's piece with the colour it is united in on the faces
    // that showed the other's colour.
    static SolidPiece painted(SolidPiece p, const std::optional<Colour>& paint)
    {
        if (paint) {
            TopTools_IndexedMapOfShape faces;
            TopExp::MapShapes(p.shape, TopAbs_FACE, faces);
            for (int k = 1; k <= faces.Extent(); ++k)
                if (!p.colours.find(faces(k)))
                    p.colours.set(faces(k), *paint);
        }
        return p;
    }

    // The other bodies of a step made, side by side where they wait on
    // work of their own.
    static std::vector<SolidPiece> others(SolidBody::Step& step)
    {
        for (SolidBody& other : step.others)
            other.build();
        press::throwEarliest(press::sideBySide(step.others.size(), [&step](std::size_t i) {
            SolidBody& other = step.others[i];
            if (!other.pending())
                return;
            const fpu::ThreadStart unwatched;
            other.resolve();
        }));
        std::vector<SolidPiece> made;
        for (const SolidBody& other : step.others)
            made.push_back(other.pieces_.front());
        return made;
    }

    static void unite(Gathered& g, const SolidBody::Step& step, const std::vector<SolidPiece>& made)
    {
        for (std::size_t i = 0; i < made.size(); ++i) {
            g.pieces.push_back(painted(made[i], step.paints[i]));
            g.operations.push_back(step.operations[i]);
        }
    }

    static void subtract(Gathered& g, const SolidBody::Step& step, std::vector<SolidPiece> tools)
    {
        // A tool's colours do not reach the result.
        for (SolidPiece& t : tools)
            t.colours.clear();
        if (sweepsApart(g)) {
            // Swept pieces still apart are cut one by one, each far cheaper
            // than their union, and a piece a tool takes whole is gone.
            for (std::size_t k = 0; k < tools.size(); ++k) {
                Gathered kept;
                for (std::size_t i = 0; i < g.pieces.size(); ++i) {
                    SolidPiece& p = g.pieces[i];
                    if (!geom::boxesOverlap(p.shape, tools[k].shape)) {
                        kept.pieces.push_back(std::move(p));
                        kept.operations.push_back(g.operations[i]);
                        continue;
                    }
                    SolidPiece r;
                    try {
                        r = geom::run(geom::Op::Cut, {&p}, {&tools[k]});
                    } catch (const EOleException& refusal) {
                        refusedAt(step.operations[k], refusal);
                    }
                    if (geom::solidCount(r.shape) > 0) {
                        kept.pieces.push_back(std::move(r));
                        kept.operations.push_back(g.operations[i]);
                    }
                }
                if (kept.pieces.empty())
                    nothingLeft(step.operations[k]);
                g = std::move(kept);
            }
            return;
        }
        SolidPiece one = united(g);
        // Solids of revolution about its axis cut from one at once, in their
        // half-plane (a pulley's grooves); copies of one tool turned about
        // its axis that reach into one another united first (a flange's
        // holes side by side).
        if (tools.size() > 1) {
            std::vector<const SolidPiece*> all{&one};
            for (const SolidPiece& t : tools)
                all.push_back(&t);
            if (std::optional<SolidPiece> holed = geom::revolvedBoolean(geom::Op::Cut, all)) {
                g = Gathered{{std::move(*holed)}, {0}};
                return;
            }
            if (std::optional<SolidPiece> ring = geom::turnedTools(one, tools)) {
                try {
                    g = Gathered{{cutElsewhere(one, {std::move(*ring)})}, {0}};
                    return;
                } catch (const EOleException&) {
                    // One tool after another below, to name the one refused.
                }
            }
        }
        // A prism cut by prisms of its plane lying inside it stays a prism,
        // made without the kernel's Boolean; a solid of revolution cut by
        // one about its axis is cut in their half-plane.
        std::size_t k = 0;
        for (; k < tools.size(); ++k) {
            std::optional<SolidPiece> holed = geom::cutPrism(one, tools[k]);
            if (!holed)
                holed = geom::revolvedBoolean(geom::Op::Cut, {&one, &tools[k]});
            if (!holed)
                break;
            one = std::move(*holed);
        }
        if (k < tools.size()) {
            const std::vector<SolidPiece> rest(tools.begin() + std::ptrdiff_t(k), tools.end());
            try {
                one = cutElsewhere(one, rest);
            } catch (const EOleException&) {
                // One tool at a time, to name the cut that fails.
                for (std::size_t i = k; i < tools.size(); ++i) {
                    try {
                        one = geom::cutOne(one, tools[i]);
                    } catch (const EOleException& refusal) {
                        refusedAt(step.operations[i], refusal);
                    }
                }
            }
        }
        g = Gathered{{std::move(one)}, {0}};
    }

    static void intersect(Gathered& g, const SolidBody::Step& step, std::vector<SolidPiece> tools)
    {
        SolidPiece one = united(g);
        for (std::size_t i = 0; i < tools.size(); ++i) {
            tools[i].colours.clear();
            if (std::optional<SolidPiece> common = geom::revolvedBoolean(geom::Op::Common, {&one, &tools[i]})) {
                one = std::move(*common);
                continue;
            }
            try {
                one = geom::commonOne(one, tools[i]);
            } catch (const EOleException& refusal) {
                refusedAt(step.operations[i], refusal);
            }
        }
        g = Gathered{{std::move(one)}, {0}};
    }

    const SolidBody& body_;
};

void SolidBody::resolve() const
{
    build();
    if (!pending())
        return;
    SolidPiece made = BodyEvaluation(*this).run();
    pieces_.clear();
    pieces_.push_back(std::move(made));
    operations_.assign(1, 0);
    steps_.clear();
}

} // namespace acad
