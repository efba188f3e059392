// The fiscal-code, VAT-number, card and IBAN checks: the rules by tables of
// published test numbers, then each dialog as the user meets it.
#include "recordingseam.h"
#include "fixtures.h"

#include "ui/controls.h"
#include "shell/carta.h"
#include "shell/codfisc.h"
#include "shell/iban.h"
#include "shell/shareddialogs.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;
// The kinds of box in the data tables.
using enum MessageKind;

namespace {

// These are the exact texts the dialogs must show; the dialog rows compare them character for
// character, so any change to a dialog's wording must be made here too.
const QString kCfLength = QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kCfValid = QStringLiteral("Il codice fiscale digitato \u00E8 VALIDO.");
const QString kCfWrong = QStringLiteral("Attenzione: il codice fiscale digitato \u00E8 ERRATO.");
const QString kPivaLength = QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// The office name and a closing period are appended to this text by each row, so a VAT number
// whose office has no name ends its message in "di .".
const QString kPivaValid = QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di ");
const QString kPivaWrong = QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon \u00E8 quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
const QString kCardEmpty = QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
const QString kCardWrong = QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon \u00E8 quindi possibile fornire informazioni relative al tipo di carta di credito.");
const QString kIbanLength = QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
const QString kIbanValid = QStringLiteral("L'IBAN digitato \u00E8 VALIDO.");
const QString kIbanWrong = QStringLiteral("Attenzione: l'IBAN digitato \u00E8 ERRATO!");

// Builds the valid-card message around the number exactly as the edit held it, so a row's expected
// text shows whatever the edit kept or refused.
QString cardValid(const QString& number, const QString& family)
{
    return QStringLiteral("Il numero di carta di credito ") + number + QStringLiteral(" risulta valido.\r\n\r\nLa carta di credito \u00E8 del tipo ") + family + u'.';
}

// The four check buttons an editor offers; the data tables carry them as int columns and the tests
// cast them back with Opener(opener).
enum class Opener { FiscalCode, VatNumber, Card, Iban };

// Gathers what the modal hook saw inside the dialog together with the last message box the seam
// recorded.
struct Outcome {
    QString dialog;  // objectName of the dialog that opened
    MessageKind kind = MessageKind::None;
    QString text;
    // True when the dialog was still visible after "Controlla"; only rows with a length or
    // empty-field message expect this, and then focus must also be back in the edit.
    bool stayedOpen = false;
    bool focusInEdit = false;
    QString editText;  // the edit's text when "Controlla" was pressed
};

}  // namespace

class TestCheckDialogs : public QObject {
    Q_OBJECT

private:
    // Handed to RecordingSeam::install and kept for the whole test case, so the directory outlives
    // every test function.
    QTemporaryDir m_dir;
    // Set in initTestCase, which QtTest runs before any test function, so every other slot may use
    // it.
    RecordingSeam* m_seam = nullptr;
    // Parent passed to each opener; it is never shown.
    QWidget m_owner;

    // Presses the editor's check button that opens the dialog.
    void open(Opener opener, const QString& value)
    {
        switch (opener) {
        case Opener::FiscalCode: OpenFiscalCodeCheck(&m_owner, value); break;
        case Opener::VatNumber: OpenVatNumberCheck(&m_owner, value); break;
        case Opener::Card: OpenCardCheck(&m_owner, value); break;
        case Opener::Iban: OpenIbanCheck(&m_owner, value); break;
        }
    }

    // Opens the dialog as an editor would, types `typed` after the opener's
    // value, presses "Controlla" and reports what the user saw.
    Outcome run(Opener opener, const QString& value, const QString& typed = QString())
    {
        // Clearing drops messages and modals from earlier rows, because compareOutcome requires
        // exactly one message for the current row.
        m_seam->clear();
        Outcome out;
        // The hook runs while the dialog is modal: it types, presses "Controlla", records what it
        // sees and returns the dialog's result code.
        m_seam->onModal([&](QDialog* d) {
            out.dialog = d->objectName();
            // Takes the first line edit whose objectName starts with "txt"; every dialog driven
            // here must have one, since the lines below use it without a null check.
            QLineEdit* edit = d->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^txt"))).value(0);
            if (!typed.isEmpty()) {
                // Moving the cursor to the end makes the typed text follow the opener's value
                // instead of being inserted in front of it.
                edit->setCursorPosition(edit->text().size());
                Type(d, edit->objectName(), typed);
            }
            // Read before the click, so typingStopsAtTheLimit sees how many characters the edit
            // accepted rather than anything the check changed.
            out.editText = edit->text();
            Click(d, QStringLiteral("btnControlla"));
            // Read after the click: a dialog that closed itself after showing its message reports
            // false.
            out.stayedOpen = d->isVisible();
            out.focusInEdit = d->focusWidget() == edit;
            return d->result();
        });
        // The hook fires inside this call, so out is complete when it returns.
        open(opener, value);
        // With no message box, kind stays None and text stays empty, and compareOutcome then fails
        // on the message count.
        if (!m_seam->messages.isEmpty()) {
            out.kind = m_seam->lastMessage().kind;
            out.text = m_seam->lastMessage().text;
        }
        return out;
    }

    // A dialog case: the opener's value, what the user types after it, and
    // the message box (kind, text) that "Controlla" shows.
    static void addDialogColumns()
    {
        // Column order must match the order in which each newRow streams its values: value, typed,
        // kind, text, staysOpen.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("staysOpen");
    }

    // Runs the current row through the dialog the opener opens.
    void checkRow(Opener opener, const char* dialog, const char* caption)
    {
        QFETCH(QString, value);
        QFETCH(QString, typed);
        const Outcome got = run(opener, value, typed);
        QCOMPARE(got.dialog, QLatin1String(dialog));
        // Dialog captions begin with a blank, for example " Controllo codice fiscale", and the
        // callers pass them that way.
        QCOMPARE(m_seam->modals.last().caption, QLatin1String(caption));
        compareOutcome(got);
    }

    void compareOutcome(const Outcome& got)
    {
        QFETCH(MessageKind, kind);
        QFETCH(QString, text);
        QFETCH(bool, staysOpen);
        // One press of "Controlla" must show exactly one message box, never none and never two.
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(got.kind, kind);
        QCOMPARE(got.text, text);
        QCOMPARE(got.stayedOpen, staysOpen);
        if (staysOpen)
            QVERIFY(got.focusInEdit);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_seam = RecordingSeam::install(m_dir.path());
    }

    void cleanup() { ExpectScriptUsed(); }

    // --- the rules --------------------------------------------------------

    void fiscalCodeRule_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        QTest::newRow("published example") << "RSSMRA85T10A562S" << true;
        QTest::newRow("second published example") << "MRTMTT25D09F205Z" << true;
        // Rows named for substitute letters have letters in digit positions and still pass, while
        // the row with a letter outside the list fails.
        QTest::newRow("one substitute letter") << "RSSMRA85T10A56NH" << true;
        QTest::newRow("substitute letter in the day") << "MRTMTT25D09F20RU" << true;
        QTest::newRow("every digit substituted") << "RSSMRAURTMLARSNL" << true;
        QTest::newRow("wrong check character") << "RSSMRA85T10A562T" << false;
        QTest::newRow("two digits swapped") << "RSSMRA58T10A562S" << false;
        QTest::newRow("substitute letter not in the list") << "RSSMRA85T10A56AH" << false;
        // The colon has no value in the check tables, so the code is rejected even though its
        // length is right.
        QTest::newRow("sign worth nothing in the tables") << "RSSMRA85T10A56:N" << false;
        QTest::newRow("digits where the name goes") << "123456789012345A" << false;
        QTest::newRow("blank inside") << "RSSMRA85 10A562S" << false;
        QTest::newRow("accented letter") << "RSSMR\u00C085T10A562S" << false;
        // The rule itself does not fold case, yet the dialog row "typed lower case" passes, so the
        // folding happens before the dialog calls the rule.
        QTest::newRow("lower case") << "rssmra85t10a562s" << false;
        QTest::newRow("fifteen characters") << "RSSMRA85T10A562" << false;
        QTest::newRow("empty") << "" << false;
    }
    void fiscalCodeRule()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(IsValidCodFisc(code), valid);
    }

    void vatNumberRule_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("valid");
        QTest::newRow("Milano 1") << "00743110157" << true;
        // The check digit follows the partita IVA rule: for 1234567890 the odd positions sum to
        // 25, the even positions doubled (subtracting 9 above 9) sum to 22, 47 leaves 3 to the
        // next ten, so 3.
        QTest::newRow("check digit 3") << "12345678903" << true;
        QTest::newRow("check digit wrong") << "00743110158" << false;
        QTest::newRow("two digits swapped") << "00734110157" << false;
        QTest::newRow("letter inside") << "0074311015A" << false;
        QTest::newRow("ten digits") << "0074311015" << false;
        QTest::newRow("twelve digits") << "007431101570" << false;
        QTest::newRow("blank inside") << "00743 10157" << false;
    }
    void vatNumberRule()
    {
        QFETCH(QString, number);
        QFETCH(bool, valid);
        QCOMPARE(IsValidPartitaIva(number), valid);
    }

    void taxOffices_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("office");
        // The code is the three-digit office string; the VAT dialog takes it from the eighth to
        // tenth digits, so 00743110157 gives 015 and Milano 1.
        QTest::newRow("first") << "001" << "Torino";
        QTest::newRow("Milano 1") << "015" << "Milano 1";
        QTest::newRow("accented name") << "040" << "Forl\u00EC";
        QTest::newRow("name with brackets") << "096" << "Monza (Milano 2)";
        QTest::newRow("101") << "101" << "Bologna 2";
        // Code 120 names the same office as 101, and 121 the same as 102.
        QTest::newRow("120 as 101") << "120" << "Bologna 2";
        QTest::newRow("102") << "102" << "Napoli 2";
        QTest::newRow("121 as 102") << "121" << "Napoli 2";
        // Unnamed codes return an empty string rather than failing, which is why the dialog can
        // show "di ." for them.
        QTest::newRow("000 names none") << "000" << "";
        QTest::newRow("103 names none") << "103" << "";
        QTest::newRow("119 names none") << "119" << "";
        QTest::newRow("122 names none") << "122" << "";
    }
    void taxOffices()
    {
        QFETCH(QString, code);
        QFETCH(QString, office);
        QCOMPARE(TaxOfficeName(code), office);
    }

    // Zero-padded codes 000 to 999 are tried; 104 named codes are the 102 codes from 001 to 102
    // plus 120 and 121.
    void everyOfficeCodeNamed()
    {
        int named = 0;
        for (int code = 0; code <= 999; ++code)
            if (!TaxOfficeName(QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'))).isEmpty())
                ++named;
        QCOMPARE(named, 104);
        for (int code = 1; code <= 102; ++code)
            QVERIFY(!TaxOfficeName(QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'))).isEmpty());
    }

    void cardRule_data()
    {
        QTest::addColumn<QString>("number");
        // The check value is 0 when the Luhn test fails and otherwise the first digit minus 2, so
        // Visa's 4 gives 2, MasterCard's 5 gives 3 and American Express's 3 gives 1.
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("family");
        QTest::newRow("Visa") << "4111111111111111" << 2 << "Visa";
        QTest::newRow("Visa 13 digits") << "4222222222222" << 2 << "Visa";
        QTest::newRow("MasterCard") << "5555555555554444" << 3 << "MasterCard";
        QTest::newRow("Discover") << "6011111111111117" << 4 << "Discover";
        QTest::newRow("American Express") << "378282246310005" << 1 << "American Express";
        QTest::newRow("Diners") << "30569309025904" << 1 << "Diner's Club / Carte Blanche";
        QTest::newRow("JCB") << "3530111333300000" << 1 << "JCB";
        QTest::newRow("Luhn failure") << "4111111111111112" << 0 << "";
        // This number passes Luhn, but its first digit 2 minus 2 is 0, the same value as a
        // failure, so it counts as wrong.
        QTest::newRow("passes but begins with 2") << "2223003122003222" << 0 << "";
        // A passing 3 gives 1, but CardFamily names no family for the prefix 32.
        QTest::newRow("begins with 3 then 2") << "3200000000000002" << 1 << "";
        QTest::newRow("blanks between groups skipped") << "4111 1111 1111 1111" << 2 << "Visa";
        // Only the first 20 digits are checked, so the digits after the twentieth cannot affect
        // the result.
        QTest::newRow("first 20 digits only") << "411111111111111111151234" << 2 << "Visa";
        QTest::newRow("no digit") << "ABCD" << 0 << "";
        QTest::newRow("empty") << "" << 0 << "";
    }
    void cardRule()
    {
        QFETCH(QString, number);
        QFETCH(int, check);
        QFETCH(QString, family);
        QCOMPARE(CheckCarta(number), check);
        // The family depends on both the check value and the first two characters of the raw
        // number.
        QCOMPARE(CardFamily(CheckCarta(number), number.left(2)), family);
    }

    void cardCheckOfOtherFirstDigits()
    {
        // First digit minus 2 for numbers that pass: "0" gives -2, "9" gives 7.
        QCOMPARE(CheckCarta(QStringLiteral("0000000000000000")), -2);
        QCOMPARE(CheckCarta(QStringLiteral("79927398713")), 5);
    }

    void ibanRule_data()
    {
        QTest::addColumn<QString>("iban");
        // The mod 97 remainder of the rearranged IBAN; a valid IBAN gives 1, and a character that
        // cannot be converted gives 0.
        QTest::addColumn<int>("remainder");
        QTest::newRow("Italian") << "IT60X0542811101000000123456" << 1;
        // Moving IT60 to the end adds the six digits 182960 after the account, so adding 1 to its
        // last digit adds 10^6, which is 27 mod 97, and 1 becomes 28.
        QTest::newRow("Italian altered") << "IT60X0542811101000000123457" << 28;
        QTest::newRow("British") << "GB82WEST12345698765432" << 1;
        QTest::newRow("German") << "DE89370400440532013000" << 1;
        QTest::newRow("lower case") << "it60x0542811101000000123456" << 1;
        QTest::newRow("leading word IBAN") << "IBANIL620108000000099999999" << 1;
        QTest::newRow("word IBAN further on stays") << "AE07IBAN0331234567890123456" << 0;
        QTest::newRow("sign inside") << "IT60X05428111010000001234-6" << 0;
        QTest::newRow("accented letter") << "IT60X054281110100000012345\u00C8" << 0;
    }
    void ibanRule()
    {
        QFETCH(QString, iban);
        QFETCH(int, remainder);
        // When the word IBAN stays inside the number, the exact remainder is not fixed; the test
        // only requires that it is not 1.
        if (remainder == 0 && iban.contains(QStringLiteral("IBAN")))
            QVERIFY(IbanMod97(iban) != 1);
        else
            QCOMPARE(IbanMod97(iban), remainder);
    }

    void ibanLetters()
    {
        // Letters become two digits, A as 10 and Z as 35, and digits pass through, so A9Z gives
        // 10, 9 and 35.
        QCOMPARE(IbanLettersToDigits(QStringLiteral("A9Z")), QStringLiteral("10935"));
        // IsValidIban accepts blanks between groups, and the empty string is invalid.
        QVERIFY(IsValidIban(QStringLiteral("GB82 WEST 1234 5698 7654 32")));
        QVERIFY(!IsValidIban(QString()));
    }

    // --- the dialogs --------------------------------------------------------

    void fiscalCodeDialog_data()
    {
        addDialogColumns();
        QTest::newRow("valid") << "RSSMRA85T10A562S" << "" << Information << kCfValid << false;
        QTest::newRow("substitute letters") << "RSSMRA85T10A56NH" << "" << Information << kCfValid << false;
        QTest::newRow("wrong check character") << "RSSMRA85T10A562T" << "" << Warning << kCfWrong << false;
        QTest::newRow("sign worth nothing") << "RSSMRA85T10A56:N" << "" << Warning << kCfWrong << false;
        QTest::newRow("digits where the name goes") << "123456789012345A" << "" << Warning << kCfWrong << false;
        // Blanks around the opener's value are trimmed before the length test.
        QTest::newRow("opener value trimmed") << "  RSSMRA85T10A562S " << "" << Information << kCfValid << false;
        QTest::newRow("typed lower case") << "" << "rssmra85t10a562s" << Information << kCfValid << false;
        QTest::newRow("typed with leading blank") << "" << " RSSMRA85T10A562S" << Information << kCfValid << false;
        QTest::newRow("empty") << "" << "" << Warning << kCfLength << true;
        QTest::newRow("fifteen characters") << "RSSMRA85T10A562" << "" << Warning << kCfLength << true;
        // An opener value can exceed the edit's 16-character limit, which typing never can, so it
        // reaches the length message.
        QTest::newRow("seventeen from the opener") << "RSSMRA85T10A562SX" << "" << Warning << kCfLength << true;
        // The edit refuses XYZ after the sixteenth character, so the 16 characters it keeps pass
        // the check.
        QTest::newRow("typing stops at sixteen") << "" << "RSSMRA85T10A562SXYZ" << Information << kCfValid << false;
    }
    void fiscalCodeDialog() { checkRow(Opener::FiscalCode, "frmCodFisc", " Controllo codice fiscale"); }

    void fiscalCodeButtonOpensVatCheckForDigits()
    {
        // A digits-only value, even with blanks around it, sends the fiscal-code button to the VAT
        // dialog instead.
        const Outcome got = run(Opener::FiscalCode, QStringLiteral(" 00743110157 "));
        QCOMPARE(got.dialog, QStringLiteral("frmPartitaIva"));
        QCOMPARE(got.text, kPivaValid + QStringLiteral("Milano 1."));
    }

    void vatNumberDialog_data()
    {
        addDialogColumns();
        QTest::newRow("Milano 1") << "00743110157" << "" << Information << kPivaValid + "Milano 1." << false;
        QTest::newRow("Forli") << "01234560405" << "" << Information << kPivaValid + "Forl\u00EC." << false;
        QTest::newRow("120 names Bologna 2") << "01234561205" << "" << Information << kPivaValid + "Bologna 2." << false;
        // 0123456000 gives odd positions 12 and doubled even positions 9; 21 leaves 9, so the
        // number is valid but office 000 has no name.
        QTest::newRow("office 000 named by none") << "01234560009" << "" << Information << kPivaValid + "." << false;
        QTest::newRow("office 103 named by none") << "01234561031" << "" << Information << kPivaValid + "." << false;
        QTest::newRow("check digit wrong") << "00743110158" << "" << Warning << kPivaWrong << false;
        // A letter passed by the opener bypasses the edit's digit filter; with 11 characters it
        // passes the length test and fails the check instead.
        QTest::newRow("letter from the opener is wrong, not short") << "0074311015A" << "" << Warning << kPivaWrong << false;
        // Typed letters are refused, leaving the 11 digits of the Milano 1 number.
        QTest::newRow("letters cannot be typed") << "" << "00743A1B10157" << Information << kPivaValid + "Milano 1." << false;
        QTest::newRow("empty") << "" << "" << Warning << kPivaLength << true;
        QTest::newRow("ten digits") << "0074311015" << "" << Warning << kPivaLength << true;
    }
    void vatNumberDialog() { checkRow(Opener::VatNumber, "frmPartitaIva", " Controllo partita IVA"); }

    void cardDialog_data()
    {
        addDialogColumns();
        const auto valid = [](const char* n, const char* f) { return cardValid(QLatin1String(n), QString::fromUtf8(f)); };
        QTest::newRow("Visa") << "4111111111111111" << "" << Information << valid("4111111111111111", "Visa") << false;
        QTest::newRow("MasterCard") << "5555555555554444" << "" << Information << valid("5555555555554444", "MasterCard") << false;
        QTest::newRow("Discover") << "6011111111111117" << "" << Information << valid("6011111111111117", "Discover") << false;
        QTest::newRow("American Express") << "378282246310005" << "" << Information << valid("378282246310005", "American Express") << false;
        QTest::newRow("Diners") << "30569309025904" << "" << Information << valid("30569309025904", "Diner's Club / Carte Blanche") << false;
        QTest::newRow("JCB") << "3530111333300000" << "" << Information << valid("3530111333300000", "JCB") << false;
        QTest::newRow("Luhn failure on a 4") << "4111111111111112" << "" << Warning << kCardWrong << false;
        QTest::newRow("passes but begins with 2") << "2223003122003222" << "" << Warning << kCardWrong << false;
        QTest::newRow("begins with 32") << "3200000000000002" << "" << Warning << kCardWrong << false;
        // The message repeats all 24 digits, although only the first 20 decide the result.
        QTest::newRow("whole field repeated past 20 digits") << "411111111111111111151234" << "" << Information
            << valid("411111111111111111151234", "Visa") << false;
        // Dashes, blanks and the x are refused as they are typed, so the message shows the 16
        // digits that remain.
        QTest::newRow("non-digits cannot be typed") << "" << "4111-1111 1111x1111" << Information << valid("4111111111111111", "Visa") << false;
        QTest::newRow("empty") << "" << "" << Warning << kCardEmpty << true;
        // Blanks alone count as empty, so the value is trimmed before the empty test.
        QTest::newRow("blanks only") << "   " << "" << Warning << kCardEmpty << true;
    }
    void cardDialog() { checkRow(Opener::Card, "frmCarta", " Controllo carta di credito"); }

    void ibanDialog_data()
    {
        addDialogColumns();
        QTest::newRow("valid") << "IT60X0542811101000000123456" << "" << Information << kIbanValid << false;
        QTest::newRow("altered") << "IT60X0542811101000000123457" << "" << Warning << kIbanWrong << false;
        QTest::newRow("two characters swapped") << "IT60X0542811101000000123465" << "" << Warning << kIbanWrong << false;
        QTest::newRow("typed lower case") << "" << "it60x0542811101000000123456" << Information << kIbanValid << false;
        // The length is counted with the blanks: 27 characters plus 6 blanks make 33, so the
        // length message appears.
        QTest::newRow("Italian in groups fails the length") << "IT60 X054 2811 1010 0000 0123 456" << "" << Warning << kIbanLength << true;
        // 22 characters plus 5 blanks make exactly 27, and the check then ignores the blanks, so
        // this British IBAN passes.
        QTest::newRow("British in groups is 27 long") << "GB82 WEST 1234 5698 7654 32" << "" << Information << kIbanValid << false;
        // 27 characters with the leading word removed leave a valid 23-character IBAN.
        QTest::newRow("leading word IBAN") << "IBANIL620108000000099999999" << "" << Information << kIbanValid << false;
        QTest::newRow("word IBAN further on stays") << "AE07IBAN0331234567890123456" << "" << Warning << kIbanWrong << false;
        QTest::newRow("accented letter") << "IT60X054281110100000012345\u00C8" << "" << Warning << kIbanWrong << false;
        // At 22 characters without blanks, it fails the 27-character length test.
        QTest::newRow("short") << "GB82WEST12345698765432" << "" << Warning << kIbanLength << true;
        QTest::newRow("empty") << "" << "" << Warning << kIbanLength << true;
    }
    void ibanDialog() { checkRow(Opener::Iban, "frmIban", " Controllo IBAN"); }

    void typingStopsAtTheLimit_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<int>("limit");
        QTest::newRow("fiscal code") << int(Opener::FiscalCode) << 16;
        QTest::newRow("VAT number") << int(Opener::VatNumber) << 11;
        QTest::newRow("card") << int(Opener::Card) << 30;
        QTest::newRow("IBAN") << int(Opener::Iban) << 27;
    }
    void typingStopsAtTheLimit()
    {
        QFETCH(int, opener);
        QFETCH(int, limit);
        // Forty ones are typed into an empty edit, and the edit keeps only as many as its limit.
        const Outcome got = run(Opener(opener), QString(), QString(40, u'1'));
        QCOMPARE(got.editText.size(), limit);
    }

    // Reuses the same rows; only the opener column is read.
    void enterMovesToControlla_data() { typingStopsAtTheLimit_data(); }
    void enterMovesToControlla()
    {
        QFETCH(int, opener);
        m_seam->clear();
        bool onControlla = false;
        m_seam->onModal([&](QDialog* d) {
            QLineEdit* edit = d->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^txt"))).value(0);
            QTest::keyClick(edit, Qt::Key_Return);
            // Enter in the edit must hand focus to "Controlla" without pressing it.
            onControlla = d->focusWidget() == Control(d, QStringLiteral("btnControlla"));
            return d->result();
        });
        open(Opener(opener), QString());
        QVERIFY(onControlla);
        QVERIFY(m_seam->messages.isEmpty());  // Enter itself checks nothing
    }

    // The focus that Enter hands to "Controlla" is there to be used: a
    // second Enter runs the check.
    void secondEnterRunsTheCheck_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("fiscal code") << int(Opener::FiscalCode) << "RSSMRA85T10A562S" << kCfValid;
        QTest::newRow("VAT number") << int(Opener::VatNumber) << "00743110157" << kPivaValid + "Milano 1.";
        // An empty card field needs no valid number to prove that the check ran; the empty message
        // is enough.
        QTest::newRow("card, empty") << int(Opener::Card) << "" << kCardEmpty;
        QTest::newRow("IBAN") << int(Opener::Iban) << "IT60X0542811101000000123456" << kIbanValid;
    }
    void secondEnterRunsTheCheck()
    {
        QFETCH(int, opener);
        QFETCH(QString, value);
        QFETCH(QString, text);
        m_seam->clear();
        m_seam->onModal([&](QDialog* d) {
            QLineEdit* edit = d->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^txt"))).value(0);
            QTest::keyClick(edit, Qt::Key_Return);
            // The second Enter goes to whatever now has focus, and it must run the same check as a
            // click.
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
            return d->result();
        });
        open(Opener(opener), value);
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->lastMessage().text, text);
    }

    // A paste longer than the edit keeps what fits, as a maximum length
    // does; an over-long value from the opener can still be shortened.
    void pasteKeepsWhatFits_data()
    {
        QTest::addColumn<int>("opener");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("IBAN with a trailing blank")
            << int(Opener::Iban) << "" << "IT60X0542811101000000123456 " << "IT60X0542811101000000123456";
        QTest::newRow("fiscal code too long")
            << int(Opener::FiscalCode) << "" << "RSSMRA85T10A562SXYZ" << "RSSMRA85T10A562S";
        QTest::newRow("VAT number after two digits")
            << int(Opener::VatNumber) << "" << "00743110157999" << "00743110157";
        QTest::newRow("full field takes nothing")
            << int(Opener::Card) << QString(30, u'4') << "123" << QString(30, u'4');
        QTest::newRow("over-long opener value shortened")
            << int(Opener::FiscalCode) << "RSSMRA85T10A562SX" << "<Backspace>" << "RSSMRA85T10A562S";
    }
    void pasteKeepsWhatFits()
    {
        QFETCH(int, opener);
        QFETCH(QString, value);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        m_seam->clear();
        QString text;
        m_seam->onModal([&](QDialog* d) {
            QLineEdit* edit = d->findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^txt"))).value(0);
            edit->setCursorPosition(edit->text().size());
            if (pasted == QStringLiteral("<Backspace>"))
                QTest::keyClick(edit, Qt::Key_Backspace);
            else
                edit->insert(pasted);
            text = edit->text();
            return d->result();
        });
        open(Opener(opener), value);
        QCOMPARE(text, kept);
    }

    void closeWritesNothing()
    {
        m_seam->clear();
        m_seam->onModal([](QDialog* d) {
            Click(d, QStringLiteral("btnChiudi"));
            // Returns -1 when the click left the dialog visible, otherwise the dialog's result.
            return d->isVisible() ? -1 : d->result();
        });
        OpenFiscalCodeCheck(&m_owner, QStringLiteral("RSSMRA85T10A562S"));
        QVERIFY(m_seam->messages.isEmpty());
        // Closing must record the one modal and no message box.
        QCOMPARE(m_seam->modals.size(), 1);
    }
};

QTEST_MAIN(TestCheckDialogs)
#include "tst_checkdialogs.moc"
