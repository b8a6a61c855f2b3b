/*
 * Shows the entries of one pipe standard in a single grid. Each of the two buttons passes its
 * list, gost8639 or gost8645, to show, which resizes the grid and fills it from tableText.
 * tableText builds a header row and one padded row per entry, with b, h, t and Rmax written as the
 * standard prints them.
 */
#include "parts/metal/pipe_tables.h"

#include "acad/numbers.h"

#include "ui_pipe_tables.h"

#include <cmath>

namespace metal {

namespace {

const QSize kGridSize(238, 214);

bool within(int n, int first, int last)
{
    return n >= first && n <= last;
}

// A size as the standard prints it: whole millimetres, or halves with a
// decimal comma.
QString millimetres(double v)
{
    // A whole value drops its decimals, so 3.0 gives "3"; any other value gets one decimal with a
    // comma, so 2.5 gives "2,5".
    if (v == std::floor(v))
        return QString::number(static_cast<int>(v));
    return acad::fixedPoint(v, 1).replace(u'.', u',');
}

QString indented(int blanks, const QString& text)
{
    return QString(blanks, u' ') + text;
}

} // namespace

PipeTables::PipeTables(shell::PanelContext& context, QWidget* parent)
    : TableSidePanel(context, parent), ui(std::make_unique<Ui::Panel132>())
{
    ui->setupUi(this);
    shell::TableSidePanel::prepareLayoutGrid(ui->StringGrid12);
    onClick(ui->BitBtn128, &PipeTables::BitBtn128Click);
    onClick(ui->BitBtn129, &PipeTables::BitBtn129Click);
}

PipeTables::~PipeTables() = default;

shell::GridText PipeTables::tableText(const std::vector<pipes::PipeEntry>& entries)
{
    shell::GridText rows{{QStringLiteral("   №"), QStringLiteral("      b"), QStringLiteral("     h"),
                          QStringLiteral("      t"), QStringLiteral("   Rmax")}};
    for (const pipes::PipeEntry& e : entries) {
        const int n = e.number;
        // A blank more in some cells of the rectangular table, as printed.
        const bool wideB = within(n, 166, 190) || within(n, 329, 337);
        // The extra blanks depend on the entry's own number, not on its place in the list: for
        // example 166 to 190 widen both b and h, and 316 to 320 widen h and t.
        const bool wideH = within(n, 166, 190) || within(n, 306, 310) || within(n, 316, 320) || within(n, 329, 339);
        const bool wideT = within(n, 316, 345);
        // Numbers from 100 up get two blanks and smaller ones three, so 99 becomes "   99" and 100
        // becomes "  100", which keeps the digits right-aligned.
        rows.push_back({indented(n >= 100 ? 2 : 3, QString::number(n)), indented(wideB ? 4 : 3, millimetres(e.b)),
                        indented(wideH ? 4 : 3, millimetres(e.h)), indented(wideT ? 5 : 4, millimetres(e.t)),
                        indented(6, millimetres(e.rmax))});
    }
    return rows;
}

void PipeTables::show(const std::vector<pipes::PipeEntry>& entries)
{
    ui->StringGrid12->resize(kGridSize);
    fillGrid(ui->StringGrid12, tableText(entries), true);
}

void PipeTables::BitBtn128Click()
{
    show(pipes::gost8639());
}

void PipeTables::BitBtn129Click()
{
    show(pipes::gost8645());
}

} // namespace metal
