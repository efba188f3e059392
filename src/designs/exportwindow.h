#pragma once
// The export window: a modal window that shows a whole archive in a grid and
// writes the grid into an Excel-readable file. Every export of the program
// is this window with its own definition table.
#include "core/excelexport.h"
#include "core/record.h"
#include "ui/windowkinds.h"

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QVector>

#include <functional>
#include <memory>

class QLabel;

namespace motrivo {

struct ExportColumn {
    const char* grid;     // the grid column's name, "colDitta"
    const char* header;   // the grid's header
    int gridWidth;
    bool readOnly;
    const char* title;    // the file's title
    int titleWidth;
    const char* field;    // source field, trimmed
    // A second field joined to the first: first trimmed + joiner + second trimmed.
    const char* field2 = nullptr;
    const char* joiner = " ";
    bool alignRight = false;
    // A label written before the first field, also when the fields are empty:
    // "Data: " + date + "  Prezzo: " + price is lead, field, joiner, field2.
    const char* lead = "";
    // A column of the program's own making (a sort key) in place of the
    // fields: its text for a record.
    QString (*computed)(const Record&) = nullptr;
};

struct ExportDefinition {
    // What the window exports, "Clienti": the window is named "frmExp" + this
    // (windowName()), as every window carries its instance name.
    QString name;
    QString caption;
    const RecordLayout* layout = nullptr;
    QString archiveFile;  // in ProgramFolder, "Clienti.pro"
    // Where the archive is when it is not ProgramFolder + archiveFile (a year
    // archive named by an editor's lblFile).
    std::function<QString()> archivePath = {};
    QString fileName;   // "Clienti.xls"
    QString sheetName;
    QString helpTitle;
    QString helpIntro;  // the first paragraph; the other two are shared
    QVector<ExportColumn> columns;
    // Only the records it accepts are listed; none: every record.
    std::function<bool(const Record&)> filter = {};
    // An archive with nothing to list shows ten blank rows (and writes them),
    // or no row at all.
    bool blankRowsWhenEmpty = true;
    // The whole help after its title, where the export has its own: it
    // replaces helpIntro and the shared paragraphs.
    QStringList helpParagraphs = {};
    // The grid column ("colCodice") that orders the rows once they are read
    // (SortGridByColumn); none: they stay in file order.
    const char* sortColumn = nullptr;

    QString windowName() const;  // "frmExpClienti"
    ExcelSheet sheet() const;
    QString path() const;
};

// The grid's rows: column 0 is the row number, columns 1..N the values.
class ExportGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kEmptyRows = 10;

    explicit ExportGridModel(const ExportDefinition& definition, QObject* parent = nullptr);

    // Reads the whole archive; throws ArchiveError, and so may the
    // definition's filter. An empty archive leaves ten empty rows without
    // numbers, or none where the definition says so.
    void fill();
    QString cell(int row, int column) const;  // column 1..N
    // Row r receives the row that stood at from[r], its number in "N."
    // included; from holds every row once.
    void reorderRows(const QVector<int>& from);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int emptyRows() const { return m_definition.blankRowsWhenEmpty ? kEmptyRows : 0; }

    const ExportDefinition& m_definition;
    int m_rows;
    QVector<int> m_numbers;    // the listing number of each row; none for blank rows
    QVector<QString> m_cells;  // row-major, N per row
};

// Orders the grid's rows by the text of column (1..N), compared with a-z as
// A-Z. Whole rows move and keep their listing numbers; rows of equal text
// keep their order.
void SortGridByColumn(ExportGridModel& grid, int column);

class ExportGrid : public QTableView {
    Q_OBJECT
public:
    using QTableView::QTableView;
    // Ends a cell edit in progress, keeping what was typed.
    void commitEditing();
};

class TfrmExport : public FixedDialog {
    Q_OBJECT
public:
    TfrmExport(const ExportDefinition& definition, QWidget* owner);

    // Fills the grid from the archive and orders it; false when the archive
    // cannot be read.
    bool fill();
    ExportGridModel* model() const { return m_model; }
    ExportGrid* grid() const { return m_grid; }
    // The grid column of a named column ("colNote"); -1 when unknown.
    int column(const QString& gridName) const;

private:
    void exportGrid();
    void showHelp();

    // A copy: a window made for its opener to show later outlives the
    // definition it was made from.
    const ExportDefinition m_definition;
    ExportGridModel* m_model;
    ExportGrid* m_grid;
    QLabel* m_info;
};

// The export command: asks MsgExportConfirm (No: nothing is written), writes
// ProgramFolder + fileName, then asks MsgExportDone and opens the file unless
// the answer is No. A failed write shows MsgExportFailed and stops there.
// Returns whether the file was written.
bool WriteExcelHtml(const ExcelSheet& sheet, int rowCount, const ExcelCell& cell, const QString& fileName);

// The export window of owner, filled. An archive that cannot be read shows
// MsgArchiveAccess and gives no window, so a partial grid is never exported
// as the whole archive.
std::unique_ptr<TfrmExport> FilledExport(QWidget* owner, const ExportDefinition& definition);

// The editor's cmdEsporta: the filled export window, shown modally.
void RunExport(QWidget* owner, const ExportDefinition& definition);

// The shared help's paragraphs after an export's first one: how the file is
// made, and where to keep it.
QStringList SharedExportHelp();

}  // namespace motrivo
