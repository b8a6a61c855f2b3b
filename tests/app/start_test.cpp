// The program's quicker start: its window shows before its panels are made
// and makes them right after its first paint. Once made, the window is the
// one made with its panels: the same widgets in the same order, at the same
// places, and every toolbar button and help item shows the same picture.
#include "window_fixture.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QStringList>

namespace {

// Every widget of the client area, in order, with its class, place and
// whether it shows: one line each.
QStringList widgetTree(const QWidget* client)
{
    QStringList lines;
    for (const QWidget* w : client->findChildren<QWidget*>()) {
        const QRect g = w->geometry();
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                     .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
                     .arg(g.x())
                     .arg(g.y())
                     .arg(g.width())
                     .arg(g.height())
                     .arg(w->isVisibleTo(client) ? 1 : 0);
    }
    return lines;
}

QImage picture(app::TForm1& form)
{
    return form.clientArea()->grab().toImage();
}

} // namespace

TEST_F(WindowTest, TheWindowShownBeforeItsPanelsIsOnceTheyAreMadeTheWindowMadeWithThem)
{
    app::TForm1& eager = form();
    eager.show();
    app::TForm1 later(app::partFamilies(), nullptr, app::TForm1::Panels::AfterFirstPaint);
    EXPECT_EQ(later.findChild<QWidget*>(QStringLiteral("Panel10")), nullptr);
    later.show();
    const QDeadlineTimer deadline(10000);
    while (!later.findChild<QWidget*>(QStringLiteral("Panel10")) && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_NE(later.findChild<QWidget*>(QStringLiteral("Panel10")), nullptr) << "no panels after the first paint";
    QApplication::processEvents();

    EXPECT_EQ(widgetTree(later.clientArea()), widgetTree(eager.clientArea()));
    EXPECT_EQ(later.size(), eager.size());
    EXPECT_EQ(picture(later), picture(eager));

    const QStringList controls = {
        QStringLiteral("SpeedButton21"), QStringLiteral("SpeedButton28"), QStringLiteral("SpeedButton24"),
        QStringLiteral("SpeedButton38"), QStringLiteral("SpeedButton4"),  QStringLiteral("SpeedButton7"),
        QStringLiteral("SpeedButton1"),  QStringLiteral("SpeedButton58"), QStringLiteral("BitBtn24"),
        QStringLiteral("BitBtn29"),      QStringLiteral("BitBtn56"),      QStringLiteral("N9"),
        QStringLiteral("N10"),           QStringLiteral("N8"),            QStringLiteral("N11"),
    };
    for (const QString& name : controls) {
        SCOPED_TRACE(name.toStdString());
        for (app::TForm1* f : {&eager, &later}) {
            if (auto* button = f->findChild<QAbstractButton*>(name))
                button->click();
            else
                f->findChild<QAction*>(name)->trigger();
        }
        EXPECT_EQ(widgetTree(later.clientArea()), widgetTree(eager.clientArea()));
        EXPECT_EQ(picture(later), picture(eager));
    }
}

// A control used before the first paint makes the panels and shows its one.
TEST_F(WindowTest, AToolbarButtonPressedBeforeTheFirstPaintShowsItsPanel)
{
    app::TForm1 later(app::partFamilies(), nullptr, app::TForm1::Panels::AfterFirstPaint);
    later.findChild<QAbstractButton*>(QStringLiteral("SpeedButton28"))->click();
    const QWidget* panel = later.findChild<QWidget*>(QStringLiteral("Panel10"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), QRect(0, 50, 465, 336));
    EXPECT_EQ(later.findChild<QWidget*>(QStringLiteral("Image12"))->size(), QSize(0, 0));
}
