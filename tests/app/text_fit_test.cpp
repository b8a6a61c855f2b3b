// Every text the window shows on its panels reads whole in the font it is
// drawn in: each label, check box, radio button, group box and button of
// every panel, page, strip and side panel is measured against the room its
// widget gives it (width, and for a word-wrapped text its height too; a
// switch's indicator and a button's glyph take their share first), and no
// edit box, button or grid of the same panel stands over its letters.
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolButton>

namespace {

QString where(const QWidget* w)
{
    QStringList path;
    for (const QWidget* p = w; p && p->objectName() != QLatin1String("ClientArea"); p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path.prepend(p->objectName());
    return path.join(u'/');
}

QString describe(const QWidget* w, const QString& text, QSize needed, QSize room)
{
    const QFontInfo info(w->font());
    return QStringLiteral("%1 \"%2\" needs %3 x %4 px, has %5 x %6 (%7 %8 px)")
        .arg(where(w), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .arg(info.family())
        .arg(info.pixelSize());
}

// The room inside a label where its text is laid out: the contents less the
// label's margin and indent, as the label itself reckons them.
QRect textRoom(const QLabel* label)
{
    const int m = label->margin();
    QRect r = label->contentsRect().adjusted(m, m, -m, -m);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - m;
    if (indent > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

bool isRich(const QLabel* label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// A text's room in its widget, the size it needs there and, where known,
// the rectangles its letters take in the widget.
struct Measure {
    QString text;
    QRect room;
    QSize needed;
    QList<QRect> drawn;
    bool wrapped = false;
    bool fits() const
    {
        return needed.width() <= room.width() && (!wrapped || needed.height() <= room.height());
    }
};

// Where a plain label's letters stand: its text laid out line by line as the
// label draws it, each line's ink at its place in the room.
QList<QRect> inkOf(const QLabel* label, const QRect& room)
{
    const QFontMetrics fm(label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(label->wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    QTextLayout layout(QString(label->text()).replace(u'\n', QChar::LineSeparator), label->font());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    QList<QTextLine> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(0, height));
        height += fm.height();
        lines << line;
    }
    layout.endLayout();
    const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int top = room.top();
    if (a & Qt::AlignVCenter)
        top += (room.height() - int(height)) / 2;
    else if (a & Qt::AlignBottom)
        top += room.height() - int(height);
    QList<QRect> ink;
    for (const QTextLine& line : lines) {
        const QString laid = label->text().mid(line.textStart(), line.textLength());
        int blanks = 0;
        while (blanks < laid.size() && laid.at(blanks) == u' ')
            ++blanks;
        const QString letters = laid.mid(blanks).trimmed();
        if (letters.isEmpty())
            continue;
        const int width = qCeil(line.naturalTextWidth());
        int left = room.left();
        if (a & Qt::AlignRight)
            left = room.right() + 1 - width;
        else if (a & Qt::AlignHCenter)
            left += (room.width() - width) / 2;
        left += fm.horizontalAdvance(laid.left(blanks));
        ink << fm.tightBoundingRect(letters).translated(left, top + int(line.y()) + fm.ascent());
    }
    return ink;
}

// A label's text: a single line (or the lines it breaks itself) must be as
// wide as it is drawn; a word-wrapped text must wrap within the width (no word
// wider than the label) and take no more lines than the height holds.
Measure measureLabel(const QLabel* label)
{
    Measure m;
    m.room = textRoom(label);
    m.wrapped = label->wordWrap();
    if (isRich(label)) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(label->text());
        if (m.wrapped)
            doc.setTextWidth(m.room.width());
        m.text = doc.toPlainText().left(40) + QStringLiteral("…");
        m.needed = QSize(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
    } else {
        const QFontMetrics fm(label->font());
        const int flags = int(label->alignment()) | Qt::TextExpandTabs;
        m.text = label->text();
        if (m.wrapped) {
            // Wrapped where the words break, the widest word decides the width.
            m.needed = fm.boundingRect(QRect(0, 0, m.room.width(), 1 << 20), flags | Qt::TextWordWrap, m.text).size();
        } else {
            // Blanks that close a left-aligned text stand past its last
            // letter and show nothing when they fall outside.
            QString shown = m.text;
            if (QStyle::visualAlignment(label->layoutDirection(), label->alignment()) & Qt::AlignLeft)
                while (shown.endsWith(u' '))
                    shown.chop(1);
            m.needed = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), flags, shown).size();
        }
    }
    if (!isRich(label))
        m.drawn = inkOf(label, m.room);
    return m;
}

// A check box or radio button: the text beside the indicator, in the room
// the style leaves it after the indicator and its spacing.
Measure measureSwitch(const QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    Measure m;
    m.text = b->text();
    m.room = b->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
    const QFontMetrics fm(b->font());
    m.needed = QSize(fm.size(Qt::TextShowMnemonic, b->text()).width(), fm.height());
    if (!b->icon().isNull())
        m.needed.rwidth() += b->iconSize().width() + 4;
    m.drawn << QRect(m.room.topLeft(), QSize(qMin(m.needed.width(), m.room.width()), m.room.height()));
    return m;
}

// A push button: its glyph, the glyph's spacing and the text, centred in
// the room inside the button's frame.
Measure measureButton(const QPushButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.features = b->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    Measure m;
    m.text = b->text();
    m.room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    const QFontMetrics fm(b->font());
    m.needed = QSize(fm.size(Qt::TextShowMnemonic, b->text()).width(), fm.height());
    if (!b->icon().isNull())
        m.needed.rwidth() += b->iconSize().width() + 4;
    return m;
}

// A tool button that shows a text: the text inside the button's frame.
Measure measureToolButton(const QToolButton* b)
{
    Measure m;
    if (b->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull())
        return m;
    const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    const QFontMetrics fm(b->font());
    m.text = b->text();
    m.room = b->rect().adjusted(frame, frame, -frame, -frame);
    m.needed = QSize(fm.size(Qt::TextShowMnemonic, b->text()).width(), fm.height());
    return m;
}

// A group box's caption lies on its upper frame line, inside the box.
Measure measureGroup(const QGroupBox* box)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.midLineWidth = 0;
    opt.textAlignment = box->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    opt.features = box->isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    const QFontMetrics fm(box->font());
    Measure m;
    m.text = box->title();
    m.room = box->rect().intersected(label);
    // The part of the caption's place that falls outside the box is missing
    // from its room.
    const int outside = label.width() - m.room.width();
    m.needed = QSize(fm.size(Qt::TextShowMnemonic, box->title()).width() + outside, fm.height());
    m.drawn << m.room;
    return m;
}

Measure measure(QWidget* w)
{
    w->ensurePolished();
    if (auto* label = qobject_cast<QLabel*>(w))
        return measureLabel(label);
    if (auto* b = qobject_cast<QCheckBox*>(w))
        return measureSwitch(b);
    if (auto* b = qobject_cast<QRadioButton*>(w))
        return measureSwitch(b);
    if (auto* b = qobject_cast<QPushButton*>(w))
        return measureButton(b);
    if (auto* b = qobject_cast<QToolButton*>(w))
        return measureToolButton(b);
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return measureGroup(box);
    return {};
}

QString misfit(QWidget* w)
{
    const Measure m = measure(w);
    if (m.fits())
        return {};
    return describe(w, m.text, m.needed, m.room.size());
}

// An input control of the same panel that stands over part of a text hides
// it or is written over by it.
bool isControl(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPushButton*>(w)
           || qobject_cast<const QToolButton*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

QString coveredBy(QWidget* w)
{
    const Measure m = measure(w);
    if (!w->parentWidget())
        return {};
    QStringList controls;
    for (QWidget* s : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        for (const QRect& r : m.drawn)
            if (s != w && isControl(s) && !s->isHidden() && s->geometry().intersects(r.translated(w->pos()))
                && !controls.contains(s->objectName()))
                controls << s->objectName();
    if (controls.isEmpty())
        return {};
    return QStringLiteral("%1 \"%2\" lies under %3").arg(where(w), m.text, controls.join(QStringLiteral(", ")));
}

bool hasText(const QWidget* w)
{
    if (auto* label = qobject_cast<const QLabel*>(w))
        return !label->text().isEmpty();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return !b->text().isEmpty();
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return !box->title().isEmpty();
    return false;
}

} // namespace

// The small sans serif of the client area is a face every machine that runs
// the program has, named as it is: no fallback decides what fits.
TEST_F(WindowTest, ClientAreaShowsItsSmallSansSerifAsNamed)
{
    const QFont font = form().clientArea()->font();
    EXPECT_EQ(font.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(font).family(), font.family());
    EXPECT_TRUE(QFontInfo(font).exactMatch());
}

// What fits is decided by the faces the panels name, never by a fallback:
// each text is drawn in the family it names, or for "Times New Roman" in its
// metric twin Liberation Serif.
TEST_F(WindowTest, EveryTextOfEveryPanelFitsItsControl)
{
    QStringList misfits;
    QStringList fallbacks;
    QStringList covered;
    int measured = 0;
    form().clientArea()->ensurePolished();
    for (QWidget* w : form().clientArea()->findChildren<QWidget*>()) {
        if (!hasText(w) || !w->isVisibleTo(form().clientArea()))
            continue;
        ++measured;
        const QString m = misfit(w);
        if (!m.isEmpty())
            misfits << m;
        const QString c = coveredBy(w);
        if (!c.isEmpty())
            covered << c;
        const QString named = w->font().family();
        const QString drawn = QFontInfo(w->font()).family();
        if (drawn != named && !(named == QLatin1String("Times New Roman") && drawn == QLatin1String("Liberation Serif")))
            fallbacks << QStringLiteral("%1: %2 drawn in %3").arg(where(w), named, drawn);
    }
    EXPECT_GT(measured, 1000);
    EXPECT_TRUE(fallbacks.isEmpty()) << fallbacks.join(u'\n').toStdString();
    EXPECT_TRUE(misfits.isEmpty()) << misfits.size() << " texts do not fit:\n"
                                   << misfits.join(u'\n').toStdString();
    EXPECT_TRUE(covered.isEmpty()) << covered.size() << " texts are covered:\n"
                                   << covered.join(u'\n').toStdString();
}
