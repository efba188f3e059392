#include "importadocumenti.h"

#include "fatture.h"

#include "core/callertag.h"
#include "ui/controls.h"
#include "designs/editorfield.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "quotes/trovapreventivi.h"
#include "transport/trovaddt.h"

#include <QCheckBox>

#include <string_view>
#include <vector>

namespace motrivo {
namespace {

// What every document brings: customer, terms, the thirty lines column by
// column, the VAT rate and the totals as stored (the invoice's save
// recalculates them). Number, date, issuer and the paid flag stay the
// invoice's own.
constexpr ImportCopy SharedRows[] = {
    {"Cliente", "txtCliente"},
    {"ViaCliente", "txtViaCliente"},
    {"CapCliente", "txtCapCliente"},
    {"CittaCliente", "txtCittaCliente"},
    {"ProvCliente", "txtProvCliente"},
    {"IvaCliente", "txtIvaCliente"},
    {"CodFiscCliente", "txtCodFiscCliente"},
    {"Pagamento", "txtPagamento"},
    {"Banca", "txtBanca"},
    {"Iban", "txtIban"},
    {"Quant", "txtQuant", kDocumentLines},
    {"Codice", "txtCodice", kDocumentLines},
    {"Desc", "txtDesc", kDocumentLines},
    {"Prezzo", "txtPrezzo", kDocumentLines},
    {"PercSconto", "txtPercSconto", kDocumentLines},
    {"Importo", "txtImporto", kDocumentLines},
    {"Es", "chkEs", kDocumentLines},
    {"TotImponibile", "txtTotImponibile"},
    {"PercIva", "txtPercIva"},
    {"TotImposta", "txtTotImposta"},
    {"TotIva", "txtTotIva"},
    {"TotEsente", "txtTotEsente"},
    {"TotFattura", "txtTotFattura"},
};

// The quote's vehicle lands in the invoice's transport data, field by
// field at the same place of the record; its pending flag is not the
// invoice's paid flag and stays out.
constexpr ImportCopy QuoteRows[] = {
    {"Veicolo", "memVeicolo"},
    {"Marca", "memMarca"},
    {"Colore", "memColore"},
    {"Immatricolazione", "memImmatricolazione"},
    {"Alimentazione", "memAlimentazione"},
    {"Targa", "memTarga"},
};

// The DDT's note replaces the invoice's; its own transport block and
// delivered flag mean nothing to an invoice.
constexpr ImportCopy TransportRows[] = {
    {"Note", "txtNote"},
};

// Each row reads a field of the source layout and writes the invoice
// control of a field of the invoice's record.
constexpr bool ReadsAndWrites(std::span<const ImportCopy> rows, std::span<const FieldSpec> source)
{
    for (const ImportCopy& row : rows) {
        bool read = false;
        for (const FieldSpec& f : source)
            read = read || (std::string_view(f.name) == row.field && f.repeat == row.lines);
        const bool written = row.lines == 1
            ? EditorChecks::NamesField(row.control, TSchedaDocumentoFields)
            : EditorChecks::NamesLineField(row.control, row.lines, TSchedaDocumentoFields);
        if (!read || !written)
            return false;
    }
    return true;
}
static_assert(ReadsAndWrites(SharedRows, TSchedaDocumentoFields) && ReadsAndWrites(SharedRows, TSchedaDDTFields));
static_assert(ReadsAndWrites(QuoteRows, TSchedaDocumentoFields));
static_assert(ReadsAndWrites(TransportRows, TSchedaDDTFields));

const PickTarget Targets[] = {{"fatture", kTfrmFatture}};

// The pick of both imports: the invoice the tag names takes the record.
void ImportPicked(QWidget* dialog, const DocumentImport& import, const Record& record)
{
    const PickTarget* target = ResolveTag(ControlText(dialog, QStringLiteral("lblMemory")), Targets);
    if (target)
        ApplyDocumentImport(windows().get(QLatin1String(target->window)), import, record);
}

const YearPanel TransportYear{
    .title = "Importa dati da archivio annuale DDT.",
    .information = "Utilizzare questo ambiente per compilare il documento attingendo i dati da un Documento di "
                   "Trasporto.",
    .note = "N.B. Ciascun documento pu\u00F2 importare i dati da un solo Documento di Trasporto.",
    .extension = kDDTExtension,
};

}  // namespace

const DocumentImport QuoteImport{"Preventivo n. ", QuoteRows};
const DocumentImport TransportImport{"DDT n. ", TransportRows};

bool ApplyDocumentImport(QWidget* invoice, const DocumentImport& import, const Record& record)
{
    if (!invoice)
        return false;
    struct Write {
        QWidget* control;
        QString text;
    };
    std::vector<Write> writes;
    const auto plan = [&](const QString& control, const QString& text) {
        QWidget* w = Control(invoice, control);
        writes.push_back({w, text});
        return w != nullptr;
    };
    bool complete = plan(QStringLiteral("txtRiferimenti"), QLatin1String(import.references)
                                                               + Trim(record.value(QStringLiteral("NumFatt")))
                                                               + QStringLiteral(" del ")
                                                               + Trim(record.value(QStringLiteral("Data"))));
    for (std::span<const ImportCopy> rows : {std::span<const ImportCopy>(SharedRows), import.own}) {
        for (const ImportCopy& row : rows) {
            for (int n = 1; n <= row.lines; ++n) {
                const QString digits = row.lines > 1 ? TwoDigits(n) : QString();
                complete = plan(QLatin1String(row.control) + digits,
                                Trim(record.value(QLatin1String(row.field) + digits)))
                    && complete;
            }
        }
    }
    // Never half an import: a window short of a control keeps what it shows.
    if (!complete)
        return false;
    for (const Write& w : writes) {
        if (auto* box = qobject_cast<QCheckBox*>(w.control))
            SetFlag(box, w.text);
        else
            SetWidgetText(w.control, w.text);
    }
    return true;
}

QStringList DocumentImportTargetWindows()
{
    return TargetWindows(std::span<const PickTarget>(Targets));
}

// The quote search itself, with the import as its pick.
const ListConfig& TfrmImportaPreventivi::Config()
{
    static const ListConfig config = [] {
        ListConfig c = TfrmTrovaPreventivi_PB::Config();
        c.formName = QStringLiteral("frmImportaPreventivi");
        c.targets = {};
        c.pick = [](QWidget* dialog, const Record& quote, int) { ImportPicked(dialog, QuoteImport, quote); };
        return c;
    }();
    return config;
}

// The DDT search on the year the user types first, in archive order.
const ListConfig& TfrmImportaDDT::Config()
{
    static const ListConfig config = [] {
        ListConfig c = TfrmTrovaDDT::Config();
        c.formName = QStringLiteral("frmImportaDDT");
        c.caption = QStringLiteral(" Importa dati da DDT");
        c.sorted = false;
        c.targets = {};
        c.pick = [](QWidget* dialog, const Record& ddt, int) { ImportPicked(dialog, TransportImport, ddt); };
        c.archivePath = {};
        c.yearPanel = &TransportYear;
        return c;
    }();
    return config;
}

TfrmImportaPreventivi::TfrmImportaPreventivi(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

TfrmImportaDDT::TfrmImportaDDT(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

std::unique_ptr<QDialog> MakeImportaPreventivi(TfrmFatture& editor)
{
    return std::make_unique<TfrmImportaPreventivi>(&editor);
}

std::unique_ptr<QDialog> MakeImportaDDT(TfrmFatture& editor)
{
    return std::make_unique<TfrmImportaDDT>(&editor);
}

}  // namespace motrivo
