#pragma once
// A drawing with its working fields, the program's own progress dialog
// installed as `main` installs it, and the error boxes caught as texts.
#include "acad/drawing_fixture.h"
#include "acad/fields.h"
#include "app/shell/errorbox.h"
#include "app/shell/press_progress.h"

#include <QStringList>

#include <memory>

class PressFixture : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        fields = std::make_unique<acad::WorkingFields>(connection);
        shell::setErrorBoxCapture([this](const QString& text) { boxes << text; });
        shell::installPressProgress();
    }
    void TearDown() override
    {
        shell::uninstallPressProgress();
        shell::setErrorBoxCapture({});
        fields.reset();
        DrawingTest::TearDown();
    }

    std::unique_ptr<acad::WorkingFields> fields;
    QStringList boxes;
};
