#pragma once
// The supplier picker: a search over "Fornitori.pro" whose pick writes the
// supplier into the window named by the caller tag.
#include "designs/listwindow.h"

#include <array>

namespace motrivo {

// The supplier line: company, holder, telephone, then the tail field (notes
// in the picker, pending issues in the call-back list).
constexpr std::array<LinePart, 7> SupplierLine(const char* tail)
{
    return {LineColumn("Ditta", 30), LineLabel("  "),  LineColumn("Titolare", 30), LineLabel("  Tel. "),
            LineColumn("Recapito", 20), LineLabel("  "), LineTail(tail)};
}

class TfrmTrovaFornitori : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget* owner);
    static const ListConfig& Config();
};

// "fornitori" (the supplier editor), "magazzino" (the article editor),
// "attrezzature" (the equipment editor).
void OpenTrovaFornitori(QWidget* owner, const QString& callerTag);

}  // namespace motrivo
