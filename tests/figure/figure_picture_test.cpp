// The body page's picture of the whole figure is what the picture maker makes
// of the figure as "3D" draws it today, made from the drawing the figure's
// other tests of the initial pose read.
#include "initial_pose_figure.h"

#include "support/committed_pictures.h"

#include <gtest/gtest.h>

TEST(Pictures, CommittedSlowPicturesAreWhatTheMakerMakesToday)
{
    // The slow pictures are those of the whole figure: one, made here.
    for (const pictures::PictureFile& file : pictures::allPictures())
        if (file.slow) {
            EXPECT_EQ(file.path, pictures::wholeFigurePictureFile()) << "a slow picture this test does not make";
        }
    InitialPoseFigure& figure = InitialPoseFigure::get();
    ASSERT_TRUE(figure.window) << figure.failure;
    const QString file = pictures::wholeFigurePictureFile();
    SCOPED_TRACE(file.toStdString());
    const QImage expected = committed(file);
    EXPECT_FALSE(expected.isNull()) << "not committed";
    try {
        EXPECT_LT(differing(pictures::wholeFigurePicture(*figure.window).convertToFormat(QImage::Format_ARGB32),
                            expected),
                  kPictureTolerance);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}
