#pragma once
// The frame of a saved DXF file (AutoCAD 2000) around its entities: the
// header, the tables (viewport, line types, layer 0, the text style, the
// application, the dimension style, the blocks' records), the model and
// paper space blocks, and the objects that readers look for (the root
// dictionary and those it holds, the layouts, the multiline style, the plot
// style placeholder). Every table, record, block, entity and object carries
// its handle and its owner's handle, as strict readers check them.
#include <dl_writer.h>

namespace acad::dxf {

class Frame {
public:
    // A new handle, for an entity; entities are numbered after the frame's
    // own objects.
    unsigned next() { return next_++; }
    // The owner of the entities: the model space's block record.
    static unsigned modelSpace();

    // The header, the tables and the blocks, up to the entities; written once
    // every handle is given out, the header holding the next free one.
    void writeHead(const DL_Writer& dw) const;
    // The objects and the end of the file.
    void writeTail(const DL_Writer& dw) const;

private:
    unsigned next_ = 0x30;
};

} // namespace acad::dxf
