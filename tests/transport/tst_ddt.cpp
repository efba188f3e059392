// The DDT editor as its user meets it, on a hand-made year archive: a
// document written from the customer and warehouse archives and stored byte
// for byte, the numbering of a new one, the arrows over the archive, the
// DDT's own keys, Tab order and hints, and the issuer block it shares with
// the quote editor.
#include "editortests.h"
#include "fixtures.h"
#include "listsession.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "quotes/preventivibrevi.h"
#include "core/schede.h"
#include "transport/ddt.h"
#include "core/schedaarticolo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Drives the DDT editor through its widgets as a user would, on a year archive in a temporary
// program folder, and checks what it shows and the bytes it stores. Each test builds a Session,
// which installs a RecordingSeam with a fixed clock, writes the optional archive and numbering
// settings, then registers and shows the editor, and unregisters it on destruction. Archives are
// built from fixed records of kSize bytes with Transport and the Offset table, and stored records
// are read back at the same offsets. Boxes and modal dialogs pass through the seam: handlers
// queued with onModal or OnListWindow answer the dialogs that follow, and boxes() drains the
// messages shown since its previous call.
constexpr int kSize = 4957;
enum Offset { NumFatt = 0, Data = 31, Ditta = 52, Cliente = 385, CodFiscCliente = 585, Iban = 769, Vettore = 820,
              Destinazione = 871, Porto = 1126, Quant = 1157, Codice = 1367, Desc = 1997, Prezzo = 3677,
              PercSconto = 4007, Importo = 4217, Es = 4547, TotImponibile = 4637, PercIva = 4648, TotImposta = 4659,
              TotIva = 4670, TotEsente = 4681, TotFattura = 4692, Note = 4703, Saldata = 4954 };
// The three stored bytes that a ticked box is compared against, both for a line's exempt flag and
// for the delivered flag.
const QByteArray kTicked("\x02S\xEC", 3);

// A DDT numbered `number` for customer Rossi, with more fields at their offsets.
QByteArray Transport(const QByteArray& number, const QList<std::pair<int, QByteArray>>& more = {})
{
    // The three base fields come first in the list and the caller's `more` follows them, so one
    // call gives one record of kSize bytes; archives are made by concatenating these records.
    return RecordImage(kSize, QList<std::pair<int, QByteArray>>{{NumFatt, number}, {Data, "01/02/2025"},
                                                                {Cliente, "Rossi"}} + more);
}

// One record of the layout holding these texts.
QByteArray Encoded(const RecordLayout& layout, const QList<std::pair<const char*, const char*>>& fields)
{
    // Each named field is set from UTF-8 text and the whole record is encoded by the same layout,
    // so the bytes match what the editor's import reads.
    Record r(layout);
    for (const auto& [name, value] : fields)
        r.set(QLatin1String(name), QString::fromUtf8(value));
    return layout.encode(r);
}

// The editor, registered as the pickers find it, on the year archive 2025.ddt
// of its own program folder.
class Session {
public:
    // A null archive writes no file, so the editor starts with nothing on disk; an empty numbering
    // writes no settings, so the default start applies.
    explicit Session(const QByteArray& archive = {}, const QByteArray& numbering = {})
    {
        // The seam is rooted in the temporary folder, so archivePath() and the settings file both
        // live there.
        m_seam = RecordingSeam::install(m_dir.path());
        // The fixed clock is why every "today" in these tests reads 14/04/2025.
        m_seam->clock = QDateTime(QDate(2025, 4, 14), QTime(8, 30));
        if (!archive.isNull())
            WriteFile(archivePath(), archive);
        if (!numbering.isEmpty())
            WriteFile(m_seam->folder + QStringLiteral("Numerazione.ini"), numbering);
        m_editor = std::make_unique<TfrmDDT>();
        // Registered under its window name so the pickers and other editors find this instance;
        // the destructor undoes this.
        windows().put(QLatin1String(kTfrmDDT), m_editor.get());
        // The editor takes the archive it works on from the text of lblFile.
        SetControlText(m_editor.get(), "lblFile", archivePath());
        m_editor->show();
        // The window must be active so that focus changes and key clicks reach its fields.
        QApplication::setActiveWindow(m_editor.get());
        if (!QTest::qWaitForWindowActive(m_editor.get()))
            qWarning("the editor did not become active");
    }
    ~Session()
    {
        // Unregisters before the members go: m_editor is destroyed after this body, and m_dir,
        // declared first, is destroyed last, so the folder outlives the editor.
        windows().put(QLatin1String(kTfrmDDT), nullptr);
        ExpectScriptUsed();
    }

    TfrmDDT* editor() const { return m_editor.get(); }
    RecordingSeam* seam() const { return m_seam; }
    // Year archive 2025.ddt inside the seam's program folder.
    QString archivePath() const { return m_seam->folder + QStringLiteral("2025.ddt"); }
    QByteArray stored() const { return ReadFile(archivePath()); }
    // Text of any named control of the editor, e.g. s["txtNumFatt"].
    QString operator[](const QString& control) const { return ControlText(m_editor.get(), control); }
    bool click(const QString& control) { return Click(m_editor.get(), control); }
    // Empty when no widget holds focus.
    QString focus() const { return FocusedControl() ? FocusedControl()->objectName() : QString(); }
    // The boxes shown since the previous call, "kind: text" one a line.
    QString boxes()
    {
        QStringList shown;
        // Starts at m_read, so each message is reported once; a second call with nothing new
        // returns an empty string.
        for (qsizetype i = m_read; i < m_seam->messages.size(); ++i)
            shown << KindName(m_seam->messages[i].kind) + QStringLiteral(": ") + m_seam->messages[i].text;
        m_read = m_seam->messages.size();
        return shown.join(u'\n');
    }
    // Typed into the empty field and left with Tab, as the user does.
    void type(const QString& control, const QString& text)
    {
        QWidget* field = Control(m_editor.get(), control);
        field->setFocus();
        TypeKeys(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }
    // Sets the customer, number and date directly, with no keys and no leave rules, so a save
    // passes its three required checks.
    void fillRequired()
    {
        SetControlText(m_editor.get(), "txtCliente", "Rossi");
        SetControlText(m_editor.get(), "txtNumFatt", "1");
        SetControlText(m_editor.get(), "txtData", "01/02/2025");
    }

private:
    QTemporaryDir m_dir;
    RecordingSeam* m_seam;
    std::unique_ptr<TfrmDDT> m_editor;
    // Count of seam messages already returned by boxes().
    qsizetype m_read = 0;
};

// Builds a line in the same "kind: text" form as boxes(), so expected boxes can be compared as
// strings.
QString Box(MessageKind kind, const QString& text)
{
    return KindName(kind) + QStringLiteral(": ") + text;
}

}  // namespace

class TestDDT : public QObject {
    Q_OBJECT

private slots:
    // Runs after each test function and empties the window registry, so no editor stays registered
    // for the next test.
    void cleanup() { windows().clear(); }

    void showsABlankDocument()
    {
        Session s;
        QCOMPARE(s.editor()->objectName(), QStringLiteral("frmDDT"));
        QCOMPARE(s.editor()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Archivio Documenti di Trasporto"));
        QCOMPARE(s["chkSaldata"], QStringLiteral("Consegnato"));
        QCOMPARE(s["cmdDatiTrasporto"], QStringLiteral("Dati trasporto"));
        QCOMPARE(s["cmdCalcola"], QStringLiteral("Calcola"));
        QCOMPARE(s["lblInizio"], QStringLiteral("1"));
        QCOMPARE(s.focus(), QStringLiteral("txtCliente"));
        QCOMPARE(s.editor()->lineTag(12), QStringLiteral("ddt_art_12"));
        // The transport block holds seven texts, all empty on a new window.
        QCOMPARE(s.editor()->hiddenBlock(), QStringList(7, QString()));
        QWidget* panel = Control(s.editor(), "panContainer");
        // The panel's layout must fit inside the panel as shown, in both width and height.
        QVERIFY(panel->layout()->minimumSize().width() <= panel->width());
        QVERIFY(panel->layout()->minimumSize().height() <= panel->height());
        // Nothing was opened on the way.
        QVERIFY(!QFile::exists(s.archivePath()));
    }

    // Each row is named after the control the pointer moves onto.
    void hints_data()
    {
        // The data tag of each row is itself the control name the test points at.
        QTest::addColumn<QString>("hint");
        const auto row = [](const char* control, const char* hint) {
            QTest::newRow(control) << QString::fromUtf8(hint);
        };
        row("cmdNuovo", "Predispone la schermata per l'emissione di un nuovo Documento di Trasporto.");
        row("cmdSalva", "Salva o aggiorna il Documento di Trasporto corrente.");
        row("cmdTrova", "Trova un Documento di Trasporto in archivio.");
        row("cmdSospese", "Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati.");
        row("cmdAnteprima", "Visualizza l'anteprima di stampa del Documento di Trasporto corrente.");
        row("cmdStampa", "Stampa il Documento di Trasporto corrente.");
        row("cmdPDF", "Esporta il Documento di Trasporto corrente in formato PDF.");
        row("cmdNumerazione", "Imposta il numero iniziale per la numerazione dei Documenti di Trasporto.");
        row("cmdEsporta", "Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel.");
        row("cmdGuida", "Visualizza la pagina della guida sensibile al contesto.");
        row("cmdEsci", "Esci da questa schermata di lavoro.");
        row("cmdDatiTrasporto", "Apri la finestra per l'inserimento dei dati del trasporto.");
        row("cmdPrimo", "Visualizza il primo Documento di Trasporto in archivio.");
        row("cmdIndietro", "Visualizza il Documento di Trasporto precedente in archivio.");
        row("cmdAvanti", "Visualizza il Documento di Trasporto successivo in archivio.");
        row("cmdUltimo", "Visualizza l'ultimo Documento di Trasporto in archivio.");
        row("cmdCalcola", "Effettua il calcolo dei totali.");
        row("chkSaldata", "Contrassegna come Documento di Trasporto consegnato.");
        row("chkEs30", "Contrassegna come articolo esente da IVA.");
        row("impCliente", "Importa i dati del cliente dall'archivio anagrafico.");
        row("impOggi", "Inserisci la data corrente.");
        row("impMag01", "Importa i dati dell'articolo dal magazzino.");
        row("btnLogo", "Carica il logo della Ditta emittente.");
        row("btnCodFiscCliente", "Controlla il codice fiscale.");
        row("btnIvaDitta", "Controlla il numero di partita IVA.");
        row("imgAvanti_E", "Visualizza i prossimi cinque articoli.");
        row("imgIndietro_B", "Visualizza i cinque articoli precedenti.");
        // The issuer panel shows no hint, so panInfo ends empty.
        row("panDitta", "");
    }
    void hints()
    {
        QFETCH(QString, hint);
        Session s;
        // Entering the editor first, then the control, is the order the pointer takes on screen.
        PointerEnters(s.editor());
        PointerEnters(Control(s.editor(), QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(s["panInfo"], hint);
    }

    // Tab reaches the lines of the page on view after the terms (page 1) or
    // after the delivered box (the other pages); the rate, Calcola, the
    // note and the box lie between.
    void tabOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("walk");
        // Each row: the page on view, the field focused first, and the fields that successive Tab
        // presses reach.
        QTest::newRow("references to the number") << 1 << "txtRiferimenti"
                                                    << QStringList{"cmdDatiTrasporto", "txtNumFatt", "txtData"};
        QTest::newRow("terms to page 1") << 1 << "txtIban" << QStringList{"txtQuant01", "txtCodice01"};
        QTest::newRow("page 1 to the rate") << 1 << "txtPercSconto05"
                                            << QStringList{"chkEs05", "txtPercIva", "cmdCalcola", "txtNote",
                                                           "chkSaldata"};
        // On page 2, Tab from the terms skips the lines entirely and goes to the rate.
        QTest::newRow("terms to the rate past page 2") << 2 << "txtIban" << QStringList{"txtPercIva"};
        QTest::newRow("delivered box to page 2") << 2 << "chkSaldata" << QStringList{"txtQuant06"};
        QTest::newRow("delivered box to page 6") << 6 << "chkSaldata" << QStringList{"txtQuant26"};
    }
    void tabOrder()
    {
        QFETCH(int, page);
        QFETCH(QString, from);
        QFETCH(QStringList, walk);
        Session s;
        for (int k = 1; k < page; ++k)
            QVERIFY(s.click(QStringLiteral("imgAvanti_") + QChar(u'A' + k - 1)));
        Control(s.editor(), from)->setFocus();
        QStringList visited;
        for (qsizetype i = 0; i < walk.size(); ++i) {
            // The key goes to whatever widget holds focus now, so each step starts where the
            // previous one ended.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << s.focus();
        }
        QCOMPARE(visited, walk);
    }

    // The number takes ten letters and digits, upper-cased as typed; the
    // date is picked, never typed.
    void numberAndDateKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("pickers");
        // Lowercase letters are uppercased and the hyphen dropped: "a1-b" shows "A1B".
        QTest::newRow("a1-b") << "txtNumFatt" << "a1-b" << "A1B" << 0;
        QTest::newRow("slash and blank refused") << "txtNumFatt" << "12/ 3" << "123" << 0;
        // Eleven letters typed, ten kept.
        QTest::newRow("eleven characters") << "txtNumFatt" << "abcdefghijk" << "ABCDEFGHIJ" << 0;
        // The date already reads today's date from impOggi; the rejected picker leaves it as it
        // was, and the typed digit is not inserted.
        QTest::newRow("a digit in the date opens the picker") << "txtData" << "5" << "14/04/2025" << 1;
        QTest::newRow("two letters, two pickers") << "txtData" << "ab" << "14/04/2025" << 2;
    }
    void numberAndDateKeys()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, pickers);
        Session s;
        // Fills the date with today's date first, so a change made by typing would show.
        QVERIFY(s.click("impOggi"));
        for (int i = 0; i < pickers; ++i)
            s.seam()->onModal([](QDialog*) { return int(QDialog::Rejected); });
        auto* edit = ControlAs<QLineEdit>(s.editor(), control);
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), shown);
        // The number of modal dialogs opened equals the number of keys that open a picker.
        QCOMPARE(s.seam()->modals.size(), pickers);
        if (pickers)
            QCOMPARE(s.seam()->modals.value(0).name, QStringLiteral("frmCalendario"));
    }

    // The date picker's "Importa" writes the day picked; Backspace empties
    // the date; Tab leaves it without a picker.
    void datePicked()
    {
        Session s;
        auto* date = ControlAs<QLineEdit>(s.editor(), "txtData");
        date->setFocus();
        // The picker answers by clicking its own import button, which writes the clock's day into
        // the field.
        s.seam()->onModal([](QDialog* d) {
            Click(d, "btnImportaData");
            return int(QDialog::Accepted);
        });
        // Space opens the picker, just as a digit or a letter does.
        QTest::keyClick(date, Qt::Key_Space);
        QCOMPARE(date->text(), QStringLiteral("14/04/2025"));
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(date->text(), QString());
        QTest::keyClick(date, Qt::Key_Tab);
        // Tab moves on to the payment field, and the count below shows that no second picker
        // opened.
        QCOMPARE(s.focus(), QStringLiteral("txtPagamento"));
        QCOMPARE(s.seam()->modals.size(), 1);
    }

    // A key released in the price of line 2 or the discount of line 10 cuts
    // a longer text the program wrote there; lines 3 and 9 keep theirs.
    void releaseCuts()
    {
        Session s;
        const QString price = QStringLiteral("1234567,89123");
        const QString discount = QStringLiteral("12,3456789");
        for (const char* control : {"txtPrezzo02", "txtPrezzo03"})
            SetControlText(s.editor(), control, price);
        QVERIFY(s.click("imgAvanti_A"));
        QVERIFY(s.click("imgAvanti_B"));
        for (const char* control : {"txtPercSconto09", "txtPercSconto10"})
            SetControlText(s.editor(), control, discount);
        // Each checked before it is left, whose leave rule would rewrite it.
        const QList<std::pair<const char*, QString>> kept = {
            {"txtPrezzo02", price.left(10)}, {"txtPrezzo03", price}, {"txtPercSconto09", discount},
            {"txtPercSconto10", discount.left(6)}};
        for (const auto& [control, text] : kept) {
            QWidget* field = Control(s.editor(), control);
            field->setFocus();
            // Right arrow presses and releases a key without changing the text, so any change
            // comes from the release rule.
            QTest::keyClick(field, Qt::Key_Right);
            // Compared while the field still has focus, before its leave rule runs.
            QCOMPARE(s[control], text);
        }
    }

    // A whole document from the customer and warehouse archives: picked,
    // typed, imported, calculated, stored byte for byte, stored again over
    // itself.
    void documentWrittenAndStored()
    {
        // Settings supply the issuer, the IBAN and the 22 % VAT rate; with no Inizio the numbering
        // starts at 1.
        Session s({}, "[Ditta Emittente]\r\nNome=Officina Bianchi\r\nIban=IT60X\r\nAliquota Iva=22\r\n");
        WriteFile(s.seam()->folder + QStringLiteral("Clienti.pro"),
                  Encoded(TSchedaCliente(), {{"Cognome", "Verdi"}, {"Nome", "Ugo"}, {"CodFisc", "VRDGUO"},
                                             {"Veicolo", "Furgone"}}));
        WriteFile(s.seam()->folder + QStringLiteral("Magazzino.pro"),
                  Encoded(TSchedaArticolo(), {{"Codice", "PST-02"}, {"Descrizione", "Pastiglie freno"},
                                              {"Prezzo", "45,00"}, {"Giacenza", "10"}}));

        // New creates the archive file empty and numbers the document 1 + 0 records = 1.
        QVERIFY(s.click("cmdNuovo"));
        QCOMPARE(s["txtNumFatt"], QStringLiteral("1"));
        QCOMPARE(s.stored(), QByteArray());  // the archive created empty
        // Handler for the customer list opened by impCliente: search, then double-click the only
        // record.
        OnListWindow(s.seam(), [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        QVERIFY(s.click("impCliente"));
        s.type("txtQuant01", "2");
        s.type("txtPrezzo01", "10,5");
        s.type("txtPercSconto01", "10");
        // Line 12, on page 3: its quantity is what the import proposes to withdraw.
        QVERIFY(s.click("imgAvanti_A"));
        QVERIFY(s.click("imgAvanti_B"));
        // The blanks around the quantity are trimmed, so the picker proposes "3".
        s.type("txtQuant12", " 3 ");
        QString proposed;
        OnListWindow(s.seam(), [&](ListWindow* w) {
            // The picker knows which line it fills by the line tag it receives.
            QCOMPARE(ControlText(w, "lblMemory"), QStringLiteral("ddt_art_12"));
            proposed = ControlText(w, "txtQuant");
            Click(w, "btnCerca");
            auto* list = ControlAs<QListWidget>(w, "lstRecords");
            // Selects the single article with a click instead of a double-click, then closes with
            // btnNonAggiornare.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            Click(w, "btnNonAggiornare");
        });
        QVERIFY(s.click("impMag12"));
        QCOMPARE(proposed, QStringLiteral("3"));
        QCOMPARE(s["txtCodice12"], QStringLiteral("PST-02"));
        // The amount stays empty until Calcola; the stored 135,00 below is 3 × 45,00, computed on
        // save.
        QCOMPARE(s["txtImporto12"], QString());  // an import calculates nothing
        ControlAs<QCheckBox>(s.editor(), "chkEs12")->setChecked(true);
        ControlAs<QCheckBox>(s.editor(), "chkSaldata")->setChecked(true);
        // As the transport-data dialog will write them.
        s.editor()->setHiddenBlock({"Corriere Rapido", " Magazzino Asti ", "Vendita", "Scatole", "08:00 14/04",
                                    "12:00 15/04", "Franco"});
        // The destination field shows the block's second text trimmed.
        QCOMPARE(s["memDestinazione"], QStringLiteral("Magazzino Asti"));
        QVERIFY(s.click("cmdCalcola"));
        // Taxable 18,90; VAT 22 % of it is 4,158, rounded to 4,16; with VAT 23,06; plus exempt
        // 135,00 gives 158,06.
        QCOMPARE(s["txtTotFattura"], QStringLiteral("158,06"));
        QVERIFY(s.click("cmdSalva"));
        QCOMPARE(s.boxes(), Box(MessageKind::Information, MsgRecordInserted));
        // The first record of the archive.
        QCOMPARE(s["lblPosizione"], QStringLiteral("1"));

        QByteArray bytes = s.stored();
        QCOMPARE(bytes.size(), kSize);
        const QList<std::pair<int, QByteArray>> expected = {
            {NumFatt, "1"}, {Data, "14/04/2025"}, {Ditta, "Officina Bianchi"}, {Cliente, "Verdi Ugo"},
            {CodFiscCliente, "VRDGUO"}, {Iban, "IT60X"}, {Vettore, "Corriere Rapido"},
            {Destinazione, "Magazzino Asti"}, {Porto, "Franco"}, {Quant, "2"}, {Quant + 7 * 11, "3"},
            {Codice + 21 * 11, "PST-02"}, {Desc + 56 * 11, "Pastiglie freno"}, {Prezzo, "10,50"},
            {Prezzo + 11 * 11, "45,00"}, {PercSconto, "10"}, {Importo, "18,90"}, {Importo + 11 * 11, "135,00"},
            {TotImponibile, "18,90"}, {PercIva, "22"}, {TotImposta, "4,16"}, {TotIva, "23,06"},
            {TotEsente, "135,00"}, {TotFattura, "158,06"}, {Note, ""},
        };
        for (const auto& [offset, text] : expected)
            QVERIFY2(StoredField(bytes, offset) == text, qPrintable(QString::number(offset)));
        QCOMPARE(bytes.mid(Es, 3), QByteArray("\x02No"));
        QCOMPARE(bytes.mid(Es + 3 * 11, 3), kTicked);
        QCOMPARE(bytes.mid(Saldata, 3), kTicked);

        // Saved again: the same record, rewritten.
        ControlAs<QCheckBox>(s.editor(), "chkSaldata")->setChecked(false);
        SetControlText(s.editor(), "memPorto", "Assegnato");
        // The same record is rewritten in place: the size stays one record, and the box says
        // changes were saved, not inserted.
        QVERIFY(s.click("cmdSalva"));
        QCOMPARE(s.boxes(), Box(MessageKind::Information, MsgChangesSaved));
        bytes = s.stored();
        QCOMPARE(bytes.size(), kSize);
        QCOMPARE(StoredField(bytes, Porto), QByteArray("Assegnato"));
        QCOMPARE(bytes.mid(Saldata, 3), QByteArray("\x02No"));
        // New empties the transport block with the rest.
        QVERIFY(s.click("cmdNuovo"));
        // One record now in the archive, so the next number is 2.
        QCOMPARE(s["txtNumFatt"], QStringLiteral("2"));
        QCOMPARE(s.editor()->hiddenBlock(), QStringList(7, QString()));
        // The issuer stays filled after New.
        QCOMPARE(s["txtDitta"], QStringLiteral("Officina Bianchi"));
    }

    // Save checks, after the calculation, the customer, the number, the
    // date, whether the date reads; the first that fails writes nothing.
    void checksInOrder_data()
    {
        // The four texts go, in order, to the customer, number, date and line-1 price fields.
        QTest::addColumn<QStringList>("texts");  // customer, number, date, price of line 1
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("focus");
        // A customer of only a blank counts as missing, and it is reported before the blank number
        // and date.
        QTest::newRow("all blank: the customer") << QStringList{" ", " ", "", ""}
                                                 << Box(MessageKind::Warning, MsgCustomerRequired) << "txtCliente";
        QTest::newRow("number") << QStringList{"Rossi", "  ", "01/02/2025", ""}
                                << Box(MessageKind::Warning,
                                       QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il "
                                                         "numero del Documento di Trasporto."))
                                << "txtNumFatt";
        QTest::newRow("date") << QStringList{"Rossi", "1", "", ""}
                              << Box(MessageKind::Warning,
                                     QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la "
                                                       "data del Documento di Trasporto."))
                              << "txtData";
        QTest::newRow("30/02/2025") << QStringList{"Rossi", "1", "30/02/2025", ""}
                                    << Box(MessageKind::Warning, MsgInvalidDate) << "txtData";
        QTest::newRow("a price too large to add up") << QStringList{"Rossi", "1", "01/02/2025", "1E15,00"}
                                                     << Box(MessageKind::Warning, MsgTotalsFailed(1)) << "txtPrezzo01";
    }
    void checksInOrder()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, box);
        QFETCH(QString, focus);
        Session s;
        const char* controls[] = {"txtCliente", "txtNumFatt", "txtData", "txtPrezzo01"};
        for (int i = 0; i < 4; ++i)
            SetControlText(s.editor(), controls[i], texts[i]);
        // The click itself succeeds; the refusal shows only as the box, the focus, an empty
        // position and no archive file.
        QVERIFY(s.click("cmdSalva"));
        QCOMPARE(s.boxes(), box);
        QCOMPARE(s.focus(), focus);
        QCOMPARE(s["lblPosizione"], QString());
        QVERIFY(!QFile::exists(s.archivePath()));
    }

    // A discount of 150 % gives a negative amount, rounded away from zero,
    // and a save stores what the calculation shows.
    void negativeLineStored()
    {
        Session s;
        s.fillRequired();
        s.type("txtQuant01", "1");
        s.type("txtPrezzo01", "10");
        // 1 × 10 less 150 % = 10 − 15 = −5,00.
        s.type("txtPercSconto01", "150");
        SetControlText(s.editor(), "txtPercIva", "22");
        QVERIFY(s.click("cmdSalva"));
        const QByteArray bytes = s.stored();
        // VAT 22 % of −5,00 is −1,10; with VAT −6,10; nothing is exempt, so the document total is
        // −6,10.
        QCOMPARE(StoredField(bytes, Importo), QByteArray("-5,00"));
        const QList<std::pair<int, QByteArray>> totals = {{TotImponibile, "-5,00"}, {TotImposta, "-1,10"},
                                                          {TotIva, "-6,10"}, {TotEsente, "0,00"},
                                                          {TotFattura, "-6,10"}};
        for (const auto& [offset, text] : totals)
            QCOMPARE(StoredField(bytes, offset), text);
    }

    // New: "Inizio" plus the records of the archive; both read before the
    // window changes.
    void newDocument_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("number");
        const QByteArray section = "[Numerazione Documenti di Trasporto]\r\n";
        // With no Inizio and no archive: 1 + 0 = 1.
        QTest::newRow("no settings, no archive") << QByteArray() << -1 << "1";
        // Inizio plus the number of records: 100 + 5 = 105.
        QTest::newRow("100 and five records") << section + "Inizio=100\r\n" << 5 << "105";
        // A blank start counts like a missing one, 1 + 2 = 3.
        QTest::newRow("blank start") << section + "Inizio= \r\n" << 2 << "3";
        // An empty expected number marks the error rows.
        QTest::newRow("start not a number") << section + "Inizio=abc\r\n" << 2 << "";
        // -1 writes no archive, and -2 also puts a folder where the archive goes.
        QTest::newRow("a folder where the archive is") << QByteArray() << -2 << "";
    }
    void newDocument()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, records);
        QFETCH(QString, number);
        QByteArray archive;
        for (int n = 1; n <= records; ++n)
            archive += Transport(QByteArray::number(n));
        // A null archive for the negative counts, so no file is written.
        Session s(records >= 0 ? archive : QByteArray(), ini);
        if (records == -2)
            QVERIFY(QDir().mkpath(s.archivePath()));
        s.type("txtCliente", "Bianchi");
        QVERIFY(s.click("cmdNuovo"));
        if (number.isEmpty()) {
            // On failure nothing on screen changes: the customer typed stays and no number
            // appears.
            QCOMPARE(s.boxes(), Box(MessageKind::Error, MsgArchiveAccess));
            QCOMPARE(s["txtCliente"], QStringLiteral("Bianchi"));
            QCOMPARE(s["txtNumFatt"], QString());
            return;
        }
        QCOMPARE(s.boxes(), QString());
        QCOMPARE(s["txtNumFatt"], number);
        QCOMPARE(s["txtData"], QStringLiteral("14/04/2025"));
        QCOMPARE(s["txtCliente"], QString());
        QCOMPARE(s.focus(), QStringLiteral("txtCliente"));
        // New leaves the archive as a regular file, creating it when there was none.
        QVERIFY(QFileInfo(s.archivePath()).isFile());
    }

    // The four arrows over an archive of three records (and a partial
    // tail, which counts as none), from each place on screen.
    void arrows_data()
    {
        QTest::addColumn<QString>("from");  // lblPosizione before
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("to");
        QTest::newRow("new, first") << "" << "cmdPrimo" << "1";
        QTest::newRow("new, previous") << "" << "cmdIndietro" << "1";
        QTest::newRow("new, next") << "" << "cmdAvanti" << "1";
        // From a new document, first, previous and next all land on record 1, and last on record
        // 3.
        QTest::newRow("new, last") << "" << "cmdUltimo" << "3";
        QTest::newRow("1, previous: no change") << "1" << "cmdIndietro" << "1";
        QTest::newRow("1, next") << "1" << "cmdAvanti" << "2";
        QTest::newRow("2, previous") << "2" << "cmdIndietro" << "1";
        QTest::newRow("2, next") << "2" << "cmdAvanti" << "3";
        QTest::newRow("3, next: no change") << "3" << "cmdAvanti" << "3";
        QTest::newRow("3, first") << "3" << "cmdPrimo" << "1";
    }
    void arrows()
    {
        QFETCH(QString, from);
        QFETCH(QString, arrow);
        QFETCH(QString, to);
        QByteArray archive;
        for (int n = 1; n <= 3; ++n)
            archive += Transport("N" + QByteArray::number(n), {{Vettore, "Vettore " + QByteArray::number(n)}});
        // 100 junk bytes, less than one record, follow the three records; they are not counted, so
        // last is 3.
        Session s(archive + QByteArray(100, 'x'));
        if (!from.isEmpty()) {
            // Reaches the starting position by first and then next, one click per step.
            QVERIFY(s.click("cmdPrimo"));
            for (int k = 1; k < from.toInt(); ++k)
                QVERIFY(s.click("cmdAvanti"));
        }
        QVERIFY(s.click(arrow));
        // The ends are silent: at record 1 or 3 the arrow keeps the record and shows no box.
        QCOMPARE(s.boxes(), QString());
        QCOMPARE(s["lblPosizione"], to);
        QCOMPARE(s["txtNumFatt"], "N" + to);
        QCOMPARE(s["memVettore"], "Vettore " + to);
    }

    // Where the arrows find no record or no archive, and which box each shows.
    void arrowBoxes_data()
    {
        QTest::addColumn<bool>("folder");  // a folder stands where the archive should be
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("box");
        for (const char* arrow : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
            QTest::addRow("empty, %s", arrow) << false << arrow << Box(MessageKind::Information, MsgArchiveEmpty);
        // A folder where the archive goes gives a warning from first, but an error from the other
        // three arrows.
        QTest::newRow("folder, first: a warning") << true << "cmdPrimo" << Box(MessageKind::Warning, MsgArchiveAccess);
        QTest::newRow("folder, previous: an error")
            << true << "cmdIndietro" << Box(MessageKind::Error, MsgArchiveAccess);
        QTest::newRow("folder, next: an error") << true << "cmdAvanti" << Box(MessageKind::Error, MsgArchiveAccess);
        QTest::newRow("folder, last: an error") << true << "cmdUltimo" << Box(MessageKind::Error, MsgArchiveAccess);
    }
    void arrowBoxes()
    {
        QFETCH(bool, folder);
        QFETCH(QString, arrow);
        QFETCH(QString, box);
        Session s;
        if (folder)
            QVERIFY(QDir().mkpath(s.archivePath()));
        SetControlText(s.editor(), "txtCliente", "Bianchi");
        QVERIFY(s.click(arrow));
        QCOMPARE(s.boxes(), box);
        // The screen is left as it was, with the customer typed still there and no position shown.
        QCOMPARE(s["txtCliente"], QStringLiteral("Bianchi"));
        QCOMPARE(s["lblPosizione"], QString());
        QCOMPARE(QFileInfo(s.archivePath()).isDir(), folder);
    }

    // A stored flag other than "Sì" unticks; texts come back trimmed, the
    // amounts as stored; a save after a partial tail lands on the aligned end.
    void loadThenAppendAfterAPartialTail()
    {
        Session s(Transport("  7 ", {{Es, "S"}, {Saldata, "S\xEC"}, {Importo, "99,00"}, {Porto, " Franco "}}) +
                  QByteArray(10, 'x'));
        // Ticked beforehand, so the load visibly unticks it.
        ControlAs<QCheckBox>(s.editor(), "chkEs01")->setChecked(true);
        QVERIFY(s.click("cmdUltimo"));
        QCOMPARE(s["lblPosizione"], QStringLiteral("1"));
        QCOMPARE(s["txtNumFatt"], QStringLiteral("7"));
        QCOMPARE(s["memPorto"], QStringLiteral("Franco"));
        // The amount is taken as stored, with no recalculation.
        QCOMPARE(s["txtImporto01"], QStringLiteral("99,00"));
        QVERIFY(!ControlAs<QCheckBox>(s.editor(), "chkEs01")->isChecked());
        QVERIFY(ControlAs<QCheckBox>(s.editor(), "chkSaldata")->isChecked());
        QVERIFY(s.click("cmdNuovo"));
        // The 10-byte tail is not a record: one record, so the next number is 2.
        QCOMPARE(s["txtNumFatt"], QStringLiteral("2"));
        s.fillRequired();
        QVERIFY(s.click("cmdSalva"));
        QCOMPARE(s["lblPosizione"], QStringLiteral("2"));
        // The new record starts at kSize, over the junk tail, and the file ends at two whole
        // records.
        QCOMPARE(s.stored().size(), 2 * kSize);
        QCOMPARE(StoredField(s.stored().mid(kSize), NumFatt), QByteArray("1"));
    }

    // The DDT editor and the quote editor share "Ditta Emittente": the one
    // closed last decides what the next showing offers, and a document
    // browsed supplies it.
    void issuerBlockShared()
    {
        Session s(Transport("1", {{Ditta, "Officina Alfa"}}));
        QVERIFY(s.click("cmdPrimo"));
        // Closing the DDT editor after browsing leaves the browsed issuer for the quote editor.
        QVERIFY(s.click("cmdEsci"));
        TfrmPreventiviBrevi quote;
        quote.show();
        QCOMPARE(ControlText(&quote, "txtDitta"), QStringLiteral("Officina Alfa"));
        // Blanks around the issuer are trimmed when the DDT editor shows it again.
        SetControlText(&quote, "txtDitta", " Officina Beta ");
        quote.close();
        s.editor()->show();
        QCOMPARE(s["txtDitta"], QStringLiteral("Officina Beta"));
    }

    void helpOfSevenParagraphs()
    {
        Session s;
        QString title;
        qsizetype paragraphs = 0;
        // Reads the help dialog's title and text while it is open, then closes it.
        s.seam()->onModal([&](QDialog* d) {
            title = ControlText(d, "lblTitolo");
            const QString text = ControlText(d, "txtGuida");
            // Paragraphs split on CR, LF or the Unicode paragraph separator, empty pieces skipped.
            paragraphs = text.split(QRegularExpression(QStringLiteral("[\r\n\u2029]+")), Qt::SkipEmptyParts).size();
            return int(QDialog::Accepted);
        });
        QVERIFY(s.click("cmdGuida"));
        QCOMPARE(title, QStringLiteral("Applicazione Emissione DDT."));
        QCOMPARE(paragraphs, 7);
    }
};

// Creates the application object, which the editors and key events need, and runs every test slot
// of TestDDT.
QTEST_MAIN(TestDDT)
#include "tst_ddt.moc"
