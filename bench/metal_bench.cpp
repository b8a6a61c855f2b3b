// Speed of the rolled-metal panels: one part drawn through its panel, from
// the press of its "3D" button to the coloured solid (the pipe with its bore
// subtracted, the nozzle's "2D" with its section). Beside each part, the bare
// kernel operations that make the same solid (edges, face, extrusion or
// revolution, no checks); the run ends with the ratio of each part to its
// kernel construction.
#include "parts/metal/metal_panels.h"

#include "bench/kernel_bench.h"
#include "bench/panel_bench.h"
#include "parts/metal/sections.h"

#include "acad/fields.h"
#include "acad/interfaces.h"
#include "acad/model.h"
#include "acad/numbers.h"
#include "app/shell/errorbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <BRepAlgoAPI_Common.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepTools.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pln.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench::Texts;

// One part drawn through its panel, pressed again and again.
void drawPart(benchmark::State& state, const char* panelName, const Texts& texts, const char* button,
              const char* secondButton = nullptr)
{
    bench::drawPart(state, &metal::createPanels, panelName, texts, button, secondButton);
}

void Pipe(benchmark::State& state)
{
    drawPart(state, "Panel10", {{"Edit5", "80"}, {"Edit6", "40"}, {"Edit7", "4"}, {"Edit8", "1000"}, {"Edit522", "8"}},
             "BitBtn4");
}

void HotRolledAngle(benchmark::State& state)
{
    drawPart(state, "Panel12",
             {{"Edit9", "63"}, {"Edit10", "40"}, {"Edit11", "6"}, {"Edit12", "7"}, {"Edit13", "2.3"}, {"Edit14", "1000"}},
             "BitBtn8");
}

void BentAngle(benchmark::State& state)
{
    drawPart(state, "Panel16", {{"Edit15", "50"}, {"Edit16", "40"}, {"Edit17", "3"}, {"Edit18", "4"}, {"Edit19", "1000"}},
             "BitBtn10");
}

void BentChannel(benchmark::State& state)
{
    drawPart(state, "Panel28", {{"Edit36", "80"}, {"Edit37", "40"}, {"Edit38", "3"}, {"Edit39", "4"}, {"Edit40", "1000"}},
             "BitBtn23");
}

void HexagonBar(benchmark::State& state)
{
    drawPart(state, "Panel37", {{"Edit47", "24"}, {"Edit49", "1000"}}, "BitBtn27");
}

void HotRolledChannel(benchmark::State& state)
{
    drawPart(state, "Panel24",
             {{"Edit28", "160"}, {"Edit29", "64"}, {"Edit30", "5"}, {"Edit31", "8.4"}, {"Edit32", "8.5"}, {"Edit33", "3.5"},
              {"Edit34", "1000"}, {"Edit35", "7"}},
             "BitBtn19");
}

void IBeam(benchmark::State& state)
{
    drawPart(state, "Panel20",
             {{"Edit20", "200"}, {"Edit21", "100"}, {"Edit22", "5.2"}, {"Edit23", "8.4"}, {"Edit24", "9"}, {"Edit25", "3.5"},
              {"Edit26", "1000"}, {"Edit27", "7"}},
             "BitBtn15");
}

void Nozzle(benchmark::State& state)
{
    drawPart(state, "Panel33", {{"Edit41", "57"}, {"Edit42", "3.5"}, {"Edit43", "100"}, {"Edit44", "20"}, {"Edit45", "54"}},
             "BitBtn26");
}

void NozzleWithSection(benchmark::State& state)
{
    drawPart(state, "Panel33", {{"Edit41", "57"}, {"Edit42", "3.5"}, {"Edit43", "100"}, {"Edit44", "20"}, {"Edit45", "54"}},
             "BitBtn26", "BitBtn28");
}


// The bare kernel construction of a part: the face of its outer section
// with the others as holes in it, extruded once, as the press makes it
// (a prism cut by a prism of its own plane inside it is one prism of the
// holed face). The part's volume, drawn once through its panel, is what the
// construction must make.
TopoDS_Shape kernelPrism(const std::vector<metal::Section>& sections, double length)
{
    TopoDS_Face outer = kernel::face(sections.front().vertices, sections.front().bulges);
    if (sections.size() == 1)
        return kernel::prism(outer, length);
    BRepBuilderAPI_MakeFace holed(outer);
    for (std::size_t k = 1; k < sections.size(); ++k) {
        const TopoDS_Face inner = kernel::face(sections[k].vertices, sections[k].bulges);
        // The hole runs the other way round from the face it is cut from.
        holed.Add(TopoDS::Wire(BRepTools::OuterWire(inner).Reversed()));
    }
    return kernel::prism(holed.Face(), length);
}

void kernelPart(benchmark::State& state, double pressVolume, const std::vector<metal::Section>& sections,
                double length)
{
    kernel::measure(state, pressVolume, [&] { return kernelPrism(sections, length); });
}

double pressVolume(const char* panelName, const Texts& texts, const char* button, const char* secondButton = nullptr)
{
    return bench::drawnVolume(&metal::createPanels, panelName, texts, button, secondButton);
}

void PipeKernel(benchmark::State& state)
{
    kernelPart(state,
               pressVolume("Panel10",
                           {{"Edit5", "80"}, {"Edit6", "40"}, {"Edit7", "4"}, {"Edit8", "1000"}, {"Edit522", "8"}},
                           "BitBtn4"),
               {metal::pipeOuter(80, 40, 8), metal::pipeInner(80, 40, 4, 8)}, 1000);
}

void HotRolledAngleKernel(benchmark::State& state)
{
    kernelPart(state,
               pressVolume("Panel12",
                           {{"Edit9", "63"}, {"Edit10", "40"}, {"Edit11", "6"}, {"Edit12", "7"}, {"Edit13", "2.3"},
                            {"Edit14", "1000"}},
                           "BitBtn8"),
               {metal::hotRolledAngle(63, 40, 6, 7, 2.3)}, 1000);
}

void BentAngleKernel(benchmark::State& state)
{
    kernelPart(state,
               pressVolume("Panel16",
                           {{"Edit15", "50"}, {"Edit16", "40"}, {"Edit17", "3"}, {"Edit18", "4"}, {"Edit19", "1000"}},
                           "BitBtn10"),
               {metal::bentAngle(50, 40, 3, 4)}, 1000);
}

void BentChannelKernel(benchmark::State& state)
{
    kernelPart(state,
               pressVolume("Panel28",
                           {{"Edit36", "80"}, {"Edit37", "40"}, {"Edit38", "3"}, {"Edit39", "4"}, {"Edit40", "1000"}},
                           "BitBtn23"),
               {metal::bentChannel(80, 40, 3, 4)}, 1000);
}

void HexagonBarKernel(benchmark::State& state)
{
    kernelPart(state, pressVolume("Panel37", {{"Edit47", "24"}, {"Edit49", "1000"}}, "BitBtn27"),
               {metal::hexagon(24)}, 1000);
}

void HotRolledChannelKernel(benchmark::State& state)
{
    kernelPart(state,
               pressVolume("Panel24",
                           {{"Edit28", "160"}, {"Edit29", "64"}, {"Edit30", "5"}, {"Edit31", "8.4"}, {"Edit32", "8.5"},
                            {"Edit33", "3.5"}, {"Edit34", "1000"}, {"Edit35", "7"}},
                           "BitBtn19"),
               {metal::slopedChannel(160, 64, 5, 8.4, 3.5, 8.5, 7)}, 1000);
}

void IBeamKernel(benchmark::State& state)
{
    kernelPart(state,
               pressVolume("Panel20",
                           {{"Edit20", "200"}, {"Edit21", "100"}, {"Edit22", "5.2"}, {"Edit23", "8.4"}, {"Edit24", "9"},
                            {"Edit25", "3.5"}, {"Edit26", "1000"}, {"Edit27", "7"}},
                           "BitBtn15"),
               {metal::iBeam(200, 100, 5.2, 8.4, 3.5, 9, 7)}, 1000);
}

const Texts kNozzle{{"Edit41", "57"}, {"Edit42", "3.5"}, {"Edit43", "100"}, {"Edit44", "20"}, {"Edit45", "54"}};

TopoDS_Shape kernelNozzle()
{
    const double D = 57, S = 3.5, L = 100, Lv = 20, Dv = 54;
    return kernel::revolved(kernel::face({{0, D / 2 - S},
                                          {0, D / 2},
                                          {L - Lv, D / 2},
                                          {L - Lv, Dv / 2},
                                          {L, Dv / 2},
                                          {L, D / 2 - S},
                                          {0, D / 2 - S}}),
                            kernel::xAxis());
}

void NozzleKernel(benchmark::State& state)
{
    kernel::measure(state, pressVolume("Panel33", kNozzle, "BitBtn26"), kernelNozzle);
}

void NozzleWithSectionKernel(benchmark::State& state)
{
    kernel::measure(state, pressVolume("Panel33", kNozzle, "BitBtn26", "BitBtn28"), [] {
        const TopoDS_Shape nozzle = kernelNozzle();
        const TopoDS_Face plane = BRepBuilderAPI_MakeFace(gp_Pln(), -300, 300, -300, 300).Face();
        return BRepAlgoAPI_Common(nozzle, plane).Shape();
    });
}

} // namespace

BENCHMARK(Pipe)->Unit(benchmark::kMillisecond);
BENCHMARK(PipeKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(HotRolledAngle)->Unit(benchmark::kMillisecond);
BENCHMARK(HotRolledAngleKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(BentAngle)->Unit(benchmark::kMillisecond);
BENCHMARK(BentAngleKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(BentChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BentChannelKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(HexagonBar)->Unit(benchmark::kMillisecond);
BENCHMARK(HexagonBarKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(HotRolledChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(HotRolledChannelKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(IBeam)->Unit(benchmark::kMillisecond);
BENCHMARK(IBeamKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(Nozzle)->Unit(benchmark::kMillisecond);
BENCHMARK(NozzleKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(NozzleWithSection)->Unit(benchmark::kMillisecond);
BENCHMARK(NozzleWithSectionKernel)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
