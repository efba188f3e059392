#pragma once
// The search and list windows. A search form takes up to ten criteria and
// lists the matching records; a list form fills itself through a filter the
// moment it is shown. Both share the result panel (lstRecords, the find box
// txtTrova/btnTrova, lblTrovate, the list print and Chiudi), and a pick on a
// line writes exactly the record that line was read from into the window the
// caller tag names. Each window is a ListConfig table.
#include "core/callertag.h"
#include "core/listrules.h"
#include "core/record.h"
#include "ui/windowkinds.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <span>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QWidget;

namespace motrivo {

// One criterion edit: txt + field, its caption label and the record field it
// searches.
struct CriterionSpec {
    const char* field;
    const char* caption;
};

// One control a pick writes: the trimmed field, or two trimmed fields joined
// by one blank; a search criterion trims the joined text too, so that a name
// without its second half still matches.
struct ControlWrite {
    const char* control;
    const char* field;
    const char* second = nullptr;
    bool trimJoined = false;
};

// What a pick writes for one caller tag. A whole-record target is a record
// or document editor: it gets every field through ShowRecord and
// lblPosizione = the record's number. `writes` then `more` are written in this order, so two
// targets can share a block.
struct PickTarget {
    const char* tag;
    const char* window;  // class name in windows()
    std::span<const ControlWrite> writes = {};
    bool wholeRecord = false;
    std::span<const ControlWrite> more = {};
};

// Writes one record into a target window by its row; a missing control is
// skipped.
void WritePick(QWidget* target, const PickTarget& row, const Record& record, int number);

// The find box's step on a shown list: selects the next line holding the
// typed text (FindNext) and scrolls to it. The caller handles an empty list.
void SelectNextMatch(QListWidget* list, const QStringList& lines, const QString& typed, QString& lastSearch);

// A year panel in front of the criteria, for a search over one year's
// archive: the dialog asks for the year first, and "Apri" names the archive
// in the hidden lblFile (ProgramFolder + year + extension) and turns to the
// criteria. Its "Cerca" stands where the criteria's will be, always disabled.
struct YearPanel {
    const char* title;        // lblTitolo, on its band
    const char* information;  // lblInfo01, above the year
    const char* note;         // lblInfo02, under it
    const char* extension;    // ".ddt"
};

struct ListConfig {
    QString formName = {};  // "frmTrovaClienti"
    QString caption = {};
    QString fileName = {};  // archive in ProgramFolder, e.g. "Clienti.pro"
    const RecordLayout* layout = nullptr;
    // Search form when non-empty (at most ten); Enter chain in this order.
    std::span<const CriterionSpec> criteria = {};
    std::span<const LinePart> line = {};
    // lblTrovate: prefix + count + " schede." (search forms).
    QString countPrefix = QStringLiteral("Il presente elenco contiene ");
    // Some list forms have no lblTrovate under the list at all.
    bool countLabel = true;
    QString printTitle = {};
    bool sorted = true;
    // List form: which records are listed; it may throw, which counts as a
    // read failure.
    std::function<bool(const Record&)> filter = {};
    // Search form: the row named by the trimmed caller tag; list form: the
    // first row, whatever the tag.
    std::span<const PickTarget> targets = {};
    TagRule tagRule = {};
    // A single click on a line runs `pick` and leaves the window open: the
    // window's own commands act on the shown record and close it (the
    // article imports).
    bool singleClick = false;
    // Replaces the target table when a window's pick does more than write
    // controls (stock withdrawals, imports); gets the window, the record and
    // its number.
    std::function<void(QWidget*, const Record&, int)> pick = {};
    // The archive's full path when it is not a fixed name (year archives);
    // gets the window's owner.
    std::function<QString(QWidget*)> archivePath = {};
    // A search form over the archive of a year the user types first.
    const YearPanel* yearPanel = nullptr;
};

// A list form's filter: the records whose flag, trimmed, is exactly value
// ("Sì" or "No"); a blank, a lower-case "sì" or any other text is not listed.
std::function<bool(const Record&)> FlagIs(const RecordLayout& layout, const char* flag, const QString& value);

class ListWindow : public FixedDialog {
    Q_OBJECT
public:
    ListWindow(const ListConfig& config, QWidget* owner);

    bool isSearchForm() const { return !m_config.criteria.empty(); }
    const ListConfig& config() const { return m_config; }
    // The record number of a list row, 0 for no row.
    int recordOf(int row) const;
    // The row of the selected line, -1 for none.
    int selectedRow() const;
    // The lines as listed, in list order.
    QStringList lines() const { return m_lines; }

    void search();
    void fill();
    void findNext();
    void pickRow(int row);
    void print();

protected:
    QString archivePath() const;
    QListWidget* list() const { return m_list; }
    // panContainer: windows with more under the list add it here.
    QWidget* resultPanel() const { return m_panContainer; }
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    // lstRecordsDblClick: a double click anywhere in the list, on a line or
    // on the blank below the lines, picks the selected line.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A list form has filled itself: complete is false when the archive
    // could not be read (or the filter refused a record), and the list was
    // emptied. Windows with a figure under the list (a total) set it here.
    virtual void filled(bool complete) { Q_UNUSED(complete); }
    // The list print's title; fixed by the configuration unless a window
    // puts a figure of its own in it.
    virtual QString printTitle() const { return m_config.printTitle; }

private:
    QVector<ListEntry> readEntries(const std::function<bool(const Record&)>& accept);
    void showEntries(const QVector<ListEntry>& entries);
    void buildCriteriaPanel(QWidget* panel);
    void buildResultPanel(QWidget* panel);
    void buildYearPanel(QWidget* panel);
    void btnApriClick();

    ListConfig m_config;
    LineBuilder m_line;
    QWidget* m_panAnno = nullptr;
    QLineEdit* m_txtAnno = nullptr;
    QLabel* m_lblFile = nullptr;
    QWidget* m_panAvvio = nullptr;
    QWidget* m_panContainer = nullptr;
    QList<QLineEdit*> m_criteria;
    QLabel* m_lblAttendere = nullptr;
    QLabel* m_lblConta = nullptr;
    QLabel* m_lblMemory = nullptr;
    QLabel* m_lblTrovate = nullptr;
    QListWidget* m_list = nullptr;
    QLineEdit* m_txtTrova = nullptr;
    QStringList m_lines;
    QVector<int> m_records;  // the record number of each line
    QString m_lastSearch;
};

// Writes the caller tag into the window's lblMemory and runs it modally
// through the seam.
int RunListWindow(ListWindow& window, const QString& callerTag = QString());
// Creates a window of a configuration with its owner, runs it and destroys it.
int OpenListWindow(const ListConfig& config, QWidget* owner, const QString& callerTag = QString());
// The same for a window class of its own (constructed from its owner).
template <class Window>
int OpenListWindow(QWidget* owner, const QString& callerTag = QString())
{
    Window window(owner);
    return RunListWindow(window, callerTag);
}

}  // namespace motrivo
