// The invoice search and the list of unpaid invoices on hand-made year
// archives, opened from the invoice editor: the invoice line, the criteria,
// archive order, the invoice a double click loads with its number, the
// caller tag, the archives that are missing or cannot be read, and the
// print titles.
#include "editorlists.h"
#include "fixtures.h"
#include "listsession.h"
#include "printingseam.h"

#include "common/controls.h"
#include "common/listwindow.h"
#include "common/messages.h"
#include "common/registry.h"
#include "common/schedadocumento.h"
#include "common/seam.h"
#include "common/windownames.h"
#include "invoices/fatture.h"
#include "invoices/trovafatture.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

using Fields = FieldTexts;

// An invoice with what its line shows, paid or not.
const PricedListSample kInvoices{TSchedaDocumento, "Fatt. n. ", "05/03/2024", "Ricambi marzo", " 1234,50 "};

// Opened as another editor than the invoice's would open it: another tag.
void OpenWithTag(QWidget* editor, const QString& tag)
{
    const std::unique_ptr<QDialog> search = MakeTrovaFatture(*qobject_cast<TfrmFatture*>(editor));
    SetControlText(search.get(), QStringLiteral("lblMemory"), tag);
    RunModal(search.get());
}

}  // namespace

class TestTrovaFatture : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmFatture> m_editor;
    std::unique_ptr<EditorLists> m_lists;

    QString archive() const { return m_seam->folder + QStringLiteral("2024.fat"); }
    void writeArchive(const QList<QByteArray>& invoices) { WriteFile(archive(), invoices.join()); }
    QString text(const QString& control) const { return ControlText(m_editor.get(), control); }

    void search(const TypedCriteria& criteria, std::function<void(ListWindow*)> then = {}, const QString& tag = {})
    {
        m_lists->search(criteria, std::move(then), tag);
    }
    void unpaid(std::function<void(ListWindow*)> session) { m_lists->list(std::move(session)); }
    QStringList found(const TypedCriteria& criteria)
    {
        QStringList lines;
        search(criteria, [&](ListWindow* w) { lines = w->lines(); });
        return lines;
    }

private slots:
    void init()
    {
        m_seam = PrintingSeam::install(m_dir.path());
        for (const QString& f : QDir(m_seam->folder).entryList(QDir::Files))
            QFile::remove(m_seam->folder + f);
        m_editor = std::make_unique<TfrmFatture>();
        windows().put(QLatin1String(kTfrmFatture), m_editor.get());
        SetControlText(m_editor.get(), "lblFile", archive());
        SetControlText(m_editor.get(), "lblAnno", "2024");
        m_editor->show();
        m_lists = std::make_unique<EditorLists>(
            EditorLists::Setup{m_seam, m_editor.get(), archive(), "cmdTrova", "cmdSospese", OpenWithTag});
    }

    void cleanup()
    {
        ExpectScriptUsed();
        windows().put(QLatin1String(kTfrmFatture), nullptr);
        m_editor.reset();
    }

    // Both windows keep the archive's order; the unpaid list leaves out
    // what is paid and has no count under it.
    void linesInArchiveOrder()
    {
        writeArchive({kInvoices.record("2", "Rossi Mario"),
                      kInvoices.record("10", "Bianchi Anna Maria Clotilde Ferraresi Ughi"),
                      kInvoices.record("1", "Verdi", kYes)});
        QStringList listed;
        search({}, [&](ListWindow* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmTrovaFatture"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Trova fatture in archivio"));
            QCOMPARE(ControlText(w, "lblCampo01"), QStringLiteral("Fattura Proforma n."));
            QCOMPARE(ControlText(w, "lblTrovate"), QStringLiteral("Il presente elenco contiene 3 schede."));
            listed = w->lines();
        });
        QCOMPARE(listed,
                 (QStringList{kInvoices.line("2", "Rossi Mario"),
                              kInvoices.line("10", "Bianchi Anna Maria Clotilde Ferraresi Ughi"),
                              kInvoices.line("1", "Verdi")}));
        QVERIFY(listed[1].contains(QStringLiteral("  Bianchi Anna Maria Clotilde Ferrare  P.I. ")));

        QStringList shown;
        unpaid([&](ListWindow* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmSospese"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Riepilogo fatture non saldate"));
            QVERIFY(!w->findChild<QWidget*>("lblTrovate"));
            shown = w->lines();
        });
        QCOMPARE(shown, listed.mid(0, 2));
    }

    // A number with the year after it fills the 25 characters of its
    // column but three, left blank.
    void numberWithTheYear()
    {
        writeArchive({kInvoices.record("12/2024", "Rossi")});
        const QStringList lines = found({});
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Fatt. n. 12/2024 del 05/03/2024     Rossi")), qPrintable(lines[0]));
        QCOMPARE(lines[0], kInvoices.line("12/2024", "Rossi"));
    }

    // Only "No" is unpaid: any other text, a blank or another case is not.
    void onlyNoIsUnpaid()
    {
        writeArchive({kInvoices.record("1", "Uno", "No"), kInvoices.record("2", "Due", kYes),
                      kInvoices.record("3", "Tre", ""), kInvoices.record("4", "Quattro", "NO"),
                      kInvoices.record("5", "Cinque", "no"), kInvoices.record("6", "Sei", "No")});
        QStringList shown;
        unpaid([&](ListWindow* w) { shown = w->lines(); });
        QCOMPARE(shown, (QStringList{kInvoices.line("1", "Uno"), kInvoices.line("6", "Sei")}));
    }

    // Each criterion searches its own field as a substring, A-Z folded: the
    // invoice holding the word in that field alone is found. A second
    // criterion that misses leaves it out.
    void everyCriterionSearchesItsField()
    {
        const QStringList fields{"NumFatt", "Data", "Cliente", "ViaCliente", "CittaCliente", "Pagamento",
                                 "IvaCliente", "CodFiscCliente", "Riferimenti", "Note"};
        QList<QByteArray> invoices;
        for (qsizetype k = 0; k < fields.size(); ++k)
            invoices << kInvoices.record(
                "1", "Rossi", "No",
                {{fields[k], QStringLiteral("xx QUERCIA-") + QChar(char16_t(u'A' + k)) + QStringLiteral(" yy")},
                 {"TotFattura", QString::number(k)}});
        writeArchive(invoices);
        for (qsizetype k = 0; k < fields.size(); ++k) {
            const QStringList lines = found({{"txt" + fields[k], QStringLiteral("quercia-") + QChar(char16_t(u'a' + k))}});
            QVERIFY2(lines.size() == 1 && lines[0].endsWith(QStringLiteral("\u20AC ") + QString::number(k)),
                     qPrintable(fields[k]));
        }
        QString conta;
        QStringList none;
        search({{"txtCliente", "quercia-c"}, {"txtNote", "assente"}}, [&](ListWindow* w) {
            conta = ControlText(w, "lblConta");
            none = w->lines();
        });
        QCOMPARE(conta, QStringLiteral("2"));
        QVERIFY(none.isEmpty());
    }

    // A month typed as mm/yyyy finds that month's dates; a name typed in
    // lower case finds it stored in capitals.
    void criteriaAsTheUserTypesThem()
    {
        writeArchive({kInvoices.record("1", "TRASPORTI SUD", "No", {{"Data", "14/03/2024"}}),
                      kInvoices.record("2", "Rossi", "No", {{"Data", "03/04/2024"}}),
                      kInvoices.record("3", "Bianchi trasporti", "No", {{"Data", "31/03/2024"}}),
                      kInvoices.record("4", "Verdi", "No", {{"Data", "1/3/2024"}})});
        const auto numbers = [](const QStringList& lines) {
            QStringList n;
            for (const QString& l : lines)
                n << l.mid(9, 1);
            return n;
        };
        QCOMPARE(numbers(found({{"txtData", "03/2024"}})), (QStringList{"1", "3"}));
        QCOMPARE(numbers(found({{"txtCliente", "trasporti"}})), (QStringList{"1", "3"}));
    }

    // Every field of the picked invoice lands in the editor, with its
    // number: each of two equal lines loads its own record. The editor's
    // page of lines stays where it was.
    void pickLoadsTheRecord_data()
    {
        QTest::addColumn<bool>("searchForm");
        QTest::addColumn<int>("row");
        QTest::newRow("search, first of two equal lines") << true << 0;
        QTest::newRow("search, second of two equal lines") << true << 1;
        QTest::newRow("unpaid, first") << false << 0;
        QTest::newRow("unpaid, second") << false << 1;
    }

    void pickLoadsTheRecord()
    {
        QFETCH(bool, searchForm);
        QFETCH(int, row);
        writeArchive(
            {kInvoices.record("3", "Altro", kYes),
             kInvoices.record("7", "Rossi", "No",
                              {{"Note", "primo"}, {"Desc05", "Filtro"}, {"Es05", kYes}, {"Veicolo", "Via Po 1"}}),
             kInvoices.record("7", "Rossi", "No", {{"Note", " secondo "}, {"Targa", "3 colli"}})});
        Click(m_editor.get(), "imgAvanti_A");
        SetControlText(m_editor.get(), "txtNote", "sul video");
        ControlAs<QCheckBox>(m_editor.get(), "chkSaldata")->setChecked(true);
        const auto pick = [row](ListWindow* w) {
            const int first = w->isSearchForm() ? 1 : 0;
            QCOMPARE(w->lines().size(), first + 2);
            QCOMPARE(w->lines()[first], w->lines()[first + 1]);
            DoubleClickRow(w, first + row);
            QVERIFY(!w->isVisible());
        };
        if (searchForm)
            search({}, pick);
        else
            unpaid(pick);
        QCOMPARE(text("lblPosizione"), QString::number(row + 2));
        QCOMPARE(text("txtNumFatt"), QStringLiteral("7"));
        QCOMPARE(text("txtNote"), row == 0 ? QStringLiteral("primo") : QStringLiteral("secondo"));
        QCOMPARE(text("txtDesc05"), row == 0 ? QStringLiteral("Filtro") : QString());
        QCOMPARE(ControlAs<QCheckBox>(m_editor.get(), "chkEs05")->isChecked(), row == 0);
        QCOMPARE(text("memVeicolo"), row == 0 ? QStringLiteral("Via Po 1") : QString());
        QCOMPARE(text("memTarga"), row == 0 ? QString() : QStringLiteral("3 colli"));
        QVERIFY(!ControlAs<QCheckBox>(m_editor.get(), "chkSaldata")->isChecked());
        QCOMPARE(text("txtTotFattura"), QStringLiteral("1234,50"));  // as stored, not recalculated
        QVERIFY(ControlAs<QWidget>(m_editor.get(), "grpPage02")->isVisible());
    }

    // Only the invoice editor's tag, trimmed, loads the picked invoice.
    void onlyTheInvoiceTagLoads()
    {
        writeArchive({kInvoices.record("5", "Rossi")});
        for (const char* other : {"Fatture", "ddt"})
            m_lists->checkTagPick(QLatin1String(other), false, QStringLiteral("Rossi"));
        m_lists->checkTagPick(QStringLiteral(" fatture "), true, QStringLiteral("Rossi"));
    }

    void emptyArchive() { m_lists->checkEmptyArchive(); }

    void unreadableArchive() { m_lists->checkUnreadableArchive(QStringLiteral("txtCliente")); }

    void printTitles()
    {
        writeArchive({kInvoices.record("12", "Rossi Mario")});
        const QString line = QStringLiteral("Fatt. n. 12 del 05/03/2024");
        m_lists->checkPrintTitle(true, QStringLiteral("Riepilogo fatture emesse"), line);
        m_lists->checkPrintTitle(false, QStringLiteral("Riepilogo fatture non saldate"), line);
    }
};

QTEST_MAIN(TestTrovaFatture)
#include "tst_trovafatture.moc"
