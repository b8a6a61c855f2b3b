#pragma once
// The typical sizes of a panel's picture typed into its edits, and its
// switches set, as a user copies them from the picture.
#include "acad/numbers.h"
#include "tools/pictures/records.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstring>

inline void typePictureSizes(QWidget& window, const char* file)
{
    for (const pictures::PartPicture& r : pictures::partPictures()) {
        if (std::strcmp(r.file, file) != 0)
            continue;
        for (const pictures::Size& s : r.sizes) {
            auto* e = window.findChild<QLineEdit*>(QLatin1String(s.edit));
            ASSERT_NE(e, nullptr) << s.edit;
            e->setText(QString::number(s.value, 'g', 12).replace(u'.', acad::decimalSeparator()));
        }
        for (const char* name : r.switches) {
            auto* b = window.findChild<QRadioButton*>(QLatin1String(name));
            ASSERT_NE(b, nullptr) << name;
            b->setChecked(true);
        }
        return;
    }
    ADD_FAILURE() << "no picture " << file;
}
