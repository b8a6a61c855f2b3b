// The committed pictures are what the maker makes of the parts as the panels
// draw them today; every rolled-metal panel shows its picture at its size,
// and each picture names every letter of its panel's edits.
#include "tools/pictures/expression.h"
#include "tools/pictures/part_picture.h"
#include "tools/pictures/pictures.h"
#include "tools/pictures/records.h"
#include "tools/pictures/scratch.h"

#include "acad/model.h"
#include "app/window/families.h"
#include "support/committed_pictures.h"

#include <QLabel>
#include <QWidget>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

using namespace pictures;

namespace {

// The panels of the program in a client area of their own.
class Panels : public shell::PanelContext {
public:
    Panels()
    {
        for (app::CreatePanels create : app::partFamilies())
            create(*this, &client);
    }
    acad::WorkingFields& fields() override { return fields_; }
    void NetPan() override {}
    void FullPanelLayout(QWidget*) override {}
    void SidePanelLayout(QWidget*) override {}
    void TableSidePanelLayout(QWidget*) override {}

    const QLabel* image(const char* panel, const char* image) const
    {
        const auto* p = client.findChild<QWidget*>(QLatin1String(panel), Qt::FindDirectChildrenOnly);
        return p ? p->findChild<QLabel*>(QLatin1String(image)) : nullptr;
    }

    QWidget client;

private:
    acad::TAcadDocument connection_;
    acad::WorkingFields fields_{connection_};
};

// The share of pixels that are neither white nor the frame's grey.
double inkShare(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 140;
    return double(ink) / (image.width() * image.height());
}

bool hasNavy(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qBlue(c) > 100 && qRed(c) < 60 && qGreen(c) < 60)
                return true;
        }
    return false;
}

} // namespace

TEST(Pictures, EveryRolledMetalPanelShowsItsPictureAtItsSize)
{
    Panels panels;
    const std::pair<const char*, const char*> expected[] = {
        {"Panel10", "Image2"}, {"Panel12", "Image3"}, {"Panel16", "Image4"}, {"Panel28", "Image7"},
        {"Panel37", "Image9"}, {"Panel24", "Image6"}, {"Panel20", "Image5"}, {"Panel33", "Image8"}};
    for (const auto& [panel, image] : expected) {
        SCOPED_TRACE(panel);
        const auto record = std::find_if(partPictures().begin(), partPictures().end(),
                                         [&](const PartPicture& p) { return std::string(p.panel) == panel; });
        ASSERT_NE(record, partPictures().end()) << "no picture record";
        EXPECT_STREQ(record->image, image);
        const QLabel* label = panels.image(panel, image);
        ASSERT_NE(label, nullptr);
        // What the panel shows is the committed file, at the label's size.
        const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), label->size());
        EXPECT_EQ(shown, committed(QLatin1String(record->file)));
        EXPECT_TRUE(label->hasScaledContents());
        // A line drawing with its letters: some dark ink, mostly white paper.
        const double ink = inkShare(shown);
        EXPECT_GT(ink, 0.01);
        EXPECT_LT(ink, 0.3);
        EXPECT_TRUE(hasNavy(shown));
    }
}

TEST(Pictures, EveryFastenerPanelShowsItsPictureAtItsSize)
{
    Panels panels;
    const std::pair<const char*, const char*> expected[] = {
        {"Panel45", "Image11"}, {"Panel46", "Image13"}, {"Panel75", "Image30"}, {"Panel76", "Image31"},
        {"Panel77", "Image32"}, {"Panel78", "Image33"}, {"Panel79", "Image34"}, {"Panel80", "Image35"},
        {"Panel81", "Image36"}, {"Panel85", "Image38"}};
    for (const auto& [panel, image] : expected) {
        SCOPED_TRACE(panel);
        const auto record = std::find_if(partPictures().begin(), partPictures().end(),
                                         [&](const PartPicture& p) { return std::string(p.panel) == panel; });
        ASSERT_NE(record, partPictures().end()) << "no picture record";
        EXPECT_STREQ(record->image, image);
        const QLabel* label = panels.image(panel, image);
        ASSERT_NE(label, nullptr);
        const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), label->size());
        EXPECT_EQ(shown, committed(QLatin1String(record->file)));
        EXPECT_TRUE(hasNavy(shown));
    }
}

TEST(Pictures, EverySealPanelShowsItsPicturesAtTheirSizes)
{
    Panels panels;
    const std::pair<const char*, const char*> expected[] = {{"Panel53", "Image16"}, {"Panel54", "Image17"},
                                                            {"Panel68", "Image26"}, {"Panel69", "Image27"},
                                                            {"Panel69", "Image28"}, {"Panel69", "Image29"}};
    for (const auto& [panel, image] : expected) {
        SCOPED_TRACE(image);
        const auto record = std::find_if(partPictures().begin(), partPictures().end(), [&](const PartPicture& p) {
            return std::string(p.panel) == panel && std::string(p.image) == image;
        });
        ASSERT_NE(record, partPictures().end()) << "no picture record";
        const QLabel* label = panels.image(panel, image);
        ASSERT_NE(label, nullptr);
        const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), label->size());
        EXPECT_EQ(shown, committed(QLatin1String(record->file)));
        EXPECT_TRUE(hasNavy(shown));
    }
}

TEST(Pictures, TheFigurePagesShowTheFigureAndItsHandInTheirColours)
{
    // The body page's figure and the finger page's hand as the figure draws
    // them: its skin lit and in shadow, and the marks' navy numbers.
    Panels panels;
    const std::tuple<const char*, const char*, const char*> expected[] = {
        {"Panel59", "Image19", "figure/figure.png"}, {"Panel60", "Image20", "figure/hand.png"}};
    for (const auto& [panel, image, file] : expected) {
        SCOPED_TRACE(image);
        const QLabel* label = panels.image(panel, image);
        ASSERT_NE(label, nullptr);
        const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(shown.size(), label->size());
        EXPECT_EQ(shown, committed(QLatin1String(file)));
        EXPECT_TRUE(hasNavy(shown));
        // The initial pose's skin (253, 216, 201), shaded: red above green
        // above blue, in bright and in darker tones.
        int bright = 0, dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb c = shown.pixel(x, y);
                const bool skin = qRed(c) > qGreen(c) + 15 && qGreen(c) > qBlue(c) + 4 && qBlue(c) > 40;
                bright += skin && qRed(c) > 200;
                dark += skin && qRed(c) < 160;
            }
        EXPECT_GT(bright, 20);
        EXPECT_GT(dark, 20);
    }
}

TEST(Pictures, LabelsNameTheLettersOfTheirEdits)
{
    // Read off the panels: labels paired by buddy ("D2 =" of Edit76 is
    // Label172), by name ("Edit50Label"), a letter at the end of a long
    // label, the big "D" and "d" before the words of two edits each, the
    // stars of footnotes.
    const auto sorted = [](std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Panel53", {"D2", "d4", "H", "R", "r"}},
        {"Panel54", {"D2", "d3", "D1", "d2", "b", "R", "r", "D", "d", "k"}},
        {"Panel69",
         {"D", "D1", "d", "h", "h1", "f", "R3", "f", "d", "d1", "d2", "b", "\u041d"}},
        {"Panel1", {"D", "h", "h1", "S"}},
        {"Panel133", {"D", "d", "b", "r", "z", "f", "L"}},
        {"Panel41", {"D", "s", "R", "Alfa"}},
    };
    for (const auto& [panel, letters] : cases)
        EXPECT_EQ(sorted(panelLetters(panel)), sorted(letters)) << panel;
}

TEST(Pictures, MarksNameTheLettersOfTheirTexts)
{
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"D", {"D"}}, {"s \u00d7 45\u00b0", {"s"}}, {"n \u00d7 t", {"n", "t"}}, {"0.6 \u00d7 45\u00b0", {}},
        {"\u0435", {"\u0435"}}, {"d + t2", {"d", "t2"}}, {"B/2", {"B"}}, {"D\u043d", {"D\u043d"}}};
    for (const auto& [text, letters] : cases)
        EXPECT_EQ(markLetters({Mark::Leader, text, {}, {}, {}}), letters) << text;
}

TEST(Pictures, SwitchesAndLinesOfARecordReachTheDrawing)
{
    // The hexagon head chamfered on the top face only is smaller than the
    // one chamfered on both; the washer's "2D" gives its lines, no solid.
    const auto find = [](const char* panel) {
        return *std::find_if(partPictures().begin(), partPictures().end(),
                             [&](const PartPicture& p) { return std::string(p.panel) == panel; });
    };
    PartPicture head = find("Panel46");
    const DrawnPart both = drawPart(head, head.moreViews.back().sizes, {});
    const DrawnPart top = drawPart(head, head.moreViews.back().sizes, {"RadioButton4"});
    const auto volume = [](const TopoDS_Shape& shape) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(shape, props);
        return props.Mass();
    };
    EXPECT_GT(volume(top.shape), volume(both.shape) + 1);
    EXPECT_THROW(drawPart(head, head.sizes, {"RadioButton9"}), std::runtime_error) << "a switch the panel lacks";

    const PartPicture washer = find("Panel45");
    const DrawnPart lines = drawPart(washer);
    int edges = 0;
    for (TopExp_Explorer e(lines.shape, TopAbs_EDGE); e.More(); e.Next())
        ++edges;
    EXPECT_EQ(edges, 11);
    EXPECT_FALSE(TopExp_Explorer(lines.shape, TopAbs_FACE).More());

    // The face seal's "2D" of variant A: the ring's six entities and the
    // groove's fifteen, arcs among them; the piston's press gives the seat
    // and the collar.
    const auto count = [](const TopoDS_Shape& shape, TopAbs_ShapeEnum kind) {
        int n = 0;
        for (TopExp_Explorer e(shape, kind); e.More(); e.Next())
            ++n;
        return n;
    };
    const PartPicture face = find("Panel53");
    EXPECT_EQ(count(drawPart(face).shape, TopAbs_EDGE), 21);
    const PartPicture piston = find("Panel69");
    EXPECT_EQ(count(drawPart(piston).shape, TopAbs_SOLID), 2);
}

TEST(Pictures, EachRecordCarriesExactlyTheLettersOfItsPanelsEdits)
{
    // The pictures of one panel (a seat and its collar beside it) share out
    // its letters between them.
    std::map<std::string, std::multiset<std::string>> marked;
    for (const PartPicture& record : partPictures()) {
        SCOPED_TRACE(record.file);
        std::multiset<std::string>& letters = marked[record.panel];
        std::vector<Dimension> dimensions = record.dimensions;
        for (const PictureView& view : record.moreViews)
            dimensions.insert(dimensions.end(), view.dimensions.begin(), view.dimensions.end());
        std::multiset<std::string> own;
        for (const Dimension& d : dimensions)
            for (const std::string& letter : markLetters(d))
                own.insert(letter);
        for (const Reading& reading : record.readings) {
            for (const char* mark : reading.marks) {
                const auto at = own.find(mark);
                ASSERT_NE(at, own.end()) << "a reading of a mark the picture lacks: " << mark;
                own.erase(at);
            }
            own.insert(reading.labels.begin(), reading.labels.end());
        }
        own.insert(record.namedByLabel.begin(), record.namedByLabel.end());
        letters.insert(own.begin(), own.end());
    }
    for (const auto& [panel, letters] : marked) {
        SCOPED_TRACE(panel);
        const std::vector<std::string> edits = panelLetters(panel.c_str());
        ASSERT_FALSE(edits.empty());
        EXPECT_EQ(letters, std::multiset<std::string>(edits.begin(), edits.end()));
    }
}

// Each picture remade from the same data is the committed one; the slow
// ones, of the whole worker figure, are checked with the figure's other
// tests of the same drawing (tests/figure/figure_picture_test.cpp).
TEST(Pictures, CommittedPicturesAreWhatTheMakerMakesToday)
{
    // `cmake --build <dir> --target pictures` remakes them after a change of
    // the parts' geometry or of the records.
    for (const PictureFile& file : allPictures()) {
        if (file.slow)
            continue;
        SCOPED_TRACE(file.path.toStdString());
        const QImage expected = committed(file.path);
        EXPECT_FALSE(expected.isNull()) << "not committed";
        try {
            EXPECT_LT(differing(file.make().convertToFormat(QImage::Format_ARGB32), expected), kPictureTolerance);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

TEST(Pictures, MakingTwiceGivesTheSamePicture)
{
    const PartPicture& record = partPictures().front();
    EXPECT_EQ(partPicture(record), partPicture(record));
}

TEST(Pictures, ExpressionsOfSizes)
{
    const Names names{{"b", 52}, {"s", 4}, {"h", 120}, {"Lv", 20}};
    const std::pair<const char*, double> cases[] = {
        {"0", 0}, {"b", 52}, {"(b - s)/2", 24}, {"-h/4", -30}, {"h - 2*Lv", 80}, {"b*0.25 + 1.5", 14.5}, {"--s", 4}};
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(evaluate(text, names), value) << text;
    for (const char* bad : {"", "q", "b +", "(b - s", "b s", "2..5"})
        EXPECT_THROW(evaluate(bad, names), std::runtime_error) << bad;
}

TEST(Pictures, RecordsThatCannotBeDrawnAreRefused)
{
    PartPicture record = partPictures().front();
    record.sizes.front().edit = "Edit999";
    EXPECT_THROW(drawPart(record), std::runtime_error) << "an edit the panel lacks";

    record = partPictures().front();
    record.sizes.clear();
    EXPECT_THROW(drawPart(record), std::runtime_error) << "the button's error box";

    record = partPictures().front();
    record.panel = "Panel999";
    EXPECT_THROW(drawPart(record), std::runtime_error);
}

TEST(Pictures, RecordsTypeSizesOnSeveralPagesAndPickTheSolidTheyShow)
{
    // The ball connection draws three solids from sizes on its three pages;
    // its nipple's picture shows the second of them, the assembly all three.
    const auto find = [](const char* file) {
        return *std::find_if(partPictures().begin(), partPictures().end(),
                             [&](const PartPicture& p) { return std::string(p.file) == file; });
    };
    const auto solids = [](const TopoDS_Shape& shape) {
        int n = 0;
        for (TopExp_Explorer e(shape, TopAbs_SOLID); e.More(); e.Next())
            ++n;
        return n;
    };
    const auto volume = [](const TopoDS_Shape& shape) {
        GProp_GProps props;
        BRepGProp::VolumeProperties(shape, props);
        return props.Mass();
    };
    PartPicture nipple = find("pipes/ball_nipple.png");
    const DrawnPart shown = drawPart(nipple);
    EXPECT_EQ(solids(shown.shape), 1);
    nipple.drawn = Drawn::Solids;
    const DrawnPart all = drawPart(nipple);
    EXPECT_EQ(solids(all.shape), 3);
    nipple.drawn = Drawn::Solid;
    nipple.solid = 0;
    const DrawnPart fitting = drawPart(nipple);
    EXPECT_GT(volume(fitting.shape), volume(shown.shape) + 1);
    EXPECT_GT(volume(all.shape), volume(fitting.shape) + volume(shown.shape) + 1);
    nipple.solid = 3;
    EXPECT_THROW(drawPart(nipple), std::runtime_error) << "no fourth solid";
    // A size whose page lacks its edit.
    nipple.sizes.front().page = "Panel95";
    EXPECT_THROW(drawPart(nipple), std::runtime_error);
}
