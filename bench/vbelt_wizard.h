#pragma once
// The V-belt wizard of the benchmarks: the worked example's inputs typed
// and every step pressed once, so that its "3D" draws the drive.
#include "parts/transmissions/transmissions_panels.h"

#include "bench/panel_bench.h"

#include <QLineEdit>

namespace bench {

// The wizard with the worked example's inputs typed and every step pressed once.
class Wizard : public PanelBench {
public:
    Wizard() : PanelBench(&transmissions::createPanels)
    {
        type({{"Edit459", "5.5"}, {"Edit460", "1440"}, {"Edit461", "2"}, {"Edit467", "40"}, {"Edit470", "125"},
              {"Edit471", "250"}, {"Edit474", "0.01"}, {"Edit482", "1250"}, {"Edit488", "0.8"}, {"Edit491", "0.95"},
              {"Edit495", "3"}, {"Edit498", "1250"}, {"Edit503", "0.2"}, {"Edit511", "38"}});
        for (const char* b : {"BitBtn103", "BitBtn104", "BitBtn105", "BitBtn106", "BitBtn107"})
            button(b)->click();
        check("RadioButton46");
        for (const char* b : {"BitBtn108", "BitBtn109", "BitBtn110", "BitBtn111"})
            button(b)->click();
    }

    // The number an edit of the wizard holds.
    double value(const char* edit)
    {
        return panel(nullptr)->findChild<QLineEdit*>(QLatin1String(edit))->text().toDouble();
    }
};

} // namespace bench
