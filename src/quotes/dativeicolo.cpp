#include "dativeicolo.h"

#include "ui/windownames.h"

namespace motrivo {
namespace {

// Row by row, left to right: the Enter ring's order and the order of the
// quote's hidden labels, memVeicolo to memTarga.
constexpr HiddenBlockField VehicleFields[] = {
    {"txtVeicolo", "Tipo veicolo:", 50, 0, 0},
    {"txtMarca", "Marca e modello:", 50, 0, 1},
    {"txtColore", "Telaio:", 50, 1, 0},
    {"txtImmatricolazione", "Data immatricolazione:", 30, 1, 1},
    {"txtAlimentazione", "Alimentazione:", 50, 2, 0},
    {.edit = "txtTarga", .caption = "Targa:", .maxLength = 30, .row = 2, .column = 1, .upperWhileTyping = true},
};

}  // namespace

const HiddenBlockConfig DatiVeicolo_PB{
    .form = "frmDatiVeicolo_PB",
    .caption = " Dati veicolo",
    .size = {654, 363},
    .instructions = "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le "
                    "modifiche.",
    .tag = "preventivi_pb",
    .window = kTfrmPreventiviBrevi,
    .fields = VehicleFields,
    .picture = {"imgSezione", ":/pictures/sezione_veicolo.svg", {100, 200}},
};

void OpenDatiVeicolo(DocumentEditor* editor, const QString& callerTag)
{
    OpenHiddenBlock(DatiVeicolo_PB, editor, callerTag);
}

}  // namespace motrivo
