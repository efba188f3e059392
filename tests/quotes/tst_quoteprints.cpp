// The quote's own page: filled from the editor's controls as they stand,
// every object in its place, the three copies' differences. The dialogs, the
// logo, "Preventivo.pdf" and the print are checked with the other documents'
// in documents/tst_documentprints.
#include "fixtures.h"
#include "printingseam.h"
#include "pricedprinttests.h"
#include "printsession.h"

#include "ui/controls.h"
#include "reports/documentprint.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "ui/windownames.h"
#include "quotes/preventivibrevi.h"
#include "quotes/stampapreventivi.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

// Each slot builds its own PrintedSession on QuotePrint, so nothing set in one slot reaches
// another; the slots cover the page filled from a fixture, the places of its objects, an empty
// quote and the three copies.
class TestQuotePrints : public QObject {
    Q_OBJECT

private slots:
    void fixtureQuote_data()
    {
        // Each row pairs a control of the page with the exact text it must show once the fixture
        // is set, blanks included: " Assisi " keeps its outer blanks, txtIvaDitta ends in "C.F. "
        // with nothing after it, and empty quantities and descriptions stay empty.
        AddTextRows({
            {"txtNumFatt", "Preventivo n. 12"},
            {"txtData", "Data emissione:  05/03/2024"},
            {"txtDitta", "Officina Rossi snc"},
            {"txtViaDitta", "Via Roma 1"},
            {"txtCittaDitta", "06100 Perugia PG"},
            {"txtIvaDitta", "P.IVA: 01234567890  C.F. "},
            {"txtLibero01", "Tel. 075 123456"},
            {"txtLibero02", "[orari] 8-18"},
            {"txtCliente", "Bianchi Anna"},
            {"txtViaCliente", "Via Verdi 2"},
            {"txtCittaCliente", " Assisi "},
            {"txtIvaCliente", ""},
            {"txtCodFiscCliente", "C.F. BNCNNA80A41G478X"},
            {"txtRiferimenti", "Vs. richiesta"},
            {"txtPagamento", "Pagamento: Bonifico"},
            {"txtBanca", "Banca d'appoggio: "},
            {"txtIban", "IBAN: IT60X"},
            {"txtNote", "Note: Validit\u00E0 30 giorni"},
            {"txtQuant01", "2"},
            {"txtCodice01", "FLT-01"},
            {"txtDesc01", "Filtro olio"},
            {"txtPrezzo01", "12,50"},
            {"txtPercSconto01", "10"},
            {"txtImporto01", "22,50"},
            {"txtQuant02", ""},
            {"txtDesc02", ""},
            {"txtDesc03", "Manodopera"},
            {"txtImporto03", "40,00"},
            {"txtDesc30", "Ultima riga"},
            {"txtQuant30", "3"},
            {"txtTotImponibile", "62,50"},
            {"txtPercIva", "22"},
            {"txtTotImposta", "13,75"},
            {"txtTotIva", "76,25"},
            {"txtTotEsente", ""},
            {"txtTotFattura", "76,25"},
            {"txtVeicolo", "Tipo veicolo:  Autovettura"},
            {"txtMarca", "Marca e modello:  Fiat Panda"},
            {"txtColore", "Telaio:  ZFA312"},
            {"txtImmatricolazione", "Data immatricolazione:  2015"},
            {"txtAlimentazione", "Alimentazione:  Benzina"},
            {"txtTarga", "Targa:  AB123CD"},
            {"titSpettabile", "Spettabile"},
            {"titRiferimenti", "Riferimenti:"},
            {"titQuant", "Quant."},
            {"titImporto", "Imp. tot."},
            {"titTotFattura", "TOT. PREVENTIVO"},
            {"titConai", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."},
        });
    }

    void fixtureQuote()
    {
        PrintedSession s(QuotePrint());
        // The fixture fills the editor's controls before model() prepares the page, so the page
        // shows the controls as they stand rather than a saved record.
        s.setFixture();
        // CheckTextRow takes the current row of fixtureQuote_data, so this runs once per row on a
        // fresh session.
        CheckTextRow(s.model());
    }

    // Name, place and size of the page's objects as the print copy has them.
    void places_data()
    {
        // Each rect is x, y, width and height. A zero width marks a vertical line such as
        // linSepara15, and a zero height a horizontal one such as linSepara02. The widths of
        // txtData (96), txtLibero02 (79.8) and titPrivacy (193) are the ones the "print" row of
        // copies_data expects.
        AddPlaceRows({
            {"shpGabbia", {1, 1, 188, 275}},         {"imgLogo", {3, 4, 77, 38}},
            {"shpNumFatt", {84, 3, 103, 12}},        {"txtNumFatt", {87, 4.5, 96, 4}},
            {"txtData", {87, 9.5, 96, 4}},           {"txtCliente", {84, 23, 103, 5}},
            {"txtCodFiscCliente", {84, 42.5, 103, 5}}, {"shpBanca", {84, 58, 103, 17}},
            {"txtIban", {86, 70, 98, 5}},            {"txtDitta", {3, 46, 79.8, 5}},
            {"txtLibero02", {3, 69.5, 79.8, 4}},     {"txtNote", {3, 76, 184, 4}},
            {"shpArticoli", {3, 81.5, 184, 157}},    {"titDesc", {60, 82.5, 75, 4}},
            {"txtQuant01", {4, 88, 13, 4.5}},        {"txtDesc02", {60, 93, 75, 4.5}},
            {"txtImporto30", {169, 233, 17.2, 4.5}}, {"shpRiepilogo", {3, 240, 184, 9.5}},
            {"titTotImponibile", {3.2, 240.1, 31.6, 4.2}}, {"txtPercIva", {35.8, 245, 20.5, 3.8}},
            {"txtTotFattura", {156, 245.4, 29.6, 3.8}}, {"shpDatiVeicolo", {3, 251, 184, 17}},
            {"txtAlimentazione", {5, 263.4, 88, 4}}, {"txtMarca", {97, 252, 88, 4}},
            {"titPrivacy", {3, 269, 193, 3.5}},      {"titConai", {3, 272.5, 183, 3.2}},
            {"linSepara15", {95, 251, 0, 17}},       {"linSepara02", {3, 244.5, 184, 0}},
        });
    }

    void places()
    {
        // Being static, the template is built on the first row only and reused by every later row
        // of places_data.
        static ReportTemplate print = Preventivo(QuoteCopy::Print);
        CheckPlaceRow(print);
    }

    // A new, empty quote: the prefixes alone, no customer codes at all.
    void blankQuote()
    {
        // No fixture is set, so each control holds only the fixed text its value is joined to.
        // txtCittaCliente is two bare blanks, and the customer's VAT and fiscal code print
        // nothing, not even a prefix.
        PrintedSession s(QuotePrint());
        CheckTexts(s.model(), {
            {"txtNumFatt", "Preventivo n. "}, {"txtData", "Data emissione:  "}, {"txtCittaCliente", "  "},
            {"txtIvaCliente", ""},            {"txtCodFiscCliente", ""},         {"txtPagamento", "Pagamento: "},
            {"txtNote", "Note: "},            {"txtIvaDitta", "P.IVA:   C.F. "}, {"txtTarga", "Targa:  "},
            {"txtDesc15", ""},
        });
    }

    // The three copies differ in the width of the number box, the issuer's
    // lines and the privacy line, in bold totals titles and in the privacy
    // text; the print dialogs themselves are checked in
    // documents/tst_documentprints.
    void copies_data()
    {
        // The first column names the command button whose copy is prepared; the rest are what that
        // copy must show.
        QTest::addColumn<QString>("command");
        QTest::addColumn<double>("numberWidth");
        QTest::addColumn<double>("issuerWidth");
        QTest::addColumn<double>("privacyWidth");
        QTest::addColumn<bool>("boldTitles");
        QTest::addColumn<QString>("privacy");
        const QString personal = QStringLiteral("I dati personali del Cliente saranno trattati");
        // Preview and pdf share the 97 and 77 widths, and print alone uses 96 and 79.8. The pdf
        // copy is the only one without bold totals titles, and it opens its privacy text
        // differently.
        QTest::newRow("preview") << "cmdAnteprima" << 97.0 << 77.0 << 194.0 << true << personal;
        QTest::newRow("print") << "cmdStampa" << 96.0 << 79.8 << 193.0 << true << personal;
        QTest::newRow("pdf") << "cmdPDF" << 97.0 << 77.0 << 193.0 << false << "I dati del Cliente saranno trattati";
    }

    void copies()
    {
        QFETCH(QString, command);
        QFETCH(double, numberWidth);
        QFETCH(double, issuerWidth);
        QFETCH(double, privacyWidth);
        QFETCH(bool, boldTitles);
        QFETCH(QString, privacy);
        PrintedSession s(QuotePrint());
        // model(command) prepares the page as the copy that command produces, so each row sees its
        // own widths and styles.
        const PreparedReport r = s.model(command);
        // The number box's width is read from txtData, which sits in the same box as txtNumFatt:
        // both are at x 87 with width 96 in the print copy.
        QCOMPARE(FindPrepared(r, "txtData")->rect.width(), numberWidth);
        QCOMPARE(FindPrepared(r, "txtLibero01")->rect.width(), issuerWidth);
        QCOMPARE(FindPrepared(r, "titPrivacy")->rect.width(), privacyWidth);
        // Only the opening of the privacy text is pinned, which is enough to tell the pdf wording
        // from the other two.
        QVERIFY(PreparedText(r, "titPrivacy").startsWith(privacy));
        QCOMPARE(FindPrepared(r, "titTotIva")->style.bold, boldTitles);
        // The quote total's title stays bold in every copy, unlike titTotIva.
        QVERIFY(FindPrepared(r, "titTotFattura")->style.bold);
    }
};

// A Q_OBJECT class declared in a .cpp needs its moc output included after it, which the next line
// does.
QTEST_MAIN(TestQuotePrints)
#include "tst_quoteprints.moc"
