/*
 * Configures the DDT year menu through YearMenu: a single box tagged "ddt" that names the DDT
 * editor window and the DDT archive extension, plus the form's title, information text and help
 * topic. Clicking the logo link passes the menu to OpenLogo.
 */
#include "menuddt.h"

#include "core/schedadocumento.h"
#include "ui/windownames.h"
#include "shell/shareddialogs.h"

namespace motrivo {
namespace {

// The box keeps the names it has always had, from the quotes' menu it was
// drawn after.
constexpr YearBox Boxes[] = {
    {.tag = "ddt",
     .window = kTfrmDDT,
     .heading = "intAnnoPreventivi",
     .headingText = "Emissione DDT:",
     .button = "btnApriPreventivi",
     .yearField = "txtAnnoPreventivi",
     .yearLabel = "titAnnoPreventivi",
     .extension = kDDTExtension,
     .caption = " Motrivo 3.0 - Emissione DDT anno "},
};

}  // namespace

// A static member, so every menu instance shares it; the constructor hands it to YearMenu, and
// boxes points at the one-entry Boxes array.
const YearMenuConfig TfrmMenuDDT::Config{
    .form = "frmMenuDDT",
    .title = "Emissione DDT",
    .information = "In questo ambiente \u00E8 possibile archiviare i documenti di trasporto emessi per consegnare la "
                   "merce ai propri clienti.",
    .boxes = Boxes,
    .helpTitle = "Applicazione Emissione DDT.",
    .helpTopic = "ddt",
    .logoLink = true,
};

TfrmMenuDDT::TfrmMenuDDT(QWidget* parent) : YearMenu(Config, parent) {}

void TfrmMenuDDT::lnkWebClick()
{
    OpenLogo(this);
}

}  // namespace motrivo
