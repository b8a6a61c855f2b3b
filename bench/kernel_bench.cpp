#include "bench/kernel_bench.h"

#include "acad/solids/boolean.h"

#include "acad/model.h"

#include <BOPAlgo_CellsBuilder.hxx>
#include <BRepAlgoAPI_Common.hxx>
#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepGProp.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <GProp_GProps.hxx>
#include <NCollection_DataMap.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace kernel {

TopoDS_Face face(const std::vector<acad::XY>& outline, const std::vector<acad::Bulge>& bulges)
{
    std::vector<double> bulge(outline.size(), 0.0);
    for (const acad::Bulge& b : bulges)
        bulge[b.vertex] = b.value;
    BRepBuilderAPI_MakeWire wire;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const gp_Pnt a(outline[i].x, outline[i].y, 0);
        const gp_Pnt b(outline[i + 1].x, outline[i + 1].y, 0);
        if (a.Distance(b) < 1e-9)
            continue;
        if (bulge[i] == 0.0) {
            wire.Add(BRepBuilderAPI_MakeEdge(a, b).Edge());
            continue;
        }
        // The arc's middle stands off the chord's middle by the sagitta,
        // to the chord's right for an arc turning counter-clockwise.
        const gp_Vec chord(a, b);
        const gp_Vec right = chord.Crossed(gp_Vec(0, 0, 1)).Normalized();
        const gp_Pnt middle = a.Translated(chord * 0.5).Translated(right * (bulge[i] * chord.Magnitude() / 2));
        wire.Add(BRepBuilderAPI_MakeEdge(GC_MakeArcOfCircle(a, middle, b).Value()).Edge());
    }
    return BRepBuilderAPI_MakeFace(gp_Pln(), wire.Wire(), true).Face();
}

TopoDS_Shape prism(const TopoDS_Shape& face, double height)
{
    return BRepPrimAPI_MakePrism(face, gp_Vec(0, 0, height)).Shape();
}

TopoDS_Shape revolved(const TopoDS_Shape& face, const gp_Ax1& axis, double angle)
{
    return BRepPrimAPI_MakeRevol(face, axis, angle).Shape();
}

gp_Ax1 xAxis()
{
    return gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0));
}

gp_Ax1 yAxis()
{
    return gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0));
}

gp_Ax1 zAxis()
{
    return gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
}

TopoDS_Shape placed(const TopoDS_Shape& shape, const gp_Trsf& where)
{
    return shape.Moved(TopLoc_Location(where));
}

gp_Trsf turn(const gp_Ax1& axis, double angle)
{
    gp_Trsf t;
    t.SetRotation(axis, angle);
    return t;
}

gp_Trsf shift(double x, double y, double z)
{
    gp_Trsf t;
    t.SetTranslation(gp_Vec(x, y, z));
    return t;
}

TopoDS_Shape box(const gp_Pnt& centre, double length, double width, double height)
{
    const gp_Pnt corner(centre.X() - length / 2, centre.Y() - width / 2, centre.Z() - height / 2);
    return BRepPrimAPI_MakeBox(corner, length, width, height).Shape();
}

TopoDS_Shape wedge(const gp_Pnt& centre, double length, double width, double height)
{
    const double x0 = centre.X() - length / 2, x1 = centre.X() + length / 2;
    const double y0 = centre.Y() - width / 2;
    const double z0 = centre.Z() - height / 2, z1 = centre.Z() + height / 2;
    BRepBuilderAPI_MakePolygon triangle(gp_Pnt(x0, y0, z0), gp_Pnt(x1, y0, z0), gp_Pnt(x0, y0, z1), true);
    return BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeFace(triangle.Wire(), true).Face(), gp_Vec(0, width, 0)).Shape();
}

TopoDS_Shape cylinder(const gp_Pnt& centre, double radius, double height)
{
    const gp_Ax2 base(gp_Pnt(centre.X(), centre.Y(), centre.Z() - height / 2), gp::DZ());
    return BRepPrimAPI_MakeCylinder(base, radius, height).Shape();
}

TopoDS_Shape sphere(const gp_Pnt& centre, double radius)
{
    return BRepPrimAPI_MakeSphere(centre, radius).Shape();
}

TopoDS_Shape torus(const gp_Pnt& centre, double ringRadius, double tubeRadius)
{
    return BRepPrimAPI_MakeTorus(gp_Ax2(centre, gp::DZ()), ringRadius, tubeRadius).Shape();
}

gp_Trsf rotate3D(const gp_Pnt& first, const gp_Pnt& second, double angle)
{
    return turn(gp_Ax1(first, gp_Dir(gp_Vec(first, second))), angle);
}

gp_Trsf move(const gp_Pnt& from, const gp_Pnt& to)
{
    gp_Trsf t;
    t.SetTranslation(from, to);
    return t;
}

namespace {

TopTools_ListOfShape listOf(Shapes::const_iterator from, Shapes::const_iterator to)
{
    TopTools_ListOfShape list;
    for (auto it = from; it != to; ++it)
        list.Append(*it);
    return list;
}

} // namespace

TopoDS_Shape fuse(const Shapes& solids)
{
    BRepAlgoAPI_Fuse algo;
    algo.SetArguments(listOf(solids.begin(), solids.begin() + 1));
    algo.SetTools(listOf(solids.begin() + 1, solids.end()));
    algo.Build();
    if (!algo.IsDone())
        throw std::runtime_error("the kernel's fuse failed");
    return algo.Shape();
}

TopoDS_Shape cut(const TopoDS_Shape& body, const Shapes& tools)
{
    BRepAlgoAPI_Cut algo;
    TopTools_ListOfShape arguments;
    arguments.Append(body);
    algo.SetArguments(arguments);
    algo.SetTools(listOf(tools.begin(), tools.end()));
    algo.Build();
    if (!algo.IsDone())
        throw std::runtime_error("the kernel's cut failed");
    return algo.Shape();
}

Term operator|(const Term& a, const Term& b)
{
    return Term([a, b](const std::vector<bool>& in) { return a.holds(in) || b.holds(in); });
}

Term operator-(const Term& a, const Term& b)
{
    return Term([a, b](const std::vector<bool>& in) { return a.holds(in) && !b.holds(in); });
}

Term operator&(const Term& a, const Term& b)
{
    return Term([a, b](const std::vector<bool>& in) { return a.holds(in) && b.holds(in); });
}

Term Solids::add(const TopoDS_Shape& solid)
{
    const std::size_t k = solids_.size();
    solids_.push_back(solid);
    return Term([k](const std::vector<bool>& in) { return in[k]; });
}

TopoDS_Shape evaluate(const Solids& solids, const Term& result)
{
    const Shapes& arguments = solids.list();
    BOPAlgo_CellsBuilder builder;
    builder.SetArguments(listOf(arguments.begin(), arguments.end()));
    builder.Perform();
    if (builder.HasErrors())
        throw std::runtime_error("the kernel's general fuse failed");
    // Each cell, with the solids it lies in: a solid's cells are its images,
    // or the solid itself when nothing split it.
    NCollection_DataMap<TopoDS_Shape, std::vector<bool>, TopTools_ShapeMapHasher> inside;
    // Solids, or faces for an expression over faces of a plane.
    const TopAbs_ShapeEnum cellType =
        TopExp_Explorer(arguments.front(), TopAbs_SOLID).More() ? TopAbs_SOLID : TopAbs_FACE;
    std::vector<TopoDS_Shape> cells;
    for (std::size_t k = 0; k < arguments.size(); ++k) {
        TopTools_ListOfShape own;
        if (const TopTools_ListOfShape* images = builder.Images().Seek(arguments[k]))
            own = *images;
        else
            for (TopExp_Explorer e(arguments[k], cellType); e.More(); e.Next())
                own.Append(e.Current());
        for (const TopoDS_Shape& cell : own) {
            if (!inside.IsBound(cell)) {
                inside.Bind(cell, std::vector<bool>(arguments.size(), false));
                cells.push_back(cell);
            }
            inside.ChangeFind(cell)[k] = true;
        }
    }
    for (const TopoDS_Shape& cell : cells) {
        const std::vector<bool>& in = inside.Find(cell);
        if (!result.holds(in))
            continue;
        TopTools_ListOfShape take, avoid;
        for (std::size_t k = 0; k < arguments.size(); ++k)
            (in[k] ? take : avoid).Append(arguments[k]);
        builder.AddToResult(take, avoid, 1);
    }
    builder.RemoveInternalBoundaries();
    return builder.Shape();
}

Steps& Steps::unite(const TopoDS_Shape& tool)
{
    return add(Kind::Unite, tool);
}

Steps& Steps::cut(const TopoDS_Shape& tool)
{
    return add(Kind::Cut, tool);
}

Steps& Steps::common(const TopoDS_Shape& tool)
{
    return add(Kind::Common, tool);
}

Steps& Steps::add(Kind kind, const TopoDS_Shape& tool)
{
    // Runs of unions or of cuts gather; every intersection is one of its own.
    if (runs_.empty() || runs_.back().kind != kind || kind == Kind::Common ||
        (kind == Kind::Unite && !batchUnions_))
        runs_.push_back({kind, {}});
    runs_.back().tools.push_back(tool);
    return *this;
}

TopoDS_Shape Steps::make() const
{
    TopoDS_Shape result = body_;
    for (const Run& run : runs_) {
        if (run.kind == Kind::Cut) {
            result = kernel::cut(result, run.tools);
            continue;
        }
        Shapes all{result};
        all.insert(all.end(), run.tools.begin(), run.tools.end());
        if (run.kind == Kind::Unite && bridge_) {
            const Shapes slabs = acad::geom::hairSlabs(all);
            all.insert(all.end(), slabs.begin(), slabs.end());
        }
        if (run.kind == Kind::Unite) {
            result = fuse(all);
            continue;
        }
        BRepAlgoAPI_Common algo(result, run.tools.front());
        if (!algo.IsDone())
            throw std::runtime_error("the kernel's common failed");
        result = algo.Shape();
    }
    return result;
}

double volume(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

double area(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::SurfaceProperties(shape, props);
    return props.Mass();
}

double amount(const TopoDS_Shape& shape)
{
    return TopExp_Explorer(shape, TopAbs_SOLID).More() ? volume(shape) : area(shape);
}

double drawingVolume(acad::IAcadModelSpace ms)
{
    double total = 0;
    for (int k = 0; k < ms.Count(); ++k) {
        const std::shared_ptr<acad::Entity> e = ms.Item(k).entity();
        if (e->type() == acad::EntityType::Solid)
            total += volume(e->shape());
        else if (e->type() == acad::EntityType::Region)
            total += area(e->shape());
    }
    return total;
}

void measure(benchmark::State& state, double pressVolume, const std::function<TopoDS_Shape()>& build)
{
    const double made = amount(build());
    if (!(std::fabs(made - pressVolume) <= 1e-6 * std::fabs(pressVolume))) {
        char message[160];
        std::snprintf(message, sizeof message, "the kernel construction's volume %.9g is not the press's %.9g", made,
                      pressVolume);
        state.SkipWithError(message);
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(build());
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    // By the name and arguments only; the median of repetitions, when
    // there are some, stands for them all.
    for (const Run& run : runs) {
        if (run.error_occurred)
            continue;
        const std::string name =
            run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
        if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
            times_[name] = run.GetAdjustedRealTime();
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    for (const auto& [name, kernelTime] : times_) {
        const auto at = name.find("Kernel");
        if (at == std::string::npos)
            continue;
        // "XKernelRevolved/..." is another construction of "X/...".
        const auto end = name.find('/', at);
        const std::string variant = name.substr(at + 6, end == std::string::npos ? std::string::npos : end - at - 6);
        const std::string partName =
            name.substr(0, at) + (end == std::string::npos ? std::string() : name.substr(end));
        const auto part = times_.find(partName);
        if (part != times_.end() && kernelTime > 0)
            std::printf("%-36s %.2f of its kernel construction%s%s\n", part->first.c_str(), part->second / kernelTime,
                        variant.empty() ? "" : ", ", variant.c_str());
    }
}

} // namespace kernel
