// Saving the drawing as a STEP file: solids with the colours of their faces,
// regions and curves, so that the parts can be taken into any CAD program.
// The file is written whole beside the old one and takes its place only
// once complete.
#include "acad/base/errors.h"
#include "acad/files/file_replace.h"
#include "acad/model.h"
#include "acad/files/step_shape.h"

#include <QDateTime>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Interface_Static.hxx>
#include <Quantity_Color.hxx>
#include <Standard_Failure.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <STEPControl_StepModelType.hxx>
#include <TDF_Label.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <algorithm>
#include <cerrno>
#include <cmath>

namespace acad {

namespace {

Quantity_Color toQuantity(const Colour& c)
{
    const auto rgb = c.rgb();
    return Quantity_Color(rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0, Quantity_TOC_sRGB);
}

bool coloured(const Colour& c)
{
    return c.kind == Colour::Kind::Index || c.kind == Colour::Kind::Rgb;
}

QString nameOf(const Entity& e, int number)
{
    switch (e.type()) {
    case EntityType::Solid: return QStringLiteral("Тело %1").arg(number);
    case EntityType::Region: return QStringLiteral("Область %1").arg(number);
    default: return QStringLiteral("Кривая %1").arg(number);
    }
}

// A drawing with nothing to write is saved as a STEP file with no product:
// its header and the application context, which every reader accepts.
QByteArray emptyFile()
{
    const QByteArray now = QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1();
    return "ISO-10303-21;\nHEADER;\n"
           "FILE_DESCRIPTION(('Open CASCADE Model'),'2;1');\n"
           "FILE_NAME('Open CASCADE Shape Model','" +
           now +
           "',('Author'),('Open CASCADE'),\n"
           "  'Open CASCADE STEP processor 7.6','Open CASCADE 7.6','Unknown');\n"
           "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\n"
           "ENDSEC;\nDATA;\n"
           "#1 = APPLICATION_PROTOCOL_DEFINITION('international standard',\n"
           "  'automotive_design',2000,#2);\n"
           "#2 = APPLICATION_CONTEXT(\n"
           "  'core data for automotive mechanical design processes');\n"
           "ENDSEC;\nEND-ISO-10303-21;\n";
}

// The shape a solid is written with: a union the kernel could not make is
// written as its pieces, so that nothing drawn is lost.
TopoDS_Shape savedShape(const Entity& e)
{
    if (e.type() != EntityType::Solid)
        return e.shape();
    const auto& solid = static_cast<const SolidEntity&>(e);
    try {
        return solid.body.shape();
    } catch (const Exception&) {
    } catch (const Standard_Failure&) {
    }
    return solid.body.piecesCompound();
}

// The colours of the faces of the shape a solid is written with: a union
// the kernel could not make goes as its pieces, each with its own.
FaceColours faceColoursOf(const SolidBody& body)
{
    if (body.pieceCount() == 1)
        return body.faceColours();
    FaceColours all;
    for (const SolidPiece& piece : body.pieces())
        for (TopExp_Explorer x(piece.shape, TopAbs_FACE); x.More(); x.Next())
            if (const Colour* c = piece.colours.find(x.Current()))
                all.set(x.Current(), *c);
    return all;
}

void writeStep(const std::vector<std::shared_ptr<Entity>>& entities, FileReplacement& file);

// How far from the origin a drawing saved as STEP may reach. The kernel
// takes every number from 1e100 on for an infinite one: a line whose length
// along it reaches that far is dropped by its reader as endless, and further
// out its writer computes numbers that are no numbers (a line's direction
// written as NAN, which its own reader crashes on). Within 1e99 of the
// origin no length along a curve of the drawing reaches 1e100.
constexpr double kStepReach = 1e99;

// Refuses a shape whose box (with its tolerances) reaches beyond
// kStepReach or holds a number that is no number.
void requireWithinStepReach(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    BRepBndLib::Add(shape, box, false);
    if (box.IsVoid())
        return;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    for (const double c : {x0, y0, z0, x1, y1, z1})
        if (box.IsOpen() || !(std::fabs(c) <= kStepReach))
            throw EOleException("Не удалось записать файл STEP: чертеж слишком велик", kErrModeling);
}

} // namespace

void Document::saveAs(const QString& path)
{
    FileReplacement file(path);
    try {
        writeStep(entities_, file);
    } catch (const Standard_Failure& f) {
        throw EOleException(std::string("Не удалось записать файл STEP: ") +
                                (f.GetMessageString() ? f.GetMessageString() : ""),
                            kErrModeling);
    }
    file.commit();
    markSaved();
}

namespace {

void writeStep(const std::vector<std::shared_ptr<Entity>>& entities, FileReplacement& file)
{
    // The writer's statistics are of no use to the user.
    for (const Handle(Message_Printer)& printer : Message::DefaultMessenger()->Printers())
        printer->SetTraceLevel(Message_Fail);
    Handle(TDocStd_Document) doc;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc);
    const Handle(XCAFDoc_ShapeTool) shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    const Handle(XCAFDoc_ColorTool) colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());
    int number = 0;
    for (const auto& e : entities) {
        if (e->type() == EntityType::MText)
            continue;
        const TopoDS_Shape shape = savedShape(*e);
        if (shape.IsNull())
            continue;
        requireWithinStepReach(shape);
        const bool solid = e->type() == EntityType::Solid;
        const StepShape written =
            stepShape(shape, solid ? faceColoursOf(static_cast<const SolidEntity&>(*e).body) : FaceColours(), solid);
        const TDF_Label label = shapes->AddShape(written.shape, false);
        TDataStd_Name::Set(label, TCollection_ExtendedString(nameOf(*e, ++number).toUtf8().constData(), true));
        const XCAFDoc_ColorType kind =
            solid || e->type() == EntityType::Region ? XCAFDoc_ColorSurf : XCAFDoc_ColorCurv;
        // A face without a colour of its own in a coloured solid (a piece
        // joined without one) keeps having none: every other face then
        // carries its colour itself, the solid none.
        const bool uncolouredFaces =
            coloured(e->colour) && std::any_of(written.faceColours.begin(), written.faceColours.end(),
                                               [](const auto& f) { return !coloured(f.second); });
        if (coloured(e->colour) && !uncolouredFaces)
            colours->SetColor(label, toQuantity(e->colour), kind);
        TopTools_DataMapOfShapeInteger own;
        for (std::size_t i = 0; i < written.faceColours.size(); ++i)
            own.Bind(written.faceColours[i].first, static_cast<int>(i));
        const auto colourFace = [&](const TopoDS_Shape& face, const Colour& colour) {
            if (!coloured(colour))
                return;
            const TDF_Label sub = shapes->AddSubShape(label, face);
            if (!sub.IsNull())
                colours->SetColor(sub, toQuantity(colour), XCAFDoc_ColorSurf);
        };
        if (uncolouredFaces) {
            TopTools_IndexedMapOfShape faces;
            TopExp::MapShapes(written.shape, TopAbs_FACE, faces);
            for (int i = 1; i <= faces.Extent(); ++i) {
                const int* k = own.Seek(faces(i));
                colourFace(faces(i), k ? written.faceColours[*k].second : e->colour);
            }
        } else {
            for (const auto& [face, colour] : written.faceColours)
                colourFace(face, colour);
        }
    }
    if (number == 0) {
        file.write(emptyFile());
        return;
    }
    STEPCAFControl_Writer writer;
    writer.SetColorMode(true);
    writer.SetNameMode(true);
    Interface_Static::SetCVal("write.step.unit", "MM");
    // The file's uncertainty is the least tolerance of its shapes: a curve
    // far out, whose tolerance had to be widened, must not coarsen the
    // parts a reader makes of the file.
    Interface_Static::SetIVal("write.precision.mode", -1);
    if (!writer.Transfer(doc, STEPControl_AsIs))
        throw EOleException("Не удалось записать файл STEP", kErrModeling);
    errno = 0;
    if (writer.Write(file.path().constData()) != IFSelect_RetDone) {
        // The system's refusal where it gave one (a full disk), else the
        // writer's own.
        if (errno != 0)
            FileReplacement::fail(errno);
        throw EOleException("Не удалось записать файл STEP", kErrModeling);
    }
}

} // namespace

} // namespace acad
