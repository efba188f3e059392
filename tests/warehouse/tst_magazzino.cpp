// The article editor driven as a user: the shared editor sessions, the
// VAT rates, the three calculations, the rules on leaving a field, the save
// with its own steps (bytes checked on disk), the stock and tyre-label
// dialogs, the web search and the commands that open other windows.
#include "editortests.h"
#include "fixtures.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "registries/trovafornitori.h"
#include "warehouse/importamagazzinodoc.h"
#include "warehouse/magazzino.h"
#include "core/schedaarticolo.h"
#include "core/archive.h"
#include "core/articlevalues.h"
#include "core/fileaccess.h"
#include "core/numbers.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The editor's twenty text fields in the order the profile gives as its chain. blankRecord walks
// them in this order, and each from/to pair in enterThenTypingReplacesWhatTheFieldShows_data is a
// neighbouring pair of this list.
const QStringList kChain = {
    "txtCodice", "txtTipologia", "txtMarca", "txtModello", "txtDescrizione", "txtAccessori", "txtFornitore",
    "txtRecapiti", "txtData", "txtDocumento", "txtOrdine", "txtGiacenza", "txtSottoscorta", "txtCosto",
    "txtValore", "txtPrezzo", "txtPercIva", "txtPrezzo_con_Iva", "txtCollocazione", "txtNote",
};

// Offsets of the fields the tests look at.
enum Offset {
    // Byte offsets inside one 4805-byte article record. They are passed to StoredField with a
    // record's slice, or used as keys of RecordImage when a test builds an archive by hand, so
    // each must stay below the record size used throughout.
    Codice = 0, Tipologia = 31, Marca = 282, Modello = 533, Costo = 1639, Valore = 1655, Prezzo = 2173,
    PercIva = 2189, PrezzoIva = 2195, Giacenza = 2462, Sottoscorta = 2478, Consumo = 2494, Aderenza = 2507,
    Rumore = 2520, Onde = 2533, Note = 2546, File01 = 2797, Cartella = 4303,
};

// Built once as a function-local static and handed out by reference. The same profile therefore
// serves the EditorTests base and every EditorSession below for the whole run.
const EditorProfile& Articles()
{
    // In each sample row the text is typed into the control and the last member is the bytes
    // expected at the offset. The code " FLT-01 " is stored trimmed. The note, typed with a euro
    // sign and a trailing blank, is stored as the single byte 0x80 with the blank gone.
    static const EditorProfile profile{
        .make = [] { return new TfrmMagazzino; },
        .form = "frmMagazzino",
        .caption = " Motrivo 3.0 - Magazzino Autoricambi",
        .commandColumn = {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdStampa", "cmdPDF",
                          "cmdWeb", "cmdSottoscorta", "cmdEsporta", "cmdGuida", "cmdEsci"},
        .archive = "Magazzino.pro",
        .recordSize = 4805,
        .chain = kChain,
        // The money and stock fields are typed as the save leaves them, so the
        // window keeps what was typed.
        .sample = {
            {"txtCodice", " FLT-01 ", Codice, "FLT-01"},
            {"txtMarca", "Bosch", Marca, "Bosch"},
            {"txtTipologia", "Filtro olio", Tipologia, "Filtro olio"},
            {"txtGiacenza", "3", Giacenza, "3"},
            {"txtSottoscorta", "2", Sottoscorta, "2"},
            {"txtCosto", "2,50", Costo, "2,50"},
            {"txtValore", "7,50", Valore, "7,50"},
            {"txtPrezzo", "100,00", Prezzo, "100,00"},
            {"txtPercIva", "22,00", PercIva, "22,00"},
            {"txtPrezzo_con_Iva", "122,00", PrezzoIva, "122,00"},
            {"txtNote", QString::fromUtf8("Sconto 5€ "), Note, "Sconto 5\x80"},
        },
        .attachmentOffset = File01,
        .required = {{"txtCodice", "Attenzione: per salvare la scheda \u00E8 necessario indicare il codice articolo."}},
        .accessBox = MessageKind::Warning,
        .hints = {
            {"cmdWeb", "Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."},
            {"cmdSottoscorta", "Visualizza l'elenco dei materiali in esaurimento."},
            {"btnAggiungi", "Aggiorna la giacenza aggiungendo una certa quantit\u00E0."},
            {"btnSottrai", "Aggiorna la giacenza sottraendo una certa quantit\u00E0."},
            {"btnValore", "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
            {"btnCalcola", "Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."},
            {"btnScorpora", "Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                            "all'aliquota IVA indicata."},
            {"btnPneumatici", "Indica i dati relativi agli pneumatici."},
            {"impFornitore", "Importa i dati dall'archivio anagrafico dei Fornitori."},
        },
        .unlimited = {"txtPercIva"},
        .typing = {
            {"stock takes digits only", "txtGiacenza", "1a2,3", "123"},
            {"cost takes digits and comma only", "txtCosto", "1a2,3", "12,3"},
        },
        .helpTitle = "Applicazione Magazzino Autoricambi.",
        .helpParagraphs = 12,
    };
    return profile;
}

// Leaves the field as a user would, by moving the focus to the code.
void Leave(EditorSession& s, const QString& control)
{
    // Focus goes to the field first and then to txtNote. The second call is then always a real
    // focus change out of the field, so the field's leave rule runs even if the focus started
    // somewhere else.
    Control(s.editor(), control)->setFocus();
    Control(s.editor(), QStringLiteral("txtNote"))->setFocus();
}

// Puts the text in without typing keys and returns it unchanged, so a caller can use the same
// value again.
QString Set(EditorSession& s, const QString& control, const QString& text)
{
    SetControlText(s.editor(), control, text);
    return text;
}

QByteArray Stored(EditorSession& s, int record, int offset)
{
    // Records are numbered from 1. Record n is the 4805 bytes starting at (n - 1) * 4805, so
    // record 2 starts at byte 4805. Past the end of the file, mid yields an empty array before the
    // field is picked out.
    return StoredField(ReadFile(s.archivePath()).mid((record - 1) * 4805, 4805), offset);
}

QStringList Rates(EditorSession& s)
{
    // Lists the VAT combo's entries in list order, which the vatRates rows compare as a whole
    // list.
    QStringList items;
    auto* combo = ControlAs<QComboBox>(s.editor(), QStringLiteral("txtPercIva"));
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A stock as the editor's save keeps it, in whole pieces.
QString WholePieces(const QString& text)
{
    // An unreadable stock ends the whole test run: the model only ever holds stocks it wrote
    // itself or read from the archive it seeded.
    double stock = 0;
    if (!ParseNumber(text, &stock))
        qFatal("the model met a stock that does not read: %s", qPrintable(text));
    // Rounds half up to no decimals and formats the result. "2,5" gives "3", "7,5" gives "8", and
    // "-3" stays "-3", as the leavingAField and saveOverAWithdrawal rows expect of the editor.
    return FormatGeneral(RoundHalfUp(stock, 0));
}

// What the archive should hold after what the user and another desk did at
// one article editor.
struct StockModel {
    QStringList stocks;  // record n's stored stock at n - 1
    int position = 0;    // the record on screen, 0 for a new one
    QString shown;       // its stock as shown or last stored
    bool counted = false;  // the user counted the stock since
    long double change = 0;  // what the stock dialog added and subtracted since, unless counted
    QString field;       // what the stock field holds
    bool focused = false;  // the stock field has the focus

    // The focus moves on: the field's leave rule rounds it.
    void leaveStock()
    {
        // Rounding happens only when the stock field actually had the focus. Moving the focus on
        // from elsewhere leaves a fractional stock shown from the archive, such as "9,5", as it
        // is.
        if (focused)
            field = WholePieces(field);
        focused = false;
    }

    void shownFromArchive(int n)
    {
        // A freshly shown record carries no edits of the user's: the field shows the stored text
        // unrounded, and both the count flag and the dialog total start over.
        position = n;
        shown = field = stocks[n - 1];
        counted = false;
        change = 0;
    }
    void saved()
    {
        // The stock to store starts as the field rounded to whole pieces.
        QString stock = WholePieces(field);
        // A new record is appended, and the position becomes the new record count, so with three
        // stocks it becomes 4. Later saves then overwrite that record instead of appending again.
        if (position == 0) {
            stocks << stock;
            position = int(stocks.size());
        } else if (!counted && stocks[position - 1] != shown) {
            double stored = 0;
            if (!ParseNumber(stocks[position - 1], &stored))
                qFatal("the model met a stock that does not read");
            stock = *StockLeft(stored, -double(change));
        }
        // The archive, the shown stock and the field all agree after a save. The count flag and
        // the dialog total restart, so a second save never applies the same +5 twice.
        stocks[position - 1] = shown = field = stock;
        counted = false;
        change = 0;
    }
    // The stock dialog applied: its current stock typed (a count) or as
    // prefilled, the quantity added or subtracted.
    void dialogApplied(const QString& count, int quantity)
    {
        long double stock = 0;
        // A count typed into the dialog replaces the prefilled stock. Otherwise the dialog starts
        // from what the field shows.
        if (!ParseNumber(count.isEmpty() ? field : count, &stock))
            qFatal("the model met a stock that does not read: %s", qPrintable(field));
        // The dialog's total is not rounded: 2,5 + 1 gives "3,5".
        field = FormatGeneral(stock + quantity);
        // Once counted, the stock stays counted until the next save or show. A count is absolute,
        // so it drops any earlier dialog total; otherwise +5 then -2 leaves a total of 3.
        counted = counted || !count.isEmpty();
        change = counted ? 0 : change + quantity;
    }
    // Mirrors WithdrawFromArchive. A quantity larger than the stored stock is refused and changes
    // nothing, while a quantity equal to the stock is allowed.
    Withdrawal withdraw(int n, const QString& quantity)
    {
        double stock = 0;
        double q = 0;
        if (!ParseNumber(stocks[n - 1], &stock) || !ParseNumber(quantity, &q))
            qFatal("the model met a number that does not read");
        if (q > stock)
            return Withdrawal::OverStock;
        stocks[n - 1] = *StockLeft(stock, q);
        return Withdrawal::Done;
    }
};

}  // namespace

// The article profile passed to EditorTests is the same one every EditorSession in the slots below
// is built from.
class TestMagazzino : public EditorTests {
    Q_OBJECT
public:
    TestMagazzino() : EditorTests(Articles()) {}

private slots:
    void blankRecord()
    {
        EditorSession s(Articles());
        // A blank record: stock and minimum "0", the money fields "0,00",
        // the rate and everything else empty.
        for (const QString& c : kChain) {
            // Stock and minimum stock start at "0", the four money fields at "0,00", and every
            // other field of the chain, the rate included, starts empty.
            const QString expected = c == "txtGiacenza" || c == "txtSottoscorta" ? "0"
                : QStringList{"txtCosto", "txtValore", "txtPrezzo", "txtPrezzo_con_Iva"}.contains(c) ? "0,00"
                                                                                                   : "";
            QCOMPARE(s.text(c), expected);
        }
    }

    // Each row names a field, the next field in the chain, and the text typed after Enter moves
    // between them.
    void enterThenTypingReplacesWhatTheFieldShows_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("typed");
        QTest::newRow("stock after the ordering") << "txtOrdine" << "txtGiacenza" << "7";
        QTest::newRow("minimum stock after the stock") << "txtGiacenza" << "txtSottoscorta" << "5";
        QTest::newRow("price after the value") << "txtValore" << "txtPrezzo" << "100";
        QTest::newRow("rate list after the price") << "txtPrezzo" << "txtPercIva" << "10";
    }

    void enterThenTypingReplacesWhatTheFieldShows()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, typed);
        EditorSession s(Articles());
        // On a blank article the rate list is empty. Giving it a rate first lets the non-empty
        // check below hold for the rate row too.
        Set(s, "txtPercIva", "22,00");
        QVERIFY(!s.text(to).isEmpty());  // "0" or "0,00" on a blank article
        Control(s.editor(), from)->setFocus();
        // Enter has to move to the next field. Typing there must then replace the whole text:
        // appending "7" to a shown "0" would give "07".
        QTest::keyClick(FocusedControl(), Qt::Key_Return);
        QCOMPARE(FocusedControl(), Control(s.editor(), to));
        TypeKeys(FocusedControl(), typed);
        QCOMPARE(s.text(to), typed);
    }

    void captionsAndWordsAfterFields_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        // Only labels next to the field count as the word after it, so an empty string means no
        // such label was found.
        QTest::addColumn<QString>("after");  // the label right of the field, "" for none
        QTest::newRow("code") << "txtCodice" << "Codice articolo:" << "";
        QTest::newRow("purchase date") << "txtData" << "Data di acquisto:" << "";
        QTest::newRow("ordering") << "txtOrdine" << "Modalit\u00E0 di ordine merce:" << "";
        QTest::newRow("value") << "txtValore" << "Valore (costo x giacenza):" << "";
        QTest::newRow("minimum stock: pieces after the field") << "txtSottoscorta" << "Avviso sottoscorta n."
                                                               << "pezzi rimasti.";
        QTest::newRow("rate: percent after the field") << "txtPercIva" << "Perc. IVA:" << "%";
    }

    void captionsAndWordsAfterFields()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, after);
        EditorSession s(Articles());
        QWidget* field = Control(s.editor(), control);
        QString seenCaption;
        QString seenAfter;
        // The caption is the label whose buddy is the field.
        for (QLabel* label : s.editor()->findChildren<QLabel*>()) {
            if (label->buddy() == field)
                seenCaption = label->text();
            const QRect f = field->geometry();
            const QRect l = label->geometry();
            // A label counts as the word after the field when it is visible, shares the field's
            // parent, starts at or right of the field's right edge within 30 pixels, and overlaps
            // it vertically.
            if (label->isVisible() && label->parentWidget() == field->parentWidget() && l.left() >= f.right()
                && l.left() - f.right() < 30 && l.top() < f.bottom() && l.bottom() > f.top())
                seenAfter = label->text();
        }
        QCOMPARE(seenCaption, caption);
        QCOMPARE(seenAfter, after);
    }

    void rateListSelectionDropsOnFocus()
    {
        EditorSession s(Articles());
        auto* combo = ControlAs<QComboBox>(s.editor(), "txtPercIva");
        // With the default rates, index 1 is "10,00".
        combo->setCurrentIndex(1);
        QCOMPARE(combo->currentText(), QStringLiteral("10,00"));
        // Focusing the code field first makes the combo's setFocus a real focus-in.
        Control(s.editor(), "txtCodice")->setFocus();
        combo->setFocus();
        // Gaining the focus drops the list selection but keeps the text shown, so a rate already
        // in place is not lost.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QStringLiteral("10,00"));
    }

    void vatRates_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QStringList>("rates");
        // The rows use the ini's VAT section. An absent "Aliquota 2" takes its default, and an
        // entry written as 0,00 takes its default too. A bare "0" is kept as written. Section and
        // key are matched regardless of case, and the value " 0 " is trimmed.
        QTest::newRow("missing file: the defaults") << QByteArray() << QStringList{"22,00", "10,00", "5,00"};
        QTest::newRow("0,00 and a missing entry take the default")
            << QByteArray("[Aliquote IVA]\r\nAliquota 2=4,00\r\nAliquota 3=0,00\r\n")
            << QStringList{"22,00", "4,00", "5,00"};
        QTest::newRow("0 is offered as it is")
            << QByteArray("[aliquote iva]\r\naliquota 1= 0 \r\n") << QStringList{"0", "10,00", "5,00"};
        QTest::newRow("another section is not read")
            << QByteArray("[Altro]\r\nAliquota 1=4\r\n") << QStringList{"22,00", "10,00", "5,00"};
    }

    void vatRates()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QStringList, rates);
        EditorSession s(Articles());
        // An empty ini in a row means no file is written, so the defaults apply.
        if (!ini.isEmpty())
            WriteFile(s.seam()->folder + "Quintaris.ini", ini);
        // Read again each time the window is shown.
        s.editor()->hide();
        // Hiding and showing again makes the window reread the rates.
        s.editor()->show();
        QCOMPARE(Rates(s), rates);
        // memIva02 shows the second rate of the list.
        QCOMPARE(s.text("memIva02"), rates[1]);
        // No rate is preselected after the list is reloaded.
        QCOMPARE(ControlAs<QComboBox>(s.editor(), "txtPercIva")->currentIndex(), -1);
    }

    void damagedIniOffersTheDefaults()
    {
        EditorSession s(Articles());
        // A directory made at the ini's path cannot be read as a file. The defaults are still
        // offered, and no message is shown.
        QVERIFY(QDir().mkpath(s.seam()->folder + "Quintaris.ini"));
        s.editor()->hide();
        s.editor()->show();
        QCOMPARE(Rates(s), (QStringList{"22,00", "10,00", "5,00"}));
        QCOMPARE(s.takeMessage(), QString());
    }

    void calculations_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("before");  // price, rate, price with VAT
        QTest::addColumn<QStringList>("after");
        // Calcola gives price × (1 + rate/100) to two decimals. 10,005 × 1,22 = 12,2061 shows as
        // 12,21. A blank price and a blank rate count as zero: the price is rewritten "0,00", the
        // rate "0" and the gross "0,00".
        QTest::newRow("price 100 at 22%") << "btnCalcola" << QStringList{"100,00", "22,00", ""}
                                          << QStringList{"100,00", "22,00", "122,00"};
        QTest::newRow("price 100 at 10%") << "btnCalcola" << QStringList{"100,00", "10,00", ""}
                                          << QStringList{"100,00", "10,00", "110,00"};
        QTest::newRow("price 100 at 5%") << "btnCalcola" << QStringList{"100,00", "5,00", ""}
                                         << QStringList{"100,00", "5,00", "105,00"};
        QTest::newRow("12,2061 rounds to 12,21") << "btnCalcola" << QStringList{"10,005", "22", ""}
                                                 << QStringList{"10,005", "22", "12,21"};
        QTest::newRow("blank price and rate count as zero") << "btnCalcola" << QStringList{"", "", ""}
                                                            << QStringList{"0,00", "0", "0,00"};
        // Scorpora gives gross / (1 + rate/100): 122 / 1,22 = 100,00, and 10 / 1,22 = 8,19672
        // shows as 8,20. The rate is rewritten without trailing zeros, so 22,00 becomes 22 and
        // 10,50 becomes 10,5.
        QTest::newRow("122 without VAT at 22,00; the rate reads 22")
            << "btnScorpora" << QStringList{"", "22,00", "122,00"} << QStringList{"100,00", "22", "122,00"};
        QTest::newRow("8,19672 rounds to 8,20") << "btnScorpora" << QStringList{"", "22", "10,00"}
                                                << QStringList{"8,20", "22", "10,00"};
        QTest::newRow("a rate of 10,50 reads 10,5") << "btnScorpora" << QStringList{"", "10,50", "110,50"}
                                                    << QStringList{"100,00", "10,5", "110,50"};
    }

    void calculations()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        EditorSession s(Articles());
        // The before and after lists hold these three fields in this order.
        const QStringList fields = {"txtPrezzo", "txtPercIva", "txtPrezzo_con_Iva"};
        for (int i = 0; i < 3; ++i)
            Set(s, fields[i], before[i]);
        s.click(button);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(s.text(fields[i]), after[i]);
        QCOMPARE(s.takeMessage(), QString());
    }

    void unreadablePriceWarnsAndResets_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("message");
        const QString calcola = "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e "
                                "l'aliquota IVA prima di premere il pulsante Calcola.";
        const QString scorpora = "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA "
                                 "inclusa e l'aliquota IVA prima di premere il pulsante Scorpora.";
        QTest::newRow("Calcola") << "btnCalcola" << "2x" << calcola;
        QTest::newRow("Scorpora") << "btnScorpora" << "2x" << scorpora;
        // At -100% the divisor 1 + (-100/100) is zero. Scorpora must warn and not produce a net
        // price of 0,00.
        QTest::newRow("Scorpora at -100% has no price, not 0,00") << "btnScorpora" << "-100" << scorpora;
    }

    void unreadablePriceWarnsAndResets()
    {
        QFETCH(QString, button);
        QFETCH(QString, rate);
        QFETCH(QString, message);
        EditorSession s(Articles());
        Set(s, "txtPrezzo", "10");
        Set(s, "txtPercIva", rate);
        Set(s, "txtPrezzo_con_Iva", "12");
        // Both buttons are tried with a readable price and gross, so only the rate can cause the
        // warning.
        s.click(button);
        QCOMPARE(s.takeMessage(), "warning: " + message);
        // After the warning the price and gross read "0,00", the rate "0", and the focus is on the
        // gross price field.
        QCOMPARE(s.text("txtPrezzo"), QStringLiteral("0,00"));
        QCOMPARE(s.text("txtPercIva"), QStringLiteral("0"));
        QCOMPARE(s.text("txtPrezzo_con_Iva"), QStringLiteral("0,00"));
        QCOMPARE(FocusedControl(), Control(s.editor(), "txtPrezzo_con_Iva"));
    }

    void stockValue_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QStringList>("after");  // cost, stock, value
        // Calcola valore multiplies cost by stock, 2,5 × 3 = 7,50, and leaves the cost as typed. A
        // blank cost becomes 0,00. An unreadable cost zeroes cost, stock and value, with no
        // message.
        QTest::newRow("2,5 x 3") << "2,5" << "3" << QStringList{"2,5", "3", "7,50"};
        QTest::newRow("blank cost") << "" << "4" << QStringList{"0,00", "4", "0,00"};
        QTest::newRow("unreadable: silent zeros") << "abc" << "4" << QStringList{"0,00", "0", "0,00"};
    }

    void stockValue()
    {
        QFETCH(QString, cost);
        QFETCH(QString, stock);
        QFETCH(QStringList, after);
        EditorSession s(Articles());
        Set(s, "txtCosto", cost);
        Set(s, "txtGiacenza", stock);
        s.click("btnValore");
        QCOMPARE((QStringList{s.text("txtCosto"), s.text("txtGiacenza"), s.text("txtValore")}), after);
        QCOMPARE(s.takeMessage(), QString());
    }

    void leavingAField_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Money fields get two decimals on leaving, or up to four when typed: 1,23456 rounds to
        // 1,2346. A blank money field becomes 0,00, but a blank rate stays blank. Stock rounds
        // half up, 2,5 becomes 3, and a whole negative stock is kept.
        QTest::newRow("cost 12") << "txtCosto" << "12" << "12,00";
        QTest::newRow("cost ,5") << "txtCosto" << ",5" << "0,50";
        QTest::newRow("cost 3,") << "txtCosto" << "3," << "3,00";
        QTest::newRow("cost to four decimals") << "txtCosto" << "1,23456" << "1,2346";
        QTest::newRow("blank cost") << "txtCosto" << "" << "0,00";
        QTest::newRow("price with VAT blank") << "txtPrezzo_con_Iva" << "" << "0,00";
        QTest::newRow("rate 22") << "txtPercIva" << "22" << "22,00";
        QTest::newRow("blank rate stays blank") << "txtPercIva" << "" << "";
        QTest::newRow("stock 2,5 left by a withdrawal") << "txtGiacenza" << "2,5" << "3";
        QTest::newRow("negative whole stock unchanged") << "txtGiacenza" << "-3" << "-3";
        QTest::newRow("blank minimum stock") << "txtSottoscorta" << "" << "0";
    }

    void leavingAField()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        EditorSession s(Articles());
        // The text is put in and then the focus moves out of the field, which runs its leave rule.
        Set(s, control, typed);
        Leave(s, control);
        QCOMPARE(s.text(control), shown);
    }

    void commandCaptionsTopToBottom()
    {
        EditorSession s(Articles());
        QStringList captions;
        // Captions are read in the order CommandColumn returns the commands.
        for (const QString& command : CommandColumn(s.editor()))
            captions << s.text(command);
        QCOMPARE(captions, (QStringList{"Nuovo", "Duplica", "Allega file", "Salva", "Trova", "Stampa", "Crea PDF",
                                        "Cerca sul Web", "Sottoscorta", "Esporta archivio", "Guida", "Esci"}));
    }

    // A button clicked with the mouse takes the focus: the field being typed
    // in is left, its leave rule runs, and the button works on the result.
    void buttonClickedWhileTyping_data()
    {
        // Each row types into a field, clicks a button with the mouse, and expects the typed field
        // after its leave rule and the field the button fills.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("after");  // the typed field, then the field the button fills
        // The price 22 is left as 22,00. With the rate blank, Calcola then gives 22,00. A cost of
        // 2,5 becomes 2,50 and, with stock 0, the value is 0,00. A gross of 1,5 becomes 1,50 and,
        // at a blank rate, the net price is 1,50.
        QTest::newRow("Calcola after 22 in the price") << "txtPrezzo" << "22" << "btnCalcola"
                                                       << QStringList{"22,00", "22,00"};
        QTest::newRow("Calcola valore after 2,5 in the cost") << "txtCosto" << "2,5" << "btnValore"
                                                              << QStringList{"2,50", "0,00"};
        QTest::newRow("Scorpora after 1,5 in the gross price") << "txtPrezzo_con_Iva" << "1,5" << "btnScorpora"
                                                               << QStringList{"1,50", "1,50"};
    }

    void buttonClickedWhileTyping()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QStringList, after);
        EditorSession s(Articles());
        // Fill leaves the focus in the field, so the leave rule has not run yet and the text is
        // still exactly as typed.
        Fill(s, control, typed);
        QCOMPARE(s.text(control), typed);
        // A real mouse click, unlike s.click, moves the focus to the button. That is what runs the
        // typed field's leave rule first.
        QTest::mouseClick(Control(s.editor(), button), Qt::LeftButton);
        QCOMPARE(FocusedControl(), Control(s.editor(), button));
        // Calcola fills the gross price, Calcola valore the value, and Scorpora the net price.
        const QString filled = button == "btnCalcola" ? "txtPrezzo_con_Iva" : button == "btnValore" ? "txtValore"
                                                                                                   : "txtPrezzo";
        QCOMPARE((QStringList{s.text(control), s.text(filled)}), after);
        QCOMPARE(s.takeMessage(), QString());
    }

    // Salva takes no focus: the price still being typed is stored as
    // leaving it would have made it.
    void saveWhileTypingThePrice()
    {
        EditorSession s(Articles());
        Type(s.editor(), "txtCodice", "FLT-01");
        Fill(s, "txtPrezzo", "22");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        // The window shows the price with two decimals. With no rate the gross price stored equals
        // the price.
        QCOMPARE(s.text("txtPrezzo"), QStringLiteral("22,00"));
        QCOMPARE(Stored(s, 1, Prezzo), QByteArray("22,00"));
        QCOMPARE(Stored(s, 1, PrezzoIva), QByteArray("22,00"));
    }

    void saveWithOnlyTheCode()
    {
        EditorSession s(Articles());
        Type(s.editor(), "txtCodice", "FLT-01");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("1"));
        // The file must be exactly one record. Besides the code it holds only the computed money
        // fields, the rate as "0" and the two stocks as "0", although a blank rate field stays
        // blank when left.
        QCOMPARE(ReadFile(s.archivePath()),
                 RecordImage(4805, {{Codice, "FLT-01"}, {Costo, "0,00"}, {Valore, "0,00"}, {Prezzo, "0,00"},
                                    {PercIva, "0"}, {PrezzoIva, "0,00"}, {Giacenza, "0"}, {Sottoscorta, "0"}}));
    }

    void savePricedArticleThenOverwrite()
    {
        EditorSession s(Articles());
        Type(s.editor(), "txtCodice", " OLIO-5W30 ");
        Type(s.editor(), "txtTipologia", "Olio motore");
        Set(s, "txtPrezzo", "100,00");
        Set(s, "txtPercIva", "22,00");
        Set(s, "txtCosto", "2,5");
        // The cost was put in as "2,5" without leaving the field and is stored as "2,5". The value
        // uses the rounded stock: 2,5 × 3 = 7,50. The gross is 100 × 1,22 = 122,00. A blank
        // minimum stock is stored as "0".
        Set(s, "txtGiacenza", "2,5");  // rounded by the save, kept whole
        Set(s, "txtSottoscorta", "");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        QCOMPARE(s.text("txtPrezzo_con_Iva"), QStringLiteral("122,00"));
        QCOMPARE(s.text("txtGiacenza"), QStringLiteral("3"));
        QCOMPARE(s.text("txtValore"), QStringLiteral("7,50"));
        QCOMPARE(ReadFile(s.archivePath()),
                 RecordImage(4805, {{Codice, "OLIO-5W30"}, {Tipologia, "Olio motore"}, {Costo, "2,5"},
                                    {Valore, "7,50"}, {Prezzo, "100,00"}, {PercIva, "22,00"},
                                    {PrezzoIva, "122,00"}, {Giacenza, "3"}, {Sottoscorta, "0"}}));

        // A rate of 100,00 keeps its first five characters; the second save
        // overwrites record 1.
        Set(s, "txtPercIva", "100,00");
        // With the rate at 100 the gross doubles to 200,00, and the new stock 4 gives a value of
        // 2,5 × 4 = 10,00.
        Set(s, "txtGiacenza", "4");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("1"));
        // The file still holds one record, so the second save overwrote record 1 and did not
        // append.
        QCOMPARE(QFileInfo(s.archivePath()).size(), qint64(4805));
        QCOMPARE(Stored(s, 1, PercIva), QByteArray("100,0"));
        QCOMPARE(Stored(s, 1, PrezzoIva), QByteArray("200,00"));
        QCOMPARE(Stored(s, 1, Valore), QByteArray("10,00"));
    }

    void navigateAndSaveRecomputesAStaleValue()
    {
        EditorSession s(Articles());
        // Record 1 stores a value of 1,00 that no longer matches 2,00 × 5. It also has a fuel
        // class, an attachment and a folder, which are not in the chain.
        WriteFile(s.archivePath(),
                  RecordImage(4805, {{Codice, "A1"}, {Costo, "2,00"}, {Giacenza, "5"}, {Valore, "1,00"},
                                     {Consumo, "B"}, {File01, "a.pdf"}, {Cartella, "dir"}})
                      + RecordImage(4805, {{Codice, "A2"}, {Giacenza, "1"}, {Prezzo, "10,00"}}));
        s.click("cmdUltimo");
        QCOMPARE(s.text("txtCodice"), QStringLiteral("A2"));
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("2"));
        s.click("cmdPrimo");
        QCOMPARE(s.text("txtCodice"), QStringLiteral("A1"));
        QCOMPARE(s.text("memConsumo"), QStringLiteral("B"));
        QCOMPARE(s.text("lblCartella"), QStringLiteral("dir"));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        // Saving recomputes the value to 10,00, and the fields outside the chain are written back
        // unchanged. Record 2 is untouched.
        QCOMPARE(Stored(s, 1, Valore), QByteArray("10,00"));
        QCOMPARE(Stored(s, 1, Consumo), QByteArray("B"));
        QCOMPARE(Stored(s, 1, Cartella), QByteArray("dir"));
        QCOMPARE(Stored(s, 1, File01), QByteArray("a.pdf"));
        QCOMPARE(Stored(s, 2, Codice), QByteArray("A2"));

        // A duplicate keeps the tyre label, drops attachments and folder.
        s.click("cmdDuplica");
        QCOMPARE(s.takeMessage(), "information: " + MsgDuplicateReady);
        QCOMPARE(s.text("memConsumo"), QStringLiteral("B"));
        QCOMPARE(s.text("lblFile01"), QString());
        QCOMPARE(s.text("lblCartella"), QString());
        // Nuovo clears the tyre label and sets the stock back to "0".
        s.click("cmdNuovo");
        QCOMPARE(s.text("memConsumo"), QString());
        QCOMPARE(s.text("txtGiacenza"), QStringLiteral("0"));
    }

    void saveThatCannotComputeWritesNothing_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("otherText");
        QTest::addColumn<QString>("message");
        const QString price = "warning: Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo "
                              "e l'aliquota IVA prima di salvare la scheda.";
        const QString value = "warning: Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e "
                              "la giacenza prima di salvare la scheda.";
        // An unreadable rate or cost gives the matching calculation warning. An unreadable stock
        // or minimum stock gives the archive access warning instead.
        QTest::newRow("rate") << "txtPercIva" << "2x" << "txtPrezzo" << "5" << price;
        QTest::newRow("cost") << "txtCosto" << "abc" << "txtPrezzo" << "5" << value;
        QTest::newRow("stock") << "txtGiacenza" << "tre" << "txtPrezzo" << "5" << "warning: " + MsgArchiveAccess;
        QTest::newRow("minimum stock") << "txtSottoscorta" << "1-" << "txtPrezzo" << "5"
                                       << "warning: " + MsgArchiveAccess;
        // Results no number can hold, never stored as 0,00.
        QTest::newRow("price with VAT beyond a number's range") << "txtPercIva" << "22" << "txtPrezzo" << "1,5E308"
                                                                << price;
        QTest::newRow("value beyond a number's range") << "txtGiacenza" << "10000000000" << "txtCosto" << "1,5E300"
                                                       << value;
    }

    void saveThatCannotComputeWritesNothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, other);
        QFETCH(QString, otherText);
        QFETCH(QString, message);
        EditorSession s(Articles());
        // A one-record archive with a known value lets the test check afterwards that the file is
        // byte-identical.
        WriteFile(s.archivePath(), RecordImage(4805, {{Codice, "A1"}, {Valore, "9,00"}}));
        s.click("cmdPrimo");
        Set(s, control, text);
        Set(s, other, otherText);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), message);
        QCOMPARE(ReadFile(s.archivePath()), RecordImage(4805, {{Codice, "A1"}, {Valore, "9,00"}}));
        // After the failed save both fields keep the user's text. Unlike a failed Calcola, nothing
        // is reset.
        QCOMPARE(s.text(control), text);
        QCOMPARE(s.text(other), otherText);
    }

    // Another desk withdraws from the article on screen before Salva: a save
    // keeps what is on disk unless the user counted the stock here (typed or
    // pasted, into the field or into the stock dialog's current stock); the
    // quantities the stock dialog adds or subtracts are applied to what is on
    // disk, once. Moving through the stock field, whose leave rule rounds it,
    // is no change of the user's.
    void saveOverAWithdrawal_data()
    {
        // Stocks are compared as raw archive bytes; the withdrawal and the user's actions are read
        // as text.
        QTest::addColumn<QByteArray>("shown");     // the stock when the article was shown
        QTest::addColumn<QString>("withdrawn");    // what the other desk takes, or nothing
        QTest::addColumn<QString>("done");         // what the user does to the stock field
        QTest::addColumn<QByteArray>("stock");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("between");   // what the other desk takes before a second save
        QTest::addColumn<QByteArray>("again");  // the stock the second save stores
        // The row helper takes again before between, with between defaulting to empty, but streams
        // them in the column order between, again.
        const auto row = [](const char* name, const char* shown, const char* withdrawn, const char* done,
                            const char* stock, const char* value, const char* again, const char* between = "") {
            QTest::newRow(name) << QByteArray(shown) << QString::fromUtf8(withdrawn) << QString::fromUtf8(done)
                                << QByteArray(stock) << QByteArray(value) << QString::fromUtf8(between)
                                << QByteArray(again);
        };
        // Shown 10, 3 withdrawn, stock left alone: the 7 on disk is kept, and the value is 2,00 ×
        // 7 = 14,00.
        row("price changed: the withdrawal kept", "10", "3", "", "7", "14,00", "7");
        // Once shown, a fractional stock is the editor's own again: its save
        // keeps it in whole pieces, as for any article.
        row("a fractional withdrawal kept as it is", "10", "0,5", "", "9,5", "19,00", "10");
        // A count typed or pasted in the field wins over the disk: 12, with a value of 24,00.
        row("stock typed here: saved as typed", "10", "3", "type 12", "12", "24,00", "12");
        row("stock pasted here: saved as pasted", "10", "3", "paste 12", "12", "24,00", "12");
        // Shown 10 and 3 withdrawn leave 7 on disk. +5 gives 12, and -2 gives 5.
        row("5 received with +: added to the stock left", "10", "3", "add 5", "12", "24,00", "12");
        row("2 taken with -: taken from the stock left", "10", "3", "subtract 2", "5", "10,00", "5");
        // After a save the dialog's +5 is spent. A further withdrawal of 1 leaves 12 - 1 = 11. A
        // saved count of 20 is likewise no longer a count, so the next withdrawal leaves 19.
        row("+ 5 saved, then 1 withdrawn: a second save adds nothing again", "10", "3", "add 5", "12", "24,00",
            "11", "1");
        row("a count saved, then 1 withdrawn: a second save keeps the withdrawal", "10", "3", "type 20", "20",
            "40,00", "19", "1");
        // +5 then -2 is a net +3 on the 7 left, which gives 10.
        row("+ 5 then - 2: both applied to the stock left", "10", "3", "add 5 subtract 2", "10", "20,00", "10");
        // 10 - 0,5 = 9,5, and +5 gives 14,5, stored unrounded. The second save, with no change on
        // disk, stores the field rounded: 15.
        row("+ over a fractional withdrawal: added to it", "10", "0,5", "add 5", "14,5", "29,00", "15");
        row("no other desk: + 5 as the editor shows it", "10", "", "add 5", "15", "30,00", "15");
        // With no other desk the field is stored as shown, rounded: 7,5 + 5 = 12,5 gives 13, and a
        // bare 7,5 gives 8.
        row("no other desk: + 5 on a fractional stock, rounded", "7,5", "", "add 5", "13", "26,00", "13");
        // A count in the dialog or the field makes the stock absolute: 20 + 5 = 25, whatever is on
        // disk.
        row("a count typed into the dialog, then + 5: saved as counted", "10", "3", "count 20 add 5", "25", "50,00",
            "25");
        row("a count typed into the field, then + 5: saved as counted", "10", "3", "type 20 add 5", "25", "50,00",
            "25");
        row("stock dialog cancelled: the withdrawal kept", "10", "3", "cancel 2", "7", "14,00", "7");
        row("no other desk: a fractional stock rounded as always", "7,5", "", "", "8", "16,00", "8");
        row("no other desk: a fractional stock passed, rounded", "7,5", "", "pass", "8", "16,00", "8");
        // Enter or a click rounds the field to 8, and a focused field is rounded by the save. This
        // is still no count of the user's, so 7,5 - 2,5 = 5 on disk is kept.
        row("a fractional stock passed with Enter: the withdrawal kept", "7,5", "2,5", "pass", "5", "10,00", "5");
        row("a fractional stock clicked into and left: the withdrawal kept", "7,5", "2,5", "click", "5", "10,00",
            "5");
        row("a fractional stock focused at Salva: the withdrawal kept", "7,5", "2,5", "focus", "5", "10,00", "5");
    }

    void saveOverAWithdrawal()
    {
        QFETCH(QByteArray, shown);
        QFETCH(QString, withdrawn);
        QFETCH(QString, done);
        QFETCH(QByteArray, stock);
        QFETCH(QByteArray, value);
        QFETCH(QString, between);
        QFETCH(QByteArray, again);
        EditorSession s(Articles());
        WriteFile(s.archivePath(),
                  RecordImage(4805, {{Codice, "A1"}, {Costo, "2,00"}, {Giacenza, shown}, {Prezzo, "5,00"}}));
        s.click("cmdPrimo");
        // Changing the price gives the save an edit that is not the stock, so rows where the stock
        // is left alone still save.
        Retype(s.editor(), "txtPrezzo", "6,00");
        auto* field = ControlAs<QLineEdit>(s.editor(), "txtGiacenza");
        // Each "add N", "subtract N" or "cancel N" is one use of the stock
        // dialog, "count C" types C into its current stock first, "type C"
        // and "paste C" count the stock in the editor's own field.
        QStringList words = done.split(u' ', Qt::SkipEmptyParts);
        // Pairs of action and figure are consumed until a pass, click or focus word, or until the
        // words run out. "count C" uses two further words, the operation and the quantity.
        while (words.size() >= 2 && !QStringList{"pass", "click", "focus"}.contains(words.first())) {
            const QString what = words.takeFirst();
            const QString figure = words.takeFirst();
            if (what == "type") {
                Retype(s.editor(), "txtGiacenza", figure);
                continue;
            }
            if (what == "paste") {
                field->selectAll();
                Paste(s, "txtGiacenza", figure);
                continue;
            }
            // Only a count row types a current stock into the dialog. Any other row keeps the
            // prefilled one.
            const QString count = what == "count" ? figure : QString();
            const QString operation = what == "count" ? words.takeFirst() : what;
            const QString quantity = what == "count" ? words.takeFirst() : figure;
            // The handler runs when the stock dialog opens. It optionally retypes the count, sets
            // the quantity, then confirms or closes, and returns the dialog's result to the
            // editor.
            s.seam()->onModal([&](QDialog* d) {
                if (!count.isEmpty())
                    Retype(d, "txtGiacenza", count);
                SetControlText(d, "txtAggiunta", quantity);
                Click(d, operation == "cancel" ? "btnChiudi" : "btnAggiorna");
                return d->result();
            });
            // A cancel row opens the adding dialog and closes it unapplied.
            s.click(operation == "subtract" ? "btnSottrai" : "btnAggiungi");
        }
        const QString passed = words.value(0);  // how the user passes through the field
        // Enter in the field applies its leave rule, 7,5 becoming 8, before the withdrawal
        // happens.
        if (passed == "pass") {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(field->text(), QStringLiteral("8"));
        } else if (passed == "click") {
            // Clicking into the field and then into the notes leaves it as a user's mouse would.
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::mouseClick(Control(s.editor(), "txtNote"), Qt::LeftButton);
        } else if (passed == "focus") {
            // The field keeps the focus while Salva is clicked.
            field->setFocus();
        }
        const auto withdraw = [&s](const QString& quantity) {
            QByteArray after;
            // An empty quantity means no withdrawal.
            if (!quantity.isEmpty())
                QCOMPARE(WithdrawFromArchive(s.archivePath(), 1, quantity, after), Withdrawal::Done);
        };
        // The other desk's withdrawal lands after the user's edits and before Salva, which is what
        // each save must reconcile.
        withdraw(withdrawn);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(s.stored(1, Giacenza), stock);
        QCOMPARE(s.stored(1, Valore), value);
        QCOMPARE(s.stored(1, Prezzo), QByteArray("6,00"));
        // The window shows what was stored, and that is the stock shown now.
        QCOMPARE(s.text("txtGiacenza"), QString::fromLatin1(stock));
        QCOMPARE(s.text("txtValore"), QString::fromLatin1(value));
        // A second withdrawal, if any, lands between the two saves, and the second save must keep
        // it unless the stock was counted again.
        withdraw(between);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(s.stored(1, Giacenza), again);
    }

    // A save that cannot write keeps the quantity the stock dialog added for
    // the next one, which applies it once to the stock stored by then.
    void failedSaveKeepsTheDialogsChange()
    {
        EditorSession s(Articles());
        // Stock 10 on disk. The dialog adds 5, so the field shows 15. Another desk then takes 3,
        // leaving 7.
        WriteFile(s.archivePath(), RecordImage(4805, {{Codice, "A1"}, {Costo, "2,00"}, {Giacenza, "10"}}));
        s.click("cmdPrimo");
        s.seam()->onModal([](QDialog* d) {
            SetControlText(d, "txtAggiunta", "5");
            Click(d, "btnAggiorna");
            return d->result();
        });
        s.click("btnAggiungi");
        QByteArray after;
        QCOMPARE(WithdrawFromArchive(s.archivePath(), 1, "3", after), Withdrawal::Done);
        // The injected failure makes the archive fail to open during this save only, and is
        // cleared right after the click.
        InjectFileFault(FileFault::FailedOpen, "Magazzino.pro");
        s.click("cmdSalva");
        ClearFileFaults();
        QCOMPARE(s.takeMessage(), "warning: " + MsgArchiveAccess);
        // The failed save wrote nothing and kept the +5 in the window.
        QCOMPARE(s.stored(1, Giacenza), QByteArray("7"));
        QCOMPARE(s.text("txtGiacenza"), QStringLiteral("15"));
        // A further withdrawal leaves 6. The next save applies the kept +5 once, giving 11 and a
        // value of 2,00 × 11 = 22,00.
        QCOMPARE(WithdrawFromArchive(s.archivePath(), 1, "1", after), Withdrawal::Done);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(s.stored(1, Giacenza), QByteArray("11"));
        QCOMPARE(s.stored(1, Valore), QByteArray("22,00"));
    }

    // A record the editor has just stored, appended by Nuovo or Duplica, is
    // the one on screen: saving it again keeps what another desk withdrew
    // from it in between, unless the user counted its stock again.
    void saveAgainAfterAnAppend_data()
    {
        QTest::addColumn<QString>("start");       // cmdNuovo or cmdDuplica
        QTest::addColumn<QString>("typedStock");  // typed before the first save, or nothing
        QTest::addColumn<QString>("recount");     // typed before the second save, or nothing
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("stock");
        QTest::addColumn<QByteArray>("value");
        // The second save keeps the first stock less the 5 withdrawn: 100 gives 95 at 5,00 each,
        // 475,00. 20 gives 15, 75,00. The duplicated 10 gives 5, 25,00. A recount of 90 replaces
        // the 95.
        QTest::newRow("a new article") << "cmdNuovo" << "100" << "" << QByteArray("100") << QByteArray("95")
                                       << QByteArray("475,00");
        QTest::newRow("a duplicate with a stock of its own")
            << "cmdDuplica" << "20" << "" << QByteArray("20") << QByteArray("15") << QByteArray("75,00");
        QTest::newRow("a duplicate keeping the stock shown")
            << "cmdDuplica" << "" << "" << QByteArray("10") << QByteArray("5") << QByteArray("25,00");
        QTest::newRow("a new article counted again: saved as typed")
            << "cmdNuovo" << "100" << "90" << QByteArray("100") << QByteArray("90") << QByteArray("450,00");
    }

    void saveAgainAfterAnAppend()
    {
        QFETCH(QString, start);
        QFETCH(QString, typedStock);
        QFETCH(QString, recount);
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, stock);
        QFETCH(QByteArray, value);
        EditorSession s(Articles());
        WriteFile(s.archivePath(), RecordImage(4805, {{Codice, "A1"}, {Costo, "5,00"}, {Giacenza, "10"}}));
        s.click("cmdPrimo");
        s.click(start);
        // Discards the message shown by Nuovo or Duplica, so later takeMessage calls see only the
        // saves.
        s.takeMessage();
        if (start == "cmdNuovo") {
            Type(s.editor(), "txtCodice", "A2");
            // Nuovo clears the cost, so it is typed again for the values to work out at 5,00.
            Retype(s.editor(), "txtCosto", "5,00");
        }
        if (!typedStock.isEmpty())
            Retype(s.editor(), "txtGiacenza", typedStock);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        // The append lands as record 2, behind the seeded article.
        QCOMPARE(s.stored(2, Giacenza), first);
        QByteArray after;
        QCOMPARE(WithdrawFromArchive(s.archivePath(), 2, "5", after), Withdrawal::Done);
        // Typing a description gives the second save an edit that is not the stock.
        Type(s.editor(), "txtDescrizione", "corretta");
        if (!recount.isEmpty())
            Retype(s.editor(), "txtGiacenza", recount);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(s.stored(2, Giacenza), stock);
        QCOMPARE(s.stored(2, Valore), value);
        QCOMPARE(s.text("txtGiacenza"), QString::fromLatin1(stock));
        // Record 1 keeps its stock through both saves of record 2.
        QCOMPARE(s.stored(1, Giacenza), QByteArray("10"));
    }

    // The user and another desk at one article editor in a random order:
    // show a record (arrows or a search), Nuovo, Duplica, type a price, type a
    // stock, the stock dialog, pass the stock field, Salva, and withdrawals
    // from any article. After every step the archive holds the model's
    // stocks, in which every withdrawal stands unless the user counted that
    // article's stock since it was shown, with the quantities the stock
    // dialog added and subtracted applied to it, and every value is its cost
    // times its stock.
    void randomSessionsKeepEveryWithdrawal_data()
    {
        // Thirty seeded sessions. A failing seed replays the same steps, which the trail then
        // lists.
        QTest::addColumn<quint32>("seed");
        for (quint32 seed = 1; seed <= 30; ++seed)
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }

    void randomSessionsKeepEveryWithdrawal()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        EditorSession s(Articles());
        StockModel m;
        QByteArray archive;
        for (int n = 1; n <= 3; ++n) {
            // Three articles at cost 2,00 and stock 100, so every value must be 2,00 × stock.
            archive += RecordImage(4805, {{Codice, "A" + QByteArray::number(n)}, {Costo, "2,00"}, {Giacenza, "100"},
                                          {Valore, "200,00"}});
            m.stocks << QStringLiteral("100");
        }
        WriteFile(s.archivePath(), archive);
        auto* field = ControlAs<QLineEdit>(s.editor(), "txtGiacenza");
        QStringList trail;  // the session so far, said when the model and the archive part
        // Picks one entry of a list uniformly.
        const auto pick = [&](const QStringList& from) { return from[random.bounded(int(from.size()))]; };
        const auto show = [&](int n) {
            // The record is shown half the time by the arrow commands and otherwise as a search
            // would show it, reading record n straight from the archive.
            if (random.bounded(2) == 0) {
                trail << QStringLiteral("arrows to %1").arg(n);
                s.click("cmdPrimo");
                for (int i = 1; i < n; ++i)
                    s.click("cmdAvanti");
            } else {
                trail << QStringLiteral("search picks %1").arg(n);
                s.editor()->showArchived(Archive(s.archivePath(), TSchedaArticolo()).read(n), n);
            }
            m.shownFromArchive(n);
        };
        show(1);
        // What a step does, as often as a user and the other desk do it.
        enum Step { Show, New, Duplicate, Price, Stock, Dialog, Pass, Save, Withdraw };
        // The 15 entries weight the draws: Save and Withdraw each come up 3 times in 15, Price and
        // Pass 2 times, the rest once.
        const Step weighted[] = {Show, New, Duplicate, Price, Price, Stock, Dialog, Pass, Pass,
                                 Save, Save, Save, Withdraw, Withdraw, Withdraw};
        for (int step = 0; step < 300; ++step) {
            switch (weighted[random.bounded(int(std::size(weighted)))]) {
            case Show:
                show(1 + random.bounded(int(m.stocks.size())));
                break;
            case New:
                trail << QStringLiteral("Nuovo");
                s.click("cmdNuovo");
                // A code made from the step number keeps every new article's code distinct.
                Type(s.editor(), "txtCodice", QStringLiteral("N%1").arg(step));
                Retype(s.editor(), "txtCosto", "2,00");
                m.position = 0;
                m.field = QStringLiteral("0");
                // Nuovo shows a fresh stock of "0" that the user has not touched.
                m.focused = false;
                break;
            case Duplicate:
                trail << QStringLiteral("Duplica");
                s.click("cmdDuplica");
                // Duplica on an unsaved new article only warns. Otherwise the click leaves a
                // focused stock field, so the model applies the leave rule first.
                QCOMPARE(s.takeMessage(), m.position > 0 ? "information: " + MsgDuplicateReady
                                                         : "warning: " + MsgDuplicateNeedsSave);
                if (m.position > 0)
                    m.leaveStock();
                m.position = 0;
                break;
            case Price:
                trail << QStringLiteral("price typed");
                // Retyping the price moves the focus, so a focused stock field is left and
                // rounded.
                Retype(s.editor(), "txtPrezzo", QStringLiteral("%1,00").arg(1 + random.bounded(99)));
                m.leaveStock();
                break;
            case Stock: {
                const QString typed = QString::number(random.bounded(60));
                trail << QStringLiteral("stock typed %1").arg(typed);
                // A typed stock is a count of the user's and keeps the focus, so a later focus
                // move rounds it.
                Retype(s.editor(), "txtGiacenza", typed);
                m.field = typed;
                m.counted = true;
                m.focused = true;
                break;
            }
            case Dialog: {
                // Adds or subtracts 1 to 5 with equal chance. Three dialogs in four are applied,
                // and one in four also counts a stock from 0 to 59.
                const bool adding = random.bounded(2) == 0;
                const QString quantity = QString::number(1 + random.bounded(5));
                const bool applied = random.bounded(4) != 0;
                // Now and then the user counts the stock in the dialog.
                const QString count = random.bounded(4) == 0 ? QString::number(random.bounded(60)) : QString();
                trail << QStringLiteral("stock dialog %1%2%3%4")
                             .arg(count.isEmpty() ? QString() : QStringLiteral("counting %1, ").arg(count),
                                  adding ? "+" : "-", quantity, applied ? "" : " cancelled");
                s.seam()->onModal([&](QDialog* d) {
                    if (!count.isEmpty())
                        Retype(d, "txtGiacenza", count);
                    SetControlText(d, "txtAggiunta", quantity);
                    Click(d, applied ? "btnAggiorna" : "btnChiudi");
                    return d->result();
                });
                s.click(adding ? "btnAggiungi" : "btnSottrai");
                // A closed dialog changes neither the field nor the model.
                if (applied)
                    m.dialogApplied(count, adding ? quantity.toInt() : -quantity.toInt());
                break;
            }
            case Pass:
                trail << QStringLiteral("stock field passed");
                // Passing with Enter gives the field the focus and then leaves it, which the model
                // mirrors as focused then left.
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
                m.focused = true;
                m.leaveStock();
                break;
            case Save: {
                trail << QStringLiteral("Salva");
                // Whether this save appends is read before it runs, since saved() moves the
                // position.
                const bool appending = m.position == 0;
                s.click("cmdSalva");
                QCOMPARE(s.takeMessage(), "information: " + (appending ? MsgRecordInserted : MsgChangesSaved));
                m.saved();
                break;
            }
            case Withdraw: {
                // The other desk mostly withdraws from the article on screen.
                const int n = m.position > 0 && random.bounded(2) == 0 ? m.position
                                                                        : 1 + random.bounded(int(m.stocks.size()));
                const QString quantity = pick({"1", "2", "0,5", "2,5"});
                trail << QStringLiteral("other desk withdraws %1 from %2").arg(quantity).arg(n);
                QByteArray after;
                // The archive and the model must agree on whether a withdrawal goes through: one
                // larger than the stock is refused by both.
                QCOMPARE(WithdrawFromArchive(s.archivePath(), n, quantity, after), m.withdraw(n, quantity));
                break;
            }
            }
            QStringList stored;
            bool valuesRight = true;
            // The record count comes from the file size, so appended articles are checked too.
            const qsizetype records = ReadFile(s.archivePath()).size() / 4805;
            for (int n = 1; n <= records; ++n) {
                stored << QString::fromLatin1(s.stored(n, Giacenza));
                // Every article in the session has cost 2,00, so each stored value must be the
                // value text for 2,00 times its stored stock.
                valuesRight = valuesRight && s.stored(n, Valore) == StockValueText("2,00", stored.last())->toLatin1();
            }
            const QString said = QStringLiteral("after: ") + trail.join(QStringLiteral(", "));
            // The stored stocks, the value check and the field shown must all match the model
            // after every step, and any mismatch reports the whole trail.
            QVERIFY2(stored == m.stocks, qPrintable(QStringLiteral("stored %1, model %2 ").arg(stored.join(u'/'),
                                                                                              m.stocks.join(u'/')) + said));
            QVERIFY2(valuesRight, qPrintable(said));
            QVERIFY2(field->text() == m.field, qPrintable(field->text() + " shown, " + m.field + " expected " + said));
        }
    }

    // The value worked out from a kept stock is checked as any other.
    void saveOverAWithdrawalWhoseValueCannotBeStored()
    {
        EditorSession s(Articles());
        // The record is shown with stock 10, then the file is rewritten with stock 1E10, as
        // another desk might.
        WriteFile(s.archivePath(), RecordImage(4805, {{Codice, "A1"}, {Costo, "1E300"}, {Giacenza, "10"}}));
        s.click("cmdPrimo");
        const QByteArray other = RecordImage(4805, {{Codice, "A1"}, {Costo, "1E300"}, {Giacenza, "1E10"}});
        WriteFile(s.archivePath(), other);
        // The price edit makes Salva save. The kept disk stock gives 1E300 × 1E10 = 1E310, beyond
        // a double's range.
        Set(s, "txtPrezzo", "6,00");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), QStringLiteral("warning: Attenzione: valori non validi.\r\n\r\nInserire "
                                                 "correttamente il costo e la giacenza prima di salvare la scheda."));
        // The warning leaves the other desk's record byte for byte.
        QCOMPARE(ReadFile(s.archivePath()), other);
    }

    void stockDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("total");
        // 3 + 5 = 8. 3 - 5 = -2 is allowed. 2,5 + 1 = 3,5 is not rounded. A blank stock is offered
        // as 0, so 0 - 4 = -4.
        QTest::newRow("3 + 5") << "btnAggiungi" << "3" << "5" << "Quantit\u00E0 da aggiungere:" << "8";
        QTest::newRow("3 - 5 goes below zero") << "btnSottrai" << "3" << "5" << "Quantit\u00E0 da sottrarre:" << "-2";
        QTest::newRow("2,5 + 1 is not rounded") << "btnAggiungi" << "2,5" << "1" << "Quantit\u00E0 da aggiungere:" << "3,5";
        QTest::newRow("blank stock counts as 0") << "btnSottrai" << "" << "4" << "Quantit\u00E0 da sottrarre:" << "-4";
    }

    void stockDialog()
    {
        QFETCH(QString, button);
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(QString, label);
        QFETCH(QString, total);
        EditorSession s(Articles());
        Set(s, "txtGiacenza", stock);
        Set(s, "txtValore", "1,00");
        QStringList seen;
        s.seam()->onModal([&](QDialog* d) {
            // Records, as the dialog opens, its name and title, the label for the operation, the
            // prefilled stock and the prefilled total, which starts equal to the stock. After
            // btnTotale it records the total again.
            seen << d->objectName() << d->windowTitle() << ControlText(d, "lblAggiunta") << ControlText(d, "txtGiacenza")
                 << ControlText(d, "txtTotale");
            SetControlText(d, "txtAggiunta", quantity);
            Click(d, "btnTotale");
            seen << ControlText(d, "txtTotale");
            Click(d, "btnAggiorna");
            return d->result();
        });
        s.click(button);
        const QString prefilled = stock.isEmpty() ? "0" : stock;
        QCOMPARE(seen, (QStringList{"frmGiacenza", " Aggiornamento giacenza", label, prefilled, prefilled, total}));
        QCOMPARE(s.text("txtGiacenza"), total);
        // Applying the dialog changes only the stock, and the value keeps its old text.
        QCOMPARE(s.text("txtValore"), QStringLiteral("1,00"));  // not recomputed
        QCOMPARE(s.takeMessage(), QString());
    }

    void stockDialogQuantityFieldRules()
    {
        EditorSession s(Articles());
        Set(s, "txtGiacenza", "2,5");
        QStringList seen;
        s.seam()->onModal([&](QDialog* d) {
            // Key clicks go to the active window, so the dialog is activated first. A dialog that
            // will not activate is reported, not failed.
            QApplication::setActiveWindow(d);
            if (!QTest::qWaitForWindowActive(d))
                qWarning("the dialog did not become active");
            auto* aggiunta = ControlAs<QLineEdit>(d, "txtAggiunta");
            aggiunta->clear();
            Type(d, "txtAggiunta", "1234567890123456");
            Type(d, "txtAggiunta", "7");  // the 17th keystroke starts the field again
            seen << aggiunta->text();
            // Leaving the stock field rounds it; a blank quantity becomes 0.
            Control(d, "txtGiacenza")->setFocus();
            QTest::keyClick(Control(d, "txtGiacenza"), Qt::Key_Return);
            // 2,5 left with Enter shows as 3.
            seen << ControlText(d, "txtGiacenza");
            aggiunta->clear();
            // Enter in a blank quantity sets it to 0 and moves the focus to btnTotale.
            QTest::keyClick(aggiunta, Qt::Key_Return);
            seen << ControlText(d, "txtAggiunta") << d->focusWidget()->objectName();
            Click(d, "btnChiudi");
            return d->result();
        });
        s.click("btnAggiungi");
        QCOMPARE(seen, (QStringList{"7", "3", "0", "btnTotale"}));
        QCOMPARE(s.text("txtGiacenza"), QStringLiteral("2,5"));  // Annulla
    }

    void stockDialogNeverTurnsBadStockIntoZero()
    {
        EditorSession s(Articles());
        Set(s, "txtGiacenza", "tre");
        bool stillOpen = false;
        s.seam()->onModal([&](QDialog* d) {
            QApplication::setActiveWindow(d);
            if (!QTest::qWaitForWindowActive(d))
                qWarning("the dialog did not become active");
            // The focus passes through the stock field so its leave rule runs on "tre", which it
            // must keep.
            Control(d, "txtGiacenza")->setFocus();
            Control(d, "txtAggiunta")->setFocus();  // leaving keeps the unreadable text
            Click(d, "btnAggiorna");
            // Confirming with an unreadable stock must leave the dialog open, with a result of 0
            // and "tre" unchanged.
            stillOpen = d->result() == 0 && ControlText(d, "txtGiacenza") == "tre";
            Click(d, "btnChiudi");
            return d->result();
        });
        s.click("btnAggiungi");
        QVERIFY(stillOpen);
        QCOMPARE(s.takeMessage(),
                 QStringLiteral("warning: Attenzione: valori non validi.\r\n\r\nInserire correttamente la giacenza e "
                                "la quantit\u00E0 prima di calcolare il totale."));
        QCOMPARE(s.text("txtGiacenza"), QStringLiteral("tre"));
    }

    void tyreLabelRoundTrip()
    {
        EditorSession s(Articles());
        Type(s.editor(), "txtCodice", "PN-01");
        // The make has blanks around it. The dialog is expected to offer it trimmed, and the
        // editor's field is expected trimmed after Applica.
        Set(s, "txtMarca", " Michelin ");
        Set(s, "txtModello", "Primacy 4");
        Set(s, "memConsumo", "C");
        QStringList prefilled;
        s.seam()->onModal([&](QDialog* d) {
            for (const char* c : {"txtMarca", "txtModello", "txtConsumo", "txtAderenza", "txtRumore", "txtOnde"})
                prefilled << ControlText(d, c);
            // The make field holds the focus when the dialog opens.
            prefilled << d->focusWidget()->objectName();
            SetControlText(d, "txtAderenza", "A");
            // Applica trims the noise figure, so " 72 " becomes "72".
            SetControlText(d, "txtRumore", " 72 ");
            SetControlText(d, "txtOnde", "H");  // free text, not checked
            Click(d, "btnApplica");
            return d->result();
        });
        s.click("btnPneumatici");
        QCOMPARE(s.seam()->modals.last().name, QStringLiteral("frmDatiPneumatici"));
        QCOMPARE(prefilled, (QStringList{"Michelin", "Primacy 4", "C", "", "", "", "txtMarca"}));
        QCOMPARE(s.text("txtMarca"), QStringLiteral("Michelin"));
        QCOMPARE(s.text("memRumore"), QStringLiteral("72"));
        // The save stores make, model and all four tyre classes at their own offsets.
        s.click("cmdSalva");
        QCOMPARE(Stored(s, 1, Marca), QByteArray("Michelin"));
        QCOMPARE(Stored(s, 1, Modello), QByteArray("Primacy 4"));
        QCOMPARE(Stored(s, 1, Consumo), QByteArray("C"));
        QCOMPARE(Stored(s, 1, Aderenza), QByteArray("A"));
        QCOMPARE(Stored(s, 1, Rumore), QByteArray("72"));
        QCOMPARE(Stored(s, 1, Onde), QByteArray("H"));

        // Annulla leaves the editor as it was.
        s.seam()->onModal([](QDialog* d) {
            SetControlText(d, "txtMarca", "Pirelli");
            Click(d, "btnAnnulla");
            return d->result();
        });
        s.click("btnPneumatici");
        QCOMPARE(s.text("txtMarca"), QStringLiteral("Michelin"));
    }

    void stockAndTyreDialogsCannotBeResized_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("stock") << "btnAggiungi";
        QTest::newRow("tyre label") << "btnPneumatici";
    }

    void stockAndTyreDialogsCannotBeResized()
    {
        QFETCH(QString, button);
        EditorSession s(Articles());
        QSize shown;
        QSize dragged;
        s.seam()->onModal([&](QDialog* d) {
            shown = d->size();
            // Doubling the size must leave it as shown. Returning Rejected closes the dialog
            // without clicking anything.
            d->resize(shown * 2);
            dragged = d->size();
            return int(QDialog::Rejected);
        });
        s.click(button);
        QVERIFY(!shown.isEmpty());
        QCOMPARE(dragged, shown);
    }

    void tyreDialogEnterThenTypingReplacesAClass()
    {
        EditorSession s(Articles());
        Set(s, "memConsumo", "C");
        s.seam()->onModal([&](QDialog* d) {
            QApplication::setActiveWindow(d);
            if (!QTest::qWaitForWindowActive(d))
                qWarning("the dialog did not become active");
            // The first Enter goes from the make to the model, the second to the fuel class.
            // Typing there must replace "C" with "B".
            QTest::keyClick(FocusedControl(), Qt::Key_Return);  // to the model
            QTest::keyClick(FocusedControl(), Qt::Key_Return);  // to the fuel class, showing "C"
            TypeKeys(FocusedControl(), QStringLiteral("B"));
            Click(d, "btnApplica");
            return d->result();
        });
        s.click("btnPneumatici");
        QCOMPARE(s.text("memConsumo"), QStringLiteral("B"));
    }

    void tyreDialogControls()
    {
        EditorSession s(Articles());
        const QStringList chain = {"txtMarca", "txtModello", "txtConsumo", "txtAderenza", "txtRumore", "txtOnde"};
        QStringList seen;
        s.seam()->onModal([&](QDialog* d) {
            QApplication::setActiveWindow(d);
            if (!QTest::qWaitForWindowActive(d))
                qWarning("the dialog did not become active");
            seen << d->windowTitle() << ControlText(d, "lblIstruzioni");
            for (const char* list : {"txtConsumo", "txtOnde"}) {
                auto* combo = ControlAs<QComboBox>(d, list);
                QStringList items;
                for (int i = 0; i < combo->count(); ++i)
                    items << combo->itemText(i);
                // Each combo's items and the length limit of its edit field.
                seen << items.join(u' ') << QString::number(combo->lineEdit()->maxLength());
            }
            seen << QString::number(ControlAs<QLineEdit>(d, "txtModello")->maxLength())
                 << QString::number(ControlAs<QLineEdit>(d, "txtRumore")->maxLength());
            // Enter walks the six fields and back to the make, each framed while focused.
            for (const QString& name : chain) {
                QWidget* field = Control(d, name);
                // Each field must have the focus in turn, or hold it in a child for the combos,
                // and its "eff" frame, named after the field without "txt", must be visible.
                seen << QString::number(d->focusWidget() == field || field->isAncestorOf(d->focusWidget()))
                     << QString::number(Control(d, "eff" + name.mid(3))->isVisible());
                QTest::keyClick(field, Qt::Key_Return);
            }
            // Enter from the last field returns to the make.
            seen << d->focusWidget()->objectName();
            Click(d, "btnAnnulla");
            return d->result();
        });
        s.click("btnPneumatici");
        QCOMPARE(seen, (QStringList{" Dati pneumatici",
                                    "Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per "
                                    "salvare le modifiche.",
                                    "A B C D E F G", "12", "1 2 3", "12", "250", "12",
                                    "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "txtMarca"}));
    }

    void webSearch_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("opened");
        // The search address is the trimmed make, a blank, then the model, percent-encoded: the
        // blank as %20, & as %26, + as %2B and # as %23. With no model the trailing %20 stays.
        QTest::newRow("make and model") << "ABC" << "X1" << "https://www.google.com/search?q=ABC%20X1";
        QTest::newRow("no model leaves a trailing blank") << "ABC" << "" << "https://www.google.com/search?q=ABC%20";
        QTest::newRow("& + # stay in the query") << " A&B " << "C+D#1"
                                                 << "https://www.google.com/search?q=A%26B%20C%2BD%231";
    }

    void webSearch()
    {
        QFETCH(QString, make);
        QFETCH(QString, model);
        QFETCH(QString, opened);
        EditorSession s(Articles());
        Set(s, "txtMarca", make);
        Set(s, "txtModello", model);
        s.click("cmdWeb");
        QCOMPARE(s.seam()->opened, QStringList{opened});
        QCOMPARE(s.takeMessage(), QString());
    }

    void webSearchNeedsAMake()
    {
        EditorSession s(Articles());
        Set(s, "txtModello", "X1");
        s.click("cmdWeb");
        QCOMPARE(s.takeMessage(),
                 QStringLiteral("warning: Attenzione: per poter effettuare una ricerca sul Web \u00E8 necessario "
                                "compilare il campo relativo alla marca dell'articolo."));
        // The warning puts the focus in the make field, and no address is opened.
        QCOMPARE(FocusedControl(), Control(s.editor(), "txtMarca"));
        QVERIFY(s.seam()->opened.isEmpty());
    }

    void windowsOpenedWithTheirTags_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("tag");
        // The two pickers and the attachment dialog receive the tag "magazzino" in lblMemory; the
        // low-stock list and the export receive none.
        QTest::newRow("article picker") << "cmdTrova" << "frmTrovaMagazzino" << "magazzino";
        QTest::newRow("supplier picker") << "impFornitore" << "frmTrovaFornitori" << "magazzino";
        QTest::newRow("attachments") << "cmdFile" << "frmAllegaCartella" << "magazzino";
        QTest::newRow("low-stock list") << "cmdSottoscorta" << "frmSottoscorta" << "";
        QTest::newRow("export") << "cmdEsporta" << "frmExpMagazzino" << "";
    }

    void windowsOpenedWithTheirTags()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        QFETCH(QString, tag);
        EditorSession s(Articles());
        // ClickAndReadDialog returns the dialog's name followed by the lblMemory text.
        QCOMPARE(ClickAndReadDialog(s, command, {"lblMemory"}), (QStringList{dialog, tag}));
    }

    void twoArticlesShareOneAttachmentCopy()
    {
        EditorSession s(Articles());
        // The editor is registered under its class name for this test and unregistered at its end.
        windows().put("TfrmMagazzino", s.editor());
        QTemporaryDir elsewhere;
        // Two files with the same name in different folders, so the second copy collides with the
        // first in the attachment folder.
        QVERIFY(QDir().mkpath(elsewhere.filePath("a")) && QDir().mkpath(elsewhere.filePath("b")));
        WriteFile(elsewhere.filePath("a/scheda.pdf"), "first article's sheet");
        WriteFile(elsewhere.filePath("b/scheda.pdf"), "second article's sheet");
        const QString copy = s.seam()->folder + "Documenti_Allegati/scheda.pdf";
        // Attaches a file through the dialog, as the user does, and reads the
        // name its first row then shows.
        const auto attach = [&s](const QString& file) {
            QString row;
            // The file chooser's answer is queued before Sfoglia is clicked, so the browse returns
            // that path. The first row then shows only the file name.
            s.seam()->onModal([&](QDialog* d) {
                s.seam()->openFileAnswers.push_back(file);
                Click(d, "btnSfoglia01");
                row = ControlText(d, "txtFile01");
                Click(d, "btnApplica");
                return d->result();
            });
            s.click("cmdFile");
            return row;
        };

        Type(s.editor(), "txtCodice", "A1");
        QCOMPARE(attach(elsewhere.filePath("a/scheda.pdf")), QStringLiteral("scheda.pdf"));
        s.click("cmdSalva");
        s.click("cmdNuovo");
        Type(s.editor(), "txtCodice", "A2");
        // The queued No answers the overwrite question the second attach asks, which the check
        // below confirms.
        s.seam()->answers.push_back(MsgAnswer::No);  // keep the copy already in the folder
        QCOMPARE(attach(elsewhere.filePath("b/scheda.pdf")), QStringLiteral("scheda.pdf"));
        QCOMPARE(s.seam()->lastMessage().text,
                 QStringLiteral("Attenzione: nella cartella dei documenti allegati \u00E8 presente un file con lo "
                                "stesso nome.\r\n\r\nSi vuole sovrascrivere il file esistente?"));
        s.click("cmdSalva");

        // The folder keeps the first article's file, and both records name the one copy.
        QCOMPARE(ReadFile(copy), QByteArray("first article's sheet"));
        QCOMPARE(Stored(s, 1, File01), QByteArray("scheda.pdf"));
        QCOMPARE(Stored(s, 2, File01), QByteArray("scheda.pdf"));
        windows().put("TfrmMagazzino", nullptr);
    }

    void supplierPickWritesThreeFields()
    {
        EditorSession s(Articles());
        windows().put("TfrmMagazzino", s.editor());
        // A supplier record laid out as the supplier picker's archive, with a note that must not
        // be copied.
        Record supplier(*TfrmTrovaFornitori::Config().layout);
        supplier.set("Ditta", " Ricambi Srl ");
        supplier.set("Recapito", "02 123456");
        supplier.set("Ordine", "Telefono");
        supplier.set("Note", "non copiato");
        // The "magazzino" tag selects which window and fields the pick writes into.
        const PickTarget* row = ResolveTag(QStringLiteral("magazzino"), TfrmTrovaFornitori::Config().targets);
        QVERIFY(row);
        // The position 7 passed with the pick must not appear in the editor.
        WritePick(windows().get(QLatin1String(row->window)), *row, supplier, 7);
        // Company, contact and ordering method are copied, the company trimmed. The notes and the
        // position stay empty.
        QCOMPARE(s.text("txtFornitore"), QStringLiteral("Ricambi Srl"));
        QCOMPARE(s.text("txtRecapiti"), QStringLiteral("02 123456"));
        QCOMPARE(s.text("txtOrdine"), QStringLiteral("Telefono"));
        QCOMPARE(s.text("txtNote"), QString());
        QCOMPARE(s.text("lblPosizione"), QString());
        windows().put("TfrmMagazzino", nullptr);
    }

    void recordPdf()
    {
        EditorSession s(Articles());
        Type(s.editor(), "txtCodice", "FLT-01");
        Set(s, "txtSottoscorta", "5");
        Set(s, "memRumore", "71");
        // The No answers the question cmdPDF asks. Afterwards nothing must have been opened.
        s.seam()->answers.push_back(MsgAnswer::No);
        s.click("cmdPDF");
        QCOMPARE(s.takeMessage(), "confirmation: " + MsgPdfDone);
        // simplified collapses line breaks and runs of blanks, so the checks do not depend on the
        // PDF's layout.
        const QString text = PdfText(s.seam()->folder + "Articolo.pdf").simplified();
        QVERIFY2(text.contains("SCHEDA ARTICOLO"), qPrintable(text));
        QVERIFY(text.contains("Codice articolo: FLT-01"));
        // The blank after 5 keeps a longer number from matching.
        QVERIFY(text.contains("Preavviso sottoscorta: 5 "));
        QVERIFY(text.contains(QString::fromUtf8("Rumorosità pneumatici: 71")));
        QVERIFY(s.seam()->opened.isEmpty());
    }
};

// QTEST_MAIN supplies main and runs every private slot. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestMagazzino)
#include "tst_magazzino.moc"
