/*
 * Shows the gost10906 washer sizes in a side-panel grid and loads a chosen size into the washer
 * panel's edits. showTable lays the panel out and fills the grid from tableText, and
 * SpeedButton20Click reads a row number and writes Rmax, h and that row's d, B and S into the
 * edits held in washer_.
 */
#include "parts/fasteners/slanted_washer_table.h"

#include "acad/numbers.h"
#include "parts/fasteners/gost10906.h"

#include "ui_slanted_washer_table.h"

namespace fasteners {

namespace {

// One width per column in header order №, d, B, S, h, Rmax; the constructor indexes this array by
// column, so the grid may have at most six columns.
constexpr int kColumnWidths[] = {28, 35, 38, 35, 32, 45};

} // namespace

SlantedWasherTable::SlantedWasherTable(shell::PanelContext& context, QWidget* parent,
                                       const SlantedWasherEdits& washer)
    : TableSidePanel(context, parent), ui(std::make_unique<Ui::Panel124>()), washer_(washer)
{
    ui->setupUi(this);
    prepareGrid(ui->StringGrid2);
    for (int c = 0; c < ui->StringGrid2->columnCount(); ++c)
        ui->StringGrid2->setColumnWidth(c, kColumnWidths[c]);
    onClick(ui->SpeedButton20, &SlantedWasherTable::SpeedButton20Click);
}

SlantedWasherTable::~SlantedWasherTable() = default;

shell::GridText SlantedWasherTable::tableText()
{
    // The texts as the printed table gives them: d and S with one decimal, B
    // and h whole, the decimal comma whatever the regional settings.
    shell::GridText rows{{QStringLiteral("  №"), QStringLiteral("    d"), QStringLiteral("     B"),
                          QStringLiteral("    S"), QStringLiteral("   h"), QStringLiteral("  Rmax")}};
    // Row 0 is the header, so grid row n holds size n, the same number SpeedButton20Click reads to
    // load that size.
    for (int n = 1; n <= gost10906::kRows; ++n) {
        const gost10906::WasherSize& s = gost10906::size(n);
        const auto comma = [](double v, int decimals) {
            return acad::fixedPoint(v, decimals).replace(u'.', u',');
        };
        // The row number is right-aligned in four characters; B and h are cut to whole numbers by
        // the cast, not rounded.
        rows.push_back({QStringLiteral("%1").arg(n, 4), QStringLiteral("  ") + comma(s.d, 1),
                        QStringLiteral("   ") + QString::number(static_cast<int>(s.B)),
                        QStringLiteral("   ") + comma(s.S, 1),
                        QStringLiteral("   ") + QString::number(static_cast<int>(gost10906::kH)),
                        QStringLiteral("  ") + comma(gost10906::kRmax, 1)});
    }
    return rows;
}

void SlantedWasherTable::showTable()
{
    context().TableSidePanelLayout(this);
    fillGrid(ui->StringGrid2, tableText());
}

void SlantedWasherTable::SpeedButton20Click()
{
    const int n = rowNumber(ui->Edit531);
    acad::NumberField& scratch = w().Dim06;
    // Rmax and h are the same for every size, so they are written before the range check and load
    // even when the row number is out of range.
    writeThrough(scratch, washer_.R, gost10906::kRmax, 7, 3);
    writeThrough(scratch, washer_.h, gost10906::kH, 7, 3);
    // Outside 1 to kRows, d, B and S keep their old values and no row is marked.
    if (n < 1 || n > gost10906::kRows)
        return;
    const gost10906::WasherSize& s = gost10906::size(n);
    writeThrough(scratch, washer_.d, s.d, 7, 3);
    writeThrough(scratch, washer_.B, s.B, 7, 3);
    writeThrough(scratch, washer_.S, s.S, 7, 3);
    showLoadedRow({ui->StringGrid2}, n);
}

} // namespace fasteners
