#pragma once
// The transport-document editor: one DDT of the year archive the year menu
// names in lblFile, its thirty priced lines on six pages, its seven
// transport data kept in hidden labels, the issuer block kept in "Ditta
// Emittente" from one opening to the next.
#include "documents/pricededitor.h"

namespace motrivo {

class TfrmDDT : public PricedEditor {
    Q_OBJECT
public:
    explicit TfrmDDT(QWidget* parent = nullptr);

    void cmdDatiTrasportoClick();
    void cmdNumerazioneClick();
    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdEsportaClick();
};

}  // namespace motrivo
