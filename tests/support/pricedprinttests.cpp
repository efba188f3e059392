/*
 * Tests how the quote, DDT and invoice editors print, preview and export to PDF, with one static
 * PrintedDocument table per document holding the control texts to fill, the three print commands
 * with their dialogs, and the texts each output must contain. PrintedSession extends
 * DocumentPrintSession by writing the document's prepare texts into the new editor. Each test's
 * _data function adds a "document" column holding an index into m_documents. The test reads it
 * back through document(), builds a session, usually calls setFixture, drives a command, and
 * checks what the PrintingSeam recorded: modal dialogs, messages, preview count, the print file,
 * and the PDF in the session folder.
 */
#include "pricedprinttests.h"

#include "fixtures.h"

#include "ui/controls.h"
#include "reports/documentprint.h"
#include "core/messages.h"
#include "ui/windownames.h"
#include "invoices/fatture.h"
#include "quotes/preventivibrevi.h"
#include "transport/ddt.h"

#include <QFileInfo>
#include <QTest>

namespace motrivo::test {

// The table is a function-local static, built on the first call and shared by every later call, so
// PrintedDocument references taken from it stay valid for the whole run.
const PrintedDocument& QuotePrint()
{
    // txtNumFatt must stay the first fixture entry, because copies() compares the editor's number
    // with fixture.value(0). The blanks in " 12 " are deliberate: "Preventivo n. 12" can only be
    // found in the PDF if they are not printed next to the "n. " prefix.
    static const PrintedDocument d{
        .name = "quote",
        .window = kTfrmPreventiviBrevi,
        .make = [] { return new TfrmPreventiviBrevi; },
        .prepare = {},
        .fixture = {
            {"txtNumFatt", " 12 "}, {"txtData", "05/03/2024"}, {"txtDitta", "Officina Rossi snc"},
            {"txtViaDitta", "Via Roma 1"}, {"txtCapDitta", "06100"}, {"txtCittaDitta", "Perugia"},
            {"txtProvDitta", "PG"}, {"txtIvaDitta", "01234567890"}, {"txtCodFiscDitta", ""},
            {"txtLibero01", "Tel. 075 123456"}, {"txtLibero02", "[orari] 8-18"}, {"txtCliente", "Bianchi Anna"},
            {"txtViaCliente", "Via Verdi 2"}, {"txtCapCliente", ""}, {"txtCittaCliente", "Assisi"},
            {"txtProvCliente", ""}, {"txtIvaCliente", ""}, {"txtCodFiscCliente", "BNCNNA80A41G478X"},
            {"txtRiferimenti", "Vs. richiesta"}, {"txtPagamento", "Bonifico"}, {"txtBanca", ""}, {"txtIban", "IT60X"},
            {"txtNote", "Validit\u00E0 30 giorni"}, {"txtPercIva", "22"},
            {"txtQuant01", "2"}, {"txtCodice01", "FLT-01"}, {"txtDesc01", "Filtro olio"}, {"txtPrezzo01", "12,50"},
            {"txtPercSconto01", "10"}, {"txtImporto01", "22,50"},
            {"txtQuant03", "1"}, {"txtDesc03", "Manodopera"}, {"txtPrezzo03", "40,00"}, {"txtImporto03", "40,00"},
            {"txtQuant30", "3"}, {"txtDesc30", "Ultima riga"},
            {"txtTotImponibile", "62,50"}, {"txtTotImposta", "13,75"}, {"txtTotIva", "76,25"}, {"txtTotEsente", ""},
            {"txtTotFattura", "76,25"},
            {"memVeicolo", "Autovettura"}, {"memMarca", "Fiat Panda"}, {"memColore", "ZFA312"},
            {"memImmatricolazione", "2015"}, {"memAlimentazione", "Benzina"}, {"memTarga", "AB123CD"},
        },
        .copies = {{"cmdAnteprima", "frmAnteprimaPrev_PB", " Anteprima di stampa", "Mostra anteprima", {364, 287}},
                   {"cmdStampa", "frmStampaPrev_PB", " Stampa preventivo", "Stampa", {364, 287}},
                   {"cmdPDF", "frmCrea_PDF_Prev_PB", " Esporta in PDF", "Crea PDF", {363, 299}}},
        .pdfFile = "Preventivo.pdf",
        .pdfTitle = "Preventivo",
        .pdfTexts = {"Preventivo n. 12", "Data emissione: 05/03/2024", "C.F. BNCNNA80A41G478X", "Filtro olio",
                     "Ultima riga", "TOT. PREVENTIVO", "Targa: AB123CD", "I dati del Cliente"},
        .printedTexts = {"Preventivo n. 12", "I dati personali del Cliente"},
        .previewText = "Preventivo n. 12",
    };
    return d;
}

// Every copy in this table has an empty size {}, so copies() skips the dialog size check for the
// DDT.
const PrintedDocument& TransportPrint()
{
    static const PrintedDocument d{
        .name = "DDT",
        .window = kTfrmDDT,
        .make = [] { return new TfrmDDT; },
        .prepare = {},
        // No customer VAT number, no customer postcode, line 12 after empty
        // lines, two transport values blank.
        .fixture = {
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
        },
        .copies = {{"cmdAnteprima", "frmAnteprimaDDT", " Anteprima di stampa", "Mostra anteprima", {}},
                   {"cmdStampa", "frmStampaDDT", " Stampa scheda", "Stampa", {}},
                   {"cmdPDF", "frmCrea_PDF_DDT", " Esporta in PDF", "Crea PDF", {}}},
        .pdfFile = "DDT.pdf",
        .pdfTitle = "DDT",
        .pdfTexts = {"Documento di Trasporto n. A12", "C.F. BNCNNA80A41G478X", "Pneumatico [usato]", "TOT. DDT",
                     "Vettore: Mittente", "Porto: Franco", "CONTRIBUTI CONAI", "FIRMA DI CHI RITIRA LA MERCE:",
                     "I dati del Cliente"},
        .printedTexts = {"Documento di Trasporto n. A12"},
        .previewText = "Consegna:",
    };
    return d;
}

// This is the only table with prepare entries, so the invoice editor gets an archive name and a
// year before its fixture is written. TotFattura 106,25 is TotIva 76,25 plus the exempt 30,00 on
// the third line.
const PrintedDocument& InvoicePrint()
{
    static const PrintedDocument d{
        .name = "invoice",
        .window = kTfrmFatture,
        .make = [] { return new TfrmFatture; },
        .prepare = {{"lblFile", "2026.fat"}, {"lblAnno", "2026"}},
        // An issuer without tax codes, a customer with a VAT number but no
        // fiscal code, postcode or province, an exempt third line, blanks
        // around some values, one transport value blank.
        .fixture = {
            {"txtNumFatt", " 7/2026 "}, {"txtData", "12/03/2026"}, {"txtDitta", "Officina Rossi snc"},
            {"txtViaDitta", "Via Roma 1"}, {"txtCapDitta", "06100"}, {"txtCittaDitta", "Perugia"},
            {"txtProvDitta", "PG"}, {"txtIvaDitta", ""}, {"txtCodFiscDitta", ""},
            {"txtLibero01", "Tel. 075 123456"}, {"txtLibero02", "[orari] 8-18"}, {"txtCliente", "Bianchi Anna"},
            {"txtViaCliente", "Via Verdi 2"}, {"txtCapCliente", ""}, {"txtCittaCliente", "Assisi"},
            {"txtProvCliente", ""}, {"txtIvaCliente", "01234567891"}, {"txtCodFiscCliente", ""},
            {"txtRiferimenti", "DDT n. 7 del 03/03/2026"}, {"txtPagamento", "Bonifico 30 gg"}, {"txtBanca", ""},
            {"txtIban", " IT60X0542811101000000123456 "}, {"txtNote", ""}, {"txtPercIva", "22"},
            {"txtQuant01", "2"}, {"txtCodice01", "FLT-01"}, {"txtDesc01", "Filtro olio"}, {"txtPrezzo01", "12,50"},
            {"txtPercSconto01", "10"}, {"txtImporto01", "22,50"},
            {"txtQuant02", "1"}, {"txtDesc02", "Manodopera"}, {"txtPrezzo02", "40,00"}, {"txtImporto02", "40,00"},
            {"txtQuant03", "1"}, {"txtCodice03", "BOLLO"}, {"txtDesc03", "Imposta di bollo"}, {"txtPrezzo03", "30,00"},
            {"txtImporto03", "30,00"},
            {"txtTotImponibile", "62,50"}, {"txtTotImposta", "13,75"}, {"txtTotIva", "76,25"}, {"txtTotEsente", "30,00"},
            {"txtTotFattura", "106,25"},
            {"memVeicolo", "Via Verdi 2, Assisi"}, {"memMarca", "Mittente"}, {"memColore", "Scatola"},
            {"memImmatricolazione", "Franco"}, {"memAlimentazione", ""}, {"memTarga", " 3 "},
        },
        .copies = {{"cmdAnteprima", "frmAnteprimaFat", " Anteprima di stampa", "Mostra anteprima", {364, 287}},
                   {"cmdStampa", "frmStampaFat", " Stampa fattura proforma", "Stampa", {364, 287}},
                   {"cmdPDF", "frmCrea_PDF_Fat", " Esporta in PDF", "Crea PDF", {363, 299}}},
        .pdfFile = "Fattura.pdf",
        .pdfTitle = "Fattura",
        .pdfTexts = {"Fattura Proforma n. 7/2026", "Data emissione: 12/03/2026", "P.IVA: 01234567891", "Filtro olio",
                     "Imposta di bollo", "TOT. DOCUMENTO", "106,25", "Destinazione merce: Via Verdi 2, Assisi",
                     "Numero colli: 3", "La presente fattura proforma non ha valore fiscale."},
        .printedTexts = {"Fattura Proforma n. 7/2026", "Vettore: Mittente"},
        .previewText = "Fattura Proforma n. 7/2026",
    };
    return d;
}

// The base constructor creates the editor and registers it under the window name. Only after that
// can the prepare texts be written into the editor's controls.
PrintedSession::PrintedSession(const PrintedDocument& document)
    : DocumentPrintSession(document.window, document.make), m_document(document)
{
    // Only lblFile is turned into a path inside the session's folder, so "2026.fat" becomes folder
    // + "2026.fat". Every other control, such as lblAnno, gets its text as written.
    for (const auto& [control, text] : document.prepare)
        SetControlText(editor(), control, control == u"lblFile" ? path(text) : text);
}

// Adds one row per document, named after the document, with the document's index k as its value,
// so rows follow the order of m_documents.
void PricedPrintTests::addDocuments() const
{
    QTest::addColumn<int>("document");
    for (int k = 0; k < m_documents.size(); ++k)
        QTest::newRow(m_documents[k]->name) << k;
}

// QFETCH reads the "document" column of the current row. Call this only from a test function whose
// _data function added that column, either through addDocuments or directly.
const PrintedDocument& PricedPrintTests::document() const
{
    QFETCH(int, document);
    return *m_documents[document];
}

// Adds one row for each document and each of its commands, named like "quote: cmdStampa", carrying
// both indexes, so every dialog is checked separately.
void PricedPrintTests::copies_data()
{
    QTest::addColumn<int>("document");
    QTest::addColumn<int>("copy");
    for (int k = 0; k < m_documents.size(); ++k)
        for (int c = 0; c < m_documents[k]->copies.size(); ++c)
            QTest::addRow("%s: %s", m_documents[k]->name, m_documents[k]->copies[c].command) << k << c;
}

// Each command opens its dialog over the editor, the pictures it prints
// from hidden; Annulla gives no output of any kind and leaves the editor as
// it was.
void PricedPrintTests::copies()
{
    // copy indexes d.copies, and document() fetches the document column of the same row.
    QFETCH(int, copy);
    const PrintedDocument& d = document();
    const PrintedDocument::Copy& c = d.copies[copy];
    PrintedSession s(d);
    s.setFixture();
    QString shownAction;
    QSize shownSize;
    bool hiddenPictures = false;
    QWidget* owner = nullptr;
    // The callback runs while the dialog is open, so everything is captured before btnAnnulla
    // closes it. After open returns, only these captured values and the seam's records remain.
    s.open(QLatin1String(c.command), [&](DocumentPrintDialog* dialog) {
        shownAction = ControlText(dialog, "btnStampa");
        shownSize = dialog->size();
        owner = dialog->parentWidget();
        // Each Control result is checked before isVisible is called, so a missing imgLogo or
        // imgTemp makes the result false instead of failing. shpSfondo only has to exist.
        hiddenPictures = Control(dialog, "imgLogo") && !Control(dialog, "imgLogo")->isVisible()
                         && Control(dialog, "imgTemp") && !Control(dialog, "imgTemp")->isVisible()
                         && Control(dialog, "shpSfondo");
        Click(dialog, "btnAnnulla");
    });
    // Exactly one modal, the command's own dialog, with the form name and caption from the table.
    QCOMPARE(s.seam()->modals.size(), 1);
    QCOMPARE(s.seam()->modals.value(0).name, QLatin1String(c.form));
    QCOMPARE(s.seam()->modals.value(0).caption, QString::fromUtf8(c.caption));
    QCOMPARE(shownAction, QString::fromUtf8(c.action));
    // A default-constructed QSize is invalid, so the DDT's {} entries skip this check.
    if (c.size.isValid())
        QCOMPARE(shownSize, c.size);
    // The dialog's parent must be the editor itself.
    QCOMPARE(owner, s.editor());
    QVERIFY(hiddenPictures);
    QVERIFY(s.seam()->messages.isEmpty());
    QCOMPARE(s.seam()->previews, 0);
    // Annulla must leave no print file and no PDF, and the seam must record no message and no
    // preview.
    QVERIFY(!QFileInfo::exists(s.seam()->printTo));
    QVERIFY(!QFileInfo::exists(s.path(QLatin1String(d.pdfFile))));
    // The editor's number must still read " 12 " (or the document's own number) with its blanks,
    // so cancelling changed nothing.
    QCOMPARE(ControlText(s.editor(), "txtNumFatt"), d.fixture.value(0).second);
}

void PricedPrintTests::logo_data()
{
    QTest::addColumn<int>("document");
    // An empty QByteArray means Logo.bmp is not written at all. own marks the one row whose logo
    // should print instead of the placeholder.
    QTest::addColumn<QByteArray>("file");  // "" = none
    QTest::addColumn<bool>("own");
    // The cases of AddLogoCases, for each document.
    for (int k = 0; k < m_documents.size(); ++k) {
        const char* name = m_documents[k]->name;
        QTest::addRow("%s: missing", name) << k << QByteArray() << false;
        QTest::addRow("%s: not a picture", name) << k << QByteArray("non \xC3\xA8 un'immagine") << false;
        // The explicit length 6 keeps the embedded zero bytes, which would end the string if the
        // length were taken from the terminator.
        QTest::addRow("%s: cut short", name) << k << QByteArray("BM\x36\x00\x00\x00", 6) << false;
        QTest::addRow("%s: the company's", name) << k << QByteArray("own") << true;
    }
}

// Without "Logo.bmp", or with a broken one, the placeholder prints.
void PricedPrintTests::logo()
{
    // Logo cases run without setFixture. The session is passed to CheckLogoPrinted.
    PrintedSession s(document());
    CheckLogoPrinted(s);
}

void PricedPrintTests::pdf_data()
{
    addDocuments();
}

// Crea PDF writes the document's file over any old one, one page with its
// title and creator; No keeps the dialog and a second press writes it again;
// any other answer opens it and closes.
void PricedPrintTests::pdf()
{
    const PrintedDocument& d = document();
    PrintedSession s(d);
    s.setFixture();
    // Each expected text is checked on its own, and QVERIFY2 reports the missing text on failure.
    const QString text = PdfWrittenAgain(s, QLatin1String(d.pdfFile));
    for (const QString& expected : d.pdfTexts)
        QVERIFY2(text.contains(expected), qPrintable(expected));
    // The PDF's metadata must name the document's title and the fixed creator, on exactly one
    // page.
    const QMap<QString, QString> info = ReadPdfInfo(s.path(QLatin1String(d.pdfFile)));
    QCOMPARE(info.value("Title"), QLatin1String(d.pdfTitle));
    QCOMPARE(info.value("Creator"), QStringLiteral("Verdanel Software"));
    QCOMPARE(info.value("Pages"), QStringLiteral("1"));
}

void PricedPrintTests::pdfThatCannotBeWritten_data()
{
    addDocuments();
}

// A folder where the PDF must go: the failure is told, never the success
// question, and the dialog stays.
void PricedPrintTests::pdfThatCannotBeWritten()
{
    const PrintedDocument& d = document();
    PrintedSession s(d);
    // No fixture is set here. The click on cmdPDF is passed as a callback so the helper controls
    // when it happens relative to the blocked target path.
    CheckPdfRefused(s.seam(), s.path(QLatin1String(d.pdfFile)), [&s] { s.click("cmdPDF"); });
}

void PricedPrintTests::print_data()
{
    addDocuments();
}

// The print dialog closes whether the user printed or cancelled, shows
// nothing but the two print dialogs and writes no PDF; a printer that
// cannot start is told and keeps the dialog.
void PricedPrintTests::print()
{
    const PrintedDocument& d = document();
    PrintedSession s(d);
    s.setFixture();
    // printed holds the printed output's text. On failure QVERIFY2 shows the whole text, not only
    // the expected string.
    const QString printed = PrintedAfterCancel(s);
    for (const QString& expected : d.printedTexts)
        QVERIFY2(printed.contains(expected), qPrintable(printed));
    // The two messages allowed are both print dialogs; any other message kind fails the test.
    QCOMPARE(s.seam()->messages.size(), 2);
    for (const auto& m : s.seam()->messages)
        QCOMPARE(m.kind, MessageKind::PrintDialog);
    QVERIFY(!QFileInfo::exists(s.path(QLatin1String(d.pdfFile))));
    // The refused-printer case runs last, on the same session, after the normal print and the
    // cancel.
    CheckPrintRefused(s.seam(), [&s] { s.click("cmdStampa"); });
}

void PricedPrintTests::preview_data()
{
    addDocuments();
}

void PricedPrintTests::preview()
{
    const PrintedDocument& d = document();
    PrintedSession s(d);
    s.setFixture();
    // Pressing the preview dialog's action button must produce exactly one preview and no message.
    // Its text is checked for previewText, which for the DDT is "Consegna:" rather than the
    // document number.
    s.open("cmdAnteprima", [&](DocumentPrintDialog* dialog) { Click(dialog, "btnStampa"); });
    QCOMPARE(s.seam()->previews, 1);
    QVERIFY(PdfText(s.seam()->previewTo).contains(QString::fromUtf8(d.previewText)));
    QVERIFY(s.seam()->messages.isEmpty());
}

}  // namespace motrivo::test
