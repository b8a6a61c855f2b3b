// The worker figure's "3D" in the program's own window on an X display, the
// sample pose «Пример» loaded as the user loads it, stopped late in the press
// again and again: each stop leaves the program and the drawing as they stood
// (figure_press_window.h), and the next press goes the way a press in a
// freshly started program goes (the same jobs, none lost, no union made one
// piece at a time here) to the same figure. The fresh press is the first one
// of the program, run to its end and stopped by Escape only while its figure
// is shown; then "Отмена" stops a press late in its bar and one in its last
// merges; the last press runs to its end and its dialog closes only once its
// figure stands whole on screen, its bar moving with the work. Each press of
// the figure costs minutes of every processor's time: these four serve every
// check of a late stop, of a stop while the figure is shown and of the press
// after a stop.
#include "figure_press_window.h"

#include "acad/solids/route.h"
#include "support/route_count.h"

#include <exception>
#include <functional>

namespace {

using acad::geom::route::Count;
using figure_press::kShowing;
using program::Stop;

class FigureLateStops : public figure_press::FigurePress {
protected:
    // The press stopped `how` once `when` holds, and everything as it stood.
    // A press that runs far longer than the fresh one is stopped too, and
    // fails.
    void stoppedWhen(Stop how, const std::function<bool(QProgressDialog*)>& when)
    {
        bool tooLong = false;
        QElapsedTimer clock;
        clock.start();
        expectStoppedAsItStood(how, [&](QProgressDialog* d) {
            tooLong = patienceMs > 0 && clock.elapsed() > patienceMs;
            return tooLong || when(d);
        });
        EXPECT_FALSE(tooLong) << "the moment never came: stopped after " << clock.elapsed() << " ms";
    }

    // How long a press may take: some times the fresh press (none: as
    // long as it takes).
    qint64 patienceMs = 0;
};

TEST_F(FigureLateStops, AfterEachTheNextPressGoesAsAFreshOneToTheSameFigure)
{
    ASSERT_NO_FATAL_FAILURE(drawTheBox());

    // The fresh press: its figure made, stopped by Escape while it is shown.
    Count fresh;
    double volume = 0;
    Count before = acad::geom::route::count();
    QElapsedTimer clock;
    clock.start();
    ASSERT_NO_FATAL_FAILURE(stoppedWhen(Stop::Escape, [&](QProgressDialog* d) {
        if (d->labelText() != kShowing || acad::press::finishing())
            return false;
        fresh = acad::geom::route::since(before);
        // Read as the next procedure reads the drawing.
        asTheNextProcedure();
        try {
            volume = form->fields().BodySolid.Volume();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the fresh figure's volume: " << e.what();
        }
        return true;
    }));
    ASSERT_GT(volume, 0);
    patienceMs = 3 * clock.elapsed() + 60000;
    // A fresh press loses no job and leaves no union to be made one piece
    // at a time.
    EXPECT_EQ(fresh.lost, 0);
    EXPECT_EQ(fresh.oneByOne, 0);
    EXPECT_GT(fresh.inWorkers, 100);

    // Stops late in the press by "Отмена" (with the fresh one's while shown,
    // moments spread over its last third: the second in the last merges, at
    // 85 % of the bar), each press after a stop going as the fresh one went
    // up to its own stop.
    for (double share : {0.6, 0.85}) {
        SCOPED_TRACE(share);
        before = acad::geom::route::count();
        ASSERT_NO_FATAL_FAILURE(stoppedWhen(
            Stop::Button, [share](QProgressDialog* d) { return d->maximum() > 0 && d->value() >= share * d->maximum(); }));
        const Count upToTheStop = acad::geom::route::since(before);
        EXPECT_EQ(upToTheStop.lost, 0);
        EXPECT_EQ(upToTheStop.oneByOne, 0);
        EXPECT_EQ(upToTheStop.onThreads, 0);
    }

    // Then a whole press: the fresh press's way, to its figure, on screen
    // whole as its dialog closes, before the event loop turns again.
    const int count = form->fields().ModelSpace().Count();
    before = acad::geom::route::count();
    clock.restart();
    Bar bar;
    {
        program::StopWhen stop(Stop::Button, [&](QProgressDialog*) { return clock.elapsed() > patienceMs; });
        press("BitBtn57");
        ASSERT_FALSE(stop.stopped()) << "the press ran on for " << clock.elapsed() << " ms";
    }
    const qint64 total = bar.stop();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    asTheNextProcedure();
    ASSERT_EQ(form->fields().ModelSpace().Count(), count + 1);
    expectShownWholeWithItsBar(*form->fields().BodySolid.entity(), bar, total);
    EXPECT_EQ(acad::geom::route::since(before), fresh);
    EXPECT_NEAR(form->fields().BodySolid.Volume(), volume, 1e-6 * volume);
}

} // namespace
