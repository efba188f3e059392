/*
 * Lists the warehouse articles whose stock has fallen to or below their minimum, and sends a pick
 * to the warehouse editor.
 */
#include "sottoscorta.h"

#include "core/schedaarticolo.h"
#include "trovamagazzino.h"

#include "core/archive.h"
#include "core/numbers.h"
#include "ui/windownames.h"

namespace motrivo {
namespace {

// With an empty caller tag, any click on the list goes to the warehouse editor.
const PickTarget EditorTargets[] = {{"", kTfrmMagazzino, {}, true}};

double StoredNumber(const Record& article, const char* field)
{
    double value = 0;
    // A field that does not parse throws instead of counting as 0, so one bad record stops the
    // list rather than being quietly listed or skipped.
    if (!ParseNumber(article.value(QLatin1String(field)), &value))
        throw ArchiveError(std::string("not a number in ") + field);
    return value;
}

}  // namespace

bool IsLowStock(const Record& article)
{
    // Equal values count as low: stock 5 with minimum 5 is listed.
    return StoredNumber(article, "Giacenza") <= StoredNumber(article, "Sottoscorta");
}

const ListConfig& TfrmSottoscorta::Config()
{
    static const ListConfig config{
        .formName = QStringLiteral("frmSottoscorta"),
        .caption = QStringLiteral(" Materiali in esaurimento"),
        .fileName = QLatin1String(MagazzinoArchive),
        .layout = &TSchedaArticolo(),
        .line = ArticleLine,
        .printTitle = QStringLiteral("Materiali in esaurimento"),
        .filter = &IsLowStock,
        .targets = EditorTargets,
    };
    return config;
}

TfrmSottoscorta::TfrmSottoscorta(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

void OpenSottoscorta(QWidget* owner)
{
    OpenListWindow<TfrmSottoscorta>(owner);
}

}  // namespace motrivo
