#pragma once
// The program as its user meets it on an X display (xvfb-run): the drawing
// window and the press's progress dialog installed as the program's entry
// installs them, the main window shown and active, input given through the
// X server. Error boxes are collected instead of shown.
#include "acad/base/fpu.h"
#include "acad/model.h"
#include "acad/procedure.h"
#include "acad/view/install.h"
#include "app/shell/errorbox.h"
#include "app/shell/press_progress.h"
#include "app/window/form1.h"
#include "support/qt_print.h"
#include "support/x_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>


namespace program {

// Runs the event loop until `done` holds or the time is up; returns `done`.
inline bool waitFor(const std::function<bool()>& done, int milliseconds = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// How the user stops a press.
enum class Stop { Button, Escape };
inline const char* nameOf(Stop how) { return how == Stop::Button ? "button" : "escape"; }

// Stops the press through its dialog as the user does: a click on
// "Отмена" or Escape, sent through the X server.
inline void stopThrough(QProgressDialog* dialog, Stop how)
{
    if (how == Stop::Button)
        xinput::click(dialog->findChild<QPushButton*>());
    else
        xinput::key(dialog, xinput::kEscape);
}

// Polls the press's dialog every 10 ms while a press runs; once `when`
// holds for the dialog shown, stops the press `how`, once.
class StopWhen : public QObject {
public:
    StopWhen(Stop how, std::function<bool(QProgressDialog*)> when) : how_(how), when_(std::move(when))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start(10);
    }
    bool stopped() const { return stopped_; }
    // The dialog's label and range when the stop was given.
    QString label;
    int value = 0, maximum = 0;

private:
    void poll()
    {
        QProgressDialog* dialog = shell::pressProgressDialog();
        // Escape reaches the window that has the keyboard: the dialog, once
        // it has taken it.
        if (stopped_ || !dialog || !dialog->isVisible() || (how_ == Stop::Escape && !dialog->isActiveWindow())
            || !when_(dialog))
            return;
        stopped_ = true;
        label = dialog->labelText();
        value = dialog->value();
        maximum = dialog->maximum();
        stopThrough(dialog, how_);
    }

    Stop how_;
    std::function<bool(QProgressDialog*)> when_;
    QTimer timer_;
    bool stopped_ = false;
};

class ProgramWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!xinput::available())
            GTEST_SKIP() << "needs an X display: run under xvfb-run";
        acad::server::shutdown();
        acad::server::setReachable(true);
        shell::setErrorBoxCapture([this](const QString& text) { boxes << text; });
        // As the program's entry installs them.
        acad::view::install();
        shell::installPressProgress();
        form = std::make_unique<app::TForm1>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(waitFor([this] { return form->isActiveWindow(); })) << "the main window never became active";
        asTheNextProcedure();
    }
    void TearDown() override
    {
        form.reset();
        shell::uninstallPressProgress();
        shell::setErrorBoxCapture({});
        acad::server::shutdown();
        // The drawing windows close with their drawings.
        waitFor([] { return QApplication::topLevelWidgets().size() <= 1; }, 1000);
    }

    template <class T = QWidget>
    T* child(const char* name)
    {
        return form->findChild<T*>(QLatin1String(name));
    }
    void press(const char* button) { child<QAbstractButton>(button)->click(); }

    // The test reads the drawing through the drawing layer's calls as a
    // procedure does, and like the next procedure first forgets the flags
    // that the event loop's code (Qt's X platform, the graphics) left.
    void asTheNextProcedure() { acad::fpu::clear(); }

    std::unique_ptr<app::TForm1> form;
    QStringList boxes;
};

} // namespace program
