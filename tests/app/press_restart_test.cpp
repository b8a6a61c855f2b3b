// A press stopped while its waiting unions are made leaves nothing behind:
// stopped at any moment of its bar, the next press goes the way a press in a
// freshly started program goes (the same jobs, none lost, no union made one
// piece at a time here) to the same body. The union made one piece at a
// time, the slowest way there is (taken where the kernel refuses the pieces
// all at once, to name the one that fails), moves the bar and ends at once
// when the user stops it. Pressed through the program's own progress dialog.
#include "acad/fields.h"
#include "acad/interfaces.h"
#include "acad/model.h"
#include "acad/press.h"
#include "acad/solids/route.h"
#include "acad/solids/workers.h"
#include "app/shell/errorbox.h"
#include "app/shell/press_progress.h"

#include "press_fixture.h"
#include "support/ball_row.h"
#include "support/route_count.h"
#include "support/workers_or_threads.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>

namespace {

using acad::geom::route::Count;

class PressRestart : public PressFixture {
protected:
    // A capsule of radius r from a to b, drawn as the figure draws its skin:
    // the outline on +Y revolved about Y, tilted, swung and moved.
    acad::IAcad3DSolid capsule(double ax, double ay, double az, double bx, double by, double bz, double r)
    {
        acad::WorkingFields& f = *fields;
        const double dx = bx - ax, dy = by - ay, dz = bz - az;
        const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
        const double q = std::tan(std::numbers::pi / 8);
        f.SetProfile({{0, -r}, {r, 0}, {r, l}, {0, l + r}, {0, -r}});
        f.MakeProfileRegion({{0, q}, {2, q}});
        acad::IAcad3DSolid s = f.RevolveProfile(acad::AcadPoint(0, 0, 0), acad::AcadPoint(0, 77, 0));
        f.AxisPoint = acad::AcadPoint(0, 0, 0);
        f.AxisDirection = acad::AcadPoint(77, 0, 0);
        s.Rotate3D(f.AxisPoint, f.AxisDirection, std::asin(dz / l));
        f.AxisDirection = acad::AcadPoint(0, 0, 77);
        s.Rotate3D(f.AxisPoint, f.AxisDirection, std::atan2(-dx, dy));
        f.AxisDirection = acad::AcadPoint(ax, ay, az);
        s.Move(f.AxisPoint, f.AxisDirection);
        return s;
    }

    // A fan of n capsules, as a skin's band: neighbours nearly side by side.
    acad::IAcad3DSolid fan(int n, double x0)
    {
        acad::IAcad3DSolid body = capsule(x0, 0, 0, x0 + 9, 165, -10, 7.5);
        for (int i = 1; i < n; ++i)
            body.Boolean(acad::acUnion, capsule(x0 + 2.1 * i, 0, 1.5 * i, x0 + 9 + 1.25 * i, 165, -10, 7.5));
        return body;
    }

    // The press: two fans, the second united into the first while both
    // still wait (as the figure's stretches join its body).
    bool pressFans()
    {
        return shell::runProcedure([this] {
            acad::IAcad3DSolid body = fan(kFan, 0);
            body.Boolean(acad::acUnion, fan(kFan, 30));
            fields->NewSolid = body;
        });
    }

    // The press stopped by a click on "Отмена" once the dialog shows and
    // `when` holds; whether it was stopped.
    bool stoppedWhen(const std::function<bool()>& when)
    {
        bool stopped = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QProgressDialog* dialog = shell::pressProgressDialog();
            if (stopped || !dialog || !dialog->isVisible() || !when())
                return;
            stopped = true;
            dialog->findChild<QPushButton*>()->click();
        });
        poll.start(5);
        EXPECT_TRUE(pressFans());
        return stopped;
    }

    static constexpr int kFan = 8;
};

// Stopped as the dialog shows and then after each job of the press (the
// workers' runs of capsules, the merges, and in the last merge with every
// other worker waiting), then run whole: each press after a stop goes the
// fresh press's way up to its stop, and the last one the whole way, to the
// same body.
TEST_F(PressRestart, AfterAStopAtAnyMomentTheNextPressGoesAsAFreshOne)
{
    Count before = acad::geom::route::count();
    ASSERT_TRUE(pressFans());
    const Count fresh = acad::geom::route::since(before);
    const double volume = fields->NewSolid.Volume();
    fields->NewSolid.Delete();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_EQ(fresh.lost, 0);
    EXPECT_EQ(fresh.oneByOne, 0);
    EXPECT_EQ(fresh.onThreads, 0);
    ASSERT_GE(fresh.inWorkers, 3) << "jobs side by side, then the merges";

    for (int64_t done = 0; done < fresh.inWorkers; ++done) {
        SCOPED_TRACE(done);
        before = acad::geom::route::count();
        const bool stopped = stoppedWhen([&] { return acad::geom::route::since(before).inWorkers >= done; });
        const Count upToTheStop = acad::geom::route::since(before);
        EXPECT_EQ(upToTheStop.lost, 0);
        EXPECT_EQ(upToTheStop.oneByOne, 0);
        EXPECT_EQ(upToTheStop.onThreads, 0);
        ASSERT_TRUE(stopped) << "the press ended before the moment came";
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        EXPECT_EQ(doc().count(), 0);
        EXPECT_FALSE(acad::geom::workers::stopped());
    }

    before = acad::geom::route::count();
    ASSERT_TRUE(pressFans());
    EXPECT_EQ(acad::geom::route::since(before), fresh);
    ASSERT_EQ(doc().count(), 1);
    EXPECT_NEAR(fields->NewSolid.Volume(), volume, 1e-6 * volume);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();

    // The workers started in place of those the stops ended (by the press's
    // own thread, which runs lower than the window) yield to the window as
    // the first ones do, ten steps below the program's priority: no lower,
    // or beside other busy programs the next press crawls.
    const int program = getpriority(PRIO_PROCESS, 0);
    const std::vector<int> workers = acad::geom::workers::processIds();
    ASSERT_FALSE(workers.empty());
    for (int pid : workers) {
        errno = 0;
        const int nice = getpriority(PRIO_PROCESS, id_t(pid));
        ASSERT_EQ(errno, 0) << pid;
        EXPECT_EQ(nice, std::min(program + 10, 19)) << "worker " << pid;
    }
}

// A row of balls and, last, a ball beyond the drawing's reach (farther than
// 100 km from the origin): the kernel refuses them all at once, so they are
// united one at a time to name the union that fails, the slowest way there
// is. With the worker processes and with helper threads only.
class OneByOne : public support::WorkersOrThreads<PressRestart> {
protected:
    // The press; `during` is called every few milliseconds while the
    // balls are united one at a time (up to the far one), with the dialog.
    bool pressRowAndFarBall(const std::function<void(QProgressDialog*)>& during)
    {
        const Count before = acad::geom::route::count();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QProgressDialog* dialog = shell::pressProgressDialog();
            const Count c = acad::geom::route::since(before);
            if (dialog && dialog->isVisible() && c.oneByOne > 0 && c.oneByOneUnions < kBalls - 1)
                during(dialog);
        });
        poll.start(5);
        return shell::runProcedure([this] {
            acad::IAcadModelSpace ms = fields->ModelSpace();
            acad::IAcad3DSolid row = ms.AddSphere({0, 0, 0}, kRadius);
            for (int i = 1; i < kBalls; ++i)
                row.Boolean(acad::acUnion, ms.AddSphere({i * kStep, 0, 0}, kRadius));
            acad::IAcad3DSolid far = ms.AddSphere({0, 0, 0}, kRadius);
            far.Move({0, 0, 0}, {2e8, 0, 0});
            row.Boolean(acad::acUnion, far);
            fields->NewSolid = row;
        });
    }

    static constexpr int kBalls = 40;
    static constexpr double kRadius = 10, kStep = 14;
};

INSTANTIATE_TEST_SUITE_P(Workers, OneByOne, ::testing::Bool(), support::workersOrThreads);

// Run through, the bar moves as the balls are united one at a time, and
// the press ends refusing the far ball's union, the row drawn. Run again
// and stopped by "Отмена" while the balls are united one at a time, no
// other union is begun after the one under way (which ends with its worker
// at once, or on a helper thread at the next look at the stop: how soon is
// measured by bench/press_restart_bench): the press ends, put back.
TEST_P(OneByOne, MovesTheBarAndGoesNoFurtherOnceStopped)
{
    std::vector<int> bar;
    const Count before = acad::geom::route::count();
    EXPECT_FALSE(pressRowAndFarBall([&](QProgressDialog* d) {
        if (d->maximum() > 0 && (bar.empty() || d->value() != bar.back()))
            bar.push_back(d->value());
    }));
    const Count whole = acad::geom::route::since(before);
    EXPECT_EQ(whole.oneByOne, 1);
    EXPECT_EQ(whole.oneByOneUnions, kBalls - 1);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front(), QStringLiteral("Ошибка моделирования: объединение: тело дальше 100 км от начала координат."));
    ASSERT_EQ(doc().count(), 2);
    const double row = support::ballRowVolume(kBalls, kRadius, kStep);
    EXPECT_NEAR(static_cast<const acad::SolidEntity&>(*doc().item(0)).body.volume(), row, 1e-6 * row);
    // The bar moved on again and again while the balls were united, by
    // most of what was left of it when they began (the unions one at a
    // time are most of the work), wherever the work before them had
    // brought it: on a busy machine the row's first way may run nearly
    // through before the far ball's refusal comes.
    ASSERT_GE(bar.size(), 10u) << "the bar stood still: " << ::testing::PrintToString(bar);
    EXPECT_GE(bar.back() - bar.front(), (1000 - bar.front()) * 2 / 3) << ::testing::PrintToString(bar);
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end())) << ::testing::PrintToString(bar);
    for (int k = doc().count() - 1; k >= 0; --k)
        fields->ModelSpace().Item(k).Delete();
    boxes.clear();

    Count atTheStop;
    bool stopped = false;
    const Count again = acad::geom::route::count();
    EXPECT_TRUE(pressRowAndFarBall([&](QProgressDialog* d) {
        if (stopped || acad::geom::route::since(again).oneByOneUnions < 3)
            return;
        stopped = true;
        atTheStop = acad::geom::route::since(again);
        d->findChild<QPushButton*>()->click();
    }));
    ASSERT_TRUE(stopped) << "the press ended before the moment came";
    const Count after = acad::geom::route::since(again);
    // At most the union under way, made or begun as the stop came.
    EXPECT_LE(after.oneByOneUnions - atTheStop.oneByOneUnions + after.jobs[1] - atTheStop.jobs[1], 1)
        << "unions made or begun after the stop";
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_EQ(doc().count(), 0);
    EXPECT_FALSE(acad::geom::workers::stopped());
}

} // namespace
