#pragma once
// The job-card year menu: the main menu's "Lavoro" tile shows it; its left
// box opens the job-card editor on a year's archive, its right box the
// period summary selection.
#include "designs/yearmenu.h"

namespace motrivo {

class TfrmMenuLavoro : public YearMenu {
    Q_OBJECT
public:
    static const YearMenuConfig Config;

    explicit TfrmMenuLavoro(QWidget* parent = nullptr);
};

}  // namespace motrivo
