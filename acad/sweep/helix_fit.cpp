// Fitting a helix: the helix through the vertices of a path, found by
// least squares on the axis, and whether a region can be screwed along one
// (in a plane through the axis, on one side of it, and a lead wide only
// where its turns meet along whole straight edges).
#include "acad/sweep/helix.h"
#include "acad/sweep/path.h"
#include "acad/sweep/record.h"

#include <gp_Ax3.hxx>

#include <algorithm>
#include <cmath>

namespace acad::geom {

using namespace sweeping;

namespace {

// The residuals of points from a helix about the axis through c along a:
// the distances from the mean radius and from the best line of axial
// position against angle. Fills the angles, radius, advance and offset.
struct HelixFit {
    std::vector<double> angles;
    double radius = 0, advance = 0, offset = 0, worst = 0;
};

HelixFit fitAbout(const std::vector<gp_Pnt>& path, const gp_Pnt& c, const gp_Dir& a, std::vector<double>* residuals)
{
    HelixFit fit;
    const gp_Ax3 frame(c, a);
    const gp_Vec f1(frame.XDirection()), f2(frame.YDirection()), av(a);
    const std::size_t n = path.size();
    std::vector<double> z(n), rho(n);
    fit.angles.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const gp_Vec q(c, path[i]);
        z[i] = q.Dot(av);
        const gp_Vec w = q - av * z[i];
        rho[i] = w.Magnitude();
        double t = std::atan2(w.Dot(f2), w.Dot(f1));
        if (i > 0) {
            while (t - fit.angles[i - 1] > M_PI)
                t -= kTurn;
            while (t - fit.angles[i - 1] < -M_PI)
                t += kTurn;
        }
        fit.angles[i] = t;
        fit.radius += rho[i] / n;
    }
    double mt = 0, mz = 0;
    for (std::size_t i = 0; i < n; ++i) {
        mt += fit.angles[i] / n;
        mz += z[i] / n;
    }
    double stt = 0, stz = 0;
    for (std::size_t i = 0; i < n; ++i) {
        stt += (fit.angles[i] - mt) * (fit.angles[i] - mt);
        stz += (fit.angles[i] - mt) * (z[i] - mz);
    }
    fit.advance = stt > 0 ? stz / stt : 0;
    fit.offset = mz - fit.advance * mt;
    if (residuals)
        residuals->clear();
    for (std::size_t i = 0; i < n; ++i) {
        const double r1 = rho[i] - fit.radius, r2 = z[i] - fit.offset - fit.advance * fit.angles[i];
        fit.worst = std::max({fit.worst, std::fabs(r1), std::fabs(r2)});
        if (residuals) {
            residuals->push_back(r1);
            residuals->push_back(r2);
        }
    }
    return fit;
}

// Solves the small normal equations by Gaussian elimination.
bool solve4(double m[4][4], double rhs[4], double x[4])
{
    for (int i = 0; i < 4; ++i) {
        int p = i;
        for (int r = i + 1; r < 4; ++r)
            if (std::fabs(m[r][i]) > std::fabs(m[p][i]))
                p = r;
        if (std::fabs(m[p][i]) < 1e-300)
            return false;
        std::swap(m[i], m[p]);
        std::swap(rhs[i], rhs[p]);
        for (int r = i + 1; r < 4; ++r) {
            const double f = m[r][i] / m[i][i];
            for (int k = i; k < 4; ++k)
                m[r][k] -= f * m[i][k];
            rhs[r] -= f * rhs[i];
        }
    }
    for (int i = 3; i >= 0; --i) {
        double s = rhs[i];
        for (int k = i + 1; k < 4; ++k)
            s -= m[i][k] * x[k];
        x[i] = s / m[i][i];
    }
    return true;
}

} // namespace
bool fitsHelix(const TopoDS_Face& region, HelixRun& run)
{
    const ProfileFace profile = profileOf(region);
    const gp_Pnt c = run.axis.Location();
    const gp_Vec a(run.axis.Direction()), n(profile.normal);
    if (std::fabs(n.Dot(a)) > 1e-9)
        return false;
    const ProfileEdges edges = edgesOf(profile);
    const gp_Vec m = n.Crossed(a); // across the axis, in the plane
    double scale = 1;
    for (const auto& curve : edges.curves)
        for (int i = 1; i <= curve->NbPoles(); ++i)
            scale = std::max(scale, curve->Pole(i).Distance(c));
    const double tol = 1e-9 * scale;
    if (std::fabs(gp_Vec(c, profile.origin).Dot(n)) > tol)
        return false;
    double lo = 1e300, hi = -1e300, sideMin = 1e300, sideMax = -1e300;
    for (const auto& curve : edges.curves)
        for (int i = 1; i <= curve->NbPoles(); ++i) {
            const gp_Vec q(c, curve->Pole(i));
            lo = std::min(lo, q.Dot(a));
            hi = std::max(hi, q.Dot(a));
            sideMin = std::min(sideMin, q.Dot(m));
            sideMax = std::max(sideMax, q.Dot(m));
        }
    if (!(sideMin > tol || sideMax < -tol))
        return false;
    run.extent = hi - lo;
    run.touching = false;
    const double l = std::fabs(run.lead());
    if (std::fabs(run.extent - l) > 1e-9 * (1 + l + run.extent))
        return true;
    // A lead wide: turns meet where the region's ends meet a lead apart,
    // which must be along whole straight edges only.
    const gp_Vec lead = a * run.lead();
    const std::vector<int> partner = partnersOf(edges, lead, tol);
    const double endLo = run.lead() > 0 ? lo : hi, endHi = run.lead() > 0 ? hi : lo;
    std::vector<bool> onLow(edges.vertices, false), onHigh(edges.vertices, false);
    const int ne = static_cast<int>(edges.curves.size());
    for (int e = 0; e < ne; ++e) {
        const Handle(Geom_BSplineCurve)& curve = edges.curves[e];
        const double us = gp_Vec(c, curve->StartPoint()).Dot(a), ue = gp_Vec(c, curve->EndPoint()).Dot(a);
        const bool sLow = std::fabs(us - endLo) < tol, eLow = std::fabs(ue - endLo) < tol;
        const bool sHigh = std::fabs(us - endHi) < tol, eHigh = std::fabs(ue - endHi) < tol;
        // Every edge lying along an end must have its partner a lead away.
        if ((sLow && eLow && straight(curve)) || (sHigh && eHigh && straight(curve))) {
            bool found = partner[e] >= 0;
            for (int j = 0; j < ne && !found; ++j)
                found = partner[j] == e;
            if (!found)
                return false;
            onLow[edges.start[e]] = onLow[edges.start[e]] || (sLow && eLow);
            onLow[edges.end[e]] = onLow[edges.end[e]] || (sLow && eLow);
            onHigh[edges.start[e]] = onHigh[edges.start[e]] || (sHigh && eHigh);
            onHigh[edges.end[e]] = onHigh[edges.end[e]] || (sHigh && eHigh);
        }
        // A curve may touch an end only at its own ends.
        for (int i = 2; i < curve->NbPoles(); ++i) {
            const double u = gp_Vec(c, curve->Pole(i)).Dot(a);
            if (std::fabs(u - endLo) < tol || std::fabs(u - endHi) < tol)
                return false;
        }
    }
    // Every vertex on an end belongs to an edge that meets its partner.
    for (int e = 0; e < ne; ++e) {
        const double us = gp_Vec(c, edges.curves[e]->StartPoint()).Dot(a);
        const int v = edges.start[e];
        if ((std::fabs(us - endLo) < tol && !onLow[v]) || (std::fabs(us - endHi) < tol && !onHigh[v]))
            return false;
    }
    run.touching = true;
    return true;
}

std::optional<HelixRun> helixThrough(const std::vector<gp_Pnt>& path)
{
    const std::size_t n = path.size();
    if (n < 4)
        return std::nullopt;
    double scale = 1;
    for (const gp_Pnt& p : path)
        scale = std::max(scale, gp_Vec(p.XYZ()).Magnitude());
    // A first guess from the turning of the path between its inner vertices.
    const std::vector<gp_Trsf> place = placements(path);
    const gp_Trsf motion = place[n - 2] * place[1].Inverted();
    gp_XYZ axisDir;
    double angle = 0;
    if (!motion.GetRotation(axisDir, angle) || std::fabs(angle) < 1e-9 || axisDir.Modulus() < 1e-12)
        return std::nullopt;
    gp_Vec a(axisDir);
    a.Normalize();
    const gp_Vec t = gp_Vec(motion.TranslationPart());
    const gp_Vec across = t - a * t.Dot(a);
    gp_Pnt c((across + a.Crossed(across) / std::tan(angle / 2)).XYZ() / 2);
    gp_Dir dir(a);
    std::vector<double> r0, r1;
    HelixFit fit = fitAbout(path, c, dir, &r0);
    auto squares = [](const std::vector<double>& r) {
        double sum = 0;
        for (double x : r)
            sum += x * x;
        return sum;
    };
    double lambda = 1e-3;
    for (int iteration = 0; iteration < 100 && fit.worst > 1e-14 * scale; ++iteration) {
        // Levenberg-Marquardt steps on the axis: its direction and its point.
        const gp_Ax3 frame(c, dir);
        const gp_Vec e1(frame.XDirection()), e2(frame.YDirection());
        const double hd = 1e-8, hp = 1e-8 * scale;
        std::vector<std::vector<double>> columns;
        for (int k = 0; k < 4; ++k) {
            gp_Vec d(dir), p(c.XYZ());
            if (k == 0)
                d += e1 * hd;
            if (k == 1)
                d += e2 * hd;
            if (k == 2)
                p += e1 * hp;
            if (k == 3)
                p += e2 * hp;
            fitAbout(path, gp_Pnt(p.XYZ()), gp_Dir(d), &r1);
            if (r1.size() != r0.size())
                return std::nullopt;
            std::vector<double> col(r0.size());
            for (std::size_t i = 0; i < r0.size(); ++i)
                col[i] = (r1[i] - r0[i]) / (k < 2 ? hd : hp);
            columns.push_back(std::move(col));
        }
        double jtj[4][4], jtr[4];
        for (int i = 0; i < 4; ++i) {
            jtr[i] = 0;
            for (std::size_t j = 0; j < r0.size(); ++j)
                jtr[i] -= columns[i][j] * r0[j];
            for (int k = 0; k < 4; ++k) {
                jtj[i][k] = 0;
                for (std::size_t j = 0; j < r0.size(); ++j)
                    jtj[i][k] += columns[i][j] * columns[k][j];
            }
        }
        const double before = squares(r0);
        bool better = false;
        for (int attempt = 0; attempt < 12 && !better; ++attempt) {
            double m[4][4], rhs[4], x[4];
            for (int i = 0; i < 4; ++i) {
                rhs[i] = jtr[i];
                for (int k = 0; k < 4; ++k)
                    m[i][k] = jtj[i][k] + (i == k ? lambda * (jtj[i][i] + 1e-30) : 0);
            }
            if (!solve4(m, rhs, x)) {
                lambda *= 10;
                continue;
            }
            const gp_Vec nd = gp_Vec(dir) + e1 * x[0] + e2 * x[1];
            if (nd.Magnitude() < 1e-12) {
                lambda *= 10;
                continue;
            }
            const gp_Pnt nc = c.Translated(e1 * x[2] + e2 * x[3]);
            std::vector<double> rn;
            const HelixFit next = fitAbout(path, nc, gp_Dir(nd), &rn);
            if (squares(rn) < before) {
                c = nc;
                dir = gp_Dir(nd);
                fit = next;
                r0 = rn;
                lambda = std::max(lambda / 10, 1e-12);
                better = true;
            } else {
                lambda *= 10;
            }
        }
        if (!better)
            break;
    }
    if (fit.worst > 1e-10 * scale || fit.radius < 1e-6 * scale)
        return std::nullopt;
    // The angles must advance, each chord less than half a turn.
    if (fit.angles.back() < fit.angles.front()) {
        dir.Reverse();
        fit = fitAbout(path, c, dir, nullptr);
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double step = fit.angles[i + 1] - fit.angles[i];
        if (!(step > 1e-9) || step > M_PI - 1e-9)
            return std::nullopt;
    }
    // The axis through the point nearest the origin, so that the same helix
    // always gets the same axis.
    const gp_Vec av(dir);
    c = c.Translated(-av * gp_Vec(c.XYZ()).Dot(av));
    HelixRun run;
    run.axis = gp_Ax1(c, dir);
    run.advance = fit.advance;
    run.from = 0;
    run.to = fit.angles.back() - fit.angles.front();
    return run;
}
} // namespace acad::geom
