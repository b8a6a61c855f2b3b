#pragma once
// A DXF file read back with the DXF library's own reader: each entity with
// its kind, attributes (layer, colour, true colour, lineweight), its numbers,
// a polyline's vertices and flags, a text's string. A text's numbers:
// insertion point, height, box width, attachment, direction (x, y) and the
// turn in radians, which the library reads from the file's degrees. And the
// file compared with the drawing it was saved from.
#include "acad/base/fpu.h"
#include "acad/files/dxf.h"
#include "acad/model.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <string>
#include <vector>

struct Read : DL_CreationAdapter {
    struct Item {
        std::string kind;
        DL_Attributes attributes;
        std::vector<double> values;
        std::vector<DL_VertexData> vertices;
        int flags = 0;
        std::string text;
        double normalZ = 1;
    };
    std::vector<Item> items;
    // The layers: name, colour and lineweight.
    struct Layer {
        std::string name;
        int colour, lineweight;
    };
    std::vector<Layer> layers;
    void addLayer(const DL_LayerData& d) override
    {
        layers.push_back({d.name, getAttributes().getColor(), getAttributes().getWidth()});
    }

    Item& add(const char* kind, std::vector<double> values)
    {
        Item item{kind, getAttributes(), std::move(values)};
        if (getExtrusion())
            item.normalZ = getExtrusion()->getDirection()[2];
        return items.emplace_back(std::move(item));
    }
    void addLine(const DL_LineData& d) override { add("LINE", {d.x1, d.y1, d.z1, d.x2, d.y2, d.z2}); }
    void addArc(const DL_ArcData& d) override { add("ARC", {d.cx, d.cy, d.cz, d.radius, d.angle1, d.angle2}); }
    void addCircle(const DL_CircleData& d) override { add("CIRCLE", {d.cx, d.cy, d.cz, d.radius}); }
    void addPolyline(const DL_PolylineData& d) override { add("POLYLINE", {d.elevation}).flags = d.flags; }
    void addVertex(const DL_VertexData& d) override { items.back().vertices.push_back(d); }
    void addMText(const DL_MTextData& d) override
    {
        Item& item = add("MTEXT", {d.ipx, d.ipy, d.ipz, d.height, d.width, double(d.attachmentPoint), d.dirx, d.diry,
                                   d.angle});
        item.text = chunks + d.text;
        chunks.clear();
    }
    void addMTextChunk(const std::string& text) override { chunks += text; }
    std::string chunks;
};

// The file read back as the library reads it (numbers with a point).
inline Read readBack(const QString& path)
{
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    Read read;
    DL_Dxf dxf;
    EXPECT_TRUE(dxf.in(path.toLocal8Bit().toStdString(), &read));
    std::setlocale(LC_NUMERIC, numeric.c_str());
    return read;
}


// The file holds the drawing: each entity (solids left out) in the drawing's
// order, every number of it the very double the drawing holds, its angles
// within 1e-12 of a degree. The entities of the panels' 2D drawings lie in
// planes parallel to XY, whose coordinates are the world's.
inline void expectHoldsDrawing(const Read& read, const acad::Document& drawing)
{
    using namespace acad;
    // The comparison's arithmetic (a text's lines) leaves no fault for the
    // drawing layer's next call.
    fpu::KeepFaults keep;
    std::size_t at = 0;
    for (const auto& e : drawing.entities()) {
        if (e->type() == EntityType::Solid)
            continue;
        SCOPED_TRACE(testing::Message() << "entity " << at << ", " << e->objectName());
        ASSERT_LT(at, read.items.size()) << "missing from the file";
        const Read::Item& got = read.items[at++];
        const auto xyz = [](const gp_Pnt& p) { return std::vector<double>{p.X(), p.Y(), p.Z()}; };
        // The first n numbers read.
        const auto first = [&](std::size_t n) {
            return std::vector<double>(got.values.begin(), got.values.begin() + std::min(n, got.values.size()));
        };
        switch (e->type()) {
        case EntityType::Line: {
            const auto& l = static_cast<const LineEntity&>(*e);
            std::vector<double> ends = xyz(l.start);
            for (const double v : xyz(l.end))
                ends.push_back(v);
            EXPECT_EQ(got.kind, "LINE");
            EXPECT_EQ(got.values, ends);
            break;
        }
        case EntityType::Arc:
        case EntityType::Circle: {
            const auto& a = static_cast<const ArcEntity&>(*e);
            ASSERT_TRUE(a.position.Direction().IsEqual(gp::DZ(), 0)) << "not compared: out of the XY planes";
            std::vector<double> circle = xyz(a.position.Location());
            circle.push_back(a.radius);
            EXPECT_EQ(got.kind, e->type() == EntityType::Arc ? "ARC" : "CIRCLE");
            EXPECT_EQ(first(4), circle);
            if (e->type() == EntityType::Arc) {
                ASSERT_EQ(got.values.size(), 6u);
                const double turn = std::atan2(a.position.XDirection().Y(), a.position.XDirection().X());
                EXPECT_NEAR(std::remainder(got.values[4] - (a.startAngle + turn) * 180 / M_PI, 360), 0, 1e-12);
                EXPECT_NEAR(std::remainder(got.values[5] - (a.endAngle + turn) * 180 / M_PI, 360), 0, 1e-12);
            }
            break;
        }
        case EntityType::Polyline: {
            const auto& p = static_cast<const PolylineEntity&>(*e);
            ASSERT_TRUE(p.normal.IsEqual(gp::DZ(), 0)) << "not compared: out of the XY planes";
            std::vector<gp_Pnt> points = p.points;
            bool closed = false;
            if (points.size() >= 2 && points.front().Distance(points.back()) < 1e-12) {
                points.pop_back();
                closed = true;
            }
            EXPECT_EQ(got.kind, "POLYLINE");
            EXPECT_EQ(got.flags & 1, closed ? 1 : 0);
            EXPECT_EQ(got.values, std::vector<double>{points.empty() ? 0 : points.front().Z()}) << "the elevation";
            ASSERT_EQ(got.vertices.size(), points.size());
            for (std::size_t k = 0; k < points.size(); ++k) {
                EXPECT_EQ(got.vertices[k].x, points[k].X()) << "vertex " << k;
                EXPECT_EQ(got.vertices[k].y, points[k].Y()) << "vertex " << k;
                EXPECT_EQ(got.vertices[k].bulge, k < p.bulges.size() ? p.bulges[k] : 0) << "vertex " << k;
            }
            break;
        }
        case EntityType::Polyline3D: {
            const auto& p = static_cast<const Polyline3DEntity&>(*e);
            EXPECT_EQ(got.kind, "POLYLINE");
            EXPECT_EQ(got.flags & 8, 8);
            ASSERT_EQ(got.vertices.size(), p.points.size());
            for (std::size_t k = 0; k < p.points.size(); ++k)
                EXPECT_EQ((std::vector<double>{got.vertices[k].x, got.vertices[k].y, got.vertices[k].z}),
                          xyz(p.points[k]))
                    << "vertex " << k;
            break;
        }
        case EntityType::MText: {
            const auto& t = static_cast<const MTextEntity&>(*e);
            std::vector<double> box = xyz(t.insertion);
            box.insert(box.end(), {t.height, t.width, double(t.attachment)});
            EXPECT_EQ(got.kind, "MTEXT");
            EXPECT_EQ(first(6), box);
            EXPECT_EQ(got.text, dxfText(t.lines().join(QStringLiteral("\\P"))));
            break;
        }
        default:
            ADD_FAILURE() << "not compared";
        }
    }
    EXPECT_EQ(at, read.items.size()) << "more in the file than in the drawing";
}
