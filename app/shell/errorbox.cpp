#include "app/shell/errorbox.h"

#include "acad/base/errors.h"
#include "acad/press.h"
#include "acad/procedure.h"
#include "app/shell/press_progress.h"
#include "app/shell/press_texts.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

namespace shell {

namespace {
std::function<void(const QString&)>& capture()
{
    static std::function<void(const QString&)> c;
    return c;
}
} // namespace

QString applicationTitle()
{
    return QStringLiteral("ТОРВИЛ 10-2011");
}

void showErrorBox(const QString& message)
{
    const QString text = acad::errorBoxText(message);
    if (capture()) {
        capture()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

void setErrorBoxCapture(std::function<void(const QString& text)> c)
{
    capture() = std::move(c);
}

namespace {
// The wait cursor over every window while a procedure runs; the event loop
// stands still meanwhile, so the cursor is all the user sees of the work.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
} // namespace

bool runProcedure(const std::function<void()>& procedure)
{
    // While a press's bodies are being made, the window takes no other
    // press (its event loop runs, but the user's input waits).
    if (acad::press::finishing() || pressUnderWay())
        return false;
    keepTextsForPresses();
    bool failed = false;
    QString message;
    {
        const WaitCursor wait;
        message = acad::runProcedure(procedure, &failed);
    }
    // The error box waits for the user with the usual cursor.
    if (failed)
        showErrorBox(message);
    return !failed;
}

} // namespace shell
