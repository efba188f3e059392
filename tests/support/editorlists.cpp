/*
 * Drives a document editor's search, list and export windows from outside and builds the archive
 * records they read. Each EditorLists helper installs its hook for the coming window
 * (OnListWindow, the seam's onModal) before clicking the editor command that opens it, and reads
 * what the seam recorded once the click returns. PricedListSample pairs each record it encodes
 * with the list line the window should show for it.
 */
#include "editorlists.h"

#include "exporttests.h"

#include "fixtures.h"
#include "listsession.h"

#include "ui/controls.h"
#include "designs/exportwindow.h"
#include "designs/listwindow.h"
#include "core/messages.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>

namespace motrivo::test {

// Texts are set in list order, so in record() an entry of more is set after the default for the
// same field.
QByteArray EncodedRecord(const RecordLayout& layout, const FieldTexts& fields)
{
    Record r(layout);
    for (const auto& [field, text] : fields)
        r.set(field, text);
    return layout.encode(r);
}

QByteArray PricedListSample::record(const QString& number, const QString& customer, const QString& saldata,
                                    const FieldTexts& more) const
{
    FieldTexts fields = {{"NumFatt", number},
                         {"Data", QLatin1String(date)},
                         {"Cliente", customer},
                         {"IvaCliente", "01234567890"},
                         {"Riferimenti", QLatin1String(references)},
                         {"TotFattura", QLatin1String(total)},
                         {"Saldata", saldata}};
    return EncodedRecord(layout(), fields + more);
}

// Number and date padded to 25 characters, customer cut or padded to exactly 35, references padded
// to 35, and the stored total trimmed after the euro sign; a 40-character customer shows as its
// first 35.
QString PricedListSample::line(const QString& number, const QString& customer) const
{
    return QLatin1String(numberLabel) + (number + QStringLiteral(" del ") + QLatin1String(date)).leftJustified(25)
        + QStringLiteral("  ") + customer.leftJustified(35, u' ', true) + QStringLiteral("  P.I. 01234567890")
        + QStringLiteral("  Rif. ") + QString::fromLatin1(references).leftJustified(35)
        + QStringLiteral("  Tot. \u20AC ") + QString::fromLatin1(total).trimmed();
}

QByteArray EditorLists::exported(const QString& file, std::deque<MsgAnswer> answers,
                                 std::function<void(TfrmExport*)> look)
{
    return ExportFromEditor(m.seam, m.editor, file, std::move(answers), look);
}

// First a refused overwrite keeps the old text with one message; then a folder in the file's place
// makes the write fail; the folder is removed at the end so later exports can write.
void EditorLists::checkExportRefusals(const QString& file)
{
    const QString path = m.seam->folder + file;
    WriteFile(path, "vecchio");
    QCOMPARE(exported(file, {MsgAnswer::No}), QByteArray("vecchio"));
    QCOMPARE(m.seam->messages.size(), 1);
    m.seam->messages.clear();

    QFile::remove(path);
    // A folder with a file inside stands where the export file goes, so the write cannot replace
    // it.
    QDir().mkpath(path);
    WriteFile(path + QStringLiteral("/dentro.txt"), "resta");
    exported(file, {MsgAnswer::Yes});
    QCOMPARE(m.seam->lastMessage().text, MsgExportFailed);
    QCOMPARE(m.seam->messages.size(), 2);
    QCOMPARE(ReadFile(path + QStringLiteral("/dentro.txt")), QByteArray("resta"));
    QDir(path).removeRecursively();
}

void EditorLists::checkExportHelp(const QString& title)
{
    QString shown;
    // The export window's hook installs the help window's hook before pressing cmdGuida, so the
    // help opened from inside the export reaches the inner one.
    m.seam->onModal([&](QDialog* d) {
        m.seam->onModal([&shown](QDialog* help) {
            shown = ControlText(help, "lblTitolo");
            return 0;
        });
        Click(d, QStringLiteral("cmdGuida"));
        return 0;
    });
    Click(m.editor, QStringLiteral("cmdEsporta"));
    QCOMPARE(shown, title);
}

void EditorLists::search(const TypedCriteria& criteria, std::function<void(ListWindow*)> then, const QString& tag)
{
    OnListWindow(m.seam, [&](ListWindow* w) {
        for (const auto& [control, text] : criteria)
            Type(w, control, text);
        Click(w, QStringLiteral("btnCerca"));
        if (then)
            then(w);
    });
    // A null tag, the default, uses the editor's own search command; any other tag, even an empty
    // one, goes through openSearch.
    if (tag.isNull())
        Click(m.editor, m.searchCommand);
    else
        m.openSearch(m.editor, tag);
}

void EditorLists::list(std::function<void(ListWindow*)> session)
{
    OnListWindow(m.seam, std::move(session));
    Click(m.editor, m.listCommand);
}

void EditorLists::checkTagPick(const QString& tag, bool loaded, const QString& customer)
{
    bool closed = false;
    // Starts at -1 so a hook that never ran fails the count check.
    int lines = -1;
    search({}, [&](ListWindow* w) {
        lines = int(w->lines().size());
        DoubleClickRow(w, 0);
        closed = !w->isVisible();
    }, tag);
    QCOMPARE(lines, 1);
    QVERIFY(closed);
    QCOMPARE(ControlText(m.editor, QStringLiteral("txtCliente")), loaded ? customer : QString());
    QCOMPARE(ControlText(m.editor, QStringLiteral("lblPosizione")), loaded ? QStringLiteral("1") : QString());
}

void EditorLists::checkEmptyArchive()
{
    QString count;
    QString found;
    search({}, [&](ListWindow* w) {
        count = ControlText(w, QStringLiteral("lblTrovate"));
        Click(w, QStringLiteral("btnTrova"));
        found = m.seam->lastMessage().text;
    });
    QCOMPARE(count, QStringLiteral("Il presente elenco contiene 0 schede."));
    QCOMPARE(found, MsgSearchEmptyList);
    QVERIFY(QFile::exists(m.archive));
    int lines = -1;
    list([&](ListWindow* w) {
        lines = int(w->lines().size());
        Click(w, QStringLiteral("btnTrova"));
    });
    QCOMPARE(lines, 0);
    // One empty-list message from each Trova, the search's and the list's.
    QCOMPARE(m.seam->messages.size(), 2);
    QCOMPARE(m.seam->lastMessage().text, MsgSearchEmptyList);
}

void EditorLists::checkUnreadableArchive(const QString& criterion)
{
    QDir().mkpath(m.archive);
    bool criteriaShown = false;
    // A folder at the archive path makes the archive unreadable; panAvvio still shown means the
    // typed criteria stay on screen after the refusal.
    search({{criterion, QStringLiteral("r")}},
           [&](ListWindow* w) { criteriaShown = w->findChild<QWidget*>("panAvvio")->isVisible(); });
    QVERIFY(criteriaShown);
    QCOMPARE(m.seam->lastMessage().kind, MessageKind::Plain);
    QCOMPARE(m.seam->lastMessage().text, MsgArchiveAccess);
    m.seam->messages.clear();
    int count = -1;
    list([&](ListWindow* w) { count = int(w->lines().size()); });
    QCOMPARE(count, 0);
    QCOMPARE(m.seam->lastMessage().text, MsgArchiveAccess);
    // Removed so the archive path is free for what follows.
    QDir(m.archive).removeRecursively();
}

void EditorLists::checkPrintTitle(bool searchForm, const QString& title, const QString& line)
{
    const auto print = [](ListWindow* w) { Click(w, QStringLiteral("btnStampa")); };
    if (searchForm)
        search({}, print);
    else
        list(print);
    QCOMPARE(m.seam->lastMessage().kind, MessageKind::PrintDialog);
    const QStringList printed = PdfText(m.seam->printTo).split(u'\n', Qt::SkipEmptyParts);
    // At least three lines, so the title and the line after it both exist; the title is trimmed
    // and normalized to NFKC before comparing.
    QVERIFY(printed.size() >= 3);
    // The PDF's text may hold a title's "ff" as one ligature.
    QCOMPARE(printed.first().trimmed().normalized(QString::NormalizationForm_KC), title);
    QVERIFY2(printed.at(1).contains(line), qPrintable(printed.at(1)));
}

}  // namespace motrivo::test
