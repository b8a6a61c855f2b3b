#include "app/shell/number_selection.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>

namespace shell {

namespace {

bool onPartPanel(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (w->property(kPartPanel).toBool())
            return true;
    return false;
}

// Watches the application's events for double-clicks into edit boxes.
class WholeNumberSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !isNumberText(edit->text())
            || !onPartPanel(edit))
            return false;
        edit->selectAll();
        return true;
    }
};

} // namespace

void markPartPanel(QWidget* panel)
{
    panel->setProperty(kPartPanel, true);
}

bool isNumberText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+[.,]?\\d*|[.,]\\d+)([eE][-+]?\\d+)?\\s*$"));
    return number.match(text).hasMatch();
}

void selectWholeNumbersOnDoubleClick()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    qApp->installEventFilter(new WholeNumberSelection(qApp));
    installed = true;
}

} // namespace shell
