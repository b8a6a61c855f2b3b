#pragma once
// Solid pieces as bytes, to hand them to a worker process and back: the
// shape in the kernel's binary form, and beside it the colour of each face
// that has one, by the face's place in the shape's map of faces (an order
// that the binary form keeps).
#include "acad/solids/body.h"

#include <string>

namespace acad::geom {

// Appends the piece to the bytes; the shape must be made (not a sweep left
// to build).
void writePiece(std::string& bytes, const SolidPiece& piece);
// Reads a piece from the bytes at `at`, moving `at` past it; throws
// std::runtime_error when the bytes end early or hold no piece.
SolidPiece readPiece(const std::string& bytes, std::size_t& at);

// Plain values in a fixed byte order (the machine's own: both ends run on
// one machine).
void writeU64(std::string& bytes, uint64_t value);
uint64_t readU64(const std::string& bytes, std::size_t& at);
void writeText(std::string& bytes, const std::string& text);
std::string readText(const std::string& bytes, std::size_t& at);

} // namespace acad::geom
