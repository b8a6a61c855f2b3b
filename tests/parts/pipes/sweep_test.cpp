// Every pipe-fitting panel that draws solids, pressed with the smallest, a
// typical and the largest size of the catalogue its picture stands for, and
// with the proportions its picture allows at their limits: a radius equal to
// half a diameter, faces that just touch, equal lengths, an optional size at
// 0. The ball connection's table rows are pressed by its own tests; here its
// chamfers and undercuts take their limits.
#include "pipes_fixture.h"
#include "ribbed_volumes.h"

#include "support/panel_sweep.h"
#include "support/pappus.h"

namespace {

// An outline's vertices as (axial, radial) pairs, the last repeating the first.
Outline outlineOf(const std::vector<P2>& v)
{
    Outline o;
    for (const P2& p : v)
        o.add(p.x, p.y);
    return o;
}

// The elliptic head's half section from its outer sizes, one vertex per
// degree of each ellipse, turned about its axis.
double headVolume(double D, double h, double h1, double S)
{
    const double deg = pi / 180;
    Outline o; // (height, radius)
    o.add(0, D / 2);
    o.add(h1, D / 2);
    for (int k = 1; k <= 89; ++k)
        o.add(h1 + h * std::sin(k * deg), (D / 2) * std::cos(k * deg));
    o.add(h1 + h, 0);
    o.add(h1 + h - S, 0);
    for (int k = 1; k <= 89; ++k)
        o.add(h1 + (h - S) * std::cos(k * deg), (D / 2 - S) * std::sin(k * deg));
    o.add(h1, D / 2 - S);
    o.add(0, D / 2 - S);
    o.add(0, D / 2);
    return pappusVolume(o);
}

// The bend: the wall's ring section swept through alfa about the bend axis.
double bendVolume(double D, double s, double R, double degrees)
{
    return pi / 4 * (D * D - (D - 2 * s) * (D - 2 * s)) * (R + D / 2) * degrees * pi / 180;
}

// The square plate less its corners and its five holes, none of them
// overlapping.
double plateVolume(double L, double R, bool chamfers, double D, double d, double H)
{
    const double corner = chamfers ? R * R / 2 : R * R * (1 - pi / 4);
    return (L * L - 4 * corner - pi * D * D / 4 - pi * d * d) * H;
}

// The flat flange: its body less n chamfered bolt holes, each wholly in the
// plate.
double flangeVolume(double b, double n, double d, double dv, double h, double D2, double D, double z, double s,
                    double f)
{
    const double body = pappusVolume(outlineOf({{s, dv / 2},
                                                {0, dv / 2 + s},
                                                {0, D / 2 - z},
                                                {z, D / 2},
                                                {b - z, D / 2},
                                                {b, D / 2 - z},
                                                {b, D2 / 2 + h},
                                                {b + h, D2 / 2},
                                                {b + h, dv / 2 + s},
                                                {b + h - s, dv / 2},
                                                {s, dv / 2}}));
    const double hole =
        pappusVolume(outlineOf({{0, 0}, {0, d / 2 + f}, {f, d / 2}, {b - f, d / 2}, {b, d / 2 + f}, {b, 0}, {0, 0}}));
    return body - n * hole;
}

} // namespace

using PipesSweep = SizeSweep<PipesTest>;

// Elliptic heads of GOST 6533: the outer-sized 159 and the inner-sized 1200
// and 4000; a hemisphere (h = D/2, each ellipse a circle), a wall as thick
// as the dome is high (the inner apex on the flange's top) and no flange.
TEST_F(PipesSweep, EllipticHeads)
{
    sweep("BitBtn2", {
        {"Dн 159", {{"Edit1", "159"}, {"Edit2", "40"}, {"Edit3", "25"}, {"Edit4", "4"}}, {"RadioButton1"},
         {{1, headVolume(159, 40, 25, 4)}}},
        {"Dв 1200", {{"Edit1", "1200"}, {"Edit2", "300"}, {"Edit3", "40"}, {"Edit4", "12"}}, {"RadioButton2"},
         {{1, headVolume(1224, 312, 40, 12)}}},
        {"Dв 4000", {{"Edit1", "4000"}, {"Edit2", "1000"}, {"Edit3", "60"}, {"Edit4", "40"}}, {"RadioButton2"},
         {{1, headVolume(4080, 1040, 60, 40)}}},
        {"hemisphere", {{"Edit1", "500"}, {"Edit2", "250"}, {"Edit3", "40"}, {"Edit4", "10"}}, {"RadioButton1"},
         {{1, headVolume(500, 250, 40, 10)}}},
        {"S = h", {{"Edit1", "400"}, {"Edit2", "10"}, {"Edit3", "25"}, {"Edit4", "10"}}, {"RadioButton1"},
         {{1, headVolume(400, 10, 25, 10)}}},
        {"inner, no flange", {{"Edit1", "400"}, {"Edit2", "100"}, {"Edit3", "0"}, {"Edit4", "4"}}, {"RadioButton2"},
         {{1, headVolume(408, 104, 0, 4)}}},
    });
}

// Bent pipes from 10 x 1 to 530 x 12; a whole ring (its two ends face to
// face), a bend whose wall reaches the bend axis (R = 0) and one degree.
TEST_F(PipesSweep, PipeBends)
{
    sweep("BitBtn31", {
        {"10 x 1", {{"Edit50", "10"}, {"Edit51", "1"}, {"Edit52", "15"}, {"Edit53", "90"}}, {},
         {{3, bendVolume(10, 1, 15, 90)}}},
        {"57 x 3.5", {{"Edit50", "57"}, {"Edit51", "3.5"}, {"Edit52", "140"}, {"Edit53", "45"}}, {},
         {{3, bendVolume(57, 3.5, 140, 45)}}},
        {"530 x 12", {{"Edit50", "530"}, {"Edit51", "12"}, {"Edit52", "1060"}, {"Edit53", "90"}}, {},
         {{3, bendVolume(530, 12, 1060, 90)}}},
        {"whole ring", {{"Edit50", "57"}, {"Edit51", "3"}, {"Edit52", "100"}, {"Edit53", "360"}}, {},
         {{3, bendVolume(57, 3, 100, 360)}}},
        {"R = 0", {{"Edit50", "57"}, {"Edit51", "3"}, {"Edit52", "0"}, {"Edit53", "90"}}, {},
         {{3, bendVolume(57, 3, 0, 90)}}},
        {"one degree", {{"Edit50", "57"}, {"Edit51", "3"}, {"Edit52", "100"}, {"Edit53", "1"}}, {},
         {{3, bendVolume(57, 3, 100, 1)}}},
    });
}

// Square flanges from 40 to 250: the smallest with its corners concentric
// with the bolt holes; corners rounded or cut to the middle of the sides
// (a disc, a diamond); bolt holes touching the central hole; corners
// rounded about the bolt holes with their radius, the holes touching two
// sides.
TEST_F(PipesSweep, SquareFlanges)
{
    // Bolt holes touching the central hole: M/√2 = (D + d)/2, M = 51/√2.
    sweep("BitBtn45", {
        {"40", {{"Edit70", "40"}, {"Edit71", "28"}, {"Edit72", "6"}, {"Edit73", "12"}, {"Edit74", "7"}, {"Edit75", "8"}},
         {"RadioButton7"}, {{3, plateVolume(40, 6, false, 12, 7, 8)}}},
        {"80", {{"Edit70", "80"}, {"Edit71", "58"}, {"Edit72", "11"}, {"Edit73", "30"}, {"Edit74", "9"}, {"Edit75", "10"}},
         {"RadioButton8"}, {{3, plateVolume(80, 11, true, 30, 9, 10)}}},
        {"250",
         {{"Edit70", "250"}, {"Edit71", "200"}, {"Edit72", "25"}, {"Edit73", "150"}, {"Edit74", "18"}, {"Edit75", "30"}},
         {"RadioButton7"}, {{3, plateVolume(250, 25, false, 150, 18, 30)}}},
        {"R = L/2 rounded",
         {{"Edit70", "100"}, {"Edit71", "50"}, {"Edit72", "50"}, {"Edit73", "40"}, {"Edit74", "11"}, {"Edit75", "12"}},
         {"RadioButton7"}, {{3, (pi * 2500 - pi * 400 - pi * 121) * 12}}},
        {"R = L/2 chamfered",
         {{"Edit70", "100"}, {"Edit71", "40"}, {"Edit72", "50"}, {"Edit73", "30"}, {"Edit74", "9"}, {"Edit75", "12"}},
         {"RadioButton8"}, {{3, (5000 - pi * 225 - pi * 81) * 12}}},
        {"bolt holes touch the central hole",
         {{"Edit70", "100"}, {"Edit71", "36.0624458405"}, {"Edit72", "10"}, {"Edit73", "40"}, {"Edit74", "11"},
          {"Edit75", "12"}},
         {"RadioButton7"}, {{3, plateVolume(100, 10, false, 40, 11, 12)}}},
        {"corners of the bolt holes' radius about them",
         {{"Edit70", "100"}, {"Edit71", "89"}, {"Edit72", "5.5"}, {"Edit73", "40"}, {"Edit74", "11"}, {"Edit75", "12"}},
         {"RadioButton7"}, {{3, plateVolume(100, 5.5, false, 40, 11, 12)}}},
    });
}

// Flat welded flanges of GOST 12820 from Dу 10 to Dу 1600; every chamfer at
// 0, no collar, bolt holes touching the collar's foot or the rim, 24 bolt
// holes whose chamfers touch one another, and a collar whose foot reaches
// the rim's chamfer (the holes cutting into it).
TEST_F(PipesSweep, FlatWeldedFlanges)
{
    auto flange = [](const char* D1, const char* b, const char* n, const char* d, const char* dv, const char* h,
                     const char* D2, const char* D, const char* z, const char* s, const char* f) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit91", D1}, {"Edit92", b},  {"Edit93", n},  {"Edit94", d},   {"Edit95", dv},  {"Edit96", h},
            {"Edit97", D2}, {"Edit98", D},  {"Edit99", z},  {"Edit100", s},  {"Edit101", f}};
    };
    sweep("BitBtn52", {
        {"Dу 10", flange("60", "12", "4", "14", "14.5", "3", "24", "90", "1", "1", "1"), {},
         {{3, flangeVolume(12, 4, 14, 14.5, 3, 24, 90, 1, 1, 1)}}},
        {"Dу 100", flange("180", "20", "8", "18", "108", "5", "120", "215", "2", "2", "1.5"), {},
         {{3, flangeVolume(20, 8, 18, 108, 5, 120, 215, 2, 2, 1.5)}}},
        {"Dу 1600", flange("1740", "40", "40", "33", "1630", "10", "1650", "1820", "3", "3", "2"), {},
         {{3, flangeVolume(40, 40, 33, 1630, 10, 1650, 1820, 3, 3, 2)}}},
        {"no chamfers", flange("180", "20", "8", "18", "108", "5", "120", "215", "0", "0", "0"), {},
         {{3, flangeVolume(20, 8, 18, 108, 5, 120, 215, 0, 0, 0)}}},
        {"no collar", flange("180", "20", "8", "18", "108", "0", "120", "215", "2", "2", "1.5"), {},
         {{3, flangeVolume(20, 8, 18, 108, 0, 120, 215, 2, 2, 1.5)}}},
        {"holes touch the collar's foot", flange("151", "20", "8", "18", "108", "5", "120", "215", "2", "2", "1.5"), {},
         {{3, flangeVolume(20, 8, 18, 108, 5, 120, 215, 2, 2, 1.5)}}},
        {"holes touch the rim", flange("190", "20", "8", "18", "108", "5", "120", "215", "2", "2", "1.5"), {},
         {{3, flangeVolume(20, 8, 18, 108, 5, 120, 215, 2, 2, 1.5)}}},
        {"bolt holes' chamfers touch one another",
         flange("180", "20", "24", "18", "108", "5", "120", "215", "2", "2", "2.7473572998"), {},
         {{3, flangeVolume(20, 24, 18, 108, 5, 120, 215, 2, 2, 90 * std::sin(pi / 24) - 9)}}},
        {"collar's foot at the rim", flange("180", "20", "8", "18", "108", "5", "201", "215", "2", "2", "1.5"), {},
         {{3}}},
    });
}

// Ribbed caps from Dу 8 to Dу 100 (G 1/4 to G 4) with 2, 4 and 8 ribs; a
// sharp inner corner and ribs with sharp ends; ribs from the open end flush
// with the closed end's face; a closed end rounded over the whole bore
// (R1 = D/2); one rib. The ribs' own limits are the couplings'.
TEST_F(PipesSweep, RibbedCaps)
{
    auto cap = [](const char* D, const char* f, const char* L, const char* L1, const char* R1, const char* R2,
                  const char* R3, const char* h, const char* D1, const char* R4, const char* R5, const char* R6,
                  const char* alfa, const char* L3, const char* L2, const char* N) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit358", D},  {"Edit359", f},  {"Edit355", L},  {"Edit356", L1},   {"Edit357", R1},  {"Edit360", R2},
            {"Edit361", R3}, {"Edit362", h},  {"Edit364", D1}, {"Edit365", R4},   {"Edit366", R5},  {"Edit367", R6},
            {"Edit363", alfa}, {"Edit369", L3}, {"Edit368", L2}, {"Edit370", N}};
    };
    // Where the ribs stand clear of the beads and of the closed end's
    // rounding, each adds its own volume to the body's.
    const double cap25 = capVolume(33.3, 4, 40, 36, 2, 1.5, 3);
    const Rib rib25{33.3, 4, 8, 56, 2, 1, 1, 5, 26};
    sweep("BitBtn90", {
        {"Dу 8", cap("13.2", "2.5", "17", "14.5", "1", "0.8", "1.5", "3.5", "22", "1", "0.5", "0.5", "5", "9.5", "4", "2"),
         {}, {{52, capVolume(13.2, 2.5, 17, 14.5, 1, 0.8, 1.5) + 2 * ribVolume({13.2, 2.5, 3.5, 22, 1, 0.5, 0.5, 5, 9.5})}}},
        {"Dу 25", cap("33.3", "4", "40", "36", "2", "1.5", "3", "8", "56", "2", "1", "1", "5", "26", "7", "4"), {},
         {{52, cap25 + 4 * ribVolume(rib25)}}},
        {"Dу 100", cap("113", "7", "75", "68", "5", "3", "6", "16", "160", "4", "2", "2", "5", "49", "14", "8"), {},
         {{52, capVolume(113, 7, 75, 68, 5, 3, 6) + 8 * ribVolume({113, 7, 16, 160, 4, 2, 2, 5, 49})}}},
        {"R1 = R4 = 0", cap("33.3", "4", "40", "36", "0", "1.5", "3", "8", "56", "0", "1", "1", "5", "26", "7", "4"), {},
         {{52, capVolume(33.3, 4, 40, 36, 0, 1.5, 3) + 4 * ribVolume({33.3, 4, 8, 56, 0, 1, 1, 5, 26})}}},
        {"ribs over the whole length",
         cap("33.3", "4", "40", "36", "2", "1.5", "3", "8", "56", "2", "1", "1", "5", "40", "0", "4"), {}, {{52}}},
        {"R1 = D/2", cap("33.3", "4", "40", "36", "16.65", "1.5", "3", "8", "56", "2", "1", "1", "5", "26", "7", "4"), {},
         {{52}}},
        {"one rib", cap("33.3", "4", "40", "36", "2", "1.5", "3", "8", "56", "2", "1", "1", "5", "26", "7", "1"), {},
         {{52, cap25 + ribVolume(rib25)}}},
    });
}

// Couplings of GOST 8954 from Dу 8 to Dу 100; ribs flush with both end
// faces; ribs from where the bead's fillet meets the wall; parallel flanks with sharp roots, tips and ends; parallel flanks
// ending in a half circle (R5 = h/2); end roundings that meet in the middle
// of the rib (R4 = L3/2).
TEST_F(PipesSweep, Couplings)
{
    auto coupling = [](const char* D, const char* f, const char* L, const char* R2, const char* R3, const char* h,
                       const char* D1, const char* R4, const char* R5, const char* R6, const char* L2, const char* L3,
                       const char* alfa, const char* N) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit371", D},  {"Edit372", f},  {"Edit373", L},  {"Edit374", R2},   {"Edit375", R3},  {"Edit376", h},
            {"Edit377", D1}, {"Edit378", R4}, {"Edit379", R5}, {"Edit380", R6},   {"Edit381", L2},  {"Edit382", L3},
            {"Edit383", alfa}, {"Edit384", N}};
    };
    const double body25 = couplingVolume(33.3, 4, 48, 1.5, 3);
    sweep("BitBtn92", {
        {"Dу 8", coupling("13.2", "2.5", "25", "0.8", "1.5", "3.5", "22", "1", "0.5", "0.5", "4", "17", "5", "2"), {},
         {{52, couplingVolume(13.2, 2.5, 25, 0.8, 1.5) + 2 * ribVolume({13.2, 2.5, 3.5, 22, 1, 0.5, 0.5, 5, 17})}}},
        {"Dу 25", coupling("33.3", "4", "48", "1.5", "3", "8", "56", "2", "1", "1", "8", "32", "5", "4"), {},
         {{52, body25 + 4 * ribVolume({33.3, 4, 8, 56, 2, 1, 1, 5, 32})}}},
        {"Dу 100", coupling("113", "7", "100", "3", "6", "16", "160", "4", "2", "2", "16", "68", "5", "8"), {},
         {{52, couplingVolume(113, 7, 100, 3, 6) + 8 * ribVolume({113, 7, 16, 160, 4, 2, 2, 5, 68})}}},
        {"ribs flush with both ends",
         coupling("33.3", "4", "48", "1.5", "3", "8", "56", "2", "1", "1", "0", "48", "5", "4"), {}, {{52}}},
        {"sharp ribs", coupling("33.3", "4", "48", "1.5", "3", "8", "56", "0", "0", "0", "8", "32", "0", "4"), {},
         {{52, body25 + 4 * ribVolume({33.3, 4, 8, 56, 0, 0, 0, 0, 32})}}},
        {"tip a half circle", coupling("33.3", "4", "48", "1.5", "3", "8", "56", "2", "4", "0", "8", "32", "0", "4"), {},
         {{52, body25 + 4 * ribVolume({33.3, 4, 8, 56, 2, 4, 0, 0, 32})}}},
        {"ribs from where the bead ends",
         coupling("33.3", "4", "48", "1.5", "3", "8", "56", "2", "1", "1", "6.89711431703", "32", "5", "4"), {},
         {{52, body25 + 4 * ribVolume({33.3, 4, 8, 56, 2, 1, 1, 5, 32})}}},
        {"R4 = L3/2", coupling("33.3", "4", "48", "1.5", "3", "8", "56", "16", "1", "1", "8", "32", "5", "4"), {},
         {{52}}},
    });
}

// Hose connections: G 1/8, G 3/4 and G 2; the barb's teeth with radial
// steps (p = c); no shank between the head and the barb; no undercut (and
// one of no length but its depth, refused); the undercut reaching the end
// face; no collar; the collar as wide as the hexagon's flats; the hexagon's
// corners on its blank. K 1/16, K 3/4 and K 1 1/2; chamfers of the hexagon
// that meet; the cone through the thread end's edge; the thread end as wide
// as the flats; the hexagon's corners on its blank.
TEST_F(PipesSweep, HoseConnections)
{
    auto g = [](const char* L1, const char* d1, const char* d2, const char* d, const char* L, const char* lm,
                const char* L2, const char* L3, const char* D, const char* D1, const char* d3, const char* f,
                const char* S, const char* W, const char* N, const char* Q) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit331", L1}, {"Edit332", d1}, {"Edit333", d2}, {"Edit334", d},  {"Edit335", L},  {"Edit336", lm},
            {"Edit337", L2}, {"Edit338", L3}, {"Edit339", D},  {"Edit340", D1}, {"Edit341", d3}, {"Edit342", f},
            {"Edit343", S},  {"Edit349", W},  {"Edit350", N},  {"Edit351", Q}};
    };
    auto k = [](const char* L1, const char* d1, const char* d2, const char* d, const char* L, const char* S1,
                const char* D3, const char* D2, const char* L4, const char* L5, const char* W, const char* N,
                const char* Q) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit331", L1}, {"Edit332", d1}, {"Edit333", d2}, {"Edit334", d},  {"Edit335", L},  {"Edit344", S1},
            {"Edit345", D3}, {"Edit346", D2}, {"Edit347", L4}, {"Edit348", L5}, {"Edit352", W},  {"Edit353", N},
            {"Edit354", Q}};
    };
    sweep("BitBtn88", {
        {"G 1/8", g("3", "4", "5.5", "3", "30", "12", "9", "4", "17.3", "14", "10.5", "1.5", "15", "0", "1", "8"),
         {"RadioButton24"}, {{52}}},
        {"G 3/4", g("6", "14", "17", "11", "75", "30", "20", "10", "41", "32", "28", "4", "36", "0", "3", "4"),
         {"RadioButton24"}, {{52}}},
        {"G 2", g("12", "42", "48", "36", "150", "50", "32", "18", "85", "68", "62", "6", "75", "2", "0", "0"),
         {"RadioButton24"}, {{52}}},
        {"G, p = c", g("1.5", "14", "17", "11", "75", "30", "20", "10", "41", "32", "28", "4", "36", "0", "3", "4"),
         {"RadioButton24"}, {{52}}},
        {"G, no undercut",
         g("6", "14", "17", "11", "75", "30", "20", "10", "41", "32", "26.441", "0", "36", "0", "3", "4"),
         {"RadioButton24"}, {{52}}},
        {"G, undercut from the end face (L2 = f)",
         g("6", "14", "17", "11", "75", "30", "4", "10", "41", "32", "28", "4", "36", "0", "3", "4"),
         {"RadioButton24"}, {{52}}},
        // The undercut's depth left as typed: a slit of no width into the
        // head, refused as the outline running back over itself; the barb
        // stays, uncoloured, with the outline.
        {"G, undercut of no length (f = 0)",
         g("6", "14", "17", "11", "75", "30", "20", "10", "41", "32", "28", "0", "36", "0", "3", "4"),
         {"RadioButton24"}, {{256}}, "Неверные данные: контур накладывается сам на себя.", 1},
        {"G, no collar", g("6", "14", "17", "11", "75", "30", "20", "0", "41", "32", "28", "4", "36", "0", "3", "4"),
         {"RadioButton24"}, {{52}}},
        {"G, no shank", g("6", "14", "17", "11", "75", "51", "20", "10", "41", "32", "28", "4", "36", "0", "3", "4"),
         {"RadioButton24"}, {{52}}},
        {"G, collar to the flats",
         g("6", "14", "17", "11", "75", "30", "20", "10", "41", "36", "28", "4", "36", "0", "3", "4"),
         {"RadioButton24"}, {{52}}},
        {"G, corners on the blank",
         g("6", "14", "17", "11", "75", "30", "20", "10", "41.5692193817", "32", "28", "4", "36", "0", "3", "4"),
         {"RadioButton24"}, {{52}}},
        {"K 1/16", k("3", "4.5", "6", "3", "32", "11", "8.2", "12.5", "8", "16", "0", "1", "16"), {"RadioButton25"},
         {{52}}},
        {"K 3/4", k("6", "16", "19", "12", "70", "30", "27", "34", "15", "28", "0", "3", "4"), {"RadioButton25"},
         {{52}}},
        {"K 1 1/2", k("10", "36", "40", "30", "110", "55", "48.7", "63", "20", "38", "1", "1", "2"), {"RadioButton25"},
         {{52}}},
        {"K, chamfers meet", k("6", "16", "19", "12", "70", "30", "27", "34", "15", "19.0414518843", "0", "3", "4"),
         {"RadioButton25"}, {{52}}},
        {"K, the cone through the thread end's edge",
         k("6", "16", "19", "12", "70", "30", "26.9673324555", "34", "15", "28", "0", "3", "4"), {"RadioButton25"},
         {{52}}},
        {"K, thread end to the flats", k("6", "16", "19", "12", "70", "30", "30", "34", "15", "28", "0", "3", "4"),
         {"RadioButton25"}, {{52}}},
        {"K, corners on the blank",
         k("6", "16", "19", "12", "70", "30", "27", "34.6410161514", "15", "28", "0", "3", "4"), {"RadioButton25"},
         {{52}}},
    });
}

// The ball connection of pipe size 3 with its chamfers and undercuts at
// their limits: the thread's chamfer from the undercut exactly, a radial
// step down to a narrower undercut, the same at the pipe thread, no
// chamfers, no undercuts; the fitting's collar as wide as its hexagon's
// flats or through its corners, the nut's through its corners; a nipple
// narrower behind its ball than the ball.
TEST_F(PipesSweep, BallConnections)
{
    struct Limit {
        const char* what;
        bool gThread;
        std::vector<std::pair<const char*, const char*>> texts;
    };
    const Limit limits[] = {
        {"d3 = d - 2c", true, {{"Edit399", "23.8"}}},
        {"d3 < d - 2c", true, {{"Edit399", "22"}}},
        {"d4 = D0 - 2c1", true, {{"Edit417", "16.956"}}},
        {"d4 < D0 - 2c1", true, {{"Edit417", "16"}}},
        {"no chamfers", true, {{"Edit394", "0"}, {"Edit395", "0"}}},
        {"no undercuts", true, {{"Edit398", "0"}, {"Edit416", "0"}}},
        {"K, d3 = d - 2c", false, {{"Edit399", "23.8"}}},
        {"K, no chamfers", false, {{"Edit394", "0"}, {"Edit395", "0"}}},
        {"collar to the flats", true, {{"Edit401", "30"}}},
        {"collar through the corners", true, {{"Edit401", "34.6410161514"}}},
        {"nut through the corners", true, {{"Edit400", "34.6410161514"}}},
        {"nipple d3 < 2R", true, {{"Edit408", "18"}}},
    };
    for (const Limit& l : limits) {
        check("Panel94", l.gThread ? "RadioButton31" : "RadioButton30");
        type("Panel122", {{"Edit523", "3"}});
        press("Panel122", "SpeedButton18");
        sweep("BitBtn86", {{l.what, l.texts, {}, {{82}, {52}, {77}}}});
    }
}
