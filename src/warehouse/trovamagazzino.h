#pragma once
// The article picker: a search over "Magazzino.pro" whose pick loads the
// whole article into the warehouse editor ("magazzino") or copies a tyre's
// make, model and label values into the tyre-storage editor ("depositopne").
#include "designs/listwindow.h"

#include <array>

namespace motrivo {

// The article line of the picker and of the low-stock list: code, make and
// model, cost and stock as stored, then the notes.
inline constexpr std::array<LinePart, 9> ArticleLine = {
    LineColumn("Codice", 30),  LineLabel("  "),           LineColumn("Marca", "Modello", 40),
    LineLabel("  Costo: "),    LineColumn("Costo", 12),   LineLabel("  Giacenza: "),
    LineColumn("Giacenza", 12), LineLabel("  Note: "),    LineTail("Note"),
};

// The search of the warehouse that the picker and the documents' article
// imports share: the archive, the ten criteria and the list print's title.
// Each window adds its own line and what a click on it does.
ListConfig ArticleSearch(const QString& formName, const QString& caption, std::span<const LinePart> line);

class TfrmTrovaMagazzino : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaMagazzino(QWidget* owner);
    static const ListConfig& Config();
};

void OpenTrovaMagazzino(QWidget* owner, const QString& callerTag);

}  // namespace motrivo
