#pragma once
// Hand-made tyre-storage records, built byte by byte at the offsets the
// archive format states, independent of the record codec.
#include "editortests.h"
#include "fixtures.h"

#include "core/cp1252.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace motrivo::test {

constexpr int kTyreSize = 3009;

// Offsets of the fields' length bytes, in file order.
namespace tyre {
enum Offset {
    Marca = 0, Modello = 51, Stagionalita = 102, Consumo = 153, Aderenza = 166, Rumore = 179, Onde = 192,
    Posizione = 205, Misure = 256, Battistrada = 307, Cerchio = 358, Ubicazione = 409, DOT = 530, Sezione = 581,
    Serie = 632, Carico = 683, Velocita = 734, DataSca = 785, Preavviso = 796, TipoInt = 800, TipoVeicolo = 851,
    MarcaVeicolo = 902, Telaio = 953, Immatricolazione = 1004, Alimentazione = 1035, Targa = 1086,
    Proprietario = 1117, CodFisc = 1168, Recapito = 1185, Note = 1236, Effettuata = 1487, Deposito = 1490,
    File01 = 1503, File02 = 1754, File03 = 2005, Desc01 = 2256, Desc02 = 2507, Desc03 = 2758,
};
}  // namespace tyre

// One tyre: the given fields hold their texts, every other byte is zero.
inline QByteArray TyreImage(const QList<std::pair<tyre::Offset, QString>>& fields)
{
    QList<std::pair<int, QByteArray>> bytes;
    for (const auto& [offset, text] : fields)
        bytes.append({offset, ToCp1252(text)});
    return RecordImage(kTyreSize, bytes);
}

}  // namespace motrivo::test
