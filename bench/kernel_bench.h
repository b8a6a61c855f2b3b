#pragma once
// What the bare-kernel constructions beside the part benchmarks share: the
// kernel's own faces, prisms, revolutions and located copies, every Boolean
// of a part made in one run of the kernel, the check that a construction
// makes the part's volume, and the report of each part's time over its
// kernel construction's.
#include "acad/fields.h"
#include "acad/interfaces.h"

#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kernel {

constexpr double pi = 3.141592653589793;

using Shapes = std::vector<TopoDS_Shape>;

// The face of a closed outline in the plane z = 0 (the last vertex repeats
// the first), an arc wherever a bulge stands on a vertex, as a polyline's
// bulges give them: the tangent of a quarter of the arc's angle, positive
// counter-clockwise.
TopoDS_Face face(const std::vector<acad::XY>& outline, const std::vector<acad::Bulge>& bulges = {});
// The face extruded along +Z.
TopoDS_Shape prism(const TopoDS_Shape& face, double height);
// The face revolved about the axis (a full turn unless told).
TopoDS_Shape revolved(const TopoDS_Shape& face, const gp_Ax1& axis, double angle = 2 * pi);
// The axes through the origin.
gp_Ax1 xAxis();
gp_Ax1 yAxis();
gp_Ax1 zAxis();
// A located copy: the same geometry, placed.
TopoDS_Shape placed(const TopoDS_Shape& shape, const gp_Trsf& where);
gp_Trsf turn(const gp_Ax1& axis, double angle);
gp_Trsf shift(double x, double y, double z);

// The primitives as the drawing's Add... calls place them: a box, wedge,
// cylinder or cone centred on the point (its axis along Z), a ball, a
// torus about Z. The wedge stands full height at -X, nothing at +X.
TopoDS_Shape box(const gp_Pnt& centre, double length, double width, double height);
TopoDS_Shape wedge(const gp_Pnt& centre, double length, double width, double height);
TopoDS_Shape cylinder(const gp_Pnt& centre, double radius, double height);
TopoDS_Shape sphere(const gp_Pnt& centre, double radius);
TopoDS_Shape torus(const gp_Pnt& centre, double ringRadius, double tubeRadius);
// The motions of Rotate3D (right-handed about the direction from the first
// point to the second) and Move (by the second point less the first).
gp_Trsf rotate3D(const gp_Pnt& first, const gp_Pnt& second, double angle);
gp_Trsf move(const gp_Pnt& from, const gp_Pnt& to);

// One Boolean of many solids in one run of the kernel.
TopoDS_Shape fuse(const Shapes& solids);
TopoDS_Shape cut(const TopoDS_Shape& body, const Shapes& tools);

// A Boolean expression over the solids of a list: which places of space it
// holds, given for each solid whether the place lies inside it.
class Term {
public:
    using Rule = std::function<bool(const std::vector<bool>& inside)>;
    explicit Term(Rule rule) : rule_(std::move(rule)) {}
    bool holds(const std::vector<bool>& inside) const { return rule_(inside); }
    friend Term operator|(const Term& a, const Term& b);
    friend Term operator-(const Term& a, const Term& b);
    friend Term operator&(const Term& a, const Term& b);

private:
    Rule rule_;
};

// The solids, each a term of the expression as it is added.
class Solids {
public:
    Term add(const TopoDS_Shape& solid);
    const Shapes& list() const { return solids_; }

private:
    Shapes solids_;
};

// Any expression over the solids in one run of the kernel: the cells of
// their general fuse, those kept that the expression holds, the boundaries
// between kept cells taken away. Faces of one plane make an expression of
// regions the same way.
TopoDS_Shape evaluate(const Solids& solids, const Term& result);

// A press's Booleans on one body in their order, as few runs of the kernel
// as that order allows: each run of unions, or of cuts, one Boolean with
// all its tools. Where one general fuse of everything cannot be had (the
// kernel gives wrong cells for the tangent roundings of some parts, or
// takes many times longer than its Booleans one by one), this is the
// kernel's own speed for the part.
class Steps {
public:
    // Unions one by one, when the kernel's union of many tools at once
    // loses some of them.
    enum class Unions { Batched, OneByOne };
    explicit Steps(TopoDS_Shape body, Unions unions = Unions::Batched)
        : body_(std::move(body)), batchUnions_(unions == Unions::Batched)
    {
    }
    // Each run of unions joins its solids across the gaps of a hair between
    // their flat faces, by the slabs the drawing's union finds there.
    Steps& bridgingHairGaps()
    {
        bridge_ = true;
        return *this;
    }
    Steps& unite(const TopoDS_Shape& tool);
    Steps& cut(const TopoDS_Shape& tool);
    Steps& common(const TopoDS_Shape& tool);
    TopoDS_Shape make() const;

private:
    enum class Kind { Unite, Cut, Common };
    struct Run {
        Kind kind;
        Shapes tools;
    };
    Steps& add(Kind kind, const TopoDS_Shape& tool);
    TopoDS_Shape body_;
    bool batchUnions_;
    bool bridge_ = false;
    std::vector<Run> runs_;
};

double volume(const TopoDS_Shape& shape);
double area(const TopoDS_Shape& shape);
// The volume of a shape's solids, or the area of its faces when it has none.
double amount(const TopoDS_Shape& shape);
// The volume of every solid in the drawing together, and the area of every
// region (a drawing of sections has only regions).
double drawingVolume(acad::IAcadModelSpace ms);

// The bare construction's benchmark: the press's volume is worked out once,
// outside the measurement (`pressVolume`); the construction is measured
// only when it makes that volume (or area) to a millionth, and skipped with
// the two otherwise.
void measure(benchmark::State& state, double pressVolume, const std::function<TopoDS_Shape()>& build);

// The console report, then each part's time over its kernel construction's:
// a benchmark "XKernel" (or "XKernel/...") stands beside "X" ("X/..."), and
// "XKernelRevolved" names another construction of the same part.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::map<std::string, double> times_;
};

} // namespace kernel
