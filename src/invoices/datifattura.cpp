#include "datifattura.h"

#include "fatture.h"

#include "designs/numerazionedoc.h"
#include "ui/windownames.h"
#include "warehouse/importamagazzinodoc.h"

namespace motrivo {
namespace {

// Row by row, left to right: the Enter ring's order and the order of the
// invoice's hidden labels, memVeicolo to memTarga. The names are the quote's
// vehicle block, which the same record layout holds; here they carry the
// transport data, typed as the user likes, "Numero colli" included.
constexpr HiddenBlockField TransportFields[] = {
    {"txtVeicolo", "Destinazione merce:", 50, 0, 0},
    {"txtMarca", "Vettore:", 50, 0, 1},
    {"txtColore", "Aspetto esteriore dei beni:", 50, 1, 0},
    {"txtImmatricolazione", "Porto:", 30, 1, 1},
    {"txtAlimentazione", "Causale del trasporto:", 50, 2, 0},
    {"txtTarga", "Numero colli:", 30, 2, 1},
};

}  // namespace

const HiddenBlockConfig DatiFattura{
    .form = "frmDatiFattura",
    .caption = " Altre informazioni",
    .size = {654, 363},
    .instructions = "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le "
                    "modifiche.",
    .tag = "fatture",
    .window = kTfrmFatture,
    .fields = TransportFields,
};

std::unique_ptr<QDialog> MakeDatiFattura(TfrmFatture& editor)
{
    return std::make_unique<HiddenBlockDialog>(DatiFattura, &editor);
}

std::unique_ptr<QDialog> MakeNumerazioneFat(TfrmFatture& editor)
{
    return MakeNumerazioneDoc(&editor, QStringLiteral("fatture"));
}

// Every line of the invoice is of one family: the first line's tag names
// the dialog as well as any.
std::unique_ptr<QDialog> MakeImportaMagazzino(TfrmFatture& editor)
{
    return MakeImportaMagazzinoDoc(&editor, editor.lineTag(1));
}

}  // namespace motrivo
