#pragma once
// The invoice's configurations of the shared dialogs that edit it in place:
// the transport data of its hidden block, the numbering of its section of
// "Numerazione.ini" and the article import of its lines. Each maker hands
// the invoice's opener a dialog that reads its caller tag and prefill when
// it is shown or acts, so the opener writes them after making it.
#include "designs/hiddenblock.h"

#include <memory>

class QDialog;

namespace motrivo {

class TfrmFatture;

extern const HiddenBlockConfig DatiFattura;

// cmdDatiComputer ("Altre informazioni").
std::unique_ptr<QDialog> MakeDatiFattura(TfrmFatture& editor);
// cmdNumerazione.
std::unique_ptr<QDialog> MakeNumerazioneFat(TfrmFatture& editor);
// impMag01 .. impMag30.
std::unique_ptr<QDialog> MakeImportaMagazzino(TfrmFatture& editor);

}  // namespace motrivo
