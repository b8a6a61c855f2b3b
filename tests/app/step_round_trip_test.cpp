// The typical part of every panel that draws solids, saved as STEP and read
// back with the kernel's own reader: as many solids, each valid, with the
// volume and the colour of every face the drawing shows. The sizes are those
// of the panel's picture, where it has one. (The worker figure, whose "3D"
// takes over a minute, comes back whole in the figure's own test.)
#include "window_fixture.h"

#include "acad/numbers.h"
#include "picture_sizes.h"
#include "support/step_round_trip.h"

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

struct Press {
    const char* part;
    const char* toolbar; // the toolbar button that opens the panel
    const char* button;  // the panel's "3D"
    const char* picture; // the picture whose sizes and switches are typed, if any
    std::vector<std::pair<const char*, const char*>> sizes = {}; // further edits, with "." for the separator
};

const Press kPresses[] = {
    // Rolled metal.
    {"rectangular pipe", "SpeedButton28", "BitBtn4", "metal/pipe.png"},
    {"angle", "SpeedButton30", "BitBtn8", "metal/angle.png"},
    {"bent angle", "SpeedButton32", "BitBtn10", "metal/bent_angle.png"},
    {"bent channel", "SpeedButton33", "BitBtn23", "metal/bent_channel.png"},
    {"hexagon bar", "SpeedButton36", "BitBtn27", "metal/hexagon.png"},
    {"channel", "SpeedButton31", "BitBtn19", "metal/channel.png"},
    {"I-beam", "SpeedButton34", "BitBtn15", "metal/ibeam.png"},
    {"nozzle", "SpeedButton35", "BitBtn26", "metal/nozzle.png"},
    // Fasteners.
    {"washer", "SpeedButton47", "BitBtn37", "fasteners/washer.png"},
    {"hexagon head", "SpeedButton38", "BitBtn38", "fasteners/hexagon_head.png"},
    {"conical bolt", "SpeedButton37", "BitBtn41", "fasteners/conical_bolt.png"},
    {"swing bolt", "SpeedButton40", "BitBtn42", "fasteners/swing_bolt.png"},
    {"socket head", "SpeedButton39", "BitBtn69", "fasteners/socket_head.png"},
    {"cylinder head", "SpeedButton42", "BitBtn70", "fasteners/cylinder_head.png"},
    {"semicircular head", "SpeedButton41", "BitBtn72", "fasteners/semicircular_head.png"},
    {"countersunk head", "SpeedButton44", "BitBtn74", "fasteners/countersunk_head.png"},
    {"raised head", "SpeedButton43", "BitBtn76", "fasteners/raised_head.png"},
    {"wing nut", "SpeedButton45", "BitBtn81", "fasteners/wing_nut.png"},
    {"cotter pin", "SpeedButton48", "BitBtn78", "fasteners/cotter_pin.png"},
    {"slanted washer", "SpeedButton46", "SpeedButton16", "fasteners/slanted_washer.png"},
    // Design elements and threads.
    {"threaded rod", "SpeedButton27", "BitBtn82", "design/rod.png"},
    {"threaded sleeve", "SpeedButton23", "BitBtn94", "design/sleeve.png"},
    {"metric thread", "SpeedButton24", "BitBtn39", "design/metric_thread.png"},
    {"slot", "SpeedButton21", "BitBtn120", "design/slot.png"},
    {"keyed bore", "SpeedButton22", "BitBtn122", "design/keyed_bore.png"},
    {"spline bore", "SpeedButton29", "BitBtn7", "design/spline_bore.png"},
    // Pipe connections and fittings.
    {"elliptic head", "SpeedButton49", "BitBtn2", "pipes/head.png"},
    {"pipe bend", "SpeedButton50", "BitBtn31", "pipes/bend.png"},
    {"square flange", "SpeedButton55", "BitBtn45", "pipes/square_flange.png"},
    {"ribbed cap", "SpeedButton58", "BitBtn90", "pipes/cap.png"},
    {"ribbed coupling", "SpeedButton59", "BitBtn92", "pipes/coupling.png"},
    {"flat flange", "SpeedButton57", "BitBtn52", "pipes/flat_flange.png"},
    {"ball connection", "SpeedButton1", "BitBtn86", "pipes/ball_assembly.png"},
    {"hose connection", "SpeedButton56", "BitBtn88", "pipes/hose.png"},
    // Seals and clamps.
    {"O-ring face seal", "SpeedButton51", "BitBtn47", "seals/face_seal.png"},
    {"O-ring radial seal", "SpeedButton52", "BitBtn51", "seals/radial_seal.png"},
    {"shaft cuff", "SpeedButton53", "BitBtn63", "seals/shaft_cuff.png"},
    {"collar with piston seat", "SpeedButton54", "BitBtn65", "seals/piston_seat.png"},
    {"collar with rod seat", "SpeedButton54", "BitBtn66", "seals/rod_seat.png"},
    {"light clamp", "SpeedButton60", "BitBtn13", "seals/clamp.png"},
    // Transmissions.
    {"jaw coupling", "SpeedButton4", "BitBtn84", "transmissions/jaw_coupling.png"},
    {"V-belt drive", "SpeedButton7", "BitBtn112", nullptr,
     {{"Edit470", "125"}, {"Edit471", "250"}, {"Edit483", "324.456"}, {"Edit495", "2"}, {"Edit505", "11"},
      {"Edit506", "8.7"}, {"Edit507", "3.3"}, {"Edit508", "10"}, {"Edit509", "15"}, {"Edit510", "1"},
      {"Edit511", "38"}, {"Edit512", "156.884"}, {"Edit513", "203.116"}, {"Edit515", "8"}, {"Edit516", "2.8"}}},
};

QString typed(const char* text)
{
    return QString::fromLatin1(text).replace(u'.', acad::decimalSeparator());
}

} // namespace

class StepRoundTrip : public WindowTest {
protected:
    acad::Document& doc() { return *form().AcadDocument1.Document().document(); }
    void clearDrawing()
    {
        acad::IAcadModelSpace ms = form().AcadDocument1.ModelSpace();
        for (int i = ms.Count() - 1; i >= 0; --i)
            ms.Item(i).Delete();
    }
    void type(const char* edit, const QString& text)
    {
        auto* e = form().findChild<QLineEdit*>(QLatin1String(edit));
        ASSERT_NE(e, nullptr) << edit;
        e->setText(text);
    }
};

TEST_F(StepRoundTrip, EveryPanelsPartComesBackWhole)
{
    QTemporaryDir dir;
    for (const Press& p : kPresses) {
        SCOPED_TRACE(p.part);
        clearDrawing();
        boxes.clear();
        press(p.toolbar);
        if (p.picture)
            typePictureSizes(form(), p.picture);
        for (const auto& [edit, text] : p.sizes)
            type(edit, typed(text));
        press(p.button);
        QApplication::processEvents();
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join(' ').toStdString();
        int solids = 0;
        for (const auto& e : doc().entities())
            solids += e->type() == acad::EntityType::Solid;
        EXPECT_GT(solids, 0) << "no solid drawn";
        step_round_trip::expectSameSolids(doc(), dir.filePath(QStringLiteral("деталь.step")), p.part);
    }
}
