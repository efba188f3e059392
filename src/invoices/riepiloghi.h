#pragma once
// The period summaries of the invoice year open in the editor: the invoices
// of one month, of one quarter or of the whole year, in archive order, with
// the sums of their taxable amount, tax, VAT-exempt amount and grand total.
// One summary window, configured three times.
#include "designs/summarywindow.h"

#include <memory>

namespace motrivo {

class TfrmFatture;

class InvoiceSummary : public SummaryWindow {
    Q_OBJECT
public:
    enum class Period { Month, Quarter, Year };

protected:
    InvoiceSummary(const SummaryConfig& config, Period period, TfrmFatture& editor);

    QString criterion() const override { return {}; }
    QString archivePath() const override;
    void prepare() override;
    bool accepts(const Record& record) override;
    void filled(bool complete) override;
    void showHelp() override;

private:
    // The year the records are compared with, trimmed.
    QString year() const;
    // The lower-case name of the period a record's month text falls in;
    // the month text itself when it names no month.
    QString periodOf(const QString& month) const;

    Period m_period;
    TfrmFatture& m_editor;
    int m_data;
    QString m_year;
    QString m_chosen;
    bool m_dated = false;  // a record with a date was read: the heading is written
};

class TfrmRiepMensile : public InvoiceSummary {
    Q_OBJECT
public:
    explicit TfrmRiepMensile(TfrmFatture& editor);
};

class TfrmRiepTrimestrale : public InvoiceSummary {
    Q_OBJECT
public:
    explicit TfrmRiepTrimestrale(TfrmFatture& editor);
};

class TfrmRiepAnnuale : public InvoiceSummary {
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(TfrmFatture& editor);
};

// The invoice's cmdRiepMensile, cmdRiepTrimestrale and cmdRiepAnnuale: the
// summary, owned by the editor, for the editor's opener to prefill and run.
std::unique_ptr<QDialog> MakeRiepMensile(TfrmFatture& editor);
std::unique_ptr<QDialog> MakeRiepTrimestrale(TfrmFatture& editor);
std::unique_ptr<QDialog> MakeRiepAnnuale(TfrmFatture& editor);

}  // namespace motrivo
