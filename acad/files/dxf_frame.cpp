// The DXF file's frame: header, tables, blocks and objects, each with its owner.
#include "acad/files/dxf_frame.h"

#include <dl_dxf.h>

#include <initializer_list>
#include <utility>

namespace acad::dxf {

namespace {

// The frame's own handles, all below the first entity's.
enum Handle : unsigned {
    None = 0,
    BlockRecords = 0x1,
    Layers = 0x2,
    Styles = 0x3,
    Linetypes = 0x5,
    Views = 0x6,
    Ucss = 0x7,
    Viewports = 0x8,
    Applications = 0x9,
    DimensionStyles = 0xA,
    RootDictionary = 0xC,
    Groups = 0xD,
    PlotStyleNames = 0xE,
    NormalPlotStyle = 0xF,
    Layer0 = 0x10,
    StandardStyle = 0x11,
    AcadApplication = 0x12,
    ByBlock = 0x14,
    ByLayer = 0x15,
    Continuous = 0x16,
    MlineStyles = 0x17,
    StandardMlineStyle = 0x18,
    PlotSettings = 0x19,
    Layouts = 0x1A,
    PaperSpaceRecord = 0x1B,
    PaperSpaceBlock = 0x1C,
    PaperSpaceEnd = 0x1D,
    Layout1 = 0x1E,
    ModelSpaceRecord = 0x1F,
    ModelSpaceBlock = 0x20,
    ModelSpaceEnd = 0x21,
    ModelLayout = 0x22,
    PaperSpace0Record = 0x23,
    PaperSpace0Block = 0x24,
    PaperSpace0End = 0x25,
    Layout2 = 0x26,
    StandardDimensionStyle = 0x27,
    ActiveViewport = 0x29,
    Variables = 0x2A,
    DimAssoc = 0x2B,
    HideText = 0x2C,
};

// The start of an object: its type, its handle and its owner's.
void object(const DL_Writer& dw, const char* type, unsigned handle, unsigned owner, int handleCode = 5)
{
    dw.dxfString(0, type);
    dw.dxfHex(handleCode, static_cast<int>(handle));
    dw.dxfHex(330, static_cast<int>(owner));
}

void point(const DL_Writer& dw, int code, double x, double y)
{
    dw.dxfReal(code, x);
    dw.dxfReal(code + 10, y);
}

void table(const DL_Writer& dw, const char* name, unsigned handle, int entries)
{
    dw.dxfString(0, "TABLE");
    dw.dxfString(2, name);
    dw.dxfHex(5, static_cast<int>(handle));
    dw.dxfHex(330, None);
    dw.dxfString(100, "AcDbSymbolTable");
    dw.dxfInt(70, entries);
}

// A table's record: its handle, its table as owner, its subclass and name.
void record(const DL_Writer& dw, const char* type, unsigned handle, unsigned owner, const char* subclass,
            const char* name, int handleCode = 5)
{
    object(dw, type, handle, owner, handleCode);
    dw.dxfString(100, "AcDbSymbolTableRecord");
    dw.dxfString(100, subclass);
    dw.dxfString(2, name);
    dw.dxfInt(70, 0);
}

void tables(const DL_Writer& dw)
{
    dw.dxfString(0, "SECTION");
    dw.dxfString(2, "TABLES");

    table(dw, "VPORT", Viewports, 1);
    record(dw, "VPORT", ActiveViewport, Viewports, "AcDbViewportTableRecord", "*Active");
    point(dw, 10, 0, 0);   // lower left corner of the window
    point(dw, 11, 1, 1);   // upper right corner
    point(dw, 12, 286.3055555555555, 148.5); // view centre
    point(dw, 13, 0, 0);   // snap base
    point(dw, 14, 10, 10); // snap spacing
    point(dw, 15, 10, 10); // grid spacing
    dw.dxfReal(16, 0);     // view direction
    dw.dxfReal(26, 0);
    dw.dxfReal(36, 1);
    dw.dxfReal(17, 0); // view target
    dw.dxfReal(27, 0);
    dw.dxfReal(37, 0);
    dw.dxfReal(40, 297);              // view height
    dw.dxfReal(41, 1.92798353909465); // aspect ratio
    dw.dxfReal(42, 50);               // lens length
    dw.dxfReal(43, 0);
    dw.dxfReal(44, 0);
    dw.dxfReal(50, 0);
    dw.dxfReal(51, 0);
    dw.dxfInt(71, 0);
    dw.dxfInt(72, 100);
    dw.dxfInt(73, 1);
    dw.dxfInt(74, 3);
    dw.dxfInt(75, 1);
    dw.dxfInt(76, 1);
    dw.dxfInt(77, 0);
    dw.dxfInt(78, 0);
    dw.dxfInt(281, 0);
    dw.dxfInt(65, 1);
    dw.dxfReal(110, 0); // UCS origin and axes: the world's
    dw.dxfReal(120, 0);
    dw.dxfReal(130, 0);
    dw.dxfReal(111, 1);
    dw.dxfReal(121, 0);
    dw.dxfReal(131, 0);
    dw.dxfReal(112, 0);
    dw.dxfReal(122, 1);
    dw.dxfReal(132, 0);
    dw.dxfInt(79, 0);
    dw.dxfReal(146, 0);
    dw.dxfString(0, "ENDTAB");

    table(dw, "LTYPE", Linetypes, 3);
    const struct {
        Handle handle;
        const char *name, *description;
    } linetypes[] = {{ByBlock, "ByBlock", ""}, {ByLayer, "ByLayer", ""}, {Continuous, "Continuous", "Solid line"}};
    for (const auto& l : linetypes) {
        record(dw, "LTYPE", l.handle, Linetypes, "AcDbLinetypeTableRecord", l.name);
        dw.dxfString(3, l.description);
        dw.dxfInt(72, 65);
        dw.dxfInt(73, 0);
        dw.dxfReal(40, 0);
    }
    dw.dxfString(0, "ENDTAB");

    // Layer 0 as a new drawing has it: colour 7, the default lineweight.
    table(dw, "LAYER", Layers, 1);
    record(dw, "LAYER", Layer0, Layers, "AcDbLayerTableRecord", "0");
    dw.dxfInt(62, 7);
    dw.dxfString(6, "Continuous");
    dw.dxfInt(370, -3);
    dw.dxfHex(390, NormalPlotStyle);
    dw.dxfString(0, "ENDTAB");

    table(dw, "STYLE", Styles, 1);
    record(dw, "STYLE", StandardStyle, Styles, "AcDbTextStyleTableRecord", "Standard");
    dw.dxfReal(40, 0);
    dw.dxfReal(41, 1);
    dw.dxfReal(50, 0);
    dw.dxfInt(71, 0);
    dw.dxfReal(42, 2.5);
    dw.dxfString(3, "txt");
    dw.dxfString(4, "");
    dw.dxfString(0, "ENDTAB");

    table(dw, "VIEW", Views, 0);
    dw.dxfString(0, "ENDTAB");
    table(dw, "UCS", Ucss, 0);
    dw.dxfString(0, "ENDTAB");

    table(dw, "APPID", Applications, 1);
    record(dw, "APPID", AcadApplication, Applications, "AcDbRegAppTableRecord", "ACAD");
    dw.dxfString(0, "ENDTAB");

    table(dw, "DIMSTYLE", DimensionStyles, 1);
    dw.dxfString(100, "AcDbDimStyleTable");
    dw.dxfInt(71, 0);
    record(dw, "DIMSTYLE", StandardDimensionStyle, DimensionStyles, "AcDbDimStyleTableRecord", "Standard", 105);
    dw.dxfReal(41, 1);
    dw.dxfReal(42, 1);
    dw.dxfReal(43, 3.75);
    dw.dxfReal(44, 1);
    dw.dxfInt(73, 0);
    dw.dxfInt(74, 0);
    dw.dxfInt(77, 1);
    dw.dxfInt(78, 8);
    dw.dxfReal(140, 1);
    dw.dxfReal(141, 2.5);
    dw.dxfReal(143, 0.03937007874016);
    dw.dxfReal(147, 1);
    dw.dxfInt(171, 3);
    dw.dxfInt(172, 1);
    dw.dxfInt(271, 2);
    dw.dxfInt(272, 2);
    dw.dxfInt(274, 3);
    dw.dxfInt(278, 44);
    dw.dxfInt(283, 0);
    dw.dxfInt(284, 8);
    dw.dxfHex(340, StandardStyle);
    dw.dxfString(0, "ENDTAB");

    table(dw, "BLOCK_RECORD", BlockRecords, 3);
    const struct {
        Handle record, layout;
        const char* name;
    } spaces[] = {{ModelSpaceRecord, ModelLayout, "*Model_Space"},
                  {PaperSpaceRecord, Layout1, "*Paper_Space"},
                  {PaperSpace0Record, Layout2, "*Paper_Space0"}};
    for (const auto& s : spaces) {
        object(dw, "BLOCK_RECORD", s.record, BlockRecords);
        dw.dxfString(100, "AcDbSymbolTableRecord");
        dw.dxfString(100, "AcDbBlockTableRecord");
        dw.dxfString(2, s.name);
        dw.dxfHex(340, s.layout);
    }
    dw.dxfString(0, "ENDTAB");
    dw.dxfString(0, "ENDSEC");
}

void blocks(const DL_Writer& dw)
{
    dw.dxfString(0, "SECTION");
    dw.dxfString(2, "BLOCKS");
    const struct {
        Handle record, begin, end;
        const char* name;
        bool paper;
    } spaces[] = {{ModelSpaceRecord, ModelSpaceBlock, ModelSpaceEnd, "*Model_Space", false},
                  {PaperSpaceRecord, PaperSpaceBlock, PaperSpaceEnd, "*Paper_Space", true},
                  {PaperSpace0Record, PaperSpace0Block, PaperSpace0End, "*Paper_Space0", false}};
    for (const auto& s : spaces) {
        object(dw, "BLOCK", s.begin, s.record);
        dw.dxfString(100, "AcDbEntity");
        if (s.paper)
            dw.dxfInt(67, 1);
        dw.dxfString(8, "0");
        dw.dxfString(100, "AcDbBlockBegin");
        dw.dxfString(2, s.name);
        dw.dxfInt(70, 0);
        dw.dxfReal(10, 0);
        dw.dxfReal(20, 0);
        dw.dxfReal(30, 0);
        dw.dxfString(3, s.name);
        dw.dxfString(1, "");
        object(dw, "ENDBLK", s.end, s.record);
        dw.dxfString(100, "AcDbEntity");
        if (s.paper)
            dw.dxfInt(67, 1);
        dw.dxfString(8, "0");
        dw.dxfString(100, "AcDbBlockEnd");
    }
    dw.dxfString(0, "ENDSEC");
}

struct Entry {
    const char* name;
    Handle handle;
};

void dictionary(const DL_Writer& dw, unsigned handle, unsigned owner, std::initializer_list<Entry> entries,
                const char* type = "DICTIONARY")
{
    object(dw, type, handle, owner);
    dw.dxfString(100, "AcDbDictionary");
    dw.dxfInt(281, 1);
    for (const Entry& e : entries) {
        dw.dxfString(3, e.name);
        dw.dxfHex(350, e.handle);
    }
}

struct Layout {
    Handle handle, record;
    const char* name;
    int tab;
    bool model;
};

void layout(const DL_Writer& dw, const Layout& l)
{
    object(dw, "LAYOUT", l.handle, Layouts);
    dw.dxfString(100, "AcDbPlotSettings");
    dw.dxfString(1, "");
    dw.dxfString(2, "none_device");
    dw.dxfString(4, "");
    dw.dxfString(6, "");
    for (int code = 40; code <= 49; ++code)
        dw.dxfReal(code, 0);
    dw.dxfReal(140, 0);
    dw.dxfReal(141, 0);
    dw.dxfReal(142, 1);
    dw.dxfReal(143, 1);
    dw.dxfInt(70, l.model ? 1712 : 688);
    dw.dxfInt(72, 0);
    dw.dxfInt(73, 0);
    dw.dxfInt(74, l.model ? 0 : 5);
    dw.dxfString(7, "");
    dw.dxfInt(75, l.model ? 0 : 16);
    dw.dxfReal(147, 1);
    dw.dxfReal(148, 0);
    dw.dxfReal(149, 0);
    dw.dxfString(100, "AcDbLayout");
    dw.dxfString(1, l.name);
    dw.dxfInt(70, 1);
    dw.dxfInt(71, l.tab);
    const bool a3 = l.tab == 1; // the first paper layout: an A3 sheet
    point(dw, 10, 0, 0);
    point(dw, 11, a3 ? 420 : 12, a3 ? 297 : 9);
    dw.dxfReal(12, 0);
    dw.dxfReal(22, 0);
    dw.dxfReal(32, 0);
    const double extent = a3 ? 1e20 : 0;
    dw.dxfReal(14, extent);
    dw.dxfReal(24, extent);
    dw.dxfReal(34, extent);
    dw.dxfReal(15, -extent);
    dw.dxfReal(25, -extent);
    dw.dxfReal(35, -extent);
    dw.dxfReal(146, 0);
    dw.dxfReal(13, 0);
    dw.dxfReal(23, 0);
    dw.dxfReal(33, 0);
    dw.dxfReal(16, 1);
    dw.dxfReal(26, 0);
    dw.dxfReal(36, 0);
    dw.dxfReal(17, 0);
    dw.dxfReal(27, 1);
    dw.dxfReal(37, 0);
    dw.dxfInt(76, 0);
    dw.dxfHex(330, l.record); // the layout's block
}

} // namespace

unsigned Frame::modelSpace()
{
    return ModelSpaceRecord;
}

void Frame::writeHead(const DL_Writer& dw) const
{
    // The library's name and version, as its own writer puts them first:
    // its reader takes the angles of a file without them for radians (or
    // not, by chance), and programs built on it read the user's files.
    dw.comment("dxflib " DL_VERSION);
    dw.dxfString(0, "SECTION");
    dw.dxfString(2, "HEADER");
    dw.dxfString(9, "$ACADVER");
    dw.dxfString(1, "AC1015");
    dw.dxfString(9, "$HANDSEED");
    dw.dxfHex(5, static_cast<int>(next_));
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4); // millimetres
    dw.dxfString(9, "$MEASUREMENT");
    dw.dxfInt(70, 1); // metric
    dw.dxfString(0, "ENDSEC");
    tables(dw);
    blocks(dw);
    dw.dxfString(0, "SECTION");
    dw.dxfString(2, "ENTITIES");
}

void Frame::writeTail(const DL_Writer& dw) const
{
    dw.dxfString(0, "ENDSEC");
    dw.dxfString(0, "SECTION");
    dw.dxfString(2, "OBJECTS");
    dictionary(dw, RootDictionary, None,
               {{"ACAD_GROUP", Groups},
                {"ACAD_LAYOUT", Layouts},
                {"ACAD_MLINESTYLE", MlineStyles},
                {"ACAD_PLOTSETTINGS", PlotSettings},
                {"ACAD_PLOTSTYLENAME", PlotStyleNames},
                {"AcDbVariableDictionary", Variables}});
    dictionary(dw, Groups, RootDictionary, {});
    dictionary(dw, PlotStyleNames, RootDictionary, {{"Normal", NormalPlotStyle}}, "ACDBDICTIONARYWDFLT");
    dw.dxfString(100, "AcDbDictionaryWithDefault");
    dw.dxfHex(340, NormalPlotStyle);
    object(dw, "ACDBPLACEHOLDER", NormalPlotStyle, PlotStyleNames);

    dictionary(dw, MlineStyles, RootDictionary, {{"Standard", StandardMlineStyle}});
    object(dw, "MLINESTYLE", StandardMlineStyle, MlineStyles);
    dw.dxfString(100, "AcDbMlineStyle");
    dw.dxfString(2, "Standard");
    dw.dxfInt(70, 0);
    dw.dxfString(3, "");
    dw.dxfInt(62, 256);
    dw.dxfReal(51, 90);
    dw.dxfReal(52, 90);
    dw.dxfInt(71, 2);
    for (const double offset : {0.5, -0.5}) {
        dw.dxfReal(49, offset);
        dw.dxfInt(62, 256);
        dw.dxfString(6, "BYLAYER");
    }

    dictionary(dw, PlotSettings, RootDictionary, {});
    dictionary(dw, Layouts, RootDictionary, {{"Layout1", Layout1}, {"Layout2", Layout2}, {"Model", ModelLayout}});
    layout(dw, {Layout1, PaperSpaceRecord, "Layout1", 1, false});
    layout(dw, {ModelLayout, ModelSpaceRecord, "Model", 0, true});
    layout(dw, {Layout2, PaperSpace0Record, "Layout2", 2, false});

    dictionary(dw, Variables, RootDictionary, {{"DIMASSOC", DimAssoc}, {"HIDETEXT", HideText}});
    for (const auto& [handle, value] : {std::pair{DimAssoc, "2"}, std::pair{HideText, "1"}}) {
        object(dw, "DICTIONARYVAR", handle, Variables);
        dw.dxfString(100, "DictionaryVariables");
        dw.dxfInt(280, 0);
        dw.dxfString(1, value);
    }
    dw.dxfString(0, "ENDSEC");
    dw.dxfString(0, "EOF");
}

} // namespace acad::dxf
