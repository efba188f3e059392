#pragma once
// The job-card search and the list of vehicles not yet handed back: both
// read the year archive the editor works on and load a picked card back
// into it.
#include "designs/listwindow.h"

#include <array>

namespace motrivo {

// The card line of the search, the not-returned list and the period summary.
inline constexpr std::array<LinePart, 12> JobCardLine = {
    LineLabel("Scheda n. "), LineColumn("NumScheda", "Data", 24, " del "), LineLabel("  "),
    LineColumn("Cliente", 28), LineLabel("  Tel. "),                     LineColumn("Recapito", 14),
    LineLabel("  "),          LineColumn("Marca", 24),                   LineLabel("  Targa: "),
    LineColumn("Targa", 12),  LineLabel("  Tot. \u20AC "),               LineTail("TotFattura"),
};

class TfrmTrovaLavoro : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaLavoro(QWidget* owner);
    static const ListConfig& Config();
};

class TfrmDaRiconsegnare : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaRiconsegnare(QWidget* owner);
    static const ListConfig& Config();
};

// The editor's cmdTrova and cmdRiconsegnati.
void OpenTrovaLavoro(QWidget* editor, const QString& callerTag);
void OpenDaRiconsegnare(QWidget* editor);

}  // namespace motrivo
