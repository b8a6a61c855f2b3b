// The saves and the kernel's own file systems (proc, sys, cgroup, ...): a
// drawing saved as DXF or STEP to one of their files, straight or through
// a link, or into one of their folders, is refused with "File access
// denied." and nothing there changes.
#include "acad/drawing_fixture.h"
#include "acad/files/dxf.h"
#include "support/odd_files.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

using namespace acad;

using SystemFiles = DrawingTest;

TEST_F(SystemFiles, SavesRefuseThemAndLeaveThemAsTheyWere)
{
    using namespace special_files;
    ms().AddLine(AcadPoint(0, 0, 0), AcadPoint(10, 5, 0));
    ms().AddBox(AcadPoint(0, 0, 0), 1, 2, 3);
    QTemporaryDir dir;
    struct Target {
        QString path;  // what the save is given, without its extension
        QString named; // the file a link at the path names, if any
    };
    const QString link = dir.filePath(QStringLiteral("чертеж"));
    std::vector<Target> targets = {
        {link, QStringLiteral("/proc/self/comm")},       // this process's name, which its owner may write
        {QStringLiteral("/proc/self/чертеж"), QString()}, // a new file in a folder of proc
        {QStringLiteral("/sys/kernel/чертеж"), QString()},
    };
    for (const QString& file : systemFiles())
        targets.push_back({link, file});
    const std::pair<const char*, std::function<void(const QString&)>> saves[] = {
        {".dxf", [&](const QString& path) { saveDxf(doc(), path); }},
        {".step", [&](const QString& path) { connection.Document().SaveAs(path); }},
    };
    for (const Target& t : targets) {
        for (const auto& [extension, save] : saves) {
            const QString path = t.path + QString::fromLatin1(extension);
            SCOPED_TRACE(testing::Message() << path.toStdString() << " " << t.named.toStdString());
            if (!t.named.isEmpty())
                ASSERT_TRUE(makeLink(path, t.named));
            const QString end = t.named.isEmpty() ? path : t.named;
            const auto contents = [&] {
                QFile file(end);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
            };
            const QByteArray was = contents();
            const std::string linkWas = describe(path);
            QString message;
            try {
                save(path);
            } catch (const EInOutError& e) {
                message = e.message();
            }
            EXPECT_EQ(message, QStringLiteral("File access denied"));
            EXPECT_EQ(contents(), was);
            EXPECT_EQ(describe(path), linkWas);
            if (!t.named.isEmpty())
                QFile::remove(path);
        }
    }
}
