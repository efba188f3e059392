/*
 * Configures the quote search and the list of pending quotes over the quote archive. Both show
 * each quote as a QuoteLine and send a picked quote to kTfrmPreventiviBrevi. The search matches
 * ten criteria built around the quote number. The list applies no criteria, no sorting and no
 * count label, and keeps only the records its filter accepts.
 */
#include "trovapreventivi.h"

#include "ui/controls.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "ui/windownames.h"

namespace motrivo {
namespace {

// The shared priced criteria, with the quote-number caption as the first field.
constexpr std::array<CriterionSpec, 10> SearchCriteria = PricedCriteria("Preventivo n.");

// Carries "preventivi_pb", the tag that the editor's cmdTrovaClick passes.
const PickTarget SearchTargets[] = {{"preventivi_pb", kTfrmPreventiviBrevi, {}, true}};
// The pending list loads whatever tag it was given.
const PickTarget ListTarget[] = {{"", kTfrmPreventiviBrevi, {}, true}};


}  // namespace

const ListConfig& TfrmTrovaPreventivi_PB::Config()
{
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaPreventivi_PB"),
        .caption = QStringLiteral(" Trova preventivi in archivio"),
        .fileName = QLatin1String(kQuoteArchive),
        .layout = &TSchedaDocumento(),
        .criteria = SearchCriteria,
        .line = QuoteLine,
        .printTitle = QStringLiteral("Riepilogo preventivi emessi"),
        .targets = SearchTargets,
    };
    return config;
}

const ListConfig& TfrmSospesi_PB::Config()
{
    // FlagIs keeps a record only when its "Saldata" field matches kYes.
    static const ListConfig config{
        .formName = QStringLiteral("frmSospesi_PB"),
        .caption = QStringLiteral(" Riepilogo preventivi in sospeso"),
        .fileName = QLatin1String(kQuoteArchive),
        .layout = &TSchedaDocumento(),
        .line = QuoteLine,
        .countLabel = false,
        .printTitle = QStringLiteral("Riepilogo preventivi in sospeso"),
        .sorted = false,
        .filter = FlagIs(TSchedaDocumento(), "Saldata", kYes),
        .targets = ListTarget,
    };
    return config;
}

TfrmTrovaPreventivi_PB::TfrmTrovaPreventivi_PB(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

TfrmSospesi_PB::TfrmSospesi_PB(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenTrovaPreventivi(QWidget* editor, const QString& callerTag)
{
    // The caller's tag goes on to the window, where SearchTargets holds "preventivi_pb".
    OpenListWindow<TfrmTrovaPreventivi_PB>(editor, callerTag);
}

void OpenSospesi(QWidget* editor)
{
    OpenListWindow<TfrmSospesi_PB>(editor);
}

}  // namespace motrivo
