// Solid pieces as bytes for the worker processes.
#include "acad/solids/piece_io.h"

#include <BinTools.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <cstring>
#include <sstream>
#include <stdexcept>

namespace acad::geom {

void writeU64(std::string& bytes, uint64_t value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

uint64_t readU64(const std::string& bytes, std::size_t& at)
{
    uint64_t value = 0;
    if (bytes.size() < at + sizeof value)
        throw std::runtime_error("piece bytes end early");
    std::memcpy(&value, bytes.data() + at, sizeof value);
    at += sizeof value;
    return value;
}

void writeText(std::string& bytes, const std::string& text)
{
    writeU64(bytes, text.size());
    bytes.append(text);
}

std::string readText(const std::string& bytes, std::size_t& at)
{
    const uint64_t n = readU64(bytes, at);
    if (bytes.size() - at < n)
        throw std::runtime_error("piece bytes end early");
    std::string text = bytes.substr(at, n);
    at += n;
    return text;
}

namespace {

// A colour as eight bytes: kind, red, green, blue, then the index.
uint64_t packed(const Colour& c)
{
    return uint64_t(c.kind) | uint64_t(c.r) << 8 | uint64_t(c.g) << 16 | uint64_t(c.b) << 24 |
           uint64_t(uint32_t(c.index)) << 32;
}

Colour unpacked(uint64_t v)
{
    Colour c;
    c.kind = static_cast<Colour::Kind>(v & 0xff);
    c.r = uint8_t(v >> 8);
    c.g = uint8_t(v >> 16);
    c.b = uint8_t(v >> 24);
    c.index = int(uint32_t(v >> 32));
    return c;
}

} // namespace

void writePiece(std::string& bytes, const SolidPiece& piece)
{
    std::ostringstream shape(std::ios::binary);
    BinTools::Write(piece.shape, shape, Standard_False, Standard_False, BinTools_FormatVersion_CURRENT);
    writeText(bytes, shape.str());
    // Only the faces with a colour or a label, each by its place in the map.
    TopTools_IndexedMapOfShape faces;
    if (!piece.colours.empty() || !piece.labels.empty())
        TopExp::MapShapes(piece.shape, TopAbs_FACE, faces);
    std::string coloured, labelled;
    uint64_t colours = 0, labels = 0;
    for (int i = 1; i <= faces.Extent(); ++i) {
        if (const Colour* c = piece.colours.find(faces(i))) {
            writeU64(coloured, uint64_t(i));
            writeU64(coloured, packed(*c));
            ++colours;
        }
        if (const int* l = piece.labels.find(faces(i))) {
            writeU64(labelled, uint64_t(i));
            writeU64(labelled, uint64_t(int64_t(*l)));
            ++labels;
        }
    }
    writeU64(bytes, colours);
    bytes.append(coloured);
    writeU64(bytes, labels);
    bytes.append(labelled);
    // The volume, when known for this shape.
    const bool known = !piece.volumeOf.IsNull() && piece.volumeOf == piece.shape.TShape() &&
                       piece.volumeOrientation == piece.shape.Orientation();
    double volume = known ? piece.volume : -1;
    uint64_t raw;
    std::memcpy(&raw, &volume, sizeof raw);
    writeU64(bytes, raw);
}

SolidPiece readPiece(const std::string& bytes, std::size_t& at)
{
    SolidPiece piece;
    std::istringstream shape(readText(bytes, at), std::ios::binary);
    BinTools::Read(piece.shape, shape);
    if (piece.shape.IsNull())
        throw std::runtime_error("piece bytes hold no shape");
    TopTools_IndexedMapOfShape faces;
    auto face = [&](uint64_t i) -> const TopoDS_Shape& {
        if (faces.IsEmpty())
            TopExp::MapShapes(piece.shape, TopAbs_FACE, faces);
        if (i < 1 || i > uint64_t(faces.Extent()))
            throw std::runtime_error("piece bytes name a face the shape lacks");
        return faces(int(i));
    };
    for (uint64_t k = 0, n = readU64(bytes, at); k < n; ++k) {
        const uint64_t i = readU64(bytes, at);
        piece.colours.set(face(i), unpacked(readU64(bytes, at)));
    }
    for (uint64_t k = 0, n = readU64(bytes, at); k < n; ++k) {
        const uint64_t i = readU64(bytes, at);
        piece.labels.set(face(i), int(int64_t(readU64(bytes, at))));
    }
    const uint64_t raw = readU64(bytes, at);
    double volume;
    std::memcpy(&volume, &raw, sizeof volume);
    if (volume >= 0)
        knowVolume(piece, volume);
    return piece;
}

} // namespace acad::geom
