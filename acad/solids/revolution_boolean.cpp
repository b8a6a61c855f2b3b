// Booleans of solids of revolution about one axis, made on their profiles:
// every profile turned into the first one's half-plane, the regions joined,
// cut or intersected there in one run of the kernel, and the result turned
// a full turn once. Each edge of the result lies on an edge of a piece's
// profile, and its face takes the colour the face of that edge had, by the
// rule of the Boolean of the solids. Wherever the case is in any doubt the
// answer is none, and the solids go to the kernel's Boolean as they are.
#include "acad/solids/boolean.h"
#include "acad/base/errors.h"
#include "acad/solids/revolution.h"

#include <BOPAlgo_CellsBuilder.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <NCollection_DataMap.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Lin.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace acad::geom {

namespace {

// The piece's record, when it names the piece's shape.
const Revolution* recordOf(const SolidPiece& piece)
{
    const Revolution* r = piece.revolution.get();
    if (!r || piece.shape.IsNull() || !piece.shape.IsEqual(r->solid) || r->profile.empty())
        return nullptr;
    return r;
}

double areaOf(const std::vector<TopoDS_Face>& faces)
{
    double area = 0;
    for (const TopoDS_Face& f : faces) {
        GProp_GProps g;
        BRepGProp::SurfaceProperties(f, g);
        area += g.Mass();
    }
    return area;
}

// A profile edge of a piece with the colour of the face it made.
struct Source {
    TopoDS_Edge edge;
    Handle(Geom_Curve) curve;
    gp_Trsf toLocal;
    double first = 0, last = 0;
    Bnd_Box box;
    const Colour* colour = nullptr;
};

bool onSource(const gp_Pnt& p, const Source& s, double tol)
{
    if (s.box.IsOut(p))
        return false;
    gp_Pnt proj;
    double param = 0;
    return ShapeAnalysis_Curve().Project(s.curve, p.Transformed(s.toLocal), tol, proj, param, s.first, s.last,
                                         false) <= tol;
}

// The profile edges of a piece, with their faces' colours; false when an
// edge has no face on record.
bool sourcesOf(const SolidPiece& piece, const Revolution& r, const std::vector<TopoDS_Face>& profile,
               const gp_Ax1& axis, double tol, std::vector<Source>& out)
{
    std::unordered_map<const TopoDS_TShape*, const TopoDS_Shape*> faceOf;
    for (const auto& f : r.faces)
        faceOf[f.first.TShape().get()] = &f.second;
    for (const TopoDS_Face& face : profile)
        for (TopExp_Explorer e(face, TopAbs_EDGE); e.More(); e.Next()) {
            const auto it = faceOf.find(e.Current().TShape().get());
            if (it == faceOf.end()) {
                // An edge along the axis makes no face.
                if (alongAxis(axis, e.Current(), tol))
                    continue;
                return false;
            }
            Source s;
            s.edge = TopoDS::Edge(e.Current());
            TopLoc_Location loc;
            s.curve = BRep_Tool::Curve(s.edge, loc, s.first, s.last);
            if (s.curve.IsNull())
                return false;
            s.toLocal = loc.Transformation().Inverted();
            BRepBndLib::Add(s.edge, s.box);
            s.box.Enlarge(tol);
            s.colour = piece.colours.find(*it->second);
            out.push_back(std::move(s));
        }
    return true;
}

// The colour of the face a result edge makes: the receiver's face it lies
// on gives its colour or none; otherwise the earliest other piece whose
// coloured face it lies on. False when it lies on no piece's edge.
bool colourOf(const TopoDS_Edge& edge, const std::vector<std::vector<Source>>& sources, double tol,
              const Colour*& colour)
{
    colour = nullptr;
    const BRepAdaptor_Curve c(edge);
    const double f = c.FirstParameter(), l = c.LastParameter();
    const gp_Pnt p = c.Value(f + 0.37 * (l - f)), q = c.Value(f + 0.63 * (l - f));
    bool found = false;
    for (std::size_t k = 0; k < sources.size(); ++k)
        for (const Source& s : sources[k]) {
            if (!onSource(p, s, tol) || !onSource(q, s, tol))
                continue;
            if (k == 0) {
                colour = s.colour;
                return true;
            }
            found = true;
            if (s.colour) {
                colour = s.colour;
                return true;
            }
        }
    return found;
}

std::optional<SolidPiece> attempt(Op op, const std::vector<const SolidPiece*>& pieces)
{
    if (pieces.size() < 2 || (op == Op::Common && pieces.size() != 2))
        return std::nullopt;
    std::vector<const Revolution*> records;
    for (const SolidPiece* p : pieces) {
        const Revolution* r = recordOf(*p);
        if (!r)
            return std::nullopt;
        records.push_back(r);
    }
    // The axis and half-plane of the first piece that is not a ball; a
    // ball's profile is then made about that axis.
    const auto notBall = std::find_if(records.begin(), records.end(), [](const Revolution* r) { return !(r->ball > 0); });
    if (notBall == records.end())
        return std::nullopt;
    const Revolution& a = **notBall;
    const gp_Lin line(a.axis);
    const std::optional<gp_Dir> sideA = sideOf(a.axis, a.profile);
    if (!sideA)
        return std::nullopt;
    double extent = 0;
    for (const SolidPiece* p : pieces) {
        extent = std::max(extent, size(p->shape));
        // So far out that the profile's points would lose the kernel's
        // precision once turned there: the solids keep their own placement
        // through the general way.
        const Bnd_Box box = boxOf(p->shape);
        if (box.IsVoid() || box.CornerMin().XYZ().Modulus() > 1e8 || box.CornerMax().XYZ().Modulus() > 1e8)
            return std::nullopt;
    }
    const double tol = 1e-7 * std::max(1.0, extent);
    std::vector<std::shared_ptr<const Revolution>> balls;
    for (const Revolution*& r : records)
        if (r->ball > 0) {
            balls.push_back(ballAbout(*r, a.axis, *sideA, tol));
            if (!balls.back())
                return std::nullopt;
            r = balls.back().get();
        }

    // Every profile turned about the common axis into the first one's
    // half-plane.
    std::vector<std::vector<TopoDS_Face>> profiles;
    for (const Revolution* r : records) {
        if (!r->axis.Direction().IsParallel(a.axis.Direction(), 1e-9) || line.Distance(r->axis.Location()) > tol)
            return std::nullopt;
        const std::optional<gp_Dir> side = sideOf(r->axis, r->profile);
        if (!side)
            return std::nullopt;
        std::vector<TopoDS_Face> faces = r->profile;
        const double angle = gp_Vec(*side).AngleWithRef(gp_Vec(*sideA), gp_Vec(a.axis.Direction()));
        if (std::fabs(angle) > 1e-15) {
            gp_Trsf t;
            t.SetRotation(a.axis, angle);
            for (TopoDS_Face& f : faces)
                f.Move(TopLoc_Location(t));
        }
        profiles.push_back(std::move(faces));
    }
    // All of them now in one plane, on one side of the axis.
    const gp_Vec normal = gp_Vec(a.axis.Direction()).Crossed(gp_Vec(*sideA));
    for (const std::vector<TopoDS_Face>& faces : profiles)
        for (const TopoDS_Face& f : faces)
            for (TopExp_Explorer v(f, TopAbs_VERTEX); v.More(); v.Next()) {
                const gp_Vec d(a.axis.Location(), BRep_Tool::Pnt(TopoDS::Vertex(v.Current())));
                if (std::fabs(d.Dot(normal)) > tol || d.Dot(gp_Vec(*sideA)) < -tol)
                    return std::nullopt;
            }

    // The regions' cells; those the operation keeps, their boundaries
    // between one another taken away.
    BOPAlgo_CellsBuilder builder;
    builder.SetNonDestructive(true);
    builder.SetRunParallel(false);
    TopTools_ListOfShape arguments;
    std::vector<TopoDS_Shape> argumentList;
    std::vector<std::size_t> ownerOf;
    for (std::size_t k = 0; k < profiles.size(); ++k)
        for (const TopoDS_Face& f : profiles[k]) {
            arguments.Append(f);
            argumentList.push_back(f);
            ownerOf.push_back(k);
        }
    builder.SetArguments(arguments);
    builder.Perform();
    if (builder.HasErrors() || builder.HasWarnings())
        return std::nullopt;
    NCollection_DataMap<TopoDS_Shape, std::vector<bool>, TopTools_ShapeMapHasher> inside;
    std::vector<TopoDS_Shape> cells;
    for (std::size_t i = 0; i < argumentList.size(); ++i) {
        TopTools_ListOfShape own;
        if (const TopTools_ListOfShape* images = builder.Images().Seek(argumentList[i]))
            own = *images;
        else
            own.Append(argumentList[i]);
        for (const TopoDS_Shape& cell : own) {
            if (!inside.IsBound(cell)) {
                inside.Bind(cell, std::vector<bool>(argumentList.size(), false));
                cells.push_back(cell);
            }
            inside.ChangeFind(cell)[i] = true;
        }
    }
    bool any = false;
    for (const TopoDS_Shape& cell : cells) {
        const std::vector<bool>& in = inside.Find(cell);
        std::vector<bool> of(profiles.size(), false);
        for (std::size_t i = 0; i < in.size(); ++i)
            if (in[i])
                of[ownerOf[i]] = true;
        bool keep = false;
        switch (op) {
        case Op::Fuse: keep = true; break;
        case Op::Cut: keep = of[0] && std::none_of(of.begin() + 1, of.end(), [](bool b) { return b; }); break;
        case Op::Common: keep = of[0] && of[1]; break;
        }
        if (!keep)
            continue;
        TopTools_ListOfShape take, avoid;
        for (std::size_t i = 0; i < in.size(); ++i)
            (in[i] ? take : avoid).Append(argumentList[i]);
        builder.AddToResult(take, avoid, 1);
        any = true;
    }
    if (!any)
        return std::nullopt;
    builder.RemoveInternalBoundaries();
    if (builder.HasErrors())
        return std::nullopt;
    // A closed edge of a profile (a circle) starts and ends at a vertex
    // that is no corner: turned, it is the seam of a face of the solid,
    // which a Boolean of the solids leaves inside one face. The edges that
    // meet there join again, every other vertex staying as it is.
    std::vector<gp_Pnt> seams;
    for (const std::vector<TopoDS_Face>& faces : profiles)
        for (const TopoDS_Face& f : faces)
            for (TopExp_Explorer e(f, TopAbs_EDGE); e.More(); e.Next()) {
                TopoDS_Vertex v1, v2;
                TopExp::Vertices(TopoDS::Edge(e.Current()), v1, v2);
                if (!v1.IsNull() && v1.IsSame(v2))
                    seams.push_back(BRep_Tool::Pnt(v1));
            }
    TopoDS_Shape regions = builder.Shape();
    if (!seams.empty()) {
        ShapeUpgrade_UnifySameDomain unify(regions, true, false, false);
        bool any = false;
        for (TopExp_Explorer v(regions, TopAbs_VERTEX); v.More(); v.Next()) {
            const gp_Pnt p = BRep_Tool::Pnt(TopoDS::Vertex(v.Current()));
            if (std::any_of(seams.begin(), seams.end(), [&](const gp_Pnt& q) { return q.Distance(p) <= tol; }))
                any = true;
            else
                unify.KeepShape(v.Current());
        }
        if (any) {
            unify.Build();
            regions = unify.Shape();
        }
    }
    // Valid regions turned clear of the axis make valid solids: the regions
    // are checked, in the plane, where the check costs little.
    if (!BRepCheck_Analyzer(regions).IsValid())
        return std::nullopt;
    std::vector<TopoDS_Face> result;
    for (TopExp_Explorer e(regions, TopAbs_FACE); e.More(); e.Next())
        result.push_back(TopoDS::Face(e.Current()));
    if (result.empty())
        return std::nullopt;
    // Regions of the result meet at most at a point.
    TopTools_IndexedDataMapOfShapeListOfShape edgeFaces;
    TopExp::MapShapesAndUniqueAncestors(regions, TopAbs_EDGE, TopAbs_FACE, edgeFaces);
    for (int i = 1; i <= edgeFaces.Extent(); ++i)
        if (edgeFaces(i).Extent() != 1)
            return std::nullopt;

    // The areas as the operation makes them.
    std::vector<double> areas;
    for (const std::vector<TopoDS_Face>& faces : profiles)
        areas.push_back(areaOf(faces));
    const double made = areaOf(result);
    const double most = *std::max_element(areas.begin(), areas.end());
    const double least = *std::min_element(areas.begin(), areas.end());
    double total = 0;
    for (double x : areas)
        total += x;
    const double slack = 1e-9 * total;
    if (!(made > slack) || (op == Op::Fuse && (made < most - slack || made > total + slack)) ||
        (op == Op::Cut && made > areas[0] + slack) || (op == Op::Common && made > least + slack))
        return std::nullopt;

    // The result turned once, each face coloured after the edge it came from.
    std::vector<std::vector<Source>> sources(profiles.size());
    for (std::size_t k = 0; k < profiles.size(); ++k)
        if (!sourcesOf(*pieces[k], *records[k], profiles[k], a.axis, 10 * tol, sources[k]))
            return std::nullopt;
    SolidPiece out;
    std::vector<std::pair<TopoDS_Shape, TopoDS_Shape>> faces;
    std::vector<TopoDS_Shape> solids;
    for (const TopoDS_Face& region : result) {
        BRepPrimAPI_MakeRevol revol(region, a.axis, false);
        if (!revol.IsDone())
            return std::nullopt;
        TopTools_IndexedDataMapOfShapeListOfShape solidFaces;
        TopExp::MapShapesAndAncestors(revol.Shape(), TopAbs_EDGE, TopAbs_FACE, solidFaces);
        for (TopExp_Explorer e(region, TopAbs_EDGE); e.More(); e.Next()) {
            if (alongAxis(a.axis, e.Current(), 10 * tol))
                continue;
            const TopoDS_Shape made = madeFace(revol, e.Current(), solidFaces);
            if (made.IsNull())
                return std::nullopt;
            const Colour* colour = nullptr;
            if (!colourOf(TopoDS::Edge(e.Current()), sources, 10 * tol, colour))
                return std::nullopt;
            if (colour)
                out.colours.set(made, *colour);
            faces.emplace_back(e.Current(), made);
        }
        TopExp_Explorer solid(revol.Shape(), TopAbs_SOLID);
        if (!solid.More())
            return std::nullopt;
        solids.push_back(solid.Current());
    }
    if (solids.size() == 1) {
        out.shape = solids.front();
    } else {
        TopoDS_Compound c;
        BRep_Builder b;
        b.MakeCompound(c);
        for (const TopoDS_Shape& s : solids)
            b.Add(c, s);
        out.shape = c;
    }
    out.revolution = revolutionRecord(a.axis, result, out.shape, std::move(faces));
    return out;
}

} // namespace

std::optional<SolidPiece> revolvedBoolean(Op op, const std::vector<const SolidPiece*>& pieces)
{
    try {
        return attempt(op, pieces);
    } catch (const Standard_Failure&) {
        return std::nullopt;
    }
}

} // namespace acad::geom
