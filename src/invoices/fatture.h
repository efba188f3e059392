#pragma once
// The proforma-invoice editor: one invoice of the year archive that the
// invoice year menu named in lblFile, its thirty priced lines on six pages,
// the transport data in the six hidden labels, the issuer block kept in
// "Ditta Emittente". Its commands toward the invoice's own dialogs are one
// table of openers.
#include "documents/pricededitor.h"

#include <memory>
#include <span>

class QDialog;

namespace motrivo {

class Record;

// What an opener writes into its dialog besides the caller tag.
enum class InvoicePrefill {
    None,
    NumberingCaption,  // the dialog's caption " Impostazione inizio numerazione fatture"
    TransportData,     // the six hidden labels, trimmed, into txtVeicolo ... txtTarga
    Year,              // the editor's lblAnno, trimmed, into the dialog's lblAnno
    LineQuantity,      // the line's quantity, trimmed, into txtQuant unless blank; the line tag as caller tag
};

class TfrmFatture;

// A command of the invoice that opens a dialog: its control (impMag for
// every line's picture), the dialog's class, the caller tag written into
// its lblMemory (nullptr: none), the prefill and the dialog's maker
// (nullptr: the command does nothing).
struct InvoiceOpener {
    const char* control;
    const char* dialog;
    const char* tag;
    InvoicePrefill prefill = InvoicePrefill::None;
    std::unique_ptr<QDialog> (*make)(TfrmFatture& editor) = nullptr;
};

class TfrmFatture : public PricedEditor {
    Q_OBJECT
public:
    static const std::span<const InvoiceOpener> Openers;

    explicit TfrmFatture(QWidget* parent = nullptr);

    // The invoice search and the unpaid list load the invoice they pick
    // through this, as the arrows do: every field trimmed, flags ticked by
    // "Sì" alone, nothing recalculated. lblPosizione is theirs to set.
    void ShowInvoiceRecord(const Record& record);

    void impMagClick(int line) override;

protected:
    // The dialog an opener names, made by its row's maker; nullptr for a row
    // without one, whose command then does nothing.
    virtual std::unique_ptr<QDialog> makeDialog(const QString& dialog);

private:
    void open(const InvoiceOpener& opener, int line = 0);
};

}  // namespace motrivo
