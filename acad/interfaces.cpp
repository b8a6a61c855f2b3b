// The automation interface's calls on entities (moving, turning, scaling,
// colours, Booleans and sections of solids, texts' properties), on the
// document and the application, and the connection of the working fields.
#include "acad/interfaces.h"

#include "acad/base/errors.h"
#include "acad/base/fpu.h"
#include "acad/calls.h"
#include "acad/model.h"
#include "acad/press.h"

#include <Bnd_Box.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace acad {

using namespace calls;

// Colours

void AcadAcCmColor::SetRGB(int red, int green, int blue)
{
    if (red < 0 || red > 255 || green < 0 || green > 255 || blue < 0 || blue > 255)
        refuse("Неверные данные: цвет");
    colour_ = Colour::fromRgb(red, green, blue);
}

// Entities

Entity& IAcadEntity::live() const
{
    fpu::check();
    if (!e_)
        refuse("Объект не задан");
    if (e_->erased())
        refuse("Объект удален", kErrObjectErased);
    return *e_;
}

void IAcadEntity::Delete()
{
    const Call call;
    Entity& e = live();
    e.document()->erase(e);
}

void IAcadEntity::Move(const AcadPoint& from, const AcadPoint& to)
{
    const Call call;
    Entity& e = live();
    gp_Trsf t;
    t.SetTranslation(pnt(from), pnt(to));
    e.transform(t);
    e.document()->touch();
}

void IAcadEntity::Rotate3D(const AcadPoint& point1, const AcadPoint& point2, double angle)
{
    const Call call;
    Entity& e = live();
    const gp_Pnt a = pnt(point1), b = pnt(point2);
    num(angle);
    if (a.Distance(b) < 1e-12)
        refuse("Неверные данные: ось поворота");
    gp_Trsf t;
    t.SetRotation(gp_Ax1(a, gp_Vec(a, b)), angle);
    e.transform(t);
    e.document()->touch();
}

void IAcadEntity::ScaleEntity(const AcadPoint& base, double factor)
{
    const Call call;
    Entity& e = live();
    const gp_Pnt p = pnt(base);
    if (!(num(factor) > 0))
        refuse("Неверные данные: масштаб");
    gp_Trsf t;
    t.SetScale(p, factor);
    e.transform(t);
    e.document()->touch();
}

int IAcadEntity::get_color() const
{
    const Call call;
    return live().colour.index;
}

void IAcadEntity::put_color(int index)
{
    const Call call;
    Entity& e = live();
    if (index < 0 || index > 256)
        refuse("Неверные данные: номер цвета");
    e.colour = Colour::fromIndex(index);
    if (e.type() == EntityType::Solid)
        impl<SolidEntity>(e).body.clearFaceColours();
    e.document()->touch();
}

int IAcadEntity::get_Lineweight() const
{
    const Call call;
    return live().lineweight;
}

void IAcadEntity::put_Lineweight(int lineweight)
{
    const Call call;
    Entity& e = live();
    static const int allowed[] = {-3, -2, -1, 0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40,
                                  50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    if (std::find(std::begin(allowed), std::end(allowed), lineweight) == std::end(allowed))
        refuse("Неверные данные: вес линии");
    e.lineweight = lineweight;
    e.document()->touch();
}

AcadAcCmColor IAcadEntity::get_TrueColor() const
{
    const Call call;
    return AcadAcCmColor(live().colour);
}

void IAcadEntity::put_TrueColor(const AcadAcCmColor& colour)
{
    const Call call;
    Entity& e = live();
    e.colour = colour.colour();
    if (e.type() == EntityType::Solid)
        impl<SolidEntity>(e).body.clearFaceColours();
    e.document()->touch();
}

void IAcadEntity::GetBoundingBox(AcadPoint& minPoint, AcadPoint& maxPoint) const
{
    const Call call;
    const Bnd_Box box = live().boundingBox();
    if (box.IsVoid())
        refuse("Неверные данные: пустой объект");
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    minPoint = AcadPoint(x0, y0, z0);
    maxPoint = AcadPoint(x1, y1, z1);
}

QString IAcadEntity::ObjectName() const
{
    return QString::fromLatin1(live().objectName());
}

bool IAcadPolyline::supports() const { return e_ && e_->type() == EntityType::Polyline; }
bool IAcad3DPolyline::supports() const { return e_ && e_->type() == EntityType::Polyline3D; }
bool IAcadRegion::supports() const { return e_ && e_->type() == EntityType::Region; }
bool IAcad3DSolid::supports() const { return e_ && e_->type() == EntityType::Solid; }
bool IAcadLine::supports() const { return e_ && e_->type() == EntityType::Line; }
bool IAcadArc::supports() const { return e_ && e_->type() == EntityType::Arc; }
bool IAcadCircle::supports() const { return e_ && e_->type() == EntityType::Circle; }
bool IAcadMText::supports() const { return e_ && e_->type() == EntityType::MText; }

void IAcadPolyline::SetBulge(int index, double bulge)
{
    const Call call;
    auto& p = impl<PolylineEntity>(live());
    num(bulge);
    if (index < 0 || index >= static_cast<int>(p.points.size()))
        refuse("Неверный индекс", kErrBadIndex);
    p.bulges[index] = bulge;
    p.document()->touch();
}

double IAcadRegion::Area() const
{
    const Call call;
    return impl<RegionEntity>(live()).area();
}

void IAcad3DSolid::Boolean(int operation, const IAcad3DSolid& other)
{
    const Call call;
    auto& self = impl<SolidEntity>(live());
    if (!other.supports())
        refuse("Неверные данные: второе тело");
    auto& tool = impl<SolidEntity>(other.live());
    if (&tool == &self)
        refuse("Неверные данные: тело с самим собой");
    if (tool.document() != self.document())
        refuse("Неверные данные: тела разных чертежей");
    if (operation != acUnion && operation != acIntersection && operation != acSubtraction)
        refuse("Неверные данные: вид операции");
    // Within a press the operation waits, numbered; a refusal an earlier
    // run of the press met for it is raised here.
    const uint64_t number = press::nextOperation();
    switch (operation) {
    case acUnion: self.body.unite(std::move(tool.body), tool.colour, self.colour, number); break;
    case acIntersection: self.body.intersect(std::move(tool.body), number); break;
    default: self.body.subtract(std::move(tool.body), number); break;
    }
    tool.document()->erase(tool);
    self.document()->touch();
}

IAcadRegion IAcad3DSolid::SectionSolid(const AcadPoint& point1, const AcadPoint& point2, const AcadPoint& point3)
{
    const Call call;
    auto& self = impl<SolidEntity>(live());
    const gp_Pnt a = pnt(point1), b = pnt(point2), c = pnt(point3);
    const gp_Vec n = gp_Vec(a, b).Crossed(gp_Vec(a, c));
    if (n.Magnitude() < 1e-12)
        refuse("Неверные данные: точки плоскости на одной прямой");
    const gp_Pln plane(gp_Ax3(a, gp_Dir(n), gp_Dir(gp_Vec(a, b))));
    const TopoDS_Shape faces = self.body.section(plane);
    if (faces.IsNull())
        refuse("Плоскость не пересекает тело", kErrModeling);
    auto region = std::make_shared<RegionEntity>();
    region->faces = faces;
    self.document()->add(region);
    return IAcadRegion(region);
}

double IAcad3DSolid::Volume() const
{
    const Call call;
    return impl<SolidEntity>(live()).body.volume();
}

void IAcadMText::Set(const QString& property, const OleVariant& value)
{
    const Call call;
    auto& t = impl<MTextEntity>(live());
    auto number = [&]() -> double {
        if (const double* d = std::get_if<double>(&value))
            return num(*d);
        if (const int* i = std::get_if<int>(&value))
            return *i;
        refuse("Несоответствие типа");
    };
    if (property.compare(QLatin1String("Height"), Qt::CaseInsensitive) == 0) {
        const double h = number();
        if (!(h > 0))
            refuse("Неверные данные: высота текста");
        t.height = h;
    } else if (property.compare(QLatin1String("AttachmentPoint"), Qt::CaseInsensitive) == 0) {
        const int a = static_cast<int>(number());
        if (a < 1 || a > 9)
            refuse("Неверные данные: точка вставки текста");
        t.attachAt(a);
    } else if (property.compare(QLatin1String("Rotation"), Qt::CaseInsensitive) == 0) {
        t.rotation = number();
    } else if (property.compare(QLatin1String("Width"), Qt::CaseInsensitive) == 0) {
        t.width = number();
    } else if (property.compare(QLatin1String("TextString"), Qt::CaseInsensitive) == 0) {
        const QString* s = std::get_if<QString>(&value);
        if (!s)
            refuse("Несоответствие типа");
        t.text = *s;
    } else {
        refuse("Неизвестное имя", 0x80020006u);
    }
    t.document()->touch();
}

// Document and application

IAcadModelSpace IAcadDocument::ModelSpace() const
{
    const Call call;
    open(d_);
    return IAcadModelSpace(d_);
}

void IAcadDocument::SaveAs(const QString& path) const
{
    const Call call;
    open(d_).saveAs(path);
}

IAcadApplication IAcadDocument::Application() const
{
    const Call call;
    if (!d_)
        refuse("Объект не задан");
    // The application that holds the document.
    try {
        const auto app = server::activeObject(QStringLiteral("AutoCAD.Application"));
        for (const auto& d : app->documents())
            if (d == d_)
                return IAcadApplication(app);
    } catch (const EOleException&) {
    }
    refuse("Приложение недоступно", 0x800401E3u);
}

IAcadDocument IAcadApplication::ActiveDocument() const
{
    const Call call;
    if (!a_)
        refuse("Объект не задан");
    std::shared_ptr<Document> active = a_->activeDocument();
    if (!active)
        refuse("Нет открытого чертежа", kErrDisconnected);
    return IAcadDocument(std::move(active));
}

void IAcadApplication::Set(const QString& property, const OleVariant& value)
{
    const Call call;
    if (!a_)
        refuse("Объект не задан");
    if (property.compare(QLatin1String("Visible"), Qt::CaseInsensitive) != 0)
        refuse("Неизвестное имя", 0x80020006u);
    bool on = false;
    if (const bool* b = std::get_if<bool>(&value))
        on = *b;
    else if (const int* i = std::get_if<int>(&value))
        on = *i != 0;
    else
        refuse("Несоответствие типа");
    a_->setVisible(on);
}

bool IAcadApplication::Visible() const
{
    const Call call;
    return a_ && a_->visible();
}

IAcadApplication GetActiveOleObject(const QString& programId)
{
    const Call call;
    return IAcadApplication(server::activeObject(programId));
}

// The connection

void TAcadDocument::ConnectTo(const IAcadDocument& document)
{
    doc_ = document;
}

void TAcadDocument::Connect()
{
    const Call call;
    if (IsBound())
        return;
    doc_ = IAcadDocument(server::runningOrNewDocument());
}

void TAcadDocument::Disconnect()
{
    doc_ = IAcadDocument();
}

IAcadDocument TAcadDocument::bound()
{
    const Call call;
    // The drawing was closed in its window: the next call goes to the
    // program's active drawing, a new one when none is open.
    if (IsBound() && doc_.document()->closed())
        doc_ = IAcadDocument();
    if (!IsBound()) {
        try {
            Connect();
        } catch (const EOleException&) {
        }
    }
    if (!IsBound())
        throw EAssertionFailed(std::string(
            "DefaultInterface is NULL. Component is not connected to Server. You must call 'Connect' or "
            "'ConnectTo' before this operation"));
    return doc_;
}

IAcadModelSpace TAcadDocument::ModelSpace()
{
    return bound().ModelSpace();
}

IAcadApplication TAcadDocument::Application()
{
    return bound().Application();
}

} // namespace acad