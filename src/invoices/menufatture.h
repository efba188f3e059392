#pragma once
// The invoice year menu: the main menu's "Proforma" tile shows it; its left
// box opens the invoice editor on a year's archive, its right box the
// revenue chart, which asks for its year itself.
#include "designs/yearmenu.h"

namespace motrivo {

class TfrmMenuFatture : public YearMenu {
    Q_OBJECT
public:
    static const YearMenuConfig Config;

    explicit TfrmMenuFatture(QWidget* parent = nullptr);

protected:
    void lnkWebClick() override;
};

}  // namespace motrivo
