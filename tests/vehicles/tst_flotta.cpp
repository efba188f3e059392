// The fleet editor driven as a user: the shared editor sessions, the combos,
// kilometres per litre, the for-sale flag on disk, the fiscal-code button,
// the customer picker, the windows its commands open and the record print.
#include "fleetfixture.h"
#include "listsession.h"
#include "printingseam.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "reports/recordprint.h"
#include "ui/registry.h"
#include "vehicles/flotta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The thirty controls in the order Tab visits them; the tab-order test expects exactly these names
// followed by the for-sale box, and the record print fills each one with its own name.
const QStringList kChain = {
    "txtVeicolo",   "txtMarca",    "txtModello",  "txtColore",     "txtAlimentazione",    "txtTarga",
    "txtImpianti",  "txtTelaio",   "txtImmatricolazione", "txtCilindrata", "txtCavalli",  "txtDataAcq",
    "txtPrezzoAcq", "txtTelepass", "txtPosti",    "txtPeso",       "txtViacard",          "txtLitro",
    "txtUso",       "txtPneumatici", "txtAssi",   "txtAmbientale", "txtOfficina",         "txtCompagnia",
    "txtIncidenti", "txtStato",    "txtConducente", "txtCodFisc",  "txtRecapito",         "txtNote",
};

// Builds the warning shown when a required field is blank on save, e.g. Required("la targa") for
// the plate; the vehicle type uses its own wording in the profile instead.
QString Required(const char* what)
{
    return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QLatin1String(what)
           + QStringLiteral(" del veicolo.");
}

// The profile that the shared editor tests and every session here are built from; as a
// function-local static it is made once, on the first call, and each caller gets the same object
// by reference.
const EditorProfile& Fleet()
{
    using namespace fleet;
    // Each sample row gives a control, the text put in it, the record offset and the bytes
    // expected there: blanks around the make are dropped, plate and fiscal code come out
    // upper-cased, the colour keeps its ampersand, and the Alimentazione and Note rows give the
    // archive bytes for non-ASCII text.
    static const EditorProfile profile{
        .make = [] { return new TfrmFlotta; },
        .form = "frmFlotta",
        .caption = " Motrivo 3.0 - Parco Automezzi",
        .commandColumn = {"cmdNuovo", "cmdAllega", "cmdSalva", "cmdTrova", "cmdStampa", "cmdAnteprima", "cmdPDF",
                          "cmdDisponibili", "cmdEsporta", "cmdGuida", "cmdEsci", "cmdDuplica"},
        .archive = "Flotta_Automezzi.pro",
        .recordSize = kFleetSize,
        .chain = kChain,
        .sample = {
            {"txtVeicolo", "Mezzo agricolo", Veicolo, "Mezzo agricolo"},
            {"txtMarca", "  Lamborghini ", Marca, "Lamborghini"},
            {"txtModello", "R3 Evo", Modello, "R3 Evo"},
            {"txtTarga", "ab123cd", Targa, "AB123CD"},
            {"txtAlimentazione", QString::fromUtf8("Elettricità"), Alimentazione, "Elettricit\xE0"},
            {"txtLitro", "14", Litro, "14"},
            {"txtStato", "Da rottamare", Stato, "Da rottamare"},
            {"txtCodFisc", "rssmra80a01h501u", CodFisc, "RSSMRA80A01H501U"},
            {"txtColore", "Rosso & nero", Colore, "Rosso & nero"},
            {"txtNote", QString::fromUtf8("Tagliando 50€ "), Note, "Tagliando 50\x80"},
        },
        .flag = EditorProfile::Flag{"chkDisponibile", Disponibile},
        .attachmentOffset = File01,
        .fixtureFields = {{Modello, "Panda"}, {Targa, "AB123CD"}},
        .required = {
            {"txtVeicolo", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo.")},
            {"txtMarca", Required("la marca")},
            {"txtModello", Required("il modello")},
            {"txtTarga", Required("la targa")},
        },
        .hints = {
            {"cmdAllega", "Allega file alla scheda corrente."},
            {"cmdDisponibili", "Visualizza il riepilogo dei veicoli in vendita."},
            {"impAutomezzo", "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"chkDisponibile",
             QString::fromUtf8("Spunta questa casella per annotare che il veicolo è stato messo in vendita.")},
        },
        .unlimited = {"txtConducente"},
        .typing = {
            {"ampersand swallowed in the make", "txtMarca", "A&B", "AB"},
            {"ampersand swallowed in the model", "txtModello", "A&B", "AB"},
            {"ampersand swallowed in the plate", "txtTarga", "A&B", "AB"},
            {"ampersand swallowed in the frame", "txtTelaio", "A&B", "AB"},
            {"ampersand passes in the colour", "txtColore", "A&B", "A&B"},
            {"ampersand passes in the note", "txtNote", "A&B", "A&B"},
            {"plate upper-cased as typed", "txtTarga", "ab12cd", "AB12CD"},
            {"fiscal code trimmed and upper-cased", "txtCodFisc", " rss ", "RSS"},
            {"km per litre takes digits only", "txtLitro", "1a2,5", "125"},
            {"combo takes any text", "txtVeicolo", "Trabiccolo", "Trabiccolo"},
        },
        .fiscalCodeField = "txtCodFisc",
        .helpTitle = "Applicazione Parco Automezzi.",
        .helpParagraphs = 8,
    };
    return profile;
}

// Types the four fields the profile lists as required, so that a following save passes its checks
// and the test reaches what it actually measures.
void FillRequired(EditorSession& s)
{
    Type(s.editor(), "txtVeicolo", "Autocarro");
    Type(s.editor(), "txtMarca", "Iveco");
    Type(s.editor(), "txtModello", "Daily");
    Type(s.editor(), "txtTarga", "AA000AA");
}

}  // namespace

// Runs the shared editor tests against the fleet profile and adds the slots below for what only
// this editor does.
class TestFlotta : public EditorTests {
    Q_OBJECT
public:
    TestFlotta() : EditorTests(Fleet()) {}

private slots:
    // Runs after each test: checks the queued list-window script was used and empties the window
    // registry, which customerPickerFillsTheOwner fills, so no registered editor carries into the
    // next test.
    void cleanup()
    {
        ExpectScriptUsed();
        windows().clear();
    }

    void tabOrderEndsOnTheForSaleBox()
    {
        EditorSession s(Fleet());
        // kChain holds 30 names, so the walk must list 31 controls, with chkDisponibile last and
        // nothing after it.
        QCOMPARE(TabWalk(s, 32), kChain + QStringList({"chkDisponibile"}));
    }

    // Each row gives a combo, the number of entries it must hold and one entry, blanks included
    // where present, that must be found whole.
    void combos_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("entry");
        QTest::newRow("vehicle types") << "txtVeicolo" << 19 << "Mezzo agricolo";
        QTest::newRow("fuels") << "txtAlimentazione" << 6 << QString::fromUtf8("Elettricità");
        QTest::newRow("conditions") << "txtStato" << 6 << "Da rottamare";
    }

    // Entries with blanks stay whole; the selection goes as the combo takes
    // the focus and on a blank record, the text typed stays.
    void combos()
    {
        QFETCH(QString, control);
        QFETCH(int, count);
        QFETCH(QString, entry);
        EditorSession s(Fleet());
        auto* combo = ControlAs<QComboBox>(s.editor(), control);
        QCOMPARE(combo->count(), count);
        QVERIFY(combo->findText(entry) >= 0);
        QCOMPARE(combo->currentIndex(), -1);
        combo->setCurrentIndex(combo->findText(entry));
        // Focus goes to the note first so that the combo's setFocus is a real focus-in; the index
        // then drops to -1 while the entry's text stays.
        Control(s.editor(), "txtNote")->setFocus();
        combo->setFocus();
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), entry);
        // With an entry selected, Nuovo must clear both the index and the text for the blank
        // record.
        combo->setCurrentIndex(0);
        s.click("cmdNuovo");
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QString());
    }

    // Pasting skips the per-key filter of the typing table (which turns "1a2,5" into "125"), so
    // the whole text reaches the field; on leaving, text that is not all digits becomes "0",
    // digits stay and empty stays empty.
    void kmPerLitreOnLeaving_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("decimal with a comma") << "12,5" << "0";
        QTest::newRow("digits stay") << "15" << "15";
        QTest::newRow("letters") << "circa 12" << "0";
        QTest::newRow("empty stays empty") << "" << "";
    }

    // Leaving the field, or saving while still in it (Salva takes no focus).
    void kmPerLitreOnLeaving()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        {
            EditorSession s(Fleet());
            // Right after the paste the text stands as pasted; the rule is applied only at the
            // focus change below.
            Paste(s, "txtLitro", pasted);
            QCOMPARE(s.text("txtLitro"), pasted);
            Control(s.editor(), "txtUso")->setFocus();
            QCOMPARE(s.text("txtLitro"), kept);
        }
        {
            EditorSession s(Fleet());
            // The save happens with the focus still in txtLitro, yet record 1, the one just
            // inserted, must already hold the kept value, and the screen must show it too.
            FillRequired(s);
            Paste(s, "txtLitro", pasted);
            s.click("cmdSalva");
            QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
            QCOMPARE(s.stored(1, fleet::Litro), kept.toLatin1());
            QCOMPARE(s.text("txtLitro"), kept);
        }
    }

    // The three bytes expected at the Disponibile offset, one row for each state of the box.
    void forSaleFlagOnDisk_data()
    {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ticked") << true << QByteArray("\x02\x53\xEC", 3);
        QTest::newRow("unticked") << false << QByteArray("\x02\x4E\x6F", 3);
    }

    void forSaleFlagOnDisk()
    {
        QFETCH(bool, ticked);
        QFETCH(QByteArray, bytes);
        EditorSession s(Fleet());
        FillRequired(s);
        // The note is checked alongside the flag: a count byte of 4 followed by the four letters.
        Type(s.editor(), "txtNote", "Nota");
        ControlAs<QCheckBox>(s.editor(), "chkDisponibile")->setChecked(ticked);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        // After the insert the archive holds exactly one record of kFleetSize bytes.
        const QByteArray record = ReadFile(s.archivePath());
        QCOMPARE(record.size(), kFleetSize);
        QCOMPARE(record.mid(fleet::Disponibile, 3), bytes);
        QCOMPARE(record.mid(fleet::Note, 5), QByteArray("\x04Nota"));
    }

    // Each row names a command, the window it must open and the text that window shows in
    // lblMemory; the for-sale list gets none.
    void commandsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tag");
        QTest::newRow("vehicle picker") << "cmdTrova" << "frmTrovaFlotta" << "flotta";
        QTest::newRow("for-sale list") << "cmdDisponibili" << "frmDisponibili" << "";
        QTest::newRow("attachments") << "cmdAllega" << "frmAllegaCartella" << "flotta";
        QTest::newRow("customer picker") << "impAutomezzo" << "frmTrovaClienti" << "flotta";
    }

    void commandsOpenTheirWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, tag);
        EditorSession s(Fleet());
        // Reads back the dialog's name and lblMemory text; no message box may come up along the
        // way.
        QCOMPARE(ClickAndReadDialog(s, command, {"lblMemory"}), QStringList({window, tag}));
        QCOMPARE(s.takeMessage(), QString());
    }

    // The owner's name comes whole onto the screen and into the print; the
    // save cuts it to its width. Only the three owner fields change.
    void customerPickerFillsTheOwner()
    {
        EditorSession s(Fleet());
        // Registers this editor in the window registry under TfrmFlotta; cleanup empties the
        // registry again.
        windows().put("TfrmFlotta", s.editor());
        const QString surname = QString(40, 'B');
        // A customer record whose 40-character surname and other texts must reappear below in the
        // owner, fiscal code and phone fields.
        WriteFile(s.seam()->folder + "Clienti.pro",
                  RecordImage(3011, {{0, ToCp1252(surname)}, {51, "Carla"}, {155, "333 1234567"},
                                     {607, "BNCCRL70A41H501X"}}));
        // Writes the three fixture records; Ultimo then loads the third, whose vehicle type
        // "Scheda3" and position 3 must come through the import untouched.
        s.writeFixture();
        s.click("cmdUltimo");
        // The list-window script is queued before the click that opens the customer picker: run
        // the search, then double-click the first row.
        OnListWindow(s.seam(), [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        s.click("impAutomezzo");
        const QString owner = surname + " Carla";
        QCOMPARE(s.text("txtConducente"), owner);
        QCOMPARE(s.text("txtCodFisc"), QStringLiteral("BNCCRL70A41H501X"));
        QCOMPARE(s.text("txtRecapito"), QStringLiteral("333 1234567"));
        QCOMPARE(s.text("txtVeicolo"), QStringLiteral("Scheda3"));
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("3"));
        // Field 21 of the record print is the owner's line, and it must carry the whole name.
        QCOMPARE(PrepareRecordPrint(AutomezzoPrint(), s.editor()).pages.first().find("txtCampo21")->text(), owner);
        s.click("cmdSalva");
        // The record was loaded from the archive, so the save rewrites it in place: the message
        // says changes saved, not inserted, and the file stays at three records.
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(s.stored(3, fleet::Conducente), ToCp1252(owner.left(50)));
        QCOMPARE(ReadFile(s.archivePath()).size(), 3 * kFleetSize);
    }

    void recordPrint()
    {
        EditorSession s(Fleet());
        // The printing seam works in the session's folder; its clock is fixed so the footer's date
        // and time can be compared exactly.
        auto* seam = PrintingSeam::install(s.seam()->folder);
        seam->clock = QDateTime(QDate(2026, 12, 10), QTime(17, 5, 9));
        // Each control gets its name without the txt prefix, padded with blanks, e.g. "  Veicolo "
        // for txtVeicolo; the print trims it back to "Veicolo".
        for (const QString& c : kChain)
            SetControlText(s.editor(), c, "  " + c.mid(3) + " ");
        // With purchase date and price blank, only the joining text of field 11, "  -  Prezzo: ",
        // is left.
        for (const char* c : {"txtDataAcq", "txtPrezzoAcq"})
            SetControlText(s.editor(), c, QString());
        ControlAs<QCheckBox>(s.editor(), "chkDisponibile")->setChecked(true);
        // The 24 printed rows in order, title then value; make and model share one row, and Peso,
        // Uso, Assi, Officina and the for-sale box have none.
        const QList<std::pair<QString, QString>> rows = {
            {"Tipo veicolo:", "Veicolo"}, {"Marca e modello:", "Marca Modello"}, {"Colore:", "Colore"},
            {"Alimentazione:", "Alimentazione"}, {"Targa:", "Targa"}, {"Impianti e accessori:", "Impianti"},
            {"Telaio:", "Telaio"}, {"Data immatricolazione:", "Immatricolazione"}, {"Cilindrata:", "Cilindrata"},
            {"Cavalli fiscali / kW:", "Cavalli"}, {"Data acquisto:", "  -  Prezzo: "},
            {"Apparato Telepass:", "Telepass"}, {"Numero posti:", "Posti"}, {"Tessera Viacard:", "Viacard"},
            {"Km al litro:", "Litro"}, {"Pneumatici:", "Pneumatici"},
            {QString::fromUtf8("Compatibilità ambientale:"), "Ambientale"},
            {"Compagnia assicurazione:", "Compagnia"}, {"Incidenti subiti:", "Incidenti"},
            {"Stato veicolo:", "Stato"}, {"Proprietario o responsabile:", "Conducente"},
            {"Codice fiscale:", "CodFisc"}, {"Telefono preferenziale:", "Recapito"}, {"Note:", "Note"},
        };
        const PreparedReport r = PrepareRecordPrint(AutomezzoPrint(), s.editor());
        const auto text = [&](const QString& name) { return r.pages.first().find(name)->text(); };
        QCOMPARE(text("txtTitolo"), QStringLiteral("SCHEDA AUTOMEZZO"));
        // titCampo01 to titCampo24 and txtCampo01 to txtCampo24, numbered with two digits, must
        // match the rows above one by one.
        for (int n = 1; n <= 24; ++n) {
            const QString two = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            QCOMPARE(text("titCampo" + two), rows[n - 1].first);
            QCOMPARE(text("txtCampo" + two), rows[n - 1].second);
        }
        QCOMPARE(text("txtCalce"), QStringLiteral("Stampa eseguita in data 10/12/2026 alle ore 17:05:09"));

        // The PDF holds the same, and none of the fields left out.
        seam->answers = {MsgAnswer::No};
        s.click("cmdPDF");
        QCOMPARE(seam->lastMessage().kind, MessageKind::Confirmation);
        QCOMPARE(seam->lastMessage().text, MsgPdfDone);
        // pdftotext keeps the words, not the width of the blanks between them.
        const QString pdf = PdfText(seam->folder + "Automezzo.pdf").simplified();
        for (const auto& [title, value] : rows) {
            QVERIFY2(pdf.contains(title), qPrintable(title));
            QVERIFY2(pdf.contains(value.simplified()), qPrintable(value));
        }
        // Fields left out of the print must be absent from the PDF too, the ticked for-sale box
        // included.
        for (const char* left : {"Peso", "Uso", "Assi", "Officina", "Disponibile", "in vendita"})
            QVERIFY2(!pdf.contains(QLatin1String(left)), left);
        QVERIFY(seam->opened.isEmpty());
    }

    // A folder standing where the PDF goes: the failure is told, never the success.
    void pdfThatCannotBeWritten()
    {
        EditorSession s(Fleet());
        // A directory made at the PDF's path makes the write fail; afterwards it must still be a
        // directory and nothing may have been opened.
        QVERIFY(QDir().mkpath(s.seam()->folder + "Automezzo.pdf"));
        FillRequired(s);
        s.click("cmdPDF");
        QCOMPARE(s.takeMessage(), "error: " + MsgPdfFailed);
        QVERIFY(QFileInfo(s.seam()->folder + "Automezzo.pdf").isDir());
        QVERIFY(s.seam()->opened.isEmpty());
    }
};

QTEST_MAIN(TestFlotta)
#include "tst_flotta.moc"
