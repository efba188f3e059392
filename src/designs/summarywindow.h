#pragma once
// The summary window: a maximised list that fills itself from an archive,
// with the criterion it applied, the running totals of its amount fields,
// the find box and a print that closes with the totals. It fills the moment
// it is shown, or, with a selection panel, when the period chosen there is
// confirmed. The inventory, the job-card period summary and the invoice
// period summaries are its instances, each a SummaryConfig and the record
// test of its own.
#include "core/listrules.h"
#include "core/record.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVector>

#include <span>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace motrivo {

// One amount field summed under the list: its caption and label on screen
// and the text before its figure in the print.
struct SummaryTotal {
    const char* field;    // "Valore"
    const char* info;     // "infValore"
    const char* caption;  // "Valore totale:"
    const char* label;    // "lblTotale"
    const char* printed;  // "VALORE TOTALE: "
};

// The panel panSelezione shown before the list: the choices of cboSelezione,
// the year lblAnno the opener writes (design text "ANNO"), "Visualizza"
// that fills the list and, once it is whole, gives way to the list panel
// for good; the hint lblApri, the help and exit pictures.
struct SummarySelection {
    std::span<const char* const> items;
    const char* hint;
};

struct SummaryConfig {
    const char* formName;  // "frmRiepilogo"
    const char* title;     // the caption after " Motrivo 3.0 - "
    const RecordLayout& (*layout)();
    std::span<const LinePart> line;
    std::span<const SummaryTotal> totals;
    // lblTipologia's fixed text, and titTipologia's when there is no criterion.
    const char* criterionCaption;
    const char* noCriterion;
    const char* totalPrefix = "";  // before each figure on screen, "€ "
    const char* printButton;
    const char* printTitle;  // followed by the criterion shown
    const char* separator;   // the print's line after the list
    // Asked before printing when set: an empty list is refused with the
    // first, the second is the confirmation.
    const char* printEmpty = nullptr;
    const char* printConfirm = nullptr;
    bool sorted = true;  // in list order; archive order otherwise
    // The count line panInfo under the list, when set: its design text, and
    // after a whole fill the prefix, the number of lines and the suffix.
    const char* countDesign = nullptr;
    const char* countPrefix = nullptr;
    const char* countSuffix = nullptr;
    const SummarySelection* selection = nullptr;  // none: filled when shown
    bool markedTotals = false;  // the figures in Verdana 12 bold, maroon
    int itemWidth = 1600;
    // "Trova" on an empty list tells so in an information box with OK and
    // Cancel, or, with this set, in the plain box of the other list windows.
    bool plainEmptyFind = false;
};

class SummaryWindow : public QDialog {
    Q_OBJECT
public:
    SummaryWindow(const SummaryConfig& config, QWidget* owner);

    QStringList lines() const { return m_lines; }
    QString printTitle() const;
    // The print's lines: the list, the separator, the window's own lines and
    // the totals.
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
    // The print's lines between the separator and the totals.
    virtual QStringList trailer() const { return {}; }
    virtual void showHelp() = 0;

    // The list panel's grid: its row kSectionRow, between the criterion and
    // the totals, is the section's own.
    static constexpr int kSectionRow = 2;
    QGridLayout* grid() const { return m_grid; }
    int listedCount() const { return int(m_lines.size()); }
    // Replaces the criterion shown, for a window whose heading comes from
    // what it read.
    void setHeading(const QString& heading);
    // The selection panel's choice, trimmed, and its year as written there.
    QString chosenItem() const;
    QString selectedYear() const;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildSelection(const SummarySelection& selection);
    QGridLayout* buildTotals();

    const SummaryConfig& m_config;
    QWidget* m_panContainer;
    QWidget* m_panSelezione = nullptr;
    QComboBox* m_selezione = nullptr;
    QLabel* m_anno = nullptr;
    QGridLayout* m_grid;
    QListWidget* m_list;
    QLabel* m_titTipologia;
    QVector<QLabel*> m_totals;
    QLabel* m_panInfo = nullptr;
    QLineEdit* m_trova;
    QStringList m_lines;
    QString m_lastSearch;
};

}  // namespace motrivo
