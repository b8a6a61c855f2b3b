// The program: the application object under its title, with Qt's own texts in
// the system's language, the main window, and the event loop until the window
// is closed.
#include "acad/view/install.h"
#include "app/shell/errorbox.h"
#include "app/shell/press_progress.h"
#include "app/translations.h"
#include "app/window/form1.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(shell::applicationTitle());
    QApplication::setApplicationDisplayName(shell::applicationTitle());
    app::installQtTranslations(application);
    // The drawing window shows when the drawing program is made visible.
    acad::view::install();
    // The window stays alive while a press's bodies are made.
    shell::installPressProgress();
    // The window shows first; its panels are made right after.
    app::TForm1 Form1(app::partFamilies(), nullptr, app::TForm1::Panels::AfterFirstPaint);
    Form1.show();
    return application.exec();
}
