// The worker figure's "3D" in the program's own window on an X display, the
// sample pose «Пример» loaded as the user loads it. Stopped as the user stops
// it, by "Отмена" or Escape through the X server, at moments early in the
// press (as soon as the dialog shows, among the skins' runs): the program
// stays up, the drawing, the working fields and the pose stand as before the
// press, no error box shows and nothing is left waiting. The stops late in
// the press, while the figure is shown, and the press run to its end after a
// stop, with its bar and its figure on screen, are in
// figure_late_stop_test.cpp: each of those presses costs minutes.
#include "figure_press_window.h"

#include <string>

namespace {

using figure_press::FigurePress;
using program::Stop;

// A moment of the press: a share of the progress bar reached.
struct Moment {
    const char* name;
    Stop how;
    bool processes;
    double share;
};

void PrintTo(const Moment& m, std::ostream* os)
{
    *os << m.name << ", " << program::nameOf(m.how) << (m.processes ? ", worker processes" : ", helper threads");
}

class FigureStop : public FigurePress, public ::testing::WithParamInterface<Moment> {
protected:
    void SetUp() override
    {
        FigurePress::SetUp();
        acad::geom::workers::setEnabled(GetParam().processes);
    }
};

TEST_P(FigureStop, LeavesTheProgramRunningAndTheDrawingAsItStood)
{
    const Moment& m = GetParam();
    ASSERT_NO_FATAL_FAILURE(drawTheBox());
    expectStoppedAsItStood(m.how, [&m](QProgressDialog* d) { return d->value() >= m.share * d->maximum(); });
}

// Moments early in the press, each way of stopping, with the worker
// processes and with helper threads only.
const Moment kEarly{"as the dialog shows", Stop::Button, true, 0.0};
const Moment kEarlyThreads{"as the dialog shows", Stop::Escape, false, 0.0};
const Moment kSkins{"among the skins' runs", Stop::Escape, true, 0.25};
const Moment kSkinsThreads{"among the skins' runs", Stop::Button, false, 0.2};

INSTANTIATE_TEST_SUITE_P(Moments, FigureStop, ::testing::Values(kEarly, kEarlyThreads, kSkins, kSkinsThreads),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name + '_' + program::nameOf(info.param.how)
                                    + (info.param.processes ? "_processes" : "_threads");
                         });

} // namespace
