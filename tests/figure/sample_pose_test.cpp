// The sample pose that comes with the program, «Пример»: a worker stepping
// forward with his right foot and reaching forward with his right hand, his
// head turned and a little bowed. Copied under the pose file's name, as the
// figure panel's help says, it loads into the pages and draws; it is just
// what the panel's own save writes for that pose.
#include "figure/assembly.h"
#include "figure/stretches.h"

#include "figure_fixture.h"

#include <gp_XYZ.hxx>

#include <cmath>
#include <map>

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A joint `length` on from p along the segment of angles a, b (degrees,
// offsets included), in the figure's frame: X to its left, Y up, Z forward.
gp_XYZ along(const gp_XYZ& p, double length, double a, double b)
{
    a *= pi / 180, b *= pi / 180;
    return p + length * gp_XYZ(std::sin(a) * std::cos(b), std::cos(a) * std::cos(b), -std::sin(b));
}

class SamplePose : public FigureTest {
protected:
    // The sample copied under the pose file's name, and loaded.
    void loadSample()
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(TORVIL_PROGRAM_SAMPLE_POSE), QStringLiteral("M0_P0.db")));
        load();
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u' ').toStdString();
    }
    void expectPoint(double x, double y, double z, const gp_XYZ& expected)
    {
        EXPECT_NEAR(x, expected.X(), 1e-9);
        EXPECT_NEAR(y, expected.Y(), 1e-9);
        EXPECT_NEAR(z, expected.Z(), 1e-9);
    }
};

} // namespace

TEST_F(SamplePose, LiesBesideTheProgramAndLoadsAsThePanelSavedIt)
{
    const QByteArray sample = bytesOf(QStringLiteral(TORVIL_SAMPLE_POSE));
    ASSERT_EQ(sample.count("\r\n"), 123);
    EXPECT_EQ(bytesOf(QStringLiteral(TORVIL_PROGRAM_SAMPLE_POSE)), sample) << "a start from the build folder finds it";

    loadSample();
    // Lines of the pose file and their angles; every other angle is 0 and
    // the colours are those of the initial pose.
    const std::map<int, const char*> posed = {
        {1, "1755.50"},  {3, "10.00"},   {6, "-80.00"},  {8, "-80.00"}, {9, "-70.00"},
        {10, "-80.00"},  {11, "70.00"},  {14, "80.00"},  {16, "80.00"}, {18, "-80.00"},
        {25, "10.00"},   {27, "-20.00"}, {29, "10.00"},  {31, "25.00"}, {36, "20.00"},
    };
    for (int line = 1; line <= 96; ++line) {
        const auto it = posed.find(line);
        EXPECT_EQ(lineEdit(line)->text(), dec(QLatin1String(it == posed.end() ? "0.00" : it->second))) << line;
    }
    for (int k = 0; k < 27; ++k)
        EXPECT_EQ(lineEdit(97 + k)->text(), QString::number(kInitialColours[k])) << 97 + k;

    // Saved again by the panel, it is the same file.
    ASSERT_TRUE(QFile::remove(QStringLiteral("M0_P0.db")));
    save();
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_EQ(poseFile(), sample);
}

// The arms of the sample: the right one hangs, its forearm and hand reach
// forward; the left one hangs alongside the body.
TEST_F(SamplePose, RightForearmReachesForwardAndTheLeftArmHangs)
{
    loadSample();
    runStretch([&](figure::Assembly& a) {
        acad::WorkingFields& f = fields();
        f.Dim05 = 0, f.Dim06 = 561 * a.s(), f.Dim09 = 0; // the girdle centre of the initial pose
        f.BodySolid = f.ModelSpace().AddSphere(acad::AcadPoint(0, 561 * a.s(), 0), 1);
        figure::arms(a);
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.front().toStdString();
    const acad::WorkingFields& f = fields();
    const gp_XYZ rightElbow = along(gp_XYZ(-190.64, 561, 0), 250.94, -170, 0);
    expectPoint(f.Dim05, f.Dim06, f.Dim09, rightElbow);
    const gp_XYZ rightWrist = along(rightElbow, 232.58, -170, -70);
    expectPoint(f.Dim33, f.Dim34, f.Dim35, rightWrist);
    EXPECT_GT(rightWrist.Z(), 200) << "the wrist stands well in front of the body";
    expectPoint(f.Dim27, f.Dim28, f.Dim29, along(gp_XYZ(190.64, 561, 0), 250.94, 170, 0));
    EXPECT_LT(f.Dim28, 561 - 240) << "the left elbow hangs";
    EXPECT_EQ(count(), 1);
}

// The legs of the sample: the right thigh forward, the left one back, both
// knees bent.
TEST_F(SamplePose, RightFootStepsForward)
{
    loadSample();
    runStretch([&](figure::Assembly& a) {
        fields().BodySolid = fields().ModelSpace().AddSphere(acad::AcadPoint(0, 0, 1000), 1);
        figure::legs(a);
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.front().toStdString();
    const acad::WorkingFields& f = fields();
    // The thighs hang from the hip joints at x = ±85 by 450.
    expectPoint(f.Dim05, f.Dim06, f.Dim09, along(gp_XYZ(-85, 0, 0), 450, 180, -20));
    expectPoint(f.Dim27, f.Dim28, f.Dim29, along(gp_XYZ(85, 0, 0), 450, -180, 10));
    EXPECT_GT(f.Dim09, 150) << "the right knee forward";
    EXPECT_LT(f.Dim29, -75) << "the left knee back";
    EXPECT_EQ(count(), 1);
}
