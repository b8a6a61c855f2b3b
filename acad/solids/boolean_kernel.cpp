// One Boolean operation of pieces run by the kernel, and the small
// measures of shapes that the operations share.
#include "acad/solids/boolean.h"

#include "acad/base/errors.h"
#include "acad/base/deferred.h"
#include "acad/solids/workers.h"

#include <BOPAlgo_PaveFiller.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <Message_ProgressIndicator.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <algorithm>
#include <cmath>

namespace acad::geom {

const char* opName(Op op)
{
    switch (op) {
    case Op::Fuse: return "объединение";
    case Op::Cut: return "вычитание";
    case Op::Common: return "пересечение";
    }
    return "";
}

int solidCount(const TopoDS_Shape& shape)
{
    int n = 0;
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next())
        ++n;
    return n;
}

// A compound of one solid is the solid itself; a compound of solids keeps
// only its solids. Other results stay as they are.
TopoDS_Shape simplified(const TopoDS_Shape& shape)
{
    if (shape.IsNull() || shape.ShapeType() != TopAbs_COMPOUND)
        return shape;
    const int n = solidCount(shape);
    if (n == 0)
        return shape;
    if (n == 1) {
        TopExp_Explorer e(shape, TopAbs_SOLID);
        return e.Current();
    }
    TopoDS_Compound c;
    BRep_Builder b;
    b.MakeCompound(c);
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next())
        b.Add(c, e.Current());
    return c;
}

Bnd_Box boxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    return box;
}

bool boxesOverlap(const TopoDS_Shape& a, const TopoDS_Shape& b)
{
    return !boxOf(a).IsOut(boxOf(b));
}

namespace {

// Beyond this distance from the origin (100 km) a coordinate keeps fewer
// digits below the millimetre than the kernel's tolerance needs.
constexpr double kFarthest = 1e8;

bool beyondReach(const TopoDS_Shape& shape)
{
    const Bnd_Box box = boxOf(shape);
    if (box.IsVoid())
        return false;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    for (double v : {x0, y0, z0, x1, y1, z1})
        if (!(std::fabs(v) < kFarthest))
            return true;
    return false;
}

// Ends the kernel's intersection of the operands as soon as the press is
// stopped, instead of when it is done; it shows nothing.
class StopWhenStopped : public Message_ProgressIndicator {
public:
    Standard_Boolean UserBreak() override { return workers::stopped(); }

protected:
    void Show(const Message_ProgressScope&, const Standard_Boolean) override {}
};

thread_local bool kernelThreads = false;

} // namespace

void endIfStopped()
{
    if (workers::stopped())
        throw PressStopped();
}

KernelThreads::KernelThreads(bool on) : was_(kernelThreads)
{
    kernelThreads = on;
}

KernelThreads::~KernelThreads()
{
    kernelThreads = was_;
}

bool KernelThreads::on()
{
    return kernelThreads;
}

// Runs the kernel's operations destructively, on private copies of the
// operands: it may then keep what it computed on the operands' edges instead
// of working it out again on every query. The operands are intersected once
// for all the operations asked.
std::vector<SolidPiece> runOnce(const std::vector<Op>& ops, const std::vector<const SolidPiece*>& originalArguments,
                                const std::vector<const SolidPiece*>& originalTools, double fuzzy,
                                bool swapRoles)
{
    endIfStopped();
    for (const auto* list : {&originalArguments, &originalTools})
        for (const SolidPiece* p : *list)
            if (beyondReach(p->shape))
                modelingError(std::string(opName(ops.front())) + ": тело дальше 100 км от начала координат");
    std::vector<SolidPiece> copies;
    copies.reserve(originalArguments.size() + originalTools.size());
    std::vector<const SolidPiece*> arguments, tools;
    for (const SolidPiece* p : originalArguments)
        arguments.push_back(&copies.emplace_back(privateCopy(*p)));
    for (const SolidPiece* p : originalTools)
        tools.push_back(&copies.emplace_back(privateCopy(*p)));
    TopTools_ListOfShape a, t, all;
    for (const SolidPiece* p : arguments)
        a.Append(p->shape);
    for (const SolidPiece* p : tools)
        t.Append(p->shape);
    // A union gives the kernel the same pieces the other way round when
    // asked; the colours still stand in the order given.
    if (swapRoles)
        std::swap(a, t);
    for (const auto* list : {&a, &t})
        for (const TopoDS_Shape& shape : *list)
            all.Append(shape);
    BOPAlgo_PaveFiller intersection;
    intersection.SetArguments(all);
    intersection.SetRunParallel(KernelThreads::on());
    intersection.SetNonDestructive(false);
    if (fuzzy > 0)
        intersection.SetFuzzyValue(fuzzy);
    // The waiting operations of a press may be stopped by its user: the
    // kernel looks at the stop while it intersects and while it builds.
    Handle(StopWhenStopped) stop;
    if (press::finishing())
        stop = new StopWhenStopped;
    const auto range = [&stop] { return stop.IsNull() ? Message_ProgressRange() : stop->Start(); };
    intersection.Perform(range());
    endIfStopped();
    if (intersection.HasErrors())
        modelingError(std::string(opName(ops.front())) + " не выполнено");
    std::vector<SolidPiece> results;
    for (Op op : ops) {
        BRepAlgoAPI_BooleanOperation algo(intersection);
        algo.SetOperation(op == Op::Fuse ? BOPAlgo_FUSE : op == Op::Cut ? BOPAlgo_CUT : BOPAlgo_COMMON);
        algo.SetArguments(a);
        algo.SetTools(t);
        algo.SetRunParallel(KernelThreads::on());
        algo.Build(range());
        endIfStopped();
        if (!algo.IsDone() || algo.HasErrors())
            modelingError(std::string(opName(op)) + " не выполнено");
        SolidPiece& result = results.emplace_back();
        result.shape = simplified(algo.Shape());
        std::vector<const SolidPiece*> coloured = arguments;
        if (op == Op::Fuse)
            coloured.insert(coloured.end(), tools.begin(), tools.end());
        carryColours(algo, coloured, result.colours);
        std::vector<const SolidPiece*> labelled = arguments;
        labelled.insert(labelled.end(), tools.begin(), tools.end());
        carryLabels(algo, labelled, result.labels);
    }
    return results;
}

SolidPiece runOnce(Op op, const std::vector<const SolidPiece*>& arguments,
                   const std::vector<const SolidPiece*>& tools, double fuzzy, bool swapRoles)
{
    return std::move(runOnce(std::vector<Op>{op}, arguments, tools, fuzzy, swapRoles).front());
}

int faceCount(const TopoDS_Shape& shape)
{
    int n = 0;
    for (TopExp_Explorer e(shape, TopAbs_FACE); e.More(); e.Next())
        ++n;
    return n;
}

double size(const TopoDS_Shape& shape)
{
    const Bnd_Box box = boxOf(shape);
    if (box.IsVoid())
        return 1.0;
    return std::sqrt(box.SquareExtent());
}

} // namespace acad::geom
