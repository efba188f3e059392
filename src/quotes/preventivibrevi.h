#pragma once
// The quote editor: one quote of "Preventivi_30_Voci.pro" at a time, its
// thirty priced lines on six pages, the issuer block kept in "Ditta
// Emittente" from one opening to the next.
#include "common/documenteditor.h"

#include <array>

class QLineEdit;

namespace motrivo {

class TfrmPreventiviBrevi : public DocumentEditor {
    Q_OBJECT
public:
    explicit TfrmPreventiviBrevi(QWidget* parent = nullptr);

    void btnFocusClick();
    void btnCancDittaClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void btnLogoClick();
    void impClienteClick();
    void cmdTrovaClick();
    void cmdSospeseClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void cmdEsportaClick();
    void cmdNumerazioneClick();
    void cmdDatiComputerClick();
    void impMagClick(int line) override;

private:
    // Only what the quote's own commands reach; the base holds the rest.
    struct LineRow {
        QLineEdit* quant;
    };
    std::array<LineRow, 30> m_rows{};
    std::array<QWidget*, 9> m_issuer{};  // the company block of "Ditta Emittente"
    QLineEdit* m_numFatt;
    QLineEdit* m_codFiscDitta;
    QLineEdit* m_codFiscCliente;
    QLineEdit* m_ivaDitta;
    QLineEdit* m_ivaCliente;
};

}  // namespace motrivo
