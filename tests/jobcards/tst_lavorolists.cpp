// The job-card search, the list of vehicles not handed back and the export,
// on hand-made year archives: their lines, criteria and order, the card a
// double click loads into the editor, the print titles and the export file.
#include "editorlists.h"
#include "fixtures.h"
#include "listsession.h"
#include "printingseam.h"

#include "common/controls.h"
#include "common/listwindow.h"
#include "common/messages.h"
#include "common/registry.h"
#include "common/windownames.h"
#include "jobcards/lavoro.h"
#include "jobcards/schedalavoro.h"
#include "jobcards/trovalavoro.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

using Fields = QList<std::pair<QString, QString>>;

QByteArray Card(const Fields& fields)
{
    Record r(TSchedaLavoro());
    for (const auto& [field, text] : fields)
        r.set(field, text);
    return TSchedaLavoro().encode(r);
}

// A card with what the list line shows, handed back or not.
QByteArray Card(const QString& number, const QString& cliente, const QString& riconsegnato = QStringLiteral("No"),
                const Fields& more = {})
{
    Fields fields = {{"NumScheda", number}, {"Data", "05/03/2024"}, {"Cliente", cliente}, {"Recapito", "0511234"},
                     {"Marca", "Fiat Panda"}, {"Targa", "AB123CD"}, {"TotFattura", "10,00"},
                     {"Riconsegnato", riconsegnato}};
    fields += more;
    return Card(fields);
}

QString Line(const QString& number, const QString& cliente)
{
    return QStringLiteral("Scheda n. ") + (number + QStringLiteral(" del 05/03/2024")).leftJustified(24)
           + QStringLiteral("  ") + cliente.leftJustified(28, u' ', true) + QStringLiteral("  Tel. 0511234       ")
           + QStringLiteral("  Fiat Panda              ") + QStringLiteral("  Targa: AB123CD     ")
           + QStringLiteral("  Tot. \u20AC 10,00");
}

// The control of the editor that shows a field of the card.
QString ControlOf(const QString& field)
{
    if (field == "Garanzia" || field == "Riconsegnato" || field.startsWith("Es"))
        return QStringLiteral("chk") + field;
    if (field.startsWith("File") || (field.startsWith("Desc") && !field.startsWith("Descrizione")))
        return QStringLiteral("lbl") + field;
    return QStringLiteral("txt") + field;
}

}  // namespace

class TestLavoroLists : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmLavoro> m_editor;

    QString archive() const { return m_seam->folder + QStringLiteral("2024.lav"); }
    void writeArchive(const QList<QByteArray>& cards)
    {
        WriteFile(archive(), cards.join());
    }
    std::unique_ptr<EditorLists> m_lists;

    // The search as the editor's Trova opens it, searched with the criteria
    // typed; the session then goes on with the result panel.
    void search(const TypedCriteria& criteria, std::function<void(ListWindow*)> then = {}, const QString& tag = {})
    {
        m_lists->search(criteria, std::move(then), tag);
    }
    void notReturned(std::function<void(ListWindow*)> session) { m_lists->list(std::move(session)); }

private slots:
    void init()
    {
        m_seam = PrintingSeam::install(m_dir.path());
        QFile::remove(archive());
        m_editor = std::make_unique<TfrmLavoro>();
        windows().put(QLatin1String(kTfrmLavoro), m_editor.get());
        m_editor->show();
        SetControlText(m_editor.get(), QStringLiteral("lblFile"), QStringLiteral("  ") + archive() + "  ");
        m_lists = std::make_unique<EditorLists>(EditorLists::Setup{
            m_seam, m_editor.get(), archive(), "cmdTrova", "cmdRiconsegnati", OpenTrovaLavoro});
    }

    void cleanup()
    {
        ExpectScriptUsed();
        windows().put(QLatin1String(kTfrmLavoro), nullptr);
        m_editor.reset();
    }

    void linesAndOrder()
    {
        writeArchive({Card("12", "Rossi Mario"), Card("2", "Bianchi Anna Maria Clotilde Ferraresi"),
                      Card("10", "Verdi", kYes)});
        QStringList found;
        search({}, [&](ListWindow* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmTrovaLavoro"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Trova Schede di Lavoro in archivio"));
            found = w->lines();
            QCOMPARE(ControlText(w, "lblTrovate"), QStringLiteral("Il presente elenco contiene 3 schede."));
        });
        // Sorted as text: card 10 before card 12 before card 2; a long name cut at 28.
        QCOMPARE(found, (QStringList{Line("10", "Verdi"), Line("12", "Rossi Mario"),
                                     Line("2", "Bianchi Anna Maria Clotilde Ferraresi")}));
        QVERIFY(found[1].startsWith(QStringLiteral("Scheda n. 12 del 05/03/2024         ")));

        QStringList pending;
        notReturned([&](ListWindow* w) {
            QCOMPARE(w->objectName(), QStringLiteral("frmDaRiconsegnare"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Riepilogo veicoli non riconsegnati"));
            QVERIFY(!w->findChild<QWidget*>("lblTrovate"));
            pending = w->lines();
        });
        // Archive order, the handed-back card left out.
        QCOMPARE(pending, (QStringList{Line("12", "Rossi Mario"), Line("2", "Bianchi Anna Maria Clotilde Ferraresi")}));
    }

    void notReturnedFlag_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("listed");
        QTest::newRow("No") << "No" << true;
        QTest::newRow("cut short") << "N" << false;
        QTest::newRow("S\u00EC") << kYes << false;
        QTest::newRow("blank") << "" << false;
        QTest::newRow("lower case") << "no" << false;
        QTest::newRow("anything else") << "Forse" << false;
    }

    void notReturnedFlag()
    {
        QFETCH(QString, flag);
        QFETCH(bool, listed);
        writeArchive({Card("1", "Rossi", flag)});
        int count = -1;
        notReturned([&](ListWindow* w) { count = int(w->lines().size()); });
        QCOMPARE(count, listed ? 1 : 0);
    }

    void criteria_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("field");
        const char* const pairs[][2] = {
            {"txtNumScheda", "NumScheda"}, {"txtData", "Data"},         {"txtCliente", "Cliente"},
            {"txtIndirizzoRes", "IndirizzoRes"}, {"txtMarca", "Marca"}, {"txtTarga", "Targa"},
            {"txtMeccanico", "Meccanico"}, {"txtStato", "Stato"},       {"txtLavori", "Lavori"},
            {"txtAnnotazioni", "Annotazioni"},
        };
        for (const auto& p : pairs)
            QTest::newRow(p[1]) << p[0] << p[1];
    }

    // Each criterion searches its own field, folded, as typed.
    void criteria()
    {
        QFETCH(QString, control);
        QFETCH(QString, field);
        writeArchive({Card("1", "Uno"), Card("2", "Due", "No", {{field, "xx Quercia yy"}}), Card("3", "Tre")});
        QStringList found;
        search({{control, "quercia"}}, [&](ListWindow* w) { found = w->lines(); });
        QCOMPARE(found.size(), 1);
        QVERIFY2(found[0].startsWith("Scheda n. 2 ") || field == "NumScheda" || field == "Data", qPrintable(found[0]));
    }

    // Every field of the card lands in its control, the item lines and the
    // attachments included, with the record number.
    void fullCardIntoEveryControl()
    {
        Fields fields;
        for (const Field& f : TSchedaLavoro().fields())
            fields += std::pair<QString, QString>(f.name, f.name.left(f.width));
        for (const char* flag : {"Garanzia", "Riconsegnato", "Es07"})
            fields += std::pair<QString, QString>(flag, kYes);
        fields += Fields{{"Cliente", "Bianchi Anna Maria Clotilde Ferraresi"}, {"Riconsegnato", "No"}};
        writeArchive({Card("1", "Primo", kYes), Card(fields)});
        m_editor->findChild<QCheckBox*>("chkEs08")->setChecked(true);
        notReturned([](ListWindow* w) {
            QCOMPARE(w->lines().size(), 1);
            DoubleClickRow(w, 0);
        });
        QCOMPARE(ControlText(m_editor.get(), "lblPosizione"), QStringLiteral("2"));
        for (const Field& f : TSchedaLavoro().fields()) {
            const QString control = ControlOf(f.name);
            QWidget* w = m_editor->findChild<QWidget*>(control);
            QVERIFY2(w, qPrintable(control));
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                // "Sì" ticks, "No" unticks, anything else unticks too.
                const bool ticked = f.name == "Garanzia" || f.name == "Es07";
                QVERIFY2(box->isChecked() == ticked, qPrintable(control));
            } else {
                const QString expected = f.name == "Cliente" ? "Bianchi Anna Maria Clotilde Ferraresi"
                                                             : f.name.left(f.width);
                QCOMPARE(ControlText(m_editor.get(), control), expected);
            }
        }
    }

    // Equal lines: the double click loads the card of the line clicked.
    void identicalLinesLoadTheClickedOne_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
    }

    void identicalLinesLoadTheClickedOne()
    {
        QFETCH(int, row);
        writeArchive({Card("7", "Rossi", "No", {{"Lavori", "primo"}}), Card("7", "Rossi", "No", {{"Lavori", "secondo"}})});
        search({}, [row](ListWindow* w) {
            QCOMPARE(w->lines()[0], w->lines()[1]);
            DoubleClickRow(w, row);
        });
        QCOMPARE(ControlText(m_editor.get(), "lblPosizione"), QString::number(row + 1));
        QCOMPARE(ControlText(m_editor.get(), "txtLavori"), row == 0 ? QStringLiteral("primo") : QStringLiteral("secondo"));
    }

    void unknownTagLoadsNothing_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("lavoro, trimmed") << " lavoro " << true;
        QTest::newRow("other") << "fatture" << false;
        QTest::newRow("case counts") << "Lavoro" << false;
    }

    void unknownTagLoadsNothing()
    {
        QFETCH(QString, tag);
        QFETCH(bool, loaded);
        writeArchive({Card("5", "Rossi")});
        m_lists->checkTagPick(tag, loaded, QStringLiteral("Rossi"));
    }

    void emptyArchive() { m_lists->checkEmptyArchive(); }

    void unreadableArchive() { m_lists->checkUnreadableArchive(QStringLiteral("txtCliente")); }

    void printTitles_data()
    {
        QTest::addColumn<bool>("searchForm");
        QTest::addColumn<QString>("title");
        QTest::newRow("search") << true << "Riepilogo Schede di Lavoro emesse";
        QTest::newRow("not returned") << false << "Riepilogo veicoli non riconsegnati";
    }

    void printTitles()
    {
        QFETCH(bool, searchForm);
        QFETCH(QString, title);
        writeArchive({Card("12", "Rossi Mario")});
        m_lists->checkPrintTitle(searchForm, title, QStringLiteral("Scheda n. 12 del 05/03/2024"));
    }
};

QTEST_MAIN(TestLavoroLists)
#include "tst_lavorolists.moc"
