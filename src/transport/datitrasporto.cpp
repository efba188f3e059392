#include "datitrasporto.h"

#include "ui/windownames.h"

namespace motrivo {
namespace {

// Row by row, left to right: the Enter ring's order and the order of the
// DDT's hidden labels, memVettore to memPorto. The two times are free text
// that the clock pictures fill in one fixed form.
constexpr HiddenBlockField TransportFields[] = {
    {"txtVettore", "Vettore:", 50, 0, 0},
    {"txtDestinazione", "Destinazione merce:", 50, 0, 1},
    {"txtCausale", "Causale del trasporto:", 50, 1, 0},
    {"txtAspetto", "Aspetto esteriore dei beni:", 50, 1, 1},
    {.edit = "txtOraPartenza", .caption = "Ora e data inizio trasporto:", .maxLength = 50, .row = 2, .column = 0,
     .clock = "impOraPartenza"},
    {.edit = "txtOraConsegna", .caption = "Ora e data consegna:", .maxLength = 50, .row = 2, .column = 1,
     .clock = "impOraConsegna"},
    {.edit = "txtPorto", .caption = "Porto:", .maxLength = 30, .row = 3, .column = 0, .items = "Franco\nAssegnato"},
};

}  // namespace

const HiddenBlockConfig DatiTrasporto{
    .form = "frmDatiTrasporto",
    .caption = " Dati trasporto",
    .size = {654, 430},
    .instructions = "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le "
                    "modifiche.",
    .tag = "ddt",
    .window = kTfrmDDT,
    .fields = TransportFields,
};

void OpenDatiTrasporto(DocumentEditor* editor, const QString& callerTag)
{
    OpenHiddenBlock(DatiTrasporto, editor, callerTag);
}

}  // namespace motrivo
