// Saving the drawing as STEP and reading it back with the kernel's reader.
#include "acad/drawing_fixture.h"
#include "support/full_disk.h"
#include "support/step_round_trip.h"

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>

using namespace acad;

using Step = DrawingTest;

TEST_F(Step, SavedSolidsComeBackWithVolumesAndColours)
{
    IAcad3DSolid green = ms().AddCylinder(AcadPoint(0, 0, 0), 5, 10);
    green.put_color(3);
    IAcad3DSolid twoColours = ms().AddBox(AcadPoint(20, 0, 0), 2, 2, 2);
    twoColours.put_color(1);
    IAcad3DSolid blue = ms().AddBox(AcadPoint(21, 0, 0), 2, 2, 2);
    AcadAcCmColor c = blue.get_TrueColor();
    c.SetRGB(0, 0, 255);
    blue.put_TrueColor(c);
    twoColours.Boolean(acUnion, blue);
    ms().AddLine(AcadPoint(0, 0, 0), AcadPoint(10, 10, 0));
    EXPECT_TRUE(doc().modifiedSinceSave());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("деталь.step"));
    connection.Document().SaveAs(path);
    EXPECT_FALSE(doc().modifiedSinceSave());

    Handle(TDocStd_Document) read;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", read);
    STEPCAFControl_Reader reader;
    reader.SetColorMode(true);
    ASSERT_EQ(reader.ReadFile(path.toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_TRUE(reader.Transfer(read));
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(read->Main());
    const Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(read->Main());
    TDF_LabelSequence free;
    shapes->GetFreeShapes(free);
    std::vector<double> volumes;
    std::set<std::string> faceColours;
    for (const TDF_Label& label : free) {
        const TopoDS_Shape s = XCAFDoc_ShapeTool::GetShape(label);
        for (TopExp_Explorer e(s, TopAbs_SOLID); e.More(); e.Next()) {
            GProp_GProps props;
            BRepGProp::VolumeProperties(e.Current(), props);
            volumes.push_back(props.Mass());
        }
        for (TopExp_Explorer e(s, TopAbs_FACE); e.More(); e.Next()) {
            Quantity_Color q;
            if (colours->GetColor(e.Current(), XCAFDoc_ColorSurf, q) ||
                colours->GetColor(label, XCAFDoc_ColorSurf, q)) {
                double r, g, b;
                q.Values(r, g, b, Quantity_TOC_sRGB);
                faceColours.insert(std::to_string(std::lround(r * 255)) + "," + std::to_string(std::lround(g * 255)) +
                                   "," + std::to_string(std::lround(b * 255)));
            }
        }
    }
    std::sort(volumes.begin(), volumes.end());
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_NEAR(volumes[0], 8 + 8 - 4, 1e-6);
    EXPECT_NEAR(volumes[1], M_PI * 25 * 10, 1e-4);
    EXPECT_EQ(faceColours, (std::set<std::string>{"0,255,0", "255,0,0", "0,0,255"}));
}

TEST_F(Step, EmptyDrawingSavesAFileWithNothingInIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("пусто.step"));
    ms().AddMText(AcadPoint(0, 0, 0), 10, QStringLiteral("текст не пишется")); // not a shape of the file
    connection.Document().SaveAs(path);
    EXPECT_FALSE(doc().modifiedSinceSave());
    STEPControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(path.toLocal8Bit().constData()), IFSelect_RetDone);
    EXPECT_EQ(reader.NbRootsForTransfer(), 0);
}

TEST_F(Step, CurvesFarOutAndAPolylineLeftByARefusedRegionStillSave)
{
    IAcad3DSolid part = ms().AddBox(AcadPoint(0, 0, 0), 2, 3, 4);
    part.put_color(3);
    // A section of 1e17: the region is refused, its polyline stays.
    WorkingFields f{connection};
    f.SetProfile({{0, 0}, {0, 1e17}, {8, 1e17 + 8}, {16, 1e17}, {16, 0}, {0, 0}});
    EXPECT_THROW(f.MakeProfileRegion({{1, -0.41421356237309503}}), EOleException);
    ms().AddLine(AcadPoint(1e17, 0, 0), AcadPoint(1e17, 16, 0));
    ms().AddArc(AcadPoint(1e17, 1e17, 0), 8, 0, 1);
    ms().AddCircle(AcadPoint(-1e17, 0, 0), 4);
    ASSERT_EQ(ms().Count(), 5);
    for (int k = 1; k < ms().Count(); ++k)
        EXPECT_FALSE(ms().Item(k).entity()->shape().IsNull());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("далеко.step"));
    connection.Document().SaveAs(path);
    EXPECT_FALSE(doc().modifiedSinceSave());
    STEPCAFControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(path.toLocal8Bit().constData()), IFSelect_RetDone);
    Handle(TDocStd_Document) read;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", read);
    ASSERT_TRUE(reader.Transfer(read));
    TDF_LabelSequence free;
    XCAFDoc_DocumentTool::ShapeTool(read->Main())->GetFreeShapes(free);
    double volume = 0;
    for (const TDF_Label& label : free) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(XCAFDoc_ShapeTool::GetShape(label), props);
        volume += props.Mass();
    }
    EXPECT_NEAR(volume, 24, 1e-9);
}

TEST_F(Step, UnionTheKernelCannotMakeIsSavedAsItsPieces)
{
    // A box moved far beyond the kernel's reach cannot be fused with one at
    // the origin; the drawing still saves, both boxes in it.
    IAcad3DSolid near = ms().AddBox(AcadPoint(0, 0, 0), 2, 3, 4);
    IAcad3DSolid far = ms().AddBox(AcadPoint(0, 0, 0), 1, 1, 1);
    far.Move(AcadPoint(0, 0, 0), AcadPoint(1e12, 0, 0));
    near.Boolean(acUnion, far);
    EXPECT_THROW(near.Volume(), EOleException);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("части.step"));
    connection.Document().SaveAs(path);
    STEPControl_Reader reader;
    ASSERT_EQ(reader.ReadFile(path.toLocal8Bit().constData()), IFSelect_RetDone);
    reader.TransferRoots();
    // Both boxes, told apart by where they lie (the kernel's volume of a
    // solid that far out is not to be trusted).
    std::vector<double> lowX;
    for (TopExp_Explorer e(reader.OneShape(), TopAbs_SOLID); e.More(); e.Next()) {
        Bnd_Box box;
        BRepBndLib::Add(e.Current(), box);
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        lowX.push_back(x0);
        if (x0 < 1) {
            GProp_GProps props;
            BRepGProp::VolumeProperties(e.Current(), props);
            EXPECT_NEAR(props.Mass(), 24, 1e-9);
        }
    }
    std::sort(lowX.begin(), lowX.end());
    ASSERT_EQ(lowX.size(), 2u);
    EXPECT_NEAR(lowX[0], -1, 1e-6);
    EXPECT_NEAR(lowX[1], 1e12 - 0.5, 1e-2);
}

namespace {

// A part of three colours: a red box with a blue ball and a green cylinder
// joined to it, a bore through all of it.
IAcad3DSolid threeColouredPart(IAcadModelSpace ms)
{
    IAcad3DSolid part = ms.AddBox(AcadPoint(0, 0, 0), 40, 30, 20);
    part.put_color(1);
    IAcad3DSolid ball = ms.AddSphere(AcadPoint(20, 0, 10), 12);
    AcadAcCmColor blue = ball.get_TrueColor();
    blue.SetRGB(20, 40, 230);
    ball.put_TrueColor(blue);
    part.Boolean(acUnion, ball);
    IAcad3DSolid post = ms.AddCylinder(AcadPoint(-20, 0, 10), 6, 30);
    post.put_color(3);
    part.Boolean(acUnion, post);
    IAcad3DSolid bore = ms.AddCylinder(AcadPoint(5, 5, 0), 3, 100);
    part.Boolean(acSubtraction, bore);
    return part;
}

} // namespace

TEST_F(Step, MovedTurnedAndScaledSolidsKeepEveryFaceColour)
{
    struct Case {
        const char* name;
        std::function<void(IAcad3DSolid&)> place;
    };
    const Case cases[] = {
        {"as built", [](IAcad3DSolid&) {}},
        {"moved", [](IAcad3DSolid& s) { s.Move(AcadPoint(0, 0, 0), AcadPoint(100, -50, 7)); }},
        {"turned", [](IAcad3DSolid& s) { s.Rotate3D(AcadPoint(0, 0, 0), AcadPoint(0, 77, 0), 0.7); }},
        {"scaled", [](IAcad3DSolid& s) { s.ScaleEntity(AcadPoint(3, 4, 5), 2.5); }},
        {"turned, moved, scaled and cut again",
         [&](IAcad3DSolid& s) {
             s.Rotate3D(AcadPoint(0, 0, 0), AcadPoint(77, 0, 0), 1.5707963267948966);
             s.Move(AcadPoint(0, 0, 0), AcadPoint(-30, 12, 4));
             s.ScaleEntity(AcadPoint(0, 0, 0), 0.5);
             IAcad3DSolid notch = ms().AddBox(AcadPoint(-20, 6, 2), 4, 4, 40);
             s.Boolean(acSubtraction, notch);
         }},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        for (int i = ms().Count() - 1; i >= 0; --i)
            ms().Item(i).Delete();
        IAcad3DSolid part = threeColouredPart(ms());
        c.place(part);
        step_round_trip::expectSameSolids(doc(), dir.filePath(QStringLiteral("деталь.step")), c.name);
    }
}

TEST_F(Step, BallsCutAcrossTheirPolesAndVoidsComeBackWhole)
{
    // A ball on the top edge of a block: the block takes a quarter of it,
    // and the edges the block leaves on the ball run through its lower pole.
    IAcad3DSolid block = ms().AddBox(AcadPoint(0, 0, 0), 40, 30, 20);
    block.Boolean(acUnion, ms().AddSphere(AcadPoint(20, 0, 10), 12));
    block.put_color(5);
    // A ball with its top cut off: the face left spans the lower pole.
    IAcad3DSolid capped = ms().AddSphere(AcadPoint(0, 60, 0), 10);
    capped.Boolean(acSubtraction, ms().AddBox(AcadPoint(0, 60, 10), 30, 30, 8));
    // A ball turned so that its poles lie sideways, cut through one pole.
    IAcad3DSolid turned = ms().AddSphere(AcadPoint(40, 60, 0), 10);
    turned.Rotate3D(AcadPoint(40, 60, 0), AcadPoint(40, 137, 0), 1.2);
    turned.Boolean(acSubtraction, ms().AddBox(AcadPoint(52, 60, 0), 8, 30, 30));
    // A block with two balls hollowed out inside it: one solid with two voids.
    IAcad3DSolid hollow = ms().AddBox(AcadPoint(0, 120, 0), 60, 30, 30);
    hollow.put_color(2);
    hollow.Boolean(acSubtraction, ms().AddSphere(AcadPoint(-12, 120, 0), 6));
    hollow.Boolean(acSubtraction, ms().AddSphere(AcadPoint(12, 120, 0), 5));
    ASSERT_EQ(ms().Count(), 4);
    QTemporaryDir dir;
    step_round_trip::expectSameSolids(doc(), dir.filePath(QStringLiteral("шары.step")), "balls");
}

// A save that fails leaves the file that was there as it was and nothing
// beside it, and the drawing still unsaved.
TEST_F(Step, AFailedSaveLeavesTheOldFileAsItWas)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("деталь.step"));
    ms().AddBox(AcadPoint(0, 0, 0), 10, 10, 10);
    connection.Document().SaveAs(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    ms().AddSphere(AcadPoint(30, 0, 0), 10).put_color(3);
    ASSERT_TRUE(doc().modifiedSinceSave());

    struct Case {
        const char* name;
        QString path;
        const char* message;
        bool full;
    };
    const Case cases[] = {
        {"a full disk", path, "Disk full", true},
        {"a folder that is not there", dir.filePath(QStringLiteral("нет/детали.step")), "Path not found", false},
        {"a folder in the file's place", dir.path(), "File access denied", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        {
            std::optional<FullDisk> full;
            if (c.full)
                full.emplace(2048);
            try {
                connection.Document().SaveAs(c.path);
            } catch (const EInOutError& e) {
                message = e.message();
            }
        }
        EXPECT_EQ(message, QString::fromLatin1(c.message));
        EXPECT_TRUE(doc().modifiedSinceSave());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        file.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("деталь.step")});
    }
}

// Curves within 1e99 of the origin are saved and come back where they were
// drawn, to the file's thirteen digits; further out, where the kernel takes
// a length along a curve for an infinite one (its reader dropped a line of
// 1e100 as endless) and its writer computes numbers that are no numbers (it
// wrote NAN for a line's direction, and the kernel's own reader crashed on
// the file), the save is refused and the old file stays.
TEST_F(Step, CurvesSaveWithin1e99OfTheOriginAndBeyondTheSaveIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("далеко.step"));
    const QByteArray old = "ISO-10303-21;\nEND-ISO-10303-21;\n";
    const double largest = std::numeric_limits<double>::max();
    for (const double v : {1e15, 9.99e98, 1e100, 1e238, 1e300, largest}) {
        SCOPED_TRACE(v);
        for (int i = ms().Count() - 1; i >= 0; --i)
            ms().Item(i).Delete();
        // Each reaching as far as v from the origin.
        ms().AddLine(AcadPoint(v, -v, 0), AcadPoint(0, v / 2, v));
        ms().AddArc(AcadPoint(0, 0, 0), v, 0.5, 2.5);
        ms().AddCircle(AcadPoint(0, 0, -v / 2), v);
        ms().AddPolyline(VertexList{v, 1, 0, 0, 0, 0, 1, -v, 0});
        ms().Add3DPoly(VertexList{v, -v, v, 0, 0, 0});
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QString refusal;
        try {
            connection.Document().SaveAs(path);
        } catch (const Exception& e) {
            refusal = e.message();
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("далеко.step")});
        if (v > 1e99) {
            EXPECT_EQ(refusal, QStringLiteral("Не удалось записать файл STEP: чертеж слишком велик"));
            EXPECT_EQ(text, old);
            EXPECT_TRUE(doc().modifiedSinceSave());
            continue;
        }
        ASSERT_EQ(refusal, QString());
        EXPECT_FALSE(text.contains("NAN") || text.contains("INF"));
        // The ends of every curve, read back where the drawing has them.
        const auto ends = [](const TopoDS_Shape& shape, std::vector<gp_Pnt>& points) {
            TopTools_IndexedMapOfShape vertices;
            TopExp::MapShapes(shape, TopAbs_VERTEX, vertices);
            for (int k = 1; k <= vertices.Extent(); ++k)
                points.push_back(BRep_Tool::Pnt(TopoDS::Vertex(vertices(k))));
        };
        std::vector<gp_Pnt> drawn, read;
        for (const auto& e : doc().entities())
            ends(e->shape(), drawn);
        STEPControl_Reader reader;
        ASSERT_EQ(reader.ReadFile(path.toLocal8Bit().constData()), IFSelect_RetDone);
        reader.TransferRoots();
        ends(reader.OneShape(), read);
        EXPECT_EQ(read.size(), drawn.size());
        for (const gp_Pnt& p : drawn) {
            double nearest = largest;
            for (const gp_Pnt& q : read)
                nearest = std::min(nearest, p.Distance(q));
            EXPECT_LE(nearest, 1e-12 * v) << p.X() << " " << p.Y() << " " << p.Z();
        }
    }
}
