// Speed of the seal panels: one seal drawn through its panel, from the
// press of its button to the coloured solids (the groove or seat and the
// seal; the cuff with its spring and insert; the face seal's section).
#include "parts/seals/seal_panels.h"

#include "bench/kernel_bench.h"
#include "bench/panel_bench.h"

#include "acad/fields.h"
#include "acad/interfaces.h"
#include "acad/model.h"
#include "acad/numbers.h"
#include "app/shell/errorbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <gp_Circ.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

using bench::Texts;

// One part drawn through its panel with the switch set, pressed again and again.
void drawPart(benchmark::State& state, const char* panelName, const Texts& texts, const char* button,
              const char* radio = nullptr)
{
    bench::drawPart(state, &seals::createPanels, panelName, texts, button, nullptr,
                    radio ? std::vector<const char*>{radio} : std::vector<const char*>{});
}

const Texts kFace{{"Edit76", "40"}, {"Edit77", "30"}, {"Edit78", "2"}, {"Edit79", "0.5"}, {"Edit80", "0.2"}};

void FaceSeal(benchmark::State& state)
{
    drawPart(state, "Panel53", kFace, "BitBtn47");
}

void FaceSealVariantB(benchmark::State& state)
{
    drawPart(state, "Panel53", kFace, "BitBtn47", "RadioButton10");
}

void FaceSealSection(benchmark::State& state)
{
    drawPart(state, "Panel53", kFace, "BitBtn48");
}

void RadialSeal(benchmark::State& state)
{
    drawPart(state, "Panel54",
             {{"Edit81", "48"}, {"Edit82", "42"}, {"Edit83", "0"}, {"Edit84", "0"}, {"Edit85", "8"}, {"Edit86", "0.4"},
              {"Edit87", "0.3"}, {"Edit88", "50"}, {"Edit90", "0"}, {"Edit89", "1"}},
             "BitBtn51");
}

const Texts kCuff{{"Edit125", "40"}, {"Edit126", "20"}, {"Edit133", "10"}, {"Edit134", "13"}};

void ShaftCuff(benchmark::State& state)
{
    drawPart(state, "Panel68", kCuff, "BitBtn63");
}

void ShaftCuffWithDustLip(benchmark::State& state)
{
    drawPart(state, "Panel68", kCuff, "BitBtn63", "RadioButton14");
}

void PistonCollar(benchmark::State& state)
{
    drawPart(state, "Panel69",
             {{"Edit212", "40.025"}, {"Edit213", "39.84"}, {"Edit214", "30"}, {"Edit215", "24"}, {"Edit216", "10"},
              {"Edit217", "4"}, {"Edit218", "0.5"}, {"Edit223", "2"}, {"Edit224", "1.2"}},
             "BitBtn65");
}

void RodCollar(benchmark::State& state)
{
    drawPart(state, "Panel69",
             {{"Edit219", "5.97"}, {"Edit220", "6.01"}, {"Edit221", "10"}, {"Edit222", "14"}, {"Edit225", "6"},
              {"Edit226", "12"}, {"Edit223", "1"}, {"Edit224", "0.6"}},
             "BitBtn66");
}

void RodCollarLargeRod(benchmark::State& state)
{
    drawPart(state, "Panel69",
             {{"Edit219", "39.93"}, {"Edit220", "40.03"}, {"Edit222", "60"}, {"Edit225", "12"}, {"Edit226", "18"},
              {"Edit223", "2.5"}, {"Edit224", "1.5"}},
             "BitBtn66");
}

} // namespace

BENCHMARK(FaceSeal)->Unit(benchmark::kMillisecond);
BENCHMARK(FaceSealVariantB)->Unit(benchmark::kMillisecond);
BENCHMARK(FaceSealSection)->Unit(benchmark::kMillisecond);
BENCHMARK(RadialSeal)->Unit(benchmark::kMillisecond);
BENCHMARK(ShaftCuff)->Unit(benchmark::kMillisecond);
BENCHMARK(ShaftCuffWithDustLip)->Unit(benchmark::kMillisecond);
BENCHMARK(PistonCollar)->Unit(benchmark::kMillisecond);
BENCHMARK(RodCollar)->Unit(benchmark::kMillisecond);
BENCHMARK(RodCollarLargeRod)->Unit(benchmark::kMillisecond);

// The light single clamps: rows 22 (type II), 5 (type III) and 47 (type I)
// in 3D, and the blank of rows 22 and 47.
namespace {

const Texts kClampRow22{{"Edit551", "32"}, {"Edit552", "14.5"}, {"Edit553", "2"}, {"Edit554", "1.5"},
                        {"Edit555", "75"}, {"Edit556", "25"},   {"Edit557", "6.6"}, {"Edit558", "50"},
                        {"Edit562", "0.4"}};
const Texts kClampRow5{{"Edit551", "8"},  {"Edit552", "6"}, {"Edit553", "1.5"}, {"Edit554", "1"},
                       {"Edit555", "28"}, {"Edit556", "8"}, {"Edit557", "3.4"}, {"Edit558", "20"}};
const Texts kClampRow47{{"Edit551", "30"}, {"Edit552", "14"}, {"Edit553", "2"},   {"Edit554", "1.5"},
                        {"Edit555", "71"}, {"Edit556", "25"}, {"Edit557", "6.6"}, {"Edit558", "52"},
                        {"Edit559", "35"}, {"Edit561", "4"},  {"Edit562", "0.4"}};

void ClampTypeII(benchmark::State& state)
{
    drawPart(state, "Panel134", kClampRow22, "BitBtn13", "RadioButton57");
}

void ClampTypeIII(benchmark::State& state)
{
    drawPart(state, "Panel134", kClampRow5, "BitBtn13", "RadioButton58");
}

void ClampTypeI(benchmark::State& state)
{
    drawPart(state, "Panel134", kClampRow47, "BitBtn13", "RadioButton56");
}

void ClampBlankTypeII(benchmark::State& state)
{
    drawPart(state, "Panel134", kClampRow22, "BitBtn35", "RadioButton57");
}

void ClampBlankTypeI(benchmark::State& state)
{
    drawPart(state, "Panel134", kClampRow47, "BitBtn35", "RadioButton56");
}

} // namespace

BENCHMARK(ClampTypeII)->Unit(benchmark::kMillisecond);
BENCHMARK(ClampTypeIII)->Unit(benchmark::kMillisecond);
BENCHMARK(ClampTypeI)->Unit(benchmark::kMillisecond);
BENCHMARK(ClampBlankTypeII)->Unit(benchmark::kMillisecond);
BENCHMARK(ClampBlankTypeI)->Unit(benchmark::kMillisecond);

// The bare kernel construction of the shaft cuff: the body revolved about
// the X axis, the spring's groove, the hollow spring, the insert's cavity
// and the insert, joined as the press joins them in one run of the kernel.
namespace {

constexpr double pi = kernel::pi;

double bulgeOf(double quarterAngle)
{
    return std::sin(quarterAngle) / std::cos(quarterAngle);
}

// The section's points as fractions of h and of the wall (D − d)/2, as the
// panel draws them.
struct Proportion {
    double p, q;
};
const std::vector<Proportion> kBody{
    {0.5, 0.3109},    {0.5, 0.1332},    {0.7186, 0},      {0.9372, 0.2186}, {0.9372, 0.4857}, {0.8041, 0.4857},
    {0.6173, 0.377},  {0.3381, 0.5356}, {0.3128, 0.5791}, {0.3128, 0.7},    {0.3628, 0.75},   {1, 0.75},
    {1, 1},           {0.2074, 1},      {0, 0.7926},      {0, 0.7676},      {0.0628, 0.7676}, {0.0628, 0.6511},
    {0, 0.6511},      {0, 0.6261},      {0.0628, 0.5633}, {0.5, 0.3109}};
const std::vector<Proportion> kCavity{{0.147, 0.695},  {0.147, 0.823},  {0.2374, 0.917},
                                      {0.85, 0.917},   {0.85, 0.834},   {0.2374, 0.834},
                                      {0.228, 0.825},  {0.228, 0.695},  {0.147, 0.695}};
const std::vector<Proportion> kInsert{{0.1478, 0.6958}, {0.1478, 0.823}, {0.2374, 0.916},
                                      {0.8492, 0.916},  {0.8492, 0.835}, {0.2374, 0.835},
                                      {0.2278, 0.825},  {0.2278, 0.6958}, {0.1478, 0.6958}};
constexpr double kSpringX = 0.6791, kSpringQ = 0.4857;
constexpr double kGrooveTube = 0.126, kSpringTube = 0.125, kSpringBore = 0.0678;

std::vector<acad::XY> scaled(const std::vector<Proportion>& points, double D, double d, double h)
{
    std::vector<acad::XY> xy;
    for (const Proportion& pt : points)
        xy.push_back({pt.p * h, d / 2 + pt.q * (D - d) / 2});
    return xy;
}

TopoDS_Shape kernelCuff(double D, double d, double h)
{
    const double bq = bulgeOf(pi / 8), bu = bulgeOf(0.5218822442789625);
    const TopoDS_Shape body = kernel::revolved(
        kernel::face(scaled(kBody, D, d, h), {{4, bulgeOf(pi / 4)}, {5, -bu}, {7, -bu}, {9, -bq}}), kernel::xAxis());
    const gp_Ax2 springAxis(gp_Pnt(kSpringX * h, 0, 0), gp_Dir(1, 0, 0));
    const double Rs = d / 2 + kSpringQ * (D - d) / 2;
    const std::vector<acad::Bulge> insertBulges{{1, -bq}, {5, bq}};
    kernel::Solids solids;
    const kernel::Term cuff = solids.add(body);
    const kernel::Term groove = solids.add(BRepPrimAPI_MakeTorus(springAxis, Rs, kGrooveTube * h).Shape());
    const kernel::Term spring = solids.add(BRepPrimAPI_MakeTorus(springAxis, Rs, kSpringTube * h).Shape());
    const kernel::Term springBore = solids.add(BRepPrimAPI_MakeTorus(springAxis, Rs, kSpringBore * h).Shape());
    const kernel::Term cavity =
        solids.add(kernel::revolved(kernel::face(scaled(kCavity, D, d, h), insertBulges), kernel::xAxis()));
    const kernel::Term insert =
        solids.add(kernel::revolved(kernel::face(scaled(kInsert, D, d, h), insertBulges), kernel::xAxis()));
    return kernel::evaluate(solids, (((cuff - groove) | (spring - springBore)) - cavity) | insert);
}

// The same cuff, a solid of revolution about the X axis, as its section:
// the same expression over the regions of the half plane, one run of the
// kernel in the plane, the result revolved once.
TopoDS_Shape kernelCuffRevolved(double D, double d, double h)
{
    const double bq = bulgeOf(pi / 8), bu = bulgeOf(0.5218822442789625);
    const double Rs = d / 2 + kSpringQ * (D - d) / 2;
    const auto disc = [&](double radius) {
        const gp_Circ circle(gp_Ax2(gp_Pnt(kSpringX * h, Rs, 0), gp_Dir(0, 0, 1)), radius);
        return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(circle).Edge()).Wire()).Face();
    };
    const std::vector<acad::Bulge> insertBulges{{1, -bq}, {5, bq}};
    kernel::Solids regions;
    const kernel::Term cuff =
        regions.add(kernel::face(scaled(kBody, D, d, h), {{4, bulgeOf(pi / 4)}, {5, -bu}, {7, -bu}, {9, -bq}}));
    const kernel::Term groove = regions.add(disc(kGrooveTube * h));
    const kernel::Term spring = regions.add(disc(kSpringTube * h));
    const kernel::Term springBore = regions.add(disc(kSpringBore * h));
    const kernel::Term cavity = regions.add(kernel::face(scaled(kCavity, D, d, h), insertBulges));
    const kernel::Term insert = regions.add(kernel::face(scaled(kInsert, D, d, h), insertBulges));
    return kernel::revolved(
        kernel::evaluate(regions, (((cuff - groove) | (spring - springBore)) - cavity) | insert), kernel::xAxis());
}

void ShaftCuffKernel(benchmark::State& state)
{
    kernel::measure(state, bench::drawnVolume(&seals::createPanels, "Panel68", kCuff, "BitBtn63"),
                    [] { return kernelCuff(40, 20, 10); });
}

void ShaftCuffKernelRevolved(benchmark::State& state)
{
    kernel::measure(state, bench::drawnVolume(&seals::createPanels, "Panel68", kCuff, "BitBtn63"),
                    [] { return kernelCuffRevolved(40, 20, 10); });
}

} // namespace

BENCHMARK(ShaftCuffKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(ShaftCuffKernelRevolved)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
