#pragma once
// The whole figure in the initial pose as "3D" draws it, drawn once in a
// process for every test that reads that same figure (its body, colours and
// saved file; the body page's picture made of it): each press of the whole
// figure costs minutes of processor time, so ctest runs those tests in one
// process (tests/heavy_tests.cmake). The picture maker's own routine draws
// it: the program's panels over a drawing of their own, the initial pose's
// button pressed, then "3D".
#include "tools/pictures/pictures.h"
#include "tools/pictures/scratch.h"

#include "acad/model.h"

#include <exception>
#include <memory>
#include <string>

struct InitialPoseFigure {
    // The window holding the drawing; null when the press failed, with the
    // error box's text in `failure`.
    std::unique_ptr<pictures::ScratchWindow> window;
    std::string failure;

    acad::IAcadModelSpace ms() { return window->connection.ModelSpace(); }
    acad::Document& drawing() { return *window->connection.Document().document(); }

    // Drawn on first use and kept while the process runs (never destroyed:
    // its widgets would outlive the application).
    static InitialPoseFigure& get()
    {
        static InitialPoseFigure* drawn = [] {
            auto* d = new InitialPoseFigure;
            try {
                d->window = pictures::drawWholeFigure();
            } catch (const std::exception& e) {
                d->failure = e.what();
            }
            return d;
        }();
        return *drawn;
    }
};
