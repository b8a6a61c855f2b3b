// A press whose bodies take a while to make: the window's event loop keeps
// running meanwhile, the progress dialog's "Отмена" puts the drawing, the
// working fields and the edits back as they stood before the press, with
// no error box and nothing left waiting, and the next press works. A long
// procedure turns the event loop now and then, and the work runs below
// the window's priority.
#include "acad/fields.h"
#include "acad/interfaces.h"
#include "acad/model.h"
#include "acad/press.h"
#include "acad/press_memory.h"
#include "acad/procedure.h"
#include "acad/solids/workers.h"
#include "app/shell/errorbox.h"
#include "app/shell/press_progress.h"

#include "press_fixture.h"
#include "support/ball_row.h"
#include "support/workers_or_threads.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr double kRadius = 10;
constexpr double kStep = 14; // between the centres of neighbouring balls

// The volume of a row of n of the tests' balls.
double rowVolume(int n)
{
    return support::ballRowVolume(n, kRadius, kStep);
}

bool anythingWaiting(const acad::Document& doc)
{
    for (const auto& e : doc.entities())
        if (e->type() == acad::EntityType::Solid && static_cast<const acad::SolidEntity&>(*e).body.pending())
            return true;
    return false;
}

class PressProgress : public PressFixture {
protected:
    void SetUp() override
    {
        PressFixture::SetUp();
        edit.setText(QStringLiteral("10"));
    }

    // The press: a row of n balls united one into the next, a working field
    // and the edit changed on the way, as a panel's procedure changes them.
    bool pressRow(int n)
    {
        return shell::runProcedure([this, n] {
            const double radius = edit.text().toDouble();
            acad::IAcadModelSpace ms = fields->ModelSpace();
            acad::IAcad3DSolid row = ms.AddSphere({0, 0, 0}, radius);
            for (int i = 1; i < n; ++i)
                row.Boolean(acad::acUnion, ms.AddSphere({i * kStep, 0, 0}, radius));
            fields->NewSolid = row;
            fields->Dim00 = n;
            edit.setText(QStringLiteral("пусто"));
        });
    }

    // Clicks "Отмена" once the progress dialog shows.
    void cancelWhenShown(QTimer& poll)
    {
        QObject::connect(&poll, &QTimer::timeout, [&poll] {
            QProgressDialog* dialog = shell::pressProgressDialog();
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            QPushButton* cancel = dialog->findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(cancel->text(), QStringLiteral("Отмена"));
            EXPECT_EQ(dialog->labelText(), QStringLiteral("Построение тела…"));
            // It counts the jobs planned so far.
            EXPECT_GT(dialog->maximum(), 0);
            cancel->click();
        });
        poll.start(10);
    }

    QLineEdit edit;
};

// The long row takes several seconds to unite; the short one little.
constexpr int kLongRow = 120;
constexpr int kShortRow = 5;

TEST_F(PressProgress, EventsGoOnWhileTheBodiesAreMade)
{
    QElapsedTimer clock;
    std::vector<qint64> ticks;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (acad::press::finishing())
            ticks.push_back(clock.elapsed());
    });
    timer.start(10);
    clock.start();
    ASSERT_TRUE(pressRow(kLongRow));
    const qint64 total = clock.elapsed();
    timer.stop();

    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    // The timer ticked again and again while the bodies were being made.
    ASSERT_GE(ticks.size(), 10u) << "the event loop stood still for " << total << " ms";
    qint64 longest = 0;
    for (std::size_t i = 1; i < ticks.size(); ++i)
        longest = std::max(longest, ticks[i] - ticks[i - 1]);
    RecordProperty("longestGapMs", int(longest));
    RecordProperty("pressMs", int(total));
    RecordProperty("firstTickMs", int(ticks.front()));
    // How long the window may wait at most is measured by
    // bench/press_alive_bench, not here: it depends on the machine's load.

    // The row as it was made: one body, its volume worked out by hand.
    ASSERT_EQ(doc().count(), 1);
    EXPECT_FALSE(anythingWaiting(doc()));
    const auto& row = static_cast<const acad::SolidEntity&>(*doc().item(0));
    EXPECT_NEAR(row.body.volume(), rowVolume(kLongRow), 1e-6 * rowVolume(kLongRow));
    EXPECT_EQ(double(fields->Dim00), kLongRow);
    EXPECT_EQ(edit.text(), QStringLiteral("пусто"));
    EXPECT_EQ(shell::pressProgressDialog(), nullptr);
}

// A press with nothing left waiting ends without the event loop turning:
// what was posted meanwhile (at start, the drawing window's first paint,
// which starts its graphics) comes after it, so the main window shows first.
// A press with a body to make turns it, as above.
TEST_F(PressProgress, APressWithNothingWaitingLeavesTheEventLoopAlone)
{
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    ASSERT_TRUE(shell::runProcedure([this] {
        fields->Dim00 = 3;
        edit.setText(QStringLiteral("3"));
    }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(double(fields->Dim00), 3);
    QApplication::processEvents();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

// A procedure that itself runs long (its own arithmetic between its calls
// to the drawing) lets the window's timers and paints run now and then.
TEST_F(PressProgress, TheEventLoopTurnsWhileTheProcedureItselfRuns)
{
    // A slot that reads the drawing during a turn brings no events within
    // it: another timer's slot never runs inside it.
    int ticksInProcedure = 0, inside = 0;
    bool reading = false;
    QTimer timer, other;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!acad::press::inProcedure())
            return;
        ++ticksInProcedure;
        reading = true;
        QElapsedTimer busy;
        busy.start();
        while (busy.elapsed() < 50) {
        }
        (void)fields->ModelSpace().Count();
        reading = false;
    });
    QObject::connect(&other, &QTimer::timeout, [&] { inside += reading; });
    other.start(5);
    timer.start(10);
    ASSERT_TRUE(shell::runProcedure([this] {
        QElapsedTimer clock;
        clock.start();
        acad::IAcadModelSpace ms = fields->ModelSpace();
        while (clock.elapsed() < 400)
            (void)ms.Count();
        fields->Dim00 = 4;
    }));
    timer.stop();
    other.stop();
    EXPECT_GE(ticksInProcedure, 3);
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(double(fields->Dim00), 4);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
}

// A process's or thread's stat line: its name, its parent and its nice
// value (after the name: state, parent, ...; the nice value the 17th).
struct Stat {
    QByteArray name;
    qint64 parent = 0;
    int nice = 0;
};
bool readStat(const QString& path, Stat& stat)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = file.readAll();
    const int open = line.indexOf('('), close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return false;
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');
    if (fields.size() < 17)
        return false;
    stat = {line.mid(open + 1, close - open - 1), fields[1].toLongLong(), fields[16].toInt()};
    return true;
}

// The work of a press runs below the window's priority, in the worker
// processes and on the press's own thread: while it fills every
// processor, the window and the display it draws on still answer at once.
TEST_F(PressProgress, TheWorkYieldsToTheWindow)
{
    errno = 0;
    const int ours = getpriority(PRIO_PROCESS, 0);
    ASSERT_EQ(errno, 0);
    const int below = std::min(ours + 10, 19);
    // While the bodies are made: the lowest priority among this process's
    // threads.
    int lowest = ours;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (!acad::press::finishing())
            return;
        for (const QString& tid : QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (Stat t; readStat(QStringLiteral("/proc/self/task/%1/stat").arg(tid), t))
                lowest = std::max(lowest, t.nice);
    });
    timer.start(10);
    ASSERT_TRUE(pressRow(kLongRow));
    timer.stop();
    EXPECT_GE(lowest, below) << "no thread of the press below the window's priority";

    int workers = 0;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (Stat p; readStat(QStringLiteral("/proc/%1/stat").arg(pid), p) && p.name == "torvil-worker"
                    && p.parent == getpid()) {
            ++workers;
            EXPECT_GE(p.nice, below) << "worker " << pid.toStdString();
        }
    EXPECT_GT(workers, 0) << "no worker process of this program";
    // The window itself keeps its priority.
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), ours);
}

// With the worker processes and without them.
class PressCancel : public support::WorkersOrThreads<PressProgress> {};

INSTANTIATE_TEST_SUITE_P(Workers, PressCancel, ::testing::Bool(), support::workersOrThreads);

TEST_P(PressCancel, PutsEverythingBackAndTheNextPressWorks)
{
    // What stands before the press: a box, a field, the edit's text.
    acad::IAcad3DSolid box = fields->ModelSpace().AddBox({-100, 0, 0}, 10, 20, 30);
    fields->BodySolid = box;
    fields->Dim00 = 7;
    const std::vector<std::shared_ptr<acad::Entity>> before = doc().entities();

    QTimer poll;
    QElapsedTimer clock;
    clock.start();
    cancelWhenShown(poll);
    EXPECT_TRUE(pressRow(kLongRow));
    poll.stop();
    RecordProperty("pressMs", int(clock.elapsed()));

    EXPECT_TRUE(boxes.isEmpty()) << "a cancelled press shows no error box: " << boxes.join(u'|').toStdString();
    EXPECT_EQ(doc().entities(), before);
    EXPECT_NEAR(box.Volume(), 6000, 1e-9);
    EXPECT_EQ(double(fields->Dim00), 7);
    EXPECT_TRUE(fields->NewSolid.isNull());
    EXPECT_EQ(fields->BodySolid.entity(), box.entity());
    EXPECT_EQ(edit.text(), QStringLiteral("10"));
    EXPECT_FALSE(anythingWaiting(doc()));
    EXPECT_FALSE(acad::press::finishing());
    EXPECT_FALSE(acad::geom::workers::stopped());
    EXPECT_EQ(shell::pressProgressDialog(), nullptr);

    // The next press draws as ever.
    ASSERT_TRUE(pressRow(kShortRow));
    ASSERT_EQ(doc().count(), 2);
    EXPECT_NEAR(fields->NewSolid.Volume(), rowVolume(kShortRow), 1e-6 * rowVolume(kShortRow));
    EXPECT_EQ(double(fields->Dim00), kShortRow);
    EXPECT_EQ(edit.text(), QStringLiteral("пусто"));
}

// A press that would take more memory than its limit (here a byte, so that
// any press passes it) is stopped and put back as it stood, with the error
// box; the next press, within its memory, works.
TEST_P(PressCancel, APressPastItsMemoryStopsWithTheErrorBoxAndPutsEverythingBack)
{
    acad::IAcad3DSolid box = fields->ModelSpace().AddBox({-100, 0, 0}, 10, 20, 30);
    fields->Dim00 = 7;
    const std::vector<std::shared_ptr<acad::Entity>> before = doc().entities();

    acad::press::setMemoryLimit(1);
    EXPECT_FALSE(pressRow(kLongRow));
    acad::press::setMemoryLimit(0);

    EXPECT_EQ(boxes, QStringList{QStringLiteral("Построение прервано: не хватает памяти.")});
    EXPECT_EQ(doc().entities(), before);
    EXPECT_EQ(double(fields->Dim00), 7);
    EXPECT_TRUE(fields->NewSolid.isNull());
    EXPECT_EQ(edit.text(), QStringLiteral("10"));
    EXPECT_FALSE(anythingWaiting(doc()));
    EXPECT_FALSE(acad::geom::workers::stopped());
    EXPECT_EQ(shell::pressProgressDialog(), nullptr);

    boxes.clear();
    ASSERT_TRUE(pressRow(kShortRow));
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_NEAR(fields->NewSolid.Volume(), rowVolume(kShortRow), 1e-6 * rowVolume(kShortRow));
}

} // namespace
