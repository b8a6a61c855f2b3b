// The sweep of sizes: every fastener panel that draws solids, pressed as a
// user presses it with the smallest, a typical and the largest nominal size
// of its standard, and with the proportions its picture allows at their
// limits (equal radii, a radius of half a diameter, faces that just touch,
// equal lengths, a dimension left at 0). Each press gives one valid,
// connected solid of the panel's colour, of the volume worked out by hand
// for some, or the panel's own refusal.
#include "fastener_fixture.h"

#include <TopExp_Explorer.hxx>

#include <functional>
#include <string>
#include <vector>

namespace {

// One size: the values typed into the panel's edits in their order, the
// switches set, and what the press gives.
struct Size {
    const char* what;
    std::vector<double> values;
    std::vector<const char*> switches = {};
    double volume = 0;             // worked out by hand, where not 0
    const char* refusal = nullptr; // the error box's text, where the press is refused
    int left = 0;                  // what a refused press leaves in the drawing
};

struct PanelSizes {
    const char* panel;
    std::vector<const char*> edits;
    const char* button;
    int colour;
    std::vector<Size> sizes;
};

// The washer's ring less the rings the two chamfer triangles sweep.
double washer(double D, double d, double H, double s, double z)
{
    return pi / 4 * (D * D - d * d) * H - 2 * pi * (D / 2 - s / 3) * s * s / 2 - 2 * pi * (d / 2 + z / 3) * z * z / 2;
}

// The cylinder head D × K on its neck, less the slot n × t across it.
double cylinderHead(double D, double K, double n, double t, double R, double r, double d1, double L)
{
    return pi * D * D / 4 * K + neck(d1, L, R, r) - discStrip(D / 2, n / 2) * t;
}

// The semicircular head: the ball R1 touching the top, cut to the height K1
// and the diameter D, on its neck, less the slot n × t1 across it.
double semicircularHead(double D, double K1, double n, double t1, double R, double r, double d1, double L, double R1)
{
    const auto rho = [&](double u) { return std::min(D / 2, std::sqrt(std::max(0.0, 2 * R1 * u - u * u))); };
    const double dome = integrate([&](double u) { return pi * rho(u) * rho(u); }, 0, K1, 20000);
    const double slot = integrate([&](double u) { return discStrip(rho(u), n / 2); }, 0, t1, 20000);
    return dome + neck(d1, L, R, r) - slot;
}

class FastenerSizes : public FastenerTest {
protected:
    void sweep(const PanelSizes& p)
    {
        for (const Size& s : p.sizes) {
            SCOPED_TRACE(std::string(p.panel) + ", " + s.what);
            clearDrawing();
            errors.clear();
            ASSERT_EQ(s.values.size(), p.edits.size());
            for (std::size_t k = 0; k < p.edits.size(); ++k)
                edit(p.panel, p.edits[k])->setText(num(s.values[k]));
            for (const char* radio : s.switches)
                check(p.panel, radio);
            press(p.panel, p.button);
            if (s.refusal) {
                EXPECT_EQ(errors, QStringList{QString::fromUtf8(s.refusal)});
                EXPECT_EQ(count(), s.left);
                continue;
            }
            acad::IAcad3DSolid part = onlyPart(p.colour);
            if (part.isNull())
                continue;
            int solids = 0;
            for (TopExp_Explorer e(part.entity()->shape(), TopAbs_SOLID); e.More(); e.Next())
                ++solids;
            EXPECT_EQ(solids, 1);
            if (s.volume > 0)
                EXPECT_NEAR(part.Volume(), s.volume, 1e-6 * s.volume);
        }
    }
};

} // namespace

// GOST 11371 washers, chamfered: M1.6, M12, M48.
TEST_F(FastenerSizes, Washers)
{
    sweep({"Panel45",
           {"Edit57", "Edit58", "Edit59", "Edit60", "Edit61"},
           "BitBtn37",
           3,
           {{"M1.6", {4, 1.7, 0.3, 0.1, 0.05}, {}, washer(4, 1.7, 0.3, 0.1, 0.05)},
            {"M12", {24, 13, 2.5, 0.6, 0.3}, {}, washer(24, 13, 2.5, 0.6, 0.3)},
            {"M48", {92, 50, 8, 2, 1}, {}, washer(92, 50, 8, 2, 1)},
            {"no chamfers", {24, 13, 2.5, 0, 0}, {}, washer(24, 13, 2.5, 0, 0)},
            {"no bore", {24, 0, 2.5, 0.6, 0.3}, {}, washer(24, 0, 2.5, 0.6, 0.3)},
            {"chamfers meeting on the upper face", {24, 13, 3, 3, 2.5}, {}, washer(24, 13, 3, 3, 2.5)},
            {"bore chamfer the whole height", {24, 13, 2.5, 0.6, 2.5}, {}, washer(24, 13, 2.5, 0.6, 2.5)}}});
}

// GOST 7798 bolt heads M6, M20, M48 and a GOST 5915 nut blank M12.
TEST_F(FastenerSizes, HexagonHeads)
{
    sweep({"Panel46",
           {"Edit62", "Edit63", "Edit64", "Edit65", "Edit66", "Edit241", "Edit240", "Edit242", "Edit239", "Edit330"},
           "BitBtn38",
           3,
           {{"M6 bolt", {11.05, 10, 9.5, 30, 4, 0, 6, 20, 0.25, 0.3}},
            {"M20 bolt with cross holes", {33.5, 30, 28.5, 30, 12.5, 3, 20, 60, 0.8, 1}},
            {"M48 bolt with cross holes", {82.6, 75, 71, 30, 30, 6, 48, 150, 1.6, 2}},
            {"M12 nut blank", {20.9, 18, 17, 30, 10.8, 0, 0, 0, 0, 0}},
            {"the cylinder through the hexagon's corners", {20.7846097, 18, 17, 30, 10.8, 0, 0, 0, 0, 0}},
            {"one face chamfered", {20.9, 18, 17, 30, 10.8, 0, 12, 30, 0.6, 0.6}, {"RadioButton4"}},
            {"shank without fillet or flare", {20.9, 18, 17, 30, 10.8, 0, 12, 30, 0, 0}, {"RadioButton3"}},
            {"shank of no length", {20.9, 18, 17, 30, 10.8, 2, 12, 0, 0.6, 0.6}},
            {"the cylinder touching the flats", {18, 18, 17, 30, 10.8, 0, 12, 30, 0.6, 0.6}},
            {"chamfer circle as wide as the cylinder", {20.9, 18, 20.9, 30, 10.8, 0, 12, 30, 0.6, 0.6}},
            {"fillet as large as the shank's radius", {20.9, 18, 17, 30, 10.8, 0, 12, 30, 6, 0.6}}}});
}

// GOST 15163 conical bolts M6, M16, M24.
TEST_F(FastenerSizes, ConicalBolts)
{
    sweep({"Panel75",
           {"Edit227", "Edit228", "Edit229", "Edit230", "Edit231", "Edit232", "Edit455", "Edit456", "Edit453", "Edit454"},
           "BitBtn41",
           5,
           {{"M6", {8, 16, 0.5, 1.2, 1.2, 6, 4.5, 0.4, 10, 5}},
            {"M16", {20, 40, 1, 3, 2.5, 16, 12, 1, 20, 10}},
            {"M24", {30, 70, 1.6, 5, 4, 24, 20, 1.6, 40, 20}},
            {"no fillet at the stud's step", {20, 40, 1, 3, 2.5, 16, 12, 0, 20, 10}},
            {"taper ending at the stud's diameter", {16, 40, 1, 3, 2.5, 16, 12, 1, 20, 10}},
            {"no chamfer", {20, 40, 0, 3, 2.5, 16, 12, 1, 20, 10}}}});
}

// GOST 14724 swing bolts M6, M12, M36.
TEST_F(FastenerSizes, SwingBolts)
{
    sweep({"Panel76",
           {"Edit233", "Edit234", "Edit236", "Edit237", "Edit238", "Edit235"},
           "BitBtn42",
           5,
           {{"M6", {15, 8, 1, 6, 7, 30}},
            {"M12", {30, 16, 2, 12, 14, 60}},
            {"M36", {90, 48, 6, 36, 42, 180}},
            {"no fillet", {30, 16, 0, 12, 14, 60}},
            {"a shank ending at the ball's surface", {30, 16, 2, 12, 14, 15}},
            {"an eye so thin that the hole's chamfers meet", {30, 1.2, 2, 12, 14, 60}},
            {"a shank as wide as the ball", {30, 16, 2, 30, 14, 60}, {}, 0, "Floating point division by zero.", 1},
            // The cutter's groove as wide as the cutter leaves it no more
            // than fins of no width, which the outline drops: the ball stays
            // whole.
            {"an eye as thick as its ball", {30, 30, 2, 12, 14, 60}}}});
}

// Screw heads: GOST 11738 socket heads M3, M12, M36; GOST 1491 cylinder
// heads M1, M6, M20; GOST 17473 semicircular heads M1, M6, M20; GOST
// 17475 countersunk heads M1, M6, M20; GOST 17474 raised heads M2, M6, M20.
TEST_F(FastenerSizes, ScrewHeads)
{
    sweep({"Panel77",
           {"Edit243", "Edit244", "Edit245", "Edit246", "Edit247", "Edit248", "Edit249", "Edit250", "Edit251", "Edit252",
            "Edit253"},
           "BitBtn69",
           5,
           {{"M3", {5.5, 3, 0.2, 1.3, 3, 0.1, 3, 0.2, 5, 2.87, 2.5}},
            {"M12", {18, 11.5, 0.6, 6, 12, 0.4, 12, 0.5, 20, 11.43, 10}},
            {"M36", {54, 31, 1.6, 19, 36, 1, 36, 1, 60, 30.85, 27}},
            {"no neck", {18, 11.5, 0.6, 6, 12, 0.4, 0, 0.5, 20, 11.43, 10}},
            {"sharp hexagon", {18, 11.5, 0.6, 6, 12, 0.4, 12, 0.5, 20, 11.5470054, 10}},
            {"no fillet or flare", {18, 11.5, 0.6, 6, 12, 0, 12, 0, 20, 11.43, 10}},
            {"the socket's cylinder touching its flats", {18, 11.5, 0.6, 6, 12, 0.4, 12, 0.5, 20, 10, 10}},
            {"the socket as deep as the head", {18, 11.5, 0.6, 12, 12, 0.4, 12, 0.5, 20, 11.43, 10}}}});
    const auto cylinder = [](double D, double K, double n, double t, double R, double r, double d1, double L) {
        return Size{"", {D, K, n, t, R, r, d1, L}, {}, cylinderHead(D, K, n, t, R, r, d1, L)};
    };
    std::vector<Size> cylinders = {cylinder(2, 0.7, 0.25, 0.35, 0.1, 0.1, 1, 3), cylinder(10, 3.9, 1.6, 1.7, 0.25, 0.3, 6, 12),
                                   cylinder(30, 13, 5, 6, 0.8, 1, 20, 40), cylinder(10, 3.9, 1.6, 1.7, 0.25, 0.3, 6, 0),
                                   cylinder(10, 3.9, 1.6, 1.7, 0, 0, 6, 12), cylinder(10, 3.9, 1.6, 3.9, 0.25, 0.3, 6, 12),
                                   cylinder(10, 3.9, 1.6, 1.7, 2, 0.3, 6, 12)};
    const char* const cylinderNames[] = {"M1", "M6", "M20", "no neck", "no fillet or flare",
                                         "the slot as deep as the head", "a fillet of two thirds the neck's radius"};
    for (std::size_t k = 0; k < cylinders.size(); ++k)
        cylinders[k].what = cylinderNames[k];
    // The neckless head's volume: the zero rule takes the neck away.
    cylinders[3].volume = cylinderHead(10, 3.9, 1.6, 1.7, 0, 0, 0, 0);
    sweep({"Panel78", {"Edit254", "Edit258", "Edit255", "Edit259", "Edit256", "Edit260", "Edit257", "Edit261"}, "BitBtn70",
           82, cylinders});
    sweep({"Panel79",
           {"Edit262", "Edit266", "Edit263", "Edit267", "Edit268", "Edit265", "Edit269", "Edit270", "Edit264"},
           "BitBtn72",
           82,
           {{"M1, its ball as wide as the head", {2, 0.7, 0.25, 0.5, 0.1, 0.1, 1, 3, 1}, {},
             semicircularHead(2, 0.7, 0.25, 0.5, 0.1, 0.1, 1, 3, 1)},
            {"M6", {11, 4.2, 1.6, 2.4, 0.25, 0.3, 6, 12, 5.7}, {}, semicircularHead(11, 4.2, 1.6, 2.4, 0.25, 0.3, 6, 12, 5.7)},
            {"M20, its ball as wide as the head", {36, 14, 5, 7, 0.8, 1, 20, 40, 18}, {},
             semicircularHead(36, 14, 5, 7, 0.8, 1, 20, 40, 18)},
            {"a hemisphere as high as the head", {11, 4.2, 1.6, 2.4, 0.25, 0.3, 6, 12, 4.2}, {},
             semicircularHead(11, 4.2, 1.6, 2.4, 0.25, 0.3, 6, 12, 4.2)},
            {"no neck", {11, 4.2, 1.6, 2.4, 0.25, 0.3, 0, 12, 5.7}, {},
             semicircularHead(11, 4.2, 1.6, 2.4, 0, 0, 0, 0, 5.7)},
            {"the slot as deep as the head", {11, 4.2, 1.6, 4.2, 0.25, 0.3, 6, 12, 5.7}, {},
             semicircularHead(11, 4.2, 1.6, 4.2, 0.25, 0.3, 6, 12, 5.7)}}});
    sweep({"Panel80",
           {"Edit271", "Edit272", "Edit273", "Edit274", "Edit275", "Edit276", "Edit277", "Edit278"},
           "BitBtn74",
           82,
           {{"M1", {1.9, 0.6, 0.25, 0.25, 0.1, 0.1, 1, 3}},
            {"M6", {11, 3.3, 1.6, 1.6, 0.4, 0.5, 6, 12}},
            {"M20", {36, 10, 5, 5, 1, 1, 20, 40}},
            {"the cone from the top face's edge", {11, 2.5, 1.6, 1.6, 0.4, 0.5, 6, 12}},
            {"no fillet or flare", {11, 3.3, 1.6, 1.6, 0, 0, 6, 12}},
            {"no neck, the cone from the top face's edge to the axis", {11, 5.5, 1.6, 1.6, 0.4, 0.5, 0, 12}},
            // Without a neck a cone lower than D/2 starts above the top
            // face: its outline crosses itself and is refused.
            {"no neck, the cone too low", {11, 3.3, 1.6, 1.6, 0.4, 0.5, 0, 12}, {}, 0,
             "Неверные данные: контур пересекает сам себя.", 1}}});
    sweep({"Panel81",
           {"Edit297", "Edit302", "Edit298", "Edit303", "Edit299", "Edit304", "Edit300", "Edit305", "Edit301", "Edit306"},
           "BitBtn76",
           82,
           {{"M2", {3.8, 1.2, 0.5, 0.8, 0.5, 3.8, 0.1, 0.1, 2, 5}},
            {"M6", {11, 3.3, 1.6, 2, 1.5, 11, 0.4, 0.5, 6, 12}},
            {"M20", {36, 10, 5, 7, 4, 36, 1, 1, 20, 40}},
            {"its ball as wide as the head", {11, 3.3, 1.6, 2, 1.5, 5.5, 0.4, 0.5, 6, 12}},
            {"no neck, the cone from the top face's edge to the axis", {11, 5.5, 1.6, 2, 1.5, 11, 0.4, 0.5, 0, 12}}}});
}

// GOST 397 cotter pins of wire 1, 4, 10 and 20, and the proportions at
// their limits.
TEST_F(FastenerSizes, CotterPins)
{
    const char* axle = "RadioButton22";
    const char* flat = "RadioButton23";
    sweep({"Panel86",
           {"Edit314", "Edit316", "Edit326", "Edit327", "Edit328", "Edit329"},
           "BitBtn78",
           82,
           {{"1 on an axle, pointed", {1.8, 2, 8, 1.5, 1, 4}, {axle, "RadioButton19"}},
            {"4 on an axle, slanted", {7.4, 8, 25, 3, 4, 10}, {axle, "RadioButton21"}},
            {"10 on a flat face, slanted", {19, 20, 80, 6, 10, 30}, {flat, "RadioButton21"}},
            {"20 on a flat face, square", {38.5, 40, 160, 12, 20, 60}, {flat, "RadioButton20"}},
            {"equal legs", {7.4, 8, 25, 0, 4, 10}, {axle, "RadioButton20"}},
            {"the eye's ring radius the wire's", {7.8, 8, 25, 3, 4, 10}, {flat, "RadioButton19"}},
            {"an eye too short for its legs", {10, 7, 19, 2, 4, 12}, {flat, "RadioButton19"}, 0,
             "Ушко шплинта слишком коротко для диаметра D: ножки начинались бы внутри него."},
            {"legs too short for the part", {7.4, 8, 11, 3, 4, 10}, {flat, "RadioButton19"}, 0,
             "Ножки шплинта слишком коротки для детали толщиной L3."}}});
}

// GOST 3032 wing nuts M3, M8, M24.
TEST_F(FastenerSizes, WingNuts)
{
    sweep({"Panel85",
           {"Edit313", "Edit320", "Edit321", "Edit315", "Edit322", "Edit317", "Edit323", "Edit318", "Edit324", "Edit319",
            "Edit325"},
           "BitBtn81",
           82,
           {{"M3", {15, 7.5, 1.5, 3, 0.5, 1.5, 2.25, 4.5, 6, 3, 0}},
            {"M8 with holes", {40, 20, 4, 8, 1.25, 4, 6, 12, 16, 8, 3}},
            {"M24 with holes", {120, 60, 12, 24, 3, 12, 18, 36, 48, 24, 9}},
            {"a cylindrical hub", {40, 20, 4, 8, 1.25, 4, 6, 16, 16, 8, 3}},
            {"wings of even thickness", {40, 20, 4, 8, 1.25, 5, 5, 12, 16, 8, 0}}}});
}

// GOST 10906 slanted washers: rows 1 and 11 as typed (the table's loader
// draws every row in its own tests), and a rounding as large as half the
// thin end.
TEST_F(FastenerSizes, SlantedWashers)
{
    sweep({"Panel123",
           {"Edit524", "Edit525", "Edit526", "Edit527", "Edit528"},
           "SpeedButton16",
           52,
           {{"row 1", {16, 6.6, 5.8, 4, 1.6}},
            {"row 11", {50, 30, 9.5, 4, 1.6}},
            {"rounding half the thin end", {30, 13, 7.3, 4, 2}}}});
}
