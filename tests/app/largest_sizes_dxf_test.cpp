// The largest sizes a user can type, drawn through the panels and saved from
// the drawing window as DXF: the sheet with its title block, the washer's
// 2D, the pipe's 3D (which the kernel refuses, the profile staying) and the
// worker figure. Each save ends with the file written and the drawing saved,
// every number of the drawing in the file as the drawing holds it, and a
// strict reader takes each file. (A coordinate of 1e238 or more ended the
// program in the save, the unsaved drawing lost.)
#include "window_fixture.h"

#include "acad/numbers.h"
#include "acad/view/drawing_window.h"
#include "acad/view/install.h"
#include "acad/view/support.h"
#include "app/shell/press_progress.h"
#include "support/dxf_audit.h"
#include "support/dxf_read.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// A drawing made through a panel: buttons pressed and texts typed in this
// order, "size" standing for the size tried.
struct Route {
    const char* name;
    std::vector<std::pair<const char*, const char*>> steps; // (button, nullptr) or (edit, text)
};

const Route kRoutes[] = {
    {"sheet", {{"BitBtn24", nullptr}, {"Edit457", "size"}, {"Edit458", "297"}, {"BitBtn62", nullptr},
               {"BitBtn101", nullptr}}},
    {"washer", {{"SpeedButton47", nullptr}, {"Edit57", "size"}, {"Edit58", "10"}, {"Edit59", "3"},
                {"Edit60", "0.5"}, {"Edit61", "0.5"}, {"BitBtn99", nullptr}}},
    {"pipe", {{"SpeedButton28", nullptr}, {"Edit5", "size"}, {"Edit6", "20"}, {"Edit7", "2"}, {"Edit8", "100"},
              {"Edit522", "4"}, {"BitBtn4", nullptr}}},
    {"figure", {{"BitBtn56", nullptr}, {"BitBtn97", nullptr}, {"Edit102", "size"}, {"BitBtn57", nullptr}}},
};

const char* const kSizes[] = {"1e15", "1e100", "1e238", "1e300", "1.7976931348623157e308"};

acad::view::DrawingWindow* drawingWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<acad::view::DrawingWindow*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class LargestSizes : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        acad::view::install(true);
        shell::installPressProgress();
    }
    void TearDown() override
    {
        shell::uninstallPressProgress();
        std::vector<QPointer<acad::view::DrawingWindow>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<acad::view::DrawingWindow*>(w))
                windows.emplace_back(d);
        for (const auto& w : windows)
            delete w.data();
        acad::view::test::settle();
        acad::Application::setVisibilityHook({});
        WindowTest::TearDown();
    }
    acad::Document& doc() { return *form().AcadDocument1.Document().document(); }
    void clearDrawing()
    {
        acad::IAcadModelSpace ms = form().AcadDocument1.ModelSpace();
        for (int i = ms.Count() - 1; i >= 0; --i)
            ms.Item(i).Delete();
    }
};

TEST_F(LargestSizes, DrawingsSaveAsDxfWithEveryNumberAsDrawn)
{
    QTemporaryDir dir;
    QStringList files;
    for (const Route& route : kRoutes) {
        for (const char* size : kSizes) {
            SCOPED_TRACE(testing::Message() << route.name << " " << size);
            clearDrawing();
            for (const auto& [control, text] : route.steps) {
                if (!text) {
                    press(control);
                    continue;
                }
                auto* edit = form().findChild<QLineEdit*>(QLatin1String(control));
                ASSERT_NE(edit, nullptr) << control;
                const QString typed = QString::fromLatin1(std::strcmp(text, "size") == 0 ? size : text);
                edit->setText(QString(typed).replace(u'.', acad::decimalSeparator()));
            }
            QApplication::processEvents();
            acad::view::DrawingWindow* window = drawingWindow();
            ASSERT_NE(window, nullptr);
            ASSERT_GT(doc().count(), 0) << "nothing drawn";
            boxes.clear();

            const QString path = dir.filePath(QStringLiteral("%1-%2.dxf").arg(route.name).arg(files.size()));
            EXPECT_TRUE(window->writeDxf(path));
            EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
            EXPECT_TRUE(window->statusBar()->currentMessage().startsWith(QStringLiteral("Чертеж записан в файл")));
            expectHoldsDrawing(readBack(path), doc());
            files << path;
        }
    }
    EXPECT_EQ(strictAudit(files), QString());
}
