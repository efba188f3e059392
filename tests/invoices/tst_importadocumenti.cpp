// The invoice's quote and DDT imports as its user meets them: the invoice
// editor's Preventivo and DDT commands, criteria typed, a line double
// clicked, then the invoice's controls read back. The archives are built
// byte by byte at the documents' own offsets.
#include "editorlists.h"
#include "editortests.h"
#include "fixtures.h"
#include "listsession.h"
#include "pricedsession.h"
#include "printingseam.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "core/record.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "ui/windownames.h"
#include "invoices/fatture.h"
#include "invoices/importadocumenti.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

using Fields = QList<std::pair<int, QByteArray>>;

// A quote record's length in bytes. Its last field, the paid flag at 4883, is a length byte plus
// two characters, so 4883 + 3 = 4886.
constexpr int kQuoteSize = 4886;
// A DDT record runs 71 bytes longer than a quote. Its paid flag sits at 4954 and ends at 4954 + 3
// = 4957.
constexpr int kDDTSize = 4957;
// Two raw bytes stored in the exempt flag of the odd-numbered lines. Even lines get "No" instead,
// and the invoice's line checkbox must follow the flag.
const QByteArray kYesBytes("S\xEC");

// Where a document keeps what its list line shows and what the tests pick
// it by, in a quote and in a DDT.
struct Offsets {
    // Record length. RecordImage pads each image to it, and writeDocuments' join then puts record
    // i at i × size.
    int size;
    // Header offsets shared by both kinds. Each field is a length byte followed by its text, so
    // the gaps give the widths: the number spans 0..30 (30 characters) and the references span
    // 616..666 (50 characters).
    int numFatt = 0, data = 31, cliente = 385, iva = 554, riferimenti = 616, pagamento = 667;
    // First cells of the 30-line columns. Line n sits at start + stride × (n − 1), with strides of
    // 7, 21, 56, 11, 7, 11 and 3. For a quote, the quantities end at 1086 + 30 × 7 = 1296, the
    // codes' start, so each column ends where the next begins.
    int quant, codice, desc, prezzo, sconto, importo, es;
    // Totals follow the last exempt cell, which for a quote is at 4476 + 90 = 4566, in 11-byte
    // steps up to the total at 4621. The note then runs up to the paid flag at 4883.
    int imponibile, percIva, imposta, totIva, esente, totale, note, saldata;
};
// Quote layout; its sizes are checked by the arithmetic above.
const Offsets QuoteAt{.size = kQuoteSize, .quant = 1086, .codice = 1296, .desc = 1926, .prezzo = 3606,
                      .sconto = 3936, .importo = 4146, .es = 4476, .imponibile = 4566, .percIva = 4577,
                      .imposta = 4588, .totIva = 4599, .esente = 4610, .totale = 4621, .note = 4632,
                      .saldata = 4883};
// DDT layout: every offset from the quantities on is the quote's plus 71, and the header is
// unchanged.
const Offsets DDTAt{.size = kDDTSize, .quant = 1157, .codice = 1367, .desc = 1997, .prezzo = 3677,
                    .sconto = 4007, .importo = 4217, .es = 4547, .imponibile = 4637, .percIva = 4648,
                    .imposta = 4659, .totIva = 4670, .esente = 4681, .totale = 4692, .note = 4703,
                    .saldata = 4954};

// A document whose line reads "<kind> n. <number> del 05/03/2014  <customer> ...".
QByteArray Document(const Offsets& at, const QByteArray& number, const QByteArray& customer, const Fields& more = {})
{
    // Builds one record with the five fields every list line shows. `more` follows these defaults
    // in the list given to RecordImage, and carries whatever a test uses to tell records apart or
    // to search on.
    return RecordImage(at.size, Fields{{at.numFatt, number}, {at.data, "05/03/2014"}, {at.cliente, customer},
                                       {at.riferimenti, "Tagliando"}, {at.totale, "122,00"}} + more);
}

// That document's list line: no VAT number, references "Tagliando", total 122,00.
QString ListLine(const QString& kind, const QString& number, const QString& customer)
{
    // Padding reproduces the dialog's fixed-width columns. Number plus date (17 characters for a
    // two-digit number) is widened to 25, the customer to 35, the missing VAT number becomes 11
    // blanks, and the references are widened to 35. The euro sign goes before the total.
    return kind + (number + QStringLiteral(" del 05/03/2014")).leftJustified(25) + QStringLiteral("  ")
           + customer.leftJustified(35) + QStringLiteral("  P.I. ") + QString(11, u' ') + QStringLiteral("  Rif. ")
           + QStringLiteral("Tagliando").leftJustified(35) + QStringLiteral("  Tot. \u20AC 122,00");
}

// Reads the test's bytes as Latin-1, one character per byte, so an expected control text is the
// same bytes the record carried.
QString Text(const QByteArray& cp1252)
{
    return QString::fromLatin1(cp1252);
}

// The invoice controls every import leaves alone, with the texts the user
// had in them.
const QList<std::pair<QString, QString>> kInvoiceOwn = {
    {"txtNumFatt", "5/2026"}, {"txtData", "02/01/2026"}, {"txtDitta", "Officina Rossi"},
    {"txtLibero01", "Riparazioni"}, {"txtCodFiscDitta", "RSSMRA70A01A479X"},
};

}  // namespace

// Each slot runs against a fresh seam, an emptied archive folder and a new invoice editor. The
// list dialogs are driven by handlers armed on the seam before the editor button that opens them.
class TestImportaDocumenti : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Replaced on each init. It supplies the archive folder, the clock, the count of modal
    // dialogs, the recorded messages and the print target that the tests read back.
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmFatture> m_editor;

    // Plain concatenation: no separator is added between the folder and the name.
    QString path(const QString& name) const { return m_seam->folder + name; }
    QString quotes() const { return path(QStringLiteral("Preventivi_30_Voci.pro")); }
    // Text of a named control in the invoice editor.
    QString text(const QString& control) const { return ControlText(m_editor.get(), control); }
    bool ticked(const QString& control) const { return ControlAs<QCheckBox>(m_editor.get(), control)->isChecked(); }

    // Preventivo in the invoice editor: the criteria typed, Cerca, then `then`.
    void importQuote(const TypedCriteria& criteria, const std::function<void(ListWindow*)>& then)
    {
        // The handler is armed first because the dialog opens inside the Preventivo click below.
        // The criteria, Cerca and `then` all run while that click is in progress.
        OnListWindow(m_seam, [&](ListWindow* w) {
            for (const auto& [control, typed] : criteria)
                Type(w, control, typed);
            Click(w, QStringLiteral("btnCerca"));
            then(w);
        });
        // Opens the dialog that the armed handler then works. The caller reads the editor's
        // controls once this returns.
        Click(m_editor.get(), QStringLiteral("cmdImpOrdine"));
    }
    // DDT in the invoice editor: the year typed over the proposed one, Apri,
    // the criteria, Cerca, then `then`.
    void importDDT(const QString& year, const TypedCriteria& criteria, const std::function<void(ListWindow*)>& then)
    {
        OnListWindow(m_seam, [&](ListWindow* w) {
            // Retype replaces the proposed year rather than adding to it. Apri comes before the
            // criteria, which sit on a panel that stays hidden until a year is opened.
            Retype(w, QStringLiteral("txtAnno"), year);
            Click(w, QStringLiteral("btnApri"));
            for (const auto& [control, typed] : criteria)
                Type(w, control, typed);
            Click(w, QStringLiteral("btnCerca"));
            then(w);
        });
        Click(m_editor.get(), QStringLiteral("cmdImpDDT"));
    }
    // Shared by the data-driven slots: quotes use no criteria, and DDTs come from the same year's
    // archive that writeDocuments writes.
    void import(bool quote, const std::function<void(ListWindow*)>& then)
    {
        if (quote)
            importQuote({}, then);
        else
            importDDT(QStringLiteral("2014"), {}, then);
    }
    void writeDocuments(bool quote, const QList<QByteArray>& records)
    {
        // Records are joined end to end, so the dialog's lines follow write order unless it sorts
        // them.
        WriteFile(quote ? quotes() : path(QStringLiteral("2014.ddt")), records.join());
    }
    // Puts the user's own texts into the controls no import may touch, so they can be checked
    // afterwards.
    void fillInvoiceOwn()
    {
        for (const auto& [control, typed] : kInvoiceOwn)
            SetControlText(m_editor.get(), control, typed);
    }

private slots:
    void init()
    {
        // Reinstalled per slot so messages, modal counts and handlers from one test cannot reach
        // the next.
        m_seam = PrintingSeam::install(m_dir.path());
        // A fixed clock, so any year the dialogs derive from it does not depend on when the suite
        // runs.
        m_seam->clock = QDateTime(QDate(2026, 12, 10), QTime(8, 15));
        // m_dir lives as long as the test object. Without this, archives, and the directories
        // unreadableArchive creates in their place, would carry over between slots.
        for (const QString& f : QDir(m_seam->folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            QFileInfo(path(f)).isDir() ? void(QDir(path(f)).removeRecursively()) : void(QFile::remove(path(f)));
        m_editor = std::make_unique<TfrmFatture>();
        // Registered under the invoice window's name. Cleanup puts nullptr there before the editor
        // is destroyed, so the registry never points at a freed window.
        windows().put(QLatin1String(kTfrmFatture), m_editor.get());
        // The editor's invoice archive. everyTarget checks that an import leaves this label as it
        // was, and saves write to this file.
        SetControlText(m_editor.get(), "lblFile", path(QStringLiteral("2026.fat")));
        SetControlText(m_editor.get(), "lblAnno", "2026");
        m_editor->show();
    }

    void cleanup()
    {
        ExpectScriptUsed();
        // Cleared before the reset, the reverse of init's order.
        windows().put(QLatin1String(kTfrmFatture), nullptr);
        m_editor.reset();
    }

    // Each import opens on its own first panel, in its own words.
    void dialogsAsOpened()
    {
        QStringList quote;
        // Quote dialog: its caller tag in lblMemory and the focus on the first criterion are read
        // before Annulla closes it.
        OnListWindow(m_seam, [&](ListWindow* w) {
            quote << w->objectName() << w->windowTitle() << ControlText(w, "lblMemory") << ControlText(w, "lblCampo01")
                  << FocusedControl()->objectName();
            Click(w, QStringLiteral("btnAnnulla"));
        });
        QVERIFY(Click(m_editor.get(), QStringLiteral("cmdImpOrdine")));
        QCOMPARE(quote, (QStringList{"frmImportaPreventivi", " Trova preventivi in archivio", "fatture",
                                     "Preventivo n.", "txtNumFatt"}));

        QStringList ddt;
        OnListWindow(m_seam, [&](ListWindow* w) {
            ddt << w->objectName() << w->windowTitle() << ControlText(w, "lblTitolo") << ControlText(w, "lblInfo01")
                << ControlText(w, "lblInfoAnno") << ControlText(w, "lblInfo02") << ControlText(w, "txtAnno")
                << FocusedControl()->objectName();
            // The DDT dialog starts on its year panel. The criteria, the list and the no-search
            // button stay out of reach until a year is opened.
            QVERIFY(w->findChild<QWidget*>("panAnno")->isVisible());
            QVERIFY(!w->findChild<QWidget*>("panAvvio")->isVisible());
            QVERIFY(!w->findChild<QWidget*>("panContainer")->isVisible());
            QVERIFY(!w->findChild<QWidget*>("btnNoCerca")->isEnabled());
            QVERIFY(!w->findChild<QWidget*>("lblFile")->isVisible());
            QCOMPARE(ControlText(w, "btnClose"), QStringLiteral("Chiudi"));
            Click(w, QStringLiteral("btnClose"));
        });
        QVERIFY(Click(m_editor.get(), QStringLiteral("cmdImpDDT")));
        QCOMPARE(ddt, (QStringList{"frmImportaDDT", " Importa dati da DDT", "Importa dati da archivio annuale DDT.",
                                   "Utilizzare questo ambiente per compilare il documento attingendo i dati da un "
                                   "Documento di Trasporto.",
                                   "Indicare l'anno solare e premere Apri.",
                                   QString::fromUtf8("N.B. Ciascun documento può importare i dati da un solo "
                                                     "Documento di Trasporto."),
                                   "2026", "txtAnno"}));
        // One modal per command, and neither dialog raised a message.
        QCOMPARE(m_seam->modals.size(), 2);
        QVERIFY(m_seam->messages.isEmpty());
    }

    // Every row of both tables: each source field lands in its control
    // whole and trimmed, the references name the document, and what the
    // table leaves out stays as the user had it.
    void everyTarget_data()
    {
        QTest::addColumn<bool>("quote");
        QTest::newRow("quote") << true;
        QTest::newRow("DDT") << false;
    }
    void everyTarget()
    {
        QFETCH(bool, quote);
        const Offsets& at = quote ? QuoteAt : DDTAt;
        // Customer block and terms lie at the same offsets in both records.
        QList<std::pair<QString, std::pair<int, QByteArray>>> singles = {
            {"txtCliente", {385, "Bianchi Srl"}},       {"txtViaCliente", {436, "Via Po 1"}},
            {"txtCapCliente", {487, "14100"}},          {"txtCittaCliente", {500, "Asti"}},
            {"txtProvCliente", {551, "AT"}},            {"txtIvaCliente", {554, "01234567890"}},
            {"txtCodFiscCliente", {585, "BNCLGU80A01A479Z"}}, {"txtPagamento", {667, "Bonifico 30 gg"}},
            {"txtBanca", {718, "Banca d'Asti"}},        {"txtIban", {769, "IT60X0542811101000000123456"}},
            {"txtTotImponibile", {at.imponibile, "100,00"}}, {"txtPercIva", {at.percIva, "22"}},
            {"txtTotImposta", {at.imposta, "22,00"}},   {"txtTotIva", {at.totIva, "122,00"}},
            {"txtTotEsente", {at.esente, "7,00"}},      {"txtTotFattura", {at.totale, "999,99"}},
        };
        // A quote's vehicle fields, each at its own header offset, go to the memo controls.
        if (quote) {
            singles += {{"memVeicolo", {820, "Autocarro"}},   {"memMarca", {871, "Iveco Daily"}},
                        {"memColore", {922, "ZCFC3500"}},    {"memImmatricolazione", {973, "01/01/2010"}},
                        {"memAlimentazione", {1004, "Gasolio"}}, {"memTarga", {1055, "AB123CD"}}};
        } else {
            // Only the DDT copies its note. The quote's note stays in the record, and the
            // invoice's own note must survive.
            singles += {{"txtNote", {at.note, "Consegna al magazzino"}}};
        }
        // Blanks on different sides of the number and date check that both are trimmed before the
        // references are built: " 12 " gives "Preventivo n. 12 del …".
        Fields fields{{at.numFatt, quote ? " 12 " : "7"}, {at.data, quote ? "01/02/2014" : " 03/03/2014 "}};
        // Blanks around each text, but for the province's two characters.
        for (const auto& [control, field] : singles)
            fields << std::pair<int, QByteArray>(field.first,
                                                 field.second.size() > 2 ? " " + field.second + " " : field.second);
        // Lines: 30 of each column, line n's texts carrying n; the odd
        // lines VAT-exempt.
        for (int n = 1; n <= 30; ++n) {
            // Line n's number as text. For n = 30 the quote's quantity lands at 1086 + 7 × 29 =
            // 1289, and its two characters end before the codes at 1296.
            const QByteArray k = QByteArray::number(n);
            fields << std::pair<int, QByteArray>(at.quant + 7 * (n - 1), k)
                   << std::pair<int, QByteArray>(at.codice + 21 * (n - 1), "COD" + k)
                   << std::pair<int, QByteArray>(at.desc + 56 * (n - 1), " Ricambio " + k + " ")
                   << std::pair<int, QByteArray>(at.prezzo + 11 * (n - 1), k + ",50")
                   << std::pair<int, QByteArray>(at.sconto + 7 * (n - 1), k + "%")
                   << std::pair<int, QByteArray>(at.importo + 11 * (n - 1), k + ",00")
                   << std::pair<int, QByteArray>(at.es + 3 * (n - 1), n % 2 ? kYesBytes : QByteArray("No"));
        }
        // The flags the copy leaves: the quote pending, the DDT delivered.
        fields << std::pair<int, QByteArray>(at.saldata, "No");
        // A single record, so the dialog lists one line.
        writeDocuments(quote, {RecordImage(at.size, fields)});

        // Texts set before the import, so the checks after it can show the copy left them alone.
        fillInvoiceOwn();
        SetControlText(m_editor.get(), "txtNote", "Nota della fattura");
        // Hidden block that the DDT import must leave as set.
        m_editor->setHiddenBlock({"Via Roma 3", "Vettore Uno", "Scatole", "Franco", "Vendita", "4"});
        ControlAs<QCheckBox>(m_editor.get(), "chkSaldata")->setChecked(true);
        ControlAs<QCheckBox>(m_editor.get(), "chkEs02")->setChecked(true);
        bool closed = false;
        import(quote, [&](ListWindow* w) {
            // One record gives one line. The double click both copies the record and closes the
            // dialog.
            QCOMPARE(w->lines().size(), 1);
            DoubleClickRow(w, 0);
            closed = !w->isVisible();
        });
        QVERIFY(closed);

        // Built from the trimmed number and date, prefixed by the document kind.
        QCOMPARE(text("txtRiferimenti"),
                 quote ? QStringLiteral("Preventivo n. 12 del 01/02/2014") : QStringLiteral("DDT n. 7 del 03/03/2014"));
        for (const auto& [control, field] : singles)
            QCOMPARE(text(control), Text(field.second));
        for (int n = 1; n <= 30; ++n) {
            const QString k = QString::number(n);
            QCOMPARE(text(Line("txtQuant", n)), k);
            QCOMPARE(text(Line("txtCodice", n)), "COD" + k);
            QCOMPARE(text(Line("txtDesc", n)), "Ricambio " + k);
            QCOMPARE(text(Line("txtPrezzo", n)), k + ",50");
            QCOMPARE(text(Line("txtPercSconto", n)), k + "%");
            QCOMPARE(text(Line("txtImporto", n)), k + ",00");
            // Odd lines ticked and even lines cleared, chkEs02 included.
            QCOMPARE(ticked(Line("chkEs", n)), n % 2 == 1);
        }
        // Not read, not recalculated: the stored total stands.
        for (const auto& [control, typed] : kInvoiceOwn)
            QCOMPARE(text(control), typed);
        // The source's "No" paid flag is not copied.
        QVERIFY(ticked("chkSaldata"));
        if (quote) {
            // The quote import does not write txtNote.
            QCOMPARE(text("txtNote"), QStringLiteral("Nota della fattura"));
        } else {
            // The DDT import writes txtNote but leaves the hidden block.
            QCOMPARE(m_editor->hiddenBlock(),
                     (QStringList{"Via Roma 3", "Vettore Uno", "Scatole", "Franco", "Vendita", "4"}));
        }
        // The editor never loaded an invoice, so it has no position to show.
        QCOMPARE(text("lblPosizione"), QString());
        QCOMPARE(text("lblFile"), path(QStringLiteral("2026.fat")));
        // A successful import raises no message.
        QVERIFY(m_seam->messages.isEmpty());
    }

    // An import into a saved invoice on screen keeps its number and place:
    // the save then rewrites that invoice with the document's customer.
    void importIntoSavedInvoiceKeepsItsPlace()
    {
        // Two invoices in quote-sized records, each with number, date and customer at the header
        // offsets.
        WriteFile(path("2026.fat"), RecordImage(kQuoteSize, {{0, "1/2026"}, {31, "02/01/2026"}, {385, "Rossi"}})
                                        + RecordImage(kQuoteSize, {{0, "2/2026"}, {31, "03/01/2026"}, {385, "Verdi"}}));
        // Loads the first invoice, at position 1.
        QVERIFY(Click(m_editor.get(), "cmdPrimo"));
        QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
        // Quantity 2 at 5 each, with the default stored total of 122,00.
        writeDocuments(true, {Document(QuoteAt, "3", "Neri", {{QuoteAt.quant, "2"}, {QuoteAt.prezzo, "5"}})});
        importQuote({}, [](ListWindow* w) { DoubleClickRow(w, 0); });
        // The position and the invoice number survive; the customer and the total come from the
        // quote.
        QCOMPARE(text("lblPosizione"), QStringLiteral("1"));
        QCOMPARE(text("txtNumFatt"), QStringLiteral("1/2026"));
        QCOMPARE(text("txtCliente"), QStringLiteral("Neri"));
        // The stored total is copied as it is, not recalculated from 2 × 5.
        QCOMPARE(text("txtTotFattura"), QStringLiteral("122,00"));
        QVERIFY(Click(m_editor.get(), "cmdSalva"));
        const QByteArray saved = ReadFile(path("2026.fat"));
        // Still two records: the save rewrote the first record in place rather than appending.
        QCOMPARE(saved.size(), 2 * kQuoteSize);
        // Length byte 4, then the four letters, at the customer offset of the first record.
        QCOMPARE(saved.mid(385, 5), QByteArray("\x04Neri"));
        // 0x1E is 30, the length of the references text: a 14-character prefix, one digit, the 5
        // characters of " del " and the 10-character date.
        QCOMPARE(saved.mid(616, 31), QByteArray("\x1ePreventivo n. 3 del 05/03/2014"));
        // The save recalculated the lines it took: 2 x 5 plus VAT.
        QCOMPARE(text("txtTotImponibile"), QStringLiteral("10,00"));
    }

    // References longer than the invoice keeps stay whole on screen and are
    // cut to their first 50 characters by the save.
    void longReferencesCutOnSave()
    {
        // Fills the header's 30-character number field (offsets 0 to 30).
        const QByteArray number = "2014/ABCDEFGHIJKLMNOPQRSTUVWXY";  // the full 30 characters
        writeDocuments(true, {Document(QuoteAt, number, "Neri")});
        // New invoice. init emptied the folder, so the save starts the archive and the references
        // lie at 616 of its first record.
        QVERIFY(Click(m_editor.get(), "cmdNuovo"));
        importQuote({}, [](ListWindow* w) { DoubleClickRow(w, 0); });
        // 14 + 30 + 15 = 59 characters, more than the 50 the references field holds.
        const QString references = "Preventivo n. " + Text(number) + " del 05/03/2014";
        QCOMPARE(text("txtRiferimenti"), references);
        QVERIFY(Click(m_editor.get(), "cmdSalva"));
        // Length byte 50, then the first 50 characters, which stop one character into the date.
        QCOMPARE(ReadFile(path("2026.fat")).mid(616, 51), char(50) + references.left(50).toLatin1());
    }

    // Two documents with the same list line: the line double clicked loads
    // its own record, never the last equal one.
    void equalLinesLoadThePickedRecord_data()
    {
        QTest::addColumn<bool>("quote");
        QTest::addColumn<int>("row");
        QTest::newRow("quote, first") << true << 0;
        QTest::newRow("quote, second") << true << 1;
        QTest::newRow("DDT, first") << false << 0;
        QTest::newRow("DDT, second") << false << 1;
    }
    void equalLinesLoadThePickedRecord()
    {
        QFETCH(bool, quote);
        QFETCH(int, row);
        const Offsets& at = quote ? QuoteAt : DDTAt;
        // The records differ only in payment terms, which the list line does not show, so the row
        // picked decides which terms arrive.
        writeDocuments(quote, {Document(at, "4", "Rossi", {{at.pagamento, "Contanti"}}),
                               Document(at, "4", "Rossi", {{at.pagamento, "Bonifico"}})});
        QStringList lines;
        import(quote, [&](ListWindow* w) {
            lines = w->lines();
            DoubleClickRow(w, row);
        });
        QCOMPARE(lines.size(), 2);
        // The lines are identical, so only the row index can tell the records apart.
        QCOMPARE(lines.at(0), lines.at(1));
        QCOMPARE(text("txtPagamento"), row == 0 ? QStringLiteral("Contanti") : QStringLiteral("Bonifico"));
    }

    // The tag is trimmed and compared exactly: any other closes the dialog
    // having copied nothing.
    void callerTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("copied");
        QTest::newRow("fatture") << "fatture" << true;
        QTest::newRow("among blanks") << " fatture " << true;
        QTest::newRow("capital") << "Fatture" << false;
        QTest::newRow("another editor's") << "ddt" << false;
        QTest::newRow("none") << "" << false;
    }
    void callerTag()
    {
        QFETCH(QString, tag);
        QFETCH(bool, copied);
        writeDocuments(true, {Document(QuoteAt, "1", "Rossi")});
        bool closed = false;
        // Armed without criteria: Cerca lists the one quote and row 0 is picked, whatever the tag.
        OnListWindow(m_seam, [&](ListWindow* w) {
            Click(w, QStringLiteral("btnCerca"));
            DoubleClickRow(w, 0);
            closed = !w->isVisible();
        });
        // Opens the quote dialog directly, with the tag under test as its caller, instead of
        // through the editor button.
        OpenListWindow<TfrmImportaPreventivi>(m_editor.get(), tag);
        // The dialog closes on the pick whether or not anything was copied.
        QVERIFY(closed);
        // Only a tag equal to fatture after trimming copies the customer and the references.
        QCOMPARE(text("txtCliente"), copied ? QStringLiteral("Rossi") : QString());
        QCOMPARE(text("txtRiferimenti"), copied ? QStringLiteral("Preventivo n. 1 del 05/03/2014") : QString());
    }

    // Quotes are listed as sorted text, 10 before 2; DDTs in archive order.
    // The criteria search their own fields.
    void listsAndOrder()
    {
        // Numbers 2, 10 and 3 in that order; only the third carries a note to search on.
        writeDocuments(true, {Document(QuoteAt, "2", "Rossi"), Document(QuoteAt, "10", "Bianchi"),
                              Document(QuoteAt, "3", "Verdi", {{QuoteAt.note, "trasporti"}})});
        QStringList found;
        QString count;
        importQuote({}, [&](ListWindow* w) {
            found = w->lines();
            count = ControlText(w, "lblTrovate");
            Click(w, QStringLiteral("btnChiudi"));
        });
        // The count label reports the number of lines listed.
        QCOMPARE(count, QStringLiteral("Il presente elenco contiene 3 schede."));
        const QString quote = QStringLiteral("Prev. n. ");
        // Sorted as text: the "1" of 10 precedes "2", and 2 precedes 3.
        QCOMPARE(found, (QStringList{ListLine(quote, "10", "Bianchi"), ListLine(quote, "2", "Rossi"),
                                     ListLine(quote, "3", "Verdi")}));
        // For quotes, an upper-case criterion still matches a lower-case note.
        importQuote({{"txtNote", "TRASP"}}, [&](ListWindow* w) {
            found = w->lines();
            Click(w, QStringLiteral("btnChiudi"));
        });
        QCOMPARE(found, QStringList{ListLine(quote, "3", "Verdi")});

        // The same three documents in the DDT archive, written in the same order.
        writeDocuments(false, {Document(DDTAt, "2", "Rossi"), Document(DDTAt, "10", "Bianchi"),
                               Document(DDTAt, "3", "Verdi", {{DDTAt.note, "trasporti"}})});
        importDDT(QStringLiteral("2014"), {}, [&](ListWindow* w) {
            found = w->lines();
            Click(w, QStringLiteral("btnChiudi"));
        });
        const QString ddt = QStringLiteral("DDT n. ");
        // Archive order is kept: 2, 10, 3.
        QCOMPARE(found, (QStringList{ListLine(ddt, "2", "Rossi"), ListLine(ddt, "10", "Bianchi"),
                                     ListLine(ddt, "3", "Verdi")}));
        // The DDT's note lies 71 bytes further on than a quote's.
        importDDT(QStringLiteral("2014"), {{"txtNote", "trasp"}}, [&](ListWindow* w) {
            found = w->lines();
            Click(w, QStringLiteral("btnChiudi"));
        });
        // Found only if the search reads the note at the DDT's own offset.
        QCOMPARE(found, QStringList{ListLine(ddt, "3", "Verdi")});
        // Closing with Chiudi copies nothing into the invoice.
        QCOMPARE(text("txtCliente"), QString());
    }

    // The year panel: four digits open that year's archive, anything shorter
    // is refused and the panel stays.
    void yearPanel_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opened");
        QTest::newRow("2014") << "2014" << true;
        // A null QString means no retyping, which leaves the proposed year. The next row's empty
        // but non-null string clears the field instead.
        QTest::newRow("proposed year as it is") << QString() << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one digit") << "7" << false;
        QTest::newRow("three digits") << "201" << false;
    }
    void yearPanel()
    {
        QFETCH(QString, typed);
        QFETCH(bool, opened);
        QString file;
        QString focus;
        bool yearShown = false;
        bool criteriaShown = false;
        OnListWindow(m_seam, [&](ListWindow* w) {
            // isNull, not isEmpty, separates the two rows above.
            if (!typed.isNull())
                Retype(w, QStringLiteral("txtAnno"), typed);
            // The first Enter moves focus from the year field to Apri; the second presses it.
            QTest::keyClick(FocusedControl(), Qt::Key_Return);  // Enter reaches Apri, which Enter presses
            QCOMPARE(FocusedControl()->objectName(), QStringLiteral("btnApri"));
            QTest::keyClick(FocusedControl(), Qt::Key_Return);
            file = ControlText(w, "lblFile");
            focus = FocusedControl()->objectName();
            yearShown = w->findChild<QWidget*>("panAnno")->isVisible();
            criteriaShown = w->findChild<QWidget*>("panAvvio")->isVisible();
            if (opened)
                Click(w, QStringLiteral("btnAnnulla"));
            else
                Click(w, QStringLiteral("btnClose"));
        });
        QVERIFY(Click(m_editor.get(), QStringLiteral("cmdImpDDT")));
        // The null row kept the proposed year, so the archive name expected is built from it.
        const QString year = typed.isNull() ? QStringLiteral("2026") : typed;
        // An opened year shows its archive path; a refused one shows none.
        QCOMPARE(file, opened ? path(year + ".ddt") : QString());
        // Opening moves focus to the first criterion; a refusal returns it to the year.
        QCOMPARE(focus, opened ? QStringLiteral("txtNumFatt") : QStringLiteral("txtAnno"));
        QCOMPARE(yearShown, !opened);
        QCOMPARE(criteriaShown, opened);
        // A refusal warns that the year needs four digits; an opened year leaves kind None.
        QCOMPARE(m_seam->lastMessage().kind, opened ? MessageKind::None : MessageKind::Warning);
        QCOMPARE(m_seam->lastMessage().text, opened ? QString() : MsgYearFourDigits);
        // Apri only names the archive: nothing exists on disk after it, unlike after a search.
        QVERIFY(!QFileInfo::exists(path(year + ".ddt")));  // Apri opens no file
    }

    // A year without transport documents lists nothing and leaves its
    // archive, empty.
    void yearWithoutArchive()
    {
        QString count;
        // No archive exists for this year before the search.
        importDDT(QStringLiteral("2013"), {}, [&](ListWindow* w) {
            count = ControlText(w, "lblTrovate");
            Click(w, QStringLiteral("btnChiudi"));
        });
        // A missing archive lists zero lines.
        QCOMPARE(count, QStringLiteral("Il presente elenco contiene 0 schede."));
        // The search leaves an empty archive file behind.
        QVERIFY(QFileInfo(path("2013.ddt")).isFile());
        QCOMPARE(QFileInfo(path("2013.ddt")).size(), 0);
    }

    // An archive that cannot be read: the search says so and keeps its
    // criteria; a pick whose record has gone says so, keeps the dialog
    // open and copies nothing.
    void unreadableArchive_data()
    {
        QTest::addColumn<bool>("quote");
        QTest::newRow("quote") << true;
        QTest::newRow("DDT") << false;
    }
    void unreadableArchive()
    {
        QFETCH(bool, quote);
        const QString archive = quote ? quotes() : path(QStringLiteral("2014.ddt"));
        // A directory in the archive's place makes it unreadable as a file.
        QDir().mkpath(archive);
        bool criteriaShown = false;
        import(quote, [&](ListWindow* w) {
            // Read after the failed search: the criteria panel is still shown.
            criteriaShown = w->findChild<QWidget*>("panAvvio")->isVisible();
            Click(w, QStringLiteral("btnAnnulla"));
        });
        QVERIFY(criteriaShown);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Plain);
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        // Removed, and the messages cleared, so the second half starts with a readable archive and
        // no message.
        QDir(archive).removeRecursively();
        m_seam->messages.clear();

        const Offsets& at = quote ? QuoteAt : DDTAt;
        writeDocuments(quote, {Document(at, "1", "Rossi")});
        bool open = false;
        import(quote, [&](ListWindow* w) {
            // Once the list is built, the archive is swapped for a directory, so the pick cannot
            // reread its record.
            QFile::remove(archive);
            QDir().mkpath(archive);
            DoubleClickRow(w, 0);
            // The dialog stays open after the failed pick.
            open = w->isVisible();
            Click(w, QStringLiteral("btnChiudi"));
        });
        QVERIFY(open);
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        QCOMPARE(text("txtCliente"), QString());
        QCOMPARE(text("txtRiferimenti"), QString());
        QDir(archive).removeRecursively();
    }

    // A window without one of the table's controls takes nothing at all.
    void noHalfImport()
    {
        // A window holding only two of the quote table's controls.
        QWidget partial;
        auto* customer = new QLineEdit(QStringLiteral("Verdi"), &partial);
        customer->setObjectName(QStringLiteral("txtCliente"));
        auto* references = new QLineEdit(&partial);
        references->setObjectName(QStringLiteral("txtRiferimenti"));
        Record quote(TSchedaDocumento());
        quote.set("Cliente", "Rossi");
        // Refused: with a control missing, none is written, so the customer keeps its text and the
        // references stay empty.
        QVERIFY(!ApplyDocumentImport(&partial, QuoteImport, quote));
        QCOMPARE(customer->text(), QStringLiteral("Verdi"));
        QCOMPARE(references->text(), QString());
        // The editor has every control, so the same record applies.
        QVERIFY(ApplyDocumentImport(m_editor.get(), QuoteImport, quote));
        QCOMPARE(text("txtCliente"), QStringLiteral("Rossi"));
    }

    // The list print is titled after the kind of document.
    void printTitles_data()
    {
        QTest::addColumn<bool>("quote");
        QTest::addColumn<QString>("title");
        QTest::newRow("quote") << true << "Riepilogo preventivi emessi";
        QTest::newRow("DDT") << false << "Riepilogo Documenti di Trasporto emessi";
    }
    void printTitles()
    {
        QFETCH(bool, quote);
        QFETCH(QString, title);
        writeDocuments(quote, {Document(quote ? QuoteAt : DDTAt, "8", "Rossi")});
        import(quote, [](ListWindow* w) {
            // Prints the list; the seam sends the output to its PDF target.
            Click(w, QStringLiteral("btnStampa"));
            Click(w, QStringLiteral("btnChiudi"));
        });
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::PrintDialog);
        // The PDF text is split into non-empty lines, with the title first.
        const QStringList printed = PdfText(m_seam->printTo).split(u'\n', Qt::SkipEmptyParts);
        QVERIFY(printed.size() >= 3);
        QCOMPARE(printed.first().trimmed(), title);
        // The second line carries the one document's list line.
        QVERIFY(printed.at(1).contains((quote ? QStringLiteral("Prev. n. 8") : QStringLiteral("DDT n. 8"))));
    }
};

// Generates main for this test object.
QTEST_MAIN(TestImportaDocumenti)
#include "tst_importadocumenti.moc"
