#pragma once
// The tyre search and what the due and overdue lists share with it: the
// tyre line and the pick that loads a record into the tyre-storage editor.
#include "designs/listwindow.h"

#include <array>

namespace motrivo {

// Tyre make and model, owner, vehicle, plate, intervention, then its date:
// so the lists are in order of the tyre's make.
inline constexpr std::array<LinePart, 11> TyreLine = {
    LineColumn("Marca", "Modello", 25), LineLabel("  -  "),   LineColumn("Proprietario", 25),
    LineLabel("  Mezzo: "),             LineColumn("MarcaVeicolo", 25), LineLabel("  Targa: "),
    LineColumn("Targa", 10),            LineLabel("  "),      LineColumn("TipoInt", 24),
    LineLabel("  Scad. "),              LineTail("DataSca"),
};

// A list of tyre records that fills itself when shown, each line loading its
// record into TfrmDepositoPne: " " + title is the caption, the title is its
// print's.
ListConfig TyreList(const char* formName, const QString& title, std::function<bool(const Record&)> filter);

class TfrmTrovaPneumatici : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaPneumatici(QWidget* owner);
    static const ListConfig& Config();
};

// The editor's cmdTrova, caller tag "depositopne".
void OpenTrovaPneumatici(QWidget* owner, const QString& callerTag);

}  // namespace motrivo
