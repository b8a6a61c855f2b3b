// How long the window's event loop waits at most during a press: a 10 ms
// timer ticks through the press, and the longest wait between two ticks, from
// the press's start to its end, is reported (longest_gap_ms, the largest of
// the iterations), with the first wait (blocked_ms: until the first tick
// after the press began, the procedure's own stretch). Presses: the whole
// worker figure through its panel's "3D", and a row of 120 overlapping
// balls.
#include "bench/panel_bench.h"

#include "acad/interfaces.h"
#include "acad/press.h"
#include "app/shell/errorbox.h"
#include "app/shell/press_progress.h"
#include "figure/figure_panels.h"

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

void measured(benchmark::State& state, bench::PanelBench& b, const std::function<void()>& press)
{
    shell::installPressProgress();
    qint64 longest = 0, blocked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.clearDrawing();
        std::vector<qint64> ticks;
        QElapsedTimer clock;
        QTimer timer;
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [&] { ticks.push_back(clock.elapsed()); });
        timer.start(10);
        clock.start();
        state.ResumeTiming();
        press();
        state.PauseTiming();
        const qint64 end = clock.elapsed();
        timer.stop();
        if (!b.failure.isEmpty() || ticks.empty()) {
            state.SkipWithError("the press failed or ticked not once");
            break;
        }
        blocked = std::max(blocked, ticks.front());
        ticks.insert(ticks.begin(), 0);
        ticks.push_back(end);
        for (std::size_t i = 1; i < ticks.size(); ++i)
            longest = std::max(longest, ticks[i] - ticks[i - 1]);
        state.ResumeTiming();
    }
    state.counters["longest_gap_ms"] = double(longest);
    state.counters["blocked_ms"] = double(blocked);
}

void WholeFigureAlive(benchmark::State& state)
{
    bench::PanelBench b(&figure::createPanels);
    b.button("BitBtn97", "Panel61")->click(); // the initial pose
    measured(state, b, [&] { b.button("BitBtn57", "Panel61")->click(); });
}

void RowOfBallsAlive(benchmark::State& state)
{
    bench::PanelBench b(&figure::createPanels);
    measured(state, b, [&] {
        shell::runProcedure([&] {
            acad::IAcadModelSpace ms = b.ms();
            acad::IAcad3DSolid row = ms.AddSphere({0, 0, 0}, 10);
            for (int i = 1; i < 120; ++i)
                row.Boolean(acad::acUnion, ms.AddSphere({i * 14.0, 0, 0}, 10));
        });
    });
}

} // namespace

BENCHMARK(RowOfBallsAlive)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WholeFigureAlive)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
