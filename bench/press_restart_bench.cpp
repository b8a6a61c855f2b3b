// A press after a stop against a fresh one, through the program's own
// progress dialog (its "Отмена" clicked): the sample pose «Пример» of the
// worker figure pressed whole in a fresh drawing (SampleFigureFresh), and
// pressed whole right after a press of it stopped at nine tenths of its bar,
// in its last merges (SampleFigureAfterALateStop; the stopped press is not
// timed). Beside the time: the timed press's jobs (jobs), those lost by a
// worker (lost), the unions made one piece at a time (one_by_one) and the
// figure's volume. Run the fresh one first: its first press is that of a
// freshly started program.
//
// And how soon a union made one piece at a time (the slowest way, taken
// where the kernel refuses the pieces all at once) ends when its press is
// stopped: a square of 256 balls made first, balls along its edge, then two
// balls beyond the drawing's reach, stopped two seconds into the one-by-one
// union (each of its unions of two takes about a second); the time from the
// click on "Отмена" to the press's end (manual time), with the worker
// processes and with helper threads only (OneByOneStopped/1, /0), the
// longest of the iterations (longest_ms) and the unions of two made after
// the stop (made_after_stop).
#include "bench/panel_bench.h"
#include "bench/sample_pose.h"

#include "acad/base/fpu.h"
#include "acad/interfaces.h"
#include "acad/solids/route.h"
#include "acad/solids/workers.h"
#include "app/shell/errorbox.h"
#include "app/shell/press_progress.h"
#include "figure/figure_panels.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

namespace route = acad::geom::route;

// Clicks "Отмена" once the dialog shows and `when` holds.
class StopWhen {
public:
    explicit StopWhen(std::function<bool(QProgressDialog*)> when) : when_(std::move(when))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            QProgressDialog* d = shell::pressProgressDialog();
            if (stopped || !d || !d->isVisible() || !when_(d))
                return;
            stopped = true;
            clock.start();
            d->findChild<QPushButton*>()->click();
        });
        poll_.start(5);
    }
    bool stopped = false;
    // Since the click.
    QElapsedTimer clock;

private:
    std::function<bool(QProgressDialog*)> when_;
    QTimer poll_;
};

int64_t jobsOf(const route::Count& c)
{
    int64_t n = 0;
    for (int64_t k : c.jobs)
        n += k;
    return n;
}

void sampleFigure(benchmark::State& state, bool afterALateStop)
{
    const bench::SamplePoseFolder sample(QStringLiteral(TORVIL_SAMPLE_POSE));
    if (!sample.ok()) {
        state.SkipWithError("no sample pose");
        return;
    }
    {
        // The flags an earlier benchmark's event loop left, forgotten.
        acad::fpu::clear();
        bench::PanelBench b(&figure::createPanels);
        shell::installPressProgress();
        b.button("BitBtn60", "Panel61")->click(); // the sample pose
        route::Count timed;
        double volume = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // As the next procedure does, the flags the event loop's code
            // left forgotten.
            acad::fpu::clear();
            b.clearDrawing();
            if (afterALateStop) {
                StopWhen stop([](QProgressDialog* d) { return d->maximum() > 0 && d->value() >= 0.9 * d->maximum(); });
                b.button("BitBtn57", "Panel61")->click();
                if (!stop.stopped || !b.failure.isEmpty()) {
                    state.SkipWithError("the press was not stopped");
                    break;
                }
            }
            const route::Count before = route::count();
            state.ResumeTiming();
            b.button("BitBtn57", "Panel61")->click();
            state.PauseTiming();
            timed = route::since(before);
            acad::fpu::clear();
            if (!b.failure.isEmpty() || b.ms().Count() != 1) {
                state.SkipWithError("the figure was not drawn");
                break;
            }
            volume = b.fields().BodySolid.Volume();
            state.ResumeTiming();
        }
        state.counters["jobs"] = double(jobsOf(timed));
        state.counters["lost"] = double(timed.lost);
        state.counters["one_by_one"] = double(timed.oneByOne);
        state.counters["volume"] = volume;
        shell::uninstallPressProgress();
    }
}

void SampleFigureFresh(benchmark::State& state) { sampleFigure(state, false); }
void SampleFigureAfterALateStop(benchmark::State& state) { sampleFigure(state, true); }

// A square of 16 × 16 balls of radius 10, 14 apart: one union of many
// faces, over which each union of two in a one-by-one union goes.
constexpr int kSide = 16;
acad::IAcad3DSolid square(acad::IAcadModelSpace ms)
{
    acad::IAcad3DSolid c = ms.AddSphere({0, 0, 0}, 10);
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            if (i || j)
                c.Boolean(acad::acUnion, ms.AddSphere({14.0 * i, 14.0 * j, 0}, 10));
    return c;
}

void OneByOneStopped(benchmark::State& state)
{
    acad::geom::workers::setEnabled(state.range(0) != 0);
    bench::PanelBench b(&figure::createPanels);
    shell::installPressProgress();
    int64_t madeAfter = 0;
    double longest = 0;
    for (auto _ : state) {
        acad::fpu::clear();
        b.clearDrawing();
        const route::Count before = route::count();
        route::Count atTheStop;
        QElapsedTimer oneByOne;
        StopWhen stop([&](QProgressDialog*) {
            const route::Count c = route::since(before);
            if (c.oneByOne == 0)
                return false;
            if (!oneByOne.isValid())
                oneByOne.start();
            if (oneByOne.elapsed() < 2000)
                return false;
            atTheStop = c;
            return true;
        });
        shell::runProcedure([&] {
            acad::IAcadModelSpace ms = b.ms();
            // The square made first: one piece, then balls along its edge.
            acad::IAcad3DSolid row = square(ms);
            (void)row.Volume();
            for (int k = 1; k < 8; ++k)
                row.Boolean(acad::acUnion, ms.AddSphere({14.0 * kSide - 4, 5.0 * k, 0}, 10));
            for (double x : {2e8, 2e8 + 14}) {
                acad::IAcad3DSolid far = ms.AddSphere({0, 0, 0}, 10);
                far.Move({0, 0, 0}, {x, 0, 0});
                row.Boolean(acad::acUnion, far);
            }
        });
        if (!stop.stopped) {
            state.SkipWithError("the press was not stopped in its one-by-one union");
            break;
        }
        const double took = double(stop.clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(took);
        longest = std::max(longest, took * 1000);
        madeAfter = std::max(madeAfter, route::since(before).oneByOneUnions - atTheStop.oneByOneUnions);
    }
    state.counters["made_after_stop"] = double(madeAfter);
    state.counters["longest_ms"] = longest;
    shell::uninstallPressProgress();
    acad::geom::workers::setEnabled(true);
}

} // namespace

BENCHMARK(SampleFigureFresh)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(SampleFigureAfterALateStop)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(OneByOneStopped)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
