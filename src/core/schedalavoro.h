#pragma once
// The job-card record of the year archives: one file per calendar year,
// the program folder + year + ".lav". The editor writes it; the searches,
// the lists, the export and the period summary read it.
#include "record.h"

#include <array>

namespace motrivo {

// The job card, 6230 bytes. Item lines are stored array by array (all
// twenty quantities, then all codes...); a line has no amount of its own,
// TotFattura is the only amount of the card, as typed.
constexpr std::array<FieldSpec, 42> TSchedaLavoroFields = {{
    {"NumScheda", 30},
    {"Data", 20},
    {"Pagamento", 50},
    {"Veicolo", 50},
    {"Marca", 50},
    {"Colore", 50},
    {"Immatricolazione", 30},
    {"Alimentazione", 50},
    {"Targa", 30},
    {"Carburante", 50},
    {"Km", 30},
    {"Tagliando", 30},
    {"Olio", 120},
    {"Cliente", 50},
    {"CodFisc", 16},
    {"Recapito", 50},
    {"IndirizzoRes", 120},
    {"DataAccetta", 20},
    {"OraAccetta", 5},
    {"Luogo", 50},
    {"Meccanico", 50},
    {"Anomalie", 250},
    {"Controlli", 250},
    {"Lavori", 250},
    {"Ricambi", 250},
    {"Raccomandazioni", 250},
    {"Stato", 50},
    {"Annotazioni", 250},
    {"Fattura", 50},
    {"TotFattura", 10},
    {"DataRiconsegna", 20},
    {"OraRiconsegna", 5},
    {"Garanzia", 2},
    {"Riconsegnato", 2},
    {"Quant", 6, 20},
    {"Codice", 20, 20},
    {"Descrizione", 55, 20},
    {"Prezzo", 10, 20},
    {"PercSconto", 6, 20},
    {"Es", 2, 20},
    {"File", 250, 3},
    {"Desc", 250, 3},
}};
static_assert(RecordSize(TSchedaLavoroFields) == 6230);
static_assert(FieldCount(TSchedaLavoroFields) == 160);

const RecordLayout& TSchedaLavoro();

}  // namespace motrivo
