// Sweeps along a helix.
//
// When every vertex of a path lies on one helix, the region is carried by
// the helix's own screw motion: its section at each vertex is the region
// turned by the vertex's angle about the axis and shifted by the helix's
// advance, however the vertices are spaced, and pieces swept along stretches
// of one helix are pieces of one screw sweep. Each edge of the region sweeps
// one face per turn of the run: a band of a cylinder where the edge runs
// along the axis, otherwise the surface through the edge's screwed
// positions, of degree 7 across and exact (position and three derivatives)
// every twelfth of a turn, within a few nanometres of the true screw surface
// between. A region a lead wide meets itself a turn later along whole edges
// (the teeth of a thread): those faces are shared inside and left out.
#include "acad/sweep/helix.h"

#include "acad/base/errors.h"
#include "acad/sweep/record.h"

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>

#include <algorithm>
#include <map>

namespace acad::geom {

namespace sweeping {

bool straight(const Handle(Geom_BSplineCurve)& c)
{
    return c->Degree() == 1 && c->NbPoles() == 2;
}

ProfileEdges edgesOf(const ProfileFace& profile)
{
    ProfileEdges e;
    int l = 0;
    for (const Loop& loop : profile.loops) {
        const int first = e.vertices, m = static_cast<int>(loop.curves.size());
        for (int k = 0; k < m; ++k) {
            e.curves.push_back(loop.curves[k]);
            e.start.push_back(first + k);
            e.end.push_back(first + (k + 1) % m);
            e.loop.push_back(l);
        }
        e.vertices += m;
        ++l;
    }
    return e;
}

// Edges a lead apart: partner[e] is the edge that e, moved by one lead,
// lies on (reversed); -1 for none.
std::vector<int> partnersOf(const ProfileEdges& e, const gp_Vec& lead, double tol)
{
    const int n = static_cast<int>(e.curves.size());
    std::vector<int> partner(n, -1);
    for (int i = 0; i < n; ++i) {
        if (!straight(e.curves[i]))
            continue;
        const gp_Pnt a = e.curves[i]->StartPoint().Translated(lead), b = e.curves[i]->EndPoint().Translated(lead);
        for (int j = 0; j < n; ++j)
            if (j != i && straight(e.curves[j]) && e.curves[j]->StartPoint().Distance(b) < tol &&
                e.curves[j]->EndPoint().Distance(a) < tol)
                partner[i] = j;
    }
    return partner;
}
} // namespace sweeping

using namespace sweeping;

namespace {

constexpr double kSpan = kTurn / 12;
constexpr int kDegree = 7;
constexpr double kFace = kTurn;
constexpr double kAngleTol = 1e-10;

struct Screw {
    gp_Pnt c;
    gp_Dir a;
    double h;
    // Where a point stands at angle t, with the first and second derivatives.
    void at(const gp_Pnt& x, double t, gp_Vec& p, gp_Vec& d1, gp_Vec& d2) const
    {
        const gp_Vec q(c, x);
        const gp_Vec av(a);
        const double z = q.Dot(av);
        const gp_Vec w = q - av * z;
        const gp_Vec aw = av.Crossed(w);
        const double co = std::cos(t), si = std::sin(t);
        const gp_Vec rw = w * co + aw * si;
        p = gp_Vec(c.XYZ()) + av * (z + h * t) + rw;
        d1 = aw * co - w * si + av * h;
        d2 = -rw;
    }
    gp_Pnt point(const gp_Pnt& x, double t) const
    {
        gp_Vec p, d1, d2;
        at(x, t, p, d1, d2);
        return gp_Pnt(p.XYZ());
    }
};

Screw screwOf(const HelixRun& run)
{
    return {run.axis.Location(), run.axis.Direction(), run.advance};
}

// The angles of a grid over [a, b]: the given points that fall inside, with
// a and b themselves at the ends.
std::vector<double> within(const std::vector<double>& grid, double a, double b)
{
    std::vector<double> r{a};
    for (double g : grid)
        if (g > a + kAngleTol && g < b - kAngleTol)
            r.push_back(g);
    r.push_back(b);
    return r;
}

// Hermite spans of degree 7 of a point's screw path over the grid: the
// poles (7 per span and one).
void hermite(const Screw& s, const gp_Pnt& x, const std::vector<double>& grid, std::vector<gp_Pnt>& poles)
{
    poles.clear();
    for (std::size_t k = 0; k + 1 < grid.size(); ++k) {
        const double ta = grid[k], tb = grid[k + 1], d = tb - ta;
        gp_Vec pa, da, dda, pb, db, ddb;
        s.at(x, ta, pa, da, dda);
        s.at(x, tb, pb, db, ddb);
        // The third derivatives: the first's part about the axis, turned back.
        const gp_Vec av(s.a), ja = -(da - av * s.h), jb = -(db - av * s.h);
        const gp_Vec p1 = pa + da * (d / 7), p6 = pb - db * (d / 7);
        const gp_Vec p2 = p1 * 2 - pa + dda * (d * d / 42), p5 = p6 * 2 - pb + ddb * (d * d / 42);
        const gp_Vec p3 = p2 * 3 - p1 * 3 + pa + ja * (d * d * d / 210);
        const gp_Vec p4 = pb - p6 * 3 + p5 * 3 - jb * (d * d * d / 210);
        if (k == 0)
            poles.emplace_back(pa.XYZ());
        for (const gp_Vec* v : std::initializer_list<const gp_Vec*>{&p1, &p2, &p3, &p4, &p5, &p6, &pb})
            poles.emplace_back(v->XYZ());
    }
}

void knotsOf(const std::vector<double>& grid, TColStd_Array1OfReal& knots, TColStd_Array1OfInteger& mults)
{
    const int n = static_cast<int>(grid.size());
    knots.Resize(1, n, false);
    mults.Resize(1, n, false);
    for (int i = 0; i < n; ++i) {
        knots(i + 1) = grid[i];
        mults(i + 1) = (i == 0 || i == n - 1) ? kDegree + 1 : kDegree;
    }
}

Handle(Geom_BSplineCurve) helixCurve(const Screw& s, const gp_Pnt& x, const std::vector<double>& grid)
{
    std::vector<gp_Pnt> p;
    hermite(s, x, grid, p);
    TColgp_Array1OfPnt poles(1, static_cast<int>(p.size()));
    for (std::size_t i = 0; i < p.size(); ++i)
        poles(static_cast<int>(i) + 1) = p[i];
    TColStd_Array1OfReal knots(1, 2);
    TColStd_Array1OfInteger mults(1, 2);
    knotsOf(grid, knots, mults);
    Handle(Geom_BSplineCurve) c = new Geom_BSplineCurve(poles, knots, mults, kDegree);
    for (int i = 2; i < c->NbKnots(); ++i)
        c->RemoveKnot(i, kDegree - 3, 1e-12 * (1 + gp_Vec(x.XYZ()).Magnitude()));
    return c;
}

// The surface a profile curve sweeps over the grid: the curve's poles each
// carried along their screw paths.
Handle(Geom_BSplineSurface) helixSurface(const Screw& s, const Handle(Geom_BSplineCurve)& curve,
                                         const std::vector<double>& grid)
{
    const int nu = curve->NbPoles();
    std::vector<std::vector<gp_Pnt>> rows(nu);
    for (int i = 1; i <= nu; ++i)
        hermite(s, curve->Pole(i), grid, rows[i - 1]);
    const int nv = static_cast<int>(rows[0].size());
    TColgp_Array2OfPnt poles(1, nu, 1, nv);
    TColStd_Array2OfReal weights(1, nu, 1, nv);
    for (int i = 1; i <= nu; ++i)
        for (int k = 1; k <= nv; ++k) {
            poles(i, k) = rows[i - 1][k - 1];
            weights(i, k) = curve->Weight(i);
        }
    TColStd_Array1OfReal uKnots(1, curve->NbKnots());
    TColStd_Array1OfInteger uMults(1, curve->NbKnots());
    curve->Knots(uKnots);
    curve->Multiplicities(uMults);
    TColStd_Array1OfReal vKnots(1, 2);
    TColStd_Array1OfInteger vMults(1, 2);
    knotsOf(grid, vKnots, vMults);
    Handle(Geom_BSplineSurface) surface =
        new Geom_BSplineSurface(poles, weights, uKnots, vKnots, uMults, vMults, curve->Degree(), kDegree, false, false);
    double size = 1;
    for (int i = 1; i <= nu; ++i)
        size = std::max(size, gp_Vec(curve->Pole(i).XYZ()).Magnitude());
    for (int i = 2; i < surface->NbVKnots(); ++i)
        surface->RemoveVKnot(i, kDegree - 3, 1e-12 * size);
    return surface;
}

class HelixBuilder {
public:
    HelixBuilder(const ProfileFace& profile, const HelixRun& run)
        : profile_(profile), run_(run), s_(screwOf(run)), edges_(edgesOf(profile))
    {
        b_.MakeShell(shell_);
        const gp_Vec lead = gp_Vec(run.axis.Direction()) * run.lead();
        // Which way the region travels through its plane.
        const gp_Pnt any = edges_.curves.front()->StartPoint();
        const gp_Vec side = gp_Vec(run.axis.Direction()).Crossed(gp_Vec(run.axis.Location(), any));
        forward_ = side.Dot(gp_Vec(profile.normal)) > 0;
        const int n = static_cast<int>(edges_.curves.size());
        low_.assign(n, -1);
        high_.assign(n, -1);
        cls_.resize(edges_.vertices);
        off_.assign(edges_.vertices, 0.0);
        for (int v = 0; v < edges_.vertices; ++v)
            cls_[v] = v;
        if (run.touching) {
            double size = 1;
            for (const auto& curve : edges_.curves)
                for (int i = 1; i <= curve->NbPoles(); ++i)
                    size = std::max(size, curve->Pole(i).Distance(run.axis.Location()));
            const std::vector<int> partner = partnersOf(edges_, lead, 1e-9 * size);
            for (int i = 0; i < n; ++i) {
                if (partner[i] < 0)
                    continue;
                const int j = partner[i];
                low_[j] = i;  // j, the higher edge, lies on i moved by a lead
                high_[i] = j;
                cls_[edges_.start[j]] = edges_.end[i];
                off_[edges_.start[j]] = kTurn;
                cls_[edges_.end[j]] = edges_.start[i];
                off_[edges_.end[j]] = kTurn;
            }
        }
        const double t0 = run.from, t1 = run.to;
        for (double k = 0; t0 + k * kSpan < t1 - kAngleTol; k += 1)
            grid_.push_back(t0 + k * kSpan);
        for (double t = t1 - kTurn; t > t0 + kAngleTol; t -= kTurn)
            grid_.push_back(t);
        grid_.push_back(t1);
        normalise(grid_);
        extended_ = grid_;
        for (double g : grid_)
            extended_.push_back(g + kTurn);
        normalise(extended_);
        // Faces end every turn from either end, so that no face meets itself
        // along an edge a turn later; the edges along which vertices travel
        // break where the faces on either side of them end.
        for (double k = 0; t0 + k * kFace < t1 - kAngleTol; k += 1)
            cuts_.push_back(t0 + k * kFace);
        for (double k = 1; t1 - k * kFace > t0 + kAngleTol; k += 1)
            cuts_.push_back(t1 - k * kFace);
        cuts_.push_back(t1);
        normalise(cuts_);
        for (double t : cuts_) {
            breaks_.push_back(t);
            breaks_.push_back(t + kTurn);
        }
        normalise(breaks_);
    }

    TopoDS_Solid build()
    {
        const int n = static_cast<int>(edges_.curves.size());
        const double t0 = run_.from, t1 = run_.to;
        for (int e = 0; e < n; ++e) {
            double from = t0, to = t1;
            if (high_[e] >= 0)
                to = std::min(t1, t0 + kTurn); // a turn later the edge lies inside
            if (low_[e] >= 0)
                from = std::max(t0, t1 - kTurn);
            for (std::size_t k = 0; k + 1 < cuts_.size(); ++k)
                if (cuts_[k] > from - kAngleTol && cuts_[k + 1] < to + kAngleTol)
                    addFace(e, cuts_[k], cuts_[k + 1]);
        }
        addCap(t0, !forward_);
        addCap(t1, forward_);
        shell_.Closed(true);
        TopoDS_Solid solid;
        b_.MakeSolid(solid);
        b_.Add(solid, shell_);
        return solid;
    }

private:
    static void normalise(std::vector<double>& v)
    {
        std::sort(v.begin(), v.end());
        std::vector<double> r;
        for (double x : v)
            if (r.empty() || x - r.back() > kAngleTol)
                r.push_back(x);
        v = std::move(r);
    }

    int breakIndex(double t) const
    {
        for (std::size_t i = 0; i < breaks_.size(); ++i)
            if (std::fabs(breaks_[i] - t) <= 1e-9)
                return static_cast<int>(i);
        throw Standard_Failure("helix: no break");
    }

    const TopoDS_Vertex& vertex(int v, double t)
    {
        const int c = cls_[v];
        const int i = breakIndex(t + off_[v]);
        auto [it, made] = vertices_.try_emplace({c, i});
        if (made)
            b_.MakeVertex(it->second, s_.point(vertexPoint(c), breaks_[i]), kTol);
        return it->second;
    }

    gp_Pnt vertexPoint(int v) const
    {
        for (std::size_t e = 0; e < edges_.curves.size(); ++e)
            if (edges_.start[e] == v)
                return edges_.curves[e]->StartPoint();
        return {};
    }

    // The section edge of a profile edge at angle t, and whether it runs
    // against the edge (when it is kept as the lower partner's).
    std::pair<TopoDS_Edge, bool> section(int e, double t)
    {
        int owner = e;
        double at = t;
        if (low_[e] >= 0) {
            owner = low_[e];
            at = t + kTurn;
        }
        const int i = breakIndex(at);
        auto [it, made] = sections_.try_emplace({owner, i});
        if (made) {
            gp_Trsf place = run_.screw(breaks_[i]);
            const Handle(Geom_BSplineCurve) c = moved(edges_.curves[owner], place);
            TopoDS_Edge& edge = it->second;
            b_.MakeEdge(edge, asLineCurve(c), kTol);
            b_.Add(edge, vertex(edges_.start[owner], breaks_[i]).Oriented(TopAbs_FORWARD));
            b_.Add(edge, vertex(edges_.end[owner], breaks_[i]).Oriented(TopAbs_REVERSED));
            b_.Range(edge, c->FirstParameter(), c->LastParameter());
        }
        return {it->second, owner != e};
    }

    // The edges along which a vertex travels from t to u (angles of the
    // vertex's own, not lifted).
    std::vector<TopoDS_Edge> chain(int v, double t, double u)
    {
        const int c = cls_[v];
        const int i0 = breakIndex(t + off_[v]), i1 = breakIndex(u + off_[v]);
        std::vector<TopoDS_Edge> r;
        for (int i = i0; i < i1; ++i) {
            auto [it, made] = helices_.try_emplace({c, i});
            if (made) {
                const Handle(Geom_BSplineCurve) curve =
                    helixCurve(s_, vertexPoint(c), within(extended_, breaks_[i], breaks_[i + 1]));
                TopoDS_Edge& edge = it->second;
                b_.MakeEdge(edge, curve, kTol);
                b_.Add(edge, vertex(c, breaks_[i]).Oriented(TopAbs_FORWARD));
                b_.Add(edge, vertex(c, breaks_[i + 1]).Oriented(TopAbs_REVERSED));
                b_.Range(edge, breaks_[i], breaks_[i + 1]);
            }
            r.push_back(it->second);
        }
        return r;
    }

    // A straight segment from (u, v) at parameter f to its end at l.
    static Handle(Geom2d_Curve) segment2d(const gp_Pnt2d& a, const gp_Pnt2d& b, double f, double l)
    {
        TColgp_Array1OfPnt2d poles(1, 2);
        poles(1) = a;
        poles(2) = b;
        TColStd_Array1OfReal knots(1, 2);
        TColStd_Array1OfInteger mults(1, 2);
        knots(1) = f;
        knots(2) = l;
        mults(1) = mults(2) = 2;
        return new Geom2d_BSplineCurve(poles, knots, mults, 1);
    }

    // Whether a profile edge runs along the axis at one distance from it:
    // it then sweeps a band of a cylinder about the axis; sign is +1 when it
    // runs along the axis' direction.
    bool alongAxis(const Handle(Geom_BSplineCurve)& curve, double& radius, double& sign) const
    {
        if (!straight(curve))
            return false;
        const gp_Vec a(run_.axis.Direction());
        const gp_Vec d(curve->StartPoint(), curve->EndPoint());
        if (d.Magnitude() < Precision::Confusion() || d.Crossed(a).Magnitude() > 1e-12 * d.Magnitude())
            return false;
        const gp_Vec w(run_.axis.Location(), curve->StartPoint());
        radius = (w - a * w.Dot(a)).Magnitude();
        sign = d.Dot(a) > 0 ? 1 : -1;
        return radius > Precision::Confusion();
    }

    void addFace(int e, double from, double to)
    {
        const Handle(Geom_BSplineCurve)& curve = edges_.curves[e];
        double radius = 0, sign = 0;
        const bool cylinder = alongAxis(curve, radius, sign);
        TopoDS_Face face;
        gp_Ax3 frame;
        double uShift = 0;
        if (cylinder) {
            // The cylinder's angle is the helix angle, from the region's side
            // of the axis; its height is along the axis from the axis point.
            const gp_Vec w(run_.axis.Location(), curve->StartPoint());
            const gp_Vec a(run_.axis.Direction());
            frame = gp_Ax3(run_.axis.Location(), run_.axis.Direction(), gp_Dir(w - a * w.Dot(a)));
            uShift = kTurn * std::floor(from / kTurn);
            b_.MakeFace(face, new Geom_CylindricalSurface(frame, radius), kTol);
        } else {
            b_.MakeFace(face, helixSurface(s_, curve, within(grid_, from, to)), kTol);
        }
        auto height = [&](const gp_Pnt& p) { return gp_Vec(frame.Location(), p).Dot(gp_Vec(frame.Direction())); };
        const double u0 = curve->FirstParameter(), u1 = curve->LastParameter();
        TopoDS_Wire wire;
        b_.MakeWire(wire);
        // Across: the section edges at the two ends.
        auto across = [&](double t, bool bottom) {
            auto [edge, against] = section(e, t);
            double f, l;
            BRep_Tool::Range(edge, f, l);
            Handle(Geom2d_Curve) p;
            if (cylinder) {
                double ef, el;
                const Handle(Geom_Curve) c3 = BRep_Tool::Curve(edge, ef, el);
                p = segment2d(gp_Pnt2d(t - uShift, height(c3->Value(f))), gp_Pnt2d(t - uShift, height(c3->Value(l))),
                              f, l);
            } else if (!against) {
                p = new Geom2d_Line(gp_Pnt2d(0, t), gp_Dir2d(1, 0));
            } else {
                // The partner's edge, run the other way.
                p = segment2d(gp_Pnt2d(u1, t), gp_Pnt2d(u0, t), f, l);
            }
            b_.UpdateEdge(edge, p, face, kTol);
            b_.Range(edge, face, f, l);
            const bool forward = bottom != against;
            b_.Add(wire, edge.Oriented(forward ? TopAbs_FORWARD : TopAbs_REVERSED));
        };
        auto along = [&](int v, double u, bool forward) {
            std::vector<TopoDS_Edge> edges = chain(v, from, to);
            for (const TopoDS_Edge& edge : edges) {
                double f, l;
                BRep_Tool::Range(edge, f, l);
                Handle(Geom2d_Curve) p;
                if (cylinder) {
                    TopoDS_Vertex first, last;
                    TopExp::Vertices(edge, first, last);
                    p = segment2d(gp_Pnt2d(f - off_[v] - uShift, height(BRep_Tool::Pnt(first))),
                                  gp_Pnt2d(l - off_[v] - uShift, height(BRep_Tool::Pnt(last))), f, l);
                } else {
                    p = new Geom2d_Line(gp_Pnt2d(u, -off_[v]), gp_Dir2d(0, 1));
                }
                b_.UpdateEdge(edge, p, face, kTol);
                b_.Range(edge, face, f, l);
            }
            if (!forward)
                std::reverse(edges.begin(), edges.end());
            for (const TopoDS_Edge& edge : edges)
                b_.Add(wire, edge.Oriented(forward ? TopAbs_FORWARD : TopAbs_REVERSED));
        };
        across(from, true);
        along(edges_.end[e], u1, true);
        across(to, false);
        along(edges_.start[e], u0, false);
        wire.Closed(true);
        // On the cylinder the wire runs round the other way when the edge
        // runs along the axis, and the face's own normal is the other way.
        const bool flip = cylinder && sign > 0;
        b_.Add(face, flip ? wire.Reversed() : wire);
        b_.Add(shell_, forward_ != flip ? face : TopoDS::Face(face.Reversed()));
    }

    void addCap(double t, bool forward)
    {
        const gp_Trsf place = run_.screw(t);
        const gp_Pnt origin = profile_.origin.Transformed(place);
        const gp_Dir normal = profile_.normal.Transformed(place);
        TopoDS_Face face;
        b_.MakeFace(face, new Geom_Plane(origin, normal), kTol);
        const int n = static_cast<int>(edges_.curves.size());
        for (std::size_t l = 0; l < profile_.loops.size(); ++l) {
            TopoDS_Wire wire;
            b_.MakeWire(wire);
            for (int e = 0; e < n; ++e) {
                if (edges_.loop[e] != static_cast<int>(l))
                    continue;
                auto [edge, against] = section(e, t);
                b_.Add(wire, edge.Oriented(against ? TopAbs_REVERSED : TopAbs_FORWARD));
            }
            wire.Closed(true);
            b_.Add(face, wire);
        }
        b_.Add(shell_, forward ? face : TopoDS::Face(face.Reversed()));
    }

    static Handle(Geom_Curve) asLineCurve(const Handle(Geom_BSplineCurve)& c)
    {
        if (!straight(c))
            return Handle(Geom_Curve)(c);
        const gp_Pnt a = c->Pole(1), b = c->Pole(2);
        const double f = c->FirstParameter(), l = c->LastParameter();
        if (std::fabs(a.Distance(b) - (l - f)) > 1e-12 * (l - f) || a.Distance(b) < Precision::Confusion())
            return Handle(Geom_Curve)(c);
        const gp_Dir d(gp_Vec(a, b));
        return new Geom_Line(a.Translated(gp_Vec(d) * -f), d);
    }

    const ProfileFace& profile_;
    const HelixRun& run_;
    Screw s_;
    ProfileEdges edges_;
    bool forward_ = true;
    std::vector<int> low_, high_, cls_;
    std::vector<double> off_;
    std::vector<double> grid_, extended_, cuts_, breaks_;
    std::map<std::pair<int, int>, TopoDS_Vertex> vertices_;
    std::map<std::pair<int, int>, TopoDS_Edge> sections_, helices_;
    BRep_Builder b_;
    TopoDS_Shell shell_;
};
} // namespace

TopoDS_Shape helixSolid(const TopoDS_Face& region, const HelixRun& run)
{
    try {
        const ProfileFace profile = profileOf(region);
        HelixBuilder builder(profile, run);
        TopoDS_Shape solid = builder.build();
        solid.Move(TopLoc_Location(run.base));
        return solid;
    } catch (const Standard_Failure&) {
        throw EOleException("Ошибка моделирования: сдвиг по винтовой линии", kErrModeling);
    }
}
} // namespace acad::geom
