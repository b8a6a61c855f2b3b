// Saves a picture of every panel of the main window into the folder given
// as its argument, for a look at the panels as a user sees them (run it
// under a real X display, e.g. `xvfb-run -a`, or with QT_QPA_PLATFORM=
// offscreen). The window is taken as it opens; the panels of the toolbar
// and the help menu are shown by their buttons and taken with the work
// area; every other panel (pages, table side panels, the tips) is opened
// just wide and high enough for its controls and taken alone. Nothing is
// drawn.
#include "acad/model.h"
#include "app/window/form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <functional>

#include <cstdio>
#include <set>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: panel_shots FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "panel_shots: cannot make %s\n", argv[1]);
        return 1;
    }
    acad::server::setReachable(true);
    app::TForm1 form;
    form.show();
    QWidget* client = form.clientArea();
    const QRect workArea(0, 50, 601, 459);

    auto save = [&](const QPixmap& picture, const QString& name) {
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        if (!picture.save(path))
            std::fprintf(stderr, "panel_shots: cannot write %s\n", qPrintable(path));
    };

    // The window as it opens: toolbar, start picture and bottom strip.
    QApplication::processEvents();
    save(client->grab(), QStringLiteral("Window"));

    // The panels that a toolbar button or a help-menu item shows.
    std::set<QWidget*> shown;
    auto showBy = [&](const std::function<void()>& open) {
        open();
        QApplication::processEvents();
        for (QWidget* p : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (p->objectName().startsWith(QLatin1String("Panel")) && p->width() > 0 && p->height() > 0
                && p->geometry().intersects(workArea) && p->objectName() != QLatin1String("Panel4")
                && p->objectName() != QLatin1String("Panel5") && !p->objectName().startsWith(QLatin1String("Panel11"))) {
                shown.insert(p);
                save(client->grab(workArea), p->objectName());
            }
    };
    for (QAbstractButton* b : client->findChild<QWidget*>(QStringLiteral("Panel5"))->findChildren<QAbstractButton*>())
        showBy([b] { b->click(); });
    for (const char* item : {"N9", "N10", "N8"})
        if (QAction* a = form.findChild<QAction*>(QLatin1String(item)))
            showBy([a] { a->trigger(); });

    // Every other panel, opened to hold its controls.
    if (QAction* a = form.findChild<QAction*>(QStringLiteral("N9")))
        a->trigger();
    for (QWidget* p : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (shown.count(p) || !p->objectName().startsWith(QLatin1String("Panel")) || p->objectName() == QLatin1String("Panel5"))
            continue;
        const QRect before = p->geometry();
        QRect room = p->childrenRect();
        room.setTopLeft(QPoint(0, 0));
        p->resize(room.size().expandedTo(before.size()) + QSize(4, 4));
        p->raise();
        QApplication::processEvents();
        save(p->grab(), p->objectName());
        p->setGeometry(before);
    }
    return 0;
}
