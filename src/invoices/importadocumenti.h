#pragma once
// The invoice's two document imports: a saved quote or a saved DDT picked
// in a search of its own archive fills the invoice on screen (customer,
// terms, lines, VAT rate and totals, the references naming the document).
// Both are the document searches with another pick: one table of record
// field -> invoice control, each kind adding its own rows. Nothing is
// recalculated, numbered or saved here; the invoice's save recalculates.
#include "designs/listwindow.h"
#include "core/record.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <span>

class QDialog;

namespace motrivo {

class TfrmFatture;

// One row of an import: a record field (a line column without its two
// digits) into the invoice control of the same kind; a check box takes the
// text as a Yes/No flag.
struct ImportCopy {
    const char* field;
    const char* control;
    int lines = 1;  // kDocumentLines for a column of the item lines
};

// What one kind of document brings into an invoice: the shared rows, the
// kind's own, and the references "Preventivo n. 12 del 01/02/2014".
struct DocumentImport {
    const char* references;  // "Preventivo n. "
    std::span<const ImportCopy> own;
};

extern const DocumentImport QuoteImport;
extern const DocumentImport TransportImport;

// Copies the record into the window's controls. Every control is found
// before the first is written: a window lacking one is left as it was and
// false is returned.
bool ApplyDocumentImport(QWidget* invoice, const DocumentImport& import, const Record& record);
// The windows the imports' caller tags name.
QStringList DocumentImportTargetWindows();

class TfrmImportaPreventivi : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmImportaPreventivi(QWidget* owner);
    static const ListConfig& Config();
};

class TfrmImportaDDT : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmImportaDDT(QWidget* owner);
    static const ListConfig& Config();
};

// The invoice's cmdImpOrdine and cmdImpDDT: the dialog, owned by the
// editor, for the editor's opener to tag and run.
std::unique_ptr<QDialog> MakeImportaPreventivi(TfrmFatture& editor);
std::unique_ptr<QDialog> MakeImportaDDT(TfrmFatture& editor);

}  // namespace motrivo
