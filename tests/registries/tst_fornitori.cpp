// The supplier editor driven as a user: the record editor's sessions on
// "Fornitori.pro", and where the supplier editor differs from the customer
// editor (one required field, fewer key rules, a province without length
// limit, upper-casing on key release).
#include "editortests.h"
#include "fixtures.h"

#include "app/startup.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "registries/fornitori.h"

#include <QComboBox>
#include <QRegularExpression>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Offsets of the fields the profile names.
enum Offset {
    // Byte offsets of the named fields inside one 3643-byte record of "Fornitori.pro". The sample
    // entries and the pasted-save checks compare archive bytes at these positions.
    Ditta = 0, Titolare = 51, ProvRes = 274, CapRes = 328, Pagamento = 334, Email = 709, CodFisc = 760, Carta = 777,
    PartitaIva = 839, Iban = 851, Articoli = 879, Ordine = 1381, Note = 1883, Ricontatta = 2134, File01 = 2137,
};

// The profile is built once, on the first call, and shared by every session. Each sample entry
// lists the control, what is typed, the offset and the bytes expected there after a save. For
// example, "mil" typed into the province is stored as "MI", and " Ricambi Srl " is stored without
// its outer blanks.
const EditorProfile& Suppliers()
{
    // Sample entries show the editor's filters. The card drops letters ("4111x1111" becomes
    // "41111111"), the fiscal code and IBAN are upper-cased, and the postal code keeps any key. In
    // the expected note bytes, the last character is one escaped byte rather than its UTF-8 form.
    static const EditorProfile profile{
        .make = [] { return new TfrmFornitori; },
        .form = "frmFornitori",
        .caption = " Motrivo 3.0 - Anagrafica Fornitori",
        .commandColumn = {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdAnteprima", "cmdStampa",
                          "cmdPDF", "cmdRicontatta", "cmdEsporta", "cmdGuida", "cmdEsci"},
        .archive = "Fornitori.pro",
        .recordSize = 3643,
        .chain = {"txtDitta", "txtTitolare", "txtRecapito", "txtIndirizzoRes", "txtProvRes", "txtComuneRes",
                  "txtCapRes", "txtPagamento", "txtTelCasa", "txtTelUff", "txtTelCel", "txtFax", "txtEmail",
                  "txtCodFisc", "txtCarta", "txtScadeCarta", "txtPartitaIva", "txtIban", "txtArticoli", "txtOfferte",
                  "txtOrdine", "txtQuestioni", "txtNote"},
        .sample = {
            {"txtDitta", "  Ricambi Srl  ", Ditta, "Ricambi Srl"},
            {"txtTitolare", "Luigi Verdi", Titolare, "Luigi Verdi"},
            {"txtProvRes", "mil", ProvRes, "MI"},
            {"txtCapRes", "20a1&", CapRes, "20a1&"},
            {"txtPagamento", "Bonifico 30 gg", Pagamento, "Bonifico 30 gg"},
            {"txtEmail", "Info@Ricambi.it", Email, "Info@Ricambi.it"},
            {"txtCodFisc", "rssmra80b01f205x", CodFisc, "RSSMRA80B01F205X"},
            {"txtCarta", "4111x1111", Carta, "41111111"},
            {"txtPartitaIva", "12345678901", PartitaIva, "12345678901"},
            {"txtIban", "it60x054", Iban, "IT60X054"},
            {"txtArticoli", "Filtri & pastiglie", Articoli, "Filtri & pastiglie"},
            {"txtOrdine", "Per telefono", Ordine, "Per telefono"},
            {"txtNote", QString::fromUtf8("Sconto 10%°"), Note, "Sconto 10%\xB0"},
        },
        .flag = EditorProfile::Flag{"chkRicontatta", Ricontatta},
        .attachmentOffset = File01,
        .required = {
            {"txtDitta", QString::fromUtf8(
                             "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice.")},
        },
        .hints = {
            {"cmdRicontatta", "Visualizza l'elenco dei Fornitori da ricontattare."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnPartitaIva", "Controlla il numero di partita IVA."},
            {"btnCarta", "Controlla il numero di carta di credito."},
            {"btnIban", "Controlla l'IBAN."},
            {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
            {"chkRicontatta", QString::fromUtf8("Annota che il Fornitore è da ricontattare per questioni in sospeso.")},
        },
        .unlimited = {"txtProvRes"},
        .typing = {
            {"company takes letters, & and degree", "txtDitta", QString::fromUtf8("Rossi & C. °è"), QString::fromUtf8("Rossi & C. °è")},
            {"postal code takes any key", "txtCapRes", QString::fromUtf8("2a&°"), QString::fromUtf8("2a&°")},
            {"note takes any key", "txtNote", QString::fromUtf8("a&b°c<è>"), QString::fromUtf8("a&b°c<è>")},
            {"card swallows letters", "txtCarta", "12ab3", "123"},
            {"VAT number swallows letters", "txtPartitaIva", "0x1y2", "012"},
            {"province upper-cased, three letters stay", "txtProvRes", "mil", "MIL"},
            {"province takes ampersand", "txtProvRes", "m&", "M&"},
            {"fiscal code upper-cased", "txtCodFisc", "rss&x", "RSS&X"},
            {"fiscal code loses a trailing blank at once", "txtCodFisc", "ab c", "ABC"},
            {"IBAN upper-cased", "txtIban", "it60x", "IT60X"},
            {"e-mail trimmed, case kept", "txtEmail", " Info@X.it ", "Info@X.it"},
            {"company stops at its width", "txtDitta", QString(60, 'd'), QString(50, 'd')},
        },
        // No key is released in a paste: the province is upper-cased by the save.
        .pastedSaves = {
            {"province pasted in lower case", "txtProvRes", "mi", "MI", {}, {{ProvRes, "MI"}}},
            {"province pasted in full", "txtProvRes", " milano ", "MILANO", {}, {{ProvRes, "MI"}}},
        },
        .helpTitle = "Anagrafica Fornitori.",
        .helpParagraphs = 10,
    };
    // Every caller gets the same instance, so the tests compare against one set of lists, messages
    // and offsets.
    return profile;
}

// The province is a combo box, so it is reached through ControlAs to use the list calls that a
// plain edit does not have.
QComboBox* Province(QWidget* editor)
{
    return ControlAs<QComboBox>(editor, QStringLiteral("txtProvRes"));
}

}  // namespace

// The generic editor tests inherited from EditorTests run against the supplier profile. The slots
// below cover only the behaviour that profile cannot express.
class TestFornitori : public EditorTests {
    Q_OBJECT
public:
    TestFornitori() : EditorTests(Suppliers()) {}

private slots:
    // Registration must make the supplier editor reachable by its class name. The window registry
    // is cleared afterwards so the created window does not remain for later test functions.
    void registeredForTheMainMenu()
    {
        RegisterWindows();
        QVERIFY(qobject_cast<TfrmFornitori*>(windows().get("TfrmFornitori")));
        windows().clear();
    }

    // The profile's chain lists only text edits. The call-back box is reached by Tab just before
    // the note, so the walk is one step longer than the chain: 24 stops for 23 entries.
    void tabOrderTakesTheFlagBeforeTheNote()
    {
        EditorSession s(Suppliers());
        QStringList expected = Suppliers().chain;
        expected.insert(expected.indexOf("txtNote"), "chkRicontatta");
        QCOMPARE(TabWalk(s, int(expected.size())), expected);
    }

    // Only the company name is required. A saved owner name still produces the warning carrying
    // the profile's required message, and adding the company makes the next save end with an
    // information message.
    void ownerAloneIsNotEnough()
    {
        EditorSession s(Suppliers());
        Type(s.editor(), "txtTitolare", "Luigi Verdi");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "warning: " + Suppliers().required[0].message);
        Type(s.editor(), "txtDitta", "Ricambi Srl");
        s.click("cmdSalva");
        QCOMPARE(s.seam()->lastMessage().kind, MessageKind::Information);
    }

    // Unlike the fiscal code, where a trailing blank is dropped at once, a blank typed between two
    // characters stays. Here "ab" is upper-cased to "AB", the cursor moves one place left, and the
    // space lands in the middle to give "A B".
    void blankBetweenCharactersStays()
    {
        EditorSession s(Suppliers());
        Type(s.editor(), "txtIban", "ab");
        QWidget* iban = Control(s.editor(), "txtIban");
        QTest::keyClick(iban, Qt::Key_Left);
        QTest::keyClick(iban, ' ');
        QCOMPARE(s.text("txtIban"), QStringLiteral("A B"));
    }

    // The list holds 112 entries, from "AG" at index 0 to "VV" at index 111.
    void provinceList()
    {
        EditorSession s(Suppliers());
        QComboBox* province = Province(s.editor());
        QCOMPARE(province->count(), 112);
        QCOMPARE(province->itemText(0), QStringLiteral("AG"));
        QCOMPARE(province->itemText(111), QStringLiteral("VV"));
        // Taking the focus keeps the list selection.
        province->setCurrentIndex(56);
        // Focus moves away and back to check that regaining focus does not reset the chosen index.
        Control(s.editor(), "txtDitta")->setFocus();
        province->setFocus();
        QCOMPARE(province->currentIndex(), 56);
        // Written by the program, then left: trimmed and upper-cased.
        SetControlText(s.editor(), "txtProvRes", " rm ");
        Control(s.editor(), "txtDitta")->setFocus();
        QCOMPARE(s.text("txtProvRes"), QStringLiteral("RM"));
        // New and showing the window both drop the selection.
        province->setCurrentIndex(85);
        // Both the New command and re-showing the window reset the combo to no selection (index
        // -1) and leave its text empty.
        s.click("cmdNuovo");
        QCOMPARE(province->currentIndex(), -1);
        province->setCurrentIndex(85);
        s.editor()->hide();
        s.editor()->show();
        QCOMPARE(province->currentIndex(), -1);
        QCOMPARE(s.text("txtProvRes"), QString());
    }

    void helpTextAsWritten()
    {
        EditorSession s(Suppliers());
        // ClickAndReadDialog returns the dialog's name first and then the requested control texts,
        // so value(1) is the text of "txtGuida".
        const QString text = ClickAndReadDialog(s, "cmdGuida", {"txtGuida"}).value(1);
        // Runs of CR and LF are split as one separator and empty pieces are skipped, so blank
        // lines between paragraphs are not counted. Index 9 is therefore the tenth and last
        // paragraph, matching helpParagraphs = 10.
        const QStringList paragraphs = text.split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        QVERIFY(paragraphs.value(0).startsWith(QString::fromUtf8("L'applicazione Anagrafica Fornitori è utile")));
        QCOMPARE(paragraphs.value(9), QString::fromUtf8("La scheda di ogni singolo fornitore può essere stampata su carta o "
                                                        "salvata in un file PDF, mentre l'intero archivio può essere "
                                                        "esportato in un file di Microsoft Excel."));
    }

    void buttonsOpenTheSharedDialogs()
    {
        EditorSession s(Suppliers());
        // An 11-digit value in the fiscal-code field makes its button open the VAT-number dialog,
        // which receives that value in "txtPartitaIva".
        Type(s.editor(), "txtCodFisc", "12345678901");
        QCOMPARE(ClickAndReadDialog(s, "btnCodFisc", {"txtPartitaIva"}), QStringList({"frmPartitaIva", "12345678901"}));
        // The IBAN dialog receives the field as it stands after upper-casing on key release, so
        // "it60x" arrives as "IT60X".
        Type(s.editor(), "txtIban", "it60x");
        QCOMPARE(ClickAndReadDialog(s, "btnIban", {"txtIban"}), QStringList({"frmIban", "IT60X"}));
        // The attachment dialog's memory label carries "fornitori", the tag that tells the shared
        // dialog which editor called it.
        QCOMPARE(ClickAndReadDialog(s, "cmdFile", {"lblMemory"}), QStringList({"frmAllegaCartella", "fornitori"}));
        Type(s.editor(), "txtEmail", "ordini@ricambi.it");
        // The e-mail button asks the seam to open a mailto address built from the field. No
        // message is raised, so takeMessage returns an empty string.
        s.click("btnEmail");
        QCOMPARE(s.seam()->opened, QStringList{"mailto:ordini@ricambi.it"});
        QCOMPARE(s.takeMessage(), QString());
    }
};

QTEST_MAIN(TestFornitori)
#include "tst_fornitori.moc"
