// The transmissions' drawings over their standards' ranges and at the limits
// their pictures allow. The V-belt drive from the smallest pulleys of the
// narrowest section to the largest of the widest, with the grooves' mouths at
// their limits: no rounding, a rounding that reaches the rim's face, mouths
// of neighbouring grooves that meet; pulleys and belts against volumes worked
// by Pappus from their outlines, the belts on the exact tangents. The jaw
// coupling from the smallest to the largest bore of its torques, and its
// half-couplings' outlines and keyways at their limits.
#include "vbelt_fixture.h"

#include "acad/procedure.h"
#include "app/shell/press_progress.h"
#include "parts/transmissions/jaw_coupling.h"
#include "parts/transmissions/vbelt_tables.h"

#include <BRepClass3d_SolidClassifier.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>

#include <string>

using transmissions::BeltSection;
using transmissions::couplingRows;
using transmissions::kBeltSections;

namespace {

int lumps(const acad::IAcad3DSolid& s)
{
    int n = 0;
    for (TopExp_Explorer e(s.entity()->shape(), TopAbs_SOLID); e.More(); e.Next())
        ++n;
    return n;
}

// A drive as typed on page 5: the section's groove and belt, the pulleys,
// the belts' count, the grooves' angle; r and e as the table gives them
// and H as the table gives them unless a case sets its own.
struct Drive {
    std::string what;
    const BeltSection* s;
    double dm, db, a, z, gamma;
    double r = -1, e = -1, H = -1;

    double rounding() const { return r < 0 ? s->r : r; }
    double depth() const { return H < 0 ? s->H : H; }
    double pitch() const { return e < 0 ? s->e : e; }
    double width() const { return (z - 1) * pitch() + 2 * s->f; }
    // Where the groove's wall meets the rim, and where its rounding ends.
    double xL() const { return s->f - s->bp / 2 - s->b * std::tan(gamma * deg / 2); }
    double xR() const { return xL() - rounding() * std::tan(pi / 4 - gamma * deg / 4); }
    // Half the angle by which the belt's branches lean: the exact tangents.
    double phi() const { return std::asin((db - dm) / 2 / a); }
};

// The groove tool, lower and upper part, about the X axis at pitch diameter d.
double grooveVolume(const Drive& v, double d)
{
    const BeltSection& s = *v.s;
    const double g = v.gamma * deg, k = std::tan(g / 2), r = v.rounding(), f = s.f, Lp = s.bp;
    const std::vector<Vertex> lower = {{f - Lp / 2, d / 2},
                                       {f - Lp / 2 + v.depth() * k, d / 2 - v.depth()},
                                       {f + Lp / 2 - v.depth() * k, d / 2 - v.depth()},
                                       {f + Lp / 2, d / 2},
                                       {f - Lp / 2, d / 2}};
    const double xL = v.xL(), yT = d / 2 + s.b - r + r * std::sin(g / 2);
    const double xT = xL + k * (d / 2 + s.b - yT), xR = v.xR();
    const double q = std::tan((pi / 2 - g / 2) / 4);
    const std::vector<Vertex> upper = {{f + Lp / 2, d / 2}, {f - Lp / 2, d / 2},       {xT, yT, q}, {xR, d / 2 + s.b},
                                       {2 * f - xR, d / 2 + s.b, q}, {2 * f - xT, yT}, {f + Lp / 2, d / 2}};
    return 2 * pi * (std::fabs(areaAndMoment(lower).second) + std::fabs(areaAndMoment(upper).second));
}

double pulleyVolume(const Drive& v, double d, int grooves)
{
    const double R = d / 2 + v.s->b;
    return pi * R * R * v.width() - grooves * grooveVolume(v, d);
}

// The belt's section at pitch radius R, with β = 40°.
std::vector<Vertex> beltSection(const BeltSection& s, double R)
{
    const double Lq = s.bp - 0.0002, k = std::tan(20 * deg), right = s.f + Lq / 2 + s.Yo * k;
    return {{s.f - Lq / 2, R},
            {s.f - Lq / 2 - s.Yo * k, R + s.Yo, -std::tan(10 * deg)},
            {right, R + s.Yo},
            {right - s.h * k, R + s.Yo - s.h},
            {2 * s.f - (right - s.h * k), R + s.Yo - s.h},
            {s.f - Lq / 2, R}};
}

// The belt on the exact tangents: the arcs wrap π ∓ 2φ, the branches run a·cos φ.
double beltVolume(const Drive& v)
{
    const double phi = v.phi(), area = std::fabs(areaAndMoment(beltSection(*v.s, 0)).first);
    return (pi - 2 * phi) * std::fabs(areaAndMoment(beltSection(*v.s, v.dm / 2)).second) +
           (pi + 2 * phi) * std::fabs(areaAndMoment(beltSection(*v.s, v.db / 2)).second) +
           2 * area * v.a * std::cos(phi);
}

} // namespace

class TransmissionsSweep : public VBeltTest {
protected:
    // Presses go the way the user's click goes: their work on a thread of
    // its own behind the program's progress dialog, installed as at start.
    void SetUp() override
    {
        VBeltTest::SetUp();
        shell::installPressProgress();
    }
    void TearDown() override
    {
        acad::setFinisher({});
        VBeltTest::TearDown();
    }

    acad::IAcad3DSolid solidAt(int k, int colour)
    {
        if (item(k).ObjectName() != QStringLiteral("AcDb3dSolid")) {
            ADD_FAILURE() << "entity " << k << " is " << item(k).ObjectName().toStdString();
            return {};
        }
        acad::IAcad3DSolid s = checkedPart(item(k), colour);
        EXPECT_EQ(lumps(s), 1) << "entity " << k;
        return s;
    }
};

TEST_F(TransmissionsSweep, VBeltDrivesFromTheSmallestToTheLargestPulleys)
{
    const BeltSection &O = kBeltSections[0], &A = kBeltSections[1], &G = kBeltSections[4], &UO = kBeltSections[5],
                      &UV = kBeltSections[8];
    std::vector<Drive> drives = {
        {"О on two pulleys of 63", &O, 63, 63, 200, 1, 34},
        {"О from 63 to 630", &O, 63, 630, 700, 2, 34},
        {"Г from 315 to 2000", &G, 315, 2000, 2200, 2, 38},
        {"УО from 63 to 180", &UO, 63, 180, 250, 3, 34},
        {"УВ from 224 to 1000", &UV, 224, 1000, 1200, 2, 40},
        {"А with no rounding at the grooves' mouths", &A, 125, 250, 324.456, 2, 38, 0},
    };
    {
        // One groove whose roundings end on the rim's two faces; the mouths
        // of neighbouring grooves meet.
        Drive face{"А with the mouth's roundings down to the rim's faces", &A, 125, 250, 324.456, 1, 38};
        face.r = face.xL() / std::tan(pi / 4 - 38 * deg / 4);
        drives.push_back(face);
        Drive meet{"А with the mouths of neighbouring grooves meeting", &A, 125, 250, 324.456, 3, 38};
        meet.e = 2 * (A.f - meet.xR());
        drives.push_back(meet);
        // Grooves so deep that their walls meet in an edge at the bottom.
        Drive deep{"А with grooves whose walls meet at the bottom", &A, 125, 250, 324.456, 2, 38};
        deep.H = A.bp / 2 / std::tan(19 * deg);
        drives.push_back(deep);
    }
    for (const Drive& v : drives) {
        SCOPED_TRACE(v.what);
        clearDrawing();
        errors.clear();
        const BeltSection& s = *v.s;
        const double phi = v.phi();
        put({{"Edit470", num(v.dm)},          {"Edit471", num(v.db)},      {"Edit483", num(v.a)},
             {"Edit495", num(v.z)},           {"Edit505", num(s.bp)},      {"Edit506", num(v.depth())},
             {"Edit507", num(s.b)},           {"Edit508", num(s.f)},       {"Edit509", num(v.pitch())},
             {"Edit510", num(v.rounding())},  {"Edit511", num(v.gamma)},   {"Edit512", num(180 - 2 * phi / deg)},
             {"Edit513", num(180 + 2 * phi / deg)}, {"Edit515", num(s.h)}, {"Edit516", num(s.Yo)}});
        pressOn("BitBtn112");
        EXPECT_EQ(errors, QStringList());
        const int z = static_cast<int>(v.z);
        ASSERT_EQ(count(), 2 + z);
        const double W = v.width();
        for (int k = 0; k < 2; ++k) {
            const double d = k == 0 ? v.dm : v.db, R = d / 2 + s.b, y = k == 0 ? 0 : v.a;
            acad::IAcad3DSolid pulley = solidAt(k, k == 0 ? 52 : 42);
            if (pulley == acad::IAcad3DSolid())
                continue;
            const double expected = pulleyVolume(v, d, z);
            EXPECT_NEAR(pulley.Volume(), expected, 1e-6 * expected) << "pulley " << d;
            expectBox(pulley, 0, y - R, -R, W, y + R, R, 1e-6 * R);
        }
        const double belt = beltVolume(v);
        for (int k = 0; k < z; ++k) {
            acad::IAcad3DSolid b = solidAt(2 + k, 156);
            if (b != acad::IAcad3DSolid()) {
                EXPECT_NEAR(b.Volume(), belt, 1e-6 * belt) << "belt " << k + 1;
            }
        }
    }
}

namespace {

struct JawColumn {
    double L1, L, L2, d1, R, d, dt, b, r;
};

} // namespace

// Each torque's half-couplings on the smallest and the largest bore with its
// key (GOST 23360), and the outline at its limits: no fillet and a sharp
// keyway, a fillet that runs into the hub's end chamfer or up to the
// flange's, a hub whose end chamfer meets the bore's, a keyway rounded into a
// half circle, of no depth, or as deep as the hub's wall; a bore as wide as
// the lobe slots.
TEST_F(TransmissionsSweep, JawCouplingsFromTheSmallestToTheLargestBore)
{
    struct Case {
        std::string what;
        int row;
        bool star;
        JawColumn k;
    };
    // "31,5": D 67, Df 71, B 15, c 1.6; the base column and its limits.
    const JawColumn base{50, 35, 25, 40, 2, 20, 22.8, 6, 0.2};
    auto with = [&](auto change) {
        JawColumn k = base;
        change(k);
        return k;
    };
    const Case cases[] = {
        {"2,5, bore 6 with key 2 x 2", 0, false, {41, 30.5, 20.5, 16, 1, 6, 7, 2, 0.1}},
        {"2,5, bore 12 with key 4 x 4", 0, false, {41, 30.5, 20.5, 20, 1, 12, 13.8, 4, 0.12}},
        {"400, bore 38 with key 10 x 8", 8, true, {110, 80, 60, 100, 5, 38, 41.3, 10, 0.3}},
        {"400, bore 65 with key 18 x 11", 8, true, {110, 80, 60, 100, 5, 65, 69.4, 18, 0.3}},
        {"31,5, no fillet and a sharp keyway", 4, true, with([](JawColumn& k) { k.R = 0, k.r = 0; })},
        {"31,5, fillet into the hub's end chamfer, keyway's floor a half circle", 4, true,
         with([](JawColumn& k) { k.L2 = 35, k.R = 50 - 35 - 1.6, k.r = 3; })},
        {"31,5, hub's end chamfer meeting the bore's, fillet up to the flange's chamfer, keyway of no depth", 4,
         true, with([](JawColumn& k) { k.d1 = 20 + 4 * 1.6, k.R = 71.0 / 2 - 1.6 - k.d1 / 2, k.dt = 20; })},
        {"31,5, keyway's floor on the hub's surface", 4, true, with([](JawColumn& k) { k.dt = 20 + 10; })},
        // The lobe slots are 2e = 12.0002 wide: a bore of 12 stands 0.0001
        // inside their sides, one of 12.0002 touches them.
        {"31,5, bore 12 with key 4 x 4 just inside the lobe slots", 4, true,
         with([](JawColumn& k) { k.d = 12, k.dt = 13.8, k.b = 4, k.r = 0.12; })},
        {"31,5, bore touching the lobe slots' sides", 4, true,
         with([](JawColumn& k) { k.d = 12.0002, k.dt = 13.8002, k.b = 4, k.r = 0.12; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearDrawing();
        errors.clear();
        check("Panel88", QStringLiteral("RadioButton%1").arg(36 + c.row).toUtf8().constData());
        check("Panel88", c.star ? "RadioButton35" : "RadioButton34");
        static const char* edits[2][9] = {
            {"Edit432", "Edit437", "Edit439", "Edit441", "Edit443", "Edit446", "Edit445", "Edit449", "Edit451"},
            {"Edit436", "Edit438", "Edit440", "Edit442", "Edit444", "Edit447", "Edit448", "Edit450", "Edit452"}};
        const double v[9] = {c.k.L1, c.k.L, c.k.L2, c.k.d1, c.k.R, c.k.d, c.k.dt, c.k.b, c.k.r};
        for (const auto& column : edits)
            for (int i = 0; i < 9; ++i)
                edit("Panel88", column[i])->setText(num(v[i]));
        press("Panel88", "BitBtn84");
        EXPECT_EQ(errors, QStringList());
        ASSERT_EQ(count(), 3);
        solidAt(0, 154);
        const auto& t = couplingRows[c.row];
        // The jaws' tips stand 0.0001 off the element: half-coupling 2 below
        // it, half-coupling 1 above; the cross lies below z = 0.
        const double tip = t.B / 2 - 0.0001;
        const double lo2 = c.star ? t.B / 2 - c.k.L1 : -c.k.L1, hi2 = c.star ? tip : -0.0001;
        const double lo1 = c.star ? -tip : -t.B + 0.0001, hi1 = c.star ? c.k.L1 - t.B / 2 : c.k.L1 - 10.5;
        for (int k = 1; k <= 2; ++k) {
            acad::IAcad3DSolid half = solidAt(k, k == 1 ? 52 : 50);
            if (half == acad::IAcad3DSolid())
                continue;
            const double zlo = k == 1 ? lo2 : lo1, zhi = k == 1 ? hi2 : hi1;
            expectBox(half, -t.Df / 2, -t.Df / 2, zlo, t.Df / 2, t.Df / 2, zhi);
        }
    }
}

// The wrap angles of the calculation leave the branches a little off the
// arcs; the designer closes the gaps with the corrections, lengthening the
// arcs and the branches into one another: each belt is then one solid, its
// branches running into the arcs along the flanks they share.
TEST_F(TransmissionsSweep, VBeltBeltsClosedByTheCorrectionsAreOneSolid)
{
    struct Case {
        const char* what;
        double dm, db, a, alpha1, alpha2, c1, c2, tau, lambda;
    };
    // The calculation's wrap angles of the worked example fall 0.9 degrees
    // short of (small pulley) and over (large pulley) the exact tangents'.
    const double phi = std::asin(62.5 / 324.456) / deg, alpha1 = 156.884, alpha2 = 203.116;
    const Case cases[] = {
        {"arcs a degree longer", 125, 250, 324.456, alpha1, alpha2, 1, 1, 0, 0},
        {"arcs a degree and branches 2 longer", 125, 250, 324.456, alpha1, alpha2, 1, 1, 0, 2},
        {"arcs 2 degrees and branches 5 longer", 125, 250, 324.456, alpha1, alpha2, 2, 2, 0, 5},
        // The branches turned onto the exact tangents, the small arc a
        // degree longer to reach them: their flanks lie along the arcs'.
        {"branches turned onto the tangents", 125, 250, 324.456, alpha1, alpha2, 1, 0, 90 - (alpha1 + 1) / 2 - phi, 2},
        {"equal pulleys, half wraps, branches 10 longer", 125, 125, 400, 180, 180, 0, 0, 0, 10},
    };
    const BeltSection& A = kBeltSections[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearDrawing();
        errors.clear();
        put({{"Edit470", num(c.dm)},   {"Edit471", num(c.db)},     {"Edit483", num(c.a)},      {"Edit495", num(2)},
             {"Edit505", num(A.bp)},   {"Edit506", num(A.H)},      {"Edit507", num(A.b)},      {"Edit508", num(A.f)},
             {"Edit509", num(A.e)},    {"Edit510", num(A.r)},      {"Edit511", num(38)},       {"Edit512", num(c.alpha1)},
             {"Edit513", num(c.alpha2)}, {"Edit515", num(A.h)},    {"Edit516", num(A.Yo)},     {"Edit520", num(c.c1)},
             {"Edit519", num(c.c2)},   {"Edit518", num(c.tau)},    {"Edit521", num(c.lambda)}});
        pressOn("BitBtn112");
        EXPECT_EQ(errors, QStringList());
        ASSERT_EQ(count(), 4);
        solidAt(0, 52);
        solidAt(1, 42);
        solidAt(2, 156);
        solidAt(3, 156);
    }
}

// A correction lengthens an arc equally at both ends whatever its wrap: on
// equal pulleys the small arc lengthened past a half turn and the large one
// shortened below it still stand centred, each end 92.5 degrees from the
// arc's middle, so a point of the belt a degree inside either end lies in it.
TEST_F(TransmissionsSweep, VBeltArcsStayCentredPastAHalfTurn)
{
    const BeltSection& A = kBeltSections[1];
    const double R = 62.5, a = 400;
    put({{"Edit470", num(2 * R)}, {"Edit471", num(2 * R)}, {"Edit483", num(a)},   {"Edit495", num(1)},
         {"Edit505", num(A.bp)},  {"Edit506", num(A.H)},   {"Edit507", num(A.b)}, {"Edit508", num(A.f)},
         {"Edit509", num(A.e)},   {"Edit510", num(A.r)},   {"Edit511", num(38)},  {"Edit512", num(180)},
         {"Edit513", num(180)},   {"Edit515", num(A.h)},   {"Edit516", num(A.Yo)}, {"Edit520", num(5)},
         {"Edit519", num(-5)},    {"Edit518", num(0)},     {"Edit521", num(0)}});
    pressOn("BitBtn112");
    EXPECT_EQ(errors, QStringList());
    ASSERT_EQ(count(), 3);
    const TopoDS_Shape& belt = item(2).entity()->shape();
    // Mid-depth of the belt's section, across the groove's centre plane.
    const double r = R + A.Yo - A.h / 2;
    auto state = [&](double centreY, double angle) {
        return BRepClass3d_SolidClassifier(belt, gp_Pnt(A.f, centreY + r * std::cos(angle * deg), r * std::sin(angle * deg)), 1e-7)
            .State();
    };
    // The small arc spans 180 -+ 92.5 degrees, the large one 0 -+ 87.5.
    for (double angle : {88.5, 271.5}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(state(0, angle), TopAbs_IN);
    }
    for (double angle : {-86.5, 86.5}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(state(a, angle), TopAbs_IN);
    }
    // Two degrees past the large arc's ends, beyond where the branches start.
    for (double angle : {-89.5, 89.5}) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(state(a, angle), TopAbs_OUT);
    }
}
