/*
 * Builds the customer and supplier call-back lists from one helper. Each Config() is a
 * function-local static, made on the first call. Since the constructors pass Config() to
 * ListWindow, the config exists before the base is built. Each list keeps only records whose
 * Ricontatta field equals kYes and has a single target: the registry's own editor.
 */
#include "ricontatta.h"

#include "core/schede.h"
#include "trovaclienti.h"
#include "trovafornitori.h"

#include "ui/controls.h"
#include "core/text.h"
#include "ui/windownames.h"

namespace motrivo {
namespace {

// Both lines use the same builders as the searches, but are given Questioni so that the pending
// issues appear in each row. The customer search is given Note instead.
constexpr auto CustomerCallBackLine = CustomerLine("Questioni");
constexpr auto SupplierCallBackLine = SupplierLine("Questioni");

// The single target has an empty caller tag and no control writes, and its last flag is set, as in
// the search's "clienti" target.
const PickTarget CustomerEditor[] = {{"", kTfrmClienti, {}, true}};
const PickTarget SupplierEditor[] = {{"", kTfrmFornitori, {}, true}};

ListConfig CallBackList(const QString& formName, const QString& title, const char* archive,
                        const RecordLayout& layout, std::span<const LinePart> line,
                        std::span<const PickTarget> editor)
{
    // The caption gets a leading blank to match the other windows, while the print title keeps the
    // bare title. No search criteria are set here, so the filter alone picks the rows.
    return ListConfig{
        .formName = formName,
        .caption = QStringLiteral(" ") + title,
        .fileName = QLatin1String(archive),
        .layout = &layout,
        .line = line,
        .printTitle = title,
        .filter = FlagIs(layout, "Ricontatta", kYes),
        .targets = editor,
    };
}

}  // namespace

const ListConfig& TfrmRicontatta::Config()
{
    static const ListConfig config =
        CallBackList(QStringLiteral("frmRicontatta"), QStringLiteral("Riepilogo clienti da ricontattare"),
                     ClientiArchive, TSchedaCliente(), CustomerCallBackLine, CustomerEditor);
    return config;
}

const ListConfig& TfrmRicontattaFor::Config()
{
    static const ListConfig config =
        CallBackList(QStringLiteral("frmRicontattaFor"), QStringLiteral("Riepilogo fornitori da ricontattare"),
                     FornitoriArchive, TSchedaFornitore(), SupplierCallBackLine, SupplierEditor);
    return config;
}

TfrmRicontatta::TfrmRicontatta(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

TfrmRicontattaFor::TfrmRicontattaFor(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

// Opens the customer call-back list with the given owner.
void OpenRicontatta(QWidget* owner)
{
    OpenListWindow<TfrmRicontatta>(owner);
}

void OpenRicontattaFor(QWidget* owner)
{
    OpenListWindow<TfrmRicontattaFor>(owner);
}

}  // namespace motrivo
