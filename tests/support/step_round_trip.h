#pragma once
// A drawing saved as STEP and read back with the kernel's own reader (with
// colours), compared with the drawing solid by solid: as many solids, each
// valid, each volume within a millionth, and every face read back in the
// colour the drawing shows at that place.
#include "acad/model.h"

#include <BOPTools_AlgoTools3D.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IntTools_Context.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace step_round_trip {

using Rgb = std::optional<std::array<int, 3>>;

inline Rgb rgbOf(const acad::Colour& c)
{
    if (c.kind != acad::Colour::Kind::Index && c.kind != acad::Colour::Kind::Rgb)
        return std::nullopt;
    const auto rgb = c.rgb();
    return std::array<int, 3>{rgb[0], rgb[1], rgb[2]};
}

inline Rgb rgbOf(const Quantity_Color& q)
{
    double r, g, b;
    q.Values(r, g, b, Quantity_TOC_sRGB);
    return std::array<int, 3>{int(std::lround(r * 255)), int(std::lround(g * 255)), int(std::lround(b * 255))};
}

inline std::string text(const Rgb& c)
{
    return c ? std::to_string((*c)[0]) + "," + std::to_string((*c)[1]) + "," + std::to_string((*c)[2]) : "none";
}

inline std::vector<TopoDS_Shape> solidsOf(const TopoDS_Shape& shape)
{
    std::vector<TopoDS_Shape> out;
    for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next())
        out.push_back(e.Current());
    return out;
}

inline double volumeOf(const TopoDS_Shape& solid)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(solid, props, 1e-9, true);
    return props.Mass();
}

// The solids of the drawing as it saves them: a union the kernel refused
// goes as its pieces.
inline TopoDS_Shape drawnShape(const acad::SolidEntity& e)
{
    try {
        return e.body.shape();
    } catch (const std::exception&) {
        return e.body.piecesCompound();
    }
}

// The faces of a drawn solid with their boxes, to find the face at a point.
struct DrawnFaces {
    explicit DrawnFaces(const acad::SolidEntity& e) : entity(e)
    {
        for (TopExp_Explorer x(drawnShape(e), TopAbs_FACE); x.More(); x.Next()) {
            Bnd_Box box;
            BRepBndLib::Add(x.Current(), box);
            box.Enlarge(1e-3);
            faces.push_back({x.Current(), box});
        }
    }
    // The colour the drawing shows at a point of its surface; nothing when
    // no face lies within `tolerance` of it.
    std::optional<Rgb> colourAt(const gp_Pnt& p, double tolerance) const
    {
        const TopoDS_Vertex v = BRepBuilderAPI_MakeVertex(p);
        double best = tolerance;
        const TopoDS_Shape* nearest = nullptr;
        for (const auto& [face, box] : faces) {
            if (box.IsOut(p))
                continue;
            BRepExtrema_DistShapeShape d(v, face);
            if (d.IsDone() && d.Value() <= best) {
                best = d.Value();
                nearest = &face;
            }
        }
        if (!nearest)
            return std::nullopt;
        return rgbOf(entity.faceColour(*nearest));
    }
    const acad::SolidEntity& entity;
    std::vector<std::pair<TopoDS_Shape, Bnd_Box>> faces;
};

// Saves the drawing as `path` and compares what the reader makes of the
// file with the drawing's solids, in their order.
inline void expectSameSolids(acad::Document& document, const QString& path, const std::string& where)
{
    SCOPED_TRACE(where);
    document.saveAs(path);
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
    std::vector<TDF_Label> readSolids;
    for (const TDF_Label& label : free)
        if (!solidsOf(XCAFDoc_ShapeTool::GetShape(label)).empty())
            readSolids.push_back(label);

    std::vector<const acad::SolidEntity*> drawn;
    for (const auto& e : document.entities())
        if (!e->erased() && e->type() == acad::EntityType::Solid)
            drawn.push_back(static_cast<const acad::SolidEntity*>(e.get()));
    ASSERT_EQ(readSolids.size(), drawn.size()) << "solid entities read back";

    Handle(IntTools_Context) context = new IntTools_Context;
    for (std::size_t k = 0; k < drawn.size(); ++k) {
        SCOPED_TRACE("solid entity " + std::to_string(k));
        const acad::SolidEntity& entity = *drawn[k];
        const TopoDS_Shape back = XCAFDoc_ShapeTool::GetShape(readSolids[k]);
        const auto solidsBack = solidsOf(back);
        const auto solidsDrawn = solidsOf(drawnShape(entity));
        ASSERT_EQ(solidsBack.size(), solidsDrawn.size()) << "solids in the entity";
        std::vector<double> volumesBack, volumesDrawn;
        for (const TopoDS_Shape& s : solidsBack) {
            EXPECT_TRUE(BRepCheck_Analyzer(s).IsValid()) << "a solid read back is not valid";
            volumesBack.push_back(volumeOf(s));
        }
        for (const TopoDS_Shape& s : solidsDrawn)
            volumesDrawn.push_back(volumeOf(s));
        std::sort(volumesBack.begin(), volumesBack.end());
        std::sort(volumesDrawn.begin(), volumesDrawn.end());
        for (std::size_t i = 0; i < volumesBack.size(); ++i)
            EXPECT_NEAR(volumesBack[i], volumesDrawn[i], 1e-6 * std::fabs(volumesDrawn[i])) << "solid " << i;

        // Every face read back, at a point inside it: its own colour, else
        // its solid's, else its entity's, against the drawing's there.
        Quantity_Color entityColour;
        const bool entityColoured = colours->GetColor(readSolids[k], XCAFDoc_ColorSurf, entityColour);
        const DrawnFaces faces(entity);
        int checked = 0, mismatched = 0;
        for (const TopoDS_Shape& solid : solidsBack) {
            Quantity_Color solidColour;
            const bool solidColoured = colours->GetColor(solid, XCAFDoc_ColorSurf, solidColour);
            for (TopExp_Explorer x(solid, TopAbs_FACE); x.More(); x.Next()) {
                const TopoDS_Face face = TopoDS::Face(x.Current());
                gp_Pnt p;
                gp_Pnt2d uv;
                if (BOPTools_AlgoTools3D::PointInFace(face, p, uv, context) != 0)
                    continue;
                Quantity_Color q;
                const Rgb got = colours->GetColor(face, XCAFDoc_ColorSurf, q) ? rgbOf(q)
                                : solidColoured                                ? rgbOf(solidColour)
                                : entityColoured                               ? rgbOf(entityColour)
                                                                               : Rgb();
                const std::optional<Rgb> expected = faces.colourAt(p, 1e-4);
                ++checked;
                if (!expected) {
                    ADD_FAILURE() << "a face read back at (" << p.X() << ", " << p.Y() << ", " << p.Z()
                                  << ") lies on no face of the drawing";
                } else if (got != *expected && ++mismatched <= 5) {
                    ADD_FAILURE() << "face at (" << p.X() << ", " << p.Y() << ", " << p.Z() << "): read back "
                                  << text(got) << ", drawn " << text(*expected);
                }
            }
        }
        EXPECT_EQ(mismatched, 0) << "faces of another colour, of " << checked;
        EXPECT_GT(checked, 0);
    }
}

} // namespace step_round_trip
