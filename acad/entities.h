#pragma once
// The entities of a drawing's model space with their geometry: polylines,
// 3D polylines, regions, solids, lines, arcs and circles, multiline texts;
// each knows its place, colour and line weight, and how it moves.
#include "acad/solids/body.h"
#include "acad/base/colour.h"

#include <QString>
#include <QStringList>

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace acad {

class Document;

enum class EntityType { Polyline, Polyline3D, Region, Solid, Line, Arc, Circle, MText };

class Entity {
public:
    explicit Entity(EntityType type) : type_(type) {}
    virtual ~Entity() = default;

    EntityType type() const { return type_; }
    Document* document() const { return document_; }
    bool erased() const { return erased_; }
    uint64_t serial() const { return serial_; }
    virtual const char* objectName() const = 0;

    Colour colour;
    int lineweight = -1; // by layer

    // A rigid motion, or a uniform scaling about a point.
    virtual void transform(const gp_Trsf& t) = 0;
    // The geometry as a shape (edges or faces); solids give their body.
    virtual TopoDS_Shape shape() const = 0;
    Bnd_Box boundingBox() const;

    // A detached copy of the entity's values (geometry, colour), and the
    // values put back from such a copy; the entity stays where it is.
    virtual std::shared_ptr<Entity> copyValues() const = 0;
    virtual void takeValues(const Entity& copy) = 0;

protected:
    // Only the values are copied, never the entity's place in a drawing.
    Entity(const Entity& other) : colour(other.colour), lineweight(other.lineweight), type_(other.type_) {}
    Entity& operator=(const Entity& other)
    {
        colour = other.colour;
        lineweight = other.lineweight;
        return *this;
    }

private:
    friend class Document;
    EntityType type_;
    Document* document_ = nullptr;
    bool erased_ = false;
    uint64_t serial_ = 0;
};

// A polyline in a plane: vertices with a bulge each.
class PolylineEntity : public Entity {
public:
    PolylineEntity() : Entity(EntityType::Polyline) {}
    const char* objectName() const override { return "AcDbPolyline"; }
    std::shared_ptr<Entity> copyValues() const override { return std::make_shared<PolylineEntity>(*this); }
    void takeValues(const Entity& copy) override { *this = static_cast<const PolylineEntity&>(copy); }
    std::vector<gp_Pnt> points;
    std::vector<double> bulges;
    gp_Dir normal{0, 0, 1};
    void transform(const gp_Trsf& t) override;
    TopoDS_Shape shape() const override;
};

class Polyline3DEntity : public Entity {
public:
    Polyline3DEntity() : Entity(EntityType::Polyline3D) {}
    const char* objectName() const override { return "AcDb3dPolyline"; }
    std::shared_ptr<Entity> copyValues() const override { return std::make_shared<Polyline3DEntity>(*this); }
    void takeValues(const Entity& copy) override { *this = static_cast<const Polyline3DEntity&>(copy); }
    std::vector<gp_Pnt> points;
    void transform(const gp_Trsf& t) override;
    TopoDS_Shape shape() const override;
};

// A region: planar faces, holes as inner loops.
class RegionEntity : public Entity {
public:
    RegionEntity() : Entity(EntityType::Region) {}
    const char* objectName() const override { return "AcDbRegion"; }
    std::shared_ptr<Entity> copyValues() const override { return std::make_shared<RegionEntity>(*this); }
    void takeValues(const Entity& copy) override { *this = static_cast<const RegionEntity&>(copy); }
    TopoDS_Shape faces;
    void transform(const gp_Trsf& t) override;
    TopoDS_Shape shape() const override { return faces; }
    double area() const;
};

class SolidEntity : public Entity {
public:
    explicit SolidEntity(SolidBody b) : Entity(EntityType::Solid), body(std::move(b)) {}
    const char* objectName() const override { return "AcDb3dSolid"; }
    std::shared_ptr<Entity> copyValues() const override { return std::make_shared<SolidEntity>(*this); }
    void takeValues(const Entity& copy) override { *this = static_cast<const SolidEntity&>(copy); }
    SolidBody body;
    void transform(const gp_Trsf& t) override { body.transform(t); }
    TopoDS_Shape shape() const override { return body.shape(); }
    // The colour of a face of shape(): its own, or the solid's.
    Colour faceColour(const TopoDS_Shape& face) const;
};

class LineEntity : public Entity {
public:
    LineEntity() : Entity(EntityType::Line) {}
    const char* objectName() const override { return "AcDbLine"; }
    std::shared_ptr<Entity> copyValues() const override { return std::make_shared<LineEntity>(*this); }
    void takeValues(const Entity& copy) override { *this = static_cast<const LineEntity&>(copy); }
    gp_Pnt start, end;
    void transform(const gp_Trsf& t) override;
    TopoDS_Shape shape() const override;
};

// An arc runs counter-clockwise about the Z axis of its position from the
// start angle to the end angle; a circle is a whole turn.
class ArcEntity : public Entity {
public:
    explicit ArcEntity(EntityType type = EntityType::Arc) : Entity(type) {}
    const char* objectName() const override { return type() == EntityType::Arc ? "AcDbArc" : "AcDbCircle"; }
    std::shared_ptr<Entity> copyValues() const override { return std::make_shared<ArcEntity>(*this); }
    void takeValues(const Entity& copy) override { *this = static_cast<const ArcEntity&>(copy); }
    gp_Ax2 position;
    double radius = 0;
    double startAngle = 0, endAngle = 0;
    void transform(const gp_Trsf& t) override;
    TopoDS_Shape shape() const override;
};

class MTextEntity : public Entity {
public:
    MTextEntity() : Entity(EntityType::MText) {}
    const char* objectName() const override { return "AcDbMText"; }
    std::shared_ptr<Entity> copyValues() const override { return std::make_shared<MTextEntity>(*this); }
    void takeValues(const Entity& copy) override { *this = static_cast<const MTextEntity&>(copy); }
    gp_Pnt insertion;
    gp_Dir normal{0, 0, 1};
    double width = 0;
    double height = 2.5;
    int attachment = 1; // top left
    double rotation = 0;
    QString text;
    void transform(const gp_Trsf& t) override;
    TopoDS_Shape shape() const override;

    // The text is laid out in a box as wide as `width`: it wraps at blanks.
    // Every character, blank included, advances kAdvance times the height; a
    // word that would end beyond the width starts a new line and the blanks
    // before it are dropped; a word wider than the box overflows it on a
    // line of its own. A paragraph break ("\P" or a line feed) always starts
    // a new line; a width of 0 breaks at paragraph breaks only, the box then
    // as wide as the longest line. Lines stand kLineSpacing times the height
    // apart, so the box is as tall as the first line plus that spacing for
    // each further line.
    static constexpr double kAdvance = 0.72;
    static constexpr double kLineSpacing = 5.0 / 3.0;
    QStringList lines() const;
    double boxWidth() const;
    double boxHeight() const;
    // The directions of the text in its plane: along the lines (the rotation
    // about the normal) and up the box.
    gp_Dir xDirection() const;
    gp_Dir yDirection() const;
    // The box's corners. The insertion point is the box's point named by
    // the attachment (1 to 9: top, middle, bottom rows of left, centre and
    // right), so the box turns with the rotation about the insertion point.
    gp_Pnt upperLeft() const;
    gp_Pnt boxPoint(int attachment) const;
    // Names another point of the box as the insertion point; the box stays.
    void attachAt(int newAttachment);
};

} // namespace acad
