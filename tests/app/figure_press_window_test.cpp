// The worker figure's "3D" in the program's own window on an X display, the
// sample pose «Пример» loaded as the user loads it. Stopped as the user stops
// it, by "Отмена" or Escape through the X server, at moments spread over the
// whole press (as soon as the dialog shows, among the skins' runs, in the
// last merges, while the figure is made ready for the screen and shown): the
// program stays up, the drawing, the working fields and the pose stand as
// before the press, no error box shows and nothing is left waiting. Run to
// its end, the press shows its progress in proportion to the work and
// closes its dialog with the figure on screen, whole.
#include "app/program_window.h"

#include "acad/press.h"
#include "acad/solids/workers.h"
#include "acad/view/drawing_window.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <string>

namespace {

using program::Stop;

// A moment of the press: a share of the progress bar reached, or the figure
// being shown.
struct Moment {
    const char* name;
    Stop how;
    bool processes;
    double share;
    bool showing = false;
};

void PrintTo(const Moment& m, std::ostream* os)
{
    *os << m.name << ", " << program::nameOf(m.how) << (m.processes ? ", worker processes" : ", helper threads");
}

const QString kShowing = QStringLiteral("Вывод на экран…");

acad::view::DrawingWindow* drawingWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<acad::view::DrawingWindow*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

class FigurePress : public program::ProgramWindow {
protected:
    void SetUp() override
    {
        program::ProgramWindow::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QFile::copy(QStringLiteral(TORVIL_SAMPLE_POSE), folder_.filePath(QStringLiteral("M0_P0.db"))));
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        press("BitBtn56"); // the figure's panel
        press("BitBtn60"); // the sample pose
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        asTheNextProcedure();
    }
    void TearDown() override
    {
        if (!previous_.isEmpty())
            QDir::setCurrent(previous_);
        acad::geom::workers::setEnabled(true);
        program::ProgramWindow::TearDown();
    }

    QString previous_;
    QTemporaryDir folder_;
};

class FigureStop : public FigurePress, public ::testing::WithParamInterface<Moment> {
protected:
    void SetUp() override
    {
        FigurePress::SetUp();
        acad::geom::workers::setEnabled(GetParam().processes);
    }
};

TEST_P(FigureStop, LeavesTheProgramRunningAndTheDrawingAsItStood)
{
    const Moment& m = GetParam();
    acad::WorkingFields& f = form->fields();
    acad::IAcad3DSolid box = f.ModelSpace().AddBox({-2000, 0, 0}, 10, 20, 30);
    f.BodySolid = box;
    f.Dim05 = 12.5;
    const QString height = child<QLineEdit>("Edit102")->text();
    const int before = f.ModelSpace().Count();
    ASSERT_TRUE(program::waitFor([] { return drawingWindow() && drawingWindow()->onScreen(); }));

    program::StopWhen stop(m.how, [&m](QProgressDialog* d) {
        return m.showing ? d->labelText() == kShowing : d->value() >= m.share * d->maximum();
    });
    press("BitBtn57");
    ASSERT_TRUE(stop.stopped()) << "the press ended before the moment came";
    asTheNextProcedure();

    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_EQ(f.ModelSpace().Count(), before);
    EXPECT_EQ(f.BodySolid.entity(), box.entity());
    EXPECT_NEAR(box.Volume(), 6000, 1e-9);
    EXPECT_EQ(double(f.Dim05), 12.5);
    EXPECT_EQ(child<QLineEdit>("Edit102")->text(), height);
    EXPECT_FALSE(acad::press::finishing());
    EXPECT_FALSE(acad::geom::workers::stopped());
    EXPECT_FALSE(shell::pressUnderWay());
    EXPECT_EQ(shell::pressProgressDialog(), nullptr);
    // The drawing window shows the drawing as it stood: the box, no figure.
    acad::view::DrawingWindow* window = drawingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(program::waitFor([&] { return window->onScreen(); }));
    EXPECT_EQ(window->shownCount(), before);
    EXPECT_EQ(window->partCount(*box.entity()), 1);
}

// Moments across the press, each way of stopping, with the worker
// processes and with helper threads only (slower: the moments late in the
// press with the processes).
const Moment kEarly{"as the dialog shows", Stop::Button, true, 0.0};
const Moment kEarlyThreads{"as the dialog shows", Stop::Escape, false, 0.0};
const Moment kSkins{"among the skins' runs", Stop::Escape, true, 0.25};
const Moment kSkinsThreads{"among the skins' runs", Stop::Button, false, 0.2};
const Moment kLastMerges{"in the last merges", Stop::Button, true, 0.85};
const Moment kShowingIt{"while the figure is shown", Stop::Escape, true, 0.0, true};

INSTANTIATE_TEST_SUITE_P(Moments, FigureStop,
                         ::testing::Values(kEarly, kEarlyThreads, kSkins, kSkinsThreads, kLastMerges, kShowingIt),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + '_' + program::nameOf(info.param.how)
                                    + (info.param.processes ? "_processes" : "_threads");
                         });

// Stopped once, the press then runs to its end: the bar moves with the work
// (never back, and not near its end while much is left: the long last
// merges count for what they cost), and the dialog closes only once the
// figure is on screen, whole.
TEST_F(FigurePress, AfterAStopTheNextPressShowsTheFigureWholeWhenTheDialogCloses)
{
    {
        program::StopWhen stop(Stop::Button, [](QProgressDialog*) { return true; });
        press("BitBtn57");
        ASSERT_TRUE(stop.stopped());
    }
    asTheNextProcedure();
    const int before = form->fields().ModelSpace().Count();

    QElapsedTimer clock;
    std::vector<std::pair<qint64, int>> bar; // time, thousandths
    bool shownShowing = false;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (QProgressDialog* d = shell::pressProgressDialog(); d && d->isVisible() && d->maximum() > 0) {
            bar.emplace_back(clock.elapsed(), 1000 * (d->value() - d->minimum()) / (d->maximum() - d->minimum()));
            shownShowing = shownShowing || d->labelText() == kShowing;
        }
    });
    look.start(50);
    clock.start();
    press("BitBtn57");
    const qint64 total = clock.elapsed();
    look.stop();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();

    // On screen as the press ends, before the event loop turns again.
    acad::view::DrawingWindow* window = drawingWindow();
    ASSERT_NE(window, nullptr);
    asTheNextProcedure();
    ASSERT_EQ(form->fields().ModelSpace().Count(), before + 1);
    const acad::Entity& figure = *form->fields().BodySolid.entity();
    EXPECT_TRUE(window->onScreen());
    ASSERT_GT(window->partCount(figure), 1) << "a body of thousands of faces shows in parts";
    EXPECT_TRUE(window->showsWhole(figure));
    EXPECT_TRUE(shownShowing) << "the dialog said it shows the figure";

    // The bar: never back, full at the end, and at nine tenths no earlier
    // than half the press's time (the last merges, which take a third of it,
    // count for what they cost).
    ASSERT_GT(bar.size(), 10u);
    for (std::size_t i = 1; i < bar.size(); ++i)
        EXPECT_GE(bar[i].second, bar[i - 1].second) << "at " << bar[i].first << " ms";
    EXPECT_GE(bar.back().second, 990);
    const auto ninety = std::find_if(bar.begin(), bar.end(), [](const auto& b) { return b.second >= 900; });
    ASSERT_NE(ninety, bar.end());
    EXPECT_GT(double(ninety->first) / double(total), 0.5) << "at " << ninety->first << " of " << total << " ms";
}

} // namespace
