// Every rolled-metal panel over its standard's whole range of sizes, typed
// in as the user types them from the catalogue, and at the limits its
// picture allows: equal legs, a radius of half the side, roundings and
// bends that just meet, a dimension left at 0. Each size gives one valid
// green solid whose volume is the section's area, worked out by hand from
// the section's outline, times the length.
#include "metal_fixture.h"

#include "acad/procedure.h"
#include "app/shell/press_progress.h"
#include "parts/metal/gost_pipes.h"

#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>

#include <string>
#include <vector>

namespace {

// What a tangent arc of 90 - alpha degrees cuts off (or fills in) its corner,
// for a radius of 1.
double cornerOf(double alphaDegrees)
{
    const double phi = pi / 2 - alphaDegrees * pi / 180;
    return std::tan(phi / 2) - phi / 2;
}

struct Size {
    std::string what;
    std::vector<double> v; // the panel's edits in the order of its table below
};

int lumps(const acad::IAcad3DSolid& s)
{
    int n = 0;
    for (TopExp_Explorer e(s.entity()->shape(), TopAbs_SOLID); e.More(); e.Next())
        ++n;
    return n;
}

} // namespace

class MetalSweep : public MetalTest {
protected:
    // Presses go the way the user's click goes: their work on a thread of
    // its own behind the program's progress dialog, installed as at start.
    void SetUp() override
    {
        MetalTest::SetUp();
        shell::installPressProgress();
    }
    void TearDown() override
    {
        acad::setFinisher({});
        MetalTest::TearDown();
    }

    // Types the values into the edits, presses the button and checks the
    // one solid the press leaves against the volume worked out by hand.
    void drawAndCheck(const char* panelName, const char* button, const std::vector<const char*>& edits,
                      const Size& s, double volume)
    {
        SCOPED_TRACE(s.what);
        clearDrawing();
        errors.clear();
        for (std::size_t k = 0; k < edits.size(); ++k)
            edit(panelName, edits[k])->setText(num(s.v[k]));
        press(panelName, button);
        EXPECT_EQ(errors, QStringList());
        ASSERT_EQ(count(), 1);
        ASSERT_EQ(item(0).ObjectName(), QStringLiteral("AcDb3dSolid"));
        auto part = checkedPart(item(0));
        EXPECT_EQ(lumps(part), 1);
        EXPECT_NEAR(part.Volume(), volume, 1e-6 * volume);
    }
};

// Every pipe of GOST 8639 and 8645 with its largest corner radius, and the
// limits: a radius of half the side (a round or an oval tube), a radius as
// large as the wall, the thickest wall of both tables with the smallest bore.
TEST_F(MetalSweep, PipesOfBothTablesAndTheirCornerLimits)
{
    // The tables' largest radius 2t passes half the short side in a few thick
    // small pipes (30 x 10 x 3, 40 x 15 x 4): there the section's own limit
    // h / 2 holds; beyond it the sides would cross (below).
    std::vector<Size> sizes;
    for (const auto* table : {&metal::pipes::gost8639(), &metal::pipes::gost8645()})
        for (const auto& p : *table)
            sizes.push_back({"entry " + std::to_string(p.number), {p.b, p.h, p.t, 100, std::min(p.rmax, p.h / 2)}});
    sizes.insert(sizes.end(), {
        {"round tube: R of half the side", {10, 10, 1, 50, 5}},
        {"round tube of the largest side", {180, 180, 14, 50, 90}},
        {"oval tube: R of half the height", {15, 10, 1, 50, 5}},
        {"oval tube of the thickest wall", {180, 145, 20, 50, 72.5}},
        {"R as large as the wall", {180, 145, 20, 50, 20}},
        {"no radius typed", {230, 100, 8, 50, 0}},
        {"a pipe 1 long", {10, 10, 1, 1, 2}},
        {"a pipe 12 m long", {230, 100, 8, 12000, 16}},
    });
    for (const Size& s : sizes) {
        const double b = s.v[0], h = s.v[1], t = s.v[2], L = s.v[3];
        const double R = s.v[4] < t || s.v[4] == 0 ? t + 0.0001 : s.v[4], r = R - t;
        const double area = b * h - (4 - pi) * R * R - ((b - 2 * t) * (h - 2 * t) - (4 - pi) * r * r);
        drawAndCheck("Panel10", "BitBtn4", {"Edit5", "Edit6", "Edit7", "Edit8", "Edit522"}, s, area * L);
    }
}

// Equal angles of GOST 8509 and unequal ones of GOST 8510, smallest, typical
// and largest, and the limits of the roundings.
TEST_F(MetalSweep, HotRolledAnglesOverTheirRangeAndRoundingLimits)
{
    const std::vector<Size> sizes = {
        {"8509: 20 x 20 x 3", {20, 20, 3, 3.5, 1.2, 100}},
        {"8509: 63 x 63 x 5", {63, 63, 5, 7, 2.3, 100}},
        {"8509: 250 x 250 x 35", {250, 250, 35, 24, 8, 100}},
        {"8510: 25 x 16 x 3", {25, 16, 3, 3.5, 1.2, 100}},
        {"8510: 100 x 63 x 8", {100, 63, 8, 10, 3.3, 100}},
        {"8510: 200 x 125 x 16", {200, 125, 16, 14, 4.7, 100}},
        {"8510 with the long leg along X", {125, 200, 16, 14, 4.7, 100}},
        {"tip rounding as thick as the leg", {50, 50, 5, 5.5, 5, 60}},
        {"root fillet meets both tip roundings", {20, 20, 3, 15, 2, 60}},
        {"root fillet meets the short leg's tip", {40, 25, 4, 19, 2, 60}},
        {"no roundings", {50, 32, 4, 0, 0, 60}},
        {"no root fillet", {50, 32, 4, 0, 1.5, 60}},
        {"no tip roundings", {50, 32, 4, 5.5, 0, 60}},
    };
    for (const Size& s : sizes) {
        const double B = s.v[0], b = s.v[1], t = s.v[2], R = s.v[3], r = s.v[4], L = s.v[5];
        const double area = B * t + (b - t) * t + (1 - pi / 4) * (R * R - 2 * r * r);
        drawAndCheck("Panel12", "BitBtn8", {"Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14"}, s, area * L);
    }
}

// Bent angles of GOST 19771 and 19772 and the limits of the bend: a bend
// that takes a whole leg, or both (a quarter of a ring).
TEST_F(MetalSweep, BentAnglesOverTheirRangeAndBendLimits)
{
    const std::vector<Size> sizes = {
        {"20 x 20 x 1.5", {20, 20, 1.5, 1.5, 100}},
        {"80 x 80 x 4", {80, 80, 4, 6, 100}},
        {"200 x 200 x 8", {200, 200, 8, 12, 100}},
        {"unequal 32 x 20 x 2", {32, 20, 2, 3, 100}},
        {"unequal 200 x 160 x 8", {200, 160, 8, 12, 100}},
        {"the bend takes the leg along Y", {40, 60, 4, 36, 50}},
        {"the bend takes the leg along X", {60, 40, 4, 36, 50}},
        {"the bend takes both legs", {40, 40, 4, 36, 50}},
    };
    for (const Size& s : sizes) {
        const double B = s.v[0], b = s.v[1], sh = s.v[2], R = s.v[3], L = s.v[4];
        const double area = sh * B + (b - sh) * sh - (1 - pi / 4) * ((R + sh) * (R + sh) - R * R);
        drawAndCheck("Panel16", "BitBtn10", {"Edit15", "Edit16", "Edit17", "Edit18", "Edit19"}, s, area * L);
    }
}

// Bent channels of GOST 8278 and 8281 and the limits of the bends: bends
// that take the whole flanges, or meet in the middle of the web.
TEST_F(MetalSweep, BentChannelsOverTheirRangeAndBendLimits)
{
    const std::vector<Size> sizes = {
        {"25 x 26 x 2", {25, 26, 2, 3, 100}},
        {"160 x 80 x 4", {160, 80, 4, 6, 100}},
        {"410 x 140 x 8", {410, 140, 8, 12, 100}},
        {"60 x 32 x 2.5, bent about the sheet's thickness", {60, 32, 2.5, 2.5, 100}},
        {"the bends take the flanges", {120, 40, 4, 36, 50}},
        {"the bends meet in the web", {80, 60, 4, 36, 50}},
        {"the bends take flanges and web", {80, 40, 4, 36, 50}},
        {"no bend radius", {410, 140, 8, 0, 50}},
    };
    for (const Size& s : sizes) {
        const double h = s.v[0], b = s.v[1], sh = s.v[2], R = s.v[3], L = s.v[4];
        const double area = sh * h + 2 * (b - sh) * sh - 2 * (1 - pi / 4) * ((R + sh) * (R + sh) - R * R);
        drawAndCheck("Panel28", "BitBtn23", {"Edit36", "Edit37", "Edit38", "Edit39", "Edit40"}, s, area * L);
    }
}

// Hexagon bar of GOST 2879 from the smallest to the largest size across flats.
TEST_F(MetalSweep, HexagonBarOverItsRange)
{
    const std::vector<Size> sizes = {
        {"a 8", {8, 100}}, {"a 36", {36, 100}}, {"a 100", {100, 100}}, {"a 8, 6 m long", {8, 6000}}};
    for (const Size& s : sizes) {
        const double a = s.v[0], L = s.v[1];
        drawAndCheck("Panel37", "BitBtn27", {"Edit47", "Edit49"}, s, std::sqrt(3.0) / 2 * a * a * L);
        const double diameter = 2 * a / std::sqrt(3.0);
        EXPECT_EQ(text("Panel37", "Edit48"), dec(QString::number(diameter, 'f', 4)));
    }
}

// The hot-rolled channel's catalogue rows are drawn by the catalogue's own
// test; here the limits of its flanges: a tip rounding as thick as the flange,
// a root fillet reaching the middle of the overhang, root fillets meeting in
// the middle of the web.
TEST_F(MetalSweep, HotRolledChannelAtTheLimitsOfItsFlanges)
{
    // h, b, s, t, R, r, L, slope
    std::vector<Size> sizes = {
        {"tip rounding as thick as the flange", {160, 64, 5, 8.4, 8.5, 8.4, 100, 0}},
        {"root fillet from the middle of the overhang", {160, 64, 5, 8.4, 29.5, 3.5, 100, 0}},
        {"root fillets meet in the web", {50, 32, 4.4, 7, 18, 2.5, 100, 0}},
    };
    {
        // Sloped by 7 degrees, the height at which the root fillets meet:
        // twice the height where the lower one reaches the web.
        const double a = 7 * pi / 180, w = 32 - 4.4, R = 10;
        const double xR = R * std::sin(a) + (w - R), yR = 7 + std::tan(a) * (xR - w / 2);
        sizes.push_back({"sloped root fillets meet in the web", {2 * (yR + R * std::cos(a)), 32, 4.4, 7, R, 2.5, 100, 7}});
    }
    for (const Size& s : sizes) {
        const double h = s.v[0], b = s.v[1], sw = s.v[2], t = s.v[3], R = s.v[4], r = s.v[5], L = s.v[6];
        const double g = cornerOf(s.v[7]), w = b - sw;
        const double area = b * h - w * (h - 2 * t) - 2 * r * r * g + 2 * R * R * g;
        drawAndCheck("Panel24", "BitBtn19", {"Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34", "Edit35"},
                     s, area * L);
    }
}

// I-beams of GOST 8239 from No. 10 to No. 60 with the slopes of its flanges
// (6 to 12 per cent), and the parallel-flanged beams of GOST 26020.
TEST_F(MetalSweep, IBeamsOverTheirRange)
{
    const double slope6 = std::atan(0.06) * 180 / pi, slope12 = std::atan(0.12) * 180 / pi;
    // h, b, s, t, R, r, L, slope
    const std::vector<Size> sizes = {
        {"8239 No. 10, 12 per cent", {100, 55, 4.5, 7.2, 7, 2.5, 100, slope12}},
        {"8239 No. 10, 6 per cent", {100, 55, 4.5, 7.2, 7, 2.5, 100, slope6}},
        {"8239 No. 36", {360, 145, 7.5, 12.3, 14, 6, 100, slope12}},
        {"8239 No. 60, 12 per cent", {600, 190, 12, 17.8, 20, 8, 100, slope12}},
        {"8239 No. 60, 6 per cent", {600, 190, 12, 17.8, 20, 8, 100, slope6}},
        {"26020 10B1", {100, 55, 4.1, 5.7, 7, 0, 100, 0}},
        {"26020 60B1", {593, 230, 10.5, 15.5, 26, 0, 100, 0}},
        {"26020 100Sh1", {990, 320, 16, 21, 30, 0, 100, 0}},
        {"tip rounding as thick as the flange", {200, 100, 5.2, 8.4, 9, 8.4, 100, 0}},
        {"root fillet from the middle of the overhang", {200, 100, 5.2, 8.4, 23.7, 3.5, 100, 0}},
    };
    for (const Size& s : sizes) {
        const double h = s.v[0], b = s.v[1], sw = s.v[2], t = s.v[3], R = s.v[4], r = s.v[5], L = s.v[6];
        const double g = cornerOf(s.v[7]), w = (b - sw) / 2;
        const double cavity = w * (h - 2 * t) + 2 * r * r * g - 2 * R * R * g;
        drawAndCheck("Panel20", "BitBtn15", {"Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25", "Edit26", "Edit27"},
                     s, (b * h - 2 * cavity) * L);
    }
}

// Nozzles of seamless pipes (GOST 8732, 8734) from the thinnest to the
// widest, and the groove's limits: none, as deep as nothing, over the whole
// length, down to the bore; and a wall of half the diameter, a bar with no
// bore.
TEST_F(MetalSweep, NozzlesOverThePipeRangeAndTheGroovesLimits)
{
    // D, S, L, Lv, Dv
    const std::vector<Size> sizes = {
        {"10 x 1", {10, 1, 40, 5, 9}},
        {"57 x 3.5", {57, 3.5, 100, 20, 54}},
        {"530 x 10", {530, 10, 300, 50, 520}},
        {"530 x 10 without a groove", {530, 10, 300, 0, 0}},
        {"groove of no depth", {57, 3.5, 100, 20, 57}},
        {"wall of half the diameter: no bore", {20, 10, 50, 10, 16}},
        // A groove over the whole length leaves a plain pipe of its
        // diameter; one down to the bore takes the grooved length away.
        {"grooved over its whole length", {57, 3.5, 100, 100, 54}},
        {"grooved down to the bore", {57, 3.5, 100, 20, 50}},
    };
    for (const Size& s : sizes) {
        const double D = s.v[0], S = s.v[1], L = s.v[2], Lv = s.v[3], Dv = Lv == 0 ? D : s.v[4];
        const double bore = D - 2 * S;
        const double volume = pi / 4 * ((D * D - bore * bore) * (L - Lv) + (Dv * Dv - bore * bore) * Lv);
        drawAndCheck("Panel33", "BitBtn26", {"Edit41", "Edit42", "Edit43", "Edit44", "Edit45"}, s, volume);
        const double litres = pi * bore * bore * L / 4 / 1e6;
        EXPECT_EQ(text("Panel33", "Edit46"), dec(QString::number(litres, 'f', 3))) << s.what;
    }
}

// Past the limits the outline runs back over itself or crosses itself: the
// drawing refuses its region with its own message and the polyline stays.
TEST_F(MetalSweep, OutlinesPastTheirLimitsAreRefusedByTheDrawing)
{
    const QString crosses = QStringLiteral("Неверные данные: контур пересекает сам себя.");
    struct Case {
        const char* what;
        const char* panel;
        const char* button;
        Texts texts;
        QString message;
    };
    const Case cases[] = {
        {"pipe 30 x 10 x 3 with the table's R 6", "Panel10", "BitBtn4",
         {{"Edit5", "30"}, {"Edit6", "10"}, {"Edit7", "3"}, {"Edit8", "100"}, {"Edit522", "6"}}, crosses},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearDrawing();
        errors.clear();
        type(c.panel, c.texts);
        press(c.panel, c.button);
        EXPECT_EQ(errors, QStringList{c.message});
        ASSERT_EQ(count(), 1);
        EXPECT_EQ(item(0).ObjectName(), QStringLiteral("AcDbPolyline"));
    }
}
