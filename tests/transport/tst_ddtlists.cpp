// The DDT search, the list of undelivered loads and the export on hand-made
// year archives, opened from the DDT editor: the DDT line, the criteria, the
// order, the DDT a double click loads, the print titles and "DDT.xls".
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
#include "transport/ddt.h"
#include "transport/trovaddt.h"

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

QByteArray Transport(const Fields& fields)
{
    return EncodedRecord(TSchedaDDT(), fields);
}

// A DDT with what its line shows, delivered or not.
const PricedListSample kTransports{TSchedaDDT, "DDT n. ", "05/03/2025", "Consegna ricambi", "122,00"};

}  // namespace

class TestDdtLists : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmDDT> m_editor;
    std::unique_ptr<EditorLists> m_lists;

    QString path(const QString& name) const { return m_seam->folder + name; }
    QString archive(int year = 2025) const { return path(QString::number(year) + QStringLiteral(".ddt")); }
    void writeArchive(const QList<QByteArray>& ddts, int year = 2025) { WriteFile(archive(year), ddts.join()); }

    void search(const TypedCriteria& criteria, std::function<void(ListWindow*)> then = {}, const QString& tag = {})
    {
        m_lists->search(criteria, std::move(then), tag);
    }
    void undelivered(std::function<void(ListWindow*)> session) { m_lists->list(std::move(session)); }

    QByteArray exported(std::deque<MsgAnswer> answers = {MsgAnswer::Yes, MsgAnswer::No},
                        std::function<void(TfrmExport*)> look = {})
    {
        return m_lists->exported(QStringLiteral("DDT.xls"), std::move(answers), std::move(look));
    }

private slots:
    void init()
    {
        m_seam = PrintingSeam::install(m_dir.path());
        for (const QString& f : QDir(m_seam->folder).entryList(QDir::Files))
            QFile::remove(path(f));
        m_editor = std::make_unique<TfrmDDT>();
        windows().put(QLatin1String(kTfrmDDT), m_editor.get());
        SetControlText(m_editor.get(), "lblFile", archive());
        m_editor->show();
        m_lists = std::make_unique<EditorLists>(
            EditorLists::Setup{m_seam, m_editor.get(), archive(), "cmdTrova", "cmdSospese", OpenTrovaDDT});
    }

    void cleanup()
    {
        ExpectScriptUsed();
        windows().put(QLatin1String(kTfrmDDT), nullptr);
        m_editor.reset();
    }

    void linesAndOrder()
    {
        writeArchive({kTransports.record("2", "Rossi Mario"),
                      kTransports.record("10", "Bianchi Anna Maria Clotilde Ferraresi Ughi"),
                      kTransports.record("1", "Verdi", kYes)});
        QStringList found;
        search({}, [&](ListWindow* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmTrovaDDT"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Trova Documenti di Trasporto in archivio"));
            QCOMPARE(ControlText(w, "lblConta"), QStringLiteral("0"));
            QCOMPARE(ControlText(w, "lblTrovate"), QStringLiteral("Il presente elenco contiene 3 schede."));
            QCOMPARE(ControlText(w, "lblAttendere"), QStringLiteral("Ricerca schede in corso. Attendere..."));
            found = w->lines();
        });
        // Sorted as text: 1, then 10 before 2; the customer cut at 35.
        QCOMPARE(found,
                 (QStringList{kTransports.line("1", "Verdi"),
                              kTransports.line("10", "Bianchi Anna Maria Clotilde Ferraresi Ughi"),
                              kTransports.line("2", "Rossi Mario")}));
        QVERIFY(found[1].contains(QStringLiteral("  Bianchi Anna Maria Clotilde Ferrare  P.I. ")));

        QStringList shown;
        undelivered([&](ListWindow* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmSospesiDDT"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Riepilogo carichi non consegnati"));
            QVERIFY(!w->findChild<QWidget*>("lblTrovate"));
            shown = w->lines();
        });
        // File order, the delivered DDT left out.
        QCOMPARE(shown,
                 (QStringList{kTransports.line("2", "Rossi Mario"),
                              kTransports.line("10", "Bianchi Anna Maria Clotilde Ferraresi Ughi")}));
    }

    void undeliveredFlag_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("listed");
        QTest::newRow("No") << "No" << true;
        QTest::newRow("S\u00EC") << kYes << false;
        QTest::newRow("blank") << "" << false;
        QTest::newRow("upper case NO") << "NO" << false;
        QTest::newRow("no") << "no" << false;
    }

    void undeliveredFlag()
    {
        QFETCH(QString, flag);
        QFETCH(bool, listed);
        writeArchive({kTransports.record("1", "Rossi", flag)});
        int count = -1;
        undelivered([&](ListWindow* w) { count = int(w->lines().size()); });
        QCOMPARE(count, listed ? 1 : 0);
    }

    void criteria_data()
    {
        QTest::addColumn<QString>("field");
        for (const char* f : {"NumFatt", "Data", "Cliente", "ViaCliente", "CittaCliente", "Pagamento", "IvaCliente",
                              "CodFiscCliente", "Riferimenti", "Note"})
            QTest::newRow(f) << f;
    }

    // Each criterion searches its own field as a substring, A-Z folded; a
    // second criterion that misses leaves the DDT out.
    void criteria()
    {
        QFETCH(QString, field);
        writeArchive({kTransports.record("1", "Uno"), kTransports.record("2", "Due", "No", {{field, "xx QUERCIA yy"}}),
                      kTransports.record("3", "Tre")});
        const QString control = QStringLiteral("txt") + field;
        QStringList found;
        search({{control, "quercia"}}, [&](ListWindow* w) { found = w->lines(); });
        QCOMPARE(found.size(), 1);
        const QString other = field == QStringLiteral("Note") ? QStringLiteral("txtCliente") : QStringLiteral("txtNote");
        search({{control, "quercia"}, {other, "assente"}}, [&](ListWindow* w) {
            QCOMPARE(ControlText(w, "lblConta"), QStringLiteral("2"));
            found = w->lines();
        });
        QVERIFY(found.isEmpty());
    }

    void criterionForms_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("conta");
        QTest::addColumn<int>("found");
        QTest::newRow("2 scores on 2, 12 and 20") << "2" << "1" << 3;
        QTest::newRow("blanks alone count for nothing") << "   " << "0" << 4;
        QTest::newRow("a trailing blank must occur") << "2 " << "1" << 0;
    }

    void criterionForms()
    {
        QFETCH(QString, typed);
        QFETCH(QString, conta);
        QFETCH(int, found);
        writeArchive({kTransports.record("2", "A"), kTransports.record("12", "B"), kTransports.record("20", "C"),
                      kTransports.record("3", "D")});
        int count = -1;
        search({{"txtNumFatt", typed}}, [&](ListWindow* w) {
            QCOMPARE(ControlText(w, "lblConta"), conta);
            count = int(w->lines().size());
        });
        QCOMPARE(count, found);
    }

    // Every field of the picked DDT lands in the editor, with its number:
    // each of two equal lines loads its own record.
    void pickLoadsTheRecord_data()
    {
        QTest::addColumn<bool>("searchForm");
        QTest::addColumn<int>("row");
        QTest::newRow("search, first of two equal lines") << true << 0;
        QTest::newRow("search, second of two equal lines") << true << 1;
        QTest::newRow("undelivered, first") << false << 0;
        QTest::newRow("undelivered, second") << false << 1;
    }

    void pickLoadsTheRecord()
    {
        QFETCH(bool, searchForm);
        QFETCH(int, row);
        writeArchive({kTransports.record("3", "Altro", kYes),
                      kTransports.record("7", "Rossi", "No",
                                         {{"Note", "primo"}, {"Desc05", "Filtro"}, {"Vettore", "Bartolini"}}),
                      kTransports.record("7", "Rossi", "No", {{"Note", "secondo"}, {"Porto", "Franco"}})});
        const auto pick = [row](ListWindow* w) {
            QCOMPARE(w->lines().size(), w->isSearchForm() ? 3 : 2);
            const int first = w->isSearchForm() ? 1 : 0;
            QCOMPARE(w->lines()[first], w->lines()[first + 1]);
            DoubleClickRow(w, first + row);
        };
        if (searchForm)
            search({}, pick);
        else
            undelivered(pick);
        QCOMPARE(ControlText(m_editor.get(), "lblPosizione"), QString::number(row + 2));
        QCOMPARE(ControlText(m_editor.get(), "txtNote"), row == 0 ? QStringLiteral("primo") : QStringLiteral("secondo"));
        QCOMPARE(ControlText(m_editor.get(), "txtDesc05"), row == 0 ? QStringLiteral("Filtro") : QString());
        QCOMPARE(ControlText(m_editor.get(), "memVettore"), row == 0 ? QStringLiteral("Bartolini") : QString());
        QCOMPARE(ControlText(m_editor.get(), "memPorto"), row == 0 ? QString() : QStringLiteral("Franco"));
        QVERIFY(!m_editor->findChild<QCheckBox*>("chkSaldata")->isChecked());
    }

    void tags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("ddt, trimmed") << " ddt " << true;
        QTest::newRow("case counts") << "DDT" << false;
        QTest::newRow("another editor's") << "preventivi_pb" << false;
    }

    void tags()
    {
        QFETCH(QString, tag);
        QFETCH(bool, loaded);
        writeArchive({kTransports.record("5", "Rossi")});
        m_lists->checkTagPick(tag, loaded, QStringLiteral("Rossi"));
    }

    void emptyArchive() { m_lists->checkEmptyArchive(); }

    void unreadableArchive() { m_lists->checkUnreadableArchive(QStringLiteral("txtCliente")); }

    void printTitles_data()
    {
        QTest::addColumn<bool>("searchForm");
        QTest::addColumn<QString>("title");
        QTest::newRow("search") << true << "Riepilogo Documenti di Trasporto emessi";
        QTest::newRow("undelivered") << false << "Riepilogo DDT relativi a carichi non consegnati";
    }

    void printTitles()
    {
        QFETCH(bool, searchForm);
        QFETCH(QString, title);
        writeArchive({kTransports.record("12", "Rossi Mario")});
        m_lists->checkPrintTitle(searchForm, title, QStringLiteral("DDT n. 12 del 05/03/2025"));
    }

    // Three DDTs against the golden file: the columns, the titles that
    // differ from the grid's, "Città" twice, the amounts to the right, the
    // escaping.
    void exportGoldenFile()
    {
        Record full(TSchedaDDT());
        for (const Field& f : TSchedaDDT().fields())
            full.set(f.name, f.name.left(f.width));
        full.set("Cliente", "A&B <x> \"srl\"");
        full.set("Note", "riga uno\r\nriga due");
        full.set("Saldata", kYes);
        writeArchive({TSchedaDDT().encode(full),
                      Transport({{"NumFatt", "2"}, {"TotFattura", "1.234,50"}, {"Saldata", "No"}}), Transport({})});
        QString header7;
        int rows = -1;
        bool readOnly19 = false;
        bool editable20 = false;
        const QByteArray bytes = exported({MsgAnswer::Yes, MsgAnswer::No}, [&](TfrmExport* w) {
            header7 = w->model()->headerData(w->column("colCliente"), Qt::Horizontal, Qt::DisplayRole).toString();
            rows = w->model()->rowCount();
            QCOMPARE(w->model()->data(w->model()->index(2, 0), Qt::DisplayRole).toString(), QStringLiteral("3"));
            QCOMPARE(w->model()->cell(0, w->column("colSaldata")), kYes);
            readOnly19 = !(w->model()->flags(w->model()->index(0, 19)) & Qt::ItemIsEditable);
            editable20 = bool(w->model()->flags(w->model()->index(0, 20)) & Qt::ItemIsEditable);
        });
        QCOMPARE(m_seam->modals.first().name, QStringLiteral("frmExpDDT"));
        QCOMPARE(m_seam->modals.first().caption,
                 QStringLiteral(" Esporta archivio Documenti di Trasporto in Microsoft Excel"));
        QCOMPARE(header7, QStringLiteral("Cognome e nome o ragione sociale Cliente"));
        QCOMPARE(rows, 3);
        QVERIFY(readOnly19);
        QVERIFY(editable20);
        QCOMPARE(m_seam->lastMessage().text, MsgExportDone);
        QVERIFY(m_seam->opened.isEmpty());
        QCOMPARE(bytes.count(">Citt\xE0<"), 2);
        const QString golden = QFINDTESTDATA("data/DDT.xls");
        QVERIFY(!golden.isEmpty());
        QCOMPARE(bytes, ReadFile(golden));
    }

    // A missing archive: created empty, ten blank rows shown and written.
    void exportEmptyArchive()
    {
        int rows = -1;
        const QByteArray bytes = exported({MsgAnswer::Yes, MsgAnswer::Yes},
                                          [&](TfrmExport* w) { rows = w->model()->rowCount(); });
        QCOMPARE(rows, 10);
        QVERIFY(QFile::exists(archive()));
        QCOMPARE(bytes.count("<tr"), 11);
        QVERIFY(bytes.contains(">TOTALE DDT<"));
        QVERIFY(bytes.contains("<x:Name>Riepilogo DDT</x:Name>"));
        QCOMPARE(m_seam->opened, QStringList{path("DDT.xls")});
    }

    // One file for every year: the second export leaves the second year alone.
    void exportTwoYears()
    {
        writeArchive({kTransports.record("1", "Anno Primo")}, 2024);
        writeArchive({kTransports.record("1", "Anno Secondo")}, 2025);
        SetControlText(m_editor.get(), "lblFile", archive(2024));
        QVERIFY(exported().contains("Anno Primo"));
        SetControlText(m_editor.get(), "lblFile", archive(2025));
        const QByteArray second = exported();
        QVERIFY(second.contains("Anno Secondo"));
        QVERIFY(!second.contains("Anno Primo"));
    }

    // No to the first question writes nothing; a failed write keeps the old
    // file and tells so, never the success question.
    void exportRefusals()
    {
        writeArchive({kTransports.record("1", "Rossi")});
        m_lists->checkExportRefusals(QStringLiteral("DDT.xls"));
    }

    // An archive that cannot be read: the message, no grid at all.
    void exportUnreadableArchive()
    {
        QDir().mkpath(archive());
        Click(m_editor.get(), QStringLiteral("cmdEsporta"));
        QVERIFY(m_seam->modals.isEmpty());
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        QDir(archive()).removeRecursively();
    }

    void exportHelp() { m_lists->checkExportHelp(QStringLiteral("Esportazione archivio Documenti di Trasporto in Microsoft Excel.")); }
};

QTEST_MAIN(TestDdtLists)
#include "tst_ddtlists.moc"
