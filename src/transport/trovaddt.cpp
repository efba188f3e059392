/*
 * Configures two list windows over the DDT year archive: a search with the priced criteria, and a
 * list of undelivered loads filtered on the Saldata flag. Both use the same line layout and the
 * editor's archive path. Each Config builds its static ListConfig on the first call and keeps it.
 * OpenTrovaDDT and OpenSospesiDDT open them through OpenListWindow, and only the search takes the
 * caller's tag.
 */
#include "trovaddt.h"

#include "ui/controls.h"
#include "designs/documenteditor.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "documents/pricedlists.h"

namespace motrivo {
namespace {

inline constexpr std::array<LinePart, 10> TransportLine = PricedDocumentLine("DDT n. ");

constexpr std::array<CriterionSpec, 10> SearchCriteria = PricedCriteria("Documento di Trasporto n.");

// Both targets point at the DDT editor window; only the search's target carries the "ddt" tag.
const PickTarget SearchTargets[] = {{"ddt", kTfrmDDT, {}, true}};
// The undelivered list loads whatever tag it was given.
const PickTarget ListTarget[] = {{"", kTfrmDDT, {}, true}};


}  // namespace

const ListConfig& TfrmTrovaDDT::Config()
{
    // Built on the first call and kept; the constructor reads it through Config().
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaDDT"),
        .caption = QStringLiteral(" Trova Documenti di Trasporto in archivio"),
        .layout = &TSchedaDDT(),
        .criteria = SearchCriteria,
        .line = TransportLine,
        .printTitle = QStringLiteral("Riepilogo Documenti di Trasporto emessi"),
        .targets = SearchTargets,
        .archivePath = EditorArchivePath,
    };
    return config;
}

const ListConfig& TfrmSospesiDDT::Config()
{
    // There are no criteria. Only records whose Saldata flag is kNo are listed, unsorted and
    // without a count label.
    static const ListConfig config{
        .formName = QStringLiteral("frmSospesiDDT"),
        .caption = QStringLiteral(" Riepilogo carichi non consegnati"),
        .layout = &TSchedaDDT(),
        .line = TransportLine,
        .countLabel = false,
        .printTitle = QStringLiteral("Riepilogo DDT relativi a carichi non consegnati"),
        .sorted = false,
        .filter = FlagIs(TSchedaDDT(), "Saldata", kNo),  // a load still on its way
        .targets = ListTarget,
        .archivePath = EditorArchivePath,
    };
    return config;
}

TfrmTrovaDDT::TfrmTrovaDDT(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

TfrmSospesiDDT::TfrmSospesiDDT(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenTrovaDDT(QWidget* editor, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaDDT>(editor, callerTag);
}

void OpenSospesiDDT(QWidget* editor)
{
    OpenListWindow<TfrmSospesiDDT>(editor);
}

}  // namespace motrivo
