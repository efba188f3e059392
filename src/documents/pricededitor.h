#pragma once
// The commands beside the header of a priced document, the same in the
// quote, DDT and invoice editors: the issuer's eraser and logo, the checks
// of the VAT numbers and fiscal codes, the customer picker, the number
// trimmed by btnFocus, and each line's article import. They open dialogs
// of the shell, the registries and the warehouse, which the document
// editor of src/designs cannot reach; each editor derives from this one.
#include "designs/documenteditor.h"

#include <array>

class QLineEdit;

namespace motrivo {

class PricedEditor : public DocumentEditor {
    Q_OBJECT
public:
    explicit PricedEditor(const DocumentConfig& config, QWidget* parent = nullptr);

    void btnFocusClick();
    void btnCancDittaClick();
    void btnCodFiscDittaClick();
    void btnCodFiscClienteClick();
    void btnIvaDittaClick();
    void btnIvaClienteClick();
    void btnLogoClick();
    // The customer picker, told the editor's caller tag.
    void impClienteClick();
    // The article import of the line, told its line tag and the trimmed
    // quantity as the amount to withdraw.
    void impMagClick(int line) override;

private:
    std::array<QLineEdit*, 30> m_quantities{};
    std::array<QWidget*, 9> m_issuer{};  // the company block of "Ditta Emittente"
    QLineEdit* m_numFatt;
    QLineEdit* m_codFiscDitta;
    QLineEdit* m_codFiscCliente;
    QLineEdit* m_ivaDitta;
    QLineEdit* m_ivaCliente;
};

}  // namespace motrivo
