/*
 * Describes four listed documents (quote, DDT, invoice and job card) as static ListedDocument
 * tables and runs the same search, list, pick, tag, print and export cases against each of them.
 * Every _data function adds an int "document" column, directly or through addDocuments, using the
 * indices that documents(Rows) picks. The test body then calls open(), which fetches that index
 * and builds a ListedSession on the matching m_documents entry. The session installs a printing
 * seam, registers and shows the editor, and hands EditorLists the editor's search and list
 * commands. Cases first write encoded records into the archive, then drive the windows through
 * lists() and check them inside callbacks.
 */
#include "pricedlisttests.h"

#include "fixtures.h"
#include "listsession.h"

#include "ui/controls.h"
#include "designs/exportwindow.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "ui/seam.h"
#include "ui/windownames.h"
#include "invoices/fatture.h"
#include "invoices/trovafatture.h"
#include "jobcards/lavoro.h"
#include "core/schedalavoro.h"
#include "jobcards/trovalavoro.h"
#include "quotes/preventivibrevi.h"
#include "quotes/trovapreventivi.h"
#include "transport/ddt.h"
#include "transport/trovaddt.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>

namespace motrivo::test {

namespace {

// A customer name longer than any line's customer column, so the lines show it cut: 35 characters
// in the priced lines and 28 in CardLine. longLineStart holds the expected cut text.
const QString kLong = QStringLiteral("Bianchi Anna Maria Clotilde Ferraresi Ughi");
// The ten criteria of quote, DDT and invoice. criteria() prefixes each with "txt" to find its
// control, and enterChain expects Enter to visit them in exactly this order.
const QStringList kPricedCriteria{"NumFatt",    "Data",       "Cliente",        "ViaCliente",  "CittaCliente",
                                  "Pagamento",  "IvaCliente", "CodFiscCliente", "Riferimenti", "Note"};

// The lines of the priced documents: all of one date, VAT number,
// references and total.
const PricedListSample kQuotes{TSchedaDocumento, "Prev. n. ", "05/03/2024", "Tagliando", "122,00"};
const PricedListSample kTransports{TSchedaDDT, "DDT n. ", "05/03/2025", "Consegna ricambi", "122,00"};
const PricedListSample kInvoices{TSchedaDocumento, "Fatt. n. ", "05/03/2024", "Ricambi marzo", " 1234,50 "};

// Adapts a sample's record() to the signature ListedDocument::record expects. The lambda captures
// the sample by reference, which relies on the samples being namespace constants that live as long
// as the program.
auto RecordOf(const PricedListSample& sample)
{
    return [&sample](const QString& number, const QString& customer, const QString& flag, const FieldTexts& more) {
        return sample.record(number, customer, flag, more);
    };
}

// The same adapter for the sample's list line.
auto LineOf(const PricedListSample& sample)
{
    return [&sample](const QString& number, const QString& customer) { return sample.line(number, customer); };
}

// Writes the archive's name into the editor's lblFile label; the prepare hooks call it before the
// window is shown.
void NameArchive(QWidget* editor, const QString& archive)
{
    SetControlText(editor, QStringLiteral("lblFile"), archive);
}

// A job card with what the list line shows, handed back or not.
QByteArray Card(const QString& number, const QString& customer, const QString& returned, const FieldTexts& more)
{
    // TotFattura is fixed at 10,00 to match the "Tot. € 10,00" that CardLine always ends with, and
    // Riconsegnato carries the flag the list filters on. The caller's extra fields are appended
    // after these.
    const FieldTexts fields = {{"NumScheda", number}, {"Data", "05/03/2024"},    {"Cliente", customer},
                               {"Recapito", "0511234"}, {"Marca", "Fiat Panda"}, {"Targa", "AB123CD"},
                               {"TotFattura", "10,00"}, {"Riconsegnato", returned}};
    return EncodedRecord(TSchedaLavoro(), fields + more);
}

QString CardLine(const QString& number, const QString& customer)
{
    // Rebuilds a job card's list line from fixed-width pieces. For example, number "10" gives "10
    // del 05/03/2024" (17 characters), padded to 24, then two blanks. The customer is padded or
    // cut to 28 characters, so the long name stops just before "  Tel. ", as JobCardList's
    // longLineStart expects.
    return QStringLiteral("Scheda n. ") + (number + QStringLiteral(" del 05/03/2024")).leftJustified(24)
        + QStringLiteral("  ") + customer.leftJustified(28, u' ', true) + QStringLiteral("  Tel. 0511234       ")
        + QStringLiteral("  Fiat Panda              ") + QStringLiteral("  Targa: AB123CD     ")
        + QStringLiteral("  Tot. \u20AC 10,00");
}

// What follows the line's euro sign: the total, which the cases make the
// record's mark.
QStringList Totals(const QStringList& lines)
{
    // Each case gives every record a distinct TotFattura, so these totals tell which records a
    // window found. For example, a line ending "€ 222" yields "222".
    QStringList out;
    for (const QString& l : lines)
        out << l.section(QStringLiteral("\u20AC "), -1);
    return out;
}

}  // namespace

// Built once on first call and returned by reference; ListedSession keeps that reference, so the
// tables must live as long as any session. The empty prepare makes the constructor skip that step.
// otherFlags are near misses of listed that the list must leave out.
const ListedDocument& QuoteList()
{
    static const ListedDocument d{
        .name = "quote",
        .window = kTfrmPreventiviBrevi,
        .make = [] { return new TfrmPreventiviBrevi; },
        .archive = kQuoteArchive,
        .layout = TSchedaDocumento,
        .prepare = {},
        .listCommand = "cmdSospese",
        .openSearch = OpenTrovaPreventivi,
        .record = RecordOf(kQuotes),
        .line = LineOf(kQuotes),
        .listed = "S\u00EC",
        .otherFlags = {"", "Si", "s\u00EC"},
        .search = "frmTrovaPreventivi_PB",
        .searchTitle = " Trova preventivi in archivio",
        .numberCaption = "Preventivo n.",
        .list = "frmSospesi_PB",
        .listTitle = " Riepilogo preventivi in sospeso",
        .sorted = true,
        .longLineStart = "Prev. n. 10 del 05/03/2024          Bianchi Anna Maria Clotilde Ferrare  P.I. ",
        .criteria = kPricedCriteria,
        .tag = "preventivi_pb",
        .otherTags = {"Preventivi_pb", "lavoro"},
        .searchPrint = "Riepilogo preventivi emessi",
        .listPrint = "Riepilogo preventivi in sospeso",
        .printedLine = "Prev. n. 12 del 05/03/2024",
        .blockFirst = {"Veicolo", "Furgone"},
        .blockSecond = {"Targa", "AB123CD"},
        .exportFile = "Preventivi_30_Voci.xls",
        .exportWindow = "frmExpPreventivi_PB",
        .exportCaption = " Esporta archivio preventivi in Microsoft Excel",
        .exportGolden = "quotes/data/Preventivi_30_Voci.xls",
        .exportHeaders = {{"colCliente", "Cognome e nome o ragione sociale Cliente"}, {"colCapCliente", "CAP"}},
        .exportHelp = "Esportazione archivio preventivi in Microsoft Excel.",
        .exportBlankRows = 0,
        .exportEmptyMarks = {">TOTALE PREVENTIVO<"},
    };
    return d;
}

// Its archive is named for 2025, the same year as its sample's date. exportBlankRows of 10 means
// an empty archive exports ten blank grid rows, and the file then holds eleven "<tr" rows.
const ListedDocument& TransportList()
{
    static const ListedDocument d{
        .name = "DDT",
        .window = kTfrmDDT,
        .make = [] { return new TfrmDDT; },
        .archive = "2025.ddt",
        .layout = TSchedaDDT,
        .prepare = NameArchive,
        .listCommand = "cmdSospese",
        .openSearch = OpenTrovaDDT,
        .record = RecordOf(kTransports),
        .line = LineOf(kTransports),
        .listed = "No",
        .otherFlags = {"", "NO", "no"},
        .search = "frmTrovaDDT",
        .searchTitle = " Trova Documenti di Trasporto in archivio",
        .numberCaption = "Documento di Trasporto n.",
        .list = "frmSospesiDDT",
        .listTitle = " Riepilogo carichi non consegnati",
        .sorted = true,
        .longLineStart = "DDT n. 10 del 05/03/2025          Bianchi Anna Maria Clotilde Ferrare  P.I. ",
        .criteria = kPricedCriteria,
        .tag = "ddt",
        .otherTags = {"DDT", "preventivi_pb"},
        .searchPrint = "Riepilogo Documenti di Trasporto emessi",
        .listPrint = "Riepilogo DDT relativi a carichi non consegnati",
        .printedLine = "DDT n. 12 del 05/03/2025",
        .blockFirst = {"Vettore", "Bartolini"},
        .blockSecond = {"Porto", "Franco"},
        .exportFile = "DDT.xls",
        .exportWindow = "frmExpDDT",
        .exportCaption = " Esporta archivio Documenti di Trasporto in Microsoft Excel",
        .exportGolden = "transport/data/DDT.xls",
        .exportHeaders = {{"colCliente", "Cognome e nome o ragione sociale Cliente"}},
        .exportHelp = "Esportazione archivio Documenti di Trasporto in Microsoft Excel.",
        .exportBlankRows = 10,
        .exportEmptyMarks = {">TOTALE DDT<", "<x:Name>Riepilogo DDT</x:Name>"},
    };
    return d;
}

// sorted is false, so its search keeps the archive's order. Its null exportFile keeps it out of
// Rows::Exported, and with it out of every export case.
const ListedDocument& InvoiceList()
{
    static const ListedDocument d{
        .name = "invoice",
        .window = kTfrmFatture,
        .make = [] { return new TfrmFatture; },
        .archive = "2024.fat",
        .layout = TSchedaDocumento,
        .prepare =
            [](QWidget* editor, const QString& archive) {
                NameArchive(editor, archive);
                // The year label is set to match the year in the archive's name.
                SetControlText(editor, QStringLiteral("lblAnno"), QStringLiteral("2024"));
            },
        .listCommand = "cmdSospese",
        // The search opened as another editor would: another tag.
        .openSearch =
            [](QWidget* editor, const QString& tag) {
                // The cast is only sound because make always builds a TfrmFatture for this
                // document. The dialog is owned here and destroyed once RunModal returns.
                const std::unique_ptr<QDialog> search = MakeTrovaFatture(*qobject_cast<TfrmFatture*>(editor));
                // The tag goes into lblMemory before the dialog runs, so the tags() rows decide
                // what this search sees.
                SetControlText(search.get(), QStringLiteral("lblMemory"), tag);
                RunModal(search.get());
            },
        .record = RecordOf(kInvoices),
        .line = LineOf(kInvoices),
        .listed = "No",
        .otherFlags = {"", "NO", "no"},
        .search = "frmTrovaFatture",
        .searchTitle = " Trova fatture in archivio",
        .numberCaption = "Fattura Proforma n.",
        .list = "frmSospese",
        .listTitle = " Riepilogo fatture non saldate",
        .sorted = false,
        .longLineStart = "Fatt. n. 10 del 05/03/2024          Bianchi Anna Maria Clotilde Ferrare  P.I. ",
        .criteria = kPricedCriteria,
        .tag = "fatture",
        .otherTags = {"Fatture", "ddt"},
        .searchPrint = "Riepilogo fatture emesse",
        .listPrint = "Riepilogo fatture non saldate",
        .printedLine = "Fatt. n. 12 del 05/03/2024",
        .blockFirst = {"Veicolo", "Via Po 1"},
        .blockSecond = {"Targa", "3 colli"},
        .exportFile = nullptr,
        .exportWindow = nullptr,
        .exportCaption = nullptr,
        .exportGolden = nullptr,
        .exportHeaders = {},
        .exportHelp = nullptr,
        .exportBlankRows = 0,
        .exportEmptyMarks = {},
    };
    return d;
}

// Uses Card and CardLine directly rather than a PricedListSample. Its list comes from
// cmdRiconsegnati, its flag lives in Riconsegnato, and its ten criteria are its own. otherFlags
// add "N" and an unrelated word to the blank and lower-case misses.
const ListedDocument& JobCardList()
{
    static const ListedDocument d{
        .name = "job card",
        .window = kTfrmLavoro,
        .make = [] { return new TfrmLavoro; },
        .archive = "2024.lav",
        .layout = TSchedaLavoro,
        // The label shows the name between blanks.
        .prepare =
            [](QWidget* editor, const QString& archive) {
                NameArchive(editor, QStringLiteral("  ") + archive + QStringLiteral("  "));
            },
        .listCommand = "cmdRiconsegnati",
        .openSearch = OpenTrovaLavoro,
        .record = Card,
        .line = CardLine,
        .listed = "No",
        .otherFlags = {"N", "", "no", "Forse"},
        .search = "frmTrovaLavoro",
        .searchTitle = " Trova Schede di Lavoro in archivio",
        .numberCaption = "Scheda di Lavoro n.",
        .list = "frmDaRiconsegnare",
        .listTitle = " Riepilogo veicoli non riconsegnati",
        .sorted = true,
        .longLineStart = "Scheda n. 10 del 05/03/2024         Bianchi Anna Maria Clotilde   Tel. ",
        .criteria = {"NumScheda", "Data", "Cliente", "IndirizzoRes", "Marca", "Targa", "Meccanico", "Stato", "Lavori",
                     "Annotazioni"},
        .tag = "lavoro",
        .otherTags = {"fatture", "Lavoro"},
        .searchPrint = "Riepilogo Schede di Lavoro emesse",
        .listPrint = "Riepilogo veicoli non riconsegnati",
        .printedLine = "Scheda n. 12 del 05/03/2024",
        .blockFirst = {},
        .blockSecond = {},
        .exportFile = nullptr,
        .exportWindow = nullptr,
        .exportCaption = nullptr,
        .exportGolden = nullptr,
        .exportHeaders = {},
        .exportHelp = nullptr,
        .exportBlankRows = 0,
        .exportEmptyMarks = {},
    };
    return d;
}

// The printing seam is installed on m_dir's path in the initialiser list, before the editor
// exists. This lets everything the editor prints or opens go through it from the start.
ListedSession::ListedSession(const ListedDocument& document)
    : m_document(document), m_seam(PrintingSeam::install(m_dir.path()))
{
    m_editor.reset(document.make());
    // Registering the editor under its window name lets code that looks windows up by name reach
    // this instance; the destructor puts nullptr back.
    windows().put(QLatin1String(document.window), m_editor.get());
    // prepare is optional and runs before show() and before EditorLists exists, so the labels are
    // set before any list is opened.
    if (document.prepare)
        document.prepare(m_editor.get(), archive());
    m_editor->show();
    // "cmdTrova" is the search button on every editor; only the list command and the way the
    // search opens differ per document.
    m_lists = std::make_unique<EditorLists>(EditorLists::Setup{m_seam, m_editor.get(), archive(), "cmdTrova",
                                                               document.listCommand, document.openSearch});
}

ListedSession::~ListedSession()
{
    // ExpectScriptUsed runs first, while the editor is still registered under its name.
    ExpectScriptUsed();
    windows().put(QLatin1String(m_document.window), nullptr);
}

QString ListedSession::text(const QString& control) const
{
    return ControlText(m_editor.get(), control);
}

// join() with no separator puts the encoded records back to back as the archive's whole content.
void ListedSession::write(const QList<QByteArray>& records)
{
    WriteFile(archive(), records.join());
}

QByteArray ListedSession::record(const QString& number, const QString& customer, const QString& flag,
                                 const FieldTexts& more) const
{
    return m_document.record(number, customer, flag, more);
}

QString ListedSession::line(const QString& number, const QString& customer) const
{
    return m_document.line(number, customer);
}

QString ListedSession::other() const
{
    // The flag the list does not keep. A document listed on "No" gets kYes; any other, such as the
    // quote, gets "No".
    return QString::fromUtf8(m_document.listed) == QStringLiteral("No") ? kYes : QStringLiteral("No");
}

// Indices into m_documents, filtered by row kind. Exported keeps only documents with a non-null
// exportFile, which leaves out the invoice and the job card.
QList<int> PricedListTests::documents(Rows rows) const
{
    QList<int> out;
    for (int k = 0; k < m_documents.size(); ++k)
        if (rows == Rows::All || (rows == Rows::Priced && m_documents[k]->priced())
            || (rows == Rows::Exported && m_documents[k]->exportFile))
            out << k;
    return out;
}

void PricedListTests::addDocuments(Rows rows) const
{
    // Every test that calls open() needs this "document" column; each row is named after its
    // document.
    QTest::addColumn<int>("document");
    for (int k : documents(rows))
        QTest::newRow(m_documents[k]->name) << k;
}

std::unique_ptr<ListedSession> PricedListTests::open() const
{
    // QFETCH needs the current data row to carry a "document" column, so open() works only inside
    // a test whose _data function added one.
    QFETCH(int, document);
    return std::make_unique<ListedSession>(*m_documents[document]);
}

void PricedListTests::linesAndOrder_data()
{
    addDocuments(Rows::All);
}

// The search sorts its lines as text ("10" before "2") or keeps the
// archive's order; the list keeps the archive's order, leaves out what its
// flag does not keep and has no count under it.
void PricedListTests::linesAndOrder()
{
    const auto s = open();
    const ListedDocument& d = s->document();
    // Records 2 and 10 carry the listed flag and record 1 the other one. The search still counts
    // all three, but the list must drop record 1.
    s->write({s->record("2", "Rossi Mario", d.listed), s->record("10", kLong, d.listed),
              s->record("1", "Verdi", s->other())});
    QStringList found;
    s->lists().search({}, [&](ListWindow* w) {
        QCOMPARE(w->objectName(), QLatin1String(d.search));
        QCOMPARE(w->windowTitle(), QString::fromUtf8(d.searchTitle));
        QCOMPARE(ControlText(w, "lblCampo01"), QString::fromUtf8(d.numberCaption));
        // lblConta counts the criteria typed. None are typed here, hence "0". criterionForms and
        // criteria show a blank criterion counting 0 and two filled ones counting 2.
        QCOMPARE(ControlText(w, "lblConta"), QStringLiteral("0"));
        QCOMPARE(ControlText(w, "lblAttendere"), QStringLiteral("Ricerca schede in corso. Attendere..."));
        QCOMPARE(ControlText(w, "lblTrovate"), QStringLiteral("Il presente elenco contiene 3 schede."));
        found = w->lines();
    });
    const QString first = s->line("1", "Verdi");
    const QString second = s->line("2", "Rossi Mario");
    const QString tenth = s->line("10", kLong);
    // Sorted as text, the numbers "1", "10" and "2" come out first, tenth, second. Unsorted keeps
    // the archive's written order: 2, 10, 1.
    QCOMPARE(found, (d.sorted ? QStringList{first, tenth, second} : QStringList{second, tenth, first}));
    // Whatever the order, the middle line is record 10, the one with the long customer name cut in
    // its line.
    QVERIFY2(found.value(1).startsWith(QString::fromUtf8(d.longLineStart)), qPrintable(found.value(1)));

    QStringList shown;
    s->lists().list([&](ListWindow* w) {
        QCOMPARE(w->objectName(), QLatin1String(d.list));
        QCOMPARE(w->windowTitle(), QString::fromUtf8(d.listTitle));
        QVERIFY(!w->findChild<QWidget*>("lblTrovate"));
        shown = w->lines();
    });
    // Record 1 carries the other flag, so the list shows only 2 and 10, in archive order even for
    // documents whose search sorts.
    QCOMPARE(shown, (QStringList{second, tenth}));
}

// Only the flag the list keeps, exactly: a near miss, a blank or another
// case is left out.
void PricedListTests::listFlag_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<bool>("listed");
    for (int k : documents(Rows::All)) {
        const ListedDocument& d = *m_documents[k];
        const QString listed = QString::fromUtf8(d.listed);
        // This repeats ListedSession::other(), because no session exists yet while the data rows
        // are built.
        const QString other = listed == QStringLiteral("No") ? kYes : QStringLiteral("No");
        QTest::addRow("%s: %s", d.name, qUtf8Printable(listed)) << k << listed << true;
        QTest::addRow("%s: %s", d.name, qUtf8Printable(other)) << k << other << false;
        for (const QString& flag : d.otherFlags)
            QTest::addRow("%s: \"%s\"", d.name, qUtf8Printable(flag)) << k << flag << false;
    }
}

void PricedListTests::listFlag()
{
    QFETCH(QString, flag);
    QFETCH(bool, listed);
    const auto s = open();
    s->write({s->record("1", "Rossi", flag)});
    int count = -1;
    // count starts at -1, so a list window that never opens fails both the expected 1 and the
    // expected 0.
    s->lists().list([&](ListWindow* w) { count = int(w->lines().size()); });
    QCOMPARE(count, listed ? 1 : 0);
}

void PricedListTests::criteria_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<QString>("field");
    for (int k : documents(Rows::All))
        for (const QString& field : m_documents[k]->criteria)
            QTest::addRow("%s: %s", m_documents[k]->name, qPrintable(field)) << k << field;
}

// Each criterion searches its own field alone as a substring, A-Z folded:
// of two records holding the word, the one with it in that field is found,
// not the one with it in every other. A second criterion that misses leaves
// it out.
void PricedListTests::criteria()
{
    QFETCH(QString, field);
    const auto s = open();
    const ListedDocument& d = s->document();
    FieldTexts elsewhere;
    // The word goes into every criterion except the one under test, so only a criterion that
    // wrongly reads other fields would match record 1.
    for (const QString& f : d.criteria)
        if (f != field)
            elsewhere.append({f, QStringLiteral("xx QUERCIA yy")});
    // Record 1 has the word everywhere else, record 2 only in the tested field and marked by total
    // 222, and record 3 nowhere. Only "222" must come back.
    s->write({s->record("1", "Uno", d.listed, elsewhere),
              s->record("2", "Due", d.listed, {{field, "xx QUERCIA yy"}, {"TotFattura", "222"}}),
              s->record("3", "Tre", d.listed)});
    const QString control = QStringLiteral("txt") + field;
    QStringList found;
    // The criterion is typed in lower case against a stored "QUERCIA", which tests the folding.
    s->lists().search({{control, "quercia"}}, [&](ListWindow* w) { found = w->lines(); });
    QCOMPARE(Totals(found), QStringList{"222"});
    // The second criterion is the last one, or the first when the last is under test, so the two
    // criteria are always different controls.
    const QString other = QStringLiteral("txt") + (field == d.criteria.last() ? d.criteria.first() : d.criteria.last());
    s->lists().search({{control, "quercia"}, {other, "assente"}}, [&](ListWindow* w) {
        QCOMPARE(ControlText(w, "lblConta"), QStringLiteral("2"));
        found = w->lines();
    });
    // The second criterion matches no record, so no line survives both criteria.
    QVERIFY(found.isEmpty());
}

void PricedListTests::criterionForms_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("conta");
    QTest::addColumn<int>("found");
    for (int k : documents(Rows::Priced)) {
        const char* name = m_documents[k]->name;
        // The number criterion matches as a substring: "2" finds 2, 12 and 20 but not 3.
        QTest::addRow("%s: 2 scores on 2, 12 and 20", name) << k << "2" << "1" << 3;
        // Three blanks count as no criterion (lblConta 0), so all four records come back.
        QTest::addRow("%s: blanks alone count for nothing", name) << k << "   " << "0" << 4;
        // "2 " is kept with its blank, and none of the numbers contains a blank, so nothing is
        // found although one criterion counts.
        QTest::addRow("%s: a trailing blank must occur", name) << k << "2 " << "1" << 0;
    }
}

void PricedListTests::criterionForms()
{
    QFETCH(QString, typed);
    QFETCH(QString, conta);
    QFETCH(int, found);
    const auto s = open();
    // The search lists every record whatever its flag, so a literal "No" here does not narrow the
    // result.
    s->write({s->record("2", "A", "No"), s->record("12", "B", "No"), s->record("20", "C", "No"),
              s->record("3", "D", "No")});
    int count = -1;
    s->lists().search({{"txtNumFatt", typed}}, [&](ListWindow* w) {
        QCOMPARE(ControlText(w, "lblConta"), conta);
        count = int(w->lines().size());
    });
    QCOMPARE(count, found);
}

void PricedListTests::criteriaAsTyped_data()
{
    addDocuments(Rows::Priced);
}

// A month typed as mm/yyyy finds that month's dates; a name typed in lower
// case finds it stored in capitals.
void PricedListTests::criteriaAsTyped()
{
    const auto s = open();
    s->write({s->record("1", "TRASPORTI SUD", "No", {{"Data", "14/03/2024"}, {"TotFattura", "1"}}),
              s->record("2", "Rossi", "No", {{"Data", "03/04/2024"}, {"TotFattura", "2"}}),
              s->record("3", "Bianchi trasporti", "No", {{"Data", "31/03/2024"}, {"TotFattura", "3"}}),
              s->record("4", "Verdi", "No", {{"Data", "1/3/2024"}, {"TotFattura", "4"}})});
    const auto found = [&](const TypedCriteria& criteria) {
        QStringList lines;
        s->lists().search(criteria, [&](ListWindow* w) { lines = w->lines(); });
        return Totals(lines);
    };
    // Only dates containing "03/2024" as written match. "03/04/2024" has 03 as its day and is
    // missed, and "1/3/2024" is unpadded and is missed, leaving totals 1 and 3.
    QCOMPARE(found({{"txtData", "03/2024"}}), (QStringList{"1", "3"}));
    // Totals 1 and 3 belong to the two customers holding the word, one in capitals and one in
    // lower case; record 2 lacks it.
    QCOMPARE(found({{"txtCliente", "trasporti"}}), (QStringList{"1", "3"}));
}

void PricedListTests::enterChain_data()
{
    addDocuments(Rows::Priced);
}

// Enter goes round the ten criteria in the window's order and never searches.
void PricedListTests::enterChain()
{
    const auto s = open();
    const ListedDocument& d = s->document();
    QStringList chain;
    for (const QString& f : d.criteria)
        chain << QStringLiteral("txt") + f;
    // The expected chain ends back on the first criterion, so eleven Enter presses cover all ten
    // and the wrap.
    chain << chain.first();
    QStringList seen;
    // The callback is registered before cmdTrova is clicked, because the click runs the search
    // window and returns only after the callback cancels it.
    OnListWindow(s->seam(), [&](ListWindow* w) {
        for (int i = 0; i < 11; ++i) {
            QWidget* focus = QApplication::focusWidget();
            seen << (focus ? focus->objectName() : QString());
            QTest::keyClick(focus, Qt::Key_Return);
        }
        // After eleven presses the start panel still shows, so Enter has not started a search.
        QVERIFY(w->findChild<QWidget*>("panAvvio")->isVisible());
        Click(w, "btnAnnulla");
    });
    Click(s->editor(), "cmdTrova");
    QCOMPARE(seen, chain);
}

void PricedListTests::pickLoadsTheRecord_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<bool>("searchForm");
    QTest::addColumn<int>("row");
    for (int k : documents(Rows::Priced)) {
        const char* name = m_documents[k]->name;
        QTest::addRow("%s: search, first of two equal lines", name) << k << true << 0;
        QTest::addRow("%s: search, second of two equal lines", name) << k << true << 1;
        QTest::addRow("%s: list, first", name) << k << false << 0;
        QTest::addRow("%s: list, second", name) << k << false << 1;
    }
}

// Every field of the picked document lands in the editor, trimmed, with its
// number: each of two equal lines loads its own record, and what the screen
// held before is gone (a ticked box unticked). The total is shown as stored,
// not calculated again; the page of lines on view stays; the window closes.
void PricedListTests::pickLoadsTheRecord()
{
    QFETCH(bool, searchForm);
    QFETCH(int, row);
    const auto s = open();
    const ListedDocument& d = s->document();
    const auto& [firstField, firstText] = d.blockFirst;
    const auto& [secondField, secondText] = d.blockSecond;
    // Record 3 carries the other flag, so it appears in the search but not in the list. The two
    // records numbered 7 share every field their line shows but differ in Note, one line field
    // each and the two block fields.
    s->write({s->record("3", "Altro", s->other()),
              s->record("7", "Rossi", d.listed,
                        {{"Note", "primo"}, {"Desc05", "Filtro"}, {"Es05", kYes}, {firstField, firstText},
                         {"TotFattura", " 1234,50 "}}),
              s->record("7", "Rossi", d.listed,
                        {{"Note", " secondo "}, {"Quant30", "2"}, {secondField, secondText},
                         {"TotFattura", " 1234,50 "}})});
    const bool settled = QString::fromUtf8(d.listed) == kYes;
    // The editor is first moved to its next page and the screen filled with values the pick must
    // clear. chkSaldata is set to the opposite of what the picked record holds.
    Click(s->editor(), "imgAvanti_A");
    SetControlText(s->editor(), "txtNote", "sul video");
    ControlAs<QCheckBox>(s->editor(), "chkEs08")->setChecked(true);
    ControlAs<QCheckBox>(s->editor(), "chkSaldata")->setChecked(!settled);
    const auto pick = [row](ListWindow* w) {
        // The search also lists record 3, which comes before 7 in both sorted and archive order,
        // so the two equal lines sit one row lower there than in the list.
        const int first = w->isSearchForm() ? 1 : 0;
        QCOMPARE(w->lines().size(), first + 2);
        QCOMPARE(w->lines()[first], w->lines()[first + 1]);
        DoubleClickRow(w, first + row);
        QVERIFY(!w->isVisible());
    };
    if (searchForm)
        s->lists().search({}, pick);
    else
        s->lists().list(pick);
    // lblPosizione shows the record's 1-based place in the archive. Record 3 is first, so the two
    // 7s are 2 and 3, which is row + 2.
    QCOMPARE(s->text("lblPosizione"), QString::number(row + 2));
    QCOMPARE(s->text("txtNumFatt"), QStringLiteral("7"));
    // The second record's Note is stored as " secondo " and must arrive trimmed.
    QCOMPARE(s->text("txtNote"), row == 0 ? QStringLiteral("primo") : QStringLiteral("secondo"));
    QCOMPARE(s->text("txtDesc05"), row == 0 ? QStringLiteral("Filtro") : QString());
    QCOMPARE(s->text("txtQuant30"), row == 0 ? QString() : QStringLiteral("2"));
    QCOMPARE(ControlAs<QCheckBox>(s->editor(), "chkEs05")->isChecked(), row == 0);
    QVERIFY(!ControlAs<QCheckBox>(s->editor(), "chkEs08")->isChecked());
    QCOMPARE(s->text(QStringLiteral("mem") + firstField), row == 0 ? QString::fromUtf8(firstText) : QString());
    QCOMPARE(s->text(QStringLiteral("mem") + secondField), row == 0 ? QString() : QString::fromUtf8(secondText));
    QCOMPARE(ControlAs<QCheckBox>(s->editor(), "chkSaldata")->isChecked(), settled);
    // The stored " 1234,50 " arrives trimmed but otherwise unchanged, although the lines hold only
    // one quantity.
    QCOMPARE(s->text("txtTotFattura"), QStringLiteral("1234,50"));
    QVERIFY(ControlAs<QWidget>(s->editor(), "grpPage02")->isVisible());
}

void PricedListTests::tags_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("loaded");
    for (int k : documents(Rows::All)) {
        const ListedDocument& d = *m_documents[k];
        // The own tag is padded with a blank on each side and must still load. otherTags holds
        // case variants and other editors' tags, none of which may load.
        QTest::addRow("%s: %s, trimmed", d.name, d.tag) << k << QStringLiteral(" %1 ").arg(QLatin1String(d.tag)) << true;
        for (const QString& other : d.otherTags)
            QTest::addRow("%s: %s", d.name, qPrintable(other)) << k << other << false;
    }
}

// Only the editor's own tag, trimmed and in its case, loads the pick.
void PricedListTests::tags()
{
    QFETCH(QString, tag);
    QFETCH(bool, loaded);
    const auto s = open();
    s->write({s->record("5", "Rossi", s->document().listed)});
    s->lists().checkTagPick(tag, loaded, QStringLiteral("Rossi"));
}

void PricedListTests::emptyArchive_data()
{
    addDocuments(Rows::All);
}

void PricedListTests::emptyArchive()
{
    open()->lists().checkEmptyArchive();
}

void PricedListTests::unreadableArchive_data()
{
    addDocuments(Rows::All);
}

void PricedListTests::unreadableArchive()
{
    open()->lists().checkUnreadableArchive(QStringLiteral("txtCliente"));
}

void PricedListTests::printTitles_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<bool>("searchForm");
    for (int k : documents(Rows::All)) {
        QTest::addRow("%s: search", m_documents[k]->name) << k << true;
        QTest::addRow("%s: list", m_documents[k]->name) << k << false;
    }
}

void PricedListTests::printTitles()
{
    QFETCH(bool, searchForm);
    const auto s = open();
    const ListedDocument& d = s->document();
    // The record is numbered 12 so that it prints as the printedLine each document expects.
    s->write({s->record("12", "Rossi Mario", d.listed)});
    // The print title depends on the form: the search's summary of issued documents or the list's
    // summary.
    s->lists().checkPrintTitle(searchForm, QString::fromUtf8(searchForm ? d.searchPrint : d.listPrint),
                               QString::fromUtf8(d.printedLine));
}

void PricedListTests::exportGoldenFile_data()
{
    addDocuments(Rows::Exported);
}

// Three documents against the golden file: the columns, the titles that
// differ from the grid's, the amounts to the right, the escaping.
void PricedListTests::exportGoldenFile()
{
    const auto s = open();
    const ListedDocument& d = s->document();
    const RecordLayout& layout = d.layout();
    Record full(layout);
    // Each field is set to its own name cut to its width, so every column of the golden file holds
    // a distinct, recognisable text.
    for (const Field& f : layout.fields())
        full.set(f.name, f.name.left(f.width));
    // Ampersand, angle brackets and double quotes in the customer exercise the file's escaping,
    // and the Note's CR LF exercises a line break inside a cell.
    full.set("Cliente", "A&B <x> \"srl\"");
    full.set("Note", "riga uno\r\nriga due");
    full.set("Saldata", kYes);
    // Three rows: the full record, a sparse one with a thousands-separated total and a record with
    // no fields at all. The grid must show all three.
    s->write({layout.encode(full),
              EncodedRecord(layout, {{"NumFatt", "2"}, {"TotFattura", "1.234,50"}, {"Saldata", "No"}}),
              EncodedRecord(layout, {})});
    QStringList headers;
    int rows = -1;
    const QByteArray bytes = s->lists().exported(QLatin1String(d.exportFile), {MsgAnswer::Yes, MsgAnswer::No},
                                                 [&](TfrmExport* w) {
        for (const auto& [column, title] : d.exportHeaders)
            headers << w->model()->headerData(w->column(column), Qt::Horizontal, Qt::DisplayRole).toString();
        rows = w->model()->rowCount();
        QCOMPARE(w->model()->data(w->model()->index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("3"));
        QCOMPARE(w->model()->cell(0, w->column("colSaldata")), kYes);
    });
    // The export window is the first modal the seam records.
    QCOMPARE(s->seam()->modals.first().name, QLatin1String(d.exportWindow));
    QCOMPARE(s->seam()->modals.first().caption, QString::fromUtf8(d.exportCaption));
    QStringList titles;
    for (const auto& [column, title] : d.exportHeaders)
        titles << QString::fromUtf8(title);
    QCOMPARE(headers, titles);
    QCOMPARE(rows, 3);
    QCOMPARE(s->seam()->lastMessage().text, MsgExportDone);
    // Nothing is opened after this export. The empty-archive case, whose second answer is Yes,
    // expects the file opened instead.
    QVERIFY(s->seam()->opened.isEmpty());
    const QString golden = QFINDTESTDATA(QLatin1String(d.exportGolden));
    // QFINDTESTDATA yields an empty path when the file cannot be found; checking it first keeps
    // that from turning into a bare byte mismatch.
    QVERIFY(!golden.isEmpty());
    QCOMPARE(bytes, ReadFile(golden));
}

void PricedListTests::exportEmptyArchive_data()
{
    addDocuments(Rows::Exported);
}

// A missing archive is created empty; the grid and the file show the rows
// the document's export gives an empty archive.
void PricedListTests::exportEmptyArchive()
{
    const auto s = open();
    const ListedDocument& d = s->document();
    int rows = -1;
    const QByteArray bytes = s->lists().exported(QLatin1String(d.exportFile), {MsgAnswer::Yes, MsgAnswer::Yes},
                                                 [&](TfrmExport* w) { rows = w->model()->rowCount(); });
    QCOMPARE(rows, d.exportBlankRows);
    // No records were written, so the archive exists only because the export created it.
    QVERIFY(QFile::exists(s->archive()));
    // One "<tr" more than the blank rows: eleven for the DDT, one for the quote.
    QCOMPARE(bytes.count("<tr"), d.exportBlankRows + 1);
    for (const QByteArray& mark : d.exportEmptyMarks)
        QVERIFY2(bytes.contains(mark), mark.constData());
    QCOMPARE(s->seam()->opened, QStringList{s->path(QLatin1String(d.exportFile))});
}

void PricedListTests::exportRefusals_data()
{
    addDocuments(Rows::Exported);
}

void PricedListTests::exportRefusals()
{
    const auto s = open();
    s->write({s->record("1", "Rossi", s->document().listed)});
    s->lists().checkExportRefusals(QLatin1String(s->document().exportFile));
}

void PricedListTests::exportUnreadableArchive_data()
{
    addDocuments(Rows::Exported);
}

// An archive that cannot be read: the message, no grid at all.
void PricedListTests::exportUnreadableArchive()
{
    const auto s = open();
    // A directory at the archive's path exists but cannot be read as an archive file, which brings
    // up the access message before any export window opens.
    QDir().mkpath(s->archive());
    Click(s->editor(), QStringLiteral("cmdEsporta"));
    QVERIFY(s->seam()->modals.isEmpty());
    QCOMPARE(s->seam()->lastMessage().text, MsgArchiveAccess);
    // The directory is removed again once the checks have passed.
    QDir(s->archive()).removeRecursively();
}

void PricedListTests::exportHelp_data()
{
    addDocuments(Rows::Exported);
}

void PricedListTests::exportHelp()
{
    const auto s = open();
    s->lists().checkExportHelp(QString::fromUtf8(s->document().exportHelp));
}

}  // namespace motrivo::test
