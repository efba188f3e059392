#pragma once
// The search and list windows every document editor opens (quote, DDT,
// invoice, job card), checked with each document a row: the lines and their
// order, the flag the list keeps, the criteria, the record a double click
// loads, the caller tags, an archive missing or unreadable, the print titles
// and the editor's export. A document's own cases stay in its own tests.
#include "editorlists.h"
#include "printingseam.h"

#include "core/record.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace motrivo::test {

// A document as its lists show it, with what differs from one to another.
struct ListedDocument {
    const char* name;    // the first word of each row: "quote"
    const char* window;  // the editor's registered name
    std::function<QWidget*()> make;
    const char* archive;  // in the program folder
    const RecordLayout& (*layout)();
    // What the editor shows of its archive before its command runs (lblFile).
    std::function<void(QWidget* editor, const QString& archive)> prepare;
    const char* listCommand;  // cmdSospese, cmdRiconsegnati
    // The search opened with another caller tag, as another editor would.
    std::function<void(QWidget* editor, const QString& tag)> openSearch;
    // A record holding what its line shows: number, customer and the flag
    // the list reads, then more fields.
    std::function<QByteArray(const QString& number, const QString& customer, const QString& flag,
                             const FieldTexts& more)>
        record;
    std::function<QString(const QString& number, const QString& customer)> line;
    const char* listed;  // the flag the list keeps: "Sì" or "No"
    QStringList otherFlags;  // flags the list leaves out: near misses of `listed`
    const char* search;  // the search's name, title and number caption
    const char* searchTitle;
    const char* numberCaption;
    const char* list;  // the list's name and title
    const char* listTitle;
    bool sorted;  // the search sorts its lines as text, else keeps the archive's order
    // How the line of "10", "Bianchi Anna Maria Clotilde Ferraresi Ughi" starts:
    // the number padded, the customer cut.
    const char* longLineStart;
    QStringList criteria;  // the fields searched, each by txt + field
    const char* tag;       // the editor's caller tag
    QStringList otherTags;  // near misses that load nothing
    const char* searchPrint;  // the print titles
    const char* listPrint;
    const char* printedLine;  // how the printed line of "12", "Rossi Mario" starts
    // The priced documents: a picked record loads into the editor's lines
    // and hidden block (the fields of the first and second record shown in
    // their mem labels). None for a job card.
    std::pair<const char*, const char*> blockFirst;
    std::pair<const char*, const char*> blockSecond;
    // The editor's export, none when the document has no Esporta.
    const char* exportFile;
    const char* exportWindow;
    const char* exportCaption;
    const char* exportGolden;  // the golden file, from tests/
    // Grid columns whose titles differ from the file's: name, title.
    QList<std::pair<const char*, const char*>> exportHeaders;
    const char* exportHelp;
    int exportBlankRows;  // rows shown and written for an empty archive
    QList<QByteArray> exportEmptyMarks;  // what the file of an empty archive holds

    bool priced() const { return blockFirst.first != nullptr; }
};

// The documents of the lists: quote, DDT, invoice, job card.
const ListedDocument& QuoteList();
const ListedDocument& TransportList();
const ListedDocument& InvoiceList();
const ListedDocument& JobCardList();

// The document's editor on its own program folder, printing into PDF files,
// registered under its window name, its archive named but not yet written.
class ListedSession {
public:
    explicit ListedSession(const ListedDocument& document);
    ~ListedSession();

    const ListedDocument& document() const { return m_document; }
    PrintingSeam* seam() const { return m_seam; }
    QWidget* editor() const { return m_editor.get(); }
    EditorLists& lists() { return *m_lists; }
    QString path(const QString& name) const { return m_seam->folder + name; }
    QString archive() const { return path(QLatin1String(m_document.archive)); }
    QString text(const QString& control) const;
    void write(const QList<QByteArray>& records);
    QByteArray record(const QString& number, const QString& customer, const QString& flag,
                      const FieldTexts& more = {}) const;
    QString line(const QString& number, const QString& customer) const;
    // The flag the list leaves out: "Sì" where it keeps "No", else "No".
    QString other() const;

private:
    const ListedDocument& m_document;
    QTemporaryDir m_dir;
    PrintingSeam* m_seam;
    std::unique_ptr<QWidget> m_editor;
    std::unique_ptr<EditorLists> m_lists;
};

class PricedListTests : public QObject {
    Q_OBJECT
public:
    explicit PricedListTests(QList<const ListedDocument*> documents) : m_documents(std::move(documents)) {}

private slots:

    void linesAndOrder_data();
    void linesAndOrder();
    void listFlag_data();
    void listFlag();
    void criteria_data();
    void criteria();
    void criterionForms_data();
    void criterionForms();
    void criteriaAsTyped_data();
    void criteriaAsTyped();
    void enterChain_data();
    void enterChain();
    void pickLoadsTheRecord_data();
    void pickLoadsTheRecord();
    void tags_data();
    void tags();
    void emptyArchive_data();
    void emptyArchive();
    void unreadableArchive_data();
    void unreadableArchive();
    void printTitles_data();
    void printTitles();
    void exportGoldenFile_data();
    void exportGoldenFile();
    void exportEmptyArchive_data();
    void exportEmptyArchive();
    void exportRefusals_data();
    void exportRefusals();
    void exportUnreadableArchive_data();
    void exportUnreadableArchive();
    void exportHelp_data();
    void exportHelp();

private:
    // The documents of the rows: all, the priced ones, those with an export.
    enum class Rows { All, Priced, Exported };
    QList<int> documents(Rows rows) const;
    // A column "document" and one row for each.
    void addDocuments(Rows rows) const;
    // The session of the row's document.
    std::unique_ptr<ListedSession> open() const;

    QList<const ListedDocument*> m_documents;
};

}  // namespace motrivo::test
