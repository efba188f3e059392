#include "trovaclienti.h"

#include "schede.h"

namespace motrivo {
namespace {

const CriterionSpec kCriteria[] = {
    {"Cognome", "Cognome cliente:"},
    {"Ditta", "Denominazione Ditta:"},
    {"PartitaIva", "Partita IVA:"},
    {"CodFisc", "Codice fiscale:"},
    {"ComuneRes", "Comune di residenza:"},
    {"Marca", "Marca e modello veicolo:"},
    {"Targa", "Targa:"},
    {"CodiceDest", "Codice Destinatario:"},
    {"Questioni", "Questioni in sospeso:"},
    {"Note", "Note:"},
};

constexpr auto kLine = CustomerLine("Note");

// Every target but the customer editor receives the person's surname and
// first name as the customer's name.
const ControlWrite kFlotta[] = {
    {"txtConducente", "Cognome", "Nome"},
    {"txtCodFisc", "CodFisc"},
    {"txtRecapito", "Recapito"},
};
const ControlWrite kLavoro[] = {
    {"txtCliente", "Cognome", "Nome"},
    {"txtIndirizzoRes", "IndirizzoRes", "ComuneRes"},
    {"txtRecapito", "Recapito"},
    {"txtCodFisc", "CodFisc"},
    {"txtVeicolo", "Veicolo"},
    {"txtMarca", "Marca"},
    {"txtColore", "Colore"},
    {"txtImmatricolazione", "Immatricolazione"},
    {"txtAlimentazione", "Alimentazione"},
    {"txtTarga", "Targa"},
};
// The customer block of the quote, the DDT and the invoice.
const ControlWrite kCustomerBlock[] = {
    {"txtCliente", "Cognome", "Nome"},
    {"txtViaCliente", "IndirizzoRes"},
    {"txtCapCliente", "CapRes"},
    {"txtCittaCliente", "ComuneRes"},
    {"txtProvCliente", "ProvRes"},
    {"txtCodFiscCliente", "CodFisc"},
    {"txtIvaCliente", "PartitaIva"},
};
// The quote also takes the vehicle, into its hidden labels, even when empty.
const ControlWrite kQuoteVehicle[] = {
    {"memVeicolo", "Veicolo"},
    {"memMarca", "Marca"},
    {"memColore", "Colore"},
    {"memImmatricolazione", "Immatricolazione"},
    {"memAlimentazione", "Alimentazione"},
    {"memTarga", "Targa"},
};
const ControlWrite kRiepilogo[] = {
    {"txtCliente", "Cognome", "Nome"},
    {"txtTarga", "Targa"},
};
const ControlWrite kDeposito[] = {
    {"txtProprietario", "Cognome", "Nome"},
    {"txtCodFisc", "CodFisc"},
    {"txtRecapito", "Recapito"},
};

const PickTarget kTargets[] = {
    {"clienti", "TfrmClienti", {}, true},
    {"flotta", "TfrmFlotta", kFlotta},
    {"lavoro", "TfrmLavoro", kLavoro},
    {"preventivi_pb", "TfrmPreventiviBrevi", kCustomerBlock, false, kQuoteVehicle},
    {"riepilogo", "TfrmMenuRiepLavoro", kRiepilogo},
    {"ddt", "TfrmDDT", kCustomerBlock},
    {"fatture", "TfrmFatture", kCustomerBlock},
    {"depositopne", "TfrmDepositoPne", kDeposito},
};

}  // namespace

const ListConfig& TfrmTrovaClienti::Config()
{
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaClienti"),
        .caption = QStringLiteral(" Trova clienti in archivio"),
        .fileName = QLatin1String(ClientiArchive),
        .layout = &TSchedaCliente(),
        .criteria = kCriteria,
        .line = kLine,
        .countPrefix = QStringLiteral("Il presente riepilogo contiene "),
        .printTitle = QStringLiteral("Riepilogo clienti"),
        .targets = kTargets,
    };
    return config;
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenTrovaClienti(QWidget* owner, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaClienti>(owner, callerTag);
}

}  // namespace motrivo
