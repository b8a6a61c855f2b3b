#pragma once
// The seal panels in a client area of their own, over a fresh drawing, and
// the volumes of solids of revolution worked out from their sections.
#include "parts/seals/seal_panels.h"

#include "support/panel_fixture.h"
#include "support/pappus.h"

#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>

#include <cmath>
#include <vector>

// The small gap the face seal keeps between its ring and its groove.
constexpr double eps = 0.0001;

class SealsTest : public PanelTest {
protected:
    SealsTest() : PanelTest(&seals::createPanels) {}

    // The solid at index k of the drawing, checked valid and of the colour.
    acad::IAcad3DSolid solid(int k, int colour) { return checkedPart(item(k), colour); }

    // The number of separate solids (lumps) in one solid entity.
    static int lumps(const acad::IAcad3DSolid& s)
    {
        int n = 0;
        for (TopExp_Explorer e(s.entity()->shape(), TopAbs_SOLID); e.More(); e.Next())
            ++n;
        return n;
    }
};

// The corner left over when a quarter circle of radius 1 rounds a square
// corner, and the distance of its centroid from either side of the corner.
constexpr double kCorner = 1 - pi / 4;
inline const double kCornerCentroid = (10 - 3 * pi) / (12 - 3 * pi);

