// The job card's prints as the user meets them: the editor's print, preview
// and PDF commands and the item panel's print open their dialogs, which
// print what the editor shows, saved or not, with the company logo or the
// default one; the PDF goes to "Scheda_di_Lavoro.pdf" in the program folder.
#include "fixtures.h"
#include "printingseam.h"
#include "printsession.h"

#include "ui/companylogo.h"
#include "ui/controls.h"
#include "reports/documentprint.h"
#include "core/messages.h"
#include "ui/windownames.h"
#include "jobcards/lavoro.h"
#include "jobcards/stampalavoro.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>


using namespace motrivo;
using namespace motrivo::test;

namespace {

const QString kFooter = QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 09:30:00");

// The editor on its own program folder, printing into PDF files.
class Session : public DocumentPrintSession {
public:
    // Builds the editor through the factory, then points lblFile at 2024.lav inside the session
    // folder; unsavedBracketsAndCutText later checks that this file is still zero bytes after
    // printing.
    Session() : DocumentPrintSession(kTfrmLavoro, [] { return new TfrmLavoro; })
    {
        set(QStringLiteral("lblFile"), path(QStringLiteral("2024.lav")));
    }

    // The static_cast is sound only because the base was built with the factory above, which
    // always returns a TfrmLavoro; another factory would break this cast.
    TfrmLavoro* editor() const { return static_cast<TfrmLavoro*>(DocumentPrintSession::editor()); }
    // Every field in this file is filled through here, by control name, without typing into the
    // widget.
    void set(const QString& control, const QString& text) { SetControlText(editor(), control, text); }
    // Only ever checks a box, never unchecks it, so a fresh Session leaves every flag off;
    // blankCard relies on that to see "No".
    void tick(const QString& box) { ControlAs<QCheckBox>(editor(), box)->setChecked(true); }
};

// Each object's text as expected; the first that differs fails the test.
void CompareTexts(const PreparedReport& r, const QList<std::pair<const char*, QString>>& expected)
{
    // Pairs are checked in the order given, so the message names the first mismatch: an expected
    // "Targa:  " met by "Targa:  X" fails on txtTarga and checks nothing after it.
    for (const auto& [object, text] : expected) {
        // Object names come in as Latin-1 C strings and are widened here before the lookup.
        const QString actual = PreparedText(r, QString::fromLatin1(object));
        if (actual != text) {
            // qFail records the failure without throwing; the return stops further checks, and
            // callers test QTest::currentTestFailed() afterwards to skip their later steps.
            QTest::qFail(qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"").arg(object, actual, text)),
                         __FILE__, __LINE__);
            return;
        }
    }
}

// A card as an employee would leave it on screen, not saved.
void FillFixtureCard(Session& s)
{
    // Some values carry traps that fixtureCard's expected texts answer: " 12 " prints as "Scheda
    // di Lavoro n. 12" without its blanks, txtColore prints under "Telaio:", and txtTotFattura's
    // 150,50 is joined into the txtFattura line after "Importo totale: €".
    const QList<std::pair<QString, QString>> values = {
        {"txtNumScheda", " 12 "}, {"txtData", "05/03/2024"}, {"txtPagamento", "Contanti"},
        {"txtVeicolo", "Autovettura"}, {"txtMarca", "Fiat Panda 1.2"}, {"txtColore", "ZFA31200000123456"},
        {"txtImmatricolazione", "10/06/2015"}, {"txtAlimentazione", "Benzina"}, {"txtTarga", "AB123CD"},
        {"txtCarburante", "Metà"}, {"txtKm", "84500"}, {"txtTagliando", "05/03/2025"},
        {"txtOlio", "Rabbocco 0,5 l"}, {"txtCliente", "Rossi Mario"}, {"txtCodFisc", "RSSMRA80A01H501U"},
        {"txtRecapito", "333 1234567"}, {"txtIndirizzoRes", "Via Roma 1 Perugia"},
        {"txtDataAccetta", "04/03/2024"}, {"txtOraAccetta", "08:30"}, {"txtLuogo", "Sede officina"},
        {"txtMeccanico", "Bianchi Luca"}, {"txtAnomalie", "Rumore all'avantreno"},
        {"txtControlli", "Sospensioni e freni"}, {"txtLavori", "Sostituzione testine sterzo"},
        {"txtRicambi", "2 testine"}, {"txtRaccomandazioni", "Convergenza entro 1000 km"},
        {"txtStato", "Riparato"}, {"txtAnnotazioni", "Cliente avvisato"}, {"txtFattura", "Fattura n. 7 del 05/03/2024"},
        {"txtTotFattura", "150,50"}, {"txtDataRiconsegna", "05/03/2024"}, {"txtOraRiconsegna", "18:00"},
    };
    for (const auto& [control, text] : values)
        s.set(control, text);
    // Both flags are ticked, so fixtureCard expects "Garanzia:  Sì" and a bare "Sì" for
    // txtRiconsegnato, where blankCard expects "No" for both.
    s.tick(QStringLiteral("chkGaranzia"));
    s.tick(QStringLiteral("chkRiconsegnato"));
}

}  // namespace

// One report, prepared once in initTestCase, serves fixtureCard and fixtureCardPage; every other
// test builds its own Session and reads its own seam, files and dialogs.
class TestStampaLavoro : public QObject {
    Q_OBJECT

    PreparedReport m_fixtureModel;

private slots:
    void initTestCase()
    {
        // The session lives only in this scope; the report is copied out into m_fixtureModel
        // before the session and its editor are destroyed.
        Session s;
        FillFixtureCard(s);
        m_fixtureModel = s.model();
    }

    // One row per printed object, tagged with the object's name so a failing row points at it;
    // labelled fields carry two blanks after the colon, as in "Targa:  AB123CD".
    void fixtureCard_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        const QList<std::pair<const char*, QString>> rows = {
            {"txtNumScheda", "Scheda di Lavoro n. 12"},
            {"txtData", "Data emissione:  05/03/2024"},
            {"txtPagamento", "Contanti"},
            {"txtFattura", "Fattura n. 7 del 05/03/2024 - Importo totale: € 150,50"},
            {"txtCliente", "Cognome e nome:  Rossi Mario"},
            {"txtCodFisc", "Codice Fiscale:  RSSMRA80A01H501U"},
            {"txtRecapito", "Telefono:  333 1234567"},
            {"txtIndirizzoRes", "Indirizzo:  Via Roma 1 Perugia"},
            {"txtVeicolo", "Tipo:  Autovettura"},
            {"txtMarca", "Marca e modello:  Fiat Panda 1.2"},
            {"txtColore", "Telaio:  ZFA31200000123456"},
            {"txtImmatricolazione", "Data immatricolazione:  10/06/2015"},
            {"txtAlimentazione", "Alimentazione:  Benzina"},
            {"txtTarga", "Targa:  AB123CD"},
            {"txtGaranzia", "Garanzia:  Sì"},
            {"txtCarburante", "Livello carburante:  Metà"},
            {"txtKm", "Km percorsi:  84500"},
            {"txtTagliando", "Scadenza tagliando:  05/03/2025"},
            {"txtOlio", "Livelli olio:  Rabbocco 0,5 l"},
            {"txtDataAccetta", "Data accettazione:  04/03/2024"},
            {"txtOraAccetta", "Ora accettazione:  08:30"},
            {"txtLuogo", "Luogo intervento:  Sede officina"},
            {"txtDataRiconsegna", "Data riconsegna:  05/03/2024"},
            {"txtOraRiconsegna", "Ora riconsegna:  18:00"},
            {"txtMeccanico", "Meccanico esecutore:  Bianchi Luca"},
            {"TXTaNOMALIE", "Rumore all'avantreno"},
            {"txtControlli", "Sospensioni e freni"},
            {"txtLavori", "Sostituzione testine sterzo"},
            {"txtRicambi", "2 testine"},
            {"txtRaccomandazioni", "Convergenza entro 1000 km"},
            {"txtAnnotazioni", "Cliente avvisato"},
            {"txtStato", "Riparato"},
            {"txtRiconsegnato", "Sì"},
            {"txtCalce", kFooter},
            {"titPagamento", "Modalità di pagamento:"},
            {"titFattura", "Documento fiscale:"},
            {"titPrivacy", "I dati personali del Cliente saranno trattati nel rispetto della normativa sulla privacy "
                           "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi o utilizzati "
                           "per l'invio di pubblicità."},
        };
        // The same C string serves as the row tag and, widened, as the object column.
        for (const auto& [object, text] : rows)
            QTest::newRow(object) << QString::fromLatin1(object) << text;
    }
    void fixtureCard()
    {
        QFETCH(QString, object);
        QFETCH(QString, text);
        // Each row first checks that the filled card fits on one page.
        QCOMPARE(m_fixtureModel.pageCount(), 1);
        const PreparedObject* o = m_fixtureModel.pages.first().find(object);
        // QVERIFY returns from the row when the object is absent, before the pointer is
        // dereferenced below.
        QVERIFY(o);
        // The privacy notice wraps over two lines; every other memo is one line.
        QCOMPARE(o->lines.join(u' '), text);
    }

    // Page setup is given in millimetres: 210 × 297 is A4, portrait, with 10 mm on every side.
    void fixtureCardPage()
    {
        const PreparedPage& page = m_fixtureModel.pages.first();
        QCOMPARE(page.orientation, QPageLayout::Portrait);
        QCOMPARE(page.paperSize, QSizeF(210, 297));
        QCOMPARE(page.margins, QMarginsF(10, 10, 10, 10));
        QCOMPARE(m_fixtureModel.name, QStringLiteral("Scheda di Lavoro"));
        QCOMPARE(m_fixtureModel.pdf.title, QStringLiteral("Scheda Lavoro"));
        // The anomalies land in the object the template spells so.
        QCOMPARE(page.find(QStringLiteral("txtAnomalie"))->name, QStringLiteral("TXTaNOMALIE"));
        // No logo file is placed for this session, so the printed picture must equal
        // DefaultLogo().
        QCOMPARE(page.find(QStringLiteral("imgLogo"))->picture, DefaultLogo());
        QCOMPARE(page.find(QStringLiteral("imgLogo"))->rect, QRectF(1, 1, 79, 39));
        QVERIFY(page.find(QStringLiteral("txtNumScheda"))->style.bold);
        QCOMPARE(page.find(QStringLiteral("txtNumScheda"))->style.pointSize, 9.0);
        QCOMPARE(page.find(QStringLiteral("txtCliente"))->style.pointSize, 8.0);
        // Headings and fields in the order of the sheet, top to bottom.
        const QStringList order = {"txtNumScheda", "txtPagamento", "txtCliente", "txtVeicolo", "txtCarburante",
                                   "txtDataAccetta", "txtAnomalie", "txtControlli", "txtLavori", "txtRicambi",
                                   "txtRaccomandazioni", "txtStato", "txtAnnotazioni", "titPrivacy", "txtCalce"};
        // For each neighbouring pair, the earlier object's bottom must not pass the later one's
        // top; the 1e-6 allows for floating rounding, and the message names the later object.
        for (qsizetype i = 1; i < order.size(); ++i)
            QVERIFY2(page.find(order[i - 1])->rect.bottom() <= page.find(order[i])->rect.top() + 1e-6,
                     qPrintable(order[i]));
        // txtStato and txtRiconsegnato share a top edge and sit on one row, which is why
        // txtRiconsegnato is left out of the order above.
        QCOMPARE(page.find(QStringLiteral("txtStato"))->rect.top(), page.find("txtRiconsegnato")->rect.top());
        // The footer's bottom edge is pinned to an exact position on the page.
        QCOMPARE(page.find(QStringLiteral("txtCalce"))->rect.bottom(), 276.0);
    }

    // A blank card prints every label alone, the flags as "No" and the
    // editor's blank total.
    void blankCard()
    {
        Session s;
        // Nothing is typed besides the lblFile set in the constructor.
        const PreparedReport r = s.model();
        // txtFattura begins with " - " because the invoice text is empty, and its total reads 0,00
        // with nothing typed.
        CompareTexts(r, {{"txtTarga", "Targa:  "},
                         {"txtGaranzia", "Garanzia:  No"},
                         {"txtRiconsegnato", "No"},
                         {"txtFattura", " - Importo totale: € 0,00"},
                         {"txtNumScheda", "Scheda di Lavoro n. "},
                         {"txtData", "Data emissione:  "},
                         {"txtCalce", kFooter},
                         {"txtAnomalie", ""},
                         {"txtStato", ""}});
        // Once a text has mismatched, the scan below is skipped so that only the first failure is
        // reported.
        if (QTest::currentTestFailed())
            return;
        // The design texts never reach paper.
        for (const PreparedObject& o : r.pages.first().objects)
            QVERIFY2(!o.name.startsWith(QStringLiteral("txt")) || o.text() != o.name, qPrintable(o.name));
    }

    // What is typed and not saved prints; brackets stay as typed; a text
    // longer than its memo is cut at the right edge, on one line.
    void unsavedBracketsAndCutText()
    {
        Session s;
        // The card is started with cmdNuovo before anything is entered.
        s.click("cmdNuovo");
        // The client is entered with Type rather than set, and its square brackets must still
        // print exactly as typed.
        Type(s.editor(), "txtCliente", "[Cliente] Verdi");
        // A 13-character prefix followed by 230 x's, far wider than the memo can hold.
        const QString lavori = QStringLiteral("Sostituzione ") + QString(230, u'x');
        s.set("txtLavori", lavori);
        const PreparedReport r = s.model();
        QCOMPARE(PreparedText(r, "txtCliente"), QStringLiteral("Cognome e nome:  [Cliente] Verdi"));
        const QStringList lines = r.linesOf(QStringLiteral("txtLavori"));
        // A single line that is shorter than the input and a prefix of it means the text was cut
        // at the edge, neither wrapped nor marked.
        QCOMPARE(lines.size(), 1);
        QVERIFY(lines.first().size() < lavori.size());
        QVERIFY(lavori.startsWith(lines.first()));
        // The card file is still empty, so what printed came from the screen and was never saved.
        QCOMPARE(QFileInfo(s.path("2024.lav")).size(), 0);
    }

    // The detail sheet: every line as typed in its five memos, empty lines
    // empty, the exempt boxes and amounts nowhere.
    void detailSheet()
    {
        Session s;
        FillFixtureCard(s);
        // The detail panel is opened on a filled card so that the header fields can be checked as
        // well.
        s.click("btnDettagli");
        // Rows 01 and 20 are the first and last; " 1 " in txtQuant20 is expected back as "1",
        // trimmed.
        const QList<std::pair<QString, QString>> typed = {
            {"txtQuant01", "2,00"}, {"txtCodice01", "TS-44"}, {"txtDescrizione01", "Testina sterzo [dx]"},
            {"txtPrezzo01", "35,5000"}, {"txtPercSconto01", "10,00"},
            {"txtQuant20", " 1 "}, {"txtDescrizione20", "Manodopera"}, {"txtPrezzo20", "40,0000"},
        };
        for (const auto& [control, text] : typed)
            s.set(control, text);
        // The exempt box of row 01 is ticked, yet chkEs01 must not appear on the sheet.
        s.tick("chkEs01");
        PreparedReport r;
        bool panelOpen = false;
        s.open("btnStampa", [&](DocumentPrintDialog* d) {
            // The detail print keeps the panel visible while its dialog is up, whereas dialogs()
            // expects the three editor commands to close it.
            panelOpen = s.editor()->findChild<QWidget*>("panDettagli")->isVisible();
            r = d->prepare();
        });
        QVERIFY(panelOpen);
        // QList::value(0) gives a default entry when no modal was recorded, so an empty list fails
        // the comparison instead of crashing.
        QCOMPARE(s.seam()->modals.value(0).name, QStringLiteral("frmStampaDet"));
        QCOMPARE(s.seam()->modals.value(0).caption, QStringLiteral(" Stampa Scheda di Lavoro"));
        QCOMPARE(r.pageCount(), 1);
        CompareTexts(r, {{"txtQuant01", "2,00"},
                         {"txtCodice01", "TS-44"},
                         {"txtDescrizione01", "Testina sterzo [dx]"},
                         {"txtPrezzo01", "35,5000"},
                         {"txtPercSconto01", "10,00"},
                         {"txtQuant20", "1"},
                         {"txtCodice20", ""},
                         {"txtDescrizione20", "Manodopera"},
                         {"txtQuant02", ""},
                         {"txtDescrizione10", ""},
                         {"txtPrezzo19", ""},
                         {"txtPercSconto20", ""},
                         {"txtTarga", "Targa:  AB123CD"},
                         {"txtDataAccetta", "Data accettazione:  04/03/2024"},
                         {"txtDataRiconsegna", "Data riconsegna:  05/03/2024"},
                         {"txtAnnotazioni", "Cliente avvisato"},
                         {"txtCalce", kFooter}});
        if (QTest::currentTestFailed())
            return;
        // Rows 5 mm apart from 117.4 mm, the twentieth at 212.4 mm.
        QCOMPARE(r.pages.first().find("txtCodice01")->rect.top(), 117.4);
        // Row 20 sits 19 steps of 5 mm below row 01, at 117.4 + 95 = 212.4; QCOMPARE on doubles is
        // a fuzzy comparison, so the sum matches.
        QCOMPARE(r.pages.first().find("txtCodice20")->rect.top(), 117.4 + 19 * 5);
        // No acceptance, work or status blocks, and nothing computed.
        for (const char* absent : {"txtOraAccetta", "txtLuogo", "txtMeccanico", "txtAnomalie", "txtLavori",
                                   "txtStato", "txtRiconsegnato", "chkEs01", "txtTotale", "txtImporto01"})
            QVERIFY2(!r.pages.first().find(absent), absent);
        // With the values typed, 2 × 35,50 = 71,00, less 10 % gives 63,90, plus 40,00 gives
        // 103,90; neither figure may appear, showing that no amount is computed.
        for (const PreparedObject& o : r.pages.first().objects)
            QVERIFY2(!o.text().contains(QStringLiteral("71,00")) && !o.text().contains(QStringLiteral("103,9")),
                     qPrintable(o.name));
    }

    // The three commands close the item panel before their dialog, with its
    // caption and buttons; the preview's copy has the number in regular type.
    void dialogs_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("boldNumber");
        // Print and PDF keep the number bold and preview does not; PDF is the only row whose
        // background picture is imgLogo02.
        QTest::newRow("print") << "cmdStampa" << "frmStampaLav" << " Stampa Scheda di Lavoro" << "Stampa"
                               << "imgLogo01" << true;
        QTest::newRow("preview") << "cmdAnteprima" << "frmAnteprimaLav" << " Anteprima di stampa"
                                 << "Mostra anteprima" << "imgLogo01" << false;
        QTest::newRow("pdf") << "cmdPDF" << "frmCrea_PDF_Lav" << " Esporta in PDF" << "Crea PDF" << "imgLogo02"
                             << true;
    }
    void dialogs()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(QString, action);
        QFETCH(QString, picture);
        QFETCH(bool, boldNumber);
        Session s;
        s.click("btnDettagli");
        // These start opposite to what is expected, so a callback that never runs fails the checks
        // below.
        bool panelOpen = true;
        QString actionText;
        QString cancelText;
        bool hasPicture = false;
        bool hiddenLogo = false;
        PreparedReport r;
        s.open(command, [&](DocumentPrintDialog* d) {
            panelOpen = s.editor()->findChild<QWidget*>("panDettagli")->isVisible();
            actionText = ControlText(d, "btnStampa");
            cancelText = ControlText(d, "btnAnnulla");
            // The picture must be a child of shpSfondo, found by the name in the row.
            hasPicture = Control(d, "shpSfondo") && Control(Control(d, "shpSfondo"), picture);
            // imgLogo exists on the dialog but is hidden there.
            hiddenLogo = Control(d, "imgLogo") && !Control(d, "imgLogo")->isVisible();
            r = d->prepare();
            // Annulla is pressed inside the callback, and the asserts below check that it produced
            // no message, no preview and no PDF.
            Click(d, "btnAnnulla");
        });
        QVERIFY(!panelOpen);
        QCOMPARE(s.seam()->modals.value(0).name, form);
        QCOMPARE(s.seam()->modals.value(0).caption, caption);
        QCOMPARE(actionText, action);
        QCOMPARE(cancelText, QStringLiteral("Annulla"));
        QVERIFY(hasPicture);
        QVERIFY(hiddenLogo);
        QCOMPARE(r.pages.first().find("txtNumScheda")->style.bold, boldNumber);
        // Annulla gives no output.
        QVERIFY(s.seam()->messages.isEmpty());
        QCOMPARE(s.seam()->previews, 0);
        QVERIFY(!QFileInfo::exists(s.path("Scheda_di_Lavoro.pdf")));
    }

    // Printing goes through the print dialog; the dialog closes after it
    // whatever the user chose there, and stays when the printer fails.
    void print_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("expected");
        QTest::newRow("job card") << "cmdStampa" << "Scheda di Lavoro n. 12";
        QTest::newRow("detail") << "btnStampa" << "PRODOTTI E SERVIZI FORNITI";
    }
    void print()
    {
        QFETCH(QString, command);
        QFETCH(QString, expected);
        Session s;
        FillFixtureCard(s);
        // The detail print's btnStampa is on the item panel, so the panel is opened first.
        if (command == QLatin1String("btnStampa"))
            s.click("btnDettagli");

        const QString printed = PrintedAfterCancel(s, command);
        QVERIFY2(printed.contains(expected), qPrintable(printed));
        // pdftotext gives two blanks between words as one.
        QVERIFY(printed.contains(QStringLiteral("Targa: AB123CD")));
        QVERIFY(printed.contains(kFooter));
        // pdftotext ends each page with a form feed, so exactly one form feed means exactly one
        // page.
        QCOMPARE(printed.count(u'\f'), 1);

        // A printer that cannot start: the failure is told, the dialog stays.
        CheckPrintRefused(s.seam(), [&] { s.click(command); });
    }

    void preview()
    {
        Session s;
        FillFixtureCard(s);
        // Starts at -1 so that it cannot match QDialog::Accepted unless the dialog actually sets a
        // result.
        int result = -1;
        s.open("cmdAnteprima", [&](DocumentPrintDialog* d) {
            Click(d, "btnStampa");
            result = d->result();
        });
        QCOMPARE(result, int(QDialog::Accepted));
        // Exactly one preview is shown, read back below from the file the seam recorded.
        QCOMPARE(s.seam()->previews, 1);
        const QString shown = PdfText(s.seam()->previewTo);
        QVERIFY2(shown.contains(QStringLiteral("Scheda di Lavoro n. 12")), qPrintable(shown));
        QVERIFY(shown.contains(QStringLiteral("VEICOLO RICONSEGNATO AL CLIENTE")));
        QVERIFY(s.seam()->messages.isEmpty());
    }

    // "Crea PDF" writes the file, replacing one that stands there, and asks
    // whether to open it: No keeps the dialog open for another try.
    void pdf_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("oldFile");
        QTest::newRow("yes opens and closes") << MsgAnswer::Yes << false;
        QTest::newRow("no keeps the dialog") << MsgAnswer::No << false;
        QTest::newRow("an old file is replaced without a question") << MsgAnswer::Yes << true;
    }
    void pdf()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, oldFile);
        Session s;
        FillFixtureCard(s);
        const QString file = s.path("Scheda_di_Lavoro.pdf");
        if (oldFile)
            WriteFile(file, "%PDF vecchio");
        // The answer is queued before the dialog opens, so the confirmation shown after writing
        // takes it.
        s.seam()->answers.push_back(answer);
        bool open = false;
        s.open("cmdPDF", [&](DocumentPrintDialog* d) {
            Click(d, "btnStampa");
            // After Crea PDF, the dialog stays only on No; it is then closed with Annulla so that
            // open() can return.
            open = d->isVisible();
            if (open)
                Click(d, "btnAnnulla");
        });
        QCOMPARE(open, answer == MsgAnswer::No);
        QCOMPARE(s.seam()->messages.size(), 1);
        QCOMPARE(s.seam()->lastMessage().kind, MessageKind::Confirmation);
        QCOMPARE(s.seam()->lastMessage().text, MsgPdfDone);
        // The seam records a file as opened only when the answer was Yes.
        QCOMPARE(s.seam()->opened, answer == MsgAnswer::No ? QStringList() : QStringList{file});
        const QString text = PdfText(file);
        QVERIFY2(text.contains(QStringLiteral("Scheda di Lavoro n. 12")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Garanzia: Sì")), qPrintable(text));  // blanks as pdftotext gives them
        QVERIFY(text.contains(QStringLiteral("Fattura n. 7 del 05/03/2024 - Importo totale: € 150,50")));
        QVERIFY(text.contains(QStringLiteral("RACCOMANDAZIONI PER IL CLIENTE")));
        QVERIFY(text.contains(kFooter));
        const QMap<QString, QString> info = ReadPdfInfo(file);
        QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Scheda Lavoro"));
        QCOMPARE(info.value(QStringLiteral("Creator")), QStringLiteral("Verdanel Software"));
        // A single matching entry, hidden files included, shows the old file was overwritten in
        // place rather than kept beside the new one under another name.
        QCOMPARE(QDir(s.seam()->folder).entryList({QStringLiteral("*Scheda_di_Lavoro*")}, QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Scheda_di_Lavoro.pdf")});
    }

    // No keeps the dialog; a second press writes the file again, silently.
    void pdfAgainAfterNo()
    {
        Session s;
        s.set("txtTarga", "AB123CD");
        const QString file = s.path("Scheda_di_Lavoro.pdf");
        // One answer per press: No after the first write, Yes after the second.
        s.seam()->answers = {MsgAnswer::No, MsgAnswer::Yes};
        bool closed = false;
        s.open("cmdPDF", [&](DocumentPrintDialog* d) {
            Click(d, "btnStampa");
            // Removing the file between presses proves that the second press writes it again.
            QFile::remove(file);
            Click(d, "btnStampa");
            closed = !d->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(PdfText(file).contains(QStringLiteral("Targa: AB123CD")));
        // Two confirmations, one per press, and only the Yes press opens the file.
        QCOMPARE(s.seam()->messages.size(), 2);
        QCOMPARE(s.seam()->opened, QStringList{file});
    }

    // A folder standing where the PDF must go: the failure is told, never
    // the success question, what stood there stays and so does the dialog.
    void pdfThatCannotBeWritten()
    {
        Session s;
        // A folder with the PDF's name blocks the write; the file inside it is checked afterwards
        // to show that nothing was removed.
        QDir().mkpath(s.path("Scheda_di_Lavoro.pdf"));
        WriteFile(s.path("Scheda_di_Lavoro.pdf/dentro.txt"), "resta");
        bool stayed = false;
        s.open("cmdPDF", [&](DocumentPrintDialog* d) {
            Click(d, "btnStampa");
            stayed = d->isVisible();
            Click(d, "btnAnnulla");
        });
        QVERIFY(stayed);
        QCOMPARE(s.seam()->messages.size(), 1);
        QCOMPARE(s.seam()->lastMessage().kind, MessageKind::Error);
        QCOMPARE(s.seam()->lastMessage().text, MsgPdfFailed);
        QVERIFY(s.seam()->opened.isEmpty());
        QCOMPARE(ReadFile(s.path("Scheda_di_Lavoro.pdf/dentro.txt")), QByteArray("resta"));
        // No file at all is left at the top of the folder, hidden ones included.
        QCOMPARE(QDir(s.seam()->folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The logo is read from "Logo.bmp" each time a dialog is shown; a
    // missing, empty or broken file gives the default logo, silently.
    void logo_data() { AddLogoCases(); }
    void logo()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, own);
        Session s;
        // PlaceLogo lays down the row's file bytes and returns the image the dialog should print.
        const QImage expected = PlaceLogo(file, own);
        QImage printed;
        s.open("cmdStampa", [&](DocumentPrintDialog* d) {
            printed = d->prepare().pages.first().find("imgLogo")->picture;
            Click(d, "btnAnnulla");
        });
        // A loaded BMP may come back in another pixel format, so it is converted before the
        // comparison.
        QCOMPARE(printed.convertToFormat(QImage::Format_RGB32), expected);
        QVERIFY(s.seam()->messages.isEmpty());
    }

    void logoReadOnEveryShowing()
    {
        Session s;
        // The dialog is built directly with the editor as its parent and shown three times, with
        // the logo file changed between showings.
        TfrmStampaLav dialog(s.editor());
        dialog.show();
        QCOMPARE(dialog.logo(), DefaultLogo());
        dialog.hide();
        QImage company(50, 50, QImage::Format_RGB32);
        company.fill(Qt::green);
        // The company logo is written while the dialog is hidden, so only the next show() can pick
        // it up.
        QVERIFY(company.save(LogoPath(), "BMP"));
        dialog.show();
        QCOMPARE(dialog.logo().convertToFormat(QImage::Format_RGB32), company);
        dialog.hide();
        // Removing the file between showings brings the default logo back.
        QFile::remove(LogoPath());
        dialog.show();
        QCOMPARE(dialog.logo(), DefaultLogo());
    }
};

// QTEST_MAIN supplies main() and the application object; the .moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestStampaLavoro)
#include "tst_stampalavoro.moc"
