// The bare kernel constructions of the spline bore and the metric thread's
// nut and bolt. The press is drawn once for its volume, which the
// construction must make.
#include "parts/design/design_panels.h"
#include "parts/design/spline_bore_panel.h"

#include "bench/kernel_bench.h"
#include "bench/panel_bench.h"

#include "acad/sweep/record.h"

#include <BRepAlgoAPI_Common.hxx>
#include <TopoDS_Face.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using kernel::pi;

// The spline bore of z spaces, D, d, b, r, f and L: the cylinder of the
// minor diameter and every space, the space made once and turned into its
// places, in one union.
TopoDS_Shape kernelSplineBore(double z, double D, double d, double b, double r, double f, double L)
{
    const design::ToothSpace space = design::toothSpace(D, d, b, r, f);
    const TopoDS_Shape prism = kernel::prism(kernel::face(space.vertices, space.bulges), L);
    kernel::Shapes solids{kernel::cylinder(gp_Pnt(0, 0, L / 2), d / 2, L)};
    // Spaces 1 to z, and one more past the full turn when z is not whole.
    for (int k = 1; k == 1 || k - 1 < z; ++k)
        solids.push_back(kernel::placed(prism, kernel::turn(kernel::zAxis(), -k * 2 * pi / z)));
    return kernel::fuse(solids);
}

// As its benchmark types it: spaces 9 wide on D = 6.25 z, d 13 less, 40 long.
TopoDS_Shape kernelSplineBore(int z)
{
    return kernelSplineBore(z, 6.25 * z, 6.25 * z - 13, 9, 0.5, 0.5, 40);
}

// The same bore as one extrusion: the disc and the spaces united in their
// plane, the region extruded once.
TopoDS_Shape kernelSplineBoreExtruded(int z)
{
    const double D = 6.25 * z, d = D - 13, b = 9, r = 0.5, f = 0.5, L = 40;
    const design::ToothSpace space = design::toothSpace(D, d, b, r, f);
    const TopoDS_Shape face = kernel::face(space.vertices, space.bulges);
    kernel::Shapes regions{kernel::face({{d / 2, 0}, {-d / 2, 0}, {d / 2, 0}}, {{0, 1}, {1, 1}})};
    for (int k = 1; k <= z; ++k)
        regions.push_back(kernel::placed(face, kernel::turn(kernel::zAxis(), -k * 2 * pi / z)));
    return kernel::prism(kernel::fuse(regions), L);
}

double splineBoreVolume(int z)
{
    const std::string D = std::to_string(6.25 * z), d = std::to_string(6.25 * z - 13), spaces = std::to_string(z);
    return bench::drawnVolume(&design::createPanels, "Panel133",
                              {{"Edit544", D.c_str()}, {"Edit545", d.c_str()}, {"Edit546", "9"}, {"Edit547", "0.5"},
                               {"Edit548", spaces.c_str()}, {"Edit550", "0.5"}, {"Edit549", "40"}},
                              "BitBtn7");
}

void SplineBoreKernel(benchmark::State& state)
{
    const int z = static_cast<int>(state.range(0));
    kernel::measure(state, splineBoreVolume(z), [z] { return kernelSplineBore(z); });
}

// Row 53's spaces, 20 x 112 x 125, at z of them: they overlap from 40 on.
void overlappingKernel(benchmark::State& state, double z, const std::string& spaces)
{
    const double pressVolume = bench::drawnVolume(
        &design::createPanels, "Panel133",
        {{"Edit544", "125"}, {"Edit545", "112"}, {"Edit546", "9"}, {"Edit547", "0.5"}, {"Edit548", spaces.c_str()},
         {"Edit550", "0.5"}, {"Edit549", "40"}},
        "BitBtn7");
    kernel::measure(state, pressVolume, [z] { return kernelSplineBore(z, 125, 112, 9, 0.5, 0.5, 40); });
}

void SplineBoreOverlappingKernel(benchmark::State& state)
{
    overlappingKernel(state, double(state.range(0)), std::to_string(state.range(0)));
}

// z + 0.5 spaces, as SplineBoreOverlappingNonWhole types them.
void SplineBoreOverlappingNonWholeKernel(benchmark::State& state)
{
    const std::string spaces = std::to_string(state.range(0)) + ".5";
    state.SetLabel("z = " + spaces);
    overlappingKernel(state, double(state.range(0)) + 0.5, spaces);
}

void SplineBoreKernelExtruded(benchmark::State& state)
{
    const int z = static_cast<int>(state.range(0));
    kernel::measure(state, splineBoreVolume(z), [z] { return kernelSplineBoreExtruded(z); });
}

// The metric thread of diameter D, pitch P and length L: the thread's turns
// as the one screw sweep the press's pieces join into (the kernel has no
// sweep along a true helix; the sweep is the drawing's own), then for the
// bolt the sweep bounded to 0 <= x <= L, for the nut the sleeve less the
// sweep and the core, in one cut.
TopoDS_Shape kernelThread(double D, double P, double L, bool nut)
{
    const double H = 0.866025404 * P, R = D / 2, t = std::sin(pi / 6) / std::cos(pi / 6);
    const TopoDS_Face profile = kernel::face({{0, R - 7 * H / 8},
                                              {0, R - 5 * H / 8},
                                              {P / 8, R - 7 * H / 8 + 1e-6},
                                              {P / 8 + t * 7 * H / 8, R},
                                              {P / 4 + t * 7 * H / 8, R},
                                              {P, R - 5 * H / 8},
                                              {P, R - 7 * H / 8},
                                              {0, R - 7 * H / 8}});
    int turns = 0;
    for (int n = 1; 3 * P + L > n * P; ++n)
        turns = n;
    acad::HelixRun run;
    run.axis = kernel::xAxis();
    run.advance = P / (2 * pi);
    run.from = 2 * pi;
    run.to = 2 * pi * (turns + 1) + 0.7 * pi / 180;
    run.base = kernel::shift(-2 * P, 0, 0);
    acad::geom::fitsHelix(profile, run);
    const TopoDS_Shape thread = acad::geom::helixSolid(profile, run);
    const auto rod = [&](double radius, double from, double to) {
        return kernel::revolved(kernel::face({{from, 0}, {from, radius}, {to, radius}, {to, 0}, {from, 0}}),
                                kernel::xAxis());
    };
    if (!nut)
        return BRepAlgoAPI_Common(thread, rod(2 * D, 0, L)).Shape();
    return kernel::cut(rod(R, 0, L), {thread, rod(R - 3 * H / 4, 0, L)});
}

void MetricThreadKernel(benchmark::State& state, const char* D, const char* P, const char* L, bool nut)
{
    const double pressVolume = bench::drawnVolume(&design::createPanels, "Panel48",
                                                  {{"Edit67", D}, {"Edit68", P}, {"Edit69", L}}, "BitBtn39", nullptr,
                                                  nut ? std::vector<const char*>{"RadioButton6"} : std::vector<const char*>{});
    const double d = std::stod(D), p = std::stod(P), l = std::stod(L);
    kernel::measure(state, pressVolume, [=] { return kernelThread(d, p, l, nut); });
}

} // namespace

BENCHMARK(SplineBoreKernel)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SplineBoreOverlappingKernel)->Arg(18)->Arg(36)->Arg(72)->Arg(144)->Arg(360)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SplineBoreOverlappingNonWholeKernel)->Arg(17)->Arg(35)->Arg(71)->Arg(143)->Arg(359)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(SplineBoreKernelExtruded)->Arg(20)->Arg(40)->Arg(80)->Arg(160)->Arg(360)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MetricThreadKernel, BoltM10L15, "10", "1.5", "15", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MetricThreadKernel, NutM10L15, "10", "1.5", "15", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MetricThreadKernel, BoltM24L60, "24", "3", "60", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MetricThreadKernel, NutM24L60, "24", "3", "60", true)->Unit(benchmark::kMillisecond);
