#include "trovafatture.h"

#include "fatture.h"

#include "ui/controls.h"
#include "designs/documenteditor.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "documents/pricedlists.h"

namespace motrivo {
namespace {

inline constexpr std::array<LinePart, 10> InvoiceLine = PricedDocumentLine("Fatt. n. ");

constexpr std::array<CriterionSpec, 10> SearchCriteria = PricedCriteria("Fattura Proforma n.");

// A pick loads the invoice as the editor's arrows do, lblPosizione included,
// so that the next save rewrites that record.
const PickTarget SearchTargets[] = {{"fatture", kTfrmFatture, {}, true}};
// The unpaid list is opened without a tag and loads whatever it is given.
const PickTarget ListTarget[] = {{"", kTfrmFatture, {}, true}};


}  // namespace

const ListConfig& TfrmTrovaFatture::Config()
{
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaFatture"),
        .caption = QStringLiteral(" Trova fatture in archivio"),
        .layout = &TSchedaDocumento(),
        .criteria = SearchCriteria,
        .line = InvoiceLine,
        .printTitle = QStringLiteral("Riepilogo fatture emesse"),
        .sorted = false,
        .targets = SearchTargets,
        .archivePath = EditorArchivePath,
    };
    return config;
}

const ListConfig& TfrmSospese::Config()
{
    static const ListConfig config{
        .formName = QStringLiteral("frmSospese"),
        .caption = QStringLiteral(" Riepilogo fatture non saldate"),
        .layout = &TSchedaDocumento(),
        .line = InvoiceLine,
        .countLabel = false,
        .printTitle = QStringLiteral("Riepilogo fatture non saldate"),
        .sorted = false,
        .filter = FlagIs(TSchedaDocumento(), "Saldata", kNo),  // still to be paid
        .targets = ListTarget,
        .archivePath = EditorArchivePath,
    };
    return config;
}

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

TfrmSospese::TfrmSospese(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

std::unique_ptr<QDialog> MakeTrovaFatture(TfrmFatture& editor)
{
    return std::make_unique<TfrmTrovaFatture>(&editor);
}

std::unique_ptr<QDialog> MakeSospese(TfrmFatture& editor)
{
    return std::make_unique<TfrmSospese>(&editor);
}

}  // namespace motrivo
