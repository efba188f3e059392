#pragma once
// The quote search and the list of pending quotes: both read
// "Preventivi_30_Voci.pro" and load a picked quote back into the editor.
#include "documents/pricedlists.h"

#include <array>

namespace motrivo {

inline constexpr std::array<LinePart, 10> QuoteLine = PricedDocumentLine("Prev. n. ");

class TfrmTrovaPreventivi_PB : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi_PB(QWidget* owner);
    static const ListConfig& Config();
};

class TfrmSospesi_PB : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSospesi_PB(QWidget* owner);
    static const ListConfig& Config();
};

// The editor's cmdTrova and cmdSospese.
void OpenTrovaPreventivi(QWidget* editor, const QString& callerTag);
void OpenSospesi(QWidget* editor);

}  // namespace motrivo
