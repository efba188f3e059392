#pragma once
// Hand-made fleet records, built byte by byte at the offsets the archive
// format states, independent of the record codec.
#include "editortests.h"
#include "fixtures.h"

#include "core/cp1252.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace motrivo::test {

constexpr int kFleetSize = 3635;

// Offsets of the fields' length bytes, in file order: Disponibile lies
// before Note.
namespace fleet {
enum Offset {
    Veicolo = 0, Marca = 51, Modello = 102, Colore = 153, Alimentazione = 204, Targa = 255, Impianti = 286,
    Telaio = 537, Immatricolazione = 588, Cilindrata = 619, Cavalli = 650, DataAcq = 681, PrezzoAcq = 712,
    Telepass = 743, Posti = 794, Peso = 825, Viacard = 856, Litro = 907, Uso = 938, Pneumatici = 989, Assi = 1110,
    Ambientale = 1141, Officina = 1172, Compagnia = 1423, Incidenti = 1474, Stato = 1725, Conducente = 1756,
    CodFisc = 1807, Recapito = 1824, Disponibile = 1875, Note = 1878, File01 = 2129, File02 = 2380, File03 = 2631,
    Desc01 = 2882, Desc02 = 3133, Desc03 = 3384,
};
}  // namespace fleet

// One vehicle: the given fields hold their texts, every other byte is zero.
inline QByteArray VehicleImage(const QList<std::pair<fleet::Offset, QString>>& fields)
{
    QList<std::pair<int, QByteArray>> bytes;
    for (const auto& [offset, text] : fields)
        bytes.append({offset, ToCp1252(text)});
    return RecordImage(kFleetSize, bytes);
}

}  // namespace motrivo::test
