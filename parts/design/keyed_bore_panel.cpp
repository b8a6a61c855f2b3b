/*
 * Builds a keyway cutting solid. It traces the keyway outline from b, the bore diameter d, the
 * corner r1 and the Edit539 value, closes it with the bore arc, extrudes it by L and colours it as
 * a cutter. The Dim fields carry the inputs and the derived depth and chord angle. keywayEdits
 * hands three of its edits to the key tables panel, so a loaded row lands in them.
 */
#include "parts/design/keyed_bore_panel.h"

#include "parts/design/slot_panel.h"

#include "ui_keyed_bore_panel.h"

#include <cmath>
#include <numbers>

namespace design {

namespace {
using std::numbers::pi;

// The bulge of an arc turning clockwise through four times the angle.
double clockwise(double quarterAngle)
{
    // Minus the tangent of the quarter angle: pi/8 gives about −0.414, a clockwise quarter turn.
    return -std::sin(quarterAngle) / std::cos(quarterAngle);
}
} // namespace

KeyedBorePanel::KeyedBorePanel(shell::PanelContext& context, QWidget* parent)
    : PartPanel(context, parent), ui(std::make_unique<Ui::Panel128>())
{
    ui->setupUi(this);
    onClick(ui->BitBtn122, &KeyedBorePanel::BitBtn122Click);
    onClick(ui->BitBtn123, &KeyedBorePanel::BitBtn123Click);
}

KeyedBorePanel::~KeyedBorePanel() = default;

KeywayEdits KeyedBorePanel::keywayEdits() const
{
    return {ui->Edit538, ui->Edit539, ui->Edit541};
}

void KeyedBorePanel::BitBtn122Click()
{
    acad::WorkingFields& f = w();
    f.Dim09 = readFloat(ui->Edit538);
    f.Dim06 = readFloat(ui->Edit540);
    f.Dim15 = readFloat(ui->Edit537);
    f.Dim08 = readFloat(ui->Edit541);
    f.Dim12 = readFloat(ui->Edit539);
    // Adding d makes T = Dim12 − d/2 the bottom's distance from the centre: d = 40 and 3.3 give
    // 43.3 and T = 23.3.
    f.Dim12 = f.Dim12 + f.Dim15;
    const double b = f.Dim09, L = f.Dim06, d = f.Dim15, r1 = f.Dim08;

    // Where the keyway's walls meet the bore, and the keyway's bottom.
    const double yc = std::sqrt((d / 2) * (d / 2) - (b / 2) * (b / 2));
    const double T = f.Dim12 - d / 2;
    f.SetProfile({{-b / 2, yc}, {-b / 2, T - r1}, {-b / 2 + r1, T}, {b / 2 - r1, T}, {b / 2, T - r1},
                  {b / 2, yc}, {-b / 2, yc}});
    // The angle of the keyway's chord at the bore's centre.
    f.Dim13 = 2 * std::atan((b / 2) / yc);

    std::vector<acad::Bulge> bulges;
    // Checked, vertices 1 and 3 turn into clockwise quarter arcs of radius r1; otherwise the
    // corners stay straight joins.
    if (ui->RadioButton50->isChecked())
        bulges = {{1, clockwise(pi / 8)}, {3, clockwise(pi / 8)}};
    // Segment 5 runs back over the bore: with d = 40 and b = 12, yc ≈ 19.08, Dim13 ≈ 0.611 rad and
    // the arc sweeps about 5.67 rad.
    bulges.push_back({5, clockwise((2 * pi - f.Dim13) / 4)});
    f.MakeProfileRegion(bulges);
    f.GroupSolid = f.ExtrudeProfile(L);
    f.GroupSolid.put_color(kCuttingColour);
}

void KeyedBorePanel::BitBtn123Click()
{
    context().TableSidePanelLayout(tables_);
}

} // namespace design
