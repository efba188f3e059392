#pragma once
// The tyre-storage register's editor over "Pneumatici_in_Deposito.pro": the
// customers' tyres stored between seasons or mounted on their vehicles, with
// the next intervention planned on each.
#include "designs/recordeditor.h"

namespace motrivo {

class TfrmDepositoPne : public RecordEditor {
    Q_OBJECT
public:
    explicit TfrmDepositoPne(QWidget* parent = nullptr);

    void cmdStampaClick();
    void cmdScadenzeClick();
    void cmdScaduteClick();
    void cmdEtichettaClick();
    void impMagazzinoClick();
    void impAutomezzoClick();
    void impProprietarioClick();
    void btnCodFiscClick();

protected:
    void search() override;
    void exportArchive() override;
};

}  // namespace motrivo
