// Every seal and clamp panel that draws solids, pressed with the smallest, a
// typical and the largest size of the catalogue its picture stands for, and
// with the proportions its picture allows at their limits: a radius equal to
// half a diameter, faces that just touch, equal lengths, an optional size at
// 0. The collar's and the clamp's table rows are pressed by their own tests;
// here their proportions take their limits.
#include "clamp_fixture.h"

#include "support/panel_sweep.h"

namespace {

const double t = std::tan(pi / 8);

// The face seal's groove (variant A or Б) and its squeezed ring, about the
// seal's axis y = D2/2 + r.
double faceGroove(bool a, double D2, double d4, double H, double R, double r)
{
    const double W = (D2 - d4) / 2;
    Outline o;
    o.add(H, 0, t);
    o.add(H - r, r);
    o.add(R, r, -t);
    o.add(0, r + R);
    if (a) {
        o.add(0, W + r - R, -t);
        o.add(R, W + r);
        o.add(H - r, W + r, t);
        o.add(H, W + 2 * r);
    } else {
        o.add(0, W + r);
        o.add(H, W + r);
    }
    o.add(H, 0);
    return pappusVolume(o, D2 / 2 + r);
}
double faceRing(double D2, double d4, double H, double r)
{
    const double W = (D2 - d4) / 2;
    Outline o;
    o.add(H - eps, H / 2 + r + eps, -t);
    o.add(H / 2, r + eps, -t);
    o.add(eps, H / 2 + r + eps);
    o.add(eps, W + r - H / 2 - eps, -t);
    o.add(H / 2, W + r - eps, -t);
    o.add(H - eps, W + r - H / 2 - eps);
    o.add(H - eps, H / 2 + r + eps);
    return pappusVolume(o, D2 / 2 + r);
}

// The radial seal's groove between its bottom and its mouth (radii) and its
// ring between the groove's bottom or the shaft and the mating surface
// (radii), about the X axis. In the housing (variant Б) the bottom lies
// outside and every arc turns the other way.
double radialGroove(double bottom, double mouth, double b, double R, double r)
{
    const double m = bottom < mouth ? 1 : -1;
    Outline o;
    o.add(R - b / 2, bottom, -m * t);
    o.add(-b / 2, bottom + m * R);
    o.add(-b / 2, mouth - m * r, m * t);
    o.add(-b / 2 - r, mouth);
    o.add(b / 2 + r, mouth, m * t);
    o.add(b / 2, mouth - m * r);
    o.add(b / 2, bottom + m * R, -m * t);
    o.add(b / 2 - R, bottom);
    o.add(R - b / 2, bottom);
    return pappusVolume(o);
}
double radialRing(double inner, double outer, double b, double k)
{
    const double w = (outer - inner) / 2;
    Outline o;
    o.add(-b / 2 + k + w, inner, -t);
    o.add(-b / 2 + k, inner + w, -t);
    o.add(-b / 2 + k + w, outer);
    o.add(b / 2 - k - w, outer, -t);
    o.add(b / 2 - k, inner + w, -t);
    o.add(b / 2 - k - w, inner);
    o.add(-b / 2 + k + w, inner);
    return pappusVolume(o);
}

// The piston's seat body and the collar in its groove.
double pistonSeat(double Dp, double D1, double d, double h, double h1, double f)
{
    const double X = h1 + h;
    Outline o;
    o.add(0, 0);
    o.add(0, D1 / 2 - 0.5);
    o.add(0.5, D1 / 2);
    o.add(h1 - f, D1 / 2);
    o.add(h1, D1 / 2 - f);
    o.add(h1, d / 2 + 0.5, t);
    o.add(h1 + 0.5, d / 2);
    o.add(X - 0.5, d / 2, t);
    o.add(X, d / 2 + 0.5);
    o.add(X, Dp / 2 - 0.5);
    o.add(X + 0.5, Dp / 2);
    o.add(X + 0.5, 0);
    o.add(0, 0);
    return pappusVolume(o);
}
double pistonCollar(double Dc, double d, double X, double R3, double fc)
{
    const double a = (Dc - d) / 2, k = 0.09267275933942601, slope = std::tan(pi / 6);
    const double e = std::tan(pi / 72), s = std::tan(pi / 12);
    Outline o;
    o.add(X - a, d / 2, -e);
    o.add(X - fc, d / 2 + k * a);
    o.add(X, d / 2 + k * a + slope * fc);
    o.add(X, Dc / 2 - k * a - slope * fc);
    o.add(X - fc, Dc / 2 - k * a, -e);
    o.add(X - a, Dc / 2, s);
    o.add(X - a / 2 - R3, d / 2 + a / 2 + R3, -1);
    o.add(X - a / 2 - R3, d / 2 + a / 2 - R3, s);
    o.add(X - a, d / 2);
    return pappusVolume(o);
}

// The clamp: the bent strip with its round ends less the holes (types II
// and III); u is the bend centres' height above the pipe axis.
double roundEndedClamp(const Sizes& s, double u)
{
    const double rho = s.D / 2 + s.S + s.r, w = std::sqrt(rho * rho - u * u);
    return s.B * stripArea(s, w, std::atan(u / w)) + roundEnds(s) - holes(s);
}

} // namespace

using SealsSweep = SizeSweep<SealsTest>;

// O-ring grooves in a face of GOST 9833 rings from the section 1.4 to 8.5;
// roundings at 0; a bottom corner and a mouth rounding that meet (R + r =
// H); a bottom that is one half circle (2R = W).
TEST_F(SealsSweep, FaceSeals)
{
    auto seal = [](const char* D2, const char* d4, const char* H, const char* R, const char* r) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit76", D2}, {"Edit77", d4}, {"Edit78", H}, {"Edit79", R}, {"Edit80", r}};
    };
    auto solids = [](bool a, double D2, double d4, double H, double R, double r) {
        return std::vector<SweptSolid>{{5, faceGroove(a, D2, d4, H, R, r)}, {1, faceRing(D2, d4, H, r)}};
    };
    sweep("BitBtn47", {
        {"section 1.4", seal("7.6", "4.6", "1", "0.2", "0.1"), {"RadioButton9"}, solids(true, 7.6, 4.6, 1, 0.2, 0.1)},
        {"section 3.6", seal("58", "48.6", "2.7", "0.5", "0.2"), {"RadioButton10"},
         solids(false, 58, 48.6, 2.7, 0.5, 0.2)},
        {"section 8.5", seal("520", "497.4", "6.6", "1", "0.3"), {"RadioButton9"},
         solids(true, 520, 497.4, 6.6, 1, 0.3)},
        {"A, R = r = 0", seal("58", "48.6", "2.7", "0", "0"), {"RadioButton9"}, solids(true, 58, 48.6, 2.7, 0, 0)},
        {"Б, R = r = 0", seal("58", "48.6", "2.7", "0", "0"), {"RadioButton10"}, solids(false, 58, 48.6, 2.7, 0, 0)},
        {"R + r = H", seal("58", "48.6", "2.7", "1.5", "1.2"), {"RadioButton9"}, solids(true, 58, 48.6, 2.7, 1.5, 1.2)},
        {"2R = W", seal("58", "48.6", "2.7", "2.35", "0.2"), {"RadioButton9"}, solids(true, 58, 48.6, 2.7, 2.35, 0.2)},
    });
}

// O-ring grooves on a shaft (A) and in a bore (Б) from a 5 mm shaft to a
// 500 mm one; roundings and protective rings at 0; a ring squeezed into a
// circle that reaches the mouth (w = b/2 - k); a bottom that is one half
// circle (2R = b); a bottom corner and a mouth rounding that meet.
TEST_F(SealsSweep, RadialSeals)
{
    auto seal = [](const char* D2, const char* d3, const char* D1, const char* d2, const char* b, const char* R,
                   const char* r, const char* D, const char* d, const char* k) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit81", D2}, {"Edit82", d3}, {"Edit83", D1}, {"Edit84", d2}, {"Edit85", b},
            {"Edit86", R},  {"Edit87", r},  {"Edit88", D},  {"Edit90", d},  {"Edit89", k}};
    };
    // Shaft: groove from d3 up to D2, ring from d3 to D; bore: groove from D1
    // down to d2, ring from d to D1.
    auto shaft = [](double D2, double d3, double b, double R, double r, double D, double k) {
        return std::vector<SweptSolid>{{5, radialGroove(d3 / 2, D2 / 2, b, R, r)}, {3, radialRing(d3 / 2, D / 2, b, k)}};
    };
    auto bore = [](double D1, double d2, double b, double R, double r, double d, double k) {
        return std::vector<SweptSolid>{{5, radialGroove(D1 / 2, d2 / 2, b, R, r)}, {3, radialRing(d / 2, D1 / 2, b, k)}};
    };
    sweep("BitBtn51", {
        {"5 mm shaft", seal("5", "3.1", "5", "5", "2", "0.2", "0.1", "5.05", "5", "0"), {"RadioButton11"},
         shaft(5, 3.1, 2, 0.2, 0.1, 5.05, 0)},
        {"50 mm shaft in a bore", seal("0", "0", "56.2", "50.06", "6", "0.4", "0.2", "0", "50", "1.2"),
         {"RadioButton12"}, bore(56.2, 50.06, 6, 0.4, 0.2, 50, 1.2)},
        {"500 mm shaft", seal("500", "487.6", "0", "0", "11.5", "1", "0.3", "500.2", "0", "0"), {"RadioButton11"},
         shaft(500, 487.6, 11.5, 1, 0.3, 500.2, 0)},
        {"R = r = k = 0", seal("40", "34", "0", "0", "5", "0", "0", "40", "0", "0"), {"RadioButton11"},
         shaft(40, 34, 5, 0, 0, 40, 0)},
        {"ring a circle up to the mouth", seal("50", "42", "0", "0", "6", "0.5", "0.2", "50", "0", "1"),
         {"RadioButton11"}, shaft(50, 42, 6, 0.5, 0.2, 50, 1)},
        {"2R = b", seal("49.5", "42", "0", "0", "4", "2", "0.2", "49.6", "0", "0"), {"RadioButton11"},
         shaft(49.5, 42, 4, 2, 0.2, 49.6, 0)},
        {"R + r = depth", seal("0", "0", "56", "50", "6", "2", "1", "0", "50", "0.5"), {"RadioButton12"},
         bore(56, 50, 6, 2, 1, 50, 0.5)},
    });
}

// Shaft cuffs of GOST 8752 from 6 x 16 x 7 to 500 x 530 x 20, of either
// type; a dust lip no longer than the body (h1 = h).
TEST_F(SealsSweep, ShaftCuffs)
{
    auto cuff = [](const char* D, const char* d, const char* h, const char* h1) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit125", D}, {"Edit126", d}, {"Edit133", h}, {"Edit134", h1}};
    };
    // The body, with the spring and the insert apart inside it.
    const std::vector<SweptSolid> one{{162, 0, 3}};
    sweep("BitBtn63", {
        {"6 x 16 x 7", cuff("16", "6", "7", ""), {"RadioButton13"}, one},
        {"6 x 16 x 7, type 2", cuff("16", "6", "7", "10"), {"RadioButton14"}, one},
        {"40 x 60 x 10, type 2", cuff("60", "40", "10", "14"), {"RadioButton14"}, one},
        {"500 x 530 x 20", cuff("530", "500", "20", ""), {"RadioButton13"}, one},
        {"500 x 530 x 20, type 2", cuff("530", "500", "20", "26"), {"RadioButton14"}, one},
        {"h1 = h", cuff("60", "40", "10", "10"), {"RadioButton14"}, one},
    });
}

// Collars with the proportions of their seats at their limits: no chamfers
// on the shoulder nor on the heel; the recess nearly across the whole
// section (and across it, R3 = a/2, which leaves the lips nothing); a
// shoulder that is all chamfer; lips reaching the shoulder (a = h); a rod
// seat of either variant without chamfers, and one bored behind the groove
// as at its face.
TEST_F(SealsSweep, Collars)
{
    auto piston = [](const char* Dc, const char* Dp, const char* D1, const char* d, const char* h, const char* h1,
                     const char* f, const char* R3, const char* fc) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit212", Dc}, {"Edit213", Dp}, {"Edit214", D1}, {"Edit215", d},  {"Edit216", h},
            {"Edit217", h1}, {"Edit218", f},  {"Edit223", R3}, {"Edit224", fc}};
    };
    auto solids = [](double Dc, double Dp, double D1, double d, double h, double h1, double f, double R3, double fc) {
        return std::vector<SweptSolid>{{5, pistonSeat(Dp, D1, d, h, h1, f)}, {1, pistonCollar(Dc, d, h1 + h, R3, fc)}};
    };
    // Table row 1: Dc 40.025, Dp 39.84, D1 30, d 24, h 10, h1 4, f 0.5, R3 2, fc 1.2; a = 8.0125.
    sweep("BitBtn65", {
        {"f = fc = 0", piston("40.025", "39.84", "30", "24", "10", "4", "0", "2", "0"), {},
         solids(40.025, 39.84, 30, 24, 10, 4, 0, 2, 0)},
        {"R3 near a/2", piston("40.025", "39.84", "30", "24", "10", "4", "0.5", "3.9", "1.2"), {},
         solids(40.025, 39.84, 30, 24, 10, 4, 0.5, 3.9, 1.2)},
        // The lips come to nothing: the recess crosses their faces.
        {"R3 = a/2", piston("40.025", "39.84", "30", "24", "10", "4", "0.5", "4.00625", "1.2"), {},
         {{5, pistonSeat(39.84, 30, 24, 10, 4, 0.5)}}, "Неверные данные: контур пересекает сам себя.", 1},
        // The shoulder's chamfer from the front chamfer down to the groove's fillet.
        {"shoulder all chamfer", piston("40.025", "39.84", "30", "24", "10", "3", "2.5", "2", "1.2"), {},
         solids(40.025, 39.84, 30, 24, 10, 3, 2.5, 2, 1.2)},
        {"a = h", piston("40.025", "39.84", "30", "24", "8.0125", "4", "0.5", "2", "1.2"), {},
         solids(40.025, 39.84, 30, 24, 8.0125, 4, 0.5, 2, 1.2)},
    });
    auto rod = [](const char* dr, const char* dh, const char* d1, const char* d2, const char* b, const char* H,
                  const char* R3, const char* fc) {
        return std::vector<std::pair<const char*, const char*>>{
            {"Edit219", dr}, {"Edit220", dh}, {"Edit221", d1}, {"Edit222", d2},
            {"Edit225", b},  {"Edit226", H},  {"Edit223", R3}, {"Edit224", fc}};
    };
    sweep("BitBtn66", {
        {"rod 6, fc = 0", rod("5.97", "6.01", "10", "14", "6", "12", "1", "0"), {}, {{5}, {1}}},
        {"rod 80, fc = 0", rod("79.92", "80.03", "", "100", "12", "22", "2.5", "0"), {}, {{5}, {1}}},
        {"rod 6, d1 = dh", rod("5.97", "6.01", "6.01", "14", "6", "12", "1", "0.6"), {}, {{5}, {1}}},
    });
}

// Clamps with their proportions at the limits: type III with the bends'
// centres level with the pipe's axis (straight bends); type II with the
// pipe's axis on the feet's underside; holes touching the bends; type I with
// a tab without a straight leg (h = r).
TEST_F(SealsSweep, Clamps)
{
    auto clamp = [](const char* D, const char* H, const char* r, const char* S, const char* L, const char* B,
                    const char* d, const char* A) {
        return std::vector<std::pair<const char*, const char*>>{{"Edit551", D}, {"Edit552", H}, {"Edit553", r},
                                                                {"Edit554", S}, {"Edit555", L}, {"Edit556", B},
                                                                {"Edit557", d}, {"Edit558", A}};
    };
    auto typeOne = clamp("30", "14", "2", "1.5", "71", "25", "6.6", "52");
    typeOne.insert(typeOne.end(), {{"Edit559", "35"}, {"Edit561", "2"}});
    const Sizes row7{12, 10.4, 2, 1.2, 36, 10, 4.5, 26}, row22{32, 17.5, 2, 1.5, 75, 25, 6.6, 50};
    const double w22 = std::sqrt(338.0);
    const Sizes touching{32, 14.5, 2, 1.5, 75, 25, 6.6, 2 * w22 + 6.6}, row47{30, 14, 2, 1.5, 71, 25, 6.6, 52};
    const double w47 = 17.5, phi47 = std::atan(6 / 17.5);
    sweep("BitBtn13", {
        {"III, phi = 0", clamp("12", "10.4", "2", "1.2", "36", "10", "4.5", "26"), {"RadioButton58"},
         {{20, roundEndedClamp(row7, 0)}}},
        {"II, axis on the feet", clamp("32", "17.5", "2", "1.5", "75", "25", "6.6", "50"), {"RadioButton57"},
         {{20, roundEndedClamp(row22, 3.5)}}},
        {"II, holes touch the bends", clamp("32", "14.5", "2", "1.5", "75", "25", "6.6", "43.3695526217"),
         {"RadioButton57"}, {{20, roundEndedClamp(touching, 6.5)}}},
        {"I, h = r", typeOne, {"RadioButton56"},
         {{20, row47.B * (stripArea(row47, w47, phi47) + typeOneEnds(row47, 35, 2)) - holes(row47)}}},
    });
}
