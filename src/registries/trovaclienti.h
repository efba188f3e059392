#pragma once
// The customer picker: a search over "Clienti.pro" whose pick writes the
// customer into the window named by the caller tag.
#include "designs/listwindow.h"

#include <array>

namespace motrivo {

// The customer line: name, telephone, make and model, number plate, then the
// tail field (the notes in the picker, the pending issues in the call-back
// list). So the list is in order of surname and first name.
constexpr std::array<LinePart, 9> CustomerLine(const char* tail)
{
    return {LineColumn("Cognome", "Nome", 30), LineLabel("  Tel. "), LineColumn("Recapito", 16),
            LineLabel("  "),                    LineColumn("Marca", 20), LineLabel("  Targa: "),
            LineColumn("Targa", 10),            LineLabel("  "),        LineTail(tail)};
}

class TfrmTrovaClienti : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget* owner);
    static const ListConfig& Config();
};

// The editors' and documents' customer buttons: "clienti", "flotta",
// "lavoro", "preventivi_pb", "riepilogo", "ddt", "fatture", "depositopne".
void OpenTrovaClienti(QWidget* owner, const QString& callerTag);

}  // namespace motrivo
