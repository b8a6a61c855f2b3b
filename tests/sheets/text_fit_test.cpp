// The title-block texts as the drawing window draws them: every text stands
// inside its cell of the frame's grid, clear of the grid's lines, at the
// places and sizes it is written with, on a lying and on an upright sheet.
#include "sheets_fixture.h"

#include "acad/view/scene.h"

#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

namespace {

struct Cell {
    double x0, y0, x1, y1;
};

// The cell of each of the 44 texts, in writing order: the grid's columns and
// rows round the text's place, the margin columns, the upper-left box, the
// strip under the frame and the field above the title block.
std::vector<Cell> cellsOf(double L, double H)
{
    const auto head = [&](double x0, double x1) { return Cell{L - x0, 35, L - x1, 40}; };
    const auto row = [&](double x0, double x1, double y) { return Cell{L - x0, y - 5, L - x1, y}; };
    const auto margin = [](double y0, double y1) { return Cell{8, y0, 13, y1}; };
    std::vector<Cell> cells = {
        {L - 190, 0, L, 5}, // under the frame's bottom line, up to the sheet's edge
        head(190, 183), head(183, 173), head(173, 150), head(150, 135), head(135, 125),
    };
    for (double x0 : {190.0, 173.0, 135.0}) {
        const double x1 = x0 == 190 ? 173 : x0 == 173 ? 150 : 125;
        for (double y : {35.0, 30.0, 25.0, 15.0, 10.0})
            cells.push_back(row(x0, x1, y));
    }
    const std::vector<Cell> rest = {
        {L - 55, 40, L - 40, 45}, {L - 40, 40, L - 23, 45}, {L - 23, 40, L - 5, 45}, // Лит., Масса, Масштаб
        {L - 55, 20, L - 35, 25}, {L - 35, 20, L - 5, 25},                           // Лист 1, Листов
        {L - 55, 25, L - 50, 40},                                                     // И
        {L - 55, 5, L - 5, 20},                                                       // the company
        {L - 40, 25, L - 23, 40}, {L - 23, 25, L - 5, 40},                           // mass and scale
        {L - 125, 20, L - 55, 45},                                                    // the name
        margin(5, 30), margin(30, 65), margin(65, 90), margin(90, 115), margin(115, 150), margin(172, 232),
        margin(232, 292),
        {L - 125, 45, L - 5, 60},      // the designation
        {20, H - 14, 90, H - 5},       // the upper-left box
        {L - 125, 5, L - 55, 20},      // "Лист" of the material cell
        {L - 125, 12, L - 55, 20},     // the material, above the fraction line
        {L - 125, 5, L - 55, 12},      // and below it
        {L - 190, 60, L - 5, H - 5},   // the notes above the title block
    };
    cells.insert(cells.end(), rest.begin(), rest.end());
    return cells;
}

// Where the glyphs of a text stand as the drawing window draws them.
Bnd_Box drawnBox(const acad::Entity& text)
{
    Bnd_Box box;
    const Handle(AIS_Shape) shape = Handle(AIS_Shape)::DownCast(acad::view::presentationOf(text, 0.01));
    if (!shape.IsNull())
        BRepBndLib::Add(shape->Shape(), box, false);
    return box;
}

} // namespace

using TitleTextFit = SheetsTest;

TEST_F(TitleTextFit, EveryTextIsDrawnInsideItsCell)
{
    // Clear of a line by a little more than half the heaviest line's width.
    constexpr double clear = 0.3;
    for (const auto& [L, H] : {std::pair{420.0, 297.0}, std::pair{210.0, 297.0}}) {
        SCOPED_TRACE(L);
        clearDrawing();
        drawSheet(num(L), num(H));
        press("Panel2", "BitBtn101");
        ASSERT_TRUE(errors.isEmpty());
        std::vector<const acad::Entity*> texts;
        for (int k = 0; k < count(); ++k)
            if (item(k).entity()->type() == acad::EntityType::MText)
                texts.push_back(item(k).entity().get());
        const std::vector<Cell> cells = cellsOf(L, H);
        ASSERT_EQ(texts.size(), cells.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const auto& text = static_cast<const acad::MTextEntity&>(*texts[k]);
            SCOPED_TRACE(QStringLiteral("row %1: %2").arg(k + 1).arg(text.text.left(30)).toStdString());
            const Bnd_Box box = drawnBox(text);
            ASSERT_FALSE(box.IsVoid());
            double x0, y0, z0, x1, y1, z1;
            box.Get(x0, y0, z0, x1, y1, z1);
            const Cell& c = cells[k];
            EXPECT_GE(x0, c.x0 + clear);
            EXPECT_LE(x1, c.x1 - clear);
            EXPECT_GE(y0, c.y0 + clear);
            EXPECT_LE(y1, c.y1 - clear);
        }
    }
}
