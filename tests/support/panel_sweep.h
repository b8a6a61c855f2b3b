#pragma once
// Tables of sizes pressed through a panel's drawing button as a user presses
// it, the press finished by the program's own progress dialog as the program
// installs it at start. Each size must leave its solids: valid, of their
// colours, each one piece (or the pieces a part holds apart), and of the
// volume worked out by hand where the case gives one; or end with the
// refusal the part itself gives, leaving what it drew before.
#include "acad/procedure.h"
#include "app/shell/press_progress.h"
#include "support/panel_fixture.h"

#include <BRepCheck_Analyzer.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopExp_Explorer.hxx>

#include <QLineEdit>
#include <QRadioButton>

#include <string>
#include <utility>
#include <vector>

// One solid a press leaves: its colour, its worked-out volume (0: not
// worked out) and the number of pieces it is made of.
struct SweptSolid {
    int colour;
    double volume = 0;
    int lumps = 1;
};

// One size: the texts typed (written with '.', typed with the separator in
// force), the switches selected, the solids it leaves in drawing order, and
// the refusal it ends with (empty when it draws through), with the outlines
// the refused step leaves after the solids.
struct SweptSize {
    std::string what;
    std::vector<std::pair<const char*, const char*>> texts;
    std::vector<const char*> switches;
    std::vector<SweptSolid> solids;
    QString refusal = {};
    int outlines = 0;
};

template <class Family>
class SizeSweep : public Family {
protected:
    void SetUp() override
    {
        Family::SetUp();
        shell::installPressProgress();
    }
    void TearDown() override
    {
        acad::setFinisher({});
        Family::TearDown();
    }

    // Types each size into the panels, presses the button, checks the
    // drawing; a size that fails leaves the next ones to be pressed.
    void sweep(const char* button, const std::vector<SweptSize>& sizes)
    {
        for (const SweptSize& size : sizes) {
            SCOPED_TRACE(size.what);
            pressSize(button, size);
        }
    }

private:
    void pressSize(const char* button, const SweptSize& size)
    {
        this->clearDrawing();
        this->errors.clear();
        for (const char* name : size.switches)
            if (auto* radio = find<QRadioButton>(name))
                radio->setChecked(true);
        for (const auto& [name, text] : size.texts)
            if (auto* edit = find<QLineEdit>(name))
                edit->setText(PanelTest::dec(QString::fromUtf8(text)));
        auto* pressed = find<QAbstractButton>(button);
        ASSERT_NE(pressed, nullptr);
        pressed->click();
        if (size.refusal.isEmpty())
            EXPECT_TRUE(this->errors.isEmpty()) << this->errors.join(u'\n').toStdString();
        else
            EXPECT_EQ(this->errors, QStringList{size.refusal});
        ASSERT_EQ(this->count(), static_cast<int>(size.solids.size()) + size.outlines);
        for (int k = 0; k < size.outlines; ++k)
            EXPECT_EQ(this->item(static_cast<int>(size.solids.size()) + k).ObjectName(),
                      QStringLiteral("AcDbPolyline"));
        for (std::size_t k = 0; k < size.solids.size(); ++k) {
            SCOPED_TRACE(k);
            const SweptSolid& expected = size.solids[k];
            const acad::IAcadEntity e = this->item(static_cast<int>(k));
            ASSERT_EQ(e.ObjectName(), QStringLiteral("AcDb3dSolid"));
            const auto solid = e.as<acad::IAcad3DSolid>();
            const TopoDS_Shape& shape = solid.entity()->shape();
            EXPECT_TRUE(BRepCheck_Analyzer(shape).IsValid());
            EXPECT_EQ(solid.get_color(), expected.colour);
            int lumps = 0;
            for (TopExp_Explorer x(shape, TopAbs_SOLID); x.More(); x.Next())
                ++lumps;
            EXPECT_EQ(lumps, expected.lumps);
            if (expected.volume > 0) {
                EXPECT_NEAR(solid.Volume(), expected.volume, 1e-6 * expected.volume);
            }
        }
    }

    template <class W>
    W* find(const char* name)
    {
        W* w = this->clientArea.template findChild<W*>(QString::fromLatin1(name));
        if (!w)
            ADD_FAILURE() << "no control " << name;
        return w;
    }
};
