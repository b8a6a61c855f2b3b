#pragma once
// Every picture file of the program with the routine that makes it: the
// panels' pictures, the start picture and the glyphs.
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace pictures {

class ScratchWindow;

struct PictureFile {
    QString path; // under resources/
    std::function<QImage()> make;
    // Made in minutes rather than seconds (the whole worker figure).
    bool slow = false;
};

std::vector<PictureFile> allPictures();

// The pictures of the worker figure's pages, drawn by the figure: each takes
// a minute or more.
std::vector<PictureFile> figurePictureFiles();

// The whole figure as "3D" draws it in the initial pose, in a scratch window
// of its own (a failure throws with the error box's text); the file of the
// body page's picture of it, and that picture made from the figure drawn in
// such a window. The slow picture is the picture of that drawing.
std::unique_ptr<ScratchWindow> drawWholeFigure();
QString wholeFigurePictureFile();
QImage wholeFigurePicture(ScratchWindow& drawn);

} // namespace pictures
