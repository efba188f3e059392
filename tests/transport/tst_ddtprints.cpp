// The DDT's print, preview and PDF as the user meets them: the page filled
// from the editor's controls and transport labels as they stand, the
// transport box in its place, the logo or its placeholder, the file
// "DDT.pdf" and how each dialog ends.
#include "fixtures.h"
#include "printingseam.h"
#include "printsession.h"

#include "common/controls.h"
#include "common/documentprint.h"
#include "common/messages.h"
#include "common/registry.h"
#include "common/windownames.h"
#include "transport/ddt.h"
#include "transport/stampaddt.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

using Texts = ControlTexts;

// The editor on its own program folder, printing into PDF files.
class Session : public DocumentPrintSession {
public:
    Session() : DocumentPrintSession(kTfrmDDT, [] { return new TfrmDDT; }) {}
};

// A DDT as the user leaves it on screen, not saved: no customer VAT number,
// no customer postcode, line 12 after empty lines, two transport values blank.
const Texts kFixture = {
    {"txtNumFatt", " A12 "}, {"txtData", "05/03/2025"}, {"txtDitta", "Officina Rossi snc"},
    {"txtViaDitta", "Via Roma 1"}, {"txtCapDitta", "06100"}, {"txtCittaDitta", "Perugia"},
    {"txtProvDitta", "PG"}, {"txtIvaDitta", "01234567890"}, {"txtCodFiscDitta", ""},
    {"txtLibero01", "Tel. 075 123456"}, {"txtLibero02", "[orari] 8-18"}, {"txtCliente", "Bianchi Anna"},
    {"txtViaCliente", "Via Verdi 2"}, {"txtCapCliente", ""}, {"txtCittaCliente", "Assisi"},
    {"txtProvCliente", "PG"}, {"txtIvaCliente", ""}, {"txtCodFiscCliente", "BNCNNA80A41G478X"},
    {"txtRiferimenti", "Vs. ordine"}, {"txtPagamento", "Bonifico"}, {"txtBanca", ""}, {"txtIban", "IT60X"},
    {"txtNote", "Merce fragile"}, {"txtPercIva", "22"},
    {"txtQuant01", "2"}, {"txtCodice01", "FLT-01"}, {"txtDesc01", "Filtro olio"}, {"txtPrezzo01", "12,50"},
    {"txtPercSconto01", "10"}, {"txtImporto01", "22,50"},
    {"txtQuant12", "1"}, {"txtDesc12", "Pneumatico [usato]"}, {"txtImporto12", "40,00"},
    {"txtTotImponibile", "62,50"}, {"txtTotImposta", "13,75"}, {"txtTotIva", "76,25"}, {"txtTotEsente", ""},
    {"txtTotFattura", "76,25"},
    {"memVettore", "Mittente"}, {"memDestinazione", "Via Verdi 2, Assisi"}, {"memCausale", "Vendita"},
    {"memAspetto", ""}, {"memOraPartenza", "Ore 09:05 del 05/03/2025"}, {"memOraConsegna", ""},
    {"memPorto", "Franco"},
};

}  // namespace

class TestDdtPrints : public QObject {
    Q_OBJECT

private slots:
    void fixtureDdt_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        const Texts expected = {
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
        };
        for (const auto& [object, text] : expected)
            QTest::newRow(qPrintable(object)) << object << text;
    }

    void fixtureDdt()
    {
        QFETCH(QString, object);
        QFETCH(QString, text);
        Session s;
        s.set(kFixture);
        const PreparedReport r = s.model();
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(PreparedText(r, object), text);
    }

    // The transport box and the footer in their places.
    void places_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QRectF>("rect");
        const QList<std::pair<const char*, QRectF>> places = {
            {"txtNumFatt", {87, 4.5, 99, 4}},      {"txtLibero01", {3, 65, 77, 4}},
            {"shpDatiVeicolo", {3, 251, 184, 20.4}}, {"txtVettore", {5, 251.7, 89, 4}},
            {"txtOraConsegna", {50, 262, 44, 3.5}}, {"txtAspetto", {97, 256.8, 89, 4}},
            {"linSepara04", {3, 261.2, 184, 0}},   {"Line3", {140.5, 261.2, 0, 10.2}},
            {"titPrivacy", {2, 272.4, 194, 3}},
        };
        for (const auto& [object, rect] : places)
            QTest::newRow(object) << QString::fromLatin1(object) << rect;
    }

    void places()
    {
        QFETCH(QString, object);
        QFETCH(QRectF, rect);
        static ReportTemplate page = DocumentoDiTrasporto();
        CheckPlace(page, object, rect);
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
        QVERIFY2(o, qPrintable(object));
        QCOMPARE(o->style.pointSize, 9.0);
        QCOMPARE(o->style.bold, bold);
    }

    void copies_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("action");
        QTest::newRow("preview") << "cmdAnteprima" << "frmAnteprimaDDT" << " Anteprima di stampa"
                                 << "Mostra anteprima";
        QTest::newRow("print") << "cmdStampa" << "frmStampaDDT" << " Stampa scheda" << "Stampa";
        QTest::newRow("pdf") << "cmdPDF" << "frmCrea_PDF_DDT" << " Esporta in PDF" << "Crea PDF";
    }

    void copies()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, action);
        Session s;
        QString shownAction;
        bool pictures = false;
        s.open(command, [&](DocumentPrintDialog* d) {
            shownAction = ControlText(d, "btnStampa");
            pictures = Control(d, "imgLogo") && !Control(d, "imgLogo")->isVisible() && Control(d, "imgTemp")
                       && Control(d, "shpSfondo");
            Click(d, "btnAnnulla");
        });
        QCOMPARE(s.seam()->modals.value(0).name, form);
        QCOMPARE(s.seam()->modals.value(0).caption, caption);
        QCOMPARE(shownAction, action);
        QVERIFY(pictures);
        QVERIFY(s.seam()->messages.isEmpty());
        QCOMPARE(s.seam()->previews, 0);
        QVERIFY(!QFileInfo::exists(s.path("DDT.pdf")));
    }

    void logo_data() { AddLogoCases(); }

    void logo()
    {
        Session s;
        CheckLogoPrinted(s);
    }

    // Crea PDF writes "DDT.pdf" over any old one; No keeps the dialog and a
    // second press writes it again; any other answer opens it and closes.
    void pdf()
    {
        Session s;
        s.set(kFixture);
        const QString text = PdfWrittenAgain(s, "DDT.pdf");
        for (const char* expected : {"Documento di Trasporto n. A12", "C.F. BNCNNA80A41G478X", "Pneumatico [usato]",
                                     "TOT. DDT", "Vettore: Mittente", "Porto: Franco", "CONTRIBUTI CONAI",
                                     "FIRMA DI CHI RITIRA LA MERCE:", "I dati del Cliente"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
        const QMap<QString, QString> info = ReadPdfInfo(s.path("DDT.pdf"));
        QCOMPARE(info.value("Title"), QStringLiteral("DDT"));
        QCOMPARE(info.value("Creator"), QStringLiteral("Verdanel Software"));
    }

    // A folder where the PDF must go: the failure is told, never the
    // success question, and the dialog stays.
    void pdfThatCannotBeWritten()
    {
        Session s;
        CheckPdfRefused(s.seam(), s.path("DDT.pdf"), [&s] { s.click("cmdPDF"); });
    }

    void printAndPreview()
    {
        Session s;
        s.set(kFixture);
        s.open("cmdStampa", [&](DocumentPrintDialog* d) { Click(d, "btnStampa"); });
        QVERIFY(PdfText(s.seam()->printTo).contains(QStringLiteral("Documento di Trasporto n. A12")));
        s.open("cmdAnteprima", [&](DocumentPrintDialog* d) { Click(d, "btnStampa"); });
        QCOMPARE(s.seam()->previews, 1);
        QVERIFY(PdfText(s.seam()->previewTo).contains(QStringLiteral("Consegna:")));
    }
};

QTEST_MAIN(TestDdtPrints)
#include "tst_ddtprints.moc"
