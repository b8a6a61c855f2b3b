// The jaw coupling drawn from its panel: the element and both half-couplings
// checked against a model of each half-coupling built from its outline and
// cutters as the coupling's drawing describes them, integrated slice by slice
// along the axis.
#include "parts/transmissions/coupling_elements.h"
#include "parts/transmissions/jaw_coupling.h"
#include "parts/transmissions/transmissions_panels.h"

#include "support/panel_fixture.h"

#include <QLabel>

#include <algorithm>
#include <cmath>
#include <vector>

using transmissions::couplingRows;
using transmissions::ElementForm;
using transmissions::freeElements;

namespace {

// Nine values for one edit column, in the order typeColumn types them. In HalfModel, L1 sets where
// the outline ends, L2 where the hub steps down, d1 and R shape the step and its fillet, d is the
// bore, and dt, b and r shape the keyway.
struct Column {
    double L1, L, L2, d1, R, d, dt, b, r;
};

// One half-coupling as its outline and cutters give it; side 2 faces -Z,
// side 1 is side 2's shape turned by a half turn about Y.
struct HalfModel {
    // Copied from the chosen couplingRows row. c is the chamfer length used by outer and inner, e
    // is the half-width of the lobe bands, and f is the width of the jaw slots.
    double D, Df, B, c, e, f;
    Column k;
    bool star;
    bool side1;
    // Radius of the three round cuts centred on the circle of diameter D in star jaws. model sets
    // it to H/2, or 0.0001 less for side 2 of rows that are not Cross rows.
    double cutRadius;

    // Axial coordinate u runs along the half-coupling away from the element. The outline starts
    // 0.0001 past -B/2 and reaches xe, L1 further on.
    double x0() const { return -B / 2 + 0.0001; }
    double xe() const { return -B / 2 + k.L1; }
    // With no step, the outline stays at Df/2 up to the end chamfer. That holds when the step
    // would lie at or beyond the end, or when d1 already equals Df.
    bool plain() const { return k.L2 >= k.L1 || k.d1 == Df; }
    // The fillet cannot be longer than the hub. For example, L1 80, L2 70 and R 25 give a radius
    // of 10.
    double R() const { return std::min(k.R, k.L1 - k.L2); }
    // A plain outline stops 0.0001 short of xe; a stepped one ends exactly at xe.
    double end() const { return plain() ? xe() - 0.0001 : xe(); }
    // Cross jaws shift the half-coupling 5.25 along Z, away from z = 0 on side 1 and towards it on
    // side 2 in their local frames. Star jaws are not shifted.
    double move() const { return star ? 0 : (side1 ? 5.25 : -5.25); }

    // Outer and inner radius of the outline at the axial place u.
    double outer(double u) const
    {
        // Leading 45° chamfer: the radius grows from Df/2 - c at x0 to Df/2 at x0 + c.
        if (u < x0() + c)
            return Df / 2 - c + (u - x0());
        if (plain()) {
            if (u <= xe() - c)
                return Df / 2;
            // Because end() is 0.0001 short of xe, the chamfer is spread over c - 0.0001. At u =
            // end() the radius is then exactly Df/2 - c.
            return Df / 2 - c * (u - (xe() - c)) / (c - 0.0001);
        }
        // xs is where the flange meets the hub.
        const double xs = -B / 2 + k.L2, R = this->R();
        if (u <= xs - c)
            return Df / 2;
        // 45° chamfer down to Df/2 - c at xs. Just past xs, the fillet formula gives d1/2 + R, so
        // the flange's face drops vertically there.
        if (u <= xs)
            return Df / 2 - (u - (xs - c));
        if (u <= xs + R)
            return k.d1 / 2 + R - std::sqrt(std::max(0.0, R * R - (u - xs - R) * (u - xs - R)));
        if (u <= xe() - c)
            return k.d1 / 2;
        // The hub's end chamfer falls at 45° to d1/2 - c at xe.
        return k.d1 / 2 - (u - (xe() - c));
    }
    // Zero before the bore chamfer, since inside() also rejects anything within d/2. The chamfer
    // then widens the bore to d/2 + c at the end: over c - 0.0001 for a plain outline, at 45° for
    // a stepped one.
    double inner(double u) const
    {
        if (u <= xe() - c)
            return 0;
        return plain() ? k.d / 2 + c * (u - (xe() - c)) / (c - 0.0001) : k.d / 2 + (u - (xe() - c));
    }

    // Rotates (x, y) by -a and tests a strip: x1..x2 along the rotated x axis, |yr| <= half. With
    // half = D, the strip spans the whole outline across.
    static bool inBox(double x, double y, double a, double x1, double x2, double half)
    {
        const double xr = x * std::cos(a) + y * std::sin(a), yr = -x * std::sin(a) + y * std::cos(a);
        return xr >= x1 && xr <= x2 && std::abs(yr) <= half;
    }
    bool jawCut(double x, double y, double z) const
    {
        // The three lobe bands, 2e wide at 0° and ±60°, clear the full element thickness B plus
        // 0.0001 through the centre.
        if (star) {
            if (std::abs(z) <= B / 2 + 0.0001)
                for (double a : {0.0, pi / 3, -pi / 3})
                    if (inBox(x, y, a, -e, e, D))
                        return true;
            // The jaw slots and round cuts reach only |z| <= (L1 - L)/2.
            const double h = k.L1 - k.L;
            if (std::abs(z) > h / 2)
                return false;
            // Three half-strips f wide, each on one side of the centre, at 0°, 120° and 60°.
            if (inBox(x, y, 0, 0, f, D) || inBox(x, y, 2 * pi / 3, 0, f, D) || inBox(x, y, pi / 3, -f, 0, D))
                return true;
            for (double a : {-pi / 6, -5 * pi / 6, pi / 2}) {
                // Centres lie on the circle of radius D/2. For a = π/2 the centre is (-D/2, 0).
                const double cx = -D / 2 * std::sin(a), cy = D / 2 * std::cos(a);
                if (std::hypot(x - cx, y - cy) <= cutRadius)
                    return true;
            }
            return false;
        }
        // Cross jaws: bands 2e wide along X and Y, through |z| <= 5.2501.
        if (std::abs(z) <= 5.2501 && (inBox(x, y, 0, -e, e, D) || inBox(x, y, pi / 2, -e, e, D)))
            return true;
        // A diagonal slot f wide at 45°, through |z| <= 6.75.
        if (std::abs(z) <= 6.75 && inBox(x, y, pi / 4, -f / 2, f / 2, D))
            return true;
        // Two opposite quadrants are removed between z = -6.75 and 5.25, leaving the two jaws.
        if (z >= -6.75 && z <= 5.25 && ((x <= 0 && y >= 0) || (x >= 0 && y <= 0)))
            return true;
        return false;
    }
    bool inKeyway(double x, double y, double z) const
    {
        // The keyway runs only along the world half-axis away from the element: z <= 0 for side 2,
        // z >= 0 for side 1.
        if (side1 ? z < 0 : z > 0)
            return false;
        // The keyway's floor is measured from the axis. For example, dt 43.3 and d 40 put it at
        // 23.3.
        const double floor = k.dt - k.d / 2;
        if (std::abs(x) > k.b / 2 || y < 0 || y > floor)
            return false;
        // The two far corners of the keyway are rounded with radius r.
        if (std::abs(x) > k.b / 2 - k.r && y > floor - k.r)
            return std::hypot(std::abs(x) - (k.b / 2 - k.r), y - (floor - k.r)) <= k.r;
        return true;
    }
    bool inside(double X, double Y, double Z) const
    {
        // Side 1 is mapped onto side 2's frame by the half turn (X and Z negated), then the shift
        // is removed. The keyway test keeps world coordinates.
        const double xc = side1 ? -X : X;
        const double zc = (side1 ? -Z : Z) - move();
        const double u = -zc;
        if (u < x0() || u > end())
            return false;
        const double rho = std::hypot(X, Y);
        if (rho > outer(u) || rho < inner(u) || rho < k.d / 2)
            return false;
        return !jawCut(xc, Y, zc) && !inKeyway(X, Y, Z);
    }
    // The Z range of the half-coupling.
    std::pair<double, double> span() const
    {
        // Inverts inside's mapping at the outline's two ends. For example, star jaws with B 30 and
        // a stepped L1 of 80 give side 2 (-65, 14.9999), as StartState expects.
        const double a = -end() + move(), b = -x0() + move();
        return side1 ? std::make_pair(-b, -a) : std::make_pair(a, b);
    }

    double volume() const
    {
        // Every Z where the slice area can change abruptly is collected, so that each interval
        // between cuts is smooth enough for Gauss quadrature.
        std::vector<double> cuts = {0};
        // Applies the same frame mapping as span, from local zc to world Z.
        auto addFrame = [&](double zc) { cuts.push_back(side1 ? -(zc + move()) : zc + move()); };
        const double xs = -B / 2 + k.L2;
        // Outline break points, converted to local Z by zc = -u.
        for (double u : {x0(), x0() + c, xs - c, xs, xs + R(), xe() - c, end()})
            addFrame(-u);
        // jawCut's Z limits.
        for (double zc : {B / 2 + 0.0001, -B / 2 - 0.0001, (k.L1 - k.L) / 2, -(k.L1 - k.L) / 2, 5.2501, -5.2501,
                          6.75, -6.75, 5.25})
            addFrame(zc);
        const auto [lo, hi] = span();
        std::sort(cuts.begin(), cuts.end());
        // Three-point Gauss–Legendre nodes and weights on [-1, 1].
        const double g[3] = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, wg[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
        // Each slice is sampled at the centres of a 900 × 900 grid over the Df square. For Df 166
        // a cell is about 0.184 wide.
        const int n = 900;
        const double half = Df / 2, cell = 2 * half / n;
        double total = 0;
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            // Intervals are clipped to the half-coupling's span, and those left empty are skipped.
            const double a = std::max(cuts[i], lo), b = std::min(cuts[i + 1], hi);
            if (b - a < 1e-9)
                continue;
            for (int q = 0; q < 3; ++q) {
                const double Z = (a + b) / 2 + g[q] * (b - a) / 2;
                int hits = 0;
                for (int ix = 0; ix < n; ++ix)
                    for (int iy = 0; iy < n; ++iy)
                        hits += inside(-half + (ix + 0.5) * cell, -half + (iy + 0.5) * cell, Z);
                // Maps the weight from [-1, 1] onto [a, b] and multiplies by the slice area, hits
                // × cell².
                total += wg[q] * (b - a) / 2 * hits * cell * cell;
            }
        }
        return total;
    }
};

class JawCouplingTest : public PanelTest {
protected:
    JawCouplingTest() : PanelTest(&transmissions::createPanels) {}

    void typeColumn(int column, const Column& k)
    {
        // Column 1's and column 2's edits, in Column's field order.
        static const char* edits[2][9] = {
            {"Edit432", "Edit437", "Edit439", "Edit441", "Edit443", "Edit446", "Edit445", "Edit449", "Edit451"},
            {"Edit436", "Edit438", "Edit440", "Edit442", "Edit444", "Edit447", "Edit448", "Edit450", "Edit452"}};
        const double v[9] = {k.L1, k.L, k.L2, k.d1, k.R, k.d, k.dt, k.b, k.r};
        for (int i = 0; i < 9; ++i)
            edit("Panel88", edits[column - 1][i])->setText(num(v[i]));
    }
    void choose(int row, bool star)
    {
        // Torque rows switch from RadioButton36 up. RadioButton35 selects star jaws and 34 cross
        // jaws.
        check("Panel88", QStringLiteral("RadioButton%1").arg(36 + row).toUtf8().constData());
        check("Panel88", star ? "RadioButton35" : "RadioButton34");
    }
    HalfModel model(int row, const Column& k, bool star, bool side1)
    {
        const auto& t = couplingRows[row];
        // Star-form rows take H for the round cuts; other rows take B.
        const double H = t.form == ElementForm::Star ? t.H : t.B;
        return {t.D, t.Df, t.B, t.c, t.e, t.f, k, star, side1,
                side1 || t.form == ElementForm::Cross ? H / 2 : H / 2 - 0.0001};
    }
    static void zRange(acad::IAcad3DSolid s, double lo, double hi)
    {
        acad::AcadPoint a, b;
        s.GetBoundingBox(a, b);
        // Only the Z extent is checked, within 1e-6.
        EXPECT_NEAR(a[2], lo, 1e-6);
        EXPECT_NEAR(b[2], hi, 1e-6);
    }
};

// A pair of columns that suits the row: jaws as long as the element is
// thick, a stepped hub with its fillet, a bore and keyway of a quarter of D.
Column typical(int row)
{
    const auto& t = couplingRows[row];
    const double d = 0.25 * t.D;
    return {2 * t.B + 20, t.B + 20, t.B + 10, 0.6 * t.Df, 1, d, 1.15 * d, 0.25 * d, 0.2};
}

} // namespace

// Checks table rules row by row: e is half the lobe plus 0.0001, B equals H on Star rows and is
// 10.5 otherwise, and freeElements repeats the row with a lobe 0.5 wider.
TEST_F(JawCouplingTest, SizeTableKeepsItsOwnRules)
{
    for (std::size_t k = 0; k < couplingRows.size(); ++k) {
        const auto& t = couplingRows[k];
        SCOPED_TRACE(t.torque);
        EXPECT_NEAR(t.e, t.lobe / 2 + 0.0001, 1e-12);
        if (t.form == ElementForm::Star)
            EXPECT_EQ(t.B, t.H);
        else
            EXPECT_EQ(t.B, 10.5);
        const auto& free = freeElements[k];
        EXPECT_STREQ(free.torque, t.torque);
        EXPECT_EQ(free.form, t.form);
        EXPECT_NEAR(free.b, t.lobe + 0.5, 1e-12);
        EXPECT_EQ(free.D, t.D);
        EXPECT_EQ(free.Dh, t.Dh);
        EXPECT_EQ(free.H, t.H);
        // The torque switches carry the rows' captions in order.
        EXPECT_EQ(control<QRadioButton>("Panel88", QStringLiteral("RadioButton%1").arg(36 + k).toUtf8().constData())
                      ->text(),
                  QString::fromUtf8(t.torque));
    }
}

TEST_F(JawCouplingTest, StartStateDrawsTheStarBetweenTwoHalfCouplingsOf400)
{
    // RadioButton44 is row 8 (36 + 8).
    EXPECT_TRUE(control<QRadioButton>("Panel88", "RadioButton44")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Panel88", "RadioButton35")->isChecked());
    const Column k{80, 50, 40, 100, 5, 40, 43.3, 12, 0.4};
    typeColumn(1, k);
    typeColumn(2, k);
    press("Panel88", "BitBtn84");
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(count(), 3);
    // Colours 154, 52 and 50 tell the element, half-coupling 2 and half-coupling 1 apart.
    auto star = checkedPart(item(0), 154);
    auto half2 = checkedPart(item(1), 52);
    auto half1 = checkedPart(item(2), 50);
    zRange(star, -14.9999, 14.9999);
    zRange(half2, 15 - 80, 14.9999);
    zRange(half1, -14.9999, 80 - 15);
    acad::AcadPoint a, b;
    half2.GetBoundingBox(a, b);
    EXPECT_NEAR(b[1], 83, 1e-6); // the flange at Df / 2

    const double v2 = model(8, k, true, false).volume(), v1 = model(8, k, true, true).volume();
    EXPECT_NEAR(half2.Volume(), v2, 1e-3 * v2);
    EXPECT_NEAR(half1.Volume(), v1, 1e-3 * v1);
    // Equal columns: the same half-coupling but for rounded cuts 0.0001
    // wider, which fall where the lobe slots have already cleared: the two
    // hold the same volume, to the kernel's accuracy.
    EXPECT_NEAR(half2.Volume(), half1.Volume(), 1e-9 * half1.Volume());

    // The bank keeps the row and half-coupling 1's last values.
    acad::WorkingFields& w = fields();
    EXPECT_EQ(w.Dim00, 160);
    EXPECT_EQ(w.Dim01, 30);
    EXPECT_EQ(w.Dim15, 67);
    EXPECT_EQ(w.Dim04, 20);
    EXPECT_EQ(w.Dim08, 3);
    EXPECT_EQ(w.Dim14, 166);
    // These match dt, r, b and d as typed in both columns.
    EXPECT_EQ(w.Dim02, 43.3);
    EXPECT_EQ(w.Dim07, 0.4);
    EXPECT_EQ(w.Dim09, 12);
    EXPECT_EQ(w.Dim12, 40);
    EXPECT_EQ(w.Dim16, 30);
}

TEST_F(JawCouplingTest, ProfileFollowsTheStepRules)
{
    struct Case {
        const char* what;
        double L2, d1, R;
    };
    // The first three cases make plain() true. The last clips R from 25 to L1 - L2 = 10.
    const Case cases[] = {
        {"L2 = L1", 80, 100, 5},
        {"L2 > L1", 95, 100, 5},
        {"d1 = Df", 40, 166, 5},
        {"fillet cut back to L1 - L2", 70, 100, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearDrawing();
        const Column k{80, 50, c.L2, c.d1, c.R, 40, 43.3, 12, 0.4};
        typeColumn(1, k);
        typeColumn(2, k);
        press("Panel88", "BitBtn84");
        ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
        ASSERT_EQ(count(), 3);
        auto half2 = checkedPart(item(1), 52);
        const double v2 = model(8, k, true, false).volume();
        EXPECT_NEAR(half2.Volume(), v2, 1e-3 * v2);
    }
}

TEST_F(JawCouplingTest, EveryRowWithEitherJawFormGivesThreeValidSolids)
{
    // Every row is drawn in both forms, but volumes are compared only for rows 0 and 5.
    for (int row = 0; row < 9; ++row)
        for (bool star : {true, false}) {
            const auto& t = couplingRows[row];
            SCOPED_TRACE(std::string(t.torque) + (star ? " star jaws" : " cross jaws"));
            clearDrawing();
            errors.clear();
            choose(row, star);
            const Column k = typical(row);
            typeColumn(1, k);
            typeColumn(2, k);
            press("Panel88", "BitBtn84");
            ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
            ASSERT_EQ(count(), 3);
            checkedPart(item(0), 154);
            auto half2 = checkedPart(item(1), 52);
            auto half1 = checkedPart(item(2), 50);
            const HalfModel m2 = model(row, k, star, false), m1 = model(row, k, star, true);
            // In "2,5" the star's three bands, each as wide as the flange's
            // radius, clear the whole jaw zone: the flange alone is left.
            const double jaws = row == 0 && star ? t.B - 0.0001 : 0;
            zRange(half2, m2.span().first, m2.span().second - jaws);
            zRange(half1, m1.span().first + jaws, m1.span().second);
            if (row == 0 || row == 5) {
                const double v2 = m2.volume(), v1 = m1.volume();
                EXPECT_NEAR(half2.Volume(), v2, 2e-3 * v2);
                EXPECT_NEAR(half1.Volume(), v1, 2e-3 * v1);
            }
        }
}

TEST_F(JawCouplingTest, CrossJawsOfACrossRowHoldTheCrossBetweenZMinus10Point5AndZero)
{
    choose(0, false);
    const Column k = typical(0);
    typeColumn(1, k);
    typeColumn(2, k);
    // L is left empty in both columns, yet no error may follow.
    edit("Panel88", "Edit437")->clear();
    edit("Panel88", "Edit438")->clear(); // L is not read with the cross jaws
    press("Panel88", "BitBtn84");
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(count(), 3);
    // The cross sits below z = 0, so both halves end 10.5 lower than with star jaws.
    zRange(checkedPart(item(0), 154), -10.4999, -0.0001);
    zRange(checkedPart(item(1), 52), -k.L1, -0.0001);
    zRange(checkedPart(item(2), 50), -10.4999, k.L1 - 10.5);
}

TEST_F(JawCouplingTest, BadTextStopsTheDrawingWhereItIsRead)
{
    const Column k{80, 50, 40, 100, 5, 40, 43.3, 12, 0.4};
    typeColumn(1, k);
    typeColumn(2, k);
    // Edit448 is column 2's dt.
    edit("Panel88", "Edit448")->setText("4x");
    press("Panel88", "BitBtn84");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), notAFloat("4x"));
    // The element and a bored half-coupling 2 without keyway or colour.
    ASSERT_EQ(count(), 2);
    checkedPart(item(0), 154);
    auto half2 = item(1).as<acad::IAcad3DSolid>();
    EXPECT_NE(half2.get_color(), 52);
    checkedPart(item(1), half2.get_color()); // valid all the same

    clearDrawing();
    errors.clear();
    edit("Panel88", "Edit448")->setText(num(43.3));
    // Edit437 is column 1's L. The drawing must stop with all three entities already drawn.
    edit("Panel88", "Edit437")->setText("");
    press("Panel88", "BitBtn84");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), notAFloat(""));
    EXPECT_EQ(count(), 3); // half-coupling 1 stopped at its jaws' length
}

TEST_F(JawCouplingTest, CrossRowWithStarJawsTakesTheRoundedCutsFromB)
{
    fields().Dim01 = 0;
    choose(1, true);
    const Column k = typical(1);
    typeColumn(1, k);
    typeColumn(2, k);
    press("Panel88", "BitBtn84");
    ASSERT_TRUE(errors.empty()) << errors.front().toStdString();
    ASSERT_EQ(count(), 3);
    auto half2 = checkedPart(item(1), 52);
    auto half1 = checkedPart(item(2), 50);
    const double v2 = model(1, k, true, false).volume(), v1 = model(1, k, true, true).volume();
    EXPECT_NEAR(half2.Volume(), v2, 2e-3 * v2);
    EXPECT_NEAR(half1.Volume(), v1, 2e-3 * v1);
}

TEST_F(JawCouplingTest, FreeButtonDrawsTheSelectedElementAtItsFreeSize)
{
    // BitBtn100 draws only the selected row's free element.
    choose(2, true); // "16"
    press("Panel88", "BitBtn100");
    auto star = onlyPart(154);
    zRange(star, -(15 - 0.0002) / 2, (15 - 0.0002) / 2);
    acad::AcadPoint a, b;
    star.GetBoundingBox(a, b);
    EXPECT_NEAR(b[1], 25, 1e-6);
    // The free lobe is 0.5 wider than the lobe in couplingRows, per SizeTableKeepsItsOwnRules.
    EXPECT_NEAR(fields().Dim04, 10.5 - 0.0002, 1e-12); // the free lobe is 0.5 wider
}

// The notes beside the edit columns: the note on what the GOST fixes, and
// under it the free-star note with its button at their places; no other
// control of the panel stands over them, and the divider parts them from
// the edit columns.
TEST_F(JawCouplingTest, NotesAndTheFreeStarButtonStandAtTheirPlaces)
{
    QWidget* p = panel("Panel88");
    auto* gost = control<QLabel>("Panel88", "Label597");
    EXPECT_EQ(gost->text(), QStringLiteral("  Размеры звездочки и  со- прягаемых  с  ней  элемен- тов полумуфт  "
                                           "выполняют- ся по  ГОСТу.  Остальные размеры -  на  усмотрение "
                                           "конструктора."));
    EXPECT_TRUE(gost->wordWrap());
    auto* free = control<QLabel>("Panel88", "Label596");
    EXPECT_EQ(free->geometry(), QRect(8, 333, 179, 85));
    EXPECT_TRUE(free->wordWrap());
    auto* button = control<QAbstractButton>("Panel88", "BitBtn100");
    EXPECT_EQ(button->geometry(), QRect(74, 420, 35, 35));
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_GE(free->y(), gost->geometry().bottom()) << "the GOST note stands above the free-star note";

    const QRect divider = control<QWidget>("Panel88", "Panel99")->geometry();
    // The divider is 2 wide and stands between the free note and the row labels.
    EXPECT_EQ(divider.size(), QSize(2, 222));
    EXPECT_GT(divider.left(), free->geometry().right());
    EXPECT_LT(divider.right(), control<QLabel>("Panel88", "Label586")->x()) << "left of the row labels";
    // Each note and the button are checked against every direct child of the panel.
    for (QWidget* note : {static_cast<QWidget*>(gost), static_cast<QWidget*>(free), static_cast<QWidget*>(button)})
        for (QWidget* other : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != note)
                EXPECT_FALSE(other->geometry().intersects(note->geometry()))
                    << other->objectName().toStdString() << " over " << note->objectName().toStdString();
}
