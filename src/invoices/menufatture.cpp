/*
 * Configures the invoice year menu with two boxes. One opens the invoice editor from the year
 * field txtAnnoFatture on archives with the .fat extension, puts the year after its caption and
 * writes the year into the editor's lblAnno. The other opens the turnover chart with no year
 * handed over. The logo link goes through OpenLogo.
 */
#include "menufatture.h"

#include "ui/windownames.h"
#include "shell/shareddialogs.h"

namespace motrivo {
namespace {

constexpr YearBox Boxes[] = {
    {.tag = "fatture",
     .window = kTfrmFatture,
     .heading = "intAnnoFatture",
     .headingText = "Emissione fatture proforma:",
     .button = "btnApriFatture",
     .yearField = "txtAnnoFatture",
     .yearLabel = "titAnnoFatture",
     .extension = ".fat",
     .caption = " Motrivo 3.0 - Emissione fatture proforma anno ",
     .yearInto = "lblAnno"},
    // The chart has a year panel of its own: nothing is handed to it.
    {.tag = "statistiche_fat",
     .window = kTfrmStatistiche,
     .heading = "intRiepStats",
     .headingText = "Grafici statistici fatturato:",
     .button = "btnApriRiepStats"},
};

}  // namespace

const YearMenuConfig TfrmMenuFatture::Config{
    .form = "frmMenuFatture",
    .title = "Emissione fatture proforma",
    .information = "In questo ambiente \u00E8 possibile emettere fatture proforma per i propri clienti e visualizzare "
                   "grafici statistici degli incassi mensili.",
    .boxes = Boxes,
    .helpTitle = "Applicazione Emissione fatture proforma.",
    // The invoice editor's help shows the same topic.
    .helpTopic = "fatture",
    .logoLink = true,
};

TfrmMenuFatture::TfrmMenuFatture(QWidget* parent) : YearMenu(Config, parent) {}

// Hands the click to the shared OpenLogo with this window.
void TfrmMenuFatture::lnkWebClick()
{
    OpenLogo(this);
}

}  // namespace motrivo
