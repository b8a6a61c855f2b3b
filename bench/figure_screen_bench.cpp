// The worker figure as its user waits for it: the program's own main window
// on an X display (run under xvfb-run), with the drawing window and the
// press's progress dialog installed as the program's entry installs them.
// Timed from the click on "3D", sent through the X server, to the figure
// shown whole in the drawing window. Beside the time (manual, wall-clock):
// the longest the window's event loop stood still meanwhile
// (longest_hold_ms, by a 10 ms timer), how long the figure took to show once
// made (showing_ms: from the dialog's "Вывод на экран…" to the end), and
// when the progress bar first reached a quarter, a half, three quarters and
// nine tenths of its length, as shares of the whole time (bar_25 to bar_90; 0.25 to 0.90 for a bar that
// moves evenly with the time). Poses: the initial pose and the sample
// «Пример» (loaded through the panel from the pose file, as the user loads
// it). Compare with figure_bench's WholeFigure and SampleFigure, the same
// presses without a window.
#include "acad/base/fpu.h"
#include "acad/model.h"
#include "acad/press.h"
#include "acad/procedure.h"
#include "acad/view/drawing_window.h"
#include "acad/view/install.h"
#include "app/shell/errorbox.h"
#include "app/shell/press_progress.h"
#include "app/window/form1.h"
#include "tests/support/x_input.h"
#include "bench/sample_pose.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

bool waitFor(const std::function<bool()>& done, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// The drawing window of the drawing the main window draws into.
acad::view::DrawingWindow* drawingWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<acad::view::DrawingWindow*>(w); d && d->isVisible() && !d->document()->closed())
            return d;
    return nullptr;
}

// Whether the one solid of the drawing shows whole, the press over.
bool figureOnScreen(app::TForm1& form)
{
    acad::view::DrawingWindow* window = drawingWindow();
    if (!window || shell::pressUnderWay() || acad::press::finishing())
        return false;
    const auto& entities = window->document()->entities();
    if (entities.size() != 1 || entities.front()->type() != acad::EntityType::Solid)
        return false;
    const auto& solid = static_cast<const acad::SolidEntity&>(*entities.front());
    return !solid.body.pending() && window->onScreen() && window->partCount(solid) > 0;
}

void figureOnScreen(benchmark::State& state, bool sample)
{
    if (!xinput::available()) {
        state.SkipWithError("needs an X display: run under xvfb-run");
        return;
    }
    std::optional<bench::SamplePoseFolder> samplePose;
    if (sample && !samplePose.emplace(QStringLiteral(TORVIL_SAMPLE_POSE)).ok()) {
        state.SkipWithError("no sample pose");
        return;
    }
    QString failure;
    shell::setErrorBoxCapture([&failure](const QString& text) { failure = text; });
    acad::server::shutdown();
    acad::view::install();
    shell::installPressProgress();
    auto form = std::make_unique<app::TForm1>();
    form->show();
    form->activateWindow();
    waitFor([&] { return form->isActiveWindow(); }, 5000);
    const auto button = [&](const char* name) { return form->findChild<QAbstractButton*>(QLatin1String(name)); };
    button("BitBtn56")->click(); // the figure's panel
    button(sample ? "BitBtn60" : "BitBtn97")->click();
    QAbstractButton* threeD = button("BitBtn57");
    waitFor([] { return false; }, 1000);

    qint64 longest = 0, showing = 0;
    std::array<double, 4> bar{};
    for (auto _ : state) {
        // As a procedure does, the flags the event loop's code left forgotten.
        acad::fpu::clear();
        acad::IAcadModelSpace ms = form->AcadDocument1.ModelSpace();
        for (int k = ms.Count() - 1; k >= 0; --k)
            ms.Item(k).Delete();
        waitFor([] { acad::view::DrawingWindow* w = drawingWindow(); return w && w->onScreen(); }, 10000);
        waitFor([] { return false; }, 300);

        QElapsedTimer clock;
        std::vector<std::pair<qint64, double>> samples; // time, share of the bar
        qint64 last = 0, hold = 0, showingFrom = -1;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            hold = std::max(hold, now - last);
            last = now;
            QProgressDialog* d = shell::pressProgressDialog();
            if (d && d->maximum() > 0)
                samples.emplace_back(now, double(d->value() - d->minimum()) / (d->maximum() - d->minimum()));
            if (d && showingFrom < 0 && d->labelText() == QStringLiteral("Вывод на экран…"))
                showingFrom = now;
        });
        clock.start();
        tick.start(10);
        xinput::click(threeD);
        const bool shown = waitFor([&] { return figureOnScreen(*form); }, 1800 * 1000);
        const qint64 total = clock.elapsed();
        tick.stop();
        hold = std::max(hold, total - last);
        state.SetIterationTime(double(total) / 1000);
        if (!shown || !failure.isEmpty()) {
            state.SkipWithError(shown ? failure.toStdString().c_str() : "the figure never showed");
            break;
        }
        longest = std::max(longest, hold);
        showing = std::max(showing, showingFrom < 0 ? 0 : total - showingFrom);
        const double shares[] = {0.25, 0.5, 0.75, 0.9};
        for (int k = 0; k < 4; ++k) {
            const auto reached = std::find_if(samples.begin(), samples.end(),
                                              [&](const auto& s) { return s.second >= shares[k]; });
            bar[k] = reached == samples.end() ? 1.0 : double(reached->first) / double(total);
        }
    }
    state.counters["longest_hold_ms"] = double(longest);
    state.counters["showing_ms"] = double(showing);
    state.counters["bar_25"] = bar[0];
    state.counters["bar_50"] = bar[1];
    state.counters["bar_75"] = bar[2];
    state.counters["bar_90"] = bar[3];
    form.reset();
    shell::uninstallPressProgress();
    acad::server::shutdown();
    shell::setErrorBoxCapture({});
}

void InitialPoseOnScreen(benchmark::State& state) { figureOnScreen(state, false); }
void SamplePoseOnScreen(benchmark::State& state) { figureOnScreen(state, true); }

} // namespace

BENCHMARK(InitialPoseOnScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(2);
BENCHMARK(SamplePoseOnScreen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(2);

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsSet("DISPLAY") ? "xcb" : "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
