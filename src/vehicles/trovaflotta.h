#pragma once
// The vehicle picker: a search over "Flotta_Automezzi.pro" whose pick
// writes the vehicle into the window named by the caller tag, and the line
// it shares with the list of vehicles for sale.
#include "designs/listwindow.h"

#include <array>

namespace motrivo {

// Make and model, plate, owner, telephone, then the note whole: so the list
// is in order of make and model.
inline constexpr std::array<LinePart, 9> VehicleLine = {
    LineColumn("Marca", "Modello", 30), LineLabel("  Targa: "), LineColumn("Targa", 12),
    LineLabel("  "),                    LineColumn("Conducente", 25), LineLabel("  Tel. "),
    LineColumn("Recapito", 15),         LineLabel("  "),        LineTail("Note"),
};

class TfrmTrovaFlotta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget* owner);
    static const ListConfig& Config();
};

// The vehicle buttons: "flotta", "scadenzario", "clienti", "depositopne".
void OpenTrovaFlotta(QWidget* owner, const QString& callerTag);

}  // namespace motrivo
