#pragma once
// The search and list windows of a document editor, driven through the
// editor's own commands: a search typed and run, a list shown, and the checks
// every such pair must pass (an empty or unreadable archive, the print
// titles), so that each document's tests state only its own data.
#include "printingseam.h"

#include "core/messages.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <deque>

#include <functional>
#include <utility>

class QWidget;

namespace motrivo {
class ListWindow;
class RecordLayout;
class TfrmExport;
}

namespace motrivo::test {

using TypedCriteria = QList<std::pair<QString, QString>>;
using FieldTexts = QList<std::pair<QString, QString>>;

// One record of the layout holding these texts, the others blank.
QByteArray EncodedRecord(const RecordLayout& layout, const FieldTexts& fields);

// The priced documents of a list (quotes, DDT, invoices) as their line shows
// them: all of one date, VAT number, references and total, told apart by
// number and customer, paid (delivered, settled) or not.
struct PricedListSample {
    const RecordLayout& (*layout)();
    const char* numberLabel;  // "Prev. n. "
    const char* date;
    const char* references;
    const char* total;  // as stored; the line shows it trimmed

    QByteArray record(const QString& number, const QString& customer, const QString& saldata = QStringLiteral("No"),
                      const FieldTexts& more = {}) const;
    QString line(const QString& number, const QString& customer) const;
};

class EditorLists {
public:
    struct Setup {
        PrintingSeam* seam;
        QWidget* editor;
        QString archive;        // the archive both windows read
        QString searchCommand;  // cmdTrova
        QString listCommand;    // cmdSospese, cmdRiconsegnati
        // Opens the search with another tag, as another editor would.
        std::function<void(QWidget* editor, const QString& tag)> openSearch;
    };
    explicit EditorLists(Setup setup) : m(std::move(setup)) {}

    // The search as the editor's command opens it (or with another tag),
    // searched with the criteria typed; `then` goes on with the result panel.
    void search(const TypedCriteria& criteria, std::function<void(ListWindow*)> then = {}, const QString& tag = {});
    void list(std::function<void(ListWindow*)> session);

    // The archive's only document names `customer`: a double click loads it,
    // number and all, for the editor's tag alone, and closes the search.
    void checkTagPick(const QString& tag, bool loaded, const QString& customer);
    // A missing archive is created empty; Trova on the empty lists says so.
    void checkEmptyArchive();
    // A folder where the archive should be: the search keeps its criteria,
    // the list shows nothing rather than part of the archive.
    void checkUnreadableArchive(const QString& criterion);
    // The list print's title first, then the archive's one document whose
    // line starts so.
    void checkPrintTitle(bool searchForm, const QString& title, const QString& line);

    // Esporta in the editor, then the Excel picture with the given answers;
    // `look` sees the grid first. What the file in the program folder holds after.
    QByteArray exported(const QString& file, std::deque<MsgAnswer> answers = {MsgAnswer::Yes, MsgAnswer::No},
                        std::function<void(TfrmExport*)> look = {});
    // No to the first question writes nothing; a failed write keeps the old
    // file and tells so, never the success question. The archive holds a record.
    void checkExportRefusals(const QString& file);
    // The export's help window has this title.
    void checkExportHelp(const QString& title);

private:
    Setup m;
};

}  // namespace motrivo::test
