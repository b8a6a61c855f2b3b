// The drawing window beside the main window, as a designer uses the two:
// closing the drawing window closes its drawing after the save question,
// the next "3D" opens a new drawing in a new window, and closing the main
// window closes the drawing window too, after the same question, and ends
// the program.
#include "window_fixture.h"

#include "acad/view/drawing_window.h"
#include "acad/view/install.h"
#include "acad/view/support.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

using acad::view::DrawingWindow;
using acad::view::test::DialogScript;
using acad::view::test::settle;

namespace {

std::vector<DrawingWindow*> drawingWindows()
{
    std::vector<DrawingWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<DrawingWindow*>(w); d && d->isVisible())
            found.push_back(d);
    return found;
}

// Qt ends the program when its last window that keeps it running closes.
bool windowsKeepTheProgramRunning()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && w->testAttribute(Qt::WA_QuitOnClose) && !qobject_cast<QMessageBox*>(w))
            return true;
    return false;
}

std::shared_ptr<acad::Application> runningProgram()
{
    return acad::server::activeObject(QStringLiteral("AutoCAD.Application"));
}

// Answers the save question with a button, and records its text.
DialogScript::Step answer(QMessageBox::StandardButton button, QStringList& questions)
{
    return [button, &questions](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << "expected the save question";
        questions << box->text();
        box->button(button)->click();
    };
}

} // namespace

class DrawingWindowBeside : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        acad::view::install(true);
    }
    void TearDown() override
    {
        std::vector<QPointer<DrawingWindow>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<DrawingWindow*>(w))
                windows.emplace_back(d);
        for (const auto& w : windows)
            delete w.data();
        settle();
        acad::Application::setVisibilityHook({});
        WindowTest::TearDown();
    }

    // A pipe 40 x 20 x 2, 100 long, from the pipe panel's "3D".
    void drawPipe()
    {
        press("SpeedButton28");
        for (const auto& [name, text] : {std::pair{"Edit5", "40"}, {"Edit6", "20"}, {"Edit7", "2"},
                                         {"Edit8", "100"}, {"Edit522", "4"}})
            form().findChild<QLineEdit*>(QLatin1String(name))->setText(QLatin1String(text));
        press("BitBtn4");
        settle();
    }

    // Closes a window as its close box does, answering the questions.
    bool closeByBox(QWidget* window, std::deque<DialogScript::Step> answers)
    {
        DialogScript script(std::move(answers));
        const bool closed = window->close();
        settle();
        EXPECT_TRUE(script.finished()) << "questions left unasked: " << window->windowTitle().toStdString();
        return closed;
    }

    QStringList questions;
};

TEST_F(DrawingWindowBeside, ClosingTheDrawingWindowClosesTheDrawingAndTheNextPartOpensANewOne)
{
    form().show();
    settle();
    ASSERT_EQ(drawingWindows().size(), 1u) << "the program shows its drawing at start";
    QPointer<DrawingWindow> first = drawingWindows().front();
    const std::shared_ptr<acad::Document> drawing1 = first->document();
    EXPECT_EQ(drawing1->name(), QStringLiteral("Чертеж1"));

    drawPipe();
    EXPECT_EQ(drawing1->count(), 1);
    // Cancel keeps the window and the drawing: the next part joins it.
    EXPECT_FALSE(closeByBox(first, {answer(QMessageBox::Cancel, questions)}));
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(drawing1->closed());
    drawPipe();
    EXPECT_EQ(drawing1->count(), 2);

    EXPECT_TRUE(closeByBox(first, {answer(QMessageBox::Discard, questions)}));
    EXPECT_EQ(questions, QStringList(2, QStringLiteral("Сохранить изменения в чертеже «Чертеж1»?")));
    EXPECT_TRUE(first.isNull()) << "the closed window goes";
    EXPECT_TRUE(drawing1->closed());
    EXPECT_TRUE(runningProgram()->documents().empty());
    EXPECT_TRUE(drawingWindows().empty());

    // The next "3D" opens "Чертеж2" and shows it.
    drawPipe();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'\n').toStdString();
    ASSERT_EQ(drawingWindows().size(), 1u);
    DrawingWindow* second = drawingWindows().front();
    EXPECT_EQ(second->document()->name(), QStringLiteral("Чертеж2"));
    EXPECT_TRUE(second->windowTitle().startsWith(QStringLiteral("Чертеж2")));
    EXPECT_EQ(second->document(), runningProgram()->activeDocument());
    EXPECT_EQ(second->document()->count(), 1);
    EXPECT_EQ(second->shownCount(), 1);
    EXPECT_EQ(drawing1->count(), 0) << "nothing goes into the closed drawing";
}

// Closing the main window closes the program as a whole: the drawing
// window's save question comes first (save, discard, cancel), a cancelled or
// failed save keeps both windows open, and otherwise both close and the
// drawing with them. A drawing with nothing unsaved goes without a question.
TEST_F(DrawingWindowBeside, ClosingTheMainWindowAsksToSaveAndClosesEverything)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath(QStringLiteral("трубы.step"));
    const QString bad = dir.filePath(QStringLiteral("нет/такой/папки/трубы.step"));
    const auto chooseFile = [](const QString& path) -> DialogScript::Step {
        return [path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr) << "expected the file dialog";
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept();
        };
    };
    const DialogScript::Step cancelFile = [](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); };
    const DialogScript::Step acknowledge = [](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << "expected the error box";
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        box->accept();
    };

    struct Case {
        const char* name;
        bool unsaved;
        std::deque<DialogScript::Step> answers;
        bool closes;
        bool writes;
    };
    const Case cases[] = {
        {"cancel keeps both open", true, {answer(QMessageBox::Cancel, questions)}, false, false},
        {"a save the file system refuses keeps both open", true,
         {answer(QMessageBox::Save, questions), chooseFile(bad), acknowledge}, false, false},
        {"a save given up in its dialog keeps both open", true,
         {answer(QMessageBox::Save, questions), cancelFile}, false, false},
        {"save writes the drawing and closes both", true,
         {answer(QMessageBox::Save, questions), chooseFile(good)}, true, true},
        {"discard closes both", true, {answer(QMessageBox::Discard, questions)}, true, false},
        {"nothing unsaved closes both at once", false, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        questions.clear();
        QFile::remove(good);
        form().show();
        settle();
        drawPipe();
        ASSERT_EQ(drawingWindows().size(), 1u);
        QPointer<DrawingWindow> drawing = drawingWindows().front();
        const std::shared_ptr<acad::Document> document = drawing->document();
        if (!c.unsaved)
            document->markSaved();

        EXPECT_EQ(closeByBox(&form(), c.answers), c.closes);
        EXPECT_EQ(questions.size(), c.unsaved ? 1 : 0);
        if (c.unsaved) {
            EXPECT_EQ(questions.front(), QStringLiteral("Сохранить изменения в чертеже «%1»?").arg(document->name()));
        }
        EXPECT_EQ(QFileInfo::exists(good), c.writes);
        EXPECT_EQ(form().isVisible(), !c.closes);
        EXPECT_EQ(drawing.isNull(), c.closes) << "the drawing window closes with the main window";
        EXPECT_EQ(document->closed(), c.closes);
        EXPECT_EQ(windowsKeepTheProgramRunning(), !c.closes);
        // The next case starts as the program does, with no drawing program running.
        closeWindow();
        for (const auto& w : drawingWindows())
            delete w;
        settle();
        acad::server::shutdown();
    }
}

// The program's event loop ends when the main window closes, with the
// drawing window's question answered.
TEST_F(DrawingWindowBeside, ClosingTheMainWindowEndsTheProgram)
{
    form().show();
    settle();
    drawPipe();
    ASSERT_EQ(drawingWindows().size(), 1u);
    bool closed = false;
    QTimer::singleShot(0, &form(), [&] { closed = closeByBox(&form(), {answer(QMessageBox::Discard, questions)}); });
    // Should the loop go on, the watchdog ends it with another code.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(20000);
    EXPECT_EQ(QApplication::exec(), 0);
    watchdog.stop();
    EXPECT_TRUE(closed);
    EXPECT_EQ(questions.size(), 1);
    EXPECT_TRUE(drawingWindows().empty());
}
