#pragma once
// The summary window: a maximised list that fills itself from an archive the
// moment it is shown, with the criterion it applied, the running total of
// one amount field, the find box and a print that closes with the total.
// The inventory and the job-card period summary are its instances, each a
// SummaryConfig and the record test of its own.
#include "listrules.h"
#include "record.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <span>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace motrivo {

struct SummaryConfig {
    const char* formName;  // "frmRiepilogo"
    const char* title;     // the caption after " Motrivo 3.0 - "
    const RecordLayout& (*layout)();
    std::span<const LinePart> line;
    const char* amountField;  // summed into the total
    // lblTipologia's fixed text, and titTipologia's when there is no criterion.
    const char* criterionCaption;
    const char* noCriterion;
    // The total's fixed text and label: "infValore" "Valore totale:", "lblTotale".
    const char* totalInfo;
    const char* totalCaption;
    const char* totalLabel;
    const char* totalPrefix = "";  // before the figure on screen, "€ "
    const char* printButton;
    const char* printTitle;  // followed by the criterion shown
    const char* separator;   // the print's line after the list
    const char* totalLine;   // the print's last line, followed by the total shown
    // Asked before printing when set: an empty list is refused with the
    // first, the second is the confirmation.
    const char* printEmpty = nullptr;
    const char* printConfirm = nullptr;
};

class SummaryWindow : public QDialog {
    Q_OBJECT
public:
    SummaryWindow(const SummaryConfig& config, QWidget* owner);

    QStringList lines() const { return m_lines; }
    QString printTitle() const;
    // The print's lines: the list, the separator, the window's own lines and
    // the total.
    QStringList printLines() const;

    void fill();
    void btnTrovaClick();
    void btnStampaClick();

protected:
    // The criterion shown in titTipologia; empty for none.
    virtual QString criterion() const = 0;
    virtual QString archivePath() const = 0;
    // Called once before the archive is read.
    virtual void prepare() {}
    // Whether a record is listed; throwing counts as a read failure.
    virtual bool accepts(const Record& record) = 0;
    // The list is shown whole (complete) or was emptied by a failure.
    virtual void filled(bool complete) { Q_UNUSED(complete); }
    // The print's lines between the separator and the total.
    virtual QStringList trailer() const { return {}; }
    virtual void showHelp() = 0;

    QGridLayout* grid() const { return m_grid; }
    int listedCount() const { return int(m_lines.size()); }

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    const SummaryConfig& m_config;
    QGridLayout* m_grid;
    QListWidget* m_list;
    QLabel* m_titTipologia;
    QLabel* m_totale;
    QLineEdit* m_trova;
    QStringList m_lines;
    QString m_lastSearch;
};

}  // namespace motrivo
