// The vehicle picker and the list of vehicles for sale: criteria, the line
// and its order, what a pick writes for each caller tag, and which record a
// pick loads when two lines look alike.
#include "fleetfixture.h"
#include "listsession.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "vehicles/disponibili.h"
#include "vehicles/flotta.h"
#include "vehicles/trovaflotta.h"

#include <QCheckBox>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

using namespace fleet;
using Vehicle = QList<std::pair<Offset, QString>>;
using Typed = QHash<QString, QString>;  // criterion edit and what is typed in it

// A full vehicle record with every listed field set. The make carries blanks around it so the
// writes below show it trimmed, and the for-sale flag is the exact 'Sì'.
const Vehicle kIveco = {
    {Veicolo, "Autocarro"}, {Marca, " Iveco "}, {Modello, "Daily"}, {Colore, "Bianco"}, {Alimentazione, "Diesel"},
    {Targa, "AB123CD"}, {Telaio, "ZCF123"}, {Immatricolazione, "05/2018"}, {Conducente, "Rossi Mario"},
    {CodFisc, "RSSMRA80A01L219X"}, {Recapito, "333 1234567"}, {Disponibile, QString::fromUtf8("Sì")},
    {Note, "furgone officina"}, {File01, "libretto.pdf"}};

// Every control the picker can write, in each stand-in window.
const QStringList kTargetControls = {
    "txtVeicolo",   "txtMarca",     "txtModello",      "txtColore",   "txtAlimentazione", "txtTarga",
    "txtTelaio",    "txtImmatricolazione", "txtConducente", "txtCodFisc", "txtRecapito",   "txtNote",
    "txtTipoVeicolo", "txtMarcaVeicolo", "txtProprietario", "lblFile01", "lblPosizione"};
// The four windows a pick may write to; each tag row below names at most one of them.
const QStringList kTargetWindows = {"TfrmFlotta", "TfrmScadenzario", "TfrmClienti", "TfrmDepositoPne"};
// Initial text of every target control, so any control a pick did not write still reads this.
const QString kUntouched = QStringLiteral("untouched");

QStringList Lines(ListWindow* w)
{
    return w->lines();
}

}  // namespace

class TestTrovaFlotta : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingSeam* m_seam = nullptr;

    // The archive lives in the seam's folder, which init points at a fresh temporary directory.
    QString archive() const { return m_seam->folder + "Flotta_Automezzi.pro"; }
    // Records are concatenated in list order, so the n-th vehicle is record n counting from 1,
    // which is what lblPosizione reports.
    void write(const QList<Vehicle>& vehicles)
    {
        QByteArray bytes;
        for (const Vehicle& v : vehicles)
            bytes += VehicleImage(v);
        WriteFile(archive(), bytes);
    }
    // Opens the picker with a tag; `session` plays the user.
    void pick(const QString& tag, const std::function<void(ListWindow*)>& session)
    {
        // The session is registered with the seam before the picker opens, so the seam holds it
        // when the list window appears. The owner widget lives only for this call.
        OnListWindow(m_seam, session);
        QWidget owner;
        OpenTrovaFlotta(&owner, tag);
    }
    void search(const Typed& criteria, QStringList& lines, QString& count)
    {
        // Always uses the flotta tag: it types every criterion, presses Cerca, and copies the
        // lines and the count label text out.
        pick("flotta", [&](ListWindow* w) {
            for (auto it = criteria.begin(); it != criteria.end(); ++it)
                Type(w, it.key(), it.value());
            Click(w, "btnCerca");
            lines = Lines(w);
            count = ControlText(w, "lblTrovate");
        });
    }

private slots:
    void init()
    {
        // A folder of its own per case: one case puts a folder where the archive goes.
        m_dir = std::make_unique<QTemporaryDir>();
        m_seam = RecordingSeam::install(m_dir->path());
        windows().clear();
    }
    void cleanup()
    {
        ExpectScriptUsed();
        windows().clear();
    }

    void criteria_data()
    {
        QTest::addColumn<Typed>("criteria");
        QTest::addColumn<QStringList>("makes");  // the listed lines' first words, in list order
        QTest::newRow("all blank lists all") << Typed{} << QStringList{"Fiat", "FIAT", "Iveco"};
        // Matching ignores case, so a lower-case make finds both spellings of it.
        QTest::newRow("lower-case make finds capitals")
            << Typed{{"txtMarca", "fiat"}} << QStringList{"Fiat", "FIAT"};
        // Both criteria must hit the same record. The record with plate ZZ999ZZ fails the plate
        // part, and the full record fails the make, leaving only the one whose plate holds ab1.
        QTest::newRow("two criteria need two hits")
            << Typed{{"txtMarca", "fiat"}, {"txtTarga", "ab1"}} << QStringList{"FIAT"};
        // A criterion of only blanks is ignored rather than searched for, so all records stay
        // listed.
        QTest::newRow("blank-only criterion does not count")
            << Typed{{"txtNote", "   "}} << QStringList{"Fiat", "FIAT", "Iveco"};
        QTest::newRow("owner and fiscal code")
            << Typed{{"txtConducente", "rossi"}, {"txtCodFisc", "L219"}} << QStringList{"Iveco"};
        // A criterion that no record matches lists nothing, and the count reads 0.
        QTest::newRow("nothing matches") << Typed{{"txtIncidenti", "grandine"}} << QStringList{};
    }

    void criteria()
    {
        QFETCH(Typed, criteria);
        QFETCH(QStringList, makes);
        // Three records, with the full one first in the file. The expected make lists show the
        // list is not in file order, since that record comes last when all are shown.
        write({kIveco, {{Marca, "Fiat"}, {Modello, "Ducato"}, {Targa, "ZZ999ZZ"}},
               {{Marca, "FIAT"}, {Modello, "Panda"}, {Targa, "AB123EF"}, {Note, "auto  di cortesia"}}});
        QStringList lines;
        QString count;
        search(criteria, lines, count);
        QStringList first;
        for (const QString& line : lines)
            first << line.section(u' ', 0, 0);
        QCOMPARE(first, makes);
        // The count label states how many lines were listed.
        QCOMPARE(count, QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(makes.size()));
    }

    // With no archive file, the search lists nothing and leaves an empty file behind at the
    // archive path.
    void missingArchiveIsCreatedEmpty()
    {
        QStringList lines;
        QString count;
        search({}, lines, count);
        QVERIFY(lines.isEmpty());
        QCOMPARE(count, QStringLiteral("Il presente riepilogo contiene 0 schede."));
        QVERIFY(QFileInfo(archive()).isFile());
        QCOMPARE(QFileInfo(archive()).size(), 0);
    }

    void unreadableArchiveKeepsTheCriteria()
    {
        // A directory at the archive path makes the file unreadable. The criteria must survive the
        // failed search, the start panel stays up, the results panel stays hidden, and the last
        // message is the archive-access one.
        QVERIFY(QDir().mkpath(archive()));
        pick("flotta", [](ListWindow* w) {
            Type(w, "txtMarca", "Fiat");
            Click(w, "btnCerca");
            QCOMPARE(ControlText(w, "txtMarca"), QStringLiteral("Fiat"));
            QVERIFY(Control(w, "panAvvio")->isVisible());
            QVERIFY(!Control(w, "panContainer")->isVisible());
            Click(w, "btnAnnulla");
        });
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
    }

    // Make and model share 30 characters, cut; then the plate, owner,
    // telephone and the note whole.
    void lineAndOrder()
    {
        // Worked line: 20 M, a blank and 20 m make 41 characters, cut to 30. Then come '  Targa: '
        // and the plate padded to 12, two blanks and the owner padded to 25, '  Tel. ' and the
        // phone padded to 15, and two blanks and the note with its outer blanks trimmed.
        const QString make = QString(20, 'M');
        const QString model = QString(20, 'm');
        write({{{Marca, "zeta"}, {Modello, "Uno"}},
               {{Marca, make}, {Modello, model}, {Targa, "AB123CD"}, {Conducente, "Rossi"}, {Recapito, "333"},
                {Note, " nota lunga che resta intera fino in fondo "}},
               {{Marca, "Alfa"}, {Modello, "Giulia"}}});
        QStringList lines;
        QString count;
        search({}, lines, count);
        QCOMPARE(lines.size(), 3);
        // Listed in an order other than the file's: the last record comes first, and zeta comes
        // last.
        QCOMPARE(lines[0].left(30), QStringLiteral("Alfa Giulia").leftJustified(30));
        QCOMPARE(lines[1], (make + " " + model).left(30) + "  Targa: " + QStringLiteral("AB123CD").leftJustified(12)
                               + "  " + QStringLiteral("Rossi").leftJustified(25) + "  Tel. "
                               + QStringLiteral("333").leftJustified(15) + "  nota lunga che resta intera fino in fondo");
        QVERIFY(lines[2].startsWith("zeta Uno"));
    }

    void tags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("writes");  // control=value
        // lblPosizione=2 is the record number of the full record, which tags writes second.
        QTest::newRow("flotta: the whole record and its number")
            << "flotta" << "TfrmFlotta"
            << QStringList{"txtVeicolo=Autocarro", "txtMarca=Iveco", "txtModello=Daily", "txtColore=Bianco",
                           "txtAlimentazione=Diesel", "txtTarga=AB123CD", "txtTelaio=ZCF123",
                           "txtImmatricolazione=05/2018", "txtConducente=Rossi Mario",
                           "txtCodFisc=RSSMRA80A01L219X", "txtRecapito=333 1234567", "txtNote=furgone officina",
                           "lblFile01=libretto.pdf", "lblPosizione=2"};
        // Blanks around the tag are ignored, but its case is not: Flotta writes nothing, just like
        // an unknown tag.
        QTest::newRow("flotta with blanks around") << "  flotta " << "TfrmFlotta"
            << QStringList{"txtVeicolo=Autocarro", "txtMarca=Iveco", "txtModello=Daily", "txtColore=Bianco",
                           "txtAlimentazione=Diesel", "txtTarga=AB123CD", "txtTelaio=ZCF123",
                           "txtImmatricolazione=05/2018", "txtConducente=Rossi Mario",
                           "txtCodFisc=RSSMRA80A01L219X", "txtRecapito=333 1234567", "txtNote=furgone officina",
                           "lblFile01=libretto.pdf", "lblPosizione=2"};
        QTest::newRow("scadenzario: vehicle and owner")
            << "scadenzario" << "TfrmScadenzario"
            << QStringList{"txtVeicolo=Autocarro", "txtMarca=Iveco", "txtModello=Daily", "txtColore=Bianco",
                           "txtAlimentazione=Diesel", "txtTarga=AB123CD", "txtConducente=Rossi Mario",
                           "txtCodFisc=RSSMRA80A01L219X", "txtRecapito=333 1234567"};
        // For clienti, make and model are joined with one blank, and the frame number goes into
        // txtColore.
        QTest::newRow("clienti: make and model joined, frame as colour")
            << "clienti" << "TfrmClienti"
            << QStringList{"txtVeicolo=Autocarro", "txtMarca=Iveco Daily", "txtColore=ZCF123",
                           "txtImmatricolazione=05/2018", "txtAlimentazione=Diesel", "txtTarga=AB123CD"};
        QTest::newRow("depositopne: vehicle and owner")
            << "depositopne" << "TfrmDepositoPne"
            << QStringList{"txtTipoVeicolo=Autocarro", "txtMarcaVeicolo=Iveco Daily", "txtTelaio=ZCF123",
                           "txtImmatricolazione=05/2018", "txtAlimentazione=Diesel", "txtTarga=AB123CD",
                           "txtProprietario=Rossi Mario", "txtCodFisc=RSSMRA80A01L219X",
                           "txtRecapito=333 1234567"};
        QTest::newRow("capital letter writes nothing") << "Flotta" << "" << QStringList{};
        QTest::newRow("unknown tag writes nothing") << "magazzino" << "" << QStringList{};
    }

    void tags()
    {
        QFETCH(QString, tag);
        QFETCH(QString, window);
        QFETCH(QStringList, writes);
        // Every target window gets every target control plus chkDisponibile, all reading
        // kUntouched, so a stray write to any of them shows.
        for (const QString& w : kTargetWindows)
            windows().put(w, StandInWindow(kTargetControls + QStringList{"chkDisponibile"}, kUntouched));
        // The full record is second in the file yet first in the list, so row 0 picks it. The
        // picker must hide once the pick is made.
        write({{{Marca, "Zeta"}}, kIveco});
        pick(tag, [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        });
        // The difference text lists each control whose text is not what the row expects. Only the
        // named window's listed controls may differ from kUntouched.
        const QString difference = StandInDifference(kTargetWindows, kTargetControls, window, writes, kUntouched);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The for-sale box follows the record's flag, in the fleet's window only.
        QCOMPARE(ControlAs<QCheckBox>(windows().get("TfrmFlotta"), "chkDisponibile")->isChecked(),
                 window == "TfrmFlotta");
    }

    // Two records with one line: each pick loads its own record and number
    // into the fleet editor, never a later look-alike.
    void lookAlikesLoadTheOnePicked_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("number");
        QTest::newRow("first") << 0 << "Rosso" << "1";
        QTest::newRow("second") << 1 << "Verde" << "2";
    }

    // The two records differ only in colour and flag, which are not on the line, so the lines are
    // equal and only the row decides. The appended colour takes effect over the one in the copied
    // record, as the expected Rosso and Verde show.
    void lookAlikesLoadTheOnePicked()
    {
        QFETCH(int, row);
        QFETCH(QString, colour);
        QFETCH(QString, number);
        auto* editor = new TfrmFlotta;
        windows().put("TfrmFlotta", editor);
        Vehicle red = kIveco;
        red.append({Colore, "Rosso"});
        Vehicle green = kIveco;
        green.append({Colore, "Verde"});
        green.append({Disponibile, "No"});
        write({red, green});
        pick("flotta", [row](ListWindow* w) {
            Click(w, "btnCerca");
            QCOMPARE(w->lines().size(), 2);
            QCOMPARE(w->lines()[0], w->lines()[1]);
            DoubleClickRow(w, row);
        });
        QCOMPARE(ControlText(editor, "txtColore"), colour);
        QCOMPARE(ControlText(editor, "lblPosizione"), number);
        // The green record's flag is No, so only row 0 ticks the box.
        QCOMPARE(ControlAs<QCheckBox>(editor, "chkDisponibile")->isChecked(), row == 0);
    }

    // Only "Sì", A before F whatever the case and the file order,
    // no count label; a pick loads exactly the listed record.
    void forSaleList()
    {
        auto* editor = new TfrmFlotta;
        windows().put("TfrmFlotta", editor);
        const QString yes = QString::fromUtf8("Sì");
        Vehicle twin = {{Marca, "alfa"}, {Modello, "Spider"}, {Disponibile, "No"}, {Colore, "Nero"}};
        write({{{Marca, "Fiat"}, {Modello, "Uno"}, {Disponibile, yes}},
               {{Marca, "Bmw"}, {Disponibile, "No"}},
               {{Marca, "alfa"}, {Modello, "Spider"}, {Disponibile, yes}, {Colore, "Rosso"}},
               {{Marca, "Audi"}},
               {{Marca, "Lancia"}, {Disponibile, "si"}},
               twin});
        editor->show();
        // Registered before the button press that opens the list.
        OnListWindow(m_seam, [](ListWindow* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Riepilogo automezzi in vendita"));
            QVERIFY(!Control(w, "lblTrovate"));
            QCOMPARE(w->lines().size(), 2);
            QVERIFY(w->lines()[0].startsWith("alfa Spider"));
            QVERIFY(w->lines()[1].startsWith("Fiat Uno"));
            DoubleClickRow(w, 0);
        });
        Click(editor, "cmdDisponibili");
        // The list opens as a modal named frmDisponibili, as the seam records it.
        QCOMPARE(m_seam->modals.last().name, QStringLiteral("frmDisponibili"));
        QCOMPARE(ControlText(editor, "txtColore"), QStringLiteral("Rosso"));
        QCOMPARE(ControlText(editor, "lblPosizione"), QStringLiteral("3"));
        QVERIFY(ControlAs<QCheckBox>(editor, "chkDisponibile")->isChecked());
    }

    // With no archive, the for-sale list is empty and the archive file is created.
    void forSaleListOnAMissingArchive()
    {
        QWidget owner;
        OnListWindow(m_seam, [](ListWindow* w) { QVERIFY(w->lines().isEmpty()); });
        OpenDisponibili(&owner);
        QVERIFY(QFileInfo(archive()).isFile());
    }
};

QTEST_MAIN(TestTrovaFlotta)
#include "tst_trovaflotta.moc"
