#include "app/window/form1.h"

#include "app/shell/errorbox.h"
#include "app/window/attachment.h"
#include "app/window/info_panels.h"
#include "app/window/navigation.h"
#include "app/window/toolbar.h"
#include "resources/panel_pictures.h"
#include "ui_form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>

// The window's pictures live in this static library; the controls help
// shows the table glyphs of the panels' pictures.
static void initWindowResources()
{
    Q_INIT_RESOURCE(window);
    resources::registerPanelPictures();
}

namespace app {

namespace {
constexpr int kClientWidth = 599;
constexpr int kClientHeight = 533;
} // namespace

TForm1::TForm1(const std::vector<CreatePanels>& families, QWidget* parent, Panels when)
    : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()), families_(families)
{
    initWindowResources();
    ui_->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // The client area, and every panel in it, in the tooltip-background
    // colour with an 11-pixel font; the menu keeps the system's look. The
    // client area has a fixed size, and the window follows it.
    //
    // The panels were laid out for the small Windows sans serif ("MS Sans
    // Serif"), which a Debian machine does not have; left to fontconfig it
    // falls back to DejaVu Sans, some 14% wider, and captions are cut off.
    // Liberation Sans (fonts-liberation) is named instead: over the window's
    // own texts it is as wide as that face at 11, 13 and 16 pixels (on the
    // whole 0.1% wider at 11 px, 9 texts in 10 within -3% and +6%), and every
    // machine that installs the program's packages shows the same face.
    QWidget* client = ui_->ClientArea;
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    client->setPalette(palette);
    client->setAutoFillBackground(true);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    client->setFont(font);
    client->setFixedSize(kClientWidth, kClientHeight);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    navigation_ = std::make_unique<Navigation>(client, [this] { makePanels(); });
    if (when == Panels::WithWindow)
        makePanels();
    else
        client->installEventFilter(this);
    navigation_->connectControls(this);
    toolbar_ = std::make_unique<Toolbar>(ui_->Panel5);
    toolbar_->connectControls(this);

    adjustSize();
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::makePanels()
{
    if (panelsMade_)
        return;
    panelsMade_ = true;
    QWidget* client = ui_->ClientArea;
    const qsizetype before = client->children().size();
    createInformationPanels(client);
    for (CreatePanels create : families_)
        create(*this, client);
    navigation_->placePanels();
    // Children made after their parent is shown wait hidden; each panel a
    // family did not hide shows, as it would have with the window.
    if (client->isVisible()) {
        const QObjectList children = client->children();
        for (qsizetype k = before; k < children.size(); ++k) {
            auto* w = qobject_cast<QWidget*>(children[k]);
            if (w && !w->isWindow() && !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                w->show();
        }
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    // Once the client area has painted, the panels are made at the event
    // loop's next turn.
    if (watched == ui_->ClientArea && event->type() == QEvent::Paint) {
        ui_->ClientArea->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { makePanels(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FormCreate()
{
    shell::runProcedure([this] { attachToDrawing(AcadDocument1); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A window may go while another one closes, so each is held weakly.
    std::vector<QPointer<QWidget>> others;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isWindow() && w->isVisible())
            others.emplace_back(w);
    for (const QPointer<QWidget>& w : others) {
        if (w && w->isVisible() && !w->close()) {
            event->ignore();
            return;
        }
    }
    // With no window left open the event loop ends, and with it the program.
    event->accept();
}

void TForm1::NetPan()
{
    navigation_->NetPan();
}

void TForm1::FullPanelLayout(QWidget* panel)
{
    navigation_->FullPanelLayout(panel);
}

void TForm1::SidePanelLayout(QWidget* panel)
{
    navigation_->SidePanelLayout(panel);
}

void TForm1::TableSidePanelLayout(QWidget* sidePanel)
{
    navigation_->TableSidePanelLayout(sidePanel);
}

int TForm1::outerWidth() const
{
    return navigation_->outerWidth();
}

QWidget* TForm1::clientArea() const
{
    return ui_->ClientArea;
}

} // namespace app
