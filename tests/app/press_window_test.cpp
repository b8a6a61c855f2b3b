// A long press in the program's own window on an X display, stopped as the
// user stops it: "Отмена" clicked or Escape pressed through the X server.
// The program stays up, the drawing and the working fields stand as before
// the press, no error box shows, nothing is left waiting, and the next
// press draws. With the worker processes and with helper threads only.
#include "app/program_window.h"

#include "acad/interfaces.h"
#include "acad/press.h"
#include "acad/solids/workers.h"

#include <cmath>
#include <vector>

namespace {

using program::Stop;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = 10;
constexpr double kStep = 14;

double rowVolume(int n)
{
    const double ball = 4.0 / 3.0 * kPi * std::pow(kRadius, 3);
    const double lens = kPi * (4 * kRadius + kStep) * std::pow(2 * kRadius - kStep, 2) / 12;
    return n * ball - (n - 1) * lens;
}

struct Case {
    Stop how;
    bool processes;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << program::nameOf(c.how) << (c.processes ? ", worker processes" : ", helper threads");
}

class PressStopInTheWindow : public program::ProgramWindow, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        program::ProgramWindow::SetUp();
        acad::geom::workers::setEnabled(GetParam().processes);
    }
    void TearDown() override
    {
        acad::geom::workers::setEnabled(true);
        program::ProgramWindow::TearDown();
    }

    // A row of n balls united one into the next, a working field changed on
    // the way, as a panel's procedure does.
    bool pressRow(int n)
    {
        return shell::runProcedure([this, n] {
            acad::WorkingFields& f = form->fields();
            acad::IAcadModelSpace ms = f.ModelSpace();
            acad::IAcad3DSolid row = ms.AddSphere({0, 0, 0}, kRadius);
            for (int i = 1; i < n; ++i)
                row.Boolean(acad::acUnion, ms.AddSphere({i * kStep, 0, 0}, kRadius));
            f.NewSolid = row;
            f.Dim00 = n;
            f.LineStart = acad::AcadPoint(1, 2, 3);
        });
    }
};

TEST_P(PressStopInTheWindow, LeavesTheProgramRunningAndTheDrawingAsItStood)
{
    acad::WorkingFields& f = form->fields();
    acad::IAcad3DSolid box = f.ModelSpace().AddBox({-100, 0, 0}, 10, 20, 30);
    f.Dim00 = 7;
    f.LineStart = acad::AcadPoint(4, 5, 6);
    const int before = f.ModelSpace().Count();

    program::StopWhen stop(GetParam().how, [](QProgressDialog*) { return true; });
    EXPECT_TRUE(pressRow(150));
    ASSERT_TRUE(stop.stopped()) << "the press ended before its dialog showed";
    asTheNextProcedure();

    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(u'|').toStdString();
    EXPECT_EQ(f.ModelSpace().Count(), before);
    EXPECT_NEAR(box.Volume(), 6000, 1e-9);
    EXPECT_EQ(double(f.Dim00), 7);
    EXPECT_EQ(f.LineStart.v[0], 4);
    EXPECT_TRUE(f.NewSolid.isNull());
    EXPECT_FALSE(acad::press::finishing());
    EXPECT_FALSE(acad::geom::workers::stopped());
    EXPECT_EQ(shell::pressProgressDialog(), nullptr);

    // The next press draws as ever.
    ASSERT_TRUE(pressRow(5)) << boxes.join(u'|').toStdString();
    EXPECT_NEAR(f.NewSolid.Volume(), rowVolume(5), 1e-6 * rowVolume(5));
    EXPECT_EQ(double(f.Dim00), 5);
}

INSTANTIATE_TEST_SUITE_P(Ways, PressStopInTheWindow,
                         ::testing::Values(Case{Stop::Button, true}, Case{Stop::Escape, true},
                                           Case{Stop::Button, false}, Case{Stop::Escape, false}),
                         [](const auto& info) {
                             return std::string(program::nameOf(info.param.how))
                                 + (info.param.processes ? "_processes" : "_threads");
                         });

} // namespace
