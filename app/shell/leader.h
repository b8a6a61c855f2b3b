#pragma once
// Dotted leaders: a label such as "Рост манекена Н, . . . . . . . Н =" leads
// the eye to its edit box with a row of dots and blanks. The small Windows
// faces the panels were laid out for set that row a little closer than
// Liberation's blanks do; with each blank a pixel narrower the row keeps its
// pitch and the label ends at its edit box as laid out.
#include <QFont>
#include <QLabel>

namespace shell {

inline void closeLeader(QLabel* label)
{
    QFont font = label->font();
    font.setWordSpacing(-1);
    label->setFont(font);
}

} // namespace shell
