// The quote editor as its user meets it: lines typed and calculated, the
// keys that empty amounts, the Enter ring, the pages, numbering and saving
// byte for byte, a save whose totals fail, browsing a hand-made archive and
// the issuer block kept in "Numerazione.ini".
#include "editortests.h"
#include "fixtures.h"
#include "listsession.h"
#include "priceddocumenttests.h"
#include "pricedsession.h"

#include "ui/controls.h"
#include "core/ini.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "quotes/preventivibrevi.h"
#include "core/schede.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Drives the short-quote editor through PricedSession on a temporary program folder and checks
// what it shows, says and writes: the blank window, pointer hints, numbering, the save checks and
// their order, record images on disk, failing totals, browsing, the issuer block and the help.
// Quote seeds Numerazione.ini and the archive before the editor opens, and the session clock is
// fixed, so the date New writes is known in advance. QuoteRecord builds archive records of kSize
// bytes by hand. The Offset values are the byte positions that StoredField reads back, so the
// tests compare fields without using the editor's own reader.
constexpr int kSize = 4886;
enum Offset { NumFatt = 0, Data = 31, Ditta = 52, Cliente = 385, Riferimenti = 616, Banca = 718, Veicolo = 820,
              Quant = 1086,
              Prezzo = 3606, Importo = 4146, Es = 4476, TotImponibile = 4566, PercIva = 4577, TotFattura = 4621,
              Saldata = 4883 };

// The five totals that a failed calculation must leave at 0,00.
const QStringList& kTotals = kPricedTotals;

// The quote editor shown on its own program folder.
class Quote : public PricedSession {
public:
    // Empty defaults mean no settings and no stored records; tests that need a numbering start or
    // stored quotes pass them here.
    explicit Quote(const QByteArray& numbering = {}, const QByteArray& archive = {})
        : PricedSession(QDateTime(QDate(2024, 3, 5), QTime(9, 0)), [] { return new TfrmPreventiviBrevi; },
                        {{QStringLiteral("Numerazione.ini"), numbering}, {QLatin1String(kQuoteArchive), archive}})
    {
    }
    // document() is the window the session built from the factory above, so the cast holds.
    TfrmPreventiviBrevi* editor() const { return static_cast<TfrmPreventiviBrevi*>(document()); }
};

// Number, a fixed date and customer Rossi, plus any extra fields. Concatenated records make a
// multi-record archive, so three calls give 3 × 4886 bytes.
QByteArray QuoteRecord(const QByteArray& number, const QList<std::pair<int, QByteArray>>& more = {})
{
    QList<std::pair<int, QByteArray>> fields = {{NumFatt, number}, {Data, "01/02/2024"}, {Cliente, "Rossi"}};
    return RecordImage(kSize, fields + more);
}

}  // namespace

// The quote passes the priced documents' sessions and its own.
class TestPreventiviBrevi : public PricedDocumentTests {
    Q_OBJECT
public:
    // Each shared priced-document test gets a fresh Quote with default files from this factory.
    TestPreventiviBrevi() : PricedDocumentTests([] { return std::make_unique<Quote>(); }) {}

private slots:
    // Without settings the start label shows 1, the first page is open, the customer has focus and
    // the unticked settled box reads as pending.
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
        // Entering this control sets an empty hint, so panInfo must be blank once the background
        // has cleared the ready text.
        QTest::newRow("imgAvanti_F") << QStringLiteral("");
    }
    void hints()
    {
        QFETCH(QString, hint);
        Quote q;
        PointerEnters(q.editor());  // the background first: the ready text goes
        // The row's tag is the control's object name, so one table drives every case.
        PointerEnters(Control(q.editor(), QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(q.text("panInfo"), hint);
    }

    void numbering_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("number");
        QTest::newRow("no settings, empty archive") << QByteArray() << 0 << "1";
        // The number is the start plus the records already stored: 100 + 7 = 107. A blank start
        // counts as 1, so two records give 3, and with no settings an empty archive gives 1.
        QTest::newRow("100 + 7") << QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=100\r\n") << 7 << "107";
        QTest::newRow("blank start") << QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=   \r\n") << 2 << "3";
        // A start that is not a number ends New with the archive-access error and leaves typed
        // text in place; the empty expected number marks this case.
        QTest::newRow("start not a number") << QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=abc\r\n") << 0
                                            << "";
    }
    void numbering()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, records);
        QFETCH(QString, number);
        // Records numbered 1 to records make up the archive the count is taken from.
        QByteArray archive;
        for (int n = 1; n <= records; ++n)
            archive += QuoteRecord(QByteArray::number(n));
        Quote q(ini, archive);
        // The customer is typed first, so the test can see whether New cleared the window or left
        // it.
        q.fill("txtCliente", "Bianchi");
        QVERIFY(q.click("cmdNuovo"));
        if (number.isEmpty()) {
            QCOMPARE(q.takeMessage(), "error: " + MsgArchiveAccess);
            QCOMPARE(q.text("txtCliente"), QStringLiteral("Bianchi"));  // the window as it was
            return;
        }
        QCOMPARE(q.takeMessage(), QString());
        QCOMPARE(q.text("txtNumFatt"), number);
        // New dates the quote from the session's fixed clock.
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
        // Rows fill the fields one more at a time, in the order customer, number, date, then a
        // valid date. The first failing check shows its warning and puts focus on its field.
        QTest::newRow("all empty: the customer first") << "" << "" << "" << "warning: " + MsgCustomerRequired
                                                       << "txtCliente";
        // Blanks count as no number.
        QTest::newRow("number") << "Rossi" << "  " << "01/02/2024"
                                << QString::fromUtf8("warning: Attenzione: per salvare la scheda è necessario "
                                                     "indicare il numero del preventivo.")
                                << "txtNumFatt";
        QTest::newRow("date") << "Rossi" << "1" << ""
                              << QString::fromUtf8("warning: Attenzione: per salvare la scheda è necessario "
                                                   "indicare la data del preventivo.")
                              << "txtData";
        // A date that does not exist passes the empty check and fails the validity check.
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
        // A refused save leaves the archive file empty.
        QVERIFY(ReadFile(q.path(kQuoteArchive)).isEmpty());
    }

    // A text the program wrote past its field's width (the quote import's
    // references) stays whole on screen until the save stores its first
    // characters.
    void saveCutsProgramText()
    {
        Quote q;
        // 36 characters plus 30 make 66. The save stores the first 50 as Latin-1, while the screen
        // keeps all 66.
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
        // The picker finds the editor through the window registry, so the editor is registered for
        // the pick and removed again afterwards.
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
        // One customer record in Clienti.pro is the only row a search can return, so row 0 is that
        // customer.
        WriteFile(q.path("Clienti.pro"), TSchedaCliente().encode(customer));
        // References and number are set to prove that the pick leaves them alone.
        SetControlText(q.editor(), "txtRiferimenti", "rif");
        SetControlText(q.editor(), "txtNumFatt", "7");
        // The list session is queued before the click that opens the picker window.
        OnListWindow(q.seam(), [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        QVERIFY(q.click("impCliente"));
        windows().put(QLatin1String(kTfrmPreventiviBrevi), nullptr);
        // The name joins surname and first name with one blank, the address loses its leading
        // blank, and the position label stays empty.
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

    // The vehicle-data dialog reads and writes the six hidden labels through
    // the editor, trimmed; the save stores them and New empties them.
    void hiddenBlock()
    {
        Quote q;
        const QStringList typed{" Furgone ", "Iveco Daily", "", "2020", "Diesel ", " ZZ999ZZ"};
        const QStringList trimmed{"Furgone", "Iveco Daily", "", "2020", "Diesel", "ZZ999ZZ"};
        // setHiddenBlock trims each of the six entries, empty ones included, and hiddenBlock reads
        // the same trimmed labels back.
        q.editor()->setHiddenBlock(typed);
        QCOMPARE(q.texts({"memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione",
                          "memTarga"}),
                 trimmed);
        QCOMPARE(q.editor()->hiddenBlock(), trimmed);
        SetControlText(q.editor(), "txtCliente", "Rossi");
        SetControlText(q.editor(), "txtNumFatt", "1");
        SetControlText(q.editor(), "txtData", "01/02/2024");
        QVERIFY(q.click("cmdSalva"));
        // The first label lands in the record's vehicle field.
        QCOMPARE(StoredField(ReadFile(q.path(kQuoteArchive)), Veicolo), QByteArray("Furgone"));
        QVERIFY(q.click("cmdNuovo"));
        // New empties all six labels.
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
        // The ini gives the issuer name and bank but no VAT rate, so the rate saved is 0.
        Quote q(QByteArray("[Ditta Emittente]\r\nNome=Officina Rossi\r\nBanca Appoggio=Banca Uno\r\n"));
        QVERIFY(q.click("cmdNuovo"));
        // The customer is typed with blanks that the save trims.
        q.fill("txtCliente", "  Bianchi Anna ");
        q.fill("txtQuant01", "2");
        q.fill("txtPrezzo01", "10,5");
        ControlAs<QCheckBox>(q.editor(), "chkEs01")->setChecked(true);
        ControlAs<QCheckBox>(q.editor(), "chkSaldata")->setChecked(true);
        SetControlText(q.editor(), "memVeicolo", "Fiat Panda");
        QVERIFY(q.click("cmdSalva"));
        QCOMPARE(q.takeMessage(), "information: " + MsgRecordInserted);
        // The first record stands at position 1.
        QCOMPARE(q.text("lblPosizione"), QStringLiteral("1"));
        QByteArray bytes = ReadFile(q.path(kQuoteArchive));
        // Exactly one record of kSize bytes: the save appended to an empty archive.
        QCOMPARE(bytes.size(), kSize);
        QCOMPARE(StoredField(bytes, NumFatt), QByteArray("1"));
        QCOMPARE(StoredField(bytes, Data), QByteArray("05/03/2024"));
        QCOMPARE(StoredField(bytes, Ditta), QByteArray("Officina Rossi"));
        QCOMPARE(StoredField(bytes, Banca), QByteArray("Banca Uno"));
        QCOMPARE(StoredField(bytes, Cliente), QByteArray("Bianchi Anna"));
        QCOMPARE(StoredField(bytes, Veicolo), QByteArray("Fiat Panda"));
        QCOMPARE(StoredField(bytes, Quant), QByteArray("2"));
        // The price is stored with two decimals, so 10,5 becomes 10,50.
        QCOMPARE(StoredField(bytes, Prezzo), QByteArray("10,50"));
        QCOMPARE(StoredField(bytes, Importo), QByteArray("21,00"));
        QCOMPARE(bytes.mid(Es, 3), QByteArray("\x02S\xEC"));
        QCOMPARE(bytes.mid(Es + 3, 3), QByteArray("\x02No"));
        QCOMPARE(StoredField(bytes, PercIva), QByteArray("0"));
        QCOMPARE(StoredField(bytes, TotImponibile), QByteArray("0,00"));
        QCOMPARE(StoredField(bytes, TotFattura), QByteArray("21,00"));
        QCOMPARE(bytes.mid(Saldata, 3), QByteArray("\x02S\xEC"));

        // Saving again from the loaded record rewrites it in place. The file stays one record long
        // and the amount becomes 2 × 11 = 22,00.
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
        QTest::addColumn<bool>("pasted");  // by the user; otherwise as a loaded record may hold it
        QTest::newRow("quantity of line 12") << "txtQuant12" << "1,2," << 12 << "txtQuant12" << "grpPage03" << false;
        QTest::newRow("the rate") << "txtPercIva" << "2,2," << 0 << "txtPercIva" << "grpPage01" << false;
        // Ten times 1E308 is past the range of a figure: no total, not 0,00 saved.
        QTest::newRow("1E308 pasted into the quantity of line 12")
            << "txtQuant12" << "1E308" << 12 << "txtQuant12" << "grpPage03" << true;
    }
    void failedCalculationWritesNothing()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, line);
        QFETCH(QString, focus);
        QFETCH(QString, page);
        QFETCH(bool, pasted);
        Quote q;
        QVERIFY(q.click("cmdNuovo"));
        q.fill("txtCliente", "Bianchi");
        SetControlText(q.editor(), "txtPrezzo12", "10");
        if (pasted) {
            // Pasting goes through the line edit as a user's paste would, and the following check
            // confirms that the text arrived unchanged.
            QApplication::clipboard()->setText(text);
            ControlAs<QLineEdit>(q.editor(), control)->paste();
            QCOMPARE(q.text(control), text);
        } else {
            SetControlText(q.editor(), control, text);
        }
        QVERIFY(q.click("cmdSalva"));
        QCOMPARE(q.takeMessage(), "warning: " + MsgTotalsFailed(line));
        QCOMPARE(q.focused(), focus);
        QCOMPARE(q.page(), page);
        // The totals read 0,00 rather than a partial sum, nothing is written, and so no position
        // is shown.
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
        // Turning to page 2 before loading shows that record navigation keeps the page shown.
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
        // Next on the last record neither moves nor warns.
        QVERIFY(q.click("cmdAvanti"));
        QCOMPARE(q.takeMessage(), QString());
        QCOMPARE(q.text("lblPosizione"), QStringLiteral("3"));
    }

    void issuerBlockKeptAcrossShowings()
    {
        // The issuer block and VAT rate load from the ini when the editor is shown, with the
        // province in lower case as stored.
        Quote q(QByteArray("[Ditta Emittente]\r\nNome=Officina Rossi\r\nProvincia=fc\r\nAliquota Iva=22\r\n"));
        QCOMPARE(q.text("txtDitta"), QStringLiteral("Officina Rossi"));
        QCOMPARE(q.text("txtProvDitta"), QStringLiteral("fc"));
        QCOMPARE(q.text("txtPercIva"), QStringLiteral("22"));
        q.fill("txtBanca", " Banca Due ");
        // Clearing the issuer empties the block and puts focus on the name.
        QVERIFY(q.click("btnCancDitta"));
        QCOMPARE(q.focused(), QStringLiteral("txtDitta"));
        QCOMPARE(q.text("txtProvDitta"), QString());
        QVERIFY(q.click("cmdNuovo"));
        // New keeps the issuer block, untrimmed while it is on screen.
        QCOMPARE(q.text("txtBanca"), QStringLiteral(" Banca Due "));  // kept by a new quote
        // Closing writes the block back to the ini: the cleared name as empty, the bank trimmed
        // and the rate unchanged.
        q.editor()->close();
        QVERIFY(!q.editor()->isVisible());
        const QByteArray ini = ReadFile(q.path("Numerazione.ini"));
        QVERIFY(ini.contains("Nome=\r\n"));
        QVERIFY(ini.contains("Banca Appoggio=Banca Due\r\n"));
        QVERIFY(ini.contains("Aliquota Iva=22\r\n"));
        // Showing again reads the trimmed bank back and puts focus on the customer.
        QVERIFY(q.showAgain());
        QCOMPARE(q.text("txtBanca"), QStringLiteral("Banca Due"));
        QCOMPARE(q.focused(), QStringLiteral("txtCliente"));
    }

    // A quote stored with a company name that holds line breaks, browsed
    // and left: the name goes back on its one line, and the numbering it
    // looks like is no section of the file.
    void issuerWithLineBreaksStaysOnItsLine()
    {
        // The stored issuer name carries line breaks and a section header. When the name is
        // written back on close, each CR LF becomes one blank, so the header cannot start a
        // section.
        Quote q(QByteArray("[Ditta Emittente]\r\nNome=Officina Rossi\r\n"),
                QuoteRecord("1", {{Ditta, "Rossi\r\n[Numerazione Preventivi Brevi]\r\nInizio=x"}}));
        QVERIFY(q.click("cmdPrimo"));
        q.editor()->close();
        QCOMPARE(q.takeMessage(), QString());
        const IniFile ini = IniFile::load(q.path("Numerazione.ini"));
        QCOMPARE(ini.sections(), QStringList{"Ditta Emittente"});
        QCOMPARE(ini.value("Ditta Emittente", "Nome"), QStringLiteral("Rossi [Numerazione Preventivi Brevi] Inizio=x"));
        QVERIFY(q.showAgain());
        // With no real numbering section the start stays 1, so one stored record gives 2.
        QVERIFY(q.click("cmdNuovo"));
        QCOMPARE(q.takeMessage(), QString());
        QCOMPARE(q.text("txtNumFatt"), QStringLiteral("2"));
    }

    void helpOfEightParagraphs()
    {
        Quote q;
        QStringList shown;
        // The modal hook reads the help dialog's title and text and dismisses it with Rejected
        // instead of waiting for a user.
        q.seam()->onModal([&](QDialog* d) {
            shown << ControlText(d, "lblTitolo") << ControlText(d, "txtGuida");
            return int(QDialog::Rejected);
        });
        QVERIFY(q.click("cmdGuida"));
        QCOMPARE(shown.value(0), QStringLiteral("Emissione di preventivi."));
        // Paragraphs are the text between runs of CR and LF, with empty parts dropped.
        QCOMPARE(shown.value(1).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts).size(), 8);
    }

};

QTEST_MAIN(TestPreventiviBrevi)
#include "tst_preventivibrevi.moc"
