// Speed of the design-element panels: one part drawn through its panel, from
// the press of its "3D" button to the coloured solid (the rod and the sleeve
// upright and moved to point A, the cutting bodies of the slot, the keyed
// bore and the spline bore), and the metric thread with its peak memory.
#include "parts/design/design_panels.h"

#include "bench/panel_bench.h"

#include "acad/fields.h"
#include "acad/interfaces.h"
#include "acad/model.h"
#include "acad/numbers.h"
#include "app/shell/errorbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using bench::Texts;

// One part drawn through its panel, pressed again and again.
void drawPart(benchmark::State& state, const char* panelName, const Texts& texts, const char* button,
              const char* secondButton = nullptr)
{
    bench::drawPart(state, &design::createPanels, panelName, texts, button, secondButton);
}

void Rod(benchmark::State& state)
{
    drawPart(state, "Panel82",
             {{"Edit307", "20"}, {"Edit543", "8"}, {"Edit308", "1.5"}, {"Edit309", "30"}, {"Edit310", "10"},
              {"Edit311", "-5"}, {"Edit312", "3.5"}},
             "BitBtn82");
}

void Sleeve(benchmark::State& state)
{
    drawPart(state, "Panel90",
             {{"Edit389", "40"}, {"Edit391", "20"}, {"Edit390", "1.5"}, {"Edit388", "25"}, {"Edit385", "10"},
              {"Edit386", "-5"}, {"Edit387", "3.5"}},
             "BitBtn94");
}

void Slot(benchmark::State& state)
{
    drawPart(state, "Panel127", {{"Edit534", "40"}, {"Edit535", "10"}, {"Edit536", "8"}}, "BitBtn120");
}

void KeyedBore(benchmark::State& state)
{
    drawPart(state, "Panel128",
             {{"Edit537", "30"}, {"Edit538", "8"}, {"Edit539", "3.3"}, {"Edit541", "0.205"}, {"Edit540", "40"}},
             "BitBtn122");
}

// Row 1 of the spline table: 6 x 23 x 26.
void SplineBoreSixSpaces(benchmark::State& state)
{
    drawPart(state, "Panel133",
             {{"Edit544", "26"}, {"Edit545", "23"}, {"Edit546", "6"}, {"Edit547", "0.2"}, {"Edit548", "6"},
              {"Edit550", "0.3"}, {"Edit549", "40"}},
             "BitBtn7");
}

// Row 53 of the spline table: 20 x 112 x 125.
void SplineBoreTwentySpaces(benchmark::State& state)
{
    drawPart(state, "Panel133",
             {{"Edit544", "125"}, {"Edit545", "112"}, {"Edit546", "9"}, {"Edit547", "0.5"}, {"Edit548", "20"},
              {"Edit550", "0.5"}, {"Edit549", "40"}},
             "BitBtn7");
}

// The spline bore of z spaces 9 wide on a major diameter D = 6.25 z, the
// minor diameter 13 less (row 53's proportions, 20 x 112 x 125, grown with z).
Texts splineBoreTexts(int z, std::string& D, std::string& d, std::string& spaces)
{
    D = std::to_string(6.25 * z);
    d = std::to_string(6.25 * z - 13);
    spaces = std::to_string(z);
    return {{"Edit544", D.c_str()},      {"Edit545", d.c_str()}, {"Edit546", "9"},   {"Edit547", "0.5"},
            {"Edit548", spaces.c_str()}, {"Edit550", "0.5"},     {"Edit549", "40"}};
}

void SplineBore(benchmark::State& state)
{
    std::string D, d, spaces;
    drawPart(state, "Panel133", splineBoreTexts(static_cast<int>(state.range(0)), D, d, spaces), "BitBtn7");
}

// Row 53, 20 x 112 x 125, with z spaces: they overlap from 40 on.
void drawOverlapping(benchmark::State& state, const std::string& spaces)
{
    drawPart(state, "Panel133",
             {{"Edit544", "125"}, {"Edit545", "112"}, {"Edit546", "9"}, {"Edit547", "0.5"}, {"Edit548", spaces.c_str()},
              {"Edit550", "0.5"}, {"Edit549", "40"}},
             "BitBtn7");
}

void SplineBoreOverlapping(benchmark::State& state)
{
    drawOverlapping(state, std::to_string(state.range(0)));
}

// The argument z stands for z + 0.5: z + 1 spaces, the last between the
// first two.
void SplineBoreOverlappingNonWhole(benchmark::State& state)
{
    const std::string spaces = std::to_string(state.range(0)) + ".5";
    state.SetLabel("z = " + spaces);
    drawOverlapping(state, spaces);
}

// The peak memory of the process so far, in megabytes: run one thread
// benchmark at a time (--benchmark_filter) to read its own peak.
double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// The metric thread through its panel: D, P and L typed, "3D" pressed, the
// bolt's thread band or, with "Гайка", the nut's sleeve.
void MetricThread(benchmark::State& state, const char* D, const char* P, const char* L, bool nut)
{
    bench::drawPart(state, &design::createPanels, "Panel48", {{"Edit67", D}, {"Edit68", P}, {"Edit69", L}},
                    "BitBtn39", nullptr, nut ? std::vector<const char*>{"RadioButton6"} : std::vector<const char*>{});
    state.counters["peak_MB"] = peakMegabytes();
}

// An M6 thread (pitch 1) of growing length, bolt or nut.
void MetricThreadLength(benchmark::State& state, bool nut)
{
    const std::string length = std::to_string(state.range(0));
    bench::drawPart(state, &design::createPanels, "Panel48", {{"Edit67", "6"}, {"Edit68", "1"}, {"Edit69", length.c_str()}},
                    "BitBtn39", nullptr, nut ? std::vector<const char*>{"RadioButton6"} : std::vector<const char*>{});
}

} // namespace

BENCHMARK_CAPTURE(MetricThreadLength, BoltM6, false)
    ->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Arg(300)->Arg(400)->Arg(1000)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(MetricThreadLength, NutM6, true)
    ->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Arg(300)->Arg(400)->Arg(1000)
    ->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(MetricThread, BoltM10L15, "10", "1.5", "15", false)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(MetricThread, NutM10L15, "10", "1.5", "15", true)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(MetricThread, BoltM24L60, "24", "3", "60", false)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(MetricThread, NutM24L60, "24", "3", "60", true)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(MetricThread, BoltM10TwoPitches, "10", "1.5", "3", false)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK_CAPTURE(MetricThread, NutM10TwoPitches, "10", "1.5", "3", true)
    ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(Rod)->Unit(benchmark::kMillisecond);
BENCHMARK(Sleeve)->Unit(benchmark::kMillisecond);
BENCHMARK(Slot)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyedBore)->Unit(benchmark::kMillisecond);
BENCHMARK(SplineBoreSixSpaces)->Unit(benchmark::kMillisecond);
BENCHMARK(SplineBoreTwentySpaces)->Unit(benchmark::kMillisecond);
BENCHMARK(SplineBore)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SplineBoreOverlapping)->Arg(18)->Arg(36)->Arg(72)->Arg(144)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SplineBoreOverlappingNonWhole)->Arg(17)->Arg(35)->Arg(71)->Arg(143)->Arg(359)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    return bench::run(argc, argv);
}
