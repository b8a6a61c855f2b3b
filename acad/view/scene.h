#pragma once
// What the drawing window shows of each entity: a presentation object of
// OpenCASCADE's interactive services, and a short description of the
// entity's state that tells when the presentation has gone out of date.
#include "acad/model.h"

#include <AIS_InteractiveObject.hxx>
#include <Bnd_Box.hxx>
#include <Quantity_Color.hxx>
#include <TopoDS_Shape.hxx>

#include <QString>

#include <cstddef>
#include <vector>

namespace acad::view {

// The colour on screen; by-layer and by-block entities show a light grey
// that reads as white on the dark background.
Quantity_Color screenColour(const Colour& colour);

// Line width in pixels for a lineweight in hundredths of a millimetre:
// thin up to 0.25 mm, then a pixel more for each further 0.25 mm (at most 4).
double lineWidth(int lineweight);

// Everything a presentation depends on. Shapes compare by identity: the
// drawing layer replaces a shape whenever it changes one.
struct EntityState {
    EntityType type = EntityType::Line;
    Colour colour;
    int lineweight = -1;
    std::vector<TopoDS_Shape> shapes;
    std::size_t faceColourCount = 0;
    std::vector<double> numbers;
    QString text;

    bool operator==(const EntityState& other) const;
};

// The state as it stands. For a solid, the pieces as they are: fused or not.
EntityState stateOf(const Entity& entity);

// Fuses a solid's pending pieces so it shows as one body. When the kernel
// refuses, the pieces stay and show side by side; returns false then.
bool resolveSolid(const SolidEntity& solid);

// The box of what the entity shows.
Bnd_Box boxOf(const Entity& entity);

// The presentation of an entity, meshed with a chordal deviation of
// `deflection`; null when there is nothing to show. Throws the kernel's
// Standard_Failure when it cannot make the geometry.
Handle(AIS_InteractiveObject) presentationOf(const Entity& entity, double deflection);

// The presentations of a solid made ready to show on any thread (a press's
// own, while the window stays alive): its shape meshed, in parallel, and cut
// into parts of at most `facesPerPart` faces, each part a presentation of its
// own that the window shows in one turn of its event loop. A solid of no
// more faces is one part, its presentation as presentationOf makes it.
// Empty when the press is stopped meanwhile or there is nothing to show.
std::vector<Handle(AIS_InteractiveObject)> solidParts(const SolidEntity& solid, double deflection, int facesPerPart);

// The length of the box's diagonal (0 for an empty box).
double diagonal(const Bnd_Box& box);
// The chordal deviation of the mesh of an entity with that box, in a model
// with a box of that diagonal: a part of the entity's size; entities much
// smaller than the model are meshed as if they were a twentieth of it.
double deflectionOf(const Bnd_Box& box, double modelSize);

// The display mode a presentation is shown in.
int displayModeOf(const Entity& entity);

// Bodies that overlap may share faces (a ring lying in its groove), and
// where faces coincide the two would flicker in turn. Each body stands at a
// depth level, the number of earlier bodies whose boxes its own box meets
// (at most kDepthLevels - 1): the faces of a body are pushed back in depth a
// little less the higher its level, so where faces coincide the later body
// shows, as the later entity of a drawing does. The edges of every body stay
// in front of every face.
constexpr int kDepthLevels = 4;
void setDepthLevel(const Handle(AIS_InteractiveObject)& presentation, int level);

} // namespace acad::view
