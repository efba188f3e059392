#pragma once
// The DDT year menu: the main menu's DDT tile shows it; its one box opens
// the DDT editor on a year's archive, and its link the company logo.
#include "designs/yearmenu.h"

namespace motrivo {

class TfrmMenuDDT : public YearMenu {
    Q_OBJECT
public:
    static const YearMenuConfig Config;

    explicit TfrmMenuDDT(QWidget* parent = nullptr);

protected:
    void lnkWebClick() override;
};

}  // namespace motrivo
