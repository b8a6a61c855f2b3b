#pragma once
// Bodies that wait on the same work: built from the same pieces by the same
// operations with the same other bodies, only moved differently at the end
// (a cap's ribs, each built anew and turned into its place). One of them is
// made; the others are its result moved into their places.
#include "acad/solids/body.h"

#include <gp_Trsf.hxx>

#include <optional>

namespace acad {

class SameWork {
public:
    // The move from the first body's result to the second's, when the two
    // wait on the same work up to the moves that end it; nothing otherwise
    // (or when nothing waits on either).
    static std::optional<gp_Trsf> motion(const SolidBody& made, const SolidBody& copy);
    // The copy made of the made body's result, moved.
    static void takeMade(const SolidBody& made, const gp_Trsf& motion, const SolidBody& copy);
};

} // namespace acad
