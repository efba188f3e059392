/*
 * Defines the customer search window. Ten search criteria over layout fields feed a ListWindow
 * whose line ends with the Note field. A table keyed by caller tag tells where a picked customer
 * goes. OpenTrovaClienti passes the caller's tag, and the matching PickTarget names the form and
 * lists which of that form's controls get which customer fields. A tag missing from the table has
 * no entry here.
 */
#include "trovaclienti.h"

#include "core/schede.h"

#include "ui/windownames.h"

namespace motrivo {
namespace {

// Each criterion pairs a field of the customer layout with the caption shown beside its input.
const CriterionSpec SearchCriteria[] = {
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

constexpr auto Line = CustomerLine("Note");

// Every target but the customer editor receives the person's surname and
// first name as the customer's name.
const ControlWrite Flotta[] = {
    {"txtConducente", "Cognome", "Nome"},
    {"txtCodFisc", "CodFisc"},
    {"txtRecapito", "Recapito"},
};
// The work order gets both the customer and the whole vehicle. The address control joins the
// street with the town of residence.
const ControlWrite Lavoro[] = {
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
const ControlWrite CustomerBlock[] = {
    {"txtCliente", "Cognome", "Nome"},
    {"txtViaCliente", "IndirizzoRes"},
    {"txtCapCliente", "CapRes"},
    {"txtCittaCliente", "ComuneRes"},
    {"txtProvCliente", "ProvRes"},
    {"txtCodFiscCliente", "CodFisc"},
    {"txtIvaCliente", "PartitaIva"},
};
// The quote also takes the vehicle, into its hidden labels, even when empty.
const ControlWrite QuoteVehicle[] = {
    {"memVeicolo", "Veicolo"},
    {"memMarca", "Marca"},
    {"memColore", "Colore"},
    {"memImmatricolazione", "Immatricolazione"},
    {"memAlimentazione", "Alimentazione"},
    {"memTarga", "Targa"},
};
// Only this target sets trimJoined, for the joined surname and first name.
const ControlWrite Riepilogo[] = {
    {.control = "txtCliente", .field = "Cognome", .second = "Nome", .trimJoined = true},
    {"txtTarga", "Targa"},
};
// The storage form writes the customer's name into its owner field.
const ControlWrite Deposito[] = {
    {"txtProprietario", "Cognome", "Nome"},
    {"txtCodFisc", "CodFisc"},
    {"txtRecapito", "Recapito"},
};

// The tags must equal the callers' own tags; "clienti" is the one set in the customer editor's
// config. preventivi_pb alone gets a second write list, for the vehicle. DDT and invoice share the
// quote's customer block.
const PickTarget Targets[] = {
    {"clienti", kTfrmClienti, {}, true},
    {"flotta", kTfrmFlotta, Flotta},
    {"lavoro", kTfrmLavoro, Lavoro},
    {"preventivi_pb", kTfrmPreventiviBrevi, CustomerBlock, false, QuoteVehicle},
    {"riepilogo", kTfrmMenuRiepLavoro, Riepilogo},
    {"ddt", kTfrmDDT, CustomerBlock},
    {"fatture", kTfrmFatture, CustomerBlock},
    {"depositopne", kTfrmDepositoPne, Deposito},
};

}  // namespace

const ListConfig& TfrmTrovaClienti::Config()
{
    // Unlike the call-back lists, this config sets search criteria, a count prefix for the summary
    // and no filter.
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaClienti"),
        .caption = QStringLiteral(" Trova clienti in archivio"),
        .fileName = QLatin1String(ClientiArchive),
        .layout = &TSchedaCliente(),
        .criteria = SearchCriteria,
        .line = Line,
        .countPrefix = QStringLiteral("Il presente riepilogo contiene "),
        .printTitle = QStringLiteral("Riepilogo clienti"),
        .targets = Targets,
    };
    return config;
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

// The caller's tag goes to the list window along with the owner.
void OpenTrovaClienti(QWidget* owner, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaClienti>(owner, callerTag);
}

}  // namespace motrivo
