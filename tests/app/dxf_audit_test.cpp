// The DXF of every panel that draws 2D, of a full sheet with its title block
// and of an empty drawing, read back by a strict outside reader (ezdxf, in
// tests/dxf_audit.py): each file loads without a warning, and the reader's
// audit finds no error and has nothing to fix. Each panel draws its
// picture's part, the "3D" first where its "2D" sections it.
#include "window_fixture.h"

#include "acad/files/dxf.h"
#include "acad/interfaces.h"
#include "picture_sizes.h"
#include "support/dxf_audit.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

struct Drawing2D {
    const char* name;    // also the file's name
    const char* toolbar; // the toolbar button that opens the panel
    const char* picture; // the picture whose sizes and switches are typed, if any
    const char* option;  // a switch to set then, if any
    std::vector<const char*> buttons; // pressed in this order
    std::vector<std::pair<const char*, const char*>> sizes = {}; // further edits, with "." for the separator
};

const Drawing2D kDrawings[] = {
    {"washer", "SpeedButton47", "fasteners/washer.png", nullptr, {"BitBtn99"}},
    {"nozzle", "SpeedButton35", "metal/nozzle.png", nullptr, {"BitBtn26", "BitBtn28"}},
    {"elliptic-head", "SpeedButton49", "pipes/head.png", "RadioButton1", {"BitBtn2", "BitBtn1"}},
    {"elliptic-head-2", "SpeedButton49", "pipes/head.png", "RadioButton2", {"BitBtn2", "BitBtn1"}},
    {"pipe-bend", "SpeedButton50", "pipes/bend.png", nullptr, {"BitBtn31", "BitBtn32"}},
    {"square-flange", "SpeedButton55", "pipes/square_flange.png", "RadioButton7", {"BitBtn44"}},
    {"square-flange-2", "SpeedButton55", "pipes/square_flange.png", "RadioButton8", {"BitBtn44"}},
    {"face-seal", "SpeedButton51", "seals/face_seal.png", "RadioButton9", {"BitBtn48"}},
    {"face-seal-2", "SpeedButton51", "seals/face_seal.png", "RadioButton10", {"BitBtn48"}},
    {"clamp-blank", "SpeedButton60", "seals/clamp.png", "RadioButton56", {"BitBtn35"}, {{"Edit562", "0.5"}}},
    {"clamp-blank-2", "SpeedButton60", "seals/clamp.png", "RadioButton57", {"BitBtn35"}, {{"Edit562", "0.5"}}},
    {"clamp-blank-3", "SpeedButton60", "seals/clamp.png", "RadioButton58", {"BitBtn35"}, {{"Edit562", "0.5"}}},
    // The frame, its title block and its division into A4 sheets.
    {"sheet", "BitBtn24", nullptr, nullptr, {"BitBtn62", "BitBtn101", "BitBtn102"},
     {{"Edit457", "841"}, {"Edit458", "594"}}},
};

} // namespace

class StrictDxf : public WindowTest {
protected:
    acad::Document& doc() { return *form().AcadDocument1.Document().document(); }
    acad::IAcadModelSpace ms() { return form().AcadDocument1.ModelSpace(); }
    void clearDrawing()
    {
        for (int i = ms().Count() - 1; i >= 0; --i)
            ms().Item(i).Delete();
    }
    QString save(const QString& name)
    {
        const QString path = dir.filePath(name + QStringLiteral(".dxf"));
        written = acad::saveDxf(doc(), path).written;
        return path;
    }
    QTemporaryDir dir;
    int written = 0;
};

TEST_F(StrictDxf, EveryDrawingOfThePanelsPassesAStrictReadersAudit)
{
    QStringList files;
    files << save(QStringLiteral("empty"));
    for (const Drawing2D& d : kDrawings) {
        SCOPED_TRACE(d.name);
        clearDrawing();
        boxes.clear();
        press(d.toolbar);
        if (d.picture)
            typePictureSizes(form(), d.picture);
        if (d.option) {
            auto* option = form().findChild<QRadioButton*>(QLatin1String(d.option));
            ASSERT_NE(option, nullptr);
            option->setChecked(true);
        }
        for (const auto& [edit, text] : d.sizes) {
            auto* e = form().findChild<QLineEdit*>(QLatin1String(edit));
            ASSERT_NE(e, nullptr) << edit;
            e->setText(QString::fromLatin1(text).replace(u'.', acad::decimalSeparator()));
        }
        for (const char* button : d.buttons)
            press(button);
        QApplication::processEvents();
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(' ').toStdString();
        files << save(QString::fromLatin1(d.name));
        EXPECT_GT(written, 0) << "nothing 2D drawn";
    }
    EXPECT_EQ(strictAudit(files), QString());
}

// Every kind of entity the files hold, a solid left out among them.
TEST_F(StrictDxf, EveryKindOfEntityPassesAStrictReadersAudit)
{
    acad::IAcadModelSpace space = ms();
    space.AddLine(acad::AcadPoint(0, 0, 0), acad::AcadPoint(10, 5, 0)).put_Lineweight(50);
    space.AddArc(acad::AcadPoint(5, 5, 0), 3, 0.5, 2.5).put_color(1);
    space.AddCircle(acad::AcadPoint(-5, 0, 2), 4);
    // One out of the XY plane, in the coordinates of its own plane.
    space.AddArc(acad::AcadPoint(0, 0, 0), 6, 0, 2).Rotate3D(acad::AcadPoint(0, 0, 0), acad::AcadPoint(77, 0, 0), 0.7);
    acad::IAcadPolyline outline = space.AddPolyline(
        acad::VertexList{0, 0, 0, 20, 0, 0, 20, 10, 0, 0, 10, 0, 0, 0, 0});
    outline.SetBulge(1, -0.4142135623730951);
    space.AddRegion({outline});
    space.Add3DPoly(acad::VertexList{0, 0, 0, 5, 5, 5, 10, 0, 10});
    space.AddMText(acad::AcadPoint(0, 30, 0), 40, QStringLiteral("Примечание: сталь 45 ГОСТ 1050-88"));
    space.AddBox(acad::AcadPoint(0, 0, 0), 10, 20, 30);
    const QString path = save(QStringLiteral("kinds"));
    EXPECT_EQ(written, 8);
    EXPECT_EQ(strictAudit({path}), QString());
}
