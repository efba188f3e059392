/*
 * Defines the vehicle search over the fleet archive: its criteria, its line, and the targets a
 * pick may go to. Each target pairs a caller tag with a window and a table of ControlWrite rows.
 * Each row names a control of that window and the record fields it takes, and a row with two
 * fields joins them into one control. OpenTrovaFlotta opens the list with the tag of the button
 * that called it.
 */
#include "trovaflotta.h"

#include "core/schedaautomezzo.h"

#include "ui/windownames.h"

namespace motrivo {
namespace {

// Each criterion names a record field and its prompt; the field Conducente is prompted for as the
// owner.
const CriterionSpec SearchCriteria[] = {
    {"Veicolo", "Tipo veicolo:"},
    {"Alimentazione", "Alimentazione:"},
    {"Marca", "Marca:"},
    {"Modello", "Modello:"},
    {"Targa", "Targa:"},
    {"Telaio", "Telaio:"},
    {"Conducente", "Proprietario:"},
    {"CodFisc", "Codice fiscale:"},
    {"Incidenti", "Incidenti subiti:"},
    {"Note", "Note:"},
};

// The schedule takes the vehicle and its owner under the fleet's names.
const ControlWrite Scadenzario[] = {
    {"txtVeicolo", "Veicolo"},
    {"txtMarca", "Marca"},
    {"txtModello", "Modello"},
    {"txtColore", "Colore"},
    {"txtAlimentazione", "Alimentazione"},
    {"txtTarga", "Targa"},
    {"txtConducente", "Conducente"},
    {"txtCodFisc", "CodFisc"},
    {"txtRecapito", "Recapito"},
};
// The customer's vehicle block: make and model in one field, the frame
// number in the field labelled "Telaio:".
const ControlWrite Clienti[] = {
    {"txtVeicolo", "Veicolo"},
    {"txtMarca", "Marca", "Modello"},
    {"txtColore", "Telaio"},
    {"txtImmatricolazione", "Immatricolazione"},
    {"txtAlimentazione", "Alimentazione"},
    {"txtTarga", "Targa"},
};
// Writes into the tyre-storage editor's vehicle and owner controls, whose names differ from the
// fleet's field names, for example Conducente into txtProprietario.
const ControlWrite DepositoPne[] = {
    {"txtTipoVeicolo", "Veicolo"},
    {"txtMarcaVeicolo", "Marca", "Modello"},
    {"txtTelaio", "Telaio"},
    {"txtImmatricolazione", "Immatricolazione"},
    {"txtAlimentazione", "Alimentazione"},
    {"txtTarga", "Targa"},
    {"txtProprietario", "Conducente"},
    {"txtCodFisc", "CodFisc"},
    {"txtRecapito", "Recapito"},
};

// Only the fleet editor takes the record's number: the others keep their own.
const PickTarget Targets[] = {
    {"flotta", kTfrmFlotta, {}, true},
    {"scadenzario", kTfrmScadenzario, Scadenzario},
    {"clienti", kTfrmClienti, Clienti},
    {"depositopne", kTfrmDepositoPne, DepositoPne},
};

}  // namespace

const ListConfig& TfrmTrovaFlotta::Config()
{
    // Built once on the first call and shared by every TfrmTrovaFlotta. The layout points at
    // TSchedaAutomezzo's result, and Targets fixes where a pick may be written.
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaFlotta"),
        .caption = QStringLiteral(" Trova automezzi in archivio"),
        .fileName = QLatin1String(FlottaArchive),
        .layout = &TSchedaAutomezzo(),
        .criteria = SearchCriteria,
        .line = VehicleLine,
        .countPrefix = QStringLiteral("Il presente riepilogo contiene "),
        .printTitle = QStringLiteral("Riepilogo parco automezzi"),
        .targets = Targets,
    };
    return config;
}

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

// callerTag selects which of the Targets the pick is written to.
void OpenTrovaFlotta(QWidget* owner, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaFlotta>(owner, callerTag);
}

}  // namespace motrivo
