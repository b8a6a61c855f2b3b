// The pose file: what a save writes, what a load reads back, and the
// failures that leave the saved pose and the edits as they were.
#include "figure_fixture.h"
#include "acad/numbers.h"
#include "support/full_disk.h"
#include "support/odd_files.h"

#include <QCheckBox>
#include <QDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

using PoseFile = FigureTest;

TEST_F(PoseFile, SaveAfterTheInitialPoseWritesTheHundredfoldsWithCrLf)
{
    initialPose();
    control<QCheckBox>("Panel59", "CheckBox2")->setChecked(true);
    save();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    EXPECT_EQ(poseFile(), initialPoseFile());
    EXPECT_EQ(poseFile().count("\r\n"), 123);
    // The buffer holds the last line, Dim01 the last hundredfold.
    EXPECT_EQ(text("Panel61", "Edit202"), "11000");
    EXPECT_EQ(fields().Dim01, 11000);
    EXPECT_EQ(count(), 0);
}

TEST_F(PoseFile, EveryEditHasItsOwnLineBothWays)
{
    // Line n holds n: the file shows which edit went to which line.
    for (int line = 1; line <= 123; ++line)
        lineEdit(line)->setText(QString::number(line));
    save();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    QByteArray expected;
    for (int line = 1; line <= 123; ++line)
        expected += QByteArray::number(line * 100) + "\r\n";
    EXPECT_EQ(poseFile(), expected);

    setRecordTexts(QStringList(123, QStringLiteral("x")));
    load();
    EXPECT_TRUE(errors.isEmpty());
    for (int line = 1; line <= 96; ++line)
        EXPECT_EQ(lineEdit(line)->text(), dec(QString::number(line) + ".00")) << "line " << line;
    for (int line = 97; line <= 123; ++line)
        EXPECT_EQ(lineEdit(line)->text(), QString::number(line)) << "line " << line;
    EXPECT_EQ(fields().Dim01, 123);
}

TEST_F(PoseFile, SaveAndLoadRestoreTheInitialPose)
{
    initialPose();
    const QStringList before = recordTexts();
    save();
    setRecordTexts(QStringList(123, QString()));
    control<QCheckBox>("Panel59", "CheckBox1")->setChecked(true);
    load();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(recordTexts(), before);
    // A load opens no page, draws nothing and leaves the check boxes.
    EXPECT_TRUE(control<QCheckBox>("Panel59", "CheckBox1")->isChecked());
    EXPECT_EQ(panel("Panel59")->size(), QSize(0, 0));
    EXPECT_EQ(count(), 0);
}

TEST_F(PoseFile, ValuesAreRoundedToHundredthsHalvesAwayFromZero)
{
    struct Case {
        const char* typed; // with '.'
        QByteArray line;
        const char* loaded; // with '.'
    };
    const Case cases[] = {
        {"0.125", "13", "0.13"},       {"-0.125", "-13", "-0.13"},   {"-45", "-4500", "-45.00"},
        // The hundredfolds of 1.005 and 0.285 are stored a little below
        // the half (100.49999999999998..., 28.499999999999996...).
        {"1.005", "100", "1.00"},      {"0.285", "28", "0.28"},      {"-0.285", "-28", "-0.28"},
        {"-0.004", "0", "0.00"},       {"12.3e1", "12300", "123.00"},
        // Too large for seven digits: all the digits of the hundredfold.
        {"250000", "25000000", "250000.00"},
    };
    for (const Case& c : cases) {
        initialPose();
        lineEdit(5)->setText(dec(c.typed));
        save();
        ASSERT_TRUE(errors.isEmpty()) << c.typed << ": " << errors.join(' ').toStdString();
        EXPECT_EQ(poseFile().split('\n')[4], c.line + "\r") << c.typed;
        lineEdit(5)->clear();
        load();
        EXPECT_EQ(lineEdit(5)->text(), dec(c.loaded)) << c.typed;
    }
}

TEST_F(PoseFile, ReaderSkipsBlankLinesAndTheRestOfALine)
{
    struct Case {
        const char* name;
        QByteArray head; // the first values; the rest of the initial file follows
        const char* first, *second;
    };
    const Case cases[] = {
        {"empty lines", "\r\n\r\n150\r\n\r\n  \r\n-250\r\n", "1.50", "-2.50"},
        {"a second number on a line", "150 7\r\n8\r\n", "1.50", "0.08"},
        {"tabs", "\t150\t9\r\n\t 8\r\n", "1.50", "0.08"},
        {"exponent and fraction", "1.5e2\r\n+2.5E+1\r\n", "1.50", "0.25"},
        {"LF line ends", "150\n8\n", "1.50", "0.08"},
    };
    for (const Case& c : cases) {
        QByteArray bytes = c.head;
        bytes += initialPoseFile().split('\n').mid(2).join('\n');
        writePoseFile(bytes);
        setRecordTexts(QStringList(123, QString()));
        load();
        ASSERT_TRUE(errors.isEmpty()) << c.name << ": " << errors.join(' ').toStdString();
        EXPECT_EQ(lineEdit(1)->text(), dec(c.first)) << c.name;
        EXPECT_EQ(lineEdit(2)->text(), dec(c.second)) << c.name;
        EXPECT_EQ(lineEdit(3)->text(), dec("0.00")) << c.name;
        EXPECT_EQ(lineEdit(123)->text(), "110") << c.name;
    }
}

TEST_F(PoseFile, ShortFileLeavesTheMissingValuesZeroAndColoursAreRounded)
{
    QByteArray bytes;
    for (int line = 1; line <= 96; ++line)
        bytes += "100\r\n";
    bytes += "25350\r\n25349\r\n-50\r\n7\r\n";
    writePoseFile(bytes);
    load();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    EXPECT_EQ(lineEdit(96)->text(), dec("1.00"));
    EXPECT_EQ(lineEdit(97)->text(), "254");
    EXPECT_EQ(lineEdit(98)->text(), "253");
    EXPECT_EQ(lineEdit(99)->text(), "-1");
    EXPECT_EQ(lineEdit(100)->text(), "0");
    for (int line = 101; line <= 123; ++line)
        EXPECT_EQ(lineEdit(line)->text(), "0") << "line " << line;
    EXPECT_EQ(fields().Dim01, 0);

    writePoseFile("");
    initialPose();
    load();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(lineEdit(1)->text(), dec("0.00"));
    EXPECT_EQ(lineEdit(123)->text(), "0");
}

TEST_F(PoseFile, LoadFailuresChangeNoEdit)
{
    initialPose();
    lineEdit(7)->setText(num(33));
    const QStringList before = recordTexts();

    load();
    EXPECT_EQ(errors, QStringList{"File not found."});
    EXPECT_EQ(recordTexts(), before);

    struct Case {
        const char* name;
        int line;
        QByteArray value;
    };
    const Case bad[] = {
        {"letters", 50, "abc"}, {"comma", 2, "1,5"}, {"digits and letters", 123, "110x"}, {"two points", 60, "1.2.3"},
    };
    for (const Case& c : bad) {
        errors.clear();
        QList<QByteArray> lines = initialPoseFile().split('\n');
        lines[c.line - 1] = c.value + "\r";
        writePoseFile(lines.join('\n'));
        load();
        EXPECT_EQ(errors, QStringList{"Invalid numeric input."}) << c.name;
        EXPECT_EQ(recordTexts(), before) << c.name;
    }

    errors.clear();
    QFile::remove(QStringLiteral("M0_P0.db"));
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("M0_P0.db")));
    load();
    EXPECT_EQ(errors, QStringList{"File access denied."});
    EXPECT_EQ(recordTexts(), before);
}

TEST_F(PoseFile, FailedSaveKeepsTheSavedPose)
{
    initialPose();
    lineEdit(3)->setText(num(-12.5));
    save();
    const QByteArray saved = poseFile();
    ASSERT_EQ(saved.split('\n')[2], "-1250\r");

    // An empty angle stops the save at that edit, before the file is touched.
    initialPose();
    lineEdit(40)->clear();
    save();
    EXPECT_EQ(errors, QStringList{notAFloat("")});
    EXPECT_EQ(poseFile(), saved);
    EXPECT_EQ(text("Panel61", "Edit202"), "11000");
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"M0_P0.db"});

    // A colour that is not a number, with no file yet: none is made.
    errors.clear();
    QFile::remove(QStringLiteral("M0_P0.db"));
    initialPose();
    lineEdit(110)->setText("1e");
    save();
    EXPECT_EQ(errors, QStringList{notAFloat("1e")});
    EXPECT_FALSE(QFile::exists(QStringLiteral("M0_P0.db")));
}

// A disk that runs full while the pose is written: the error box says so,
// and the pose saved before stays, with nothing beside it.
TEST_F(PoseFile, FullDiskKeepsTheSavedPose)
{
    initialPose();
    save();
    const QByteArray saved = poseFile();
    ASSERT_EQ(saved.size(), initialPoseFile().size());
    lineEdit(3)->setText(num(-12.5));
    {
        FullDisk full(200);
        save();
    }
    EXPECT_EQ(errors, QStringList{"Disk full."});
    EXPECT_EQ(poseFile(), saved);
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"M0_P0.db"});
    // With room again the save goes through.
    errors.clear();
    save();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(poseFile().split('\n')[2], "-1250\r");
}

TEST_F(PoseFile, SaveOverAFileThatMayNotBeWritten)
{
    initialPose();
    // A directory in the file's place cannot be written.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("M0_P0.db")));
    save();
    EXPECT_EQ(errors, QStringList{"File access denied."});
    EXPECT_TRUE(QFileInfo(QStringLiteral("M0_P0.db")).isDir());
    ASSERT_TRUE(QDir().rmdir(QStringLiteral("M0_P0.db")));

    // A read-only file (the superuser may write it anyway).
    errors.clear();
    writePoseFile("12\r\n");
    QFile::setPermissions(QStringLiteral("M0_P0.db"), QFileDevice::ReadOwner | QFileDevice::ReadUser);
    save();
    if (geteuid() != 0) {
        EXPECT_EQ(errors, QStringList{"File access denied."});
        EXPECT_EQ(poseFile(), "12\r\n");
    }
    QFile::setPermissions(QStringLiteral("M0_P0.db"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A pipe, a socket, a device or a file of the kernel's own named M0_P0.db:
// the save refuses it and it stays what it was, with nothing beside it.
TEST_F(PoseFile, SaveNeverReplacesAPipeASocketOrADevice)
{
    using namespace special_files;
    const QString name = QStringLiteral("M0_P0.db");
    struct Case {
        const char* name;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"pipe", [&] { return makePipe(name); }},
        {"socket", [&] { return makeSocket(name); }},
        {"device", [&] { return makeDevice(name); }},
        {"link to a pipe", [&] { return makePipe(QStringLiteral("труба")) && makeLink(name, QStringLiteral("труба")); }},
        // This process's name, a file of proc that its owner may write.
        {"link to a file of the kernel's own", [&] { return makeLink(name, QStringLiteral("/proc/self/comm")); }},
    };
    initialPose();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        ASSERT_TRUE(c.make()) << "could not make it (a device needs the superuser)";
        const QStringList before = QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        const std::string was = describe(name);
        save();
        EXPECT_EQ(errors, QStringList{"File access denied."});
        EXPECT_EQ(describe(name), was);
        EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot), before);
        QFile::remove(name);
        QFile::remove(QStringLiteral("труба"));
    }
}

// M0_P0.db a link, through a second link, to a pose kept elsewhere: the save
// writes that pose, which keeps its permissions, and the links stay links.
TEST_F(PoseFile, SaveThroughALinkWritesThePoseItNames)
{
    using namespace special_files;
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("позы")));
    writePoseFile("12\r\n");
    ASSERT_TRUE(QFile::rename(QStringLiteral("M0_P0.db"), QStringLiteral("позы/стоя.db")));
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("позы/стоя.db"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    ASSERT_TRUE(makeLink(QStringLiteral("позы/текущая"), QStringLiteral("стоя.db")));
    ASSERT_TRUE(makeLink(QStringLiteral("M0_P0.db"), QStringLiteral("позы/текущая")));
    initialPose();
    save();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    EXPECT_EQ(describe(QStringLiteral("M0_P0.db")), "link 0,0 mode 777 to позы/текущая");
    EXPECT_EQ(describe(QStringLiteral("позы/текущая")), "link 0,0 mode 777 to стоя.db");
    EXPECT_EQ(describe(QStringLiteral("позы/стоя.db")).substr(0, 17), "file 0,0 mode 640");
    EXPECT_EQ(poseFile(), initialPoseFile());
    EXPECT_EQ(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("M0_P0.db"), QStringLiteral("позы")}));
    EXPECT_EQ(QDir(QStringLiteral("позы")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("стоя.db"), QStringLiteral("текущая")}));
}

// What cannot be a pose file ends the load at once with the error box and
// changes no edit: a pipe (read, it would wait for a writer), a socket, a
// device or a link to the system's endless zeros (read, they never end),
// and a file too large to be a pose (the reader takes no more than a pose
// file could hold).
TEST_F(PoseFile, LoadRefusesWhatCannotBeAPoseAtOnce)
{
    using namespace special_files;
    const QString name = QStringLiteral("M0_P0.db");
    initialPose();
    lineEdit(7)->setText(num(33));
    const QStringList before = recordTexts();

    // Should a load wait on the pipe all the same, a writer that comes and
    // goes at once ends its wait, so that the test fails instead of hanging.
    std::atomic<bool> over{false};
    std::thread writer([&] {
        while (!over) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const int fd = ::open("M0_P0.db", O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
    });
    struct Case {
        const char* name;
        std::function<bool()> make;
        const char* error;
    };
    const Case cases[] = {
        {"pipe", [&] { return makePipe(name); }, "File access denied."},
        {"socket", [&] { return makeSocket(name); }, "File access denied."},
        {"device", [&] { return makeDevice(name); }, "File access denied."},
        {"link to the system's zeros", [&] { return makeLink(name, QStringLiteral("/dev/zero")); },
         "File access denied."},
        {"8 GB", [&] { return makeHugeFile(name, 8LL << 30); }, "Invalid numeric input."},
        {"2 GB", [&] { return makeHugeFile(name, 2LL << 30); }, "Invalid numeric input."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        ASSERT_TRUE(c.make()) << "could not make it (a device needs the superuser)";
        {
            // A reader that swallowed it all would fail here at once.
            MemoryCap cap(256 << 20);
            load();
        }
        EXPECT_EQ(errors, QStringList{c.error});
        EXPECT_EQ(recordTexts(), before);
        QFile::remove(name);
    }
    over = true;
    writer.join();
}

// M0_P0.db a link to a file of the kernel's own file systems: the load
// refuses it as it refuses a device, without reading a byte of it (reading
// the kernel's log takes it from everyone else; a file that holds a number,
// as many of them do, was loaded as a pose).
TEST_F(PoseFile, LoadRefusesTheSystemsOwnFilesUnread)
{
    using namespace special_files;
    const QString name = QStringLiteral("M0_P0.db");
    initialPose();
    const QStringList before = recordTexts();
    std::vector<QString> targets = systemFiles();
    targets.push_back(QString::fromLatin1(kProcessMap)); // whose reading the count of bytes shows
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        errors.clear();
        ASSERT_TRUE(makeLink(name, target));
        const BytesRead read;
        load();
        const long long bytes = read.since();
        EXPECT_EQ(errors, QStringList{"File access denied."});
        EXPECT_EQ(recordTexts(), before);
        // What a pose's load reads otherwise: nothing of the file.
        EXPECT_LT(bytes, 512) << "bytes read during the load";
        QFile::remove(name);
    }
}

// The largest pose file read: a pose with a megabyte of notes after it
// loads, a byte more is too large.
TEST_F(PoseFile, AFileOfAMegabyteLoadsAByteMoreIsRefused)
{
    const int megabyte = 1 << 20;
    QByteArray bytes = initialPoseFile();
    bytes.replace(0, 6, "123456");
    bytes += QByteArray(megabyte - bytes.size() - 2, ' ') + "\r\n";
    ASSERT_EQ(bytes.size(), megabyte);
    writePoseFile(bytes);
    setRecordTexts(QStringList(123, QStringLiteral("1")));
    load();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    EXPECT_EQ(lineEdit(1)->text(), dec("1234.56"));
    EXPECT_EQ(lineEdit(123)->text(), "110");

    writePoseFile(bytes + " ");
    setRecordTexts(QStringList(123, QStringLiteral("1")));
    load();
    EXPECT_EQ(errors, QStringList{"Invalid numeric input."});
    EXPECT_EQ(lineEdit(1)->text(), "1");
}

// A number too small for a double reads as 0, in the file as in the edits;
// one too large for it is no number, in both.
TEST_F(PoseFile, ANumberTooSmallForADoubleIsZeroTooLargeIsNone)
{
    initialPose();
    lineEdit(3)->setText(QStringLiteral("1e-400"));
    save();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    EXPECT_EQ(poseFile().split('\n')[2], "0\r");

    QList<QByteArray> lines = initialPoseFile().split('\n');
    lines[2] = "1e-400\r";
    lines[3] = "-2.5e-330\r";
    writePoseFile(lines.join('\n'));
    setRecordTexts(QStringList(123, QStringLiteral("1")));
    load();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
    EXPECT_EQ(lineEdit(3)->text(), dec("0.00"));
    EXPECT_EQ(lineEdit(4)->text(), dec("0.00"));
    EXPECT_EQ(lineEdit(123)->text(), "110");

    lineEdit(3)->setText(QStringLiteral("1e400"));
    save();
    EXPECT_EQ(errors, QStringList{notAFloat("1e400")});
    errors.clear();
    lines[2] = "1e400\r";
    writePoseFile(lines.join('\n'));
    load();
    EXPECT_EQ(errors, QStringList{"Invalid numeric input."});
}

// The largest values a user types into the height and an angle: the file
// holds every digit of their hundredfolds and loads them back as the edits
// show such values; a value whose hundredfold is beyond a double stops the
// save before the file is touched.
TEST_F(PoseFile, TheLargestValuesSaveWithEveryDigitAndLoadBack)
{
    struct Case {
        const char* typed;
        const char* shown; // after the load; none: the save is refused
    };
    const Case cases[] = {
        {"1e15", "1E15"}, {"1e100", "1E100"}, {"1e238", "1E238"}, {"1e300", "1E300"},
        {"1.7976931348623157e308", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        initialPose();
        save();
        errors.clear();
        const QString typed = dec(QString::fromLatin1(c.typed));
        for (const int line : {1, 2}) // the height and an angle
            lineEdit(line)->setText(typed);
        save();
        if (!c.shown) {
            EXPECT_EQ(errors, QStringList{"Floating point overflow."});
            EXPECT_EQ(poseFile(), initialPoseFile());
            continue;
        }
        ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
        // Every digit of the hundredfold as the double holds it.
        const QList<QByteArray> lines = poseFile().split('\n');
        const QByteArray written = lines[0].chopped(1);
        EXPECT_EQ(lines[1].chopped(1), written);
        EXPECT_TRUE(std::all_of(written.begin(), written.end(), [](char d) { return d >= '0' && d <= '9'; }));
        EXPECT_EQ(written.toDouble(), acad::StrToFloat(typed) * 100);
        setRecordTexts(QStringList(123, QStringLiteral("1")));
        load();
        ASSERT_TRUE(errors.isEmpty()) << errors.join(' ').toStdString();
        EXPECT_EQ(lineEdit(1)->text(), dec(QString::fromLatin1(c.shown)));
        EXPECT_EQ(lineEdit(2)->text(), dec(QString::fromLatin1(c.shown)));
        EXPECT_EQ(lineEdit(123)->text(), "110");
    }
}
