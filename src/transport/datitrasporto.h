#pragma once
// The DDT's transport data: the seven hidden labels of the DDT editor,
// edited in a dialog and saved with the DDT.
#include "designs/hiddenblock.h"

namespace motrivo {

extern const HiddenBlockConfig DatiTrasporto;

// The editor's "Dati trasporto" (cmdDatiTrasporto).
void OpenDatiTrasporto(DocumentEditor* editor, const QString& callerTag);

}  // namespace motrivo
