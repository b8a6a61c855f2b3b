// The drawing's 2D entities saved as DXF and read back with the library's
// own reader: kinds, coordinates, bulges, colours, lineweights and texts.
#include "acad/files/dxf.h"

#include "acad/drawing_fixture.h"
#include "support/dxf_audit.h"
#include "support/dxf_read.h"
#include "support/full_disk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

using namespace acad;

namespace {

using std::numbers::pi;

class Dxf : public DrawingTest {
protected:
    QString path() { return dir.filePath(QStringLiteral("чертеж.dxf")); }
    Read save()
    {
        saved = saveDxf(doc(), path());
        return readBack(path());
    }
    QTemporaryDir dir;
    DxfSaved saved;
};

} // namespace

TEST_F(Dxf, LinesArcsAndCirclesKeepPlaceColourAndLineweight)
{
    IAcadLine line = ms().AddLine(AcadPoint(1.5, -2.25, 3), AcadPoint(12.5, 7, 3));
    line.put_color(3);
    line.put_Lineweight(50);
    IAcadArc arc = ms().AddArc(AcadPoint(10, 20, 5), 7, pi / 6, 2 * pi / 3);
    IAcadCircle circle = ms().AddCircle(AcadPoint(-4, 0, 0), 2.5);
    AcadAcCmColor green = circle.get_TrueColor();
    green.SetRGB(10, 200, 30);
    circle.put_TrueColor(green);

    const Read r = save();
    EXPECT_EQ(saved.written, 3);
    EXPECT_EQ(saved.solids, 0);
    ASSERT_EQ(r.items.size(), 3u);
    EXPECT_EQ(r.items[0].kind, "LINE");
    const std::vector<double> ends{1.5, -2.25, 3, 12.5, 7, 3};
    EXPECT_EQ(r.items[0].values, ends);
    EXPECT_EQ(r.items[0].attributes.getColor(), 3);
    EXPECT_EQ(r.items[0].attributes.getWidth(), 50);
    EXPECT_EQ(r.items[0].attributes.getLayer(), "0");

    EXPECT_EQ(r.items[1].kind, "ARC");
    ASSERT_EQ(r.items[1].values.size(), 6u);
    EXPECT_NEAR(r.items[1].values[0], 10, 1e-12);
    EXPECT_NEAR(r.items[1].values[1], 20, 1e-12);
    EXPECT_NEAR(r.items[1].values[2], 5, 1e-12);
    EXPECT_NEAR(r.items[1].values[3], 7, 1e-12);
    EXPECT_NEAR(r.items[1].values[4], 30, 1e-9);
    EXPECT_NEAR(r.items[1].values[5], 120, 1e-9);
    EXPECT_EQ(r.items[1].attributes.getColor(), 256); // by layer

    EXPECT_EQ(r.items[2].kind, "CIRCLE");
    EXPECT_NEAR(r.items[2].values[3], 2.5, 1e-12);
    EXPECT_EQ(r.items[2].attributes.getColor24(), (10 << 16) | (200 << 8) | 30);

    // Numbers keep their point under any regional settings.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\n-2.25\n")) << "coordinates written as DXF writes them";
    EXPECT_TRUE(text.contains("AC1015"));
}

TEST_F(Dxf, PolylinesKeepTheirBulgesAndRegionsBecomeClosedLoops)
{
    // A slot: two straight sides and two half circles, drawn as a polyline
    // and made a region; and an open polyline with one arc.
    VertexList slot = newVertexList(5);
    setVertex(slot, 0, 0, 0);
    setVertex(slot, 1, 20, 0);
    setVertex(slot, 2, 20, 10);
    setVertex(slot, 3, 0, 10);
    setVertex(slot, 4, 0, 0);
    IAcadPolyline outline = ms().AddPolyline(slot);
    outline.SetBulge(1, 1);
    outline.SetBulge(3, 1);
    std::vector<IAcadRegion> regions = ms().AddRegion({outline});
    ASSERT_EQ(regions.size(), 1u);
    regions.front().put_color(5);
    VertexList open = newVertexList(3);
    setVertex(open, 0, 0, 0, 2);
    setVertex(open, 1, 10, 0, 2);
    setVertex(open, 2, 10, 10, 2);
    IAcadPolyline path = ms().AddPolyline(open);
    path.SetBulge(1, -0.5);

    const Read r = save();
    ASSERT_EQ(r.items.size(), 3u);
    // The slot polyline: closed, its last vertex not repeated.
    EXPECT_EQ(r.items[0].kind, "POLYLINE");
    EXPECT_EQ(r.items[0].flags & 1, 1);
    ASSERT_EQ(r.items[0].vertices.size(), 4u);
    EXPECT_DOUBLE_EQ(r.items[0].vertices[1].bulge, 1);
    EXPECT_DOUBLE_EQ(r.items[0].vertices[3].bulge, 1);
    EXPECT_DOUBLE_EQ(r.items[0].vertices[2].x, 20);
    EXPECT_DOUBLE_EQ(r.items[0].vertices[2].y, 10);

    // The region: one closed loop, two straight sides and two half circles
    // (bulge ±1 by the loop's direction), colour 5; its area as the slot's.
    const Read::Item& loop = r.items[1];
    EXPECT_EQ(loop.kind, "POLYLINE");
    EXPECT_EQ(loop.flags & 1, 1);
    EXPECT_EQ(loop.attributes.getColor(), 5);
    ASSERT_EQ(loop.vertices.size(), 4u);
    double area = 0;
    int arcs = 0;
    for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
        const DL_VertexData& a = loop.vertices[i];
        const DL_VertexData& b = loop.vertices[(i + 1) % loop.vertices.size()];
        area += (a.x * b.y - b.x * a.y) / 2;
        if (std::abs(a.bulge) > 0.5) {
            ++arcs;
            EXPECT_NEAR(std::abs(a.bulge), 1, 1e-12);
            const double chord = std::hypot(b.x - a.x, b.y - a.y);
            area += (a.bulge > 0 ? 1 : -1) * pi * chord * chord / 8; // the half disc beyond the chord
        }
    }
    EXPECT_EQ(arcs, 2);
    EXPECT_NEAR(std::abs(area), 20 * 10 + pi * 25, 1e-9);

    // The open path at its elevation, with its one bulge.
    EXPECT_EQ(r.items[2].flags & 1, 0);
    EXPECT_DOUBLE_EQ(r.items[2].values[0], 2);
    ASSERT_EQ(r.items[2].vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(r.items[2].vertices[1].bulge, -0.5);
}

TEST_F(Dxf, TextsKeepCyrillicAsEscapesWithTheirBox)
{
    IAcadMText text = ms().AddMText(AcadPoint(5, 6, 0), 80, QStringLiteral("Масштаб 1:2\\PЛист 1"));
    text.Set(QStringLiteral("Height"), OleVariant(3.5));
    text.Set(QStringLiteral("AttachmentPoint"), OleVariant(5));
    const Read r = save();
    ASSERT_EQ(r.items.size(), 1u);
    const Read::Item& t = r.items[0];
    EXPECT_EQ(t.kind, "MTEXT");
    EXPECT_EQ(t.text, "\\U+041C\\U+0430\\U+0441\\U+0448\\U+0442\\U+0430\\U+0431 1:2\\P\\U+041B\\U+0438\\U+0441\\U+0442 1");
    // Attached at its middle, the box staying where it was: two lines, the
    // second 5/3 of the height below the first.
    EXPECT_NEAR(t.values[0], 5 + 80 / 2.0, 1e-12);
    EXPECT_NEAR(t.values[1], 6 - (3.5 + 3.5 * 5 / 3) / 2, 1e-12);
    EXPECT_DOUBLE_EQ(t.values[3], 3.5);
    EXPECT_DOUBLE_EQ(t.values[4], 80);
    EXPECT_EQ(t.values[5], 5);
    EXPECT_EQ(dxfText(QStringLiteral("Ø20 ±0,1")), "\\U+00D820 \\U+00B10,1");
}

// Texts and 3D polylines take their colour and lineweight from layer 0,
// which shows them as a new drawing of the user's CAD does.
TEST_F(Dxf, LayerZeroHasTheColourAndLineweightOfANewDrawing)
{
    ms().AddMText(AcadPoint(0, 0, 0), 20, QStringLiteral("Примечание"));
    const Read r = save();
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.items[0].attributes.getWidth(), -1) << "by layer";
    ASSERT_EQ(r.layers.size(), 1u);
    EXPECT_EQ(r.layers[0].name, "0");
    EXPECT_EQ(r.layers[0].colour, 7);
    EXPECT_EQ(r.layers[0].lineweight, -3) << "the default lineweight";
}

TEST_F(Dxf, SolidsAreLeftToStepAnd3dPolylinesKeepTheirPoints)
{
    ms().AddBox(AcadPoint(0, 0, 0), 10, 10, 10);
    VertexList helix = newVertexList(3);
    setVertex(helix, 0, 0, 0, 0);
    setVertex(helix, 1, 5, 5, 1);
    setVertex(helix, 2, 0, 10, 2);
    ms().Add3DPoly(helix);
    const Read r = save();
    EXPECT_EQ(saved.solids, 1);
    EXPECT_EQ(saved.written, 1);
    ASSERT_EQ(r.items.size(), 1u);
    EXPECT_EQ(r.items[0].kind, "POLYLINE");
    EXPECT_EQ(r.items[0].flags & 8, 8);
    ASSERT_EQ(r.items[0].vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(r.items[0].vertices[1].x, 5);
    EXPECT_DOUBLE_EQ(r.items[0].vertices[1].z, 1);
}

TEST_F(Dxf, TextsBreakWhereTheDrawingBreaksThemAndTurnInDegrees)
{
    // 2.5 high, each letter 1.8 along: a box of 30 takes 16 letters a line.
    IAcadMText note = ms().AddMText(AcadPoint(10, 20, 0), 30, QStringLiteral("один два три четыре пять шесть"));
    note.Set(QStringLiteral("Rotation"), OleVariant(1.5707963267948966));
    IAcadMText label = ms().AddMText(AcadPoint(0, 0, 0), 0, QStringLiteral("Лист 1 из 7"));
    label.Set(QStringLiteral("Rotation"), OleVariant(3.141592653589793));
    const auto& wrapped = static_cast<const MTextEntity&>(*note.entity());
    ASSERT_EQ(wrapped.lines(), (QStringList{QStringLiteral("один два три"), QStringLiteral("четыре пять"),
                                            QStringLiteral("шесть")}));

    const Read r = save();
    ASSERT_EQ(r.items.size(), 2u);
    const Read::Item& n = r.items[0];
    EXPECT_EQ(n.kind, "MTEXT");
    EXPECT_EQ(n.text, dxfText(QStringLiteral("один два три\\Pчетыре пять\\Pшесть")));
    const std::vector<double> noteValues{10, 20, 0, 2.5, 30, 1, 0, 1, pi / 2};
    ASSERT_EQ(n.values.size(), noteValues.size());
    for (std::size_t k = 0; k < noteValues.size(); ++k)
        EXPECT_NEAR(n.values[k], noteValues[k], 1e-12) << "value " << k;
    // A box of no width breaks only where the text does.
    const Read::Item& l = r.items[1];
    EXPECT_EQ(l.text, dxfText(QStringLiteral("Лист 1 из 7")));
    EXPECT_EQ(l.values[4], 0);
    EXPECT_NEAR(l.values[6], -1, 1e-12);
    EXPECT_NEAR(std::fabs(l.values[8]), pi, 1e-12);
    // The turn stands in the file in degrees.
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\n 50\n90.0\n")) << "the note's turn in degrees";
}

// A save that fails leaves the file that was there as it was, and nothing
// beside it.
TEST_F(Dxf, AFailedSaveLeavesTheOldFileAsItWas)
{
    ms().AddLine(AcadPoint(0, 0, 0), AcadPoint(1, 1, 0));
    const QByteArray old = "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    struct Case {
        const char* name;
        QString path;
        const char* message;
        bool full;
    };
    const Case cases[] = {
        {"a full disk", path(), "Disk full", true},
        {"a folder that is not there", dir.filePath(QStringLiteral("нет/такой/папки.dxf")), "Path not found", false},
        {"a folder in the file's place", dir.path(), "File access denied", false},
        {"a name longer than a folder takes", dir.filePath(QString(300, u'ч') + ".dxf"), "Invalid file name", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        {
            std::optional<FullDisk> full;
            if (c.full)
                full.emplace(1024);
            try {
                saveDxf(doc(), c.path);
            } catch (const EInOutError& e) {
                message = e.message();
            }
        }
        EXPECT_EQ(message, QString::fromLatin1(c.message));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("чертеж.dxf")});
    }
    // With room on the disk the same save replaces it.
    saveDxf(doc(), path());
    EXPECT_EQ(readBack(path()).items.size(), 1u);
}

// Every value a drawing holds, from the largest double to the smallest, in
// every kind of entity and every number DXF keeps of it: each comes back
// from the file as the very double it was, and a strict reader takes the
// file. (The library's writer put a coordinate from 1e238 up into a buffer
// too small for it and ended the program; and wrote the smallest as 0.)
TEST_F(Dxf, EveryFiniteValueComesBackAsTheSameDouble)
{
    const double largest = std::numeric_limits<double>::max();
    const double values[] = {1e15, 1e100, 1e238, 1e300, largest, -largest, 6.123233995736766e-17, -1e-300, 5e-324};
    QStringList files;
    for (const double v : values) {
        SCOPED_TRACE(testing::Message() << v);
        for (int i = ms().Count() - 1; i >= 0; --i)
            ms().Item(i).Delete();
        ms().AddLine(AcadPoint(v, -v, 0), AcadPoint(0, v, v));
        ms().AddArc(AcadPoint(v, 0, -v), std::fabs(v), 0.5, 2.5);
        ms().AddCircle(AcadPoint(0, v, 0), std::fabs(v));
        IAcadPolyline outline = ms().AddPolyline(VertexList{v, 1, v, 0, 0, v, 1, v, v});
        outline.SetBulge(1, v);
        ms().Add3DPoly(VertexList{v, -v, v, 0, 0, 0});
        IAcadMText note = ms().AddMText(AcadPoint(v, v, v), std::fabs(v), QStringLiteral("Примечание"));
        note.Set(QStringLiteral("Height"), OleVariant(std::fabs(v)));

        const QString file = dir.filePath(QString::number(files.size()) + QStringLiteral(".dxf"));
        files << file;
        saveDxf(doc(), file);
        expectHoldsDrawing(readBack(file), doc());
    }
    EXPECT_EQ(strictAudit(files), QString());
}

// An entity in a slanted plane far out, whose coordinates in its plane's
// own system (which DXF keeps) lie beyond the largest double: no file can
// hold it, and the save is refused before the old file is touched. (It
// was written with "inf" for the number and reported as saved.)
TEST_F(Dxf, ACoordinateBeyondTheLargestDoubleRefusesTheSave)
{
    const double largest = std::numeric_limits<double>::max();
    const gp_Dir slanted(1, 1, 1);
    auto outline = std::make_shared<PolylineEntity>();
    outline->points = {gp_Pnt(largest, -largest, 0), gp_Pnt(0, 0, 0)};
    outline->normal = slanted;
    auto circle = std::make_shared<ArcEntity>(EntityType::Circle);
    circle->position = gp_Ax2(gp_Pnt(largest, -largest, 0), slanted);
    circle->radius = 1;
    circle->endAngle = 2 * pi;
    const std::shared_ptr<Entity> cases[] = {outline, circle};
    const QByteArray old = "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n";
    for (const auto& entity : cases) {
        SCOPED_TRACE(entity->objectName());
        {
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        for (int i = ms().Count() - 1; i >= 0; --i)
            ms().Item(i).Delete();
        doc().add(entity);
        QString message;
        try {
            saveDxf(doc(), path());
        } catch (const Exception& e) {
            message = e.message();
        }
        EXPECT_EQ(message, QStringLiteral("Floating point overflow"));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("чертеж.dxf")});
    }
}
