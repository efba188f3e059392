#pragma once
// The quote's vehicle data: the six hidden labels of the quote editor,
// edited in a dialog and saved with the quote.
#include "designs/hiddenblock.h"

namespace motrivo {

extern const HiddenBlockConfig DatiVeicolo_PB;

// The editor's "Dati veicolo" (cmdDatiComputer).
void OpenDatiVeicolo(DocumentEditor* editor, const QString& callerTag);

}  // namespace motrivo
