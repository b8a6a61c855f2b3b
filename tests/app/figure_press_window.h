#pragma once
// The worker figure's "3D" in the program's own window on an X display, the
// sample pose «Пример» loaded as the user loads it; what a press stopped at
// any moment leaves (the program running, no error box, the drawing, the
// working fields and the edits as before the press, nothing waiting, no
// dialog, the drawing window showing the drawing as it stood); and the bar
// of a press run to its end.
#include "app/program_window.h"

#include "acad/press.h"
#include "acad/solids/workers.h"
#include "acad/view/drawing_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace figure_press {

// What the dialog says while the figure is being shown.
inline const QString kShowing = QStringLiteral("Вывод на экран…");

inline acad::view::DrawingWindow* drawingWindow()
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

    // A box drawn before the presses, the working fields set, and the
    // drawing window showing it: what every stop must leave as it stood.
    void drawTheBox()
    {
        acad::WorkingFields& f = form->fields();
        box_ = f.ModelSpace().AddBox({-2000, 0, 0}, 10, 20, 30);
        f.BodySolid = box_;
        f.Dim05 = 12.5;
        ASSERT_TRUE(program::waitFor([] { return drawingWindow() && drawingWindow()->onScreen(); }));
    }

    // "3D" pressed and stopped `how` once `when` holds for its dialog; the
    // program and the drawing then stand as before the press.
    void expectStoppedAsItStood(program::Stop how, const std::function<bool(QProgressDialog*)>& when)
    {
        acad::WorkingFields& f = form->fields();
        const QString height = child<QLineEdit>("Edit102")->text();
        const int before = f.ModelSpace().Count();
        {
            program::StopWhen stop(how, when);
            press("BitBtn57");
            ASSERT_TRUE(stop.stopped()) << "the press ended before the moment came";
        }
        asTheNextProcedure();

        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
        EXPECT_EQ(f.ModelSpace().Count(), before);
        EXPECT_EQ(f.BodySolid.entity(), box_.entity());
        EXPECT_NEAR(box_.Volume(), 6000, 1e-9);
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
        EXPECT_EQ(window->partCount(*box_.entity()), 1);
    }

    // The bar of a press as the user sees it: its thousandths against the
    // time in milliseconds, and whether the dialog said it shows the figure.
    class Bar {
    public:
        Bar()
        {
            QObject::connect(&look_, &QTimer::timeout, [this] {
                if (QProgressDialog* d = shell::pressProgressDialog(); d && d->isVisible() && d->maximum() > 0) {
                    seen.emplace_back(clock_.elapsed(),
                                      1000 * (d->value() - d->minimum()) / (d->maximum() - d->minimum()));
                    shownShowing = shownShowing || d->labelText() == kShowing;
                }
            });
            look_.start(50);
            clock_.start();
        }
        qint64 stop()
        {
            look_.stop();
            return clock_.elapsed();
        }
        std::vector<std::pair<qint64, int>> seen;
        bool shownShowing = false;

    private:
        QElapsedTimer clock_;
        QTimer look_;
    };

    // The press run to its end after `bar` looked at it for `total` ms: the
    // dialog closed only once the figure, a body of thousands of faces
    // shown in parts, stood whole on screen; the bar never went back, ended
    // full, and stood at nine tenths no earlier than half the press's time
    // (the long last merges count for what they cost).
    void expectShownWholeWithItsBar(const acad::Entity& figure, const Bar& bar, qint64 total)
    {
        acad::view::DrawingWindow* window = drawingWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->onScreen());
        ASSERT_GT(window->partCount(figure), 1) << "a body of thousands of faces shows in parts";
        EXPECT_TRUE(window->showsWhole(figure));
        EXPECT_TRUE(bar.shownShowing) << "the dialog said it shows the figure";

        ASSERT_GT(bar.seen.size(), 10u);
        for (std::size_t i = 1; i < bar.seen.size(); ++i)
            EXPECT_GE(bar.seen[i].second, bar.seen[i - 1].second) << "at " << bar.seen[i].first << " ms";
        EXPECT_GE(bar.seen.back().second, 990);
        const auto ninety =
            std::find_if(bar.seen.begin(), bar.seen.end(), [](const auto& b) { return b.second >= 900; });
        ASSERT_NE(ninety, bar.seen.end());
        EXPECT_GT(double(ninety->first) / double(total), 0.5) << "at " << ninety->first << " of " << total << " ms";
    }

private:
    QString previous_;
    QTemporaryDir folder_;
    acad::IAcad3DSolid box_;
};

} // namespace figure_press
