/*
 * Builds a flat flange as one solid by revolving its chamfered half section about the X axis. It
 * then cuts the bolt holes one at a time, each turned a further step round the bolt circle.
 */
#include "parts/pipes/flat_flange_panel.h"

#include "ui_flat_flange_panel.h"

#include <numbers>

namespace pipes {

namespace {
using std::numbers::pi;
constexpr int kGreen = 3;
} // namespace

FlatFlangePanel::FlatFlangePanel(shell::PanelContext& context, QWidget* parent)
    : PartPanel(context, parent), ui(std::make_unique<Ui::Panel57>())
{
    ui->setupUi(this);
    onClick(ui->BitBtn52, &FlatFlangePanel::BitBtn52Click);
}

FlatFlangePanel::~FlatFlangePanel() = default;

void FlatFlangePanel::BitBtn52Click()
{
    acad::WorkingFields& f = w();
    const double D1 = readFloat(ui->Edit91), b = readFloat(ui->Edit92), n = readFloat(ui->Edit93),
                 d = readFloat(ui->Edit94), dv = readFloat(ui->Edit95), h = readFloat(ui->Edit96),
                 D2 = readFloat(ui->Edit97), D = readFloat(ui->Edit98), z = readFloat(ui->Edit99),
                 s = readFloat(ui->Edit100), fh = readFloat(ui->Edit101);

    shell::limitCount(n, "Число отверстий n");

    // The flange's axis is the X axis, its front face in the plane x = 0.
    const acad::AcadPoint axisPoint(777, 0, 0), axisDirection(-777, 0, 0);
    // The plate is b thick with z chamfers on both outer corners, and behind it a 45-degree step
    // of height h runs down to D2/2 at x = b + h. Both bore edges get s chamfers, and the last
    // vertex repeats the first to close the outline.
    f.SetProfile({{s, dv / 2},
                  {0, dv / 2 + s},
                  {0, D / 2 - z},
                  {z, D / 2},
                  {b - z, D / 2},
                  {b, D / 2 - z},
                  {b, D2 / 2 + h},
                  {b + h, D2 / 2},
                  {b + h, dv / 2 + s},
                  {b + h - s, dv / 2},
                  {s, dv / 2}});
    f.MakeProfileRegion();
    f.BodySolid = f.RevolveProfile(axisPoint, axisDirection);

    // The bolt holes, the first at the top of the bolt circle; at least one
    // is cut whatever n is.
    const double step = 2 * pi / n;
    // k counts holes from 1, and hole k is turned by (k - 1) * step. With n = 6 the holes sit at
    // 0, 60, … 300 degrees, and a fractional n rounds up, so n = 4.5 gives five holes.
    double k = 0;
    do {
        k = k + 1;
        // Each hole is a chamfered cylinder of diameter d and length b, revolved about the flange
        // axis and then lifted by D1/2 onto the bolt circle.
        f.SetProfile({{0, 0}, {0, d / 2 + fh}, {fh, d / 2}, {b - fh, d / 2}, {b, d / 2 + fh}, {b, 0}, {0, 0}});
        f.MakeProfileRegion();
        f.ExtraSolid = f.RevolveProfile(axisPoint, axisDirection);
        f.AxisPoint = acad::AcadPoint(0, 0, 0);
        f.AxisDirection = acad::AcadPoint(0, D1 / 2, 0);
        f.ExtraSolid.Move(f.AxisPoint, f.AxisDirection);
        f.AxisPoint = axisPoint;
        f.AxisDirection = axisDirection;
        f.ExtraSolid.Rotate3D(f.AxisPoint, f.AxisDirection, (k - 1) * step);
        f.BodySolid.Boolean(acad::acSubtraction, f.ExtraSolid);
    } while (!(k >= n));
    f.BodySolid.put_color(kGreen);
}

} // namespace pipes
