// The quote search, the pending list and the export on hand-made archives,
// opened from the quote editor: the quote line, the criteria, the order,
// the quote a double click loads, the print titles and the export file.
#include "editorlists.h"
#include "fixtures.h"
#include "listsession.h"
#include "printingseam.h"

#include "common/controls.h"
#include "common/exportwindow.h"
#include "common/listwindow.h"
#include "common/messages.h"
#include "common/registry.h"
#include "common/schedadocumento.h"
#include "common/windownames.h"
#include "quotes/preventivibrevi.h"
#include "quotes/trovapreventivi.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

using Fields = FieldTexts;

QByteArray Quote(const Fields& fields)
{
    return EncodedRecord(TSchedaDocumento(), fields);
}

// A quote with what its line shows, pending or not.
const PricedListSample kQuotes{TSchedaDocumento, "Prev. n. ", "05/03/2024", "Tagliando", "122,00"};

}  // namespace

class TestQuoteLists : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmPreventiviBrevi> m_editor;

    QString path(const QString& name) const { return m_seam->folder + name; }
    QString archive() const { return path(QLatin1String(kQuoteArchive)); }
    void writeArchive(const QList<QByteArray>& quotes) { WriteFile(archive(), quotes.join()); }

    std::unique_ptr<EditorLists> m_lists;

    void search(const TypedCriteria& criteria, std::function<void(ListWindow*)> then = {}, const QString& tag = {})
    {
        m_lists->search(criteria, std::move(then), tag);
    }
    void pending(std::function<void(ListWindow*)> session) { m_lists->list(std::move(session)); }

    QByteArray exported(std::deque<MsgAnswer> answers = {MsgAnswer::Yes, MsgAnswer::No},
                        std::function<void(TfrmExport*)> look = {})
    {
        return m_lists->exported(QStringLiteral("Preventivi_30_Voci.xls"), std::move(answers), std::move(look));
    }

private slots:
    void init()
    {
        m_seam = PrintingSeam::install(m_dir.path());
        for (const QString& f : QDir(m_seam->folder).entryList(QDir::Files))
            QFile::remove(path(f));
        m_editor = std::make_unique<TfrmPreventiviBrevi>();
        windows().put(QLatin1String(kTfrmPreventiviBrevi), m_editor.get());
        m_editor->show();
        m_lists = std::make_unique<EditorLists>(EditorLists::Setup{
            m_seam, m_editor.get(), archive(), "cmdTrova", "cmdSospese", OpenTrovaPreventivi});
    }

    void cleanup()
    {
        ExpectScriptUsed();
        windows().put(QLatin1String(kTfrmPreventiviBrevi), nullptr);
        m_editor.reset();
    }

    void linesAndOrder()
    {
        writeArchive({kQuotes.record("9", "Rossi Mario", kYes),
                      kQuotes.record("10", "Bianchi Anna Maria Clotilde Ferraresi Ughi"),
                      kQuotes.record("1", "Verdi", kYes)});
        QStringList found;
        search({}, [&](ListWindow* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmTrovaPreventivi_PB"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Trova preventivi in archivio"));
            QCOMPARE(ControlText(w, "lblConta"), QStringLiteral("0"));
            QCOMPARE(ControlText(w, "lblTrovate"), QStringLiteral("Il presente elenco contiene 3 schede."));
            found = w->lines();
        });
        // Sorted as text: 1, then 10 before 9; the customer cut at 35.
        QCOMPARE(
            found,
            (QStringList{kQuotes.line("1", "Verdi"), kQuotes.line("10", "Bianchi Anna Maria Clotilde Ferraresi Ughi"),
                         kQuotes.line("9", "Rossi Mario")}));
        QVERIFY(found[1].contains(QStringLiteral("  Bianchi Anna Maria Clotilde Ferrare  P.I. ")));

        QStringList shown;
        pending([&](ListWindow* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmSospesi_PB"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Riepilogo preventivi in sospeso"));
            QVERIFY(!w->findChild<QWidget*>("lblTrovate"));
            shown = w->lines();
        });
        // File order, the quote not pending left out.
        QCOMPARE(shown, (QStringList{kQuotes.line("9", "Rossi Mario"), kQuotes.line("1", "Verdi")}));
    }

    // Widths of the line's columns and its uncut tail.
    void lineColumns_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("iva");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("head");  // number and date
        QTest::addColumn<QString>("tail");  // VAT number to the end
        QTest::newRow("number and date cut at 25")
            << "2024/000123456789" << "" << "1,00" << "2024/000123456789 del 05/" << QString(11, u' ') + "  Rif. ";
        QTest::newRow("blank number keeps its blank, VAT cut at 11, total trimmed only")
            << "" << "IT0123456789012" << " 1234,5 " << " del 05/03/2024          " << "IT012345678  Rif. ";
    }

    void lineColumns()
    {
        QFETCH(QString, number);
        QFETCH(QString, iva);
        QFETCH(QString, total);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        writeArchive({Quote({{"NumFatt", number}, {"Data", "05/03/2024"}, {"IvaCliente", iva},
                             {"TotFattura", total}})});
        QStringList found;
        search({}, [&](ListWindow* w) { found = w->lines(); });
        QCOMPARE(head.size(), 25);
        QCOMPARE(found, QStringList{"Prev. n. " + head + "  " + QString(35, u' ') + "  P.I. " + tail
                                    + QString(35, u' ') + "  Tot. \u20AC " + total.trimmed()});
    }

    void pendingFlag_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("listed");
        QTest::newRow("S\u00EC") << kYes << true;
        QTest::newRow("No") << "No" << false;
        QTest::newRow("blank") << "" << false;
        QTest::newRow("Si without accent") << "Si" << false;
        QTest::newRow("lower case") << "s\u00EC" << false;
    }

    void pendingFlag()
    {
        QFETCH(QString, flag);
        QFETCH(bool, listed);
        writeArchive({kQuotes.record("1", "Rossi", flag)});
        int count = -1;
        pending([&](ListWindow* w) { count = int(w->lines().size()); });
        QCOMPARE(count, listed ? 1 : 0);
    }

    void criteria_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* f : {"NumFatt", "Data", "Cliente", "ViaCliente", "CittaCliente", "Pagamento", "IvaCliente",
                              "CodFiscCliente", "Riferimenti", "Note"})
            QTest::newRow(f) << f;
    }

    // Each criterion searches its own field, as typed, A-Z folded; a second
    // criterion that misses leaves the quote out.
    void criteria()
    {
        QFETCH(QString, field);
        writeArchive({kQuotes.record("1", "Uno"), kQuotes.record("2", "Due", "No", {{field, "xx QUERCIA yy"}}),
                      kQuotes.record("3", "Tre")});
        const QString control = QStringLiteral("txt") + field;
        QStringList found;
        search({{control, "quercia"}}, [&](ListWindow* w) { found = w->lines(); });
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].contains(QStringLiteral("Due")) || field == "NumFatt" || field == "Data"
                     || field == "Cliente",
                 qPrintable(found[0]));
        const QString other = field == QStringLiteral("Note") ? QStringLiteral("txtCliente") : QStringLiteral("txtNote");
        search({{control, "quercia"}, {other, "assente"}}, [&](ListWindow* w) {
            QCOMPARE(ControlText(w, "lblConta"), QStringLiteral("2"));
            found = w->lines();
        });
        QVERIFY(found.isEmpty());
    }

    // Enter goes round the ten criteria in the window's order.
    void enterChain()
    {
        const QStringList chain = {"txtNumFatt", "txtData", "txtCliente", "txtViaCliente", "txtCittaCliente",
                                   "txtPagamento", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti",
                                   "txtNote", "txtNumFatt"};
        QStringList seen;
        OnListWindow(m_seam, [&](ListWindow* w) {
            for (int i = 0; i < 11; ++i) {
                QWidget* focus = QApplication::focusWidget();
                seen << (focus ? focus->objectName() : QString());
                QTest::keyClick(focus, Qt::Key_Return);
            }
            QVERIFY(w->findChild<QWidget*>("panAvvio")->isVisible());  // Enter never searches
            Click(w, "btnAnnulla");
        });
        Click(m_editor.get(), "cmdTrova");
        QCOMPARE(seen, chain);
    }

    // Every field of the picked quote lands in the editor, with its number.
    void pickLoadsTheRecord_data()
    {
        QTest::addColumn<bool>("searchForm");
        QTest::addColumn<int>("row");
        QTest::newRow("search, first of two equal lines") << true << 0;
        QTest::newRow("search, second of two equal lines") << true << 1;
        QTest::newRow("pending, first") << false << 0;
        QTest::newRow("pending, second") << false << 1;
    }

    void pickLoadsTheRecord()
    {
        QFETCH(bool, searchForm);
        QFETCH(int, row);
        writeArchive({kQuotes.record("3", "Altro"),
                      kQuotes.record("7", "Rossi", kYes,
                                     {{"Note", "primo"}, {"Desc05", "Filtro"}, {"Es05", kYes}, {"Veicolo", "Furgone"}}),
                      kQuotes.record("7", "Rossi", kYes, {{"Note", "secondo"}, {"Quant30", "2"}})});
        m_editor->findChild<QCheckBox*>("chkEs08")->setChecked(true);
        const auto pick = [row](ListWindow* w) {
            QCOMPARE(w->lines().size(), w->isSearchForm() ? 3 : 2);
            const int first = w->isSearchForm() ? 1 : 0;
            QCOMPARE(w->lines()[first], w->lines()[first + 1]);
            DoubleClickRow(w, first + row);
        };
        if (searchForm)
            search({}, pick);
        else
            pending(pick);
        QCOMPARE(ControlText(m_editor.get(), "lblPosizione"), QString::number(row + 2));
        QCOMPARE(ControlText(m_editor.get(), "txtNote"), row == 0 ? QStringLiteral("primo") : QStringLiteral("secondo"));
        QCOMPARE(ControlText(m_editor.get(), "txtDesc05"), row == 0 ? QStringLiteral("Filtro") : QString());
        QCOMPARE(ControlText(m_editor.get(), "memVeicolo"), row == 0 ? QStringLiteral("Furgone") : QString());
        QCOMPARE(ControlText(m_editor.get(), "txtQuant30"), row == 0 ? QString() : QStringLiteral("2"));
        QCOMPARE(m_editor->findChild<QCheckBox*>("chkEs05")->isChecked(), row == 0);
        QVERIFY(!m_editor->findChild<QCheckBox*>("chkEs08")->isChecked());
        QVERIFY(m_editor->findChild<QCheckBox*>("chkSaldata")->isChecked());
    }

    void tags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("preventivi_pb, trimmed") << " preventivi_pb " << true;
        QTest::newRow("case counts") << "Preventivi_pb" << false;
        QTest::newRow("another editor's") << "lavoro" << false;
    }

    void tags()
    {
        QFETCH(QString, tag);
        QFETCH(bool, loaded);
        writeArchive({kQuotes.record("5", "Rossi")});
        m_lists->checkTagPick(tag, loaded, QStringLiteral("Rossi"));
    }

    void emptyArchive() { m_lists->checkEmptyArchive(); }

    void unreadableArchive() { m_lists->checkUnreadableArchive(QStringLiteral("txtCliente")); }

    void printTitles_data()
    {
        QTest::addColumn<bool>("searchForm");
        QTest::addColumn<QString>("title");
        QTest::newRow("search") << true << "Riepilogo preventivi emessi";
        QTest::newRow("pending") << false << "Riepilogo preventivi in sospeso";
    }

    void printTitles()
    {
        QFETCH(bool, searchForm);
        QFETCH(QString, title);
        writeArchive({kQuotes.record("12", "Rossi Mario", kYes)});
        m_lists->checkPrintTitle(searchForm, title, QStringLiteral("Prev. n. 12 del 05/03/2024"));
    }

    // Three quotes against the golden file: the columns, the titles that differ
    // from the grid's, the amounts to the right, the escaping.
    void exportGoldenFile()
    {
        Record full(TSchedaDocumento());
        for (const Field& f : TSchedaDocumento().fields())
            full.set(f.name, f.name.left(f.width));
        full.set("Cliente", "A&B <x> \"srl\"");
        full.set("Note", "riga uno\r\nriga due");
        full.set("Saldata", kYes);
        writeArchive({TSchedaDocumento().encode(full),
                      Quote({{"NumFatt", "2"}, {"TotFattura", "1.234,50"}, {"Saldata", "No"}}), Quote({})});
        QString header7;
        QString cap;
        int rows = -1;
        const QByteArray bytes = exported({MsgAnswer::Yes, MsgAnswer::No}, [&](TfrmExport* w) {
            header7 = w->model()->headerData(w->column("colCliente"), Qt::Horizontal, Qt::DisplayRole).toString();
            cap = w->model()->headerData(w->column("colCapCliente"), Qt::Horizontal, Qt::DisplayRole).toString();
            rows = w->model()->rowCount();
            QCOMPARE(w->model()->data(w->model()->index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("3"));
            QCOMPARE(w->model()->cell(0, w->column("colSaldata")), kYes);
        });
        QCOMPARE(m_seam->modals.first().name, QStringLiteral("frmExpPreventivi_PB"));
        QCOMPARE(m_seam->modals.first().caption, QStringLiteral(" Esporta archivio preventivi in Microsoft Excel"));
        QCOMPARE(header7, QStringLiteral("Cognome e nome o ragione sociale Cliente"));
        QCOMPARE(cap, QStringLiteral("CAP"));
        QCOMPARE(rows, 3);
        QCOMPARE(m_seam->lastMessage().text, MsgExportDone);
        QVERIFY(m_seam->opened.isEmpty());
        const QString golden = QFINDTESTDATA("data/Preventivi_30_Voci.xls");
        QVERIFY(!golden.isEmpty());
        QCOMPARE(bytes, ReadFile(golden));
    }

    // An empty archive: a grid without rows, a file with its titles alone.
    void exportEmptyArchive()
    {
        int rows = -1;
        const QByteArray bytes = exported({MsgAnswer::Yes, MsgAnswer::Yes},
                                          [&](TfrmExport* w) { rows = w->model()->rowCount(); });
        QCOMPARE(rows, 0);
        QVERIFY(QFile::exists(archive()));
        QCOMPARE(bytes.count("<tr"), 1);
        QVERIFY(bytes.contains(">TOTALE PREVENTIVO<"));
        QCOMPARE(m_seam->opened, QStringList{path("Preventivi_30_Voci.xls")});
    }

    // No to the first question writes nothing; a failed write keeps the old
    // file and tells so, never the success question.
    void exportRefusals()
    {
        writeArchive({kQuotes.record("1", "Rossi")});
        m_lists->checkExportRefusals(QStringLiteral("Preventivi_30_Voci.xls"));
    }

    void exportHelp() { m_lists->checkExportHelp(QStringLiteral("Esportazione archivio preventivi in Microsoft Excel.")); }
};

QTEST_MAIN(TestQuoteLists)
#include "tst_quotelists.moc"
