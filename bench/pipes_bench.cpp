// Speed of the pipe-fitting panels: one part drawn through its panel, from
// the press of its "3D" button to the coloured solid (the head and the bend
// also with their "2D" section, the square flange's drawing by itself).
#include "parts/pipes/pipes_panels.h"

#include "bench/kernel_bench.h"
#include "bench/panel_bench.h"

#include "acad/fields.h"
#include "acad/interfaces.h"
#include "acad/model.h"
#include "app/shell/errorbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench::Texts;

// One part drawn through its panel, pressed again and again.
void drawPart(benchmark::State& state, const char* panelName, const Texts& texts, const char* button,
              const char* secondButton = nullptr)
{
    bench::drawPart(state, &pipes::createPanels, panelName, texts, button, secondButton);
}

const Texts kHead{{"Edit1", "1000"}, {"Edit2", "250"}, {"Edit3", "40"}, {"Edit4", "10"}};
const Texts kBend{{"Edit50", "100"}, {"Edit51", "5"}, {"Edit52", "150"}, {"Edit53", "90"}};
const Texts kSquareFlange{{"Edit70", "100"}, {"Edit71", "70"}, {"Edit72", "10"},
                          {"Edit73", "40"},  {"Edit74", "11"}, {"Edit75", "12"}};

void EllipticHead(benchmark::State& state)
{
    drawPart(state, "Panel1", kHead, "BitBtn2");
}

void EllipticHeadWithSection(benchmark::State& state)
{
    drawPart(state, "Panel1", kHead, "BitBtn2", "BitBtn1");
}

void PipeBend(benchmark::State& state)
{
    drawPart(state, "Panel41", kBend, "BitBtn31");
}

void PipeBendWithSection(benchmark::State& state)
{
    drawPart(state, "Panel41", kBend, "BitBtn31", "BitBtn32");
}

void SquareFlange(benchmark::State& state)
{
    drawPart(state, "Panel50", kSquareFlange, "BitBtn45");
}

void SquareFlangeDrawing(benchmark::State& state)
{
    drawPart(state, "Panel50", kSquareFlange, "BitBtn44");
}

void FlatFlange4Holes(benchmark::State& state)
{
    drawPart(state, "Panel57",
             {{"Edit91", "125"}, {"Edit92", "16"}, {"Edit93", "4"}, {"Edit94", "18"}, {"Edit95", "57"}, {"Edit96", "5"},
              {"Edit97", "70"}, {"Edit98", "160"}, {"Edit99", "2"}, {"Edit100", "3"}, {"Edit101", "1"}},
             "BitBtn52");
}

void FlatFlange24Holes(benchmark::State& state)
{
    drawPart(state, "Panel57",
             {{"Edit91", "950"}, {"Edit92", "30"}, {"Edit93", "24"}, {"Edit94", "33"}, {"Edit95", "820"},
              {"Edit96", "10"}, {"Edit97", "850"}, {"Edit98", "1015"}, {"Edit99", "3"}, {"Edit100", "4"},
              {"Edit101", "2"}},
             "BitBtn52");
}

} // namespace

BENCHMARK(EllipticHead)->Unit(benchmark::kMillisecond);
BENCHMARK(EllipticHeadWithSection)->Unit(benchmark::kMillisecond);
BENCHMARK(PipeBend)->Unit(benchmark::kMillisecond);
BENCHMARK(PipeBendWithSection)->Unit(benchmark::kMillisecond);
BENCHMARK(SquareFlange)->Unit(benchmark::kMillisecond);
BENCHMARK(SquareFlangeDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(FlatFlange4Holes)->Unit(benchmark::kMillisecond);
BENCHMARK(FlatFlange24Holes)->Unit(benchmark::kMillisecond);

// The ball connection and its row loader, the hose connections.
namespace {

// Row n of the ball connection's sizes loaded for the thread, then "3D"
// pressed again and again (the three bodies with their twelve box cuts);
// with loaderOnly the loader itself is pressed instead.
void ballConnection(benchmark::State& state, int n, bool gThread, bool loaderOnly)
{
    bench::PanelBench bench(&pipes::createPanels);
    bench.check(gThread ? "RadioButton31" : "RadioButton30", "Panel94");
    bench.type({{"Edit523", std::to_string(n).c_str()}}, "Panel122");
    QAbstractButton* load = bench.button("SpeedButton18", "Panel122");
    load->click();
    QAbstractButton* draw = bench.button("BitBtn86", "Panel94");
    acad::IAcadModelSpace ms = bench.ms();
    for (auto _ : state) {
        if (loaderOnly) {
            load->click();
            continue;
        }
        draw->click();
        state.PauseTiming();
        if (!bench.failure.isEmpty() || ms.Count() != 3) {
            state.SkipWithError(bench.failure.toStdString().c_str());
            break;
        }
        bench.clearDrawing();
        state.ResumeTiming();
    }
    if (!bench.failure.isEmpty())
        state.SkipWithError(bench.failure.toStdString().c_str());
}

void BallConnectionG(benchmark::State& state)
{
    ballConnection(state, 3, true, false);
}

void BallConnectionK(benchmark::State& state)
{
    ballConnection(state, 3, false, false);
}

void BallConnectionRowLoader(benchmark::State& state)
{
    ballConnection(state, 7, true, true);
}

const Texts kHose{{"Edit331", "5"},  {"Edit332", "10"}, {"Edit333", "12"}, {"Edit334", "6"},  {"Edit335", "60"},
                  {"Edit336", "25"}, {"Edit337", "18"}, {"Edit338", "8"},  {"Edit339", "30"}, {"Edit340", "24"},
                  {"Edit341", "22"}, {"Edit342", "3"},  {"Edit343", "26"}, {"Edit344", "24"}, {"Edit345", "22"},
                  {"Edit346", "27"}, {"Edit347", "12"}, {"Edit348", "24"}, {"Edit349", "0"},  {"Edit350", "1"},
                  {"Edit351", "2"},  {"Edit352", "0"},  {"Edit353", "1"},  {"Edit354", "2"}};

void HoseConnectionG(benchmark::State& state)
{
    drawPart(state, "Panel91", kHose, "BitBtn88");
}

// The K switch is chosen by pressing it before "3D" each time.
void HoseConnectionK(benchmark::State& state)
{
    drawPart(state, "Panel91", kHose, "RadioButton25", "BitBtn88");
}

} // namespace

BENCHMARK(BallConnectionG)->Unit(benchmark::kMillisecond);
BENCHMARK(BallConnectionK)->Unit(benchmark::kMillisecond);
BENCHMARK(BallConnectionRowLoader)->Unit(benchmark::kMillisecond);
BENCHMARK(HoseConnectionG)->Unit(benchmark::kMillisecond);
BENCHMARK(HoseConnectionK)->Unit(benchmark::kMillisecond);

// The pipe coupling with its ribs, built one by one and united with the body.
namespace {

void PipeCoupling4Ribs(benchmark::State& state)
{
    drawPart(state, "Panel89",
             {{"Edit371", "40"}, {"Edit372", "5"}, {"Edit373", "80"}, {"Edit374", "3"}, {"Edit375", "6"},
              {"Edit376", "14"}, {"Edit377", "80"}, {"Edit378", "4"}, {"Edit379", "2"}, {"Edit380", "2"},
              {"Edit381", "15"}, {"Edit382", "50"}, {"Edit383", "5"}, {"Edit384", "4"}},
             "BitBtn92");
}

void PipeCoupling24Ribs(benchmark::State& state)
{
    drawPart(state, "Panel89",
             {{"Edit371", "200"}, {"Edit372", "8"}, {"Edit373", "160"}, {"Edit374", "5"}, {"Edit375", "10"},
              {"Edit376", "20"}, {"Edit377", "260"}, {"Edit378", "6"}, {"Edit379", "3"}, {"Edit380", "3"},
              {"Edit381", "30"}, {"Edit382", "100"}, {"Edit383", "5"}, {"Edit384", "24"}},
             "BitBtn92");
}

} // namespace

BENCHMARK(PipeCoupling4Ribs)->Unit(benchmark::kMillisecond);
BENCHMARK(PipeCoupling24Ribs)->Unit(benchmark::kMillisecond);

// The bare kernel constructions of the flat flange and the pipe coupling:
// the solids each press makes, placed as it places them, joined in one run
// of the kernel.
namespace {

constexpr double pi = kernel::pi;

const Texts kFlange24{{"Edit91", "950"}, {"Edit92", "30"},  {"Edit93", "24"},   {"Edit94", "33"},
                      {"Edit95", "820"}, {"Edit96", "10"},  {"Edit97", "850"},  {"Edit98", "1015"},
                      {"Edit99", "3"},   {"Edit100", "4"},  {"Edit101", "2"}};

// The flange's ring revolved about the X axis, and n chamfered holes, the
// hole made once and its copies turned about the axis.
TopoDS_Shape kernelFlatFlange(double D1, double b, double n, double d, double dv, double h, double D2, double D,
                              double z, double s, double fh)
{
    const TopoDS_Shape ring = kernel::revolved(kernel::face({{s, dv / 2},
                                                             {0, dv / 2 + s},
                                                             {0, D / 2 - z},
                                                             {z, D / 2},
                                                             {b - z, D / 2},
                                                             {b, D / 2 - z},
                                                             {b, D2 / 2 + h},
                                                             {b + h, D2 / 2},
                                                             {b + h, dv / 2 + s},
                                                             {b + h - s, dv / 2},
                                                             {s, dv / 2}}),
                                               kernel::xAxis());
    const TopoDS_Shape hole = kernel::placed(
        kernel::revolved(
            kernel::face({{0, 0}, {0, d / 2 + fh}, {fh, d / 2}, {b - fh, d / 2}, {b, d / 2 + fh}, {b, 0}, {0, 0}}),
            kernel::xAxis()),
        kernel::shift(0, D1 / 2, 0));
    kernel::Shapes holes;
    // As the panel cuts them: at least one, and the last may stand past the
    // full turn when n is not whole.
    for (int k = 0; k == 0 || k < n; ++k)
        holes.push_back(kernel::placed(hole, kernel::turn(kernel::xAxis(), -2 * pi * k / n)));
    return kernel::cut(ring, holes);
}

void FlatFlange24HolesKernel(benchmark::State& state)
{
    kernel::measure(state, bench::drawnVolume(&pipes::createPanels, "Panel57", kFlange24, "BitBtn52"),
                    [] { return kernelFlatFlange(950, 30, 24, 33, 820, 10, 850, 1015, 3, 4, 2); });
}

const Texts kCoupling24{{"Edit371", "200"}, {"Edit372", "8"},  {"Edit373", "160"}, {"Edit374", "5"},
                        {"Edit375", "10"},  {"Edit376", "20"}, {"Edit377", "260"}, {"Edit378", "6"},
                        {"Edit379", "3"},   {"Edit380", "3"},  {"Edit381", "30"},  {"Edit382", "100"},
                        {"Edit383", "5"},   {"Edit384", "24"}};

double tangent(double angle)
{
    return std::sin(angle) / std::cos(angle);
}

// The coupling's body of bore D, wall f, length L with its beads (R2, R3),
// about the Z axis.
TopoDS_Shape couplingBody(double D, double f, double L, double R2, double R3)
{
    const double theta = std::atan(R2 / std::sqrt(R3 * R3 - R2 * R2)), c = D / 2 + f;
    return kernel::placed(
        kernel::revolved(kernel::face({{D / 2, 0},
                                       {c, 0},
                                       {c + R3 * std::sin(theta), R3 + R3 * std::cos(theta)},
                                       {c, R3 + (R3 + R2) * std::cos(theta)},
                                       {c, L - (R3 + (R3 + R2) * std::cos(theta))},
                                       {c + R3 * std::sin(theta), L - (R3 + R3 * std::cos(theta))},
                                       {c, L},
                                       {D / 2, L},
                                       {D / 2, 0}},
                                      {{1, tangent((pi - theta) / 4)},
                                       {2, -tangent((pi / 2 - theta) / 4)},
                                       {4, -tangent((pi / 2 - theta) / 4)},
                                       {5, tangent((pi - theta) / 4)}}),
                         kernel::yAxis()),
        kernel::turn(kernel::xAxis(), pi / 2));
}

// The cap's body, closed at L, its inner depth L1 and inner corner R1.
TopoDS_Shape capBody(double D, double f, double L, double L1, double R1, double R2, double R3)
{
    const double theta = std::atan(R2 / std::sqrt(R3 * R3 - R2 * R2)), c = D / 2 + f;
    return kernel::placed(kernel::revolved(kernel::face({{D / 2, 0},
                                                         {c, 0},
                                                         {c + R3 * std::sin(theta), R3 + R3 * std::cos(theta)},
                                                         {c, R3 + (R3 + R2) * std::cos(theta)},
                                                         {c, L1 - R1},
                                                         {D / 2 - R1, L},
                                                         {0, L},
                                                         {0, L1},
                                                         {D / 2 - R1, L1},
                                                         {D / 2, L1 - R1},
                                                         {D / 2, 0}},
                                                        {{1, tangent((pi - theta) / 4)},
                                                         {2, -tangent((pi / 2 - theta) / 4)},
                                                         {4, tangent(pi / 8)},
                                                         {8, -tangent(pi / 8)}}),
                                           kernel::yAxis()),
                          kernel::turn(kernel::xAxis(), pi / 2));
}

// The body with N ribs on its wall of bore D and wall f: ribs of root chord
// h over D1, tip roundings R5, root fillets R6, flank angle alfa (degrees),
// length L3 from L2, their outer end corners rounded by R4; the section
// extruded along Z less its two corner cutters, turned into each of its
// places, all united in one run.
TopoDS_Shape kernelRibbed(const TopoDS_Shape& body, double D, double f, double h, double D1, double R4, double R5,
                          double R6, double alfaDegrees, double L3, double L2, double N)
{
    const double alfa = alfaDegrees * pi / 180, rho = D / 2 + f;
    const double phi = std::atan((h / 2) / std::sqrt(rho * rho - (h / 2) * (h / 2)));
    const double x0 = rho * std::cos(phi), y0 = rho * std::sin(phi);
    const double x1 = (rho + R6) * std::cos(phi) - R6 * std::sin(alfa);
    const double y1 = (rho + R6) * std::sin(phi) - R6 * std::cos(alfa);
    const double W = 2 * (y1 - (D1 / 2 - x1) * std::sin(alfa) / std::cos(alfa));
    const double x2 = D1 / 2 - R5 + R5 * std::sin(alfa);
    const double y2 = W / 2 + R5 * (1 - std::sin(alfa)) * std::sin(alfa) / std::cos(alfa) + R5 * (1 - std::cos(alfa));
    const double y3 = y2 - R5 * std::cos(alfa);
    const double root = tangent((pi / 2 - alfa - phi) / 4), tip = -tangent((pi / 2 - alfa) / 4);
    const TopoDS_Shape rib = kernel::placed(
        kernel::prism(kernel::face({{x0, y0}, {x1, y1}, {x2, y2}, {D1 / 2, y3}, {D1 / 2, -y3}, {x2, -y2}, {x1, -y1},
                                    {x0, -y0}, {x0, y0}},
                                   {{0, root}, {2, tip}, {4, tip}, {6, root}}),
                      L3),
        kernel::shift(0, 0, L2));
    const gp_Trsf upright = kernel::turn(kernel::xAxis(), pi / 2);
    const TopoDS_Shape upper = kernel::placed(
        kernel::prism(kernel::face({{D1 / 2, L2 + L3 - R4}, {D1 / 2 - R4, L2 + L3}, {D1 / 2, L2 + L3},
                                    {D1 / 2, L2 + L3 - R4}},
                                   {{0, tangent(pi / 8)}}),
                      L3),
        kernel::shift(0, L3 / 2, 0) * upright);
    const TopoDS_Shape lower = kernel::placed(
        kernel::prism(kernel::face({{D1 / 2, -(L2 - R4)}, {D1 / 2 - R4, -L2}, {D1 / 2, -L2}, {D1 / 2, -(L2 - R4)}},
                                   {{0, -tangent(pi / 8)}}),
                      L3),
        kernel::shift(0, L3 / 2, 2 * L2) * upright);

    // The rib is the same at every place: cut once, it is placed N times.
    const TopoDS_Shape roundedRib = R4 > 0 ? kernel::cut(rib, {upper, lower}) : rib;
    kernel::Shapes solids{body};
    // Ribs 1 to N, and one more past the full turn when N is not whole.
    for (int i = 1; i == 1 || i - 1 < N; ++i)
        solids.push_back(kernel::placed(roundedRib, kernel::turn(kernel::zAxis(), i * 2 * pi / N)));
    return kernel::fuse(solids);
}

TopoDS_Shape kernelCoupling(double D, double f, double L, double R2, double R3, double h, double D1, double R4,
                            double R5, double R6, double alfaDegrees, double L3, double L2, double N)
{
    return kernelRibbed(couplingBody(D, f, L, R2, R3), D, f, h, D1, R4, R5, R6, alfaDegrees, L3, L2, N);
}

void PipeCoupling24RibsKernel(benchmark::State& state)
{
    kernel::measure(state, bench::drawnVolume(&pipes::createPanels, "Panel89", kCoupling24, "BitBtn92"),
                    [] { return kernelCoupling(200, 8, 160, 5, 10, 20, 260, 6, 3, 3, 5, 100, 30, 24); });
}

} // namespace

BENCHMARK(FlatFlange24HolesKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(PipeCoupling24RibsKernel)->Unit(benchmark::kMillisecond);

// The panels whose elements repeat up to 360 times, at 18, 36, 72, 144
// and 360 of them, overlapping and apart, each beside the kernel's own
// construction of the same solid.
namespace {

struct Counted {
    const char* panel;
    Texts texts;
    const char* countEdit;
    const char* button;
};

// The cap of a typical size: ribs 6 wide on a wall of radius 16.7 overlap
// from 18 on. A wide cap with thin ribs: apart up to 360.
const Counted kCapOverlapping{"Panel87",
                              {{"Edit358", "26.4"}, {"Edit359", "3.5"}, {"Edit355", "32"}, {"Edit356", "28.5"},
                               {"Edit357", "2"}, {"Edit360", "1"}, {"Edit361", "2.5"}, {"Edit362", "6"},
                               {"Edit364", "40"}, {"Edit365", "2"}, {"Edit366", "1"}, {"Edit367", "1"},
                               {"Edit363", "5"}, {"Edit368", "8"}, {"Edit369", "18"}},
                              "Edit370", "BitBtn90"};
const Counted kCapApart{"Panel87",
                        {{"Edit358", "200"}, {"Edit359", "8"}, {"Edit355", "160"}, {"Edit356", "150"},
                         {"Edit357", "5"}, {"Edit360", "3"}, {"Edit361", "6"}, {"Edit362", "1.5"},
                         {"Edit364", "230"}, {"Edit365", "1"}, {"Edit366", "0.2"}, {"Edit367", "0.3"},
                         {"Edit363", "1"}, {"Edit368", "30"}, {"Edit369", "100"}},
                        "Edit370", "BitBtn90"};
// The couplings of the same ribs.
const Counted kCouplingOverlapping{"Panel89",
                                   {{"Edit371", "26.4"}, {"Edit372", "3.5"}, {"Edit373", "40"}, {"Edit374", "1"},
                                    {"Edit375", "2.5"}, {"Edit376", "6"}, {"Edit377", "40"}, {"Edit378", "2"},
                                    {"Edit379", "1"}, {"Edit380", "1"}, {"Edit381", "8"}, {"Edit382", "24"},
                                    {"Edit383", "5"}},
                                   "Edit384", "BitBtn92"};
const Counted kCouplingApart{"Panel89",
                             {{"Edit371", "200"}, {"Edit372", "8"}, {"Edit373", "160"}, {"Edit374", "3"},
                              {"Edit375", "6"}, {"Edit376", "1.5"}, {"Edit377", "230"}, {"Edit378", "1"},
                              {"Edit379", "0.2"}, {"Edit380", "0.3"}, {"Edit381", "30"}, {"Edit382", "100"},
                              {"Edit383", "1"}},
                             "Edit384", "BitBtn92"};
// The example flange's holes 18 wide on 125 overlap from 20 on; holes 6
// wide on 950 stay apart up to 360.
const Counted kFlangeOverlapping{"Panel57",
                                 {{"Edit91", "125"}, {"Edit92", "16"}, {"Edit94", "18"}, {"Edit95", "57"},
                                  {"Edit96", "5"}, {"Edit97", "70"}, {"Edit98", "160"}, {"Edit99", "2"},
                                  {"Edit100", "3"}, {"Edit101", "1"}},
                                 "Edit93", "BitBtn52"};
const Counted kFlangeApart{"Panel57",
                           {{"Edit91", "950"}, {"Edit92", "30"}, {"Edit94", "6"}, {"Edit95", "820"}, {"Edit96", "10"},
                            {"Edit97", "850"}, {"Edit98", "1015"}, {"Edit99", "3"}, {"Edit100", "4"},
                            {"Edit101", "0.5"}},
                           "Edit93", "BitBtn52"};

Texts withCount(const Counted& c, const std::string& count)
{
    Texts texts = c.texts;
    texts.emplace_back(c.countEdit, count.c_str());
    return texts;
}

void Counts(benchmark::State& state, const Counted* c)
{
    const std::string count = std::to_string(state.range(0));
    drawPart(state, c->panel, withCount(*c, count), c->button);
}

// The kernel's construction of what Counts draws, named alike.
void CountsKernel(benchmark::State& state, const Counted* c, TopoDS_Shape (*build)(double))
{
    const int n = static_cast<int>(state.range(0));
    const std::string count = std::to_string(n);
    kernel::measure(state, bench::drawnVolume(&pipes::createPanels, c->panel, withCount(*c, count), c->button),
                    [&] { return build(n); });
}

// Counts half a step past whole ones, as a panel takes them: the argument
// n stands for n + 0.5 (n + 1 elements, the last between the first two).
void NonWholeCounts(benchmark::State& state, const Counted* c)
{
    const std::string count = std::to_string(state.range(0)) + ".5";
    state.SetLabel("N = " + count);
    drawPart(state, c->panel, withCount(*c, count), c->button);
}

void NonWholeCountsKernel(benchmark::State& state, const Counted* c, TopoDS_Shape (*build)(double))
{
    const double n = double(state.range(0)) + 0.5;
    const std::string count = std::to_string(state.range(0)) + ".5";
    state.SetLabel("N = " + count);
    kernel::measure(state, bench::drawnVolume(&pipes::createPanels, c->panel, withCount(*c, count), c->button),
                    [&] { return build(n); });
}

TopoDS_Shape capOverlapping(double n)
{
    return kernelRibbed(capBody(26.4, 3.5, 32, 28.5, 2, 1, 2.5), 26.4, 3.5, 6, 40, 2, 1, 1, 5, 18, 8, n);
}

TopoDS_Shape capApart(double n)
{
    return kernelRibbed(capBody(200, 8, 160, 150, 5, 3, 6), 200, 8, 1.5, 230, 1, 0.2, 0.3, 1, 100, 30, n);
}

TopoDS_Shape couplingOverlapping(double n)
{
    return kernelCoupling(26.4, 3.5, 40, 1, 2.5, 6, 40, 2, 1, 1, 5, 24, 8, n);
}

TopoDS_Shape couplingApart(double n)
{
    return kernelCoupling(200, 8, 160, 3, 6, 1.5, 230, 1, 0.2, 0.3, 1, 100, 30, n);
}

TopoDS_Shape flangeOverlapping(double n)
{
    return kernelFlatFlange(125, 16, n, 18, 57, 5, 70, 160, 2, 3, 1);
}

TopoDS_Shape flangeApart(double n)
{
    return kernelFlatFlange(950, 30, n, 6, 820, 10, 850, 1015, 3, 4, 0.5);
}

} // namespace

#define COUNTS(b) b->Arg(18)->Arg(36)->Arg(72)->Arg(144)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1)
COUNTS(BENCHMARK_CAPTURE(Counts, RibbedCapOverlapping, &kCapOverlapping));
COUNTS(BENCHMARK_CAPTURE(CountsKernel, RibbedCapOverlapping, &kCapOverlapping, &capOverlapping));
COUNTS(BENCHMARK_CAPTURE(Counts, RibbedCapApart, &kCapApart));
COUNTS(BENCHMARK_CAPTURE(CountsKernel, RibbedCapApart, &kCapApart, &capApart));
COUNTS(BENCHMARK_CAPTURE(Counts, PipeCouplingOverlapping, &kCouplingOverlapping));
COUNTS(BENCHMARK_CAPTURE(CountsKernel, PipeCouplingOverlapping, &kCouplingOverlapping, &couplingOverlapping));
COUNTS(BENCHMARK_CAPTURE(Counts, PipeCouplingApart, &kCouplingApart));
COUNTS(BENCHMARK_CAPTURE(CountsKernel, PipeCouplingApart, &kCouplingApart, &couplingApart));
COUNTS(BENCHMARK_CAPTURE(Counts, FlatFlangeOverlapping, &kFlangeOverlapping));
COUNTS(BENCHMARK_CAPTURE(CountsKernel, FlatFlangeOverlapping, &kFlangeOverlapping, &flangeOverlapping));
COUNTS(BENCHMARK_CAPTURE(Counts, FlatFlangeApart, &kFlangeApart));
COUNTS(BENCHMARK_CAPTURE(CountsKernel, FlatFlangeApart, &kFlangeApart, &flangeApart));
#undef COUNTS
#define COUNTS(b) b->Arg(17)->Arg(35)->Arg(71)->Arg(143)->Arg(359)->Unit(benchmark::kMillisecond)->Iterations(1)
COUNTS(BENCHMARK_CAPTURE(NonWholeCounts, RibbedCapOverlapping, &kCapOverlapping));
COUNTS(BENCHMARK_CAPTURE(NonWholeCountsKernel, RibbedCapOverlapping, &kCapOverlapping, &capOverlapping));
COUNTS(BENCHMARK_CAPTURE(NonWholeCounts, RibbedCapApart, &kCapApart));
COUNTS(BENCHMARK_CAPTURE(NonWholeCountsKernel, RibbedCapApart, &kCapApart, &capApart));
COUNTS(BENCHMARK_CAPTURE(NonWholeCounts, PipeCouplingOverlapping, &kCouplingOverlapping));
COUNTS(BENCHMARK_CAPTURE(NonWholeCountsKernel, PipeCouplingOverlapping, &kCouplingOverlapping, &couplingOverlapping));
COUNTS(BENCHMARK_CAPTURE(NonWholeCounts, PipeCouplingApart, &kCouplingApart));
COUNTS(BENCHMARK_CAPTURE(NonWholeCountsKernel, PipeCouplingApart, &kCouplingApart, &couplingApart));
COUNTS(BENCHMARK_CAPTURE(NonWholeCounts, FlatFlangeOverlapping, &kFlangeOverlapping));
COUNTS(BENCHMARK_CAPTURE(NonWholeCountsKernel, FlatFlangeOverlapping, &kFlangeOverlapping, &flangeOverlapping));
COUNTS(BENCHMARK_CAPTURE(NonWholeCounts, FlatFlangeApart, &kFlangeApart));
COUNTS(BENCHMARK_CAPTURE(NonWholeCountsKernel, FlatFlangeApart, &kFlangeApart, &flangeApart));
#undef COUNTS

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
