/*
 * Configures the job-card year menu entirely by data: two year boxes, a band of three pictures and
 * an illustration are handed to the YearMenu base, which builds the window from them.
 */
#include "menulavoro.h"

#include "ui/windownames.h"

namespace motrivo {
namespace {

// The first box opens the job-card editor, the second the period summary selection; both read the
// year archive with the ".lav" extension, and the second also names the summary's year field and
// year labels to receive the year.
constexpr YearBox Boxes[] = {
    {.tag = "lavoro",
     .window = kTfrmLavoro,
     .heading = "intAnnoLavoro",
     .headingText = "Archivio Schede di Lavoro:",
     .button = "btnApriLavoro",
     .yearField = "txtAnnoLavoro",
     .yearLabel = "titAnnoLavoro",
     .extension = ".lav",
     .caption = " Motrivo 3.0 - Archivio Schede di Lavoro anno "},
    {.tag = "rieplavoro",
     .window = kTfrmMenuRiepLavoro,
     .heading = "intAnnoRiepLavoro",
     .headingText = "Riepilogo Schede di Lavoro emesse:",
     .button = "btnApriRiepLavoro",
     .yearField = "txtAnnoRiepLavoro",
     .yearLabel = "titAnnoRiepLavoro",
     .extension = ".lav",
     .caption = " Motrivo 3.0 - Riepilogo Schede di Lavoro anno ",
     .yearInto = "txtAnno lblAnnoInizio lblAnnoFine",
     .yearOnClose = "txtAnno"},
};

constexpr Decoration Band[] = {
    {"imgLogo01", ":/pictures/lavoro_titolo.svg", {360, 70}},
    {"imgLogo02", ":/pictures/lavoro_fascia.svg", {300, 70}},
    {"imgLogo03", ":/pictures/lavoro_marchio.svg", {200, 70}},
};

}  // namespace

const YearMenuConfig TfrmMenuLavoro::Config{
    .form = "frmMenuLavoro",
    .title = "Emissione Schede di Lavoro",
    .information = "In questo ambiente \u00E8 possibile emettere Schede di Lavoro da utilizzarsi dall'accettazione "
                   "dei veicoli in officina alla loro riconsegna ai clienti.",
    .boxes = Boxes,
    .helpTitle = "Emissione Schede di Lavoro.",
    .helpTopic = "menulavoro",
    .band = Band,
    .illustration = {"icoMacchinario", ":/pictures/macchinario.svg", {160, 128}},
};

// Everything the window shows comes from Config; the constructor adds nothing of its own.
TfrmMenuLavoro::TfrmMenuLavoro(QWidget* parent) : YearMenu(Config, parent) {}

}  // namespace motrivo
