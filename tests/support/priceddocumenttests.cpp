/*
 * Runs the checks shared by priced documents on a session that m_make creates afresh for each
 * case. The checks cover line arithmetic through cmdCalcola, the keys that empty computed amounts,
 * the Enter ring, the page arrows, the rewrite on leaving a field, field widths, the code-check
 * buttons, and how closing treats Numerazione.ini. Each case drives the document through
 * PricedSession's click, fill, text and focused helpers. SetControlText stands for a paste or a
 * program write, which no key rule sees. Data functions give one row per variant, and each test
 * reads its row with QFETCH.
 */
#include "priceddocumenttests.h"

#include "editortests.h"
#include "fixtures.h"

#include "ui/controls.h"
#include "core/fileaccess.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

namespace motrivo::test {

void PricedDocumentTests::calculationTyped_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QStringList>("typed");  // quantity, price, discount
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    // The totals are in kPricedTotals order and are compared as a whole list.
    QTest::addColumn<QStringList>("totals");
    // The amount is 7 × 1,99 = 13,93, less 15%, giving 11,8405 with four decimals. VAT is 22% of
    // 11,84, which is 2,6048, shown as 2,60. The total 14,45 is 11,8405 × 1,22 = 14,4454 rounded
    // once, not 11,84 + 2,60.
    QTest::newRow("11,8405 at 22") << 1 << QStringList{"7", "1,99", "15"} << "22" << "11,8405"
                                   << QStringList{"11,84", "2,60", "14,45", "0,00", "14,45"};
    // A 150% discount gives 10 − 15 = −5,00, so negative amounts and a negative VAT of −1,10 are
    // carried into every total.
    QTest::newRow("discount 150 at 22") << 3 << QStringList{"1", "10", "150"} << "22" << "-5,00"
                                        << QStringList{"-5,00", "-1,10", "-6,10", "0,00", "-6,10"};
    QTest::newRow("0,125 at 22, on page 6") << 30 << QStringList{"1", "0,125", ""} << "22" << "0,125"
                                            << QStringList{"0,13", "0,03", "0,15", "0,00", "0,15"};
}

void PricedDocumentTests::calculationTyped()
{
    QFETCH(int, line);
    QFETCH(QStringList, typed);
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(QStringList, totals);
    // Each case makes its own session, which the unique_ptr releases when the case ends.
    const std::unique_ptr<PricedSession> session = m_make();
    PricedSession& q = *session;
    q.document()->setFocus();
    for (int k = 1; k < (line - 1) / 5 + 1; ++k)
        QVERIFY(q.click(QStringLiteral("imgAvanti_") + QChar(u'A' + k - 1)));
    q.fill(Line("txtQuant", line), typed[0]);
    q.fill(Line("txtPrezzo", line), typed[1]);
    // An empty discount is skipped rather than filled with empty text.
    if (!typed[2].isEmpty())
        q.fill(Line("txtPercSconto", line), typed[2]);
    // The rate is typed with raw key clicks after the focus moves there, so its key rules see each
    // character.
    q.document()->findChild<QLineEdit*>("txtPercIva")->setFocus();
    QTest::keyClicks(q.document()->findChild<QLineEdit*>("txtPercIva"), rate);
    QVERIFY(q.click("cmdCalcola"));
    QCOMPARE(q.text(Line("txtImporto", line)), amount);
    QCOMPARE(q.texts(kPricedTotals), totals);
    // The calculation must show no message.
    QCOMPARE(q.takeMessage(), QString());
}

// After a calculation: what a key in each field empties.
void PricedDocumentTests::keysEmptyAmounts_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("amountEmptied");
    QTest::addColumn<bool>("totalsEmptied");
    QTest::newRow("Enter in a price") << "txtPrezzo02" << int(Qt::Key_Return) << true << true;
    QTest::newRow("Left in a price") << "txtPrezzo02" << int(Qt::Key_Left) << true << true;
    QTest::newRow("swallowed letter in a quantity") << "txtQuant02" << int(Qt::Key_X) << true << true;
    QTest::newRow("digit in a discount") << "txtPercSconto02" << int(Qt::Key_5) << true << true;
    QTest::newRow("Tab in a price passes, empties nothing") << "txtPrezzo02" << int(Qt::Key_Tab) << false
                                                            << false;
    QTest::newRow("letter in a code") << "txtCodice02" << int(Qt::Key_A) << false << false;
    QTest::newRow("letter in a description") << "txtDesc02" << int(Qt::Key_A) << false << false;
    QTest::newRow("refused letter in the rate: totals only") << "txtPercIva" << int(Qt::Key_X) << false << true;
}

void PricedDocumentTests::keysEmptyAmounts()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(bool, amountEmptied);
    QFETCH(bool, totalsEmptied);
    const std::unique_ptr<PricedSession> session = m_make();
    PricedSession& q = *session;
    for (int n : {1, 2}) {
        // Two lines of 2 × 10 give 20,00 each and a document total of 40,00.
        SetControlText(q.document(), Line("txtQuant", n), "2");
        SetControlText(q.document(), Line("txtPrezzo", n), "10");
    }
    QVERIFY(q.click("cmdCalcola"));
    QCOMPARE(q.text("txtTotFattura"), QStringLiteral("40,00"));
    // Text the program sets empties nothing.
    SetControlText(q.document(), "txtPrezzo02", "10,00");
    QCOMPARE(q.text("txtImporto02"), QStringLiteral("20,00"));

    QWidget* field = Control(q.document(), control);
    field->setFocus();
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(q.text("txtImporto02").isEmpty(), amountEmptied);
    QCOMPARE(q.text("txtImporto01"), QStringLiteral("20,00"));
    for (const QString& total : kPricedTotals)
        QCOMPARE(q.text(total).isEmpty(), totalsEmptied);
    // The rate keeps its text even when a refused letter there empties the totals.
    QCOMPARE(q.text("txtPercIva"), QStringLiteral("0"));
}

void PricedDocumentTests::enterRing()
{
    const std::unique_ptr<PricedSession> session = m_make();
    PricedSession& q = *session;
    Control(q.document(), "txtDitta")->setFocus();
    QStringList visited;
    // Twenty-three Enter presses walk the header ring from txtDitta. The last press must land back
    // on txtDitta, and the twenty-second (index 21) on txtNote, coming from txtIban. txtPercIva
    // never appears in the walk.
    for (int i = 0; i < 23; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        visited << q.focused();
    }
    QCOMPARE(visited.last(), QStringLiteral("txtDitta"));
    QVERIFY(!visited.contains("txtPercIva"));
    QCOMPARE(visited.at(21), QStringLiteral("txtNote"));  // from txtIban
    // Although txtPercIva is outside the ring, Enter there still moves the focus to txtNote.
    Control(q.document(), "txtPercIva")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(q.focused(), QStringLiteral("txtNote"));
    // A line's chain ends at its exemption box.
    Control(q.document(), "txtQuant05")->setFocus();
    QStringList line;
    // Six presses from txtQuant05 pass four fields and then reach chkEs05. The sixth press shows
    // that Enter on the exemption box keeps the focus there.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        line << q.focused();
    }
    QCOMPARE(line, (QStringList{"txtCodice05", "txtDesc05", "txtPrezzo05", "txtPercSconto05", "chkEs05",
                                "chkEs05"}));
}

void PricedDocumentTests::pageArrows_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("focus");
    // Each arrow's letter names its page. A page's first quantity is txtQuant(5n−4): txtQuant06
    // for page 2, txtQuant26 for page 6.
    QTest::newRow("forward from page 1") << QStringList{"imgAvanti_A"} << "grpPage02" << "txtQuant06";
    QTest::newRow("to page 6") << QStringList{"imgAvanti_A", "imgAvanti_B", "imgAvanti_C", "imgAvanti_D",
                                              "imgAvanti_E"}
                               << "grpPage06" << "txtQuant26";
    // imgAvanti_F, the forward arrow of the last page, leaves page 6 and its focus as they were.
    QTest::newRow("forward of page 6 is inert")
        << QStringList{"imgAvanti_A", "imgAvanti_B", "imgAvanti_C", "imgAvanti_D", "imgAvanti_E", "imgAvanti_F"}
        << "grpPage06" << "txtQuant26";
    QTest::newRow("back from page 2") << QStringList{"imgAvanti_A", "imgIndietro_B"} << "grpPage01"
                                      << "txtQuant01";
    // Back on page 1 moves nothing, so the focus stays where the new session left it, on
    // txtCliente.
    QTest::newRow("back of page 1 is inert") << QStringList{"imgIndietro_A"} << "grpPage01" << "txtCliente";
}

void PricedDocumentTests::pageArrows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, page);
    QFETCH(QString, focus);
    const std::unique_ptr<PricedSession> session = m_make();
    PricedSession& q = *session;
    for (const QString& arrow : clicks)
        QVERIFY(q.click(arrow));
    QCOMPARE(q.page(), page);
    QCOMPARE(q.focused(), focus);
}

// Leaving a field rewrites what was typed or pasted into it: figures
// normalised, the customer's province upper-cased; the other fields
// keep their text as it is.
void PricedDocumentTests::leaveRules_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::newRow("quantity loses a trailing zero") << "txtQuant02" << "2,50" << "2,5";
    QTest::newRow("quantity pasted unreadable: empty") << "txtQuant02" << "abc" << "";
    // Quantities keep at most four decimals: ',12345' reads as 0,12345 and rounds to 0,1235, while
    // '2,50' drops its trailing zero.
    QTest::newRow("quantity rounded to four") << "txtQuant02" << ",12345" << "0,1235";
    QTest::newRow("price gains two decimals") << "txtPrezzo02" << "10" << "10,00";
    // Prices show at least two and at most four decimals; unreadable text becomes 0,00, but an
    // empty price stays empty.
    QTest::newRow("price keeps four") << "txtPrezzo02" << "1,23456" << "1,2346";
    QTest::newRow("price pasted unreadable: zero") << "txtPrezzo02" << "abc" << "0,00";
    QTest::newRow("price blank stays blank") << "txtPrezzo02" << "" << "";
    QTest::newRow("discount loses its zero decimals") << "txtPercSconto02" << "10,0" << "10";
    QTest::newRow("rate loses its zero decimals") << "txtPercIva" << "22,0" << "22";
    QTest::newRow("rate pasted unreadable: empty") << "txtPercIva" << "x" << "";
    // Only the customer's province is trimmed and upper-cased; the issuer's province keeps its
    // case.
    QTest::newRow("customer's province trimmed and upper-cased") << "txtProvCliente" << " mi" << "MI";
    QTest::newRow("issuer's province left as it is") << "txtProvDitta" << "mi" << "mi";
    QTest::newRow("code left as it is") << "txtCodice02" << " a1 " << " a1 ";
    QTest::newRow("customer left as it is") << "txtCliente" << " Rossi " << " Rossi ";
    QTest::newRow("number left as it is") << "txtNumFatt" << " 12 " << " 12 ";
}

void PricedDocumentTests::leaveRules()
{
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, left);
    const std::unique_ptr<PricedSession> session = m_make();
    PricedSession& q = *session;
    QWidget* field = Control(q.document(), control);
    field->setFocus();
    QCOMPARE(q.focused(), control);
    // As a paste would put it there: whole, past every key rule.
    SetControlText(q.document(), control, text);
    // Tab leaves the field and triggers the rewrite. The focus must have moved, or the text check
    // would prove nothing.
    QTest::keyClick(field, Qt::Key_Tab);
    QVERIFY(q.focused() != control);
    QCOMPARE(q.text(control), left);
}

// Each field takes what the user types or pastes up to its width: one
// character more is refused, and a paste that would pass the width is
// refused whole. Text the program writes stays whole on screen.
void PricedDocumentTests::maximumLengths_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("width");
    QTest::newRow("issuer") << "txtDitta" << 50;
    QTest::newRow("issuer's postal code") << "txtCapDitta" << 12;
    QTest::newRow("issuer's province") << "txtProvDitta" << 2;
    QTest::newRow("issuer's VAT number") << "txtIvaDitta" << 30;
    QTest::newRow("issuer's free line") << "txtLibero02" << 50;
    QTest::newRow("customer's province") << "txtProvCliente" << 2;
    QTest::newRow("customer's fiscal code") << "txtCodFiscCliente" << 30;
    QTest::newRow("references") << "txtRiferimenti" << 50;
    QTest::newRow("number") << "txtNumFatt" << 30;
    QTest::newRow("date") << "txtData" << 20;
    QTest::newRow("IBAN") << "txtIban" << 50;
    QTest::newRow("note") << "txtNote" << 250;
    QTest::newRow("rate") << "txtPercIva" << 10;
    QTest::newRow("quantity") << "txtQuant03" << 6;
    QTest::newRow("code") << "txtCodice03" << 20;
    QTest::newRow("description") << "txtDesc03" << 55;
    QTest::newRow("price") << "txtPrezzo03" << 10;
    QTest::newRow("discount") << "txtPercSconto03" << 6;
}

void PricedDocumentTests::maximumLengths()
{
    QFETCH(QString, control);
    QFETCH(int, width);
    const std::unique_ptr<PricedSession> session = m_make();
    PricedSession& q = *session;
    QWidget* field = Control(q.document(), control);
    auto* combo = qobject_cast<QComboBox*>(field);
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
    QVERIFY(edit);
    field->setFocus();
    // Digits pass every key rule of the table.
    QTest::keyClicks(edit, QString(width + 1, u'1'));
    // Of the width + 1 ones sent, the last is refused; for a province of width 2 the field ends as
    // '11'.
    QCOMPARE(edit->text(), QString(width, u'1'));

    // With two places left, a three-character paste is refused whole and a two-character paste
    // fills the field exactly. For width 2 the field starts empty and ends as '23'.
    SetControlText(q.document(), control, QString(width - 2, u'1'));
    edit->end(false);
    // This goes through the application clipboard, so its previous content is replaced.
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    edit->paste();
    QCOMPARE(edit->text(), QString(width - 2, u'1'));
    QGuiApplication::clipboard()->setText(QStringLiteral("23"));
    edit->paste();
    QCOMPARE(edit->text(), QString(width - 2, u'1') + QStringLiteral("23"));

    SetControlText(q.document(), control, QString(width + 5, u'1'));
    QCOMPARE(edit->text(), QString(width + 5, u'1'));
}

// The code buttons send a code of digits alone to the VAT-number check
// and anything else to the fiscal-code check; the VAT buttons always
// to the VAT-number check. Each hands over its field trimmed.
void PricedDocumentTests::checkButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("handed");
    const QString vat = QStringLiteral("frmPartitaIva");
    const QString fiscal = QStringLiteral("frmCodFisc");
    QTest::newRow("issuer's fiscal code") << "btnCodFiscDitta" << "txtCodFiscDitta" << "RSSMRA80A01H501U"
                                          << fiscal << "RSSMRA80A01H501U";
    // ' 01234567890 ' trimmed is all digits, so it goes to the VAT check as 01234567890.
    QTest::newRow("issuer's code of digits") << "btnCodFiscDitta" << "txtCodFiscDitta" << " 01234567890 " << vat
                                             << "01234567890";
    // An empty code has no digits, so it goes to the fiscal-code check, which receives empty text.
    QTest::newRow("issuer's empty code") << "btnCodFiscDitta" << "txtCodFiscDitta" << "" << fiscal << "";
    QTest::newRow("customer's fiscal code") << "btnCodFiscCliente" << "txtCodFiscCliente" << "VRD 12" << fiscal
                                            << "VRD 12";
    QTest::newRow("customer's code of digits") << "btnCodFiscCliente" << "txtCodFiscCliente" << "0123" << vat
                                               << "0123";
    QTest::newRow("issuer's VAT number") << "btnIvaDitta" << "txtIvaDitta" << " 0123 " << vat << "0123";
    // The VAT buttons pass letters too: 'ABC' still reaches the VAT check.
    QTest::newRow("customer's VAT number") << "btnIvaCliente" << "txtIvaCliente" << "ABC" << vat << "ABC";
}

void PricedDocumentTests::checkButtons()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, code);
    QFETCH(QString, dialog);
    QFETCH(QString, handed);
    const std::unique_ptr<PricedSession> session = m_make();
    PricedSession& q = *session;
    SetControlText(q.document(), field, code);
    QString seen;
    // The hook reads the code field of whichever dialog the row expects and rejects the dialog;
    // the dialog's name is checked separately against modals.
    q.seam()->onModal([&](QDialog* d) {
        seen = ControlText(d, dialog == u"frmCodFisc" ? "txtCodFisc" : "txtPartitaIva");
        return int(QDialog::Rejected);
    });
    QVERIFY(q.click(button));
    // Exactly one dialog must open per click.
    QCOMPARE(q.seam()->modals.size(), 1);
    QCOMPARE(q.seam()->modals.value(0).name, dialog);
    QCOMPARE(seen, handed);
    // The document's own field keeps its untrimmed text; only the copy handed over is trimmed.
    QCOMPARE(q.text(field), code);
}

void PricedDocumentTests::failingStoreKeepsTheWindowOpen()
{
    const std::unique_ptr<PricedSession> session = m_make();
    PricedSession& q = *session;
    // A folder at the path makes writing Numerazione.ini fail when the document closes.
    QVERIFY(QDir().mkpath(q.path("Numerazione.ini")));  // a folder where the file must be written
    q.document()->close();
    // The close is refused: the error names the path, the window stays visible, and the folder is
    // left in place.
    QCOMPARE(q.takeMessage(), "error: Unable to write to " + q.path("Numerazione.ini"));
    QVERIFY(q.document()->isVisible());
    QVERIFY(QFileInfo(q.path("Numerazione.ini")).isDir());
}

// A showing that could not read "Ditta Emittente" has nothing of the
// company's to write back: its closing leaves the file alone, even when the
// file reads again by then and the user typed into the issuer's fields.
void PricedDocumentTests::unreadIssuerBlockNeverWritten_data()
{
    QTest::addColumn<bool>("folder");    // a folder in the file's place, else the system refuses to open it
    QTest::addColumn<bool>("restored");  // the file is back before the editor closes
    QTest::newRow("open refused, then readable") << false << true;
    QTest::newRow("a folder in its place, then the file") << true << true;
    QTest::newRow("a folder in its place throughout") << true << false;
}

void PricedDocumentTests::unreadIssuerBlockNeverWritten()
{
    QFETCH(bool, folder);
    QFETCH(bool, restored);
    const std::unique_ptr<PricedSession> session = m_make();
    PricedSession& q = *session;
    const QString path = q.path("Numerazione.ini");
    const QByteArray company("[Ditta Emittente]\r\nNome=Officina Rossi\r\nIban=IT60X\r\nAliquota Iva=22\r\n");
    // Hiding first lets showAgain read the file afresh, under either the injected open fault or
    // the folder.
    q.document()->hide();
    if (folder) {
        QVERIFY(QDir().mkpath(path));
    } else {
        WriteFile(path, company);
        // The file exists with the company block, but opening it is made to fail.
        InjectFileFault(FileFault::FailedOpen, QStringLiteral("Numerazione.ini"));
    }
    const bool shown = q.showAgain();
    // Faults are cleared right after showing, so only the read at showing fails and the close
    // would find the file writable.
    ClearFileFaults();
    QVERIFY(shown);
    QCOMPARE(q.takeMessage(), "error: " + MsgArchiveAccess);
    // The file is put back before closing, so a write would now succeed; the case proves that none
    // happens.
    if (folder && restored) {
        QVERIFY(QDir(path).removeRecursively());
        WriteFile(path, company);
    }
    // A new issuer name gives the close something it could write.
    q.fill("txtDitta", "Officina Verdi");
    q.document()->close();
    QCOMPARE(q.takeMessage(), QString());
    QVERIFY(!q.document()->isVisible());
    if (!restored) {
        // With the folder kept, the path must still be a folder, with nothing written over it.
        QVERIFY(QFileInfo(path).isDir());
        return;
    }
    // The bytes must match exactly, so even a rewrite in another layout would fail this check.
    QCOMPARE(ReadFile(path), company);

    // A showing that reads the block writes it back on closing.
    QVERIFY(q.showAgain());
    // This showing reads the block, so the field shows the stored name.
    QCOMPARE(q.text("txtDitta"), QStringLiteral("Officina Rossi"));
    q.fill("txtDitta", "Officina Verdi");
    q.document()->close();
    QCOMPARE(q.takeMessage(), QString());
    QCOMPARE(IniFile::load(path).value(QStringLiteral("Ditta Emittente"), QStringLiteral("Nome")),
             QStringLiteral("Officina Verdi"));
    // A key the user did not touch, Iban, survives the write-back.
    QCOMPARE(IniFile::load(path).value(QStringLiteral("Ditta Emittente"), QStringLiteral("Iban")),
             QStringLiteral("IT60X"));
}

}  // namespace motrivo::test
