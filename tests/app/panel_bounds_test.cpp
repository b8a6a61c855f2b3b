// Every control of every panel lies whole inside the window's client area,
// and inside each panel, page and box that holds it, in every layout the
// window shows it in. The layouts are reached as a user reaches them: from
// each toolbar button and help-menu item, every button on what it shows but
// the drawing ones is pressed in turn; each press that changes what is shown
// leads to a further layout, walked the same way.
#include "window_fixture.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <map>
#include <set>

namespace {

// The toolbar strip, its arrows and the bottom strip are the window's frame:
// the toolbar's groups reach past the strip by design until the arrows move
// them, and the start picture is drawn clipped.
bool isFrame(const QWidget* w)
{
    static const QStringList frame{QStringLiteral("Panel5"), QStringLiteral("Panel4"), QStringLiteral("SpeedButton5"),
                                   QStringLiteral("SpeedButton6"), QStringLiteral("Image12")};
    return frame.contains(w->objectName());
}

// Panels, pages and boxes hold controls; a control made of parts of its own
// (a grid's viewport and scroll bars) is one control.
bool holdsControls(const QWidget* w)
{
    return !qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QAbstractButton*>(w)
           && !qobject_cast<const QLabel*>(w) && !qobject_cast<const QLineEdit*>(w)
           && !qobject_cast<const QAbstractSpinBox*>(w) && !qobject_cast<const QComboBox*>(w);
}

bool hasSize(const QWidget* w)
{
    return !w->isHidden() && !w->size().isEmpty();
}

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The controls a holder holds, its own boxes and pages among them.
std::vector<const QWidget*> controlsOf(const QWidget* holder)
{
    std::vector<const QWidget*> controls;
    for (const QWidget* w : holder->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isWindow() && !w->objectName().startsWith(QLatin1String("qt_")))
            controls.push_back(w);
    return controls;
}

// What is shown now: the window's width and where every widget in it is.
QList<QRect> layoutNow(QWidget* client)
{
    QList<QRect> shown{client->rect()};
    for (const QWidget* w : client->findChildren<QWidget*>())
        shown << (w->isHidden() ? QRect() : w->geometry());
    return shown;
}

// The room a holder leaves its controls, in the client area's coordinates,
// and the holder (or the window) that sets each of its edges.
struct Room {
    QRect rect;
    QRect byHolders; // the same, left by the holders alone
    QString edgeOf[4]; // left, top, right, bottom
};

} // namespace

class PanelBoundsTest : public WindowTest {
protected:
    QWidget* client() { return form().clientArea(); }

    QRect inClient(const QWidget* w) { return QRect(w->mapTo(client(), QPoint(0, 0)), w->size()); }

    QString pathOf(const QWidget* w)
    {
        QStringList path;
        for (const QWidget* p = w; p && p != client(); p = p->parentWidget())
            path.prepend(nameOf(p));
        return path.join(u'/');
    }

    // The room the holder leaves within the room it has.
    Room narrowed(const Room& outer, const QWidget* holder)
    {
        Room room = outer;
        const QRect r = inClient(holder);
        room.byHolders &= r;
        const int inner[4] = {r.left(), r.top(), -r.right(), -r.bottom()};
        const int now[4] = {room.rect.left(), room.rect.top(), -room.rect.right(), -room.rect.bottom()};
        for (int edge = 0; edge < 4; ++edge)
            if (inner[edge] > now[edge])
                room.edgeOf[edge] = nameOf(holder);
        room.rect &= r;
        return room;
    }

    // Each shown panel's controls against the room its holders and the
    // client area leave them.
    void checkLayout(const QString& layout)
    {
        Room window{client()->rect(), QRect(-(1 << 20), -(1 << 20), 1 << 21, 1 << 21), {}};
        for (QString& edge : window.edgeOf)
            edge = QStringLiteral("the window");
        for (const QWidget* panel : controlsOf(client())) {
            if (isFrame(panel) || !hasSize(panel) || !holdsControls(panel))
                continue;
            shown.insert(panel);
            checkControls(panel, narrowed(window, panel), layout);
        }
    }

    void checkControls(const QWidget* holder, const Room& room, const QString& layout)
    {
        static const char* const edgeNames[4] = {"left", "upper", "right", "lower"};
        for (const QWidget* w : controlsOf(holder)) {
            const QRect r = inClient(w);
            // A page that shrinks its panel to a strip hides the controls
            // below the strip whole.
            if (!hasSize(w) || !r.intersects(room.byHolders))
                continue;
            shown.insert(w);
            const bool out[4] = {r.left() < room.rect.left(), r.top() < room.rect.top(),
                                 r.right() > room.rect.right(), r.bottom() > room.rect.bottom()};
            QStringList edges;
            for (int edge = 0; edge < 4; ++edge)
                if (out[edge])
                    edges << QStringLiteral("the %1 edge of %2").arg(QLatin1String(edgeNames[edge]), room.edgeOf[edge]);
            const QString where = pathOf(w);
            if (!edges.isEmpty() && !cuts.count(where))
                cuts[where] = QStringLiteral("%1 (%2, %3, %4 x %5 in the window) is cut by %6, opened by %7")
                                  .arg(where)
                                  .arg(r.x())
                                  .arg(r.y())
                                  .arg(r.width())
                                  .arg(r.height())
                                  .arg(edges.join(QStringLiteral(" and ")), layout);
            if (holdsControls(w))
                checkControls(w, narrowed(room, w), layout);
        }
    }

    // The buttons a user can press now: on a shown panel, in sight whole or
    // in part, and drawing nothing.
    std::vector<QAbstractButton*> pressable()
    {
        std::vector<QAbstractButton*> buttons;
        for (const QWidget* panel : controlsOf(client())) {
            if (isFrame(panel) || !hasSize(panel))
                continue;
            for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
                if (b->text() == QLatin1String("3D") || b->text() == QLatin1String("2D"))
                    continue;
                QRect inSight = client()->rect();
                for (const QWidget* p = b; p != client(); p = p->parentWidget())
                    inSight &= hasSize(p) ? inClient(p) : QRect();
                if (!inSight.isEmpty())
                    buttons.push_back(b);
            }
        }
        return buttons;
    }

    // Opens what the toolbar button or menu item shows, then presses the
    // buttons of the path.
    void open(const QString& control, const std::vector<QAbstractButton*>& path)
    {
        if (auto* b = form().findChild<QAbstractButton*>(control))
            b->click();
        else
            form().findChild<QAction*>(control)->trigger();
        for (QAbstractButton* b : path)
            b->click();
    }

    // Every layout reached from the control, each checked once.
    void walk(const QString& control)
    {
        QList<QList<QRect>> done;
        std::deque<std::vector<QAbstractButton*>> paths{{}};
        while (!paths.empty()) {
            const std::vector<QAbstractButton*> path = paths.front();
            paths.pop_front();
            open(control, path);
            const QList<QRect> layout = layoutNow(client());
            if (done.contains(layout))
                continue;
            done << layout;
            QString name = control;
            for (const QAbstractButton* b : path)
                name += QStringLiteral(", ") + b->objectName();
            checkLayout(name);
            widths.insert(client()->width());
            if (path.size() >= 4)
                continue;
            for (QAbstractButton* b : pressable()) {
                b->click();
                if (layoutNow(client()) == layout)
                    continue;
                std::vector<QAbstractButton*> further = path;
                further.push_back(b);
                paths.push_back(further);
                open(control, path);
            }
        }
    }

    // The panels, and the controls with a size, that no layout showed.
    QStringList neverShown()
    {
        static const QRegularExpression panelName(QStringLiteral("^Panel\\d+$"));
        QStringList never;
        std::function<void(const QWidget*)> visit = [&](const QWidget* holder) {
            for (const QWidget* w : controlsOf(holder)) {
                if (hasSize(w) && !shown.count(w))
                    never << pathOf(w);
                if (holdsControls(w))
                    visit(w);
            }
        };
        for (const QWidget* panel : controlsOf(client())) {
            if (isFrame(panel) || !panelName.match(panel->objectName()).hasMatch())
                continue;
            if (!shown.count(panel))
                never << pathOf(panel);
            visit(panel);
        }
        return never;
    }

    std::map<QString, QString> cuts;
    std::set<const QWidget*> shown;
    std::set<int> widths;
};

TEST_F(PanelBoundsTest, EveryControlOfEveryPanelLiesInsideTheWindowInEveryLayout)
{
    // The figure's save button writes its pose file into the current folder.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString before = QDir::currentPath();
    QDir::setCurrent(scratch.path());

    form().show();
    // The tips beside the start picture, then every toolbar button and help item.
    walk(QStringLiteral("N11"));
    for (const QAbstractButton* b : widget("Panel5")->findChildren<QAbstractButton*>())
        walk(b->objectName());
    for (const char* item : {"N9", "N10", "N8"})
        walk(QLatin1String(item));
    QDir::setCurrent(before);

    // The narrow window, a table beside a panel and the tips were all seen,
    // and every panel and control in some layout.
    EXPECT_EQ(widths, (std::set<int>{599, 850, 1141}));
    const QStringList never = neverShown();
    EXPECT_TRUE(never.isEmpty()) << "never shown: " << never.join(QStringLiteral(", ")).toStdString();

    QStringList lines;
    for (const auto& [where, line] : cuts)
        lines << line;
    EXPECT_TRUE(lines.isEmpty()) << lines.size() << " controls are cut:\n" << lines.join(u'\n').toStdString();
}
