// The quote editor as its user meets it: lines typed and calculated, the
// keys that empty amounts, the Enter ring, the pages, numbering and saving
// byte for byte, a save whose totals fail, browsing a hand-made archive and
// the issuer block kept in "Numerazione.ini".
#include "editortests.h"
#include "fixtures.h"
#include "listsession.h"
#include "pricedsession.h"

#include "common/controls.h"
#include "common/listwindow.h"
#include "common/messages.h"
#include "common/registry.h"
#include "common/schedadocumento.h"
#include "common/text.h"
#include "common/windownames.h"
#include "quotes/preventivibrevi.h"
#include "registries/schede.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

constexpr int kSize = 4886;
enum Offset { NumFatt = 0, Data = 31, Ditta = 52, Cliente = 385, Riferimenti = 616, Banca = 718, Veicolo = 820,
              Quant = 1086,
              Prezzo = 3606, Importo = 4146, Es = 4476, TotImponibile = 4566, PercIva = 4577, TotFattura = 4621,
              Saldata = 4883 };

const QStringList& kTotals = kPricedTotals;

// The quote editor shown on its own program folder.
class Quote : public PricedSession {
public:
    explicit Quote(const QByteArray& numbering = {}, const QByteArray& archive = {})
        : PricedSession(QDateTime(QDate(2024, 3, 5), QTime(9, 0)), [] { return new TfrmPreventiviBrevi; },
                        {{QStringLiteral("Numerazione.ini"), numbering}, {QLatin1String(kQuoteArchive), archive}})
    {
    }
    TfrmPreventiviBrevi* editor() const { return static_cast<TfrmPreventiviBrevi*>(document()); }
};

QByteArray QuoteRecord(const QByteArray& number, const QList<std::pair<int, QByteArray>>& more = {})
{
    QList<std::pair<int, QByteArray>> fields = {{NumFatt, number}, {Data, "01/02/2024"}, {Cliente, "Rossi"}};
    return RecordImage(kSize, fields + more);
}

}  // namespace

class TestPreventiviBrevi : public QObject {
    Q_OBJECT

private slots:
    void showsABlankQuote()
    {
        Quote q;
        QCOMPARE(q.editor()->objectName(), QStringLiteral("frmPreventiviBrevi"));
        QCOMPARE(q.editor()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Emissione Preventivi"));
        QCOMPARE(q.text("panInfo"), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(q.text("lblInizio"), QStringLiteral("1"));
        QCOMPARE(q.page(), QStringLiteral("grpPage01"));
        QCOMPARE(q.focused(), QStringLiteral("txtCliente"));
        QCOMPARE(q.text("chkSaldata"), QStringLiteral("In sospeso"));
    }

    void calculationTyped_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("typed");  // quantity, price, discount
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("11,8405 at 22") << 1 << QStringList{"7", "1,99", "15"} << "22" << "11,8405"
                                       << QStringList{"11,84", "2,60", "14,45", "0,00", "14,45"};
        QTest::newRow("discount 150 at 22") << 3 << QStringList{"1", "10", "150"} << "22" << "-5,00"
                                            << QStringList{"-5,00", "-1,10", "-6,10", "0,00", "-6,10"};
        QTest::newRow("0,125 at 22, on page 6") << 30 << QStringList{"1", "0,125", ""} << "22" << "0,125"
                                                << QStringList{"0,13", "0,03", "0,15", "0,00", "0,15"};
    }
    void calculationTyped()
    {
        QFETCH(int, line);
        QFETCH(QStringList, typed);
        QFETCH(QString, rate);
        QFETCH(QString, amount);
        QFETCH(QStringList, totals);
        Quote q;
        q.editor()->setFocus();
        for (int k = 1; k < (line - 1) / 5 + 1; ++k)
            QVERIFY(q.click(QStringLiteral("imgAvanti_") + QChar(u'A' + k - 1)));
        q.fill(Line("txtQuant", line), typed[0]);
        q.fill(Line("txtPrezzo", line), typed[1]);
        if (!typed[2].isEmpty())
            q.fill(Line("txtPercSconto", line), typed[2]);
        q.editor()->findChild<QLineEdit*>("txtPercIva")->setFocus();
        QTest::keyClicks(q.editor()->findChild<QLineEdit*>("txtPercIva"), rate);
        QVERIFY(q.click("cmdCalcola"));
        QCOMPARE(q.text(Line("txtImporto", line)), amount);
        QCOMPARE(q.texts(kTotals), totals);
        QCOMPARE(q.takeMessage(), QString());
    }

    // After a calculation: what a key in each field empties.
    void keysEmptyAmounts_data()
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
    void keysEmptyAmounts()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(bool, amountEmptied);
        QFETCH(bool, totalsEmptied);
        Quote q;
        for (int n : {1, 2}) {
            SetControlText(q.editor(), Line("txtQuant", n), "2");
            SetControlText(q.editor(), Line("txtPrezzo", n), "10");
        }
        QVERIFY(q.click("cmdCalcola"));
        QCOMPARE(q.text("txtTotFattura"), QStringLiteral("40,00"));
        // Text the program sets empties nothing.
        SetControlText(q.editor(), "txtPrezzo02", "10,00");
        QCOMPARE(q.text("txtImporto02"), QStringLiteral("20,00"));

        QWidget* field = Control(q.editor(), control);
        field->setFocus();
        QTest::keyClick(field, Qt::Key(key));
        QCOMPARE(q.text("txtImporto02").isEmpty(), amountEmptied);
        QCOMPARE(q.text("txtImporto01"), QStringLiteral("20,00"));
        for (const QString& total : kTotals)
            QCOMPARE(q.text(total).isEmpty(), totalsEmptied);
        QCOMPARE(q.text("txtPercIva"), QStringLiteral("0"));
    }

    void enterRing()
    {
        Quote q;
        Control(q.editor(), "txtDitta")->setFocus();
        QStringList visited;
        for (int i = 0; i < 23; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            visited << q.focused();
        }
        QCOMPARE(visited.last(), QStringLiteral("txtDitta"));
        QVERIFY(!visited.contains("txtPercIva"));
        QCOMPARE(visited.at(21), QStringLiteral("txtNote"));  // from txtIban
        Control(q.editor(), "txtPercIva")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(q.focused(), QStringLiteral("txtNote"));
        // A line's chain ends at its exemption box.
        Control(q.editor(), "txtQuant05")->setFocus();
        QStringList line;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            line << q.focused();
        }
        QCOMPARE(line, (QStringList{"txtCodice05", "txtDesc05", "txtPrezzo05", "txtPercSconto05", "chkEs05",
                                    "chkEs05"}));
    }

    void pageArrows_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("focus");
        QTest::newRow("forward from page 1") << QStringList{"imgAvanti_A"} << "grpPage02" << "txtQuant06";
        QTest::newRow("to page 6") << QStringList{"imgAvanti_A", "imgAvanti_B", "imgAvanti_C", "imgAvanti_D",
                                                  "imgAvanti_E"}
                                   << "grpPage06" << "txtQuant26";
        QTest::newRow("forward of page 6 is inert")
            << QStringList{"imgAvanti_A", "imgAvanti_B", "imgAvanti_C", "imgAvanti_D", "imgAvanti_E", "imgAvanti_F"}
            << "grpPage06" << "txtQuant26";
        QTest::newRow("back from page 2") << QStringList{"imgAvanti_A", "imgIndietro_B"} << "grpPage01"
                                          << "txtQuant01";
        QTest::newRow("back of page 1 is inert") << QStringList{"imgIndietro_A"} << "grpPage01" << "txtCliente";
    }
    void pageArrows()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, page);
        QFETCH(QString, focus);
        Quote q;
        for (const QString& arrow : clicks)
            QVERIFY(q.click(arrow));
        QCOMPARE(q.page(), page);
        QCOMPARE(q.focused(), focus);
    }

    // Each row is named after the control the pointer moves onto.
    void hints_data()
    {
        QTest::addColumn<QString>("hint");
        QTest::newRow("cmdNuovo") << QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo.");
        QTest::newRow("cmdCalcola") << QStringLiteral("Effettua il calcolo dei totali.");
        QTest::newRow("chkEs17") << QStringLiteral("Contrassegna come articolo esente da IVA.");
        QTest::newRow("chkSaldata") << QStringLiteral("Contrassegna come preventivo in sospeso.");
        QTest::newRow("impMag12") << QStringLiteral("Importa i dati dell'articolo dal magazzino.");
        QTest::newRow("imgAvanti_C") << QStringLiteral("Visualizza i prossimi cinque articoli.");
        QTest::newRow("imgIndietro_F") << QStringLiteral("Visualizza i cinque articoli precedenti.");
        QTest::newRow("cmdSospese") << QStringLiteral("Visualizza il riepilogo dei preventivi in sospeso.");
        QTest::newRow("btnCancDitta") << QStringLiteral("Cancella i dati della Ditta emittente.");
        QTest::newRow("imgAvanti_F") << QStringLiteral("");
    }
    void hints()
    {
        QFETCH(QString, hint);
        Quote q;
        PointerEnters(q.editor());  // the background first: the ready text goes
        PointerEnters(Control(q.editor(), QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(q.text("panInfo"), hint);
    }

    void numbering_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("number");
        QTest::newRow("no settings, empty archive") << QByteArray() << 0 << "1";
        QTest::newRow("100 + 7") << QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=100\r\n") << 7 << "107";
        QTest::newRow("blank start") << QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=   \r\n") << 2 << "3";
        QTest::newRow("start not a number") << QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=abc\r\n") << 0
                                            << "";
    }
    void numbering()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, records);
        QFETCH(QString, number);
        QByteArray archive;
        for (int n = 1; n <= records; ++n)
            archive += QuoteRecord(QByteArray::number(n));
        Quote q(ini, archive);
        q.fill("txtCliente", "Bianchi");
        QVERIFY(q.click("cmdNuovo"));
        if (number.isEmpty()) {
            QCOMPARE(q.takeMessage(), "error: " + MsgArchiveAccess);
            QCOMPARE(q.text("txtCliente"), QStringLiteral("Bianchi"));  // the window as it was
            return;
        }
        QCOMPARE(q.takeMessage(), QString());
        QCOMPARE(q.text("txtNumFatt"), number);
        QCOMPARE(q.text("txtData"), QStringLiteral("05/03/2024"));
        QCOMPARE(q.text("txtCliente"), QString());
        QCOMPARE(q.focused(), QStringLiteral("txtCliente"));
    }

    void checksInOrder_data()
    {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all empty: the customer first") << "" << "" << "" << "warning: " + MsgCustomerRequired
                                                       << "txtCliente";
        QTest::newRow("number") << "Rossi" << "  " << "01/02/2024"
                                << QString::fromUtf8("warning: Attenzione: per salvare la scheda è necessario "
                                                     "indicare il numero del preventivo.")
                                << "txtNumFatt";
        QTest::newRow("date") << "Rossi" << "1" << ""
                              << QString::fromUtf8("warning: Attenzione: per salvare la scheda è necessario "
                                                   "indicare la data del preventivo.")
                              << "txtData";
        QTest::newRow("31/02/2024") << "Rossi" << "1" << "31/02/2024" << "warning: " + MsgInvalidDate << "txtData";
    }
    void checksInOrder()
    {
        QFETCH(QString, cliente);
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Quote q;
        SetControlText(q.editor(), "txtCliente", cliente);
        SetControlText(q.editor(), "txtNumFatt", number);
        SetControlText(q.editor(), "txtData", date);
        QVERIFY(q.click("cmdSalva"));
        QCOMPARE(q.takeMessage(), message);
        QCOMPARE(q.focused(), focus);
        QVERIFY(ReadFile(q.path(kQuoteArchive)).isEmpty());
    }

    // Leaving a field rewrites what was typed or pasted into it: figures
    // normalised, the customer's province upper-cased; the other fields
    // keep their text as it is.
    void leaveRules_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("left");
        QTest::newRow("quantity loses a trailing zero") << "txtQuant02" << "2,50" << "2,5";
        QTest::newRow("quantity pasted unreadable: empty") << "txtQuant02" << "abc" << "";
        QTest::newRow("quantity rounded to four") << "txtQuant02" << ",12345" << "0,1235";
        QTest::newRow("price gains two decimals") << "txtPrezzo02" << "10" << "10,00";
        QTest::newRow("price keeps four") << "txtPrezzo02" << "1,23456" << "1,2346";
        QTest::newRow("price pasted unreadable: zero") << "txtPrezzo02" << "abc" << "0,00";
        QTest::newRow("price blank stays blank") << "txtPrezzo02" << "" << "";
        QTest::newRow("discount loses its zero decimals") << "txtPercSconto02" << "10,0" << "10";
        QTest::newRow("rate loses its zero decimals") << "txtPercIva" << "22,0" << "22";
        QTest::newRow("rate pasted unreadable: empty") << "txtPercIva" << "x" << "";
        QTest::newRow("customer's province trimmed and upper-cased") << "txtProvCliente" << " mi" << "MI";
        QTest::newRow("issuer's province left as it is") << "txtProvDitta" << "mi" << "mi";
        QTest::newRow("code left as it is") << "txtCodice02" << " a1 " << " a1 ";
        QTest::newRow("customer left as it is") << "txtCliente" << " Rossi " << " Rossi ";
        QTest::newRow("number left as it is") << "txtNumFatt" << " 12 " << " 12 ";
    }
    void leaveRules()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, left);
        Quote q;
        QWidget* field = Control(q.editor(), control);
        field->setFocus();
        QCOMPARE(q.focused(), control);
        // As a paste would put it there: whole, past every key rule.
        SetControlText(q.editor(), control, text);
        QTest::keyClick(field, Qt::Key_Tab);
        QVERIFY(q.focused() != control);
        QCOMPARE(q.text(control), left);
    }

    // Each field takes what the user types or pastes up to its width: one
    // character more is refused, and a paste that would pass the width is
    // refused whole. Text the program writes stays whole on screen.
    void maximumLengths_data()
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
    void maximumLengths()
    {
        QFETCH(QString, control);
        QFETCH(int, width);
        Quote q;
        QWidget* field = Control(q.editor(), control);
        auto* combo = qobject_cast<QComboBox*>(field);
        QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(field);
        QVERIFY(edit);
        field->setFocus();
        // Digits pass every key rule of the table.
        QTest::keyClicks(edit, QString(width + 1, u'1'));
        QCOMPARE(edit->text(), QString(width, u'1'));

        SetControlText(q.editor(), control, QString(width - 2, u'1'));
        edit->end(false);
        QGuiApplication::clipboard()->setText(QStringLiteral("123"));
        edit->paste();
        QCOMPARE(edit->text(), QString(width - 2, u'1'));
        QGuiApplication::clipboard()->setText(QStringLiteral("23"));
        edit->paste();
        QCOMPARE(edit->text(), QString(width - 2, u'1') + QStringLiteral("23"));

        SetControlText(q.editor(), control, QString(width + 5, u'1'));
        QCOMPARE(edit->text(), QString(width + 5, u'1'));
    }

    // A text the program wrote past its field's width (the quote import's
    // references) stays whole on screen until the save stores its first
    // characters.
    void saveCutsProgramText()
    {
        Quote q;
        const QString references = QStringLiteral("Preventivo n. 12345 del 01/02/2024, ") + QString(30, u'x');
        SetControlText(q.editor(), "txtCliente", "Rossi");
        SetControlText(q.editor(), "txtNumFatt", "1");
        SetControlText(q.editor(), "txtData", "01/02/2024");
        SetControlText(q.editor(), "txtRiferimenti", references);
        QVERIFY(q.click("cmdSalva"));
        QCOMPARE(q.text("txtRiferimenti"), references);
        QCOMPARE(StoredField(ReadFile(q.path(kQuoteArchive)), Riferimenti), references.left(50).toLatin1());
    }

    // The customer picker fills the customer block and the six vehicle
    // labels, and nothing else: the references and the number stay.
    void customerPickerFillsThirteenControls()
    {
        Quote q;
        windows().put(QLatin1String(kTfrmPreventiviBrevi), q.editor());
        Record customer(TSchedaCliente());
        const QList<std::pair<const char*, const char*>> values = {
            {"Cognome", "Verdi"}, {"Nome", "Ugo"}, {"IndirizzoRes", " Via Po 2"}, {"CapRes", "14100"},
            {"ComuneRes", "Asti"}, {"ProvRes", "AT"}, {"CodFisc", "VRDGUO"}, {"PartitaIva", "0123"},
            {"Veicolo", "Furgone"}, {"Marca", "Iveco Daily"}, {"Colore", "TEL9"}, {"Immatricolazione", "2020"},
            {"Alimentazione", "Diesel"}, {"Targa", "ZZ999ZZ"},
        };
        for (const auto& [name, value] : values)
            customer.set(QLatin1String(name), QLatin1String(value));
        WriteFile(q.path("Clienti.pro"), TSchedaCliente().encode(customer));
        SetControlText(q.editor(), "txtRiferimenti", "rif");
        SetControlText(q.editor(), "txtNumFatt", "7");
        OnListWindow(q.seam(), [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        QVERIFY(q.click("impCliente"));
        windows().put(QLatin1String(kTfrmPreventiviBrevi), nullptr);
        const QList<std::pair<const char*, const char*>> expected = {
            {"txtCliente", "Verdi Ugo"}, {"txtViaCliente", "Via Po 2"}, {"txtCapCliente", "14100"},
            {"txtCittaCliente", "Asti"}, {"txtProvCliente", "AT"}, {"txtCodFiscCliente", "VRDGUO"},
            {"txtIvaCliente", "0123"}, {"memVeicolo", "Furgone"}, {"memMarca", "Iveco Daily"},
            {"memColore", "TEL9"}, {"memImmatricolazione", "2020"}, {"memAlimentazione", "Diesel"},
            {"memTarga", "ZZ999ZZ"}, {"txtRiferimenti", "rif"}, {"txtNumFatt", "7"}, {"lblPosizione", ""},
        };
        for (const auto& [control, value] : expected)
            QCOMPARE(q.text(QLatin1String(control)), QString::fromUtf8(value));
    }

    // The code buttons send a code of digits alone to the VAT-number check
    // and anything else to the fiscal-code check; the VAT buttons always
    // to the VAT-number check. Each hands over its field trimmed.
    void checkButtons_data()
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
        QTest::newRow("issuer's code of digits") << "btnCodFiscDitta" << "txtCodFiscDitta" << " 01234567890 " << vat
                                                 << "01234567890";
        QTest::newRow("issuer's empty code") << "btnCodFiscDitta" << "txtCodFiscDitta" << "" << fiscal << "";
        QTest::newRow("customer's fiscal code") << "btnCodFiscCliente" << "txtCodFiscCliente" << "VRD 12" << fiscal
                                                << "VRD 12";
        QTest::newRow("customer's code of digits") << "btnCodFiscCliente" << "txtCodFiscCliente" << "0123" << vat
                                                   << "0123";
        QTest::newRow("issuer's VAT number") << "btnIvaDitta" << "txtIvaDitta" << " 0123 " << vat << "0123";
        QTest::newRow("customer's VAT number") << "btnIvaCliente" << "txtIvaCliente" << "ABC" << vat << "ABC";
    }
    void checkButtons()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        QFETCH(QString, handed);
        Quote q;
        SetControlText(q.editor(), field, code);
        QString seen;
        q.seam()->onModal([&](QDialog* d) {
            seen = ControlText(d, dialog == u"frmCodFisc" ? "txtCodFisc" : "txtPartitaIva");
            return int(QDialog::Rejected);
        });
        QVERIFY(q.click(button));
        QCOMPARE(q.seam()->modals.size(), 1);
        QCOMPARE(q.seam()->modals.value(0).name, dialog);
        QCOMPARE(seen, handed);
        QCOMPARE(q.text(field), code);
    }

    // The vehicle-data dialog reads and writes the six hidden labels through
    // the editor, trimmed; the save stores them and New empties them.
    void hiddenBlock()
    {
        Quote q;
        const QStringList typed{" Furgone ", "Iveco Daily", "", "2020", "Diesel ", " ZZ999ZZ"};
        const QStringList trimmed{"Furgone", "Iveco Daily", "", "2020", "Diesel", "ZZ999ZZ"};
        q.editor()->setHiddenBlock(typed);
        QCOMPARE(q.texts({"memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione",
                          "memTarga"}),
                 trimmed);
        QCOMPARE(q.editor()->hiddenBlock(), trimmed);
        SetControlText(q.editor(), "txtCliente", "Rossi");
        SetControlText(q.editor(), "txtNumFatt", "1");
        SetControlText(q.editor(), "txtData", "01/02/2024");
        QVERIFY(q.click("cmdSalva"));
        QCOMPARE(StoredField(ReadFile(q.path(kQuoteArchive)), Veicolo), QByteArray("Furgone"));
        QVERIFY(q.click("cmdNuovo"));
        QCOMPARE(q.editor()->hiddenBlock(), QStringList(6, QString()));
    }

    // Every control stands in the panel of 995 x 692 in the middle of the
    // window; the article imports name their line.
    void panelAndLineTags()
    {
        Quote q;
        QWidget* panel = Control(q.editor(), "panContainer");
        QCOMPARE(panel->size(), QSize(995, 692));
        // Nothing is cut off: what the controls need fits in it.
        const QSize needed = panel->layout()->minimumSize();
        QVERIFY(needed.width() <= 995);
        QVERIFY(needed.height() <= 692);
        QVERIFY(panel->isAncestorOf(Control(q.editor(), "txtNote")));
        QCOMPARE(q.editor()->lineTag(7), QStringLiteral("pre_art_07"));
        QCOMPARE(q.editor()->lineTag(30), QStringLiteral("pre_art_30"));
    }

    void appendThenOverwrite()
    {
        Quote q(QByteArray("[Ditta Emittente]\r\nNome=Officina Rossi\r\nBanca Appoggio=Banca Uno\r\n"));
        QVERIFY(q.click("cmdNuovo"));
        q.fill("txtCliente", "  Bianchi Anna ");
        q.fill("txtQuant01", "2");
        q.fill("txtPrezzo01", "10,5");
        ControlAs<QCheckBox>(q.editor(), "chkEs01")->setChecked(true);
        ControlAs<QCheckBox>(q.editor(), "chkSaldata")->setChecked(true);
        SetControlText(q.editor(), "memVeicolo", "Fiat Panda");
        QVERIFY(q.click("cmdSalva"));
        QCOMPARE(q.takeMessage(), "information: " + MsgRecordInserted);
        QCOMPARE(q.text("lblPosizione"), QStringLiteral("1"));
        QByteArray bytes = ReadFile(q.path(kQuoteArchive));
        QCOMPARE(bytes.size(), kSize);
        QCOMPARE(StoredField(bytes, NumFatt), QByteArray("1"));
        QCOMPARE(StoredField(bytes, Data), QByteArray("05/03/2024"));
        QCOMPARE(StoredField(bytes, Ditta), QByteArray("Officina Rossi"));
        QCOMPARE(StoredField(bytes, Banca), QByteArray("Banca Uno"));
        QCOMPARE(StoredField(bytes, Cliente), QByteArray("Bianchi Anna"));
        QCOMPARE(StoredField(bytes, Veicolo), QByteArray("Fiat Panda"));
        QCOMPARE(StoredField(bytes, Quant), QByteArray("2"));
        QCOMPARE(StoredField(bytes, Prezzo), QByteArray("10,50"));
        QCOMPARE(StoredField(bytes, Importo), QByteArray("21,00"));
        QCOMPARE(bytes.mid(Es, 3), QByteArray("\x02S\xEC"));
        QCOMPARE(bytes.mid(Es + 3, 3), QByteArray("\x02No"));
        QCOMPARE(StoredField(bytes, PercIva), QByteArray("0"));
        QCOMPARE(StoredField(bytes, TotImponibile), QByteArray("0,00"));
        QCOMPARE(StoredField(bytes, TotFattura), QByteArray("21,00"));
        QCOMPARE(bytes.mid(Saldata, 3), QByteArray("\x02S\xEC"));

        q.fill("txtPrezzo01", "11");
        QVERIFY(q.click("cmdSalva"));
        QCOMPARE(q.takeMessage(), "information: " + MsgChangesSaved);
        bytes = ReadFile(q.path(kQuoteArchive));
        QCOMPARE(bytes.size(), kSize);
        QCOMPARE(StoredField(bytes, Importo), QByteArray("22,00"));
    }

    void failedCalculationWritesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("page");
        QTest::newRow("quantity of line 12") << "txtQuant12" << "1,2," << 12 << "txtQuant12" << "grpPage03";
        QTest::newRow("the rate") << "txtPercIva" << "2,2," << 0 << "txtPercIva" << "grpPage01";
    }
    void failedCalculationWritesNothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, focus);
        QFETCH(QString, page);
        Quote q;
        QVERIFY(q.click("cmdNuovo"));
        q.fill("txtCliente", "Bianchi");
        SetControlText(q.editor(), "txtPrezzo12", "5");
        SetControlText(q.editor(), control, text);  // as a loaded record may hold it
        QVERIFY(q.click("cmdSalva"));
        QCOMPARE(q.takeMessage(), "warning: " + MsgTotalsFailed(line));
        QCOMPARE(q.focused(), focus);
        QCOMPARE(q.page(), page);
        QCOMPARE(q.texts(kTotals), QStringList(5, "0,00"));
        QVERIFY(ReadFile(q.path(kQuoteArchive)).isEmpty());
        QCOMPARE(q.text("lblPosizione"), QString());
    }

    void browsingAThreeRecordArchive()
    {
        const QByteArray yes("S\xEC");
        const QByteArray archive = QuoteRecord("1", {{Es + 3 * 2, yes}, {Saldata, yes}, {Ditta, "Ditta Uno"}})
                                   + QuoteRecord("2", {{Es + 3 * 2, "??"}, {Ditta, "  Ditta Due  "}})
                                   + QuoteRecord("3", {{Importo, "7,50"}, {TotFattura, "99,00"}});
        Quote q({}, archive);
        QVERIFY(q.click("imgAvanti_A"));
        QVERIFY(q.click("cmdPrimo"));
        QCOMPARE(q.text("lblPosizione"), QStringLiteral("1"));
        QVERIFY(ControlAs<QCheckBox>(q.editor(), "chkEs03")->isChecked());
        QVERIFY(ControlAs<QCheckBox>(q.editor(), "chkSaldata")->isChecked());
        QVERIFY(q.click("cmdAvanti"));
        QCOMPARE(q.text("txtDitta"), QStringLiteral("Ditta Due"));
        QVERIFY(!ControlAs<QCheckBox>(q.editor(), "chkEs03")->isChecked());  // not "Sì": unticked
        QVERIFY(!ControlAs<QCheckBox>(q.editor(), "chkSaldata")->isChecked());
        QVERIFY(q.click("cmdUltimo"));
        QCOMPARE(q.text("lblPosizione"), QStringLiteral("3"));
        QCOMPARE(q.text("txtImporto01"), QStringLiteral("7,50"));  // as stored, not recalculated
        QCOMPARE(q.text("txtTotFattura"), QStringLiteral("99,00"));
        QCOMPARE(q.page(), QStringLiteral("grpPage02"));  // the page stays
        QVERIFY(q.click("cmdAvanti"));
        QCOMPARE(q.takeMessage(), QString());
        QCOMPARE(q.text("lblPosizione"), QStringLiteral("3"));
    }

    void issuerBlockKeptAcrossShowings()
    {
        Quote q(QByteArray("[Ditta Emittente]\r\nNome=Officina Rossi\r\nProvincia=fc\r\nAliquota Iva=22\r\n"));
        QCOMPARE(q.text("txtDitta"), QStringLiteral("Officina Rossi"));
        QCOMPARE(q.text("txtProvDitta"), QStringLiteral("fc"));
        QCOMPARE(q.text("txtPercIva"), QStringLiteral("22"));
        q.fill("txtBanca", " Banca Due ");
        QVERIFY(q.click("btnCancDitta"));
        QCOMPARE(q.focused(), QStringLiteral("txtDitta"));
        QCOMPARE(q.text("txtProvDitta"), QString());
        QVERIFY(q.click("cmdNuovo"));
        QCOMPARE(q.text("txtBanca"), QStringLiteral(" Banca Due "));  // kept by a new quote
        q.editor()->close();
        QVERIFY(!q.editor()->isVisible());
        const QByteArray ini = ReadFile(q.path("Numerazione.ini"));
        QVERIFY(ini.contains("Nome=\r\n"));
        QVERIFY(ini.contains("Banca Appoggio=Banca Due\r\n"));
        QVERIFY(ini.contains("Aliquota Iva=22\r\n"));
        QVERIFY(q.showAgain());
        QCOMPARE(q.text("txtBanca"), QStringLiteral("Banca Due"));
        QCOMPARE(q.focused(), QStringLiteral("txtCliente"));
    }

    void helpOfEightParagraphs()
    {
        Quote q;
        QStringList shown;
        q.seam()->onModal([&](QDialog* d) {
            shown << ControlText(d, "lblTitolo") << ControlText(d, "txtGuida");
            return int(QDialog::Rejected);
        });
        QVERIFY(q.click("cmdGuida"));
        QCOMPARE(shown.value(0), QStringLiteral("Emissione di preventivi."));
        QCOMPARE(shown.value(1).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts).size(), 8);
    }

    void failingStoreKeepsTheWindowOpen()
    {
        Quote q;
        QVERIFY(QDir().mkpath(q.path("Numerazione.ini")));  // a folder where the file must be written
        q.editor()->close();
        QCOMPARE(q.takeMessage(), "error: Unable to write to " + q.path("Numerazione.ini"));
        QVERIFY(q.editor()->isVisible());
        QVERIFY(QFileInfo(q.path("Numerazione.ini")).isDir());
    }
};

QTEST_MAIN(TestPreventiviBrevi)
#include "tst_preventivibrevi.moc"
