// The DDT's own page: filled from the editor's controls and transport labels
// as they stand, the transport box in its place, the title box. The dialogs,
// the logo, "DDT.pdf" and the print are checked with the other documents' in
// documents/tst_documentprints.
#include "fixtures.h"
#include "printingseam.h"
#include "pricedprinttests.h"
#include "printsession.h"

#include "ui/controls.h"
#include "reports/documentprint.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "ui/windownames.h"
#include "transport/ddt.h"
#include "transport/stampaddt.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

// The page is checked three ways: the texts filled in from a fixture, the places of the transport
// box and footer, and the type of the title box.
class TestDdtPrints : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a control with its expected text. Labels are prefixed (for example "Vettore:
    // " with two blanks), and an empty value keeps just the label, as in "Consegna:  ".
    void fixtureDdt_data()
    {
        AddTextRows({
            {"txtNumFatt", "Documento di Trasporto n. A12"},
            {"txtData", "Data emissione:  05/03/2025"},
            {"txtCittaDitta", "06100 Perugia PG"},
            {"txtIvaDitta", "P.IVA: 01234567890  C.F. "},
            {"txtLibero02", "[orari] 8-18"},
            {"txtCittaCliente", " Assisi PG"},
            {"txtIvaCliente", ""},
            {"txtCodFiscCliente", "C.F. BNCNNA80A41G478X"},
            {"txtPagamento", "Pagamento: Bonifico"},
            {"txtBanca", "Banca d'appoggio: "},
            {"txtNote", "Note: Merce fragile"},
            {"txtQuant01", "2"},
            {"txtQuant02", ""},
            {"txtDesc11", ""},
            {"txtDesc12", "Pneumatico [usato]"},
            {"txtImporto12", "40,00"},
            {"txtTotEsente", ""},
            {"txtTotFattura", "76,25"},
            {"txtVettore", "Vettore:  Mittente"},
            {"txtDestinazione", "Destinazione merce:  Via Verdi 2, Assisi"},
            {"txtCausale", "Causale del trasporto:  Vendita"},
            {"txtAspetto", "Aspetto esteriore dei beni:  "},
            {"txtOraPartenza", "Inizio trasporto:  Ore 09:05 del 05/03/2025"},
            {"txtOraConsegna", "Consegna:  "},
            {"txtPorto", "Porto:  Franco"},
            {"titTotFattura", "TOT. DDT"},
            {"Memo1", "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO."},
            {"titFirmaVettore", "FIRMA VETTORE O CONDUCENTE:"},
            {"titFirmaCliente", "FIRMA DI CHI RITIRA LA MERCE:"},
            {"titPrivacy", "I dati del Cliente saranno trattati nel rispetto della normativa sulla privacy "
                           "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi."},
        });
    }

    void fixtureDdt()
    {
        PrintedSession s(TransportPrint());
        s.setFixture();
        // The text of the control named by the current data row is compared with the model filled
        // from the fixture.
        CheckTextRow(s.model());
    }

    // The transport box and the footer in their places.
    void places_data()
    {
        // Each rectangle gives four values; a zero fourth value marks the horizontal linSepara04
        // and a zero third the vertical Line3. Line3 runs from 261.2 for 10.2, ending at 271.4,
        // which is exactly where the 20.4-high shpDatiVeicolo box starting at 251 ends.
        AddPlaceRows({
            {"txtNumFatt", {87, 4.5, 99, 4}},      {"txtLibero01", {3, 65, 77, 4}},
            {"shpDatiVeicolo", {3, 251, 184, 20.4}}, {"txtVettore", {5, 251.7, 89, 4}},
            {"txtOraConsegna", {50, 262, 44, 3.5}}, {"txtAspetto", {97, 256.8, 89, 4}},
            {"linSepara04", {3, 261.2, 184, 0}},   {"Line3", {140.5, 261.2, 0, 10.2}},
            {"titPrivacy", {2, 272.4, 194, 3}},
        });
    }

    void places()
    {
        // The static page is built once and shared by every data row.
        static ReportTemplate page = DocumentoDiTrasporto();
        CheckPlaceRow(page);
    }

    // The title box: the number bold above its date in regular type.
    void titleBox_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("bold");
        QTest::newRow("number") << "txtNumFatt" << true;
        QTest::newRow("date") << "txtData" << false;
    }

    void titleBox()
    {
        QFETCH(QString, object);
        QFETCH(bool, bold);
        static ReportTemplate page = DocumentoDiTrasporto();
        const ReportObject* o = page.find(object);
        // If the object is missing, the failure message names it, instead of dereferencing null
        // below.
        QVERIFY2(o, qPrintable(object));
        // Both title objects are expected at 9 points; only boldness separates the number from the
        // date.
        QCOMPARE(o->style.pointSize, 9.0);
        QCOMPARE(o->style.bold, bold);
    }


};

QTEST_MAIN(TestDdtPrints)
#include "tst_ddtprints.moc"
