// Every design-element panel over its standard's whole range of sizes, typed
// in as the user types them, and at the limits its picture allows: a corner
// radius of half the width, corners that reach the bore, a chamfer or a
// fillet left at 0, threads from M1 to M600. Each size gives one valid solid
// (one piece where the panel unites its bodies) of the panel's colour, and
// its volume worked out by hand from the outline.
#include "design_fixture.h"

#include "acad/procedure.h"
#include "app/shell/press_progress.h"

#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>

#include <string>

namespace {

int lumps(const acad::IAcad3DSolid& s)
{
    int n = 0;
    for (TopExp_Explorer e(s.entity()->shape(), TopAbs_SOLID); e.More(); e.Next())
        ++n;
    return n;
}

// The area inside a closed outline whose segments may be arcs of the given
// bulges; an arc between coinciding vertices adds nothing.
double outlineArea(const std::vector<Pt>& p, const std::map<int, double>& bulges)
{
    double twice = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        twice += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    double area = twice / 2;
    for (const auto& [k, bulge] : bulges) {
        const double chord = std::hypot(p[k + 1].x - p[k].x, p[k + 1].y - p[k].y);
        if (bulge == 0 || chord == 0)
            continue;
        const double theta = 4 * std::atan(std::abs(bulge));
        area += (bulge > 0 ? 1 : -1) * segmentArea(chord / (2 * std::sin(theta / 2)), theta);
    }
    return std::abs(area);
}

constexpr double e4 = 1e-4;

// The conventional thread's ring and skin as half sections about the axis:
// Y0 the root radius, Y1 the visible thread's radius, Y2 the skin's inner face.
double skinVolume(double Y0, double Y1, double Y2, double c, double b, double eChamfer)
{
    const std::vector<Pt> skin{{e4, Y0},     {0, Y0},          {eChamfer, Y1},      {b - c, Y1}, {b, Y0},
                               {b - e4, Y0}, {b - c - e4, Y2}, {eChamfer + e4, Y2}, {e4, Y0}};
    return revolvedVolume(skin);
}

double threadedRodVolume(double D, double d, double c, double b, double eChamfer)
{
    if (D - 2 * c <= d)
        d = D - 2 * c - 2 * e4;
    const double Y0 = D / 2 - c;
    return revolvedVolume({{0, Y0}, {0, d / 2}, {b, d / 2}, {b, Y0}, {0, Y0}}) +
           skinVolume(Y0, D / 2, D / 2 - e4, c, b, eChamfer);
}

double threadedSleeveVolume(double D, double d, double c, double b, double eChamfer)
{
    if (D <= d)
        D = d + 2 * e4;
    const double Y1 = d / 2 - c;
    return revolvedVolume({{0, D / 2}, {b, D / 2}, {b, d / 2}, {0, d / 2}, {0, D / 2}}) +
           skinVolume(d / 2, Y1, Y1 + e4, c, b, eChamfer);
}

} // namespace

class DesignSweep : public DesignTest {
protected:
    // Presses go the way the user's click goes: their work on a thread of
    // its own behind the program's progress dialog, installed as at start.
    void SetUp() override
    {
        DesignTest::SetUp();
        shell::installPressProgress();
    }
    void TearDown() override
    {
        acad::setFinisher({});
        DesignTest::TearDown();
    }

    // Presses the button and checks the one solid the press leaves: valid,
    // of the colour, in one piece; returns its volume (0 when there is none).
    double pressedVolume(const char* panelName, const char* button, int colour)
    {
        errors.clear();
        press(panelName, button);
        EXPECT_EQ(errors, QStringList());
        EXPECT_EQ(count(), 1);
        if (count() != 1 || item(0).ObjectName() != QStringLiteral("AcDb3dSolid"))
            return 0;
        acad::IAcad3DSolid s = checkedPart(item(0), colour);
        EXPECT_EQ(lumps(s), 1);
        return s.Volume();
    }
};

// Threads of GOST 8724 from M1 to M600, coarse and fine, as bolt and as nut,
// a pitch or two long (one bolt of ten pitches); their volume is the
// profile's screw sweep, to the accuracy of the chords of whole degrees.
TEST_F(DesignSweep, MetricThreadsFromM1ToM600)
{
    struct Case {
        const char* what;
        double D, P, L;
        bool nut;
    };
    const Case cases[] = {
        {"M1 x 0.25, one pitch", 1, 0.25, 0.25, false},
        {"M16 x 2, two pitches", 16, 2, 4, false},
        {"M16 x 1.5, ten pitches", 16, 1.5, 15, false},
        {"M68 x 6, a pitch and a half", 68, 6, 9, false},
        {"M600 x 6, two pitches", 600, 6, 12, false},
        {"M1 x 0.25, one pitch", 1, 0.25, 0.25, true},
        {"M68 x 6, one pitch", 68, 6, 6, true},
        {"M600 x 6, two pitches", 600, 6, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + (c.nut ? ", nut" : ", bolt"));
        clearDrawing();
        check("Panel48", c.nut ? "RadioButton6" : "RadioButton5");
        type("Panel48", {{"Edit67", num(c.D)}, {"Edit68", num(c.P)}, {"Edit69", num(c.L)}});
        const double v = pressedVolume("Panel48", "BitBtn39", c.nut ? 5 : 1);
        const double R = c.D / 2;
        const double expected = c.nut ? nutVolume(c.D, c.P, c.L) : boltVolume(c.D, c.P, c.L);
        EXPECT_NEAR(v, expected, 1e-4 * expected);
        if (count() == 1)
            expectBox(item(0), 0, -R, -R, c.L, R, R, 1e-5 * c.D);
    }
}

// Conventional threads from M3 to the pipe thread G 6 on the rod and in the
// sleeve, lying and upright, with one chamfer and with two, hollow and solid,
// and as short as the skin allows: its chamfers and the two faces of its
// skin, 1e-4 apart, end to end (shorter, the skin's inner face runs back
// over itself: see the refusals below).
TEST_F(DesignSweep, ConventionalThreadsFromM3ToG6)
{
    struct Case {
        const char* what;
        double D, d, c, b;
    };
    const Case rods[] = {
        {"M3, solid", 3, 0, 0.3, 6},
        {"M20, solid", 20, 0, 1.5, 40},
        {"M20, hollow", 20, 8, 1.5, 40},
        {"M64, hollow", 64, 30, 3.7, 80},
        {"G 6, hollow", 163.83, 150, 1.48, 40},
        {"as long as its chamfers and the skin's two faces", 20, 8, 1.5, 3.0002},
    };
    const Case sleeves[] = {
        {"M3", 5.5, 3, 0.3, 6},
        {"M20", 30, 20, 1.5, 40},
        {"M64", 96, 64, 3.7, 80},
        {"G 6", 190, 163.83, 1.48, 40},
        {"as long as its chamfers and the skin's two faces", 30, 20, 1.5, 3.0002},
    };
    struct Twin {
        const char* panel;
        const char* button;
        const char *D, *d, *c, *b;
        const char *vertical, *horizontal, *both, *none;
        const Case* cases;
        std::size_t n;
        bool rod;
    };
    const Twin twins[] = {
        {"Panel82", "BitBtn82", "Edit307", "Edit543", "Edit308", "Edit309", "RadioButton17", "RadioButton18",
         "RadioButton15", "RadioButton16", rods, std::size(rods), true},
        {"Panel90", "BitBtn94", "Edit389", "Edit391", "Edit390", "Edit388", "RadioButton26", "RadioButton27",
         "RadioButton28", "RadioButton29", sleeves, std::size(sleeves), false},
    };
    for (const Twin& t : twins)
        for (bool upright : {false, true})
            for (bool both : {false, true}) {
                check(t.panel, upright ? t.vertical : t.horizontal);
                check(t.panel, both ? t.both : t.none);
                for (std::size_t k = 0; k < t.n; ++k) {
                    const Case& c = t.cases[k];
                    SCOPED_TRACE(std::string(t.panel) + " " + c.what + (upright ? ", upright" : ", lying") +
                                 (both ? ", two chamfers" : ", one chamfer"));
                    clearDrawing();
                    type(t.panel, {{t.D, num(c.D)}, {t.d, num(c.d)}, {t.c, num(c.c)}, {t.b, num(c.b)}});
                    const double v = pressedVolume(t.panel, t.button, 82);
                    const double e = both ? c.c : 0;
                    const double expected = t.rod ? threadedRodVolume(c.D, c.d, c.c, c.b, e)
                                                  : threadedSleeveVolume(c.D, c.d, c.c, c.b, e);
                    EXPECT_NEAR(v, expected, 1e-6 * expected);
                    if (count() != 1)
                        continue;
                    const double R = t.rod ? c.D / 2 : std::max(c.D, c.d + 2 * e4) / 2;
                    if (upright)
                        expectBox(item(0), -R, -R, -c.b, R, R, 0);
                    else
                        expectBox(item(0), 0, -R, -R, c.b, R, R);
                }
            }
}

// Slots of GOST 16030 from the smallest to the largest, a round hole of the
// largest width and a thin body.
TEST_F(DesignSweep, SlotsOfTheTablesRange)
{
    struct Case {
        const char* what;
        double L, B, H;
    };
    const Case cases[] = {
        {"d 6, B 6.6, shortest", 10, 6.6, 5},   {"d 6, B 7, longest", 20, 7, 5},
        {"d 16, B 17", 40, 17, 16},             {"d 48, B 56, longest", 125, 56, 48},
        {"d 48, B 56: a round hole", 56, 56, 48}, {"a thin body", 40, 17, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearDrawing();
        type("Panel127", {{"Edit534", num(c.L)}, {"Edit535", num(c.B)}, {"Edit536", num(c.H)}});
        const double expected = c.H * (c.B * (c.L - c.B) + pi * c.B * c.B / 4);
        EXPECT_NEAR(pressedVolume("Panel127", "BitBtn120", 20), expected, 1e-6 * expected);
        if (count() == 1)
            expectBox(item(0), -c.B / 2, -c.B / 2, 0, c.L - c.B / 2, c.B / 2, c.H);
    }
}

// Keyed bores on the smallest shafts of their keys' ranges (the table's own
// test draws each on the largest), and the keyway's corners at their limits:
// none, a radius or chamfer of half the width, corners that start at the bore.
TEST_F(DesignSweep, KeyedBoresOnTheSmallestShaftsAndTheCornersLimits)
{
    struct Case {
        const char* what;
        double d, b, t2, r1;
    };
    // The keyway's side walls end at the bore when the corners start there.
    const double yc = std::sqrt(15.0 * 15.0 - 4.0 * 4.0);
    const Case cases[] = {
        {"2 x 2 on a shaft of 6", 6, 2, 1.0, 0.12},
        {"8 x 7 on a shaft of 22", 22, 8, 3.3, 0.205},
        {"18 x 11 on a shaft of 58", 58, 18, 4.4, 0.325},
        {"45 x 25 on a shaft of 170", 170, 45, 10.4, 0.85},
        {"no corners", 30, 8, 3.3, 0},
        {"corners of half the width", 30, 8, 3.3, 4},
        {"corners that start at the bore", 30, 8, yc + 1 - 15, 1},
    };
    for (bool radius : {true, false}) {
        check("Panel128", radius ? "RadioButton50" : "RadioButton51");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (radius ? ", radius" : ", chamfer"));
            clearDrawing();
            type("Panel128", {{"Edit537", num(c.d)}, {"Edit538", num(c.b)}, {"Edit539", num(c.t2)},
                              {"Edit541", num(c.r1)}, {"Edit540", num(25)}});
            const double R = c.d / 2, y = std::sqrt(R * R - c.b * c.b / 4);
            const double corner = radius ? c.r1 * c.r1 * (1 - pi / 4) : c.r1 * c.r1 / 2;
            const double area = pi * R * R - segmentArea(R, 2 * std::asin(c.b / c.d)) + c.b * (c.d + c.t2 - R - y) - 2 * corner;
            EXPECT_NEAR(pressedVolume("Panel128", "BitBtn122", 20), 25 * area, 1e-6 * 25 * area);
            if (count() == 1)
                expectBox(item(0), -R, -R, 0, R, c.d + c.t2 - R, 25);
        }
    }
}

// Spline bores (the table's own test draws every row): the smallest and the
// largest sizes with the chamfer and the fillets at their limits: none,
// fillets of half the space's width, which round its bottom into a half
// circle, fillets that start where the chamfers end, and chamfers that meet
// those of the neighbouring spaces.
TEST_F(DesignSweep, SplineBoresWithChamfersAndFilletsAtTheirLimits)
{
    struct Case {
        const char* what;
        double z, d, D, b, f, r;
    };
    std::vector<Case> cases = {
        {"6 x 11 x 14, no chamfer", 6, 11, 14, 3, 0, 0.2},
        {"6 x 11 x 14, no fillets", 6, 11, 14, 3, 0.3, 0},
        {"6 x 11 x 14, fillets of half the width", 6, 11, 14, 3, 0.3, 1.5},
        {"20 x 112 x 125, neither chamfer nor fillets", 20, 112, 125, 9, 0, 0},
        {"20 x 112 x 125, fillets of half the width", 20, 112, 125, 9, 0.5, 4.5},
    };
    {
        // Twenty spaces whose chamfers meet their neighbours' on the circle d:
        // teeth that end in an edge.
        const double f = 56 * std::sin(pi / 20) - 4.5;
        cases.push_back({"20 x 112 x 125, chamfers that meet between the spaces", 20, 112, 125, 9, f, 0.5});
    }
    {
        // The fillets start where the chamfers end: flanks of no length.
        const double R = 39, h = 6, Y = std::sqrt(36.0 * 36.0 - (h + 0.5) * (h + 0.5)) + 0.5;
        cases.push_back({"10 x 72 x 78, flanks of no length", 10, 72, 78, 12, 0.5, (R * R - h * h - Y * Y) / (2 * (R - h))});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearDrawing();
        type("Panel133", {{"Edit544", num(c.D)}, {"Edit545", num(c.d)}, {"Edit546", num(c.b)}, {"Edit547", num(c.r)},
                          {"Edit548", num(c.z)}, {"Edit550", num(c.f)}, {"Edit549", num(10)}});
        const double Yd = std::sqrt(c.d * c.d / 4 - (c.b / 2 + c.f) * (c.b / 2 + c.f));
        const double Yc = std::sqrt((c.D / 2 - c.r) * (c.D / 2 - c.r) - (c.b / 2 - c.r) * (c.b / 2 - c.r));
        const double phi = std::atan((c.b / 2 - c.r) / Yc), R = c.D / 2;
        const std::vector<Pt> space{{-c.b / 2 - c.f, Yd}, {-c.b / 2, Yd + c.f}, {-c.b / 2, Yc},
                                    {-R * std::sin(phi), R * std::cos(phi)}, {R * std::sin(phi), R * std::cos(phi)},
                                    {c.b / 2, Yc}, {c.b / 2, Yd + c.f}, {c.b / 2 + c.f, Yd}, {-c.b / 2 - c.f, Yd}};
        const std::map<int, double> bulges{
            {2, -std::tan((pi / 2 - phi) / 4)}, {3, -std::tan(phi / 2)}, {4, -std::tan((pi / 2 - phi) / 4)}};
        const double cap = segmentArea(c.d / 2, 2 * std::asin((c.b / 2 + c.f) / (c.d / 2)));
        const double expected = 10 * (pi * c.d * c.d / 4 + c.z * (outlineArea(space, bulges) - cap));
        EXPECT_NEAR(pressedVolume("Panel133", "BitBtn7", 20), expected, 1e-6 * expected);
        if (count() == 1) {
            acad::AcadPoint lo, hi;
            item(0).GetBoundingBox(lo, hi);
            EXPECT_NEAR(hi[1], R, 1e-6);
            EXPECT_NEAR(lo[2], 0, 1e-6);
            EXPECT_NEAR(hi[2], 10, 1e-6);
        }
    }
}

// Past their limits the outlines cross themselves: the drawing refuses the
// region with its own message, and what was made before it stays (the ring
// of the thread, the spline's cylinder) beside the outline's polyline.
TEST_F(DesignSweep, OutlinesPastTheirLimitsAreRefusedByTheDrawing)
{
    struct Case {
        const char* what;
        const char* panel;
        const char* button;
        Texts texts;
        std::vector<const char*> radios;
    };
    const Case cases[] = {
        {"rod with two chamfers as long as they are", "Panel82", "BitBtn82",
         {{"Edit307", "20"}, {"Edit543", "8"}, {"Edit308", dec("1.5")}, {"Edit309", "3"}},
         {"RadioButton15", "RadioButton18"}},
        {"sleeve with two chamfers as long as they are", "Panel90", "BitBtn94",
         {{"Edit389", "30"}, {"Edit391", "20"}, {"Edit390", dec("1.5")}, {"Edit388", "3"}},
         {"RadioButton28", "RadioButton27"}},
        {"spline space whose fillets start below its chamfers", "Panel133", "BitBtn7",
         {{"Edit544", "78"}, {"Edit545", "72"}, {"Edit546", "12"}, {"Edit547", "6"}, {"Edit548", "10"},
          {"Edit550", "0"}, {"Edit549", "10"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearDrawing();
        errors.clear();
        for (const char* radio : c.radios)
            check(c.panel, radio);
        type(c.panel, c.texts);
        press(c.panel, c.button);
        EXPECT_EQ(errors, QStringList{QStringLiteral("Неверные данные: контур пересекает сам себя.")});
        ASSERT_EQ(count(), 2);
        EXPECT_EQ(item(0).ObjectName(), QStringLiteral("AcDb3dSolid"));
        EXPECT_EQ(item(1).ObjectName(), QStringLiteral("AcDbPolyline"));
    }
}
