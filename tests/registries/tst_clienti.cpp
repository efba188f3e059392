// The customer editor driven as a user: typing, saving, browsing the
// archive, the typing rules of every field and the buttons that open other
// windows.
#include "editortests.h"
#include "fixtures.h"
#include "listsession.h"
#include "../vehicles/fleetfixture.h"

#include "app/startup.h"
#include "ui/controls.h"
#include "designs/listwindow.h"
#include "ui/registry.h"
#include "core/messages.h"
#include "core/text.h"
#include "registries/clienti.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// These are the text controls in the order Tab must visit them. The chkRicontatta check box is
// left out, and tabOrderTakesTheFlagBeforeTheNote puts it back just before txtNote.
const QStringList kChain = {
    "txtCognome", "txtNome", "txtDitta", "txtSesso", "txtRecapito", "txtIndirizzoRes", "txtProvRes",
    "txtComuneRes", "txtCapRes", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtTelCasa", "txtTelUff",
    "txtTelCel", "txtPec", "txtEmail", "txtCodFisc", "txtCarta", "txtScadeCarta", "txtPartitaIva", "txtIban",
    "txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga",
    "txtQuestioni", "txtNote", "txtCodiceDest",
};

// Offsets of the fields the profile names.
enum Offset {
    // Each offset is the previous field's offset plus its width plus one byte, following
    // kCustomerFields: Nome = 0 + 50 + 1 = 51, and Ditta = 51 + 51 = 102.
    Cognome = 0, Nome = 51, Ditta = 102, Sesso = 153, ProvRes = 257, CapRes = 311, DataNasc = 317, Email = 556,
    CodFisc = 607, PartitaIva = 686, Marca = 777, Targa = 961, Note = 1243, CodiceDest = 1494, Ricontatta = 1502,
    // File01 = Ricontatta 1502 + 2 + 1; the three File fields start here.
    File01 = 1505,
};

const EditorProfile& Customers()
{
    // In each sample row the text typed into a control must be stored at the given record offset
    // as the last value: outer blanks are dropped, while sex, provinces, fiscal code, plate and
    // recipient code are upper-cased. Each typing row gives the keys pressed and the text the
    // control must end with, so it pins which characters each field swallows and where its width
    // stops input.
    static const EditorProfile profile{
        .make = [] { return new TfrmClienti; },
        .form = "frmClienti",
        .caption = " Motrivo 3.0 - Anagrafica Clienti",
        .commandColumn = {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdAnteprima", "cmdStampa",
                          "cmdPDF", "cmdRicontatta", "cmdEsporta", "cmdGuida", "cmdEsci"},
        .archive = "Clienti.pro",
        .recordSize = 3011,
        .chain = kChain,
        .sample = {
            {"txtCognome", "  Rossi  ", Cognome, "Rossi"},
            {"txtNome", "Mario", Nome, "Mario"},
            {"txtDitta", "Officina Rossi", Ditta, "Officina Rossi"},
            {"txtSesso", "m", Sesso, "M"},
            {"txtProvRes", "mi", ProvRes, "MI"},
            {"txtCapRes", "20100", CapRes, "20100"},
            {"txtDataNasc", "1 febbraio 1980", DataNasc, "1 febbraio 1980"},
            {"txtEmail", "Mario.Rossi@Example.it", Email, "Mario.Rossi@Example.it"},
            {"txtCodFisc", "rssmra80b01f205x", CodFisc, "RSSMRA80B01F205X"},
            {"txtPartitaIva", "12345678901", PartitaIva, "12345678901"},
            {"txtMarca", "Fiat Panda", Marca, "Fiat Panda"},
            {"txtTarga", "ab123cd", Targa, "AB123CD"},
            {"txtNote", "Cliente dal 2010 ", Note, "Cliente dal 2010"},
            {"txtCodiceDest", "abc1234", CodiceDest, "ABC1234"},
        },
        .flag = EditorProfile::Flag{"chkRicontatta", Ricontatta},
        .attachmentOffset = File01,
        .required = {
            {"txtCognome", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.")},
            {"txtNome", QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.")},
        },
        .hints = {
            {"cmdRicontatta", "Visualizza l'elenco dei clienti da ricontattare."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnPartitaIva", "Controlla il numero di partita IVA."},
            {"btnCarta", "Controlla il numero di carta di credito."},
            {"btnIban", "Controlla l'IBAN."},
            {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
            {"impAutomezzo", "Importa i dati dal parco automezzi."},
            {"chkRicontatta", QString::fromUtf8("Annota che il cliente è da ricontattare per questioni in sospeso.")},
        },
        .unlimited = {"txtMarca"},  // its width limits typing only
        .typing = {
            {"surname swallows & / < > pound and accents", "txtCognome", QString::fromUtf8("Nicolò/<>£&°x"), "Nicolx"},
            {"surname keeps apostrophe, blanks and case", "txtCognome", "D'Amico rossi", "D'Amico rossi"},
            {"name stops at its width", "txtNome", QString(55, 'a'), QString(50, 'a')},
            {"make swallows ampersand", "txtMarca", "Fiat & Panda", "Fiat  Panda"},
            {"make stops at its width", "txtMarca", QString(52, 'm'), QString(50, 'm')},
            {"plate upper-cased, & and degree swallowed", "txtTarga", QString::fromUtf8("ab&°12"), "AB12"},
            {"plate loses a trailing blank at once", "txtTarga", "ab c", "ABC"},
            {"recipient code swallows & but takes degree", "txtCodiceDest", QString::fromUtf8("a&°b"), QString::fromUtf8("A°B")},
            {"postal code swallows letters", "txtCapRes", "2a0b1", "201"},
            {"postal code takes backspace", "txtCapRes", "123\b", "12"},
            {"card swallows letters", "txtCarta", "12ab34", "1234"},
            {"VAT number swallows letters", "txtPartitaIva", "0x1y2", "012"},
            {"sex upper-cased, one character", "txtSesso", "fm", "F"},
            {"sex keeps an accented letter's case", "txtSesso", QString::fromUtf8("è"), QString::fromUtf8("è")},
            {"birth province takes ampersand", "txtProvNasc", "&", "&"},
            {"residence province swallows ampersand", "txtProvRes", "&m", "M"},
            {"residence province upper-cased, two characters", "txtProvRes", "rma", "RM"},
            {"PEC upper-cased", "txtPec", "pec@x.it", "PEC@X.IT"},
            {"fiscal code upper-cased, & swallowed", "txtCodFisc", "rss&", "RSS"},
            {"IBAN upper-cased, degree swallowed", "txtIban", QString::fromUtf8("it60x°"), "IT60X"},
            {"e-mail trimmed, case kept", "txtEmail", " Mario@X.it ", "Mario@X.it"},
            {"birth date takes anything", "txtDataNasc", QString::fromUtf8("&°à/"), QString::fromUtf8("&°à/")},
            {"note takes anything", "txtNote", QString::fromUtf8("a&b°c<è>"), QString::fromUtf8("a&b°c<è>")},
        },
        .helpTitle = "Applicazione Anagrafica Clienti.",
        .helpParagraphs = 10,
    };
    return profile;
}

QComboBox* Combo(QWidget* editor, const char* name)
{
    // The province fields are combo boxes, so their list and selection are reached through this
    // cast lookup.
    return ControlAs<QComboBox>(editor, QLatin1String(name));
}

}  // namespace

// The base class receives the customer profile; the slots below cover what only this editor does,
// such as the province lists, e-mail, the check buttons, the vehicle picker and the attachments.
class TestClienti : public EditorTests {
    Q_OBJECT
public:
    // The vehicle picker sits above the customers: the program reaches it
    // through the table of openers its start fills.
    TestClienti() : EditorTests(Customers()) { RegisterDialogs(); }

private slots:
    void registeredForTheMainMenu()
    {
        // Filling the table here and clearing it afterwards keeps the editor created by the lookup
        // out of the other slots.
        RegisterWindows();
        QVERIFY(qobject_cast<TfrmClienti*>(windows().get("TfrmClienti")));
        windows().clear();
    }

    void tabOrderTakesTheFlagBeforeTheNote()
    {
        EditorSession s(Customers());
        QStringList expected = Customers().chain;
        // The check box is placed just ahead of txtNote, so the expected walk is one longer than
        // the chain.
        expected.insert(expected.indexOf("txtNote"), "chkRicontatta");
        QCOMPARE(TabWalk(s, int(expected.size())), expected);
    }

    void companyAloneIsNotEnough()
    {
        EditorSession s(Customers());
        Type(s.editor(), "txtDitta", "Officina Bianchi");
        // With a company but no surname, the save warns with the surname message, the first of the
        // required fields.
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "warning: " + Customers().required[0].message);
    }

    void storedTextInWindows1252()
    {
        EditorSession s(Customers());
        Type(s.editor(), "txtCognome", "Rossi");
        Type(s.editor(), "txtNome", "Mario");
        // Ł and ź have no Windows-1252 code, while ó is 0xF3 and € is 0x80, so the note is stored
        // as "?ód? 5" followed by 0x80.
        Type(s.editor(), "txtNote", QString::fromUtf8("Łódź 5€"));
        s.click("cmdSalva");
        // What the code page cannot hold becomes "?".
        QCOMPARE(StoredField(ReadFile(s.archivePath()), 1243), QByteArray("?\xF3" "d? 5\x80"));
    }

    void provinceLists()
    {
        EditorSession s(Customers());
        for (const char* name : {"txtProvRes", "txtProvNasc"}) {
            QComboBox* combo = Combo(s.editor(), name);
            // Both lists hold 112 codes from AG to VV, with MI at index 56 and RM at 85, and both
            // start with no selection.
            QCOMPARE(combo->count(), 112);
            QCOMPARE(combo->itemText(0), QStringLiteral("AG"));
            QCOMPARE(combo->itemText(56), QStringLiteral("MI"));
            QCOMPARE(combo->itemText(85), QStringLiteral("RM"));
            QCOMPARE(combo->itemText(111), QStringLiteral("VV"));
            QCOMPARE(combo->currentIndex(), -1);
        }
        // Picked from the list, then left: taking the focus again drops the
        // selection and keeps the text.
        QComboBox* res = Combo(s.editor(), "txtProvRes");
        res->setCurrentIndex(56);
        Control(s.editor(), "txtNome")->setFocus();
        res->setFocus();
        QCOMPARE(res->currentIndex(), -1);
        QCOMPARE(res->currentText(), QStringLiteral("MI"));

        // Written by the program, then left: trimmed and upper-cased.
        Control(s.editor(), "txtNome")->setFocus();
        // Text written by the program skips the typing rules, so " m" goes in as it is; only
        // leaving the field turns it into "M".
        SetControlText(s.editor(), "txtProvNasc", " m");
        Control(s.editor(), "txtProvNasc")->setFocus();
        Control(s.editor(), "txtNome")->setFocus();
        QCOMPARE(s.text("txtProvNasc"), QStringLiteral("M"));

        // New drops the selection; showing the window does not.
        Combo(s.editor(), "txtProvNasc")->setCurrentIndex(85);
        // New clears the combo's selection as well as its text.
        s.click("cmdNuovo");
        QCOMPARE(Combo(s.editor(), "txtProvNasc")->currentIndex(), -1);
        Combo(s.editor(), "txtProvNasc")->setCurrentIndex(85);
        s.editor()->hide();
        s.editor()->show();
        QCOMPARE(s.text("txtProvNasc"), QString());
        QCOMPARE(Combo(s.editor(), "txtProvNasc")->currentIndex(), 85);
    }

    void emailTrimmedOnLeaving()
    {
        EditorSession s(Customers());
        // The blanks are written directly, so only the focus leaving the field can remove them.
        SetControlText(s.editor(), "txtEmail", "  Anna@X.it ");
        Control(s.editor(), "txtEmail")->setFocus();
        Control(s.editor(), "txtNome")->setFocus();
        QCOMPARE(s.text("txtEmail"), QStringLiteral("Anna@X.it"));
    }

    void email_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        QTest::newRow("plain address") << "mario.rossi@example.it" << "mailto:mario.rossi@example.it";
        QTest::newRow("empty address still opens a message") << "" << "mailto:";
        // The ? is sent as %3F so it stays part of the address instead of starting a mailto query;
        // a blank becomes %20 and a quote %22.
        QTest::newRow("a question mark stays in the address") << "a@b.it?cc=x@y.it" << "mailto:a@b.it%3Fcc=x@y.it";
        QTest::newRow("blank and quote encoded") << "mario rossi\"@x.it" << "mailto:mario%20rossi%22@x.it";
    }

    void email()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        EditorSession s(Customers());
        SetControlText(s.editor(), "txtEmail", address);
        s.click("btnEmail");
        // The seam keeps every address the editor asked to open, and the test expects exactly one
        // per click and no message box.
        QCOMPARE(s.seam()->opened, QStringList{opened});
        QCOMPARE(s.takeMessage(), QString());
    }

    void checkButtons_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("dialogField");
        // A fiscal code made only of digits is treated as a VAT number and sent to frmPartitaIva,
        // while letters or an empty field go to frmCodFisc.
        QTest::newRow("fiscal code of digits opens the VAT check")
            << "btnCodFisc" << "txtCodFisc" << "12345678901" << "frmPartitaIva" << "txtPartitaIva";
        QTest::newRow("fiscal code with letters opens the fiscal-code check")
            << "btnCodFisc" << "txtCodFisc" << "RSSMRA80A01H501U" << "frmCodFisc" << "txtCodFisc";
        QTest::newRow("empty fiscal code opens the fiscal-code check")
            << "btnCodFisc" << "txtCodFisc" << "" << "frmCodFisc" << "txtCodFisc";
        QTest::newRow("VAT number") << "btnPartitaIva" << "txtPartitaIva" << "01234567890" << "frmPartitaIva" << "txtPartitaIva";
        QTest::newRow("card number") << "btnCarta" << "txtCarta" << "4111111111111111" << "frmCarta" << "txtNumero";
        QTest::newRow("IBAN") << "btnIban" << "txtIban" << "IT60X0542811101000000123456" << "frmIban" << "txtIban";
    }

    void checkButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, dialog);
        QFETCH(QString, dialogField);
        EditorSession s(Customers());
        Type(s.editor(), field, value);
        // The result is the dialog's name followed by the text of each listed control: the dialog
        // must open holding the value typed in the editor.
        QCOMPARE(ClickAndReadDialog(s, button, {dialogField}), QStringList({dialog, value}));
        QCOMPARE(s.seam()->modals.size(), 1);
        // The check dialog leaves the editor's own field as it was typed.
        QCOMPARE(s.text(field), value);
    }

    void vehiclePickerFillsOnlyTheVehicle()
    {
        EditorSession s(Customers());
        // Putting the session's editor in the table makes any lookup of "TfrmClienti" reach this
        // editor.
        windows().put("TfrmClienti", s.editor());
        s.writeFixture();
        s.click("cmdPrimo");
        // From the first fixture record, Avanti moves to the second, so position 2 shows Scheda2
        // and doc2.pdf.
        s.click("cmdAvanti");
        QString tag;
        // One fleet vehicle whose make and model together pass the width.
        const QString longMake = "Alfa Romeo " + QString(39, 'G');
        const QString longModel = QString(30, 'M');
        WriteFile(s.seam()->folder + "Flotta_Automezzi.pro",
                  VehicleImage({{fleet::Veicolo, "Autovettura"}, {fleet::Marca, longMake}, {fleet::Modello, longModel},
                                {fleet::Telaio, "ZFA1690000"}, {fleet::Immatricolazione, "marzo 2019"},
                                {fleet::Alimentazione, "Benzina"}, {fleet::Targa, "FG456HJ"},
                                {fleet::Conducente, "Altro Proprietario"}, {fleet::Colore, "Blu"}}));
        // The handler is installed before the click so it runs while the modal picker is open: it
        // reads the picker's tag, searches, and picks the first row by double-click.
        OnListWindow(s.seam(), [&](ListWindow* picker) {
            tag = ControlText(picker, "lblMemory");
            Click(picker, "btnCerca");
            DoubleClickRow(picker, 0);
        });
        s.click("impAutomezzo");
        QCOMPARE(s.seam()->modals.size(), 1);
        QCOMPARE(s.seam()->modals[0].name, QStringLiteral("frmTrovaFlotta"));
        QCOMPARE(s.seam()->modals[0].caption, QStringLiteral(" Trova automezzi in archivio"));
        QCOMPARE(tag, QStringLiteral("clienti"));
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("2"));
        // Only the vehicle fields change, so the surname and attachment of the shown record stay,
        // and the fleet's Conducente does not replace the surname.
        QCOMPARE(s.text("txtCognome"), QStringLiteral("Scheda2"));
        QCOMPARE(s.text("lblFile01"), QStringLiteral("doc2.pdf"));
        // Make and model stay whole on screen; the save cuts them.
        QCOMPARE(s.text("txtMarca"), longMake + " " + longModel);

        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        const QByteArray file = ReadFile(s.archivePath());
        // The file still holds three records, and the second one, bytes 3011 to 6021, carries the
        // picked vehicle.
        QCOMPARE(file.size(), 3 * 3011);
        const QByteArray record = file.mid(3011, 3011);
        QCOMPARE(StoredField(record, 0), QByteArray("Scheda2"));
        // 726 is Veicolo, which is PartitaIva 686 + 12 + Iban 27 + 1. The fleet's Telaio lands in
        // the Colore slot at 828, so the fleet's colour is not stored.
        QCOMPARE(StoredField(record, 726), QByteArray("Autovettura"));
        QCOMPARE(StoredField(record, 777), longMake.toLatin1());
        QCOMPARE(StoredField(record, 828), QByteArray("ZFA1690000"));
        QCOMPARE(StoredField(record, 879), QByteArray("marzo 2019"));
        QCOMPARE(StoredField(record, 910), QByteArray("Benzina"));
        QCOMPARE(StoredField(record, 961), QByteArray("FG456HJ"));
        QCOMPARE(StoredField(record, 1505), QByteArray("doc2.pdf"));
    }

    void makeLimitsTypingNotThePicker()
    {
        EditorSession s(Customers());
        auto* make = ControlAs<QLineEdit>(s.editor(), "txtMarca");
        // A paste is cut where the width ends.
        Type(s.editor(), "txtMarca", "Fiat ");
        QApplication::clipboard()->setText(QString(60, 'p'));
        QTest::keySequence(make, QKeySequence::Paste);
        // The 60 pasted characters are cut to 45, because "Fiat " already uses 5 of the 50.
        QCOMPARE(make->text(), "Fiat " + QString(45, 'p'));
        // A longer text written by the picker stays whole; typing adds
        // nothing to it, deleting still works.
        const QString picked = "Alfa Romeo " + QString(60, 'G');
        // This text, 71 characters written by the program, passes the width and is kept whole.
        SetControlText(s.editor(), "txtMarca", picked);
        // The cursor goes to the end without selecting, so typed keys would append rather than
        // replace.
        make->end(false);
        TypeKeys(make, "xy");
        QCOMPARE(make->text(), picked);
        // Backspace still removes the last character of the over-long text.
        TypeKeys(make, "\b");
        QCOMPARE(make->text(), picked.chopped(1));
    }

    void vehiclePickerWithoutChoiceChangesNothing()
    {
        EditorSession s(Customers());
        Type(s.editor(), "txtTarga", "ab123cd");
        // With no picker handler installed, the picker closes without a choice, and the typed
        // plate and the message stay as they were.
        s.click("impAutomezzo");
        QCOMPARE(s.seam()->modals.size(), 1);
        QCOMPARE(s.text("txtTarga"), QStringLiteral("AB123CD"));
        QCOMPARE(s.takeMessage(), QString());
    }

    void attachmentsDialogGetsTagAndLabels()
    {
        EditorSession s(Customers());
        SetControlText(s.editor(), "lblFile01", "patente.pdf");
        SetControlText(s.editor(), "lblDesc01", "Patente");
        // The attachments dialog must receive the tag "clienti" and the file and description shown
        // in the editor's labels.
        const QStringList seen = ClickAndReadDialog(s, "cmdFile", {"lblMemory", "txtFile01", "txtDesc01"});
        QCOMPARE(seen, QStringList({"frmAllegaCartella", "clienti", "patente.pdf", "Patente"}));
    }
};

QTEST_MAIN(TestClienti)
#include "tst_clienti.moc"
