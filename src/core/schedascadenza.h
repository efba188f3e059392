#pragma once
// The maintenance schedule's record, one appointment or due date, and its
// year archives "<yyyy>.sca" in the program folder. The schedule editor is
// the only writer; its alert, search, lists and exports read them.
#include "duedates.h"
#include "record.h"

#include <QDate>
#include <QString>

#include <array>

namespace motrivo {

// 1328 bytes. Mese holds the month's Italian name; Data and Ora are composed
// by the save from day, month, year and from hour and minutes; the two flags
// are "Sì" or "No".
constexpr std::array<FieldSpec, 25> TSchedaScadenzaFields = {{
    {"Giorno", 2},
    {"Mese", 10},
    {"Anno", 4},
    {"Data", 10},
    {"OreApp", 2},
    {"MinutiApp", 2},
    {"Ora", 5},
    {"Avviso", 3},
    {"Conducente", 50},
    {"CodFisc", 16},
    {"Recapito", 50},
    {"Veicolo", 50},
    {"Marca", 50},
    {"Modello", 50},
    {"Colore", 50},
    {"Alimentazione", 50},
    {"Targa", 30},
    {"Manutenzione", 50},
    {"Dettagli", 250},
    {"Officina", 250},
    {"Costo", 15},
    {"Contatto", 50},
    {"Note", 250},
    {"DaConfermare", 2},
    {"Effettuata", 2},
}};
static_assert(RecordSize(TSchedaScadenzaFields) == 1328);
static_assert(FieldCount(TSchedaScadenzaFields) == 25);

const RecordLayout& TSchedaScadenza();

inline constexpr const char* ScadenzarioExtension = ".sca";

// The alert's rule: the due date and the notice days; neither flag counts.
inline constexpr DueFields kAppointmentFields{"Data", "Avviso", nullptr};

// Whether the year archive at path holds an appointment whose notice period
// contains today (DueImminent). A missing archive is created empty; a record
// whose date or notice does not read is passed over. False, too, when the
// archive cannot be opened or read: the alert then says nothing.
bool HasImminentAppointment(const QString& path, const QDate& today);

}  // namespace motrivo
