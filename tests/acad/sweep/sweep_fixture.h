#pragma once
// The sweep tests' drawing: a 1 x 0.8 rectangle on the start of a helix of
// radius R and pitch P, and paths of chords along that helix, one vertex a
// degree.
#include "acad/drawing_fixture.h"

#include <numbers>

namespace {
using std::numbers::pi;
constexpr double P = 1.5, R = 5;

acad::VertexList helix(int first, int last)
{
    acad::VertexList path = acad::newVertexList(last - first + 1);
    for (int k = first; k <= last; ++k)
        acad::setVertex(path, k - first, k * P / 360, R * std::cos(k * pi / 180), R * std::sin(k * pi / 180));
    return path;
}
} // namespace

class Sweep : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // A 1 x 0.8 rectangle on the helix's start, in the XY plane.
        f.SetProfile({{0, R - 0.8}, {0, R}, {1, R}, {1, R - 0.8}, {0, R - 0.8}});
        f.MakeProfileRegion();
    }
    acad::WorkingFields f{connection};
};
