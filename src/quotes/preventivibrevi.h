#pragma once
// The quote editor: one quote of "Preventivi_30_Voci.pro" at a time, its
// thirty priced lines on six pages, the issuer block kept in "Ditta
// Emittente" from one opening to the next.
#include "documents/pricededitor.h"

namespace motrivo {

class TfrmPreventiviBrevi : public PricedEditor {
    Q_OBJECT
public:
    explicit TfrmPreventiviBrevi(QWidget* parent = nullptr);

    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void cmdEsportaClick();
    void cmdNumerazioneClick();
    void cmdDatiComputerClick();
};

}  // namespace motrivo
