/*
 * Connects the header command buttons of a priced document editor to their slots through a table
 * of button names and member-function pointers. It caches the controls those commands read, and
 * passes each command on to a dialog opener from the shell, the registries or the warehouse. The
 * quantity field of each line is cached so that the article import can read it by line number.
 */
#include "pricededitor.h"

#include "ui/controls.h"
#include "core/issuerblock.h"
#include "designs/priceddocument.h"
#include "core/text.h"
#include "registries/trovaclienti.h"
#include "shell/shareddialogs.h"
#include "warehouse/importamagazzinodoc.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace motrivo {
namespace {

// A code of digits only is a VAT number, and goes to its check.
void OpenCodeCheck(QWidget* owner, const QString& code)
{
    // An empty code, or one holding any non-digit, goes to the fiscal code check.
    if (!code.isEmpty() && IsAllDigits(code))
        OpenVatNumberCheck(owner, code);
    else
        OpenFiscalCodeCheck(owner, code);
}

struct HeaderCommand {
    const char* name;
    void (PricedEditor::*slot)();
};
// Adding a header command takes one row here plus a button of that name in the editor.
constexpr HeaderCommand HeaderCommands[] = {
    {"btnFocus", &PricedEditor::btnFocusClick},
    {"btnCancDitta", &PricedEditor::btnCancDittaClick},
    {"btnCodFiscDitta", &PricedEditor::btnCodFiscDittaClick},
    {"btnCodFiscCliente", &PricedEditor::btnCodFiscClienteClick},
    {"btnIvaDitta", &PricedEditor::btnIvaDittaClick},
    {"btnIvaCliente", &PricedEditor::btnIvaClienteClick},
    {"btnLogo", &PricedEditor::btnLogoClick},
    {"impCliente", &PricedEditor::impClienteClick},
};

}  // namespace

PricedEditor::PricedEditor(const DocumentConfig& config, QWidget* parent)
    : DocumentEditor(config, parent),
      m_numFatt(field<QLineEdit>("txtNumFatt")),
      m_codFiscDitta(field<QLineEdit>("txtCodFiscDitta")),
      m_codFiscCliente(field<QLineEdit>("txtCodFiscCliente")),
      m_ivaDitta(field<QLineEdit>("txtIvaDitta")),
      m_ivaCliente(field<QLineEdit>("txtIvaCliente"))
{
    // m_issuer keeps the controls in IssuerEntries order, so the first is the one
    // btnCancDittaClick focuses after clearing.
    for (std::size_t i = 0; i < m_issuer.size(); ++i)
        m_issuer[i] = field(IssuerEntries[i].control);
    for (int n = 1; n <= PricedTables::kLines; ++n) {
        const LineControls& l = line(n);
        // Lines count from 1; line n's first cell is taken as its quantity and stored at index n -
        // 1. qobject_cast leaves null where that cell is not a QLineEdit.
        m_quantities[std::size_t(n - 1)] = qobject_cast<QLineEdit*>(l.cells.front());
    }
    for (const HeaderCommand& c : HeaderCommands)
        connect(button(c.name), &QAbstractButton::clicked, this, c.slot);
}

void PricedEditor::btnFocusClick()
{
    m_numFatt->setText(Trim(m_numFatt->text()));
}

void PricedEditor::btnCancDittaClick()
{
    for (QWidget* w : m_issuer)
        SetWidgetText(w, QString());
    m_issuer.front()->setFocus(Qt::OtherFocusReason);
}

void PricedEditor::btnCodFiscDittaClick()
{
    OpenCodeCheck(this, Trim(m_codFiscDitta->text()));
}

void PricedEditor::btnCodFiscClienteClick()
{
    OpenCodeCheck(this, Trim(m_codFiscCliente->text()));
}

void PricedEditor::btnIvaDittaClick()
{
    OpenVatNumberCheck(this, Trim(m_ivaDitta->text()));
}

void PricedEditor::btnIvaClienteClick()
{
    OpenVatNumberCheck(this, Trim(m_ivaCliente->text()));
}

void PricedEditor::btnLogoClick()
{
    OpenLogo(this);
}

void PricedEditor::impClienteClick()
{
    OpenTrovaClienti(this, QLatin1String(config().callerTag));
}

void PricedEditor::impMagClick(int line)
{
    OpenImportaMagazzinoDoc(this, lineTag(line), m_quantities.at(std::size_t(line - 1))->text());
}

}  // namespace motrivo
