#pragma once
// Hand-made schedule records, built byte by byte at the offsets the archive
// format states, independent of the record codec.
#include "editortests.h"

#include "core/cp1252.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace motrivo::test {

constexpr int kAppointmentSize = 1328;

// Offsets of the fields' length bytes, in file order.
namespace appointment {
enum Offset {
    Giorno = 0, Mese = 3, Anno = 14, Data = 19, OreApp = 30, MinutiApp = 33, Ora = 36, Avviso = 42,
    Conducente = 46, CodFisc = 97, Recapito = 114, Veicolo = 165, Marca = 216, Modello = 267, Colore = 318,
    Alimentazione = 369, Targa = 420, Manutenzione = 451, Dettagli = 502, Officina = 753, Costo = 1004,
    Contatto = 1020, Note = 1071, DaConfermare = 1322, Effettuata = 1325,
};
}  // namespace appointment

// An appointment as the editor saves it: due on date ("dd/mm/yyyy") at time
// ("hh:mm") with the notice days, its day, month name, year, hour and
// minutes taken from them; then the given fields over those.
inline QByteArray AppointmentImage(const QString& date, const QString& time, const QString& notice,
                                   const QList<std::pair<appointment::Offset, QString>>& fields = {})
{
    using namespace appointment;
    static const char* const months[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                         "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    const int month = date.mid(3, 2).toInt();
    QList<std::pair<Offset, QString>> all = {
        {Giorno, date.left(2)},     {Mese, QLatin1String(month >= 1 && month <= 12 ? months[month - 1] : "")},
        {Anno, date.mid(6, 4)},     {Data, date},
        {OreApp, time.left(2)},     {MinutiApp, time.mid(3, 2)},
        {Ora, time},                {Avviso, notice},
        {DaConfermare, "No"},       {Effettuata, "No"},
    };
    all += fields;
    // A later text for the same field stands in place of the earlier one.
    QList<std::pair<int, QByteArray>> bytes;
    for (const auto& [offset, text] : all) {
        bytes.removeIf([o = offset](const auto& b) { return b.first == o; });
        bytes.append({offset, ToCp1252(text)});
    }
    return RecordImage(kAppointmentSize, bytes);
}

}  // namespace motrivo::test
