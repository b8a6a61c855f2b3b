// The edit boxes' texts held for a press that runs again.
#include "app/shell/press_texts.h"

#include "acad/press.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <utility>
#include <vector>

namespace shell {

void keepTextsForPresses()
{
    static const bool registered = [] {
        acad::press::addParticipant([] {
            std::vector<std::pair<QPointer<QLineEdit>, QString>> held;
            for (QWidget* w : QApplication::allWidgets())
                if (auto* edit = qobject_cast<QLineEdit*>(w))
                    held.emplace_back(edit, edit->text());
            return acad::press::Restore([held = std::move(held)] {
                for (const auto& [edit, text] : held)
                    if (edit && edit->text() != text)
                        edit->setText(text);
            });
        });
        return true;
    }();
    (void)registered;
}

} // namespace shell
