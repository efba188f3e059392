// The fleet and tyre-storage exports, opened from their editors: the grid
// as the archive holds it, the file against its golden copy, an empty
// register, the answers that write nothing, cells put right before
// exporting and the help.
#include "exporttests.h"
#include "fleetfixture.h"
#include "recordingseam.h"
#include "tyrefixture.h"

#include "ui/controls.h"
#include "designs/exportwindow.h"
#include "core/messages.h"
#include "vehicles/depositopne.h"
#include "vehicles/flotta.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// One register: its editor, archive and file, and the records of its golden
// file (the first one full, with characters that must be escaped and blanks
// that must go; a sparse one; and one without make).
struct Register {
    // Builds a fresh editor on each call; the caller takes ownership, and exported and help hand
    // the pointer straight to m_editor.
    std::function<QWidget*()> make;
    // Name of the register's archive inside the seam folder; tests write the golden records here
    // and later check that export left it unchanged.
    QString archive;
    // Name of the exported sheet in the seam folder, and also the name of its golden copy under
    // data/.
    QString file;
    // Three record images joined end to end, so the grid lists them as rows 0, 1 and 2 in this
    // order.
    QByteArray records;
};

// The full fleet record gives each listed field a distinct text, f followed by the field's offset
// number. That lets any misplaced column in the golden file show up as a wrong cell.
Register Fleet()
{
    using namespace fleet;
    QList<std::pair<Offset, QString>> full;
    const Offset all[] = {Veicolo, Marca, Modello, Colore, Alimentazione, Targa, Impianti, Telaio,
                          Immatricolazione, Cilindrata, Cavalli, Telepass, Posti, Peso, Viacard, Litro, Uso,
                          Pneumatici, Assi, Ambientale, Officina, Compagnia, Incidenti, Stato, Conducente,
                          CodFisc, Recapito, File01, Desc01};
    for (const Offset o : all)
        full.append({o, QStringLiteral("f%1").arg(int(o))});
    // The blanks around the date test trimming, and the note carries &, <, > and quotes that must
    // come out escaped, plus a non-ASCII euro sign.
    full += {{DataAcq, QStringLiteral(" 10/05/2020 ")}, {PrezzoAcq, QStringLiteral("15000")},
             {Disponibile, QString::fromUtf8("Sì")}, {Note, QString::fromUtf8("A&B <x> \"nuova\" 50€")}};
    // The second record holds only a padded plate. The third has a model and state but no make,
    // which goldenFile reads through the join column of row 2.
    return {[] { return new TfrmFlotta; }, QStringLiteral("Flotta_Automezzi.pro"),
            QStringLiteral("Flotta_Automezzi.xls"),
            VehicleImage(full) + VehicleImage({{Targa, QStringLiteral("  AB123CD  ")}})
                + VehicleImage({{Modello, QStringLiteral("Panda")}, {Stato, QStringLiteral("Buono")}})};
}

// Same layout as Fleet for the tyre register, with texts of the form p followed by the offset
// number.
Register Tyres()
{
    using namespace tyre;
    QList<std::pair<Offset, QString>> full;
    const Offset all[] = {Marca, Modello, Stagionalita, Consumo, Aderenza, Rumore, Onde, Posizione, Misure,
                          Battistrada, Cerchio, Ubicazione, DOT, Sezione, Serie, Carico, Velocita, Preavviso,
                          TipoInt, TipoVeicolo, MarcaVeicolo, Telaio, Immatricolazione, Alimentazione, Targa,
                          Proprietario, CodFisc, Recapito, File01, Desc01};
    for (const Offset o : all)
        full.append({o, QStringLiteral("p%1").arg(int(o))});
    full += {{DataSca, QStringLiteral("05/03/2024")}, {Effettuata, QString::fromUtf8("Sì")},
             {Note, QStringLiteral("gomme <usurate> & \"rigate\"")}, {Deposito, QStringLiteral("Montato")}};
    // Only the first record says Montato; the other two sit in Deposito, so the storage column
    // differs between rows.
    return {[] { return new TfrmDepositoPne; }, QStringLiteral("Pneumatici_in_Deposito.pro"),
            QStringLiteral("Pneumatici_in_Deposito.xls"),
            TyreImage(full) + TyreImage({{Deposito, QStringLiteral("Deposito")}})
                + TyreImage({{Modello, QStringLiteral("Winter")}, {Deposito, QStringLiteral("Deposito")}})};
}

}  // namespace

// Needed so QTest::addColumn<Register> and QFETCH can carry the struct as test data.
Q_DECLARE_METATYPE(Register)

class TestExpFlotta : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Set afresh by init before each test; path dereferences it, so nothing may call path before
    // init.
    RecordingSeam* m_seam = nullptr;
    std::unique_ptr<QWidget> m_editor;

    // Plain concatenation: no separator is added between the folder and the name.
    QString path(const QString& name) const { return m_seam->folder + name; }

    // The editor of the register, shown; then its Esporta with the given
    // answers, the export window looked at before its Excel picture.
    QByteArray exported(const Register& r, std::deque<MsgAnswer> answers,
                        const std::function<void(TfrmExport*)>& look = {})
    {
        // reset destroys any editor left from a previous call before the new one is shown.
        m_editor.reset(r.make());
        m_editor->show();
        return ExportFromEditor(m_seam, m_editor.get(), r.file, std::move(answers), look);
    }

    // Shared data rows used by emptyArchive and refusals, one row per register.
    static void registers()
    {
        QTest::addColumn<Register>("reg");
        QTest::newRow("fleet") << Fleet();
        QTest::newRow("tyres") << Tyres();
    }

private slots:
    void init()
    {
        // Each test gets a freshly installed seam on the same temporary folder.
        m_seam = RecordingSeam::install(m_dir.path());
        // Removes only plain files left by earlier rows; folders stay, which is why refusals
        // deletes its own folder itself.
        for (const QString& f : QDir(m_seam->folder).entryList(QDir::Files))
            QFile::remove(path(f));
    }

    void cleanup()
    {
        // Checks the scripted answers were all consumed while the editor still exists, then
        // destroys it.
        ExpectScriptUsed();
        m_editor.reset();
    }

    void goldenFile_data()
    {
        QTest::addColumn<Register>("reg");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        // The column whose row-2 text begins with a blank because that record has no make.
        QTest::addColumn<QString>("joinColumn");
        QTest::newRow("fleet") << Fleet() << "frmExpFlotta" << " Esporta archivio parco automezzi in Microsoft Excel"
                               << "colMarca";
        QTest::newRow("tyres") << Tyres() << "frmExpPneumatici" << " Esporta pneumatici in deposito in Microsoft Excel"
                               << "colPneumatico";
    }

    // Three records against the golden file: 25 columns in order with their
    // own titles and widths, the purchase with its labels, trimmed and
    // escaped cells, the row numbers left out.
    void goldenFile()
    {
        QFETCH(Register, reg);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, joinColumn);
        WriteFile(path(reg.archive), reg.records);
        // Starting at -1 makes the compares fail if the look callback never runs.
        int rows = -1;
        int columns = -1;
        QString number;
        QString join;
        // Yes exports and No declines opening the file, so opened must stay empty afterwards.
        const QByteArray bytes = exported(reg, {MsgAnswer::Yes, MsgAnswer::No}, [&](TfrmExport* w) {
            rows = w->model()->rowCount();
            columns = w->model()->columnCount();
            // Column 0 is the listing number, shown from 1, so the third row reads 3.
            number = w->model()->data(w->model()->index(2, 0), Qt::DisplayRole).toString();
            join = w->model()->cell(2, w->column(joinColumn));
        });
        QCOMPARE(m_seam->modals.first().name, window);
        QCOMPARE(m_seam->modals.first().caption, caption);
        QCOMPARE(rows, 3);
        // 26 columns on screen, but the number column is left out of the file, which holds 25.
        QCOMPARE(columns, 26);
        QCOMPARE(number, QStringLiteral("3"));
        // Without a make the screen shows the blank of the join; the file does not.
        QVERIFY(join.startsWith(u' '));
        QCOMPARE(m_seam->lastMessage().text, MsgExportDone);
        QVERIFY(m_seam->opened.isEmpty());
        const QString golden = QFINDTESTDATA(QStringLiteral("data/") + reg.file);
        // QFINDTESTDATA returns an empty string when the golden file cannot be found, so an empty
        // result must fail here.
        QVERIFY(!golden.isEmpty());
        // A byte-for-byte comparison, so any change to titles, widths, escaping or trimming breaks
        // it.
        QCOMPARE(bytes, ReadFile(golden));
    }

    // The purchase column holds its two labels whatever the fields hold.
    void purchaseColumn_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("shown");
        QTest::newRow("both") << "10/05/2020" << "15000" << "Data: 10/05/2020  Prezzo: 15000";
        QTest::newRow("padded") << "  10/05/2020 " << " 15000 " << "Data: 10/05/2020  Prezzo: 15000";
        // Empty fields keep both labels and their spacing. The date side gives Data: followed by a
        // space, then the two-space gap before Prezzo:.
        QTest::newRow("empty") << "" << "" << "Data:   Prezzo: ";
        QTest::newRow("price only") << "" << "9,99" << "Data:   Prezzo: 9,99";
    }

    void purchaseColumn()
    {
        QFETCH(QString, date);
        QFETCH(QString, price);
        QFETCH(QString, shown);
        // A single record holding only these two fields, so the cell read is row 0.
        WriteFile(path("Flotta_Automezzi.pro"), VehicleImage({{fleet::DataAcq, date}, {fleet::PrezzoAcq, price}}));
        QString cell;
        const QByteArray bytes = exported(Fleet(), {MsgAnswer::Yes, MsgAnswer::No},
                                          [&](TfrmExport* w) { cell = w->model()->cell(0, w->column("colAcquisto")); });
        QCOMPARE(cell, shown);
        // The file holds the trimmed cell. For example, the empty row is looked for as >Data:
        // Prezzo:</td>, without the trailing blank.
        QVERIFY(bytes.contains(">" + shown.trimmed().toLatin1() + "</td>"));
    }

    void emptyArchive_data() { registers(); }

    // A missing register is created empty: no rows, a file of titles alone
    // that the user may open.
    void emptyArchive()
    {
        QFETCH(Register, reg);
        int rows = -1;
        // Yes to export, then Yes to opening, so opened lists the written file.
        const QByteArray bytes = exported(reg, {MsgAnswer::Yes, MsgAnswer::Yes},
                                          [&](TfrmExport* w) { rows = w->model()->rowCount(); });
        QCOMPARE(rows, 0);
        QVERIFY(QFile::exists(path(reg.archive)));
        // The missing archive is created with zero bytes rather than left absent.
        QCOMPARE(QFileInfo(path(reg.archive)).size(), 0);
        QCOMPARE(bytes.count("<tr"), 1);
        // One row of 25 title cells and no data rows.
        QCOMPARE(bytes.count("<td"), 25);
        QCOMPARE(m_seam->opened, QStringList{path(reg.file)});
    }

    void refusals_data() { registers(); }

    // No to the question writes nothing; a folder where the file goes keeps
    // what it holds and says so, never the success question.
    void refusals()
    {
        QFETCH(Register, reg);
        WriteFile(path(reg.archive), reg.records);
        WriteFile(path(reg.file), "vecchio");
        // Declining writes nothing: the old bytes survive, and the question is the only message.
        QCOMPARE(exported(reg, {MsgAnswer::No}), QByteArray("vecchio"));
        QCOMPARE(m_seam->messages.size(), 1);
        // Cleared so the counts below cover only the second export.
        m_seam->messages.clear();

        QFile::remove(path(reg.file));
        // A folder where the sheet should go makes the write fail.
        QDir().mkpath(path(reg.file));
        WriteFile(path(reg.file + "/dentro.txt"), "resta");
        exported(reg, {MsgAnswer::Yes});
        QCOMPARE(m_seam->lastMessage().text, MsgExportFailed);
        // The question and the failure notice, with no offer to open the file.
        QCOMPARE(m_seam->messages.size(), 2);
        QCOMPARE(ReadFile(path(reg.file + "/dentro.txt")), QByteArray("resta"));
        // Needed because init removes only files, not folders.
        QDir(path(reg.file)).removeRecursively();
    }

    void editedCells_data()
    {
        QTest::addColumn<Register>("reg");
        QTest::addColumn<QString>("column");
        QTest::addColumn<bool>("editable");
        QTest::newRow("fleet fiscal code") << Fleet() << "colCodFisc" << true;
        QTest::newRow("fleet telephone") << Fleet() << "colRecapito" << true;
        QTest::newRow("fleet owner") << Fleet() << "colConducente" << false;
        QTest::newRow("fleet note") << Fleet() << "colNote" << false;
        QTest::newRow("tyre grip") << Tyres() << "colAderenza" << true;
        QTest::newRow("tyre speed") << Tyres() << "colVelocita" << true;
        QTest::newRow("tyre state") << Tyres() << "colDeposito" << true;
        QTest::newRow("tyre due date") << Tyres() << "colDataSca" << false;
        QTest::newRow("tyre noise") << Tyres() << "colRumore" << false;
    }

    // The export writes the grid as the user left it, not the archive.
    void editedCells()
    {
        QFETCH(Register, reg);
        QFETCH(QString, column);
        QFETCH(bool, editable);
        WriteFile(path(reg.archive), reg.records);
        const QByteArray bytes = exported(reg, {MsgAnswer::Yes, MsgAnswer::No}, [&](TfrmExport* w) {
            // Row 1 is the second record, the sparse one.
            const QModelIndex cell = w->model()->index(1, w->column(column));
            // setData must report success exactly for the editable columns; a failed compare only
            // returns from the lambda, so the outer checks still run.
            QCOMPARE(w->model()->setData(cell, QStringLiteral("Ritoccato"), Qt::EditRole), editable);
        });
        QCOMPARE(bytes.contains(">Ritoccato</td>"), editable);
        // Editing the grid must never write back to the archive.
        QCOMPARE(ReadFile(path(reg.archive)), reg.records);
    }

    void help_data()
    {
        QTest::addColumn<Register>("reg");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("first");
        QTest::newRow("fleet") << Fleet() << "Esportazione archivio parco automezzi in Microsoft Excel."
                               << "tutte le schede del parco automezzi in un foglio";
        QTest::newRow("tyres") << Tyres() << "Esportazione pneumatici in deposito in Microsoft Excel."
                               << "l'archivio degli pneumatici in deposito in un foglio";
    }

    void help()
    {
        QFETCH(Register, reg);
        QFETCH(QString, title);
        QFETCH(QString, first);
        m_editor.reset(reg.make());
        m_editor->show();
        HelpShown shown;
        // The export window opens modally; this handler presses its help button and captures what
        // the help shows.
        m_seam->onModal([&](QDialog* d) {
            shown = ClickForHelp(d, QStringLiteral("cmdGuida"));
            return 0;
        });
        // Clicking the editor's export command opens the window the handler above deals with.
        Click(m_editor.get(), QStringLiteral("cmdEsporta"));
        QCOMPARE(shown.title, title);
        // Three paragraphs; the first names what is exported and the last opens with A questo
        // punto.
        QCOMPARE(shown.paragraphs.size(), 3);
        QVERIFY2(shown.paragraphs.first().contains(first), qPrintable(shown.paragraphs.first()));
        QVERIFY(shown.paragraphs.last().startsWith(QStringLiteral("A questo punto")));
    }
};

QTEST_MAIN(TestExpFlotta)
#include "tst_expflotta.moc"
