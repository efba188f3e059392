#pragma once
// The schedule's search and its three lists, all over the year archive the
// schedule editor has open (its lblFile), all sharing one line and loading
// the picked appointment into the editor.
#include "designs/listwindow.h"

#include <array>

namespace motrivo {

// Make and model first, so the lists run in order of the vehicle; the
// maintenance whole at the end.
inline constexpr std::array<LinePart, 13> ScheduleLine = {
    LineColumn("Marca", "Modello", 28), LineLabel("  Targa: "),  LineColumn("Targa", 12),
    LineLabel("  Data: "),              LineColumn("Data", 10),  LineLabel("  Ora: "),
    LineColumn("Ora", 5),               LineLabel("  "),         LineColumn("Conducente", 28),
    LineLabel("  Tel. "),               LineColumn("Recapito", 14), LineLabel("  "),
    LineTail("Manutenzione"),
};

class TfrmTrovaScadenzario : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaScadenzario(QWidget* owner);
    static const ListConfig& Config();
};

// The class names do not follow the captions: TfrmConfermati lists the
// maintenance still to be done, TfrmNonConfermati the maintenance done.
class TfrmConfermati : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmConfermati(QWidget* owner);
    static const ListConfig& Config();
};

class TfrmNonConfermati : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmNonConfermati(QWidget* owner);
    static const ListConfig& Config();
};

class TfrmDaConfermare : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmDaConfermare(QWidget* owner);
    static const ListConfig& Config();
};

// The editor's cmdTrova, caller tag "Scadenzario".
void OpenTrovaScadenzario(QWidget* owner, const QString& callerTag);

}  // namespace motrivo
