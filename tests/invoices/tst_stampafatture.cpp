// The invoice's print, preview and PDF as the user meets them: the page
// "Fattura Proforma" filled from the invoice editor's controls and transport
// labels as they stand (saved or not, calculated or not), every line in its
// own row, the places and styles the invoice has of its own. The dialogs, the
// logo, "Fattura.pdf" and the print are checked with the other documents' in
// documents/tst_documentprints.
#include "fixtures.h"
#include "printingseam.h"
#include "pricedprinttests.h"
#include "printsession.h"

#include "ui/controls.h"
#include "reports/documentprint.h"
#include "core/messages.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "invoices/fatture.h"
#include "invoices/stampafatture.h"

#include <QFileInfo>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

const QString kPrivacy = QStringLiteral(
    "I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy esclusivamente "
    "per l'erogazione del servizio e non saranno forniti a terzi.");
const QString kConai = QStringLiteral(
    "La presente fattura proforma non ha valore fiscale. La fattura fiscale sar\u00E0 emessa contestualmente al "
    "pagamento dei corrispettivi.");

// The editor's six columns, in the same order as the values LineValues returns, so index c names
// the control and its expected text alike.
const char* const kColumns[] = {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto"};

// What line n of the rows tests holds in each column.
QStringList LineValues(int n)
{
    // Example: n = 7 gives {"7", "ART-7", "Riga 7", "7,00", "5", "7,50"}, a distinct value in
    // every column, so a row printed in the wrong place cannot match.
    const QString d = QString::number(n);
    return {d, "ART-" + d, "Riga " + d, d + ",00", "5", d + ",50"};
}

}  // namespace

// Each private slot is one test; a slot ending in _data supplies the rows of the slot with the
// same name.
class TestStampaFatture : public QObject {
    Q_OBJECT

private slots:
    void fixtureInvoice_data()
    {
        // Each row pairs a page object with the exact text it must hold, blanks included: the
        // double blank after "Data emissione:" and the blanks around " Assisi " are compared as
        // they stand.
        AddTextRows({
            {"txtNumFatt", "Fattura Proforma n. 7/2026"},
            {"txtData", "Data emissione:  12/03/2026"},
            {"txtDitta", "Officina Rossi snc"},
            {"txtViaDitta", "Via Roma 1"},
            {"txtCittaDitta", "06100 Perugia PG"},
            {"txtIvaDitta", "P.IVA:   C.F. "},
            {"txtLibero01", "Tel. 075 123456"},
            {"txtLibero02", "[orari] 8-18"},
            {"txtCliente", "Bianchi Anna"},
            {"txtViaCliente", "Via Verdi 2"},
            {"txtCittaCliente", " Assisi "},
            {"txtIvaCliente", "P.IVA: 01234567891"},
            {"txtCodFiscCliente", ""},
            {"txtRiferimenti", "DDT n. 7 del 03/03/2026"},
            {"txtPagamento", "Pagamento: Bonifico 30 gg"},
            {"txtBanca", "Banca d'appoggio: "},
            {"txtIban", "IBAN: IT60X0542811101000000123456"},
            {"txtNote", "Note: "},
            {"txtQuant01", "2"},
            {"txtCodice01", "FLT-01"},
            {"txtDesc01", "Filtro olio"},
            {"txtPrezzo01", "12,50"},
            {"txtPercSconto01", "10"},
            {"txtImporto01", "22,50"},
            {"txtCodice02", ""},
            {"txtImporto03", "30,00"},  // exempt, shown as any other
            {"txtDesc04", ""},
            {"txtQuant30", ""},
            {"txtTotImponibile", "62,50"},
            {"txtPercIva", "22"},
            {"txtTotImposta", "13,75"},
            {"txtTotIva", "76,25"},
            {"txtTotEsente", "30,00"},
            {"txtTotFattura", "106,25"},
            {"txtVeicolo", "Destinazione merce:  Via Verdi 2, Assisi"},
            {"txtMarca", "Vettore:  Mittente"},
            {"txtColore", "Aspetto esteriore dei beni:  Scatola"},
            {"txtImmatricolazione", "Porto:  Franco"},
            {"txtAlimentazione", "Causale del trasporto:  "},
            {"txtTarga", "Numero colli:  3"},
            {"titSpettabile", "Spettabile"},
            {"titRiferimenti", "Riferimenti:"},
            {"titDesc", "Descrizione"},
            {"titPercSconto", "% Sc."},
            {"titTotImponibile", "TOT. IMPONIBILE"},
            {"titTotIva", "TOT. IVA INCLUSA"},
            {"titTotFattura", "TOT. DOCUMENTO"},
            {"titPrivacy", kPrivacy},
            {"titConai", kConai},
        });
    }

    void fixtureInvoice()
    {
        // The session is built on the invoice print, and the fixture is set before the checkboxes,
        // so the clicks act on the filled editor.
        PrintedSession s(InvoicePrint());
        s.setFixture();
        QVERIFY(s.click("chkEs03"));
        QVERIFY(s.click("chkSaldata"));
        // The prepared page is taken only after both clicks, so the row's expected text includes
        // their effect.
        CheckTextRow(s.model());
    }

    // A new invoice, never numbered: the prefixes alone, no customer codes,
    // the issuer's tax line kept, nothing of the template's sample texts.
    void blankInvoice()
    {
        PrintedSession s(InvoicePrint());
        // A fresh session with nothing typed: fields that join a prefix to a value print the
        // prefix alone, and line, total and customer code fields print empty.
        CheckTexts(s.model(), {
            {"txtNumFatt", "Fattura Proforma n. "}, {"txtData", "Data emissione:  "}, {"txtCittaDitta", "  "},
            {"txtIvaDitta", "P.IVA:   C.F. "},      {"txtCittaCliente", "  "},        {"txtIvaCliente", ""},
            {"txtCodFiscCliente", ""},               {"txtPagamento", "Pagamento: "},  {"txtIban", "IBAN: "},
            {"txtNote", "Note: "},                   {"txtVeicolo", "Destinazione merce:  "},
            {"txtTarga", "Numero colli:  "},         {"txtQuant01", ""},               {"txtImporto01", ""},
            {"txtTotFattura", ""},
        });

        // The scripted answer to the message the PDF flow raises is queued before the command
        // runs, so the test never waits on a dialog.
        s.seam()->answers = {MsgAnswer::No};
        s.open("cmdPDF", [](DocumentPrintDialog* d) {
            // The dialog's print button writes Fattura.pdf to the session folder; Annulla then
            // closes the dialog so that open returns.
            Click(d, "btnStampa");
            Click(d, "btnAnnulla");
        });
        // The PDF's text is read back so that the check covers what was really written, not only
        // the prepared model.
        const QString text = PdfText(s.path("Fattura.pdf"));
        QVERIFY2(text.contains(QStringLiteral("Fattura Proforma n.")), qPrintable(text));
        // Each sample that must not appear is reported by its own text when it does.
        for (const char* sample : {"Codice articolo", "Descrizione articolo", "1,00", "23,00"})
            QVERIFY2(!text.contains(QLatin1String(sample)), sample);
    }

    // Line n of the editor prints in row n, whatever the lines before it
    // hold: gaps stay gaps.
    void linesStayInTheirRows_data()
    {
        QTest::addColumn<QList<int>>("lines");
        QTest::newRow("three lines") << QList<int>{1, 2, 3};
        QTest::newRow("row 7 alone") << QList<int>{7};
        // Rows 1 and 30 are the first and last the page has, so this row checks both ends of the
        // range.
        QTest::newRow("first and last") << QList<int>{1, 30};
    }

    void linesStayInTheirRows()
    {
        QFETCH(QList<int>, lines);
        PrintedSession s(InvoicePrint());
        // Only the listed lines are typed into the editor; every other line stays as the new
        // invoice left it.
        for (int n : lines) {
            const QStringList values = LineValues(n);
            for (int c = 0; c < 6; ++c)
                SetControlText(s.editor(), QLatin1String(kColumns[c]) + TwoDigits(n), values.at(c));
        }
        // The page is prepared once, after all lines are set, and then read for all 30 rows.
        const PreparedReport r = s.model();
        for (int n = 1; n <= 30; ++n) {
            // A line not typed must print six empty texts: with "row 7 alone", rows 1 to 6 and 8
            // to 30 all expect empty cells.
            const QStringList expected = lines.contains(n) ? LineValues(n) : QStringList(6, QString());
            QStringList printed;
            for (const char* column : kColumns)
                printed << PreparedText(r, QLatin1String(column) + TwoDigits(n));
            // The whole row is compared as a list, so a failure shows every column of that row
            // together.
            QCOMPARE(printed, expected);
        }
    }

    // A quantity typed after the last calculation has emptied the line's
    // amount and the totals: the page shows them empty, as the editor does,
    // and printing calculates nothing, reads and writes no archive.
    void printsWhatIsOnScreen()
    {
        PrintedSession s(InvoicePrint());
        // Two pieces at 10,00 and VAT at 22 %: taxable 20,00, tax 4,40, total 24,40.
        s.set({{"txtQuant01", "2"}, {"txtDesc01", "Filtro olio"}, {"txtPrezzo01", "10,00"}, {"txtPercIva", "22"}});
        QVERIFY(s.click("cmdCalcola"));
        // The editor and the page must agree on the calculated total before the quantity changes.
        QCOMPARE(ControlText(s.editor(), "txtTotFattura"), QStringLiteral("24,40"));
        QCOMPARE(PreparedText(s.model(), "txtTotFattura"), QStringLiteral("24,40"));
        // Retyping the quantity after the calculation is what empties the amount and totals the
        // page must now show.
        Retype(s.editor(), "txtQuant01", "3");
        const PreparedReport r = s.model();
        QCOMPARE(PreparedText(r, "txtQuant01"), QStringLiteral("3"));
        QCOMPARE(PreparedText(r, "txtImporto01"), QString());
        for (const char* total : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotFattura"})
            QCOMPARE(PreparedText(r, QLatin1String(total)), QString());
        // The editor itself shows the empty amount, so the page mirrors the screen rather than
        // recalculating.
        QCOMPARE(ControlText(s.editor(), "txtImporto01"), QString());
        // No year archive file may appear in the session folder after printing.
        QVERIFY(!QFileInfo::exists(s.path("2026.fat")));
    }

    // Where the invoice's page departs from the other documents' pages or
    // names places of its own, and the places every page shares.
    void places_data()
    {
        // Each place is {left, top, width, height}; lines have zero height or width. Example:
        // shpArticoli runs from 81.5 to 238.5, so txtImporto30 (233 + 4.5 = 237.5) stays inside it
        // and shpRiepilogo begins below at 240.
        AddPlaceRows({
            {"shpGabbia", {1, 1, 188, 275}},           {"imgLogo", {3, 4, 77, 38}},
            {"txtNumFatt", {87, 4.5, 97, 4}},          {"txtData", {87, 9.5, 97, 4}},
            {"txtDitta", {3, 46, 77, 5}},              {"txtLibero02", {3, 69.5, 77, 4}},
            {"txtCodFiscCliente", {84, 42.5, 103, 5}}, {"txtIban", {86, 70, 98, 5}},
            {"linNote", {3, 75, 81, 0}},               {"txtNote", {3, 76, 184, 4}},
            {"shpArticoli", {3, 81.5, 184, 157}},      {"linSepara08", {168, 81.5, 0, 157}},
            {"titImporto", {169, 82.5, 17.2, 4}},      {"txtDesc07", {60, 118, 75, 4.5}},
            {"txtImporto30", {169, 233, 17.2, 4.5}},   {"shpRiepilogo", {3, 240, 184, 9.5}},
            {"titTotImponibile", {3, 240.1, 31.8, 4.4}}, {"titPercIva", {35, 240.1, 22, 4.4}},
            {"titTotImposta", {57.2, 240.1, 32.4, 4.4}}, {"titTotIva", {89.6, 240.1, 32.8, 4.4}},
            {"titTotEsente", {122.6, 240.1, 32.2, 4.4}}, {"titTotFattura", {155, 240.1, 32, 4.4}},
            {"txtPercIva", {35.8, 245, 20.5, 3.8}},    {"txtTotFattura", {156, 245.4, 29.6, 3.8}},
            {"linSepara14", {155, 240, 0, 9.6}},       {"shpDatiVeicolo", {3, 251, 184, 17}},
            {"linSepara03", {3, 257, 184, 0}},         {"linSepara04", {3, 262.5, 184, 0}},
            {"Line1", {122.6, 251, 0, 6}},             {"Line2", {144, 257, 0, 11}},
            {"txtVeicolo", {4, 252, 117.4, 4}},        {"txtMarca", {123.8, 252, 62.2, 4}},
            {"txtColore", {4, 258, 139, 4}},           {"txtImmatricolazione", {145, 258, 41, 4}},
            {"txtAlimentazione", {4, 263.4, 139, 4}},  {"txtTarga", {145, 263.4, 41, 4}},
            {"titPrivacy", {3, 269, 184, 3.5}},        {"titConai", {3, 272.5, 184, 3.2}},
        });
    }

    void places()
    {
        // Static: the template is built once and shared by every data row of this test.
        static ReportTemplate page = FatturaProforma();
        CheckPlaceRow(page);
    }

    void styles_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");  // horizontal
        QTest::addColumn<QColor>("fill");
        // A default QColor is invalid and stands for an object with no fill.
        const QColor none;
        const QColor lavender = ColourOf(BarColour::Lavender);
        const QColor orange(0xFF, 0xA5, 0x00);
        // Only the horizontal alignment is expected; the vertical part is masked off before
        // comparing.
        const int left = Qt::AlignLeft, centre = Qt::AlignHCenter, right = Qt::AlignRight;
        QTest::newRow("number") << "txtNumFatt" << 9.0 << true << left << none;
        QTest::newRow("date, regular") << "txtData" << 9.0 << false << left << none;
        QTest::newRow("issuer") << "txtCittaDitta" << 9.0 << true << left << none;
        QTest::newRow("issuer's codes") << "txtIvaDitta" << 8.0 << false << left << none;
        QTest::newRow("customer") << "txtCliente" << 9.0 << true << left << none;
        QTest::newRow("customer's VAT number") << "txtIvaCliente" << 8.0 << false << left << none;
        QTest::newRow("quantity") << "txtQuant12" << 8.0 << false << centre << none;
        QTest::newRow("code") << "txtCodice12" << 8.0 << false << left << none;
        QTest::newRow("price") << "txtPrezzo12" << 8.0 << false << right << none;
        QTest::newRow("discount") << "txtPercSconto12" << 8.0 << false << centre << none;
        QTest::newRow("amount") << "txtImporto12" << 8.0 << false << right << none;
        QTest::newRow("column title") << "titCodice" << 8.0 << true << centre << none;
        QTest::newRow("totals title") << "titTotEsente" << 8.0 << true << centre << lavender;
        QTest::newRow("last totals title") << "titTotFattura" << 8.0 << true << centre << orange;
        QTest::newRow("taxable total") << "txtTotImponibile" << 8.0 << false << right << none;
        QTest::newRow("VAT rate") << "txtPercIva" << 8.0 << false << centre << none;
        QTest::newRow("grand total") << "txtTotFattura" << 8.0 << true << right << none;
        QTest::newRow("transport") << "txtTarga" << 8.0 << false << left << none;
        QTest::newRow("privacy") << "titPrivacy" << 6.0 << false << left << none;
        QTest::newRow("proforma notice") << "titConai" << 6.0 << false << left << none;
    }

    void styles()
    {
        QFETCH(QString, object);
        QFETCH(double, pointSize);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(QColor, fill);
        // Built once, apart from the template in places, and kept for all rows of this test.
        static ReportTemplate page = FatturaProforma();
        const ReportObject* o = page.find(object);
        // A missing object fails here with its name instead of being dereferenced below.
        QVERIFY2(o, qPrintable(object));
        // Every object checked must be in Arial, whatever its size or weight.
        QCOMPARE(o->style.family, QStringLiteral("Arial"));
        QCOMPARE(o->style.pointSize, pointSize);
        QCOMPARE(o->style.bold, bold);
        // Masking keeps vertical flags out of the comparison, so only left, centre or right can
        // match.
        QCOMPARE(int(o->style.alignment & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(o->style.fill, fill);
        QVERIFY(!o->style.wordWrap);  // a long description stays on its line
    }


};

// QTEST_MAIN creates the application and runs every private slot, feeding each test its _data
// rows.
QTEST_MAIN(TestStampaFatture)
#include "tst_stampafatture.moc"
