// The equipment editor driven as a user: the shared editor sessions, the
// value and notice rules, the inspection date through the date picker, the
// supplier picker, the sheet print, the lists it opens and its export.
#include "equipmentfixture.h"
#include "listsession.h"
#include "printingseam.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "warehouse/attrezzature.h"
#include "warehouse/attrezzatureoutputs.h"
#include "designs/listwindow.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The edits in the order of their fields in the record, from Codice to Note, passed as the
// profile's chain; the done flag and the attachment and description fields have no entry here.
const QStringList kChain = {
    "txtCodice",  "txtTipologia", "txtEuro",      "txtMarca",    "txtDescrizione", "txtMatricola", "txtAlimentazione",
    "txtDimensioni", "txtUtilizzo", "txtDocumento", "txtDataAcq", "txtGaranzia",    "txtPersona",   "txtTelAss",
    "txtDataSca", "txtPreavviso", "txtDitta",     "txtTitolare", "txtRecapito",    "txtPagamento", "txtNote",
};

// The equipment profile that the shared EditorTests sessions and every EditorSession here run
// against. Each sample entry gives the control, the text typed, the field offset and the bytes
// expected in the archive: "  TRAP-01 " is stored trimmed as "TRAP-01", "già" ends in the single
// CP1252 byte \xE0 and "€" is the byte \x80. The tests below index required by position: 0 is the
// code, 2 the value, 3 the inspection date.
const EditorProfile& Equipment()
{
    using namespace equipment;
    // Function-local static, built on the first call and then shared, so every reference handed
    // out stays valid. The fixture fields give writeFixture records a value of "10,00", a date of
    // "01/01/2027" and a notice of "5"; blankRecordShowsZeroValueAndNotice and
    // duplicateKeepsTheInspection read those numbers back.
    static const EditorProfile profile{
        .make = [] { return new TfrmAttrezzature; },
        .form = "frmAttrezzature",
        .caption = " Motrivo 3.0 - Inventario Attrezzature",
        .commandColumn = {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdStampa", "cmdScadenze",
                          "cmdScadute", "cmdCapitale", "cmdEsporta", "cmdGuida", "cmdEsci"},
        .archive = "Attrezzature.pro",
        .recordSize = kEquipmentSize,
        .chain = kChain,
        .sample = {
            {"txtCodice", "  TRAP-01 ", Codice, "TRAP-01"},
            {"txtMarca", "Ravaglioli KPX", Marca, "Ravaglioli KPX"},
            {"txtEuro", "1500,50", Euro, "1500,50"},
            {"txtTipologia", "Sollevamento", Tipologia, "Sollevamento"},
            {"txtDataAcq", "marzo 2020", DataAcq, "marzo 2020"},
            {"txtTelAss", "06 1234567", TelAss, "06 1234567"},
            {"txtDataSca", "20/12/2026", DataSca, "20/12/2026"},
            {"txtPreavviso", "15", Preavviso, "15"},
            {"txtDitta", "Rossi & C. <srl>", Ditta, "Rossi & C. <srl>"},
            {"txtPagamento", QString::fromUtf8("Bonifico a 30 giorni, già saldato"), Pagamento,
             QByteArray("Bonifico a 30 giorni, gi\xE0 saldato")},
            {"txtNote", QString::fromUtf8("Revisione 5€ "), Note, "Revisione 5\x80"},
        },
        .flag = EditorProfile::Flag{"chkEffettuata", Effettuata},
        .attachmentOffset = File01,
        .fixtureFields = {{Euro, "10,00"}, {DataSca, "01/01/2027"}, {Preavviso, "5"}},
        .required = {
            {"txtCodice", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il codice attrezzatura.")},
            {"txtMarca", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la marca e il modello dell'attrezzatura.")},
            {"txtEuro", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il valore in euro dell'attrezzatura.")},
            {"txtDataSca", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la data di scadenza della prossima revisione.")},
            {"txtPreavviso", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare i giorni di preavviso sulla data della revisione.")},
        },
        .hints = {
            {"impFornitore", "Importa i dati dall'archivio anagrafico dei Fornitori."},
            {"chkEffettuata", QString::fromUtf8("Spunta questa casella per indicare che la revisione è stata effettuata.")},
            {"txtDataSca", "Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."},
            {"cmdScadenze", "Visualizza il riepilogo delle revisioni in scadenza o scadute e non effettuate."},
            {"cmdScadute", "Visualizza il riepilogo delle revisioni scadute e non effettuate."},
            {"cmdCapitale", "Calcola il valore totale delle attrezzature presenti nell'inventario."},
        },
        .enterOpensDialog = {"txtDataSca"},
        .typing = {
            {"value takes digits and comma only", "txtEuro", "1a2.,5", "12,5"},
            {"notice takes digits only", "txtPreavviso", "1x2-", "12"},
            {"notice stops at three digits", "txtPreavviso", "12345", "123"},
            {"code takes anything", "txtCodice", QString::fromUtf8("a&/<>£°è"), QString::fromUtf8("a&/<>£°è")},
            {"code stops at its width", "txtCodice", QString(35, 'c'), QString(30, 'c')},
            {"value stops at its width", "txtEuro", QString(20, '1'), QString(15, '1')},
        },
        // Leaving fills a blank value and notice: the save stores what leaving makes.
        .pastedSaves = {
            {"value of blanks is stored as zero", "txtEuro", "  ", "0,00", {}, {{Euro, "0,00"}}},
            {"value put in shape", "txtEuro", "1,23456", "1,2346", {}, {{Euro, "1,2346"}}},
            {"notice of blanks is stored as zero", "txtPreavviso", " ", "0", {}, {{Preavviso, "0"}}},
        },
        .helpTitle = "Applicazione Inventario Attrezzature.",
        .helpParagraphs = 10,
    };
    return profile;
}

// Reads one field of a stored record, counting records from 1. For record 4 the slice starts at 3
// * 3448 = 10344, and the Euro length byte then sits at 10344 + 82 = 10426. The bytes are decoded
// from CP1252, so "Sì" and "€" come back as typed.
QString Stored(const QString& path, int record, const QString& field)
{
    return FromCp1252(StoredField(ReadFile(path).mid((record - 1) * kEquipmentSize, kEquipmentSize),
                                  EquipmentOffset(field)));
}

// Leaves a field the way a user does: the focus moves to another edit.
void Leave(EditorSession& s, const QString& control)
{
    // Focusing the control first makes the next focus change a real leave, even if the control did
    // not hold the focus before.
    Control(s.editor(), control)->setFocus();
    // The focus must land on a different edit. Leaving txtCodice therefore moves to txtNote, and
    // every other field moves to txtCodice.
    Control(s.editor(), control == "txtCodice" ? "txtNote" : "txtCodice")->setFocus();
}

// Fills only what a blank record lacks for a save. A new record already shows "0,00" and "0", and
// the save accepts both.
void FillRequired(EditorSession& s)
{
    Type(s.editor(), "txtCodice", "A1");
    Type(s.editor(), "txtMarca", "Bosch");
    // Set directly, because txtDataSca is read-only and a key pressed in it opens the date picker
    // instead of typing.
    SetControlText(s.editor(), "txtDataSca", "20/12/2026");
}

}  // namespace

// Runs the shared editor tests of EditorTests for the equipment profile and adds the
// equipment-only cases below.
class TestAttrezzature : public EditorTests {
    Q_OBJECT
public:
    TestAttrezzature() : EditorTests(Equipment()) {}

private slots:
    // Runs after each test function. Emptying windows() keeps an editor registered by one test
    // from being found by the next.
    void cleanup()
    {
        ExpectScriptUsed();
        windows().clear();
    }

    // A new editor shows the value and the notice already filled, the done flag clear, and the
    // date read-only and empty.
    void blankRecordShowsZeroValueAndNotice()
    {
        EditorSession s(Equipment());
        QCOMPARE(s.text("txtEuro"), QStringLiteral("0,00"));
        QCOMPARE(s.text("txtPreavviso"), QStringLiteral("0"));
        QVERIFY(!ControlAs<QCheckBox>(s.editor(), "chkEffettuata")->isChecked());
        QVERIFY(ControlAs<QLineEdit>(s.editor(), "txtDataSca")->isReadOnly());
        QCOMPARE(ControlAs<QLineEdit>(s.editor(), "txtEuro")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        // Saving it at once stops at the code.
        s.click("cmdSalva");
        // The code is the first required field, so an untouched record is refused with
        // required[0].
        QCOMPARE(s.takeMessage(), "warning: " + Equipment().required[0].message);

        // The fixture's first record holds "10,00". Loading it before cmdNuovo shows that Nuovo
        // resets the value, and not just that the initial screen is blank.
        s.writeFixture();
        s.click("cmdPrimo");
        QCOMPARE(s.text("txtEuro"), QStringLiteral("10,00"));
        s.click("cmdNuovo");
        QCOMPARE(s.text("txtEuro"), QStringLiteral("0,00"));
        QCOMPARE(s.text("txtPreavviso"), QStringLiteral("0"));
        QCOMPARE(s.text("txtDataSca"), QString());
    }

    // Worked cases for the value rule. "1,99999" rounds to 2,0000 at four decimals, then drops
    // trailing zeros but keeps two, giving "2,00". A text with two commas does not read and
    // becomes "0,00". A leading comma reads as zero units, so ",5" becomes "0,50".
    void valueOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole number gets two decimals") << "7" << "7,00";
        QTest::newRow("one decimal gets a second") << "12,5" << "12,50";
        QTest::newRow("rounded to four decimals") << "1,23456" << "1,2346";
        QTest::newRow("rounding carries into the units") << "1,99999" << "2,00";
        QTest::newRow("blank becomes zero") << "" << "0,00";
        QTest::newRow("two commas do not read") << "1,2,3" << "0,00";
        QTest::newRow("lone comma") << "," << "0,00";
        QTest::newRow("leading comma") << ",5" << "0,50";
        QTest::newRow("trailing comma") << "5," << "5,00";
        QTest::newRow("trailing zeros dropped") << "3,10000" << "3,10";
    }

    void valueOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        EditorSession s(Equipment());
        // Emptied first, so the typed text does not join the "0,00" a blank record shows.
        SetControlText(s.editor(), "txtEuro", QString());
        Type(s.editor(), "txtEuro", typed);
        Leave(s, "txtEuro");
        QCOMPARE(s.text("txtEuro"), shown);
        // No row, not even one that does not read, raises a message on leaving.
        QCOMPARE(s.takeMessage(), QString());
    }

    // Clicking Salva does not take the focus from the value: the value is
    // still put in shape before it is stored.
    void valueTypedBeforeSaveIsNormalised()
    {
        // The value is typed but never left, because Salva does not move the focus.
        EditorSession s(Equipment());
        FillRequired(s);
        SetControlText(s.editor(), "txtEuro", QString());
        Type(s.editor(), "txtEuro", "1,23456");
        s.click("cmdSalva");
        // The first save inserts the record; the later saves in this test change record 1 in
        // place.
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        QCOMPARE(Stored(s.archivePath(), 1, "Euro"), QStringLiteral("1,2346"));
        QCOMPARE(s.text("txtEuro"), QStringLiteral("1,2346"));

        // An emptied value is stored as leaving it makes it.
        SetControlText(s.editor(), "txtEuro", QString());
        Type(s.editor(), "txtEuro", "  ");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(Stored(s.archivePath(), 1, "Euro"), QStringLiteral("0,00"));
        QCOMPARE(s.text("txtEuro"), QStringLiteral("0,00"));

        // A record that holds no value, loaded and saved from another
        // field, is still missing one.
        WriteFile(s.archivePath(), EquipmentImage({{"Codice", "A1"}, {"Marca", "Bosch"}, {"DataSca", "20/12/2026"},
                                                   {"Preavviso", "5"}}));
        // The focus is parked on the notes before loading, so txtEuro is never left and its
        // emptiness reaches the save.
        Control(s.editor(), "txtNote")->setFocus();
        s.click("cmdPrimo");
        s.click("cmdSalva");
        // The value is the third required field. Its message comes once the code, brand and date
        // have passed, and the focus goes to txtEuro.
        QCOMPARE(s.takeMessage(), "warning: " + Equipment().required[2].message);
        QCOMPARE(FocusedControl(), Control(s.editor(), "txtEuro"));
    }

    void noticeDays()
    {
        EditorSession s(Equipment());
        FillRequired(s);
        // Emptied and left: "0", which the save accepts.
        ControlAs<QLineEdit>(s.editor(), "txtPreavviso")->selectAll();
        // A backspace over the selection empties the notice without leaving it.
        Type(s.editor(), "txtPreavviso", "\b");
        QCOMPARE(s.text("txtPreavviso"), QString());
        Leave(s, "txtPreavviso");
        QCOMPARE(s.text("txtPreavviso"), QStringLiteral("0"));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        QCOMPARE(Stored(s.archivePath(), 1, "Preavviso"), QStringLiteral("0"));
        // The value was never typed: the "0,00" a new record shows is what is stored.
        QCOMPARE(Stored(s.archivePath(), 1, "Euro"), QStringLiteral("0,00"));
        // Emptied and saved straight away: "0" as well.
        Retype(s.editor(), "txtPreavviso", "7");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(Stored(s.archivePath(), 1, "Preavviso"), QStringLiteral("7"));
        ControlAs<QLineEdit>(s.editor(), "txtPreavviso")->selectAll();
        Type(s.editor(), "txtPreavviso", "\b");
        // Saved while the notice is still focused and empty: the save fills it with "0" both in
        // the archive and on screen.
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(Stored(s.archivePath(), 1, "Preavviso"), QStringLiteral("0"));
        QCOMPARE(s.text("txtPreavviso"), QStringLiteral("0"));
    }

    void inspectionDateThroughThePicker()
    {
        EditorSession s(Equipment());
        // The editor is registered under its class name, as in the other tests here that open
        // windows handing results back; cleanup empties the registry.
        windows().put("TfrmAttrezzature", s.editor());
        Type(s.editor(), "txtCodice", "A1");
        Type(s.editor(), "txtMarca", "Bosch");
        SetControlText(s.editor(), "txtDataSca", "01/01/2026");
        // Backspace empties it; the save then stops at the date.
        QTest::keyClick(Control(s.editor(), "txtDataSca"), Qt::Key_Backspace);
        QCOMPARE(s.text("txtDataSca"), QString());
        s.click("cmdSalva");
        // With code and brand typed and the value and notice at their defaults, the empty date is
        // the first missing field, required[3].
        QCOMPARE(s.takeMessage(), "warning: " + Equipment().required[3].message);
        QCOMPARE(FocusedControl(), Control(s.editor(), "txtDataSca"));

        // Enter opens the picker with the date tag; the chosen date lands in
        // the field and the focus stays.
        QString tag;
        // Stands in for the user in the modal picker: it records the picker's tag, selects 5 March
        // 2027, presses import and hands back the dialog's result.
        s.seam()->onModal([&](QDialog* picker) {
            tag = ControlText(picker, "lblMemory");
            ControlAs<QCalendarWidget>(picker, "calAppuntamenti")->setSelectedDate(QDate(2027, 3, 5));
            Click(picker, "btnImportaData");
            return picker->result();
        });
        QTest::keyClick(Control(s.editor(), "txtDataSca"), Qt::Key_Return);
        QCOMPARE(s.seam()->modals.last().name, QStringLiteral("frmCalendario"));
        QCOMPARE(tag, QStringLiteral("attrezzature_data"));
        // The chosen QDate(2027, 3, 5) is shown as day/month/year with two-digit day and month.
        QCOMPARE(s.text("txtDataSca"), QStringLiteral("05/03/2027"));
        QCOMPARE(FocusedControl(), Control(s.editor(), "txtDataSca"));

        // Any other key opens it too and is not typed.
        QTest::keyClick(Control(s.editor(), "txtDataSca"), Qt::Key_7);
        // A second modal was opened by the digit key, and the field kept its date, so the 7 was
        // not typed.
        QCOMPARE(s.seam()->modals.size(), 2);
        QCOMPARE(s.text("txtDataSca"), QStringLiteral("05/03/2027"));

        s.click("cmdSalva");
        // Inserted, not changed: the archive was empty, since the earlier save was refused.
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        QCOMPARE(Stored(s.archivePath(), 1, "DataSca"), QStringLiteral("05/03/2027"));
    }

    void supplierPickerFillsTheSupplierBlock()
    {
        EditorSession s(Equipment());
        windows().put("TfrmAttrezzature", s.editor());
        // One supplier in "Fornitori.pro": Ditta, Titolare, Recapito, Pagamento at their offsets.
        WriteFile(s.seam()->folder + "Fornitori.pro",
                  RecordImage(3643, {{0, "  Utensili Rossi "}, {51, "Mario Rossi"}, {172, "06 555"}, {334, "Ri.Ba. 60 gg"}}));
        s.writeFixture();
        // Loads fixture record 1, whose code "Scheda1" must survive the import untouched.
        s.click("cmdPrimo");
        for (const char* c : {"txtDitta", "txtTitolare", "txtRecapito", "txtPagamento"})
            SetControlText(s.editor(), c, "vecchio");
        const QByteArray before = ReadFile(s.archivePath());
        QString tag;
        // In the supplier list: read its tag, search with no criteria and double-click the first
        // row.
        OnListWindow(s.seam(), [&](ListWindow* w) {
            tag = ControlText(w, "lblMemory");
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        s.click("impFornitore");
        QCOMPARE(s.seam()->modals.last().name, QStringLiteral("frmTrovaFornitori"));
        QCOMPARE(tag, QStringLiteral("attrezzature"));
        QCOMPARE(s.text("txtDitta"), QStringLiteral("Utensili Rossi"));
        QCOMPARE(s.text("txtTitolare"), QStringLiteral("Mario Rossi"));
        QCOMPARE(s.text("txtRecapito"), QStringLiteral("06 555"));
        QCOMPARE(s.text("txtPagamento"), QStringLiteral("Ri.Ba. 60 gg"));
        QCOMPARE(s.text("txtCodice"), QStringLiteral("Scheda1"));
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("1"));
        // Nothing is stored until Salva.
        QCOMPARE(ReadFile(s.archivePath()), before);
        s.click("cmdSalva");
        QCOMPARE(Stored(s.archivePath(), 1, "Ditta"), QStringLiteral("Utensili Rossi"));
    }

    void duplicateKeepsTheInspection()
    {
        EditorSession s(Equipment());
        s.writeFixture();
        // The last fixture record is loaded, and its done flag is clicked before duplicating.
        s.click("cmdUltimo");
        s.click("chkEffettuata");
        s.click("cmdDuplica");
        s.click("cmdSalva");
        // The saved copy becomes record 4, read back below; its date, notice and value are the
        // fixture's, and its flag is the one clicked.
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("4"));
        QCOMPARE(Stored(s.archivePath(), 4, "DataSca"), QStringLiteral("01/01/2027"));
        QCOMPARE(Stored(s.archivePath(), 4, "Preavviso"), QStringLiteral("5"));
        QCOMPARE(Stored(s.archivePath(), 4, "Euro"), QStringLiteral("10,00"));
        QCOMPARE(Stored(s.archivePath(), 4, "Effettuata"), QString::fromUtf8("Sì"));
    }

    // Each command with the window it opens and that window's lblMemory text. An empty tag is
    // expected where the window shows none.
    void commandsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("tag");
        QTest::newRow("search") << "cmdTrova" << "frmTrovaAttrezzature" << "attrezzature";
        QTest::newRow("due list") << "cmdScadenze" << "frmScadenze" << "";
        QTest::newRow("overdue list") << "cmdScadute" << "frmScadute" << "";
        QTest::newRow("total value") << "cmdCapitale" << "frmValoreTotale" << "";
        QTest::newRow("attachments") << "cmdFile" << "frmAllegaCartella" << "attrezzature";
        QTest::newRow("export") << "cmdEsporta" << "frmExpAttrezzature" << "";
    }

    void commandsOpenTheirWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, tag);
        EditorSession s(Equipment());
        // Returns the opened window's name followed by the text of each listed control, here the
        // name and the tag.
        const QStringList seen = ClickAndReadDialog(s, command, {"lblMemory"});
        QCOMPARE(seen, QStringList({window, tag}));
        // Opening any of these windows shows no message in the editor.
        QCOMPARE(s.takeMessage(), QString());
    }

    // A pick in the due list loads the record into the editor itself.
    void dueListLoadsIntoTheEditor()
    {
        EditorSession s(Equipment());
        windows().put("TfrmAttrezzature", s.editor());
        // Today is fixed at 10/12/2026. A1, due 15/12/2026 with 5 days' notice, enters its notice
        // period today; B2, due 01/06/2027 with 1 day's notice, does not. A1 is therefore the only
        // row, although it is the second record in the file.
        s.seam()->clock = QDateTime(QDate(2026, 12, 10), QTime(9, 0));
        WriteFile(s.archivePath(),
                  EquipmentImage({{"Codice", "B2"}, {"DataSca", "01/06/2027"}, {"Preavviso", "1"}, {"Effettuata", "No"}})
                      + EquipmentImage({{"Codice", "A1"}, {"Euro", "99,90"}, {"DataSca", "15/12/2026"},
                                        {"Preavviso", "5"}, {"Effettuata", "No"}, {"File01", "manuale.pdf"}}));
        // An unsaved note that the pick must replace with the loaded record's empty note.
        SetControlText(s.editor(), "txtNote", "da perdere");
        OnListWindow(s.seam(), [](ListWindow* w) { DoubleClickRow(w, 0); });
        s.click("cmdScadenze");
        // The pick loads by file position: A1 is record 2.
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("2"));
        QCOMPARE(s.text("txtCodice"), QStringLiteral("A1"));
        QCOMPARE(s.text("txtEuro"), QStringLiteral("99,90"));
        QCOMPARE(s.text("txtNote"), QString());
        QCOMPARE(s.text("lblFile01"), QStringLiteral("manuale.pdf"));
    }

    void sheetPrint()
    {
        EditorSession s(Equipment());
        // Printing is redirected under the same folder, with its own fixed clock for the footer.
        auto* seam = PrintingSeam::install(s.seam()->folder);
        seam->clock = QDateTime(QDate(2026, 12, 10), QTime(17, 5, 9));
        const QStringList rows = {"txtCodice", "txtTipologia", "txtEuro", "txtMarca", "txtDescrizione",
                                  "txtMatricola", "txtAlimentazione", "txtDimensioni", "txtUtilizzo",
                                  "txtDocumento", "txtDataAcq", "txtGaranzia", "txtPersona", "txtTelAss",
                                  "txtDataSca", "txtDitta", "txtTitolare", "txtRecapito", "txtPagamento", "txtNote"};
        // Each field holds its name without the "txt" prefix, with blanks around it. "txtCodice"
        // holds "  Codice ", and the sheet must show "Codice".
        for (const QString& c : rows)
            SetControlText(s.editor(), c, "  " + c.mid(3) + " ");
        // The notice is filled with "77", a text no other field holds; the print check below shows
        // the sheet leaves it out.
        SetControlText(s.editor(), "txtPreavviso", "77");
        // Builds the sheet from the editor's controls without printing it, so each report item can
        // be read by name.
        const PreparedReport r = PrepareRecordPrint(AttrezzaturaPrint(), s.editor());
        const auto text = [&](const QString& name) { return r.pages.first().find(name)->text(); };
        QCOMPARE(text("txtTitolo"), QStringLiteral("SCHEDA ATTREZZATURA"));
        const QStringList titles = {"Codice attrezzatura:", "Tipologia:", "Valore in euro:", "Marca e modello:",
                                    "Descrizione:", "Matricola:", "Alimentazione:", "Dimensioni:",
                                    QString::fromUtf8("Modalità di utilizzo:"), "Documento di acquisto:",
                                    "Data di acquisto:", "Garanzia:", "Persona di contatto:",
                                    "Tel. assistenza tecnica:", "Data prossima revisione:", "Ditta fornitrice:",
                                    "Titolare o responsabile:", "Recapito preferenziale:",
                                    QString::fromUtf8("Modalità di pagamento:"), "Note:", "", "", "", ""};
        // The sheet has 24 title and text slots. Slots 1 to 20 follow the rows in order, trimmed;
        // slots 21 to 24 are empty.
        for (int n = 1; n <= 24; ++n) {
            // Two-digit slot suffix: n = 7 gives "07", so the names run titCampo01 to titCampo24.
            const QString two = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            QCOMPARE(text("titCampo" + two), titles[n - 1]);
            QCOMPARE(text("txtCampo" + two), n <= 20 ? rows[n - 1].mid(3) : QString());
        }
        // The footer comes from the printing seam's clock, 10/12/2026 17:05:09.
        QCOMPARE(text("txtCalce"), QStringLiteral("Stampa eseguita in data 10/12/2026 alle ore 17:05:09"));

        // The command prints what is on screen; no preview or PDF exists.
        s.click("cmdStampa");
        // The command prints straight to the redirected file; its text must contain the sheet and
        // not the notice.
        const QString printed = PdfText(seam->printTo);
        QVERIFY(printed.contains("SCHEDA ATTREZZATURA"));
        QVERIFY(printed.contains("Data prossima revisione:"));
        QVERIFY(!printed.contains("77"));
        QVERIFY(!Control(s.editor(), "cmdAnteprima"));
        QVERIFY(!Control(s.editor(), "cmdPDF"));
    }

    void exportGoldenFile()
    {
        EditorSession s(Equipment());
        // Two records covering blanks around the code, a value with one decimal, quotes, "&",
        // "<>", CP1252 letters and "€", a done flag of each kind, and one attachment with its
        // description.
        WriteFile(s.archivePath(),
                  EquipmentImage({{"Codice", " TRAP-01 "}, {"Tipologia", "Sollevamento"}, {"Euro", "1500,50"},
                                  {"Marca", "Ravaglioli KPX"}, {"Descrizione", "Ponte a due colonne"},
                                  {"Matricola", "SN 771"}, {"Alimentazione", "400 V"}, {"Dimensioni", "3 x 4 m"},
                                  {"Utilizzo", "Solo personale formato"}, {"Documento", "Fattura 12/2020"},
                                  {"DataAcq", "03/2020"}, {"Garanzia", "2 anni"}, {"Persona", "Luca"},
                                  {"TelAss", "06 1234567"}, {"DataSca", "20/12/2026"}, {"Preavviso", "15"},
                                  {"Ditta", "Rossi & C. <srl>"}, {"Titolare", "Mario \"il capo\""},
                                  {"Recapito", "06 555"}, {"Pagamento", QString::fromUtf8("Già saldato")},
                                  {"Note", QString::fromUtf8("Olio 5€")}, {"Effettuata", "No"},
                                  {"File01", "foto.jpg"}, {"Desc01", "Foto"}})
                      + EquipmentImage({{"Codice", "AVV-02"}, {"Euro", "250,5"}, {"Marca", "Avvitatore"},
                                        {"Effettuata", QString::fromUtf8("Sì")}}));
        // Stands in for the user in the export dialog: it presses export and reports the dialog as
        // accepted.
        s.seam()->onModal([](QDialog* d) {
            Click(d, "cmdEsporta");
            return int(QDialog::Accepted);
        });
        // Scripted answers, given in order to the two questions the export asks.
        s.seam()->answers = {MsgAnswer::Yes, MsgAnswer::No};
        s.click("cmdEsporta");
        const QByteArray written = ReadFile(s.seam()->folder + "Attrezzature.xls");
        // QFINDTESTDATA yields an empty path when the golden file cannot be found, so that case
        // fails here instead of comparing against nothing.
        const QString golden = QFINDTESTDATA("data/Attrezzature.xls");
        QVERIFY(!golden.isEmpty());
        QCOMPARE(written, ReadFile(golden));
        // No file was opened after the export.
        QVERIFY(s.seam()->opened.isEmpty());
    }
};

QTEST_MAIN(TestAttrezzature)
#include "tst_attrezzature.moc"
