// The drawing window's saves: a DXF save that holds the whole drawing counts
// as a save; a save that fails says why in the error box, leaves the file
// that was there as it was and the drawing unsaved.
#include "acad/base/fpu.h"
#include "acad/interfaces.h"
#include "acad/model.h"
#include "acad/view/drawing_window.h"
#include "support.h"
#include "support/full_disk.h"
#include "support/odd_files.h"
#include "support/qt_print.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <ostream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace acad;

using acad::view::DrawingWindow;
using acad::view::test::DialogScript;

TEST(WindowSave, DxfSaveCountsAsASaveWhenItHoldsTheWholeDrawing)
{
    QTemporaryDir dir;
    auto flat = std::make_shared<Document>(QStringLiteral("Чертеж1"));
    IAcadModelSpace(flat).AddLine(AcadPoint(0, 0, 0), AcadPoint(5, 5, 0));
    IAcadModelSpace(flat).AddMText(AcadPoint(0, 10, 0), 40, QStringLiteral("Примечание"));
    DrawingWindow window(flat);
    ASSERT_TRUE(flat->modifiedSinceSave());
    EXPECT_TRUE(window.writeDxf(dir.filePath(QStringLiteral("плоский.dxf"))));
    EXPECT_FALSE(flat->modifiedSinceSave());
    EXPECT_TRUE(window.askToSave()) << "closes without a question";

    // Solids left out of the file: still unsaved, the question still comes.
    auto solid = std::make_shared<Document>(QStringLiteral("Чертеж2"));
    IAcadModelSpace(solid).AddBox(AcadPoint(0, 0, 0), 10, 20, 30);
    IAcadModelSpace(solid).AddLine(AcadPoint(0, 0, 0), AcadPoint(5, 5, 0));
    DrawingWindow withSolid(solid);
    EXPECT_TRUE(withSolid.writeDxf(dir.filePath(QStringLiteral("с телом.dxf"))));
    EXPECT_TRUE(solid->modifiedSinceSave());
}

TEST(WindowSave, AFailedSaveShowsWhyAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    auto document = std::make_shared<Document>(QStringLiteral("Чертеж1"));
    IAcadModelSpace(document).AddBox(AcadPoint(0, 0, 0), 10, 20, 30);
    IAcadModelSpace(document).AddLine(AcadPoint(0, 0, 0), AcadPoint(5, 5, 0));
    DrawingWindow window(document);

    QString shown;
    const DialogScript::Step acknowledge = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << "expected the error box";
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        shown = box->text();
        box->accept();
    };
    const auto chooseFile = [](const QString& path) -> DialogScript::Step {
        return [path](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dialog, nullptr) << "expected the file dialog";
            dialog->selectFile(path);
            // Accepted once this step is over: the question whether to
            // replace the file then comes as the next step.
            QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        };
    };
    // The file dialog asks before it lets an existing file be replaced.
    const DialogScript::Step replace = [](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << "expected the question whether to replace the file";
        box->button(QMessageBox::Yes)->click();
    };
    struct Case {
        const char* name;
        QString path;
        std::deque<DialogScript::Step> answers;
        std::function<bool()> save;
    };
    const QString step = dir.filePath(QStringLiteral("деталь.step")), dxf = dir.filePath(QStringLiteral("деталь.dxf"));
    const Case cases[] = {
        {"STEP", step, {chooseFile(step), replace, acknowledge}, [&] { return window.saveAsStep(); }},
        {"DXF", dxf, {acknowledge}, [&] { return window.writeDxf(dxf); }},
    };
    const QByteArray old = "the drawing saved before\n";
    for (const Case& c : cases) {
        QFile file(c.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        window.statusBar()->clearMessage();
        DialogScript script(c.answers);
        bool saved = true;
        {
            FullDisk full(512);
            saved = c.save();
        }
        EXPECT_EQ(script.answered(), static_cast<int>(c.answers.size()));
        EXPECT_FALSE(saved);
        EXPECT_EQ(shown, QStringLiteral("Не удалось сохранить чертеж в файл %1.\nDisk full.")
                             .arg(QDir::toNativeSeparators(c.path)));
        EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty()) << "no word of success";
        EXPECT_TRUE(document->modifiedSinceSave());
        QFile file(c.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("деталь.dxf"), QStringLiteral("деталь.step")}));
}

// Typing a folder whose files block when read (the system's /proc, where
// the kernel's log waits for news) into the file name of the save dialog:
// the window goes on answering while the dialog lists the folder, and a
// name there that cannot be saved gets the error box.
TEST(WindowSave, TypingAPathIntoTheSaveDialogNeverBlocksTheWindow)
{
    if (::access("/proc/kmsg", R_OK) != 0)
        GTEST_SKIP() << "only the superuser may read the kernel's log, the file that blocks";
    // Flags that the widgets of an earlier test left raised belong to no
    // procedure of this one.
    fpu::clear();
    auto document = std::make_shared<Document>(QStringLiteral("Чертеж1"));
    IAcadModelSpace(document).AddLine(AcadPoint(0, 0, 0), AcadPoint(5, 5, 0));
    DrawingWindow window(document);

    // Should the window block all the same, news for the kernel's log wakes
    // it, so that the test fails instead of waiting for ever.
    std::atomic<bool> over{false};
    std::thread wake([&] {
        for (int waited = 0; !over; waited += 100) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (waited > 15000 && !over) {
                const int log = ::open("/dev/kmsg", O_WRONLY | O_CLOEXEC);
                if (log >= 0) {
                    const char news[] = "torvil tests: the save dialog blocked reading /proc/kmsg\n";
                    (void)!::write(log, news, sizeof news - 1);
                    ::close(log);
                }
            }
        }
    });

    // The event loop turning all the while: the longest pause between two
    // turns of a timer that asks every 20 ms.
    qint64 longestPause = 0;
    QElapsedTimer since;
    since.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { longestPause = std::max(longestPause, since.restart()); });
    tick.start(20);
    const auto type = [](QWidget* into, const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(into, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(into, &release);
        }
    };
    const auto wait = [](int milliseconds) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < milliseconds)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    };

    int listed = 0;
    QString shown;
    DialogScript script({[&](QWidget* w) {
                             auto* dialog = qobject_cast<QFileDialog*>(w);
                             ASSERT_NE(dialog, nullptr) << "expected the file dialog";
                             auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                             auto* files = dialog->findChild<QFileSystemModel*>();
                             ASSERT_NE(name, nullptr);
                             ASSERT_NE(files, nullptr);
                             name->setFocus();
                             name->clear();
                             type(name, QStringLiteral("/proc/"));
                             wait(3000);
                             listed = files->rowCount(files->index(QStringLiteral("/proc")));
                             dialog->reject();
                         },
                         // Then a file there chosen as the name.
                         [&](QWidget* w) {
                             auto* dialog = qobject_cast<QFileDialog*>(w);
                             ASSERT_NE(dialog, nullptr) << "expected the file dialog";
                             dialog->selectFile(QStringLiteral("/proc/kmsg"));
                             wait(500);
                             QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
                         },
                         [&](QWidget* w) {
                             auto* box = qobject_cast<QMessageBox*>(w);
                             ASSERT_NE(box, nullptr) << "expected the error box";
                             shown = box->text();
                             box->accept();
                         }});
    EXPECT_FALSE(window.saveAsDxf());
    EXPECT_FALSE(window.saveAsDxf());
    over = true;
    wake.join();
    EXPECT_EQ(script.answered(), 3);
    EXPECT_GT(listed, 10) << "the dialog lists the folder typed";
    EXPECT_LT(longestPause, 1000);
    // The name without a suffix gets the dialog's; /proc takes no new file.
    EXPECT_EQ(shown, QStringLiteral("Не удалось сохранить чертеж в файл /proc/kmsg.dxf.\nFile access denied."));
    EXPECT_TRUE(document->modifiedSinceSave());
}

// A pipe, a socket or a device where the file would go: both saves refuse
// it with the error box, and it stays what it was, with nothing beside it.
// (Writing into it would hold the window up until someone reads a pipe, or
// pour the drawing into a device; taking its place would destroy it.)
TEST(WindowSave, ASaveNeverReplacesAPipeASocketOrADevice)
{
    using namespace special_files;
    fpu::clear();
    QTemporaryDir dir;
    auto document = std::make_shared<Document>(QStringLiteral("Чертеж1"));
    IAcadModelSpace(document).AddBox(AcadPoint(0, 0, 0), 10, 20, 30);
    IAcadModelSpace(document).AddLine(AcadPoint(0, 0, 0), AcadPoint(5, 5, 0));
    DrawingWindow window(document);

    struct Target {
        const char* name;
        std::function<bool(const QString&)> make;
    };
    const auto linkTo = [](std::function<bool(const QString&)> make) {
        return [make](const QString& path) {
            const QString named = path + QStringLiteral(".цель");
            return make(named) && makeLink(path, QFileInfo(named).fileName());
        };
    };
    const Target targets[] = {
        {"pipe", makePipe},
        {"socket", makeSocket},
        {"device", makeDevice},
        {"link to a pipe", linkTo(makePipe)},
        {"link to a device", linkTo(makeDevice)},
    };
    QString shown;
    const DialogScript::Step acknowledge = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr) << "expected the error box";
        shown = box->text();
        box->accept();
    };
    struct Save {
        const char* name;
        std::function<bool(const QString&)> save;
    };
    const Save saves[] = {
        {"DXF",
         [&](const QString& path) {
             DialogScript script({acknowledge});
             const bool saved = window.writeDxf(path);
             EXPECT_EQ(script.answered(), 1);
             return saved;
         }},
        {"STEP",
         [&](const QString& path) {
             // Chosen in the dialog, which asks before it lets anything at
             // the path be replaced.
             DialogScript script({[&](QWidget* w) {
                                      auto* dialog = qobject_cast<QFileDialog*>(w);
                                      ASSERT_NE(dialog, nullptr) << "expected the file dialog";
                                      dialog->selectFile(path);
                                      QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
                                  },
                                  [](QWidget* w) {
                                      auto* box = qobject_cast<QMessageBox*>(w);
                                      ASSERT_NE(box, nullptr) << "expected the question whether to replace it";
                                      box->button(QMessageBox::Yes)->click();
                                  },
                                  acknowledge});
             const bool saved = window.saveAsStep();
             EXPECT_EQ(script.answered(), 3);
             return saved;
         }},
    };
    int made = 0;
    for (const Save& s : saves) {
        for (const Target& t : targets) {
            SCOPED_TRACE(std::string(s.name) + " into a " + t.name);
            const QString path =
                dir.filePath(QStringLiteral("чертеж %1 %2.%3").arg(made++).arg(QString::fromLatin1(t.name), s.name));
            if (!t.make(path)) {
                ADD_FAILURE() << "could not make it (a device needs the superuser)";
                continue;
            }
            // A pipe with a reader already, so that a save that wrote into it
            // would not wait.
            struct stat kind {};
            const bool pipe = ::stat(QFile::encodeName(path).constData(), &kind) == 0 && S_ISFIFO(kind.st_mode);
            const int reader = pipe ? ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
            const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                                  QDir::NoDotAndDotDot);
            const std::string was = describe(path), namedWas = describe(path + QStringLiteral(".цель"));
            shown.clear();
            EXPECT_FALSE(s.save(path));
            EXPECT_EQ(shown, QStringLiteral("Не удалось сохранить чертеж в файл %1.\nFile access denied.")
                                 .arg(QDir::toNativeSeparators(path)));
            EXPECT_EQ(describe(path), was);
            EXPECT_EQ(describe(path + QStringLiteral(".цель")), namedWas);
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                      before);
            if (reader >= 0) {
                char got[16];
                EXPECT_LE(::read(reader, got, sizeof got), 0) << "nothing went into the pipe";
                ::close(reader);
            }
            EXPECT_TRUE(document->modifiedSinceSave());
        }
    }
}

// A link to a file: the link stays a link (and so does a link it leads
// through), and the file it names takes the new drawing and keeps its
// permissions; nothing else is made or changed.
TEST(WindowSave, ASaveThroughALinkWritesTheFileItNames)
{
    using namespace special_files;
    fpu::clear();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("чертежи")));
    auto document = std::make_shared<Document>(QStringLiteral("Чертеж1"));
    IAcadModelSpace(document).AddBox(AcadPoint(0, 0, 0), 10, 20, 30);
    IAcadModelSpace(document).AddLine(AcadPoint(0, 0, 0), AcadPoint(5, 5, 0));
    DrawingWindow window(document);
    struct Case {
        const char* name;
        QString suffix;
        std::function<void(const QString&)> save;
        QByteArray holds; // what the written file holds
    };
    const Case cases[] = {
        {"DXF", QStringLiteral("dxf"), [&](const QString& path) { EXPECT_TRUE(window.writeDxf(path)); }, "\nENTITIES\n"},
        {"STEP", QStringLiteral("step"), [&](const QString& path) { document->saveAs(path); }, "ISO-10303-21;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "деталь.<suffix>" -> "чертежи/ссылка" -> "настоящий.<suffix>" beside it.
        const QString file = dir.filePath(QStringLiteral("чертежи/настоящий.") + c.suffix);
        const QString inner = dir.filePath(QStringLiteral("чертежи/ссылка"));
        const QString outer = dir.filePath(QStringLiteral("деталь.") + c.suffix);
        {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("the drawing saved before\n");
        }
        ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadGroup));
        ASSERT_TRUE(makeLink(inner, QStringLiteral("настоящий.") + c.suffix));
        ASSERT_TRUE(makeLink(outer, QStringLiteral("чертежи/ссылка")));
        const QStringList top = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QStringList within =
            QDir(dir.filePath(QStringLiteral("чертежи"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

        c.save(outer);
        EXPECT_EQ(describe(outer), "link 0,0 mode 777 to чертежи/ссылка");
        EXPECT_EQ(describe(inner), "link 0,0 mode 777 to настоящий." + c.suffix.toStdString());
        EXPECT_EQ(describe(file).substr(0, 19), "file 0,0 mode 640 o") << describe(file);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(c.holds));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), top);
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("чертежи"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  within);
        QFile::remove(outer);
        QFile::remove(inner);
        QFile::remove(file);
    }
}
