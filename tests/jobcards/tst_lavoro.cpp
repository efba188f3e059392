// The job-card editor as its user meets it: a card typed and saved byte for
// byte, numbering from "Numerazione.ini", the save's checks, the arrows over
// the year archive, the field rules of the header and of the item lines,
// the stamps, the customer import and the blank card.
#include "editortests.h"
#include "fixtures.h"
#include "listsession.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "jobcards/lavoro.h"
#include "core/schedalavoro.h"
#include "core/schede.h"
#include "core/schedaarticolo.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// One card's size in bytes; every record in a .lav archive has exactly this many bytes.
constexpr int kSize = 6230;

// Where each field's length byte lies in a card.
enum Offset {
    // Each field is a length byte followed by its width in bytes. Example: Data starts at 31
    // because NumScheda takes 1 + 30 bytes, and TotFattura's width is 2591 − 2580 − 1 = 10.
    NumScheda = 0, Data = 31, Pagamento = 52, Veicolo = 103, Marca = 154, Colore = 205, Immatricolazione = 256,
    Alimentazione = 287, Targa = 338, Carburante = 369, Km = 420, Tagliando = 451, Olio = 482, Cliente = 603,
    CodFisc = 654, Recapito = 671, IndirizzoRes = 722, DataAccetta = 843, OraAccetta = 864, Luogo = 870,
    Meccanico = 921, Anomalie = 972, Controlli = 1223, Lavori = 1474, Ricambi = 1725, Raccomandazioni = 1976,
    Stato = 2227, Annotazioni = 2278, Fattura = 2529, TotFattura = 2580, DataRiconsegna = 2591,
    OraRiconsegna = 2612, Garanzia = 2618, Riconsegnato = 2621, Quant = 2624, Codice = 2764, Descrizione = 3184,
    // The arrays run to the end of the card. Desc holds three 251-byte elements: 5477 + 3 × 251 =
    // 6230 = kSize.
    Prezzo = 4304, PercSconto = 4524, Es = 4664, File = 4724, Desc = 5477,
};
// Element n (1-based) of an item or attachment array.
int Element(Offset array, int width, int n)
{
    // Each element is its own length byte plus width bytes. Example: Element(Quant, 6, 20) = 2624
    // + 19 × 7 = 2757, and the 20 quantities end at 2764, which is Codice.
    return array + (n - 1) * (width + 1);
}

// The stored bytes of "Sì", the value that ticks a flag.
const QByteArray kStoredYes("S\xEC");

// A card with the required fields filled and the number as given.
QByteArray Card(const QByteArray& number, const QByteArray& garanzia = "No")
{
    QList<std::pair<int, QByteArray>> fields = {
        {NumScheda, number}, {Data, "01/02/2024"}, {Marca, "Fiat Panda"}, {Targa, "AB123CD"},
        {Cliente, "Rossi Mario"}, {TotFattura, "0,00"}, {Garanzia, garanzia}, {Riconsegnato, "No"},
    };
    // Every item line's exempt flag is stored as "No" explicitly, as a saved card holds it.
    for (int n = 1; n <= 20; ++n)
        fields.append({Element(Es, 2, n), "No"});
    return RecordImage(kSize, fields);
}

// The editor on its own program folder, opened on the year 2024 as the
// year menu opens it.
class Session {
public:
    Session()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        // A fixed clock: new cards and stamps get the date 05/03/2024, and times come from this
        // clock too.
        m_seam->clock = QDateTime(QDate(2024, 3, 5), QTime(9, 5, 30));
        m_editor = std::make_unique<TfrmLavoro>();
        windows().put(QLatin1String(kTfrmLavoro), m_editor.get());
        // Sets the year archive the way the year menu would, before the editor is shown.
        SetControlText(m_editor.get(), QStringLiteral("lblFile"), archive());
        // Moves the pointer off the editor, so no control starts out hovered and panInfo keeps its
        // idle text until a test moves the pointer.
        QCursor::setPos(-100, -100);
        m_editor->show();
        QApplication::setActiveWindow(m_editor.get());
        // A window that never became active would leave key clicks without a focus widget. Only a
        // warning is logged here; the checks that follow then fail on their own.
        if (!QTest::qWaitForWindowActive(m_editor.get()))
            qWarning("the editor did not become active");
    }
    ~Session()
    {
        // The destructor body runs before the members are destroyed, so the registry entry goes
        // while the editor still exists. Then m_editor is destroyed before m_dir deletes the
        // folder.
        ExpectScriptUsed();
        windows().put(QLatin1String(kTfrmLavoro), nullptr);
    }

    TfrmLavoro* editor() const { return m_editor.get(); }
    RecordingSeam* seam() const { return m_seam; }
    QString archive() const { return m_seam->folder + QStringLiteral("2024.lav"); }
    QString text(const QString& control) const { return ControlText(m_editor.get(), control); }
    bool ticked(const QString& box) const { return ControlAs<QCheckBox>(m_editor.get(), box)->isChecked(); }
    bool click(const QString& control, std::source_location where = std::source_location::current())
    {
        return Click(m_editor.get(), control, where);
    }
    bool type(const QString& control, const QString& text,
              std::source_location where = std::source_location::current())
    {
        return Type(m_editor.get(), control, text, where);
    }
    // Types into a field after selecting what it holds, and leaves it.
    void fill(const QString& control, const QString& text)
    {
        // Selecting the text first makes the typed text replace the field's content instead of
        // being added to it; a combo box is selected through its line edit.
        if (auto* edit = ControlAs<QLineEdit>(m_editor.get(), control))
            edit->selectAll();
        else if (auto* combo = ControlAs<QComboBox>(m_editor.get(), control))
            combo->lineEdit()->selectAll();
        type(control, text);
    }
    // A new card, numbered and dated, with the other required fields typed.
    void fillRequired()
    {
        // cmdNuovo numbers and dates the card, so only make, plate and customer remain to be
        // typed.
        click("cmdNuovo");
        fill("txtMarca", "Fiat Panda");
        fill("txtTarga", "AB123CD");
        fill("txtCliente", "Rossi Mario");
    }
    QString takeMessage()
    {
        QStringList shown;
        // Only the messages recorded since the last call are returned, each as "kind: text",
        // joined by newlines. With no new messages the result is an empty string.
        for (qsizetype i = m_seen; i < m_seam->messages.size(); ++i)
            shown << KindName(m_seam->messages[i].kind) + QStringLiteral(": ") + m_seam->messages[i].text;
        m_seen = m_seam->messages.size();
        return shown.join(u'\n');
    }
    // Written into the program folder, where the editor reads its start number.
    void writeNumbering(const QByteArray& ini) { WriteFile(m_seam->folder + QStringLiteral("Numerazione.ini"), ini); }

private:
    QTemporaryDir m_dir;
    RecordingSeam* m_seam;
    std::unique_ptr<TfrmLavoro> m_editor;
    qsizetype m_seen = 0;
};

QString Focused()
{
    // An empty name when nothing has the focus, so comparisons fail readably instead of crashing.
    return FocusedControl() ? FocusedControl()->objectName() : QString();
}

void PressEnter()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Whether the whole of a shown control is in view: its rectangle in its
// window, cut by each widget it lies in (a scrolled panel's viewport, the
// window itself), loses nothing.
bool WholeInView(const QWidget* control)
{
    if (!control || !control->isVisible())
        return false;
    const QWidget* window = control->window();
    // Maps a widget's rectangle into the window's coordinates, so rectangles from different
    // parents can be intersected.
    const auto place = [window](const QWidget* w) { return QRect(w->mapTo(window, QPoint()), w->size()); };
    QRect seen = place(control);
    for (const QWidget* w = control->parentWidget(); w; w = w->parentWidget())
        seen &= place(w);
    // The intersection lies inside the control, so an equal size means that no part was cut off.
    return seen.size() == control->size();
}

const QString kMarcaWarning = QStringLiteral(
    "warning: Attenzione: per salvare la scheda è necessario indicare la marca e il modello del veicolo.");
const QString kTargaWarning =
    QStringLiteral("warning: Attenzione: per salvare la scheda è necessario indicare il numero di targa del veicolo.");

}  // namespace

class TestLavoro : public QObject {
    Q_OBJECT

private slots:
    void layoutSize()
    {
        QCOMPARE(TSchedaLavoro().size(), kSize);
        QCOMPARE(TSchedaLavoro().fieldCount(), 160);
    }

    // Every field typed (or set by the dialog that serves it) and saved: the
    // bytes on disk, offset by offset, built without the codec.
    void savedCardBytes()
    {
        Session s;
        const QList<std::tuple<QString, QString, int, QByteArray>> typed = {
            {"txtVeicolo", "Autovettura", Veicolo, "Autovettura"},
            {"txtMarca", "Fiat Panda", Marca, "Fiat Panda"},
            {"txtColore", "ZFA123", Colore, "ZFA123"},
            {"txtImmatricolazione", "03/2019", Immatricolazione, "03/2019"},
            {"txtAlimentazione", "Benzina", Alimentazione, "Benzina"},
            {"txtTarga", "ab123cd", Targa, "AB123CD"},
            {"txtCarburante", "Metà", Carburante, "Met\xE0"},
            {"txtKm", "  120000 ", Km, "120000"},
            {"txtTagliando", "2025", Tagliando, "2025"},
            {"txtOlio", "ok", Olio, "ok"},
            {"txtNumScheda", "7", NumScheda, "7"},
            {"txtData", "01/02/2024", Data, "01/02/2024"},
            {"txtPagamento", "Contanti", Pagamento, "Contanti"},
            {"txtCliente", "Rossi Mario", Cliente, "Rossi Mario"},
            {"txtCodFisc", "rssmra80a01h501u", CodFisc, "RSSMRA80A01H501U"},
            {"txtRecapito", "333", Recapito, "333"},
            {"txtIndirizzoRes", "Via Roma 1 Torino", IndirizzoRes, "Via Roma 1 Torino"},
            {"txtDataAccetta", "02/02/2024", DataAccetta, "02/02/2024"},
            {"txtOraAccetta", "08:30", OraAccetta, "08:30"},
            {"txtLuogo", "Su strada", Luogo, "Su strada"},
            {"txtMeccanico", "Bianchi", Meccanico, "Bianchi"},
            {"txtAnomalie", "rumore", Anomalie, "rumore"},
            {"txtControlli", "freni", Controlli, "freni"},
            {"txtLavori", "pastiglie", Lavori, "pastiglie"},
            {"txtRicambi", "pastiglie ant.", Ricambi, "pastiglie ant."},
            {"txtRaccomandazioni", "dischi", Raccomandazioni, "dischi"},
            {"txtStato", "Riparato", Stato, "Riparato"},
            {"txtAnnotazioni", "nessuna", Annotazioni, "nessuna"},
            {"txtFattura", "12 del 03/02/2024", Fattura, "12 del 03/02/2024"},
            {"txtTotFattura", "9999999999", TotFattura, "9999999999"},
            {"txtDataRiconsegna", "03/02/2024", DataRiconsegna, "03/02/2024"},
            {"txtOraRiconsegna", "17:00", OraRiconsegna, "17:00"},
        };
        for (const auto& [control, text, offset, stored] : typed)
            s.fill(control, text);
        QCOMPARE(s.text("txtTotFattura"), QStringLiteral("9999999999,00"));  // whole on screen
        s.click("chkGaranzia");
        s.click("btnDettagli");
        s.fill("txtQuant01", "2");
        s.fill("txtCodice01", "F-01");
        s.fill("txtDescrizione01", "Pastiglie");
        s.fill("txtPrezzo01", "1234567890");
        s.fill("txtPercSconto01", "5");
        s.click("chkEs01");
        s.fill("txtQuant20", "1");
        s.fill("txtDescrizione20", "Manodopera");
        // What the attachments dialog and the customer picker leave behind.
        SetControlText(s.editor(), "lblFile02", "foto.jpg");
        SetControlText(s.editor(), "lblDesc02", "Foto");
        // The card is new, so the save appends it and makes it card 1 of the archive.
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), QStringLiteral("information: ") + MsgRecordInserted);
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("1"));

        QList<std::pair<int, QByteArray>> fields;
        for (const auto& [control, text, offset, stored] : typed)
            fields.append({offset, stored});
        // The ticked warranty is stored as the "Sì" bytes; Riconsegnato stays unticked and is
        // stored as "No".
        fields.append({Garanzia, kStoredYes});
        fields.append({Riconsegnato, "No"});
        // Amounts are stored as leaving the field formats them: "2" becomes "2,00" and "5" becomes
        // "5,00". A price of ten digits fills its width of 10, so it is stored without the ",00"
        // the screen adds.
        fields += QList<std::pair<int, QByteArray>>{
            {Element(Quant, 6, 1), "2,00"}, {Element(Codice, 20, 1), "F-01"},
            {Element(Descrizione, 55, 1), "Pastiglie"}, {Element(Prezzo, 10, 1), "1234567890"},
            {Element(PercSconto, 6, 1), "5,00"}, {Element(Quant, 6, 20), "1,00"},
            {Element(Descrizione, 55, 20), "Manodopera"}, {Element(File, 250, 2), "foto.jpg"},
            {Element(Desc, 250, 2), "Foto"}};
        for (int n = 1; n <= 20; ++n)
            fields.append({Element(Es, 2, n), n == 1 ? kStoredYes : QByteArray("No")});
        const QByteArray file = ReadFile(s.archive());
        QCOMPARE(file.size(), kSize);
        // Length byte 2, then "Sì" in one byte per character.
        QCOMPARE(file.mid(Garanzia, 3), QByteArray("\x02\x53\xEC"));
        const QByteArray expected = RecordImage(kSize, fields);
        // Stops at the first differing byte and reports its offset, so a failure points straight
        // at a field in the Offset table.
        for (int i = 0; i < kSize; ++i)
            if (file[i] != expected[i])
                QFAIL(qPrintable(QStringLiteral("byte %1: %2, expected %3")
                                     .arg(i).arg(int(uchar(file[i]))).arg(int(uchar(expected[i])))));
    }

    // A customer name a picker wrote past the field's width stays whole on
    // screen and is cut on saving; a part-record at the end is written over.
    void cutAndPartialTail()
    {
        Session s;
        // Card 1 followed by a 100-byte fragment of a card. The new card is numbered 2 and saved
        // at offset kSize, over the fragment.
        WriteFile(s.archive(), Card("1") + QByteArray(100, 'x'));
        s.fillRequired();
        const QString longName = QString(48, u'R') + QStringLiteral(" Mario");
        SetControlText(s.editor(), "txtCliente", longName);
        QCOMPARE(s.text("txtCliente"), longName);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), QStringLiteral("information: ") + MsgRecordInserted);
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("2"));
        const QByteArray file = ReadFile(s.archive());
        // Exactly two cards long: the fragment was overwritten, not pushed further along.
        QCOMPARE(file.size(), 2 * kSize);
        // Cliente is 50 bytes wide (654 − 603 − 1), so the 54-character name loses " Mario"'s last
        // four characters.
        QCOMPARE(StoredField(file.mid(kSize), Cliente), longName.left(50).toLatin1());
        QCOMPARE(StoredField(file.mid(kSize), NumScheda), QByteArray("2"));
    }

    void numbering_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("number");
        QTest::newRow("no settings, empty archive") << QByteArray() << 0 << "1";
        // The number is the start plus the number of cards in the archive: 1 + 12 = 13.
        QTest::newRow("start 1, twelve cards") << QByteArray("[Numerazione Schede Lavoro]\r\nInizio=1\r\n") << 12
                                               << "13";
        // The section and key match in any case, and Inizio in another section is ignored: 100 +
        // 12 = 112. The cards are numbered 10, 20, …, so the stored numbers play no part.
        QTest::newRow("start 100, twelve cards")
            << QByteArray("[Altro]\r\nInizio=7\r\n[numerazione schede lavoro]\r\ninizio=100\r\n") << 12 << "112";
        // A start of 0 with an empty archive gives 0.
        QTest::newRow("start 0") << QByteArray("[Numerazione Schede Lavoro]\r\nInizio=0\r\n") << 0 << "0";
        // A start made of blanks counts as 1, so three cards give 4.
        QTest::newRow("blank start") << QByteArray("[Numerazione Schede Lavoro]\r\nInizio=  \r\n") << 3 << "4";
        // The largest int, with nothing added to it.
        QTest::newRow("the largest start, no cards")
            << QByteArray("[Numerazione Schede Lavoro]\r\nInizio=2147483647\r\n") << 0 << "2147483647";
    }

    void numbering()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, cards);
        QFETCH(QString, number);
        Session s;
        // Rows without settings write no Numerazione.ini at all.
        if (!ini.isEmpty())
            s.writeNumbering(ini);
        QByteArray file;
        for (int n = 1; n <= cards; ++n)
            file += Card(QByteArray::number(n * 10));
        WriteFile(s.archive(), file);
        // A value typed before cmdNuovo, so the test can show that the new card clears it.
        s.fill("txtVeicolo", "scooter");
        s.click("cmdNuovo");
        QCOMPARE(s.takeMessage(), QString());
        QCOMPARE(s.text("txtNumScheda"), number);
        QCOMPARE(s.text("txtData"), QStringLiteral("05/03/2024"));
        QCOMPARE(s.text("txtVeicolo"), QString());
        QCOMPARE(s.text("lblPosizione"), QString());
        QCOMPARE(Focused(), QStringLiteral("txtVeicolo"));
        // Numbering reads the archive but writes nothing to it.
        QCOMPARE(ReadFile(s.archive()), file);  // nothing written
    }

    // A start that is no number, or an archive that cannot be opened: the
    // card on screen stays as it was.
    void numberingFailureKeepsCard_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("start not a number") << QByteArray("cento");
        // One more than the largest int, so the start cannot be read as an int.
        QTest::newRow("start past the whole numbers") << QByteArray("2147483648");
        // One card filed: the next number would wrap round to -2147483648.
        QTest::newRow("start plus the cards past the whole numbers") << QByteArray("2147483647");
        // The empty value stands for a folder put at the archive's path.
        QTest::newRow("archive refused") << QByteArray();
    }

    void numberingFailureKeepsCard()
    {
        QFETCH(QByteArray, start);
        Session s;
        WriteFile(s.archive(), Card("1"));
        // Loads card 1, so the card on screen has position 1 and number 1.
        s.click("cmdUltimo");
        s.fill("txtVeicolo", "scooter");
        if (!start.isEmpty()) {
            s.writeNumbering("[Numerazione Schede Lavoro]\r\nInizio=" + start + "\r\n");
        } else {
            QFile::remove(s.archive());
            QDir().mkpath(s.archive());  // a folder where the archive must be
        }
        // Drops the earlier messages, so only cmdNuovo's message is compared.
        s.takeMessage();
        s.click("cmdNuovo");
        QCOMPARE(s.takeMessage(), QStringLiteral("error: ") + MsgArchiveAccess);
        QCOMPARE(s.text("txtVeicolo"), QStringLiteral("scooter"));
        QCOMPARE(s.text("txtNumScheda"), QStringLiteral("1"));
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("1"));
    }

    void requiredInOrder_data()
    {
        QTest::addColumn<QStringList>("blank");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The two fields blanked in each row show which check comes first: make before plate,
        // plate before customer, number before date.
        QTest::newRow("make") << QStringList{"txtMarca", "txtTarga"} << kMarcaWarning << "txtMarca";
        QTest::newRow("plate and customer") << QStringList{"txtTarga", "txtCliente"} << kTargaWarning << "txtTarga";
        QTest::newRow("customer") << QStringList{"txtCliente"} << QStringLiteral("warning: ") + MsgCustomerRequired
                                  << "txtCliente";
        QTest::newRow("number") << QStringList{"txtNumScheda", "txtData"}
                                << "warning: Attenzione: per salvare la scheda è necessario indicare il numero "
                                   "della Scheda di Lavoro."
                                << "txtNumScheda";
        QTest::newRow("date only blanks")
            << QStringList{"txtData"}
            << "warning: Attenzione: per salvare la scheda è necessario indicare la data della Scheda di Lavoro."
            << "txtData";
    }

    void requiredInOrder()
    {
        QFETCH(QStringList, blank);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Session s;
        s.fillRequired();
        // Two blanks count as empty, so the checks trim before testing.
        for (const QString& control : blank)
            s.fill(control, QStringLiteral("  "));
        s.click("btnDettagli");
        // Opens the item panel and types a quantity, to show that a refused save closes the panel
        // again.
        s.fill("txtQuant03", "4");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), message);
        QCOMPARE(Focused(), focus);
        QVERIFY(!s.editor()->findChild<QWidget*>("panDettagli")->isVisible());
        // Either no archive was created or it was left empty.
        QVERIFY(!QFile::exists(s.archive()) || ReadFile(s.archive()).isEmpty());
        QCOMPARE(s.text("lblPosizione"), QString());
    }

    void invalidDateWritesNothing()
    {
        Session s;
        s.fillRequired();
        // Not blank, but 31 February does not exist, so the date check refuses it after the
        // required fields have passed.
        s.fill("txtData", "31/02/2024");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), QStringLiteral("warning: ") + MsgInvalidDate);
        QCOMPARE(Focused(), QStringLiteral("txtData"));
        QCOMPARE(ReadFile(s.archive()), QByteArray());
    }

    // The first save appends, the second overwrites the same card; a total
    // left blank by a loaded card is saved as "0,00".
    void saveTwice()
    {
        Session s;
        WriteFile(s.archive(), Card("1"));
        s.fillRequired();
        // One card in the archive plus the default start of 1 gives 2.
        QCOMPARE(s.text("txtNumScheda"), QStringLiteral("2"));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), QStringLiteral("information: ") + MsgRecordInserted);
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("2"));
        // Empties the total as a loaded card might; the second save stores it as "0,00" and shows
        // "0,00".
        SetControlText(s.editor(), "txtTotFattura", QString());
        s.fill("txtKm", "500");
        s.click("cmdSalva");
        // The position is now 2, so this save overwrites that card and reports changes saved
        // instead of a new card.
        QCOMPARE(s.takeMessage(), QStringLiteral("information: ") + MsgChangesSaved);
        QCOMPARE(s.text("txtTotFattura"), QStringLiteral("0,00"));
        const QByteArray file = ReadFile(s.archive());
        QCOMPARE(file.size(), 2 * kSize);
        // The card that was already there is untouched.
        QCOMPARE(file.left(kSize), Card("1"));
        QCOMPARE(StoredField(file.mid(kSize), Km), QByteArray("500"));
        QCOMPARE(StoredField(file.mid(kSize), TotFattura), QByteArray("0,00"));
    }

    // Salva takes no focus: the amount still being typed is stored as
    // leaving it makes it. The archive is the one lblFile names, trimmed.
    void saveWhileTypingAndTrimmedArchiveName()
    {
        Session s;
        // Blanks around the archive path; the save still writes to s.archive().
        SetControlText(s.editor(), "lblFile", QStringLiteral("  ") + s.archive() + QStringLiteral(" "));
        s.fillRequired();
        s.click("btnDettagli");
        s.fill("txtPrezzo04", "12,5");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), QStringLiteral("information: ") + MsgRecordInserted);
        QCOMPARE(s.text("txtPrezzo04"), QStringLiteral("12,50"));
        QCOMPARE(StoredField(ReadFile(s.archive()), Element(Prezzo, 10, 4)), QByteArray("12,50"));
    }

    void saveRefusedKeepsNewCard()
    {
        Session s;
        s.fillRequired();
        QFile::remove(s.archive());
        // A folder at the archive's path makes opening it for writing fail.
        QDir().mkpath(s.archive());  // a folder where the archive must be
        s.takeMessage();
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), QStringLiteral("warning: ") + MsgArchiveAccess);
        // The card stays new: no position is given.
        QCOMPARE(s.text("lblPosizione"), QString());
    }

    void navigation_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("shown");  // the card number on screen afterwards, "-" for unchanged
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("message");
        const QString empty = QStringLiteral("information: ") + MsgArchiveEmpty;
        // From a new card (empty position), next and previous both go to card 1 and last goes to
        // card 3.
        QTest::newRow("new card, next") << 3 << "" << "cmdAvanti" << "1" << "1" << "";
        QTest::newRow("new card, previous") << 3 << "" << "cmdIndietro" << "1" << "1" << "";
        QTest::newRow("new card, last") << 3 << "" << "cmdUltimo" << "3" << "3" << "";
        QTest::newRow("new card, first") << 3 << "" << "cmdPrimo" << "1" << "1" << "";
        // Next on the last card changes nothing and shows no message.
        QTest::newRow("last card, next") << 3 << "3" << "cmdAvanti" << "-" << "3" << "";
        QTest::newRow("last card, previous") << 3 << "3" << "cmdIndietro" << "2" << "2" << "";
        QTest::newRow("first card, previous") << 3 << "1" << "cmdIndietro" << "-" << "1" << "";
        QTest::newRow("first card, first again") << 3 << "1" << "cmdPrimo" << "1" << "1" << "";
        QTest::newRow("card 2, previous") << 3 << "2" << "cmdIndietro" << "1" << "1" << "";
        // A position past the end: next does nothing, while previous from 4 lands on card 3.
        QTest::newRow("beyond the end, next") << 3 << "7" << "cmdAvanti" << "-" << "7" << "";
        QTest::newRow("just beyond, previous") << 3 << "4" << "cmdIndietro" << "3" << "3" << "";
        QTest::newRow("empty, first") << 0 << "" << "cmdPrimo" << "-" << "" << empty;
        QTest::newRow("empty, next") << 0 << "" << "cmdAvanti" << "-" << "" << empty;
        // With an empty archive every arrow reports it. Only next clears the position; first, last
        // and previous keep it.
        QTest::newRow("emptied, next clears") << 0 << "2" << "cmdAvanti" << "-" << "" << empty;
        QTest::newRow("emptied, first keeps") << 0 << "2" << "cmdPrimo" << "-" << "2" << empty;
        QTest::newRow("emptied, last keeps") << 0 << "2" << "cmdUltimo" << "-" << "2" << empty;
        QTest::newRow("emptied, previous keeps") << 0 << "2" << "cmdIndietro" << "-" << "2" << empty;
        // Previous at position 1 does nothing, so the empty archive is not even read and no
        // message appears.
        QTest::newRow("emptied, previous at 1") << 0 << "1" << "cmdIndietro" << "-" << "1" << "";
        // Previous from 9 asks for card 8, which three cards do not have, and the read fails.
        QTest::newRow("far beyond, previous")
            << 3 << "9" << "cmdIndietro" << "-" << "9" << QStringLiteral("error: ") + MsgArchiveAccess;
    }

    void navigation()
    {
        QFETCH(int, cards);
        QFETCH(QString, position);
        QFETCH(QString, command);
        QFETCH(QString, shown);
        QFETCH(QString, after);
        QFETCH(QString, message);
        Session s;
        QByteArray file;
        for (int n = 1; n <= cards; ++n)
            file += Card(QByteArray::number(n));
        WriteFile(s.archive(), file);
        // "typed" marks the card on screen; the "-" rows expect it to be still there.
        s.fill("txtNumScheda", "typed");
        SetControlText(s.editor(), "lblPosizione", position);
        s.click(command);
        QCOMPARE(s.takeMessage(), message);
        QCOMPARE(s.text("txtNumScheda"), shown == u'-' ? QStringLiteral("typed") : shown);
        QCOMPARE(s.text("lblPosizione"), after);
        // Navigation never writes to the archive.
        QCOMPARE(ReadFile(s.archive()), file);
    }

    void missingArchiveIsCreatedEmpty()
    {
        Session s;
        s.click("cmdAvanti");
        QCOMPARE(s.takeMessage(), QStringLiteral("information: ") + MsgArchiveEmpty);
        // Moving with no archive creates it as an empty file before reporting that it is empty.
        QVERIFY(QFile::exists(s.archive()));
        QCOMPARE(QFileInfo(s.archive()).size(), 0);
    }

    void refusedArchiveBoxes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("kind");
        // The same access failure is a warning box from cmdPrimo and an error box from the other
        // arrows.
        QTest::newRow("first") << "cmdPrimo" << "warning";
        QTest::newRow("previous") << "cmdIndietro" << "error";
        QTest::newRow("next") << "cmdAvanti" << "error";
        QTest::newRow("last") << "cmdUltimo" << "error";
    }

    void refusedArchiveBoxes()
    {
        QFETCH(QString, command);
        QFETCH(QString, kind);
        Session s;
        // A folder stands where the archive should be, so every read fails and the position 2 must
        // survive.
        QDir().mkpath(s.archive());
        SetControlText(s.editor(), "lblPosizione", "2");
        s.click(command);
        QCOMPARE(s.takeMessage(), kind + QStringLiteral(": ") + MsgArchiveAccess);
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("2"));
    }

    // A flag that is not "Sì" unticks, whatever the card before held; a
    // stored text is shown trimmed, a list's text whatever its items.
    void loadingFlagsAndTexts()
    {
        Session s;
        // Warranty stored as an empty string, which is not "Sì", so loading it unticks the box
        // that card 1 ticked.
        QByteArray second = Card("2", "");
        // Writes the length byte and the text by hand, bypassing the codec: 7 for "Inviato", 6 for
        // "  12  ".
        second[Stato] = 7;
        second.replace(Stato + 1, 7, "Inviato");
        second[Km] = 6;
        second.replace(Km + 1, 6, "  12  ");
        WriteFile(s.archive(), Card("1", kStoredYes) + second + Card("3", "No"));
        // The panel is opened before navigating, to check that loading cards leaves it open.
        s.click("btnDettagli");
        s.click("cmdPrimo");
        QVERIFY(s.ticked("chkGaranzia"));
        s.click("cmdAvanti");
        QVERIFY(!s.ticked("chkGaranzia"));
        QCOMPARE(s.text("txtStato"), QStringLiteral("Inviato"));
        QCOMPARE(s.text("txtKm"), QStringLiteral("12"));
        QVERIFY(s.editor()->findChild<QWidget*>("panDettagli")->isVisible());
    }

    void enterCycle()
    {
        Session s;
        const QStringList cycle = {
            "txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga",
            "txtCarburante", "txtKm", "txtTagliando", "txtOlio", "txtNumScheda", "txtData", "txtPagamento",
            "txtCliente", "txtCodFisc", "txtRecapito", "txtIndirizzoRes", "txtDataAccetta", "txtOraAccetta",
            "txtLuogo", "txtMeccanico", "txtAnomalie", "txtControlli", "txtLavori", "txtRicambi",
            "txtRaccomandazioni", "txtStato", "txtAnnotazioni", "txtFattura", "txtTotFattura",
            "txtDataRiconsegna", "txtOraRiconsegna", "txtVeicolo",
        };
        QStringList visited = {Focused()};
        // 32 presses go through the 32 header fields, and the last one wraps from txtOraRiconsegna
        // back to txtVeicolo.
        for (int i = 0; i < 32; ++i) {
            PressEnter();
            visited << Focused();
        }
        QCOMPARE(visited, cycle);
        s.click("btnDettagli");
        // Opening the panel puts the focus on the first quantity.
        QCOMPARE(Focused(), QStringLiteral("txtQuant01"));
        ControlAs<QLineEdit>(s.editor(), "txtQuant07")->setFocus();
        QStringList line = {Focused()};
        // Enter moves across a line from quantity to exempt box; a sixth press on chkEs07 leaves
        // the focus there.
        for (int i = 0; i < 6; ++i) {
            PressEnter();
            line << Focused();
        }
        QCOMPARE(line, (QStringList{"txtQuant07", "txtCodice07", "txtDescrizione07", "txtPrezzo07",
                                    "txtPercSconto07", "chkEs07", "chkEs07"}));
    }

    void tabOrder()
    {
        Session s;
        ControlAs<QLineEdit>(s.editor(), "txtNumScheda")->setFocus();
        QStringList walk = {Focused()};
        // Tab follows a different order from Enter: it starts at the card's number and date, and
        // reaches chkGaranzia, btnDettagli and chkRiconsegnato, which Enter skips.
        for (int i = 0; i < 34; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walk << Focused();
        }
        QCOMPARE(walk.mid(0, 4), (QStringList{"txtNumScheda", "txtData", "txtPagamento", "txtVeicolo"}));
        QCOMPARE(walk.mid(8, 3), (QStringList{"txtTarga", "chkGaranzia", "txtCarburante"}));
        QCOMPARE(walk.mid(28, 3), (QStringList{"txtAnnotazioni", "btnDettagli", "txtFattura"}));
        QCOMPARE(walk.last(), QStringLiteral("chkRiconsegnato"));
    }

    // Typed text and what the field holds once left.
    void keyAndLeave_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // Quantities and discounts are shown with two decimals, rounded half up: 1,999 → 2,00,
        // 0,125 → 0,13. 1,005 becomes 1,00.
        QTest::addRow("quantity whole") << "txtQuant05" << "3" << "3,00";
        QTest::addRow("quantity rounded up") << "txtQuant05" << "1,999" << "2,00";
        QTest::addRow("quantity 1,005 below the half") << "txtQuant05" << "1,005" << "1,00";
        QTest::addRow("discount exact half") << "txtPercSconto05" << "0,125" << "0,13";
        QTest::addRow("discount small") << "txtPercSconto05" << "0,004" << "0,00";
        QTest::addRow("discount over 100") << "txtPercSconto05" << "150" << "150,00";
        QTest::addRow("price one decimal") << "txtPrezzo05" << "12,5" << "12,50";
        // Prices keep between two and four decimals: 1,23456 → 1,2346, and 0,00005 rounds up to
        // 0,0001.
        QTest::addRow("price four digits") << "txtPrezzo05" << "1,23456" << "1,2346";
        QTest::addRow("price tiny") << "txtPrezzo05" << "0,00005" << "0,0001";
        QTest::addRow("price ten digits") << "txtPrezzo05" << "1234567890" << "1234567890,00";
        QTest::addRow("leading comma") << "txtQuant05" << ",5" << "0,50";
        QTest::addRow("trailing comma") << "txtPrezzo05" << "5," << "5,00";
        QTest::addRow("lone comma") << "txtPercSconto05" << "," << "0,00";
        // A second comma makes the value unreadable, so it becomes 0,00; text made only of blanks
        // stays empty.
        QTest::addRow("two commas") << "txtPrezzo05" << "1,2,3" << "0,00";
        QTest::addRow("only blanks stay empty") << "txtQuant05" << "   " << "";
        // The dot and the minus are never accepted, so "-1.5" arrives as "15".
        QTest::addRow("dot and minus swallowed") << "txtQuant05" << "-1.5" << "15,00";
        QTest::addRow("total whole") << "txtTotFattura" << "12" << "12,00";
        QTest::addRow("total four digits") << "txtTotFattura" << "12,34567" << "12,3457";
        // The total also keeps up to four decimals, but 0,00001 rounds to zero and shows 0,00.
        QTest::addRow("total tiny") << "txtTotFattura" << "0,00001" << "0,00";
        QTest::addRow("total letters swallowed") << "txtTotFattura" << "a-1.2" << "12,00";
        QTest::addRow("km takes letters") << "txtKm" << "circa 100" << "circa 100";
        QTest::addRow("date takes any text") << "txtData" << "ieri" << "ieri";
        // The plate drops blanks and puts letters in upper case, but the accented è stays as it
        // is.
        QTest::addRow("plate upper-cased") << "txtTarga" << "ab 12è " << "AB12è";
        QTest::addRow("fiscal code limited") << "txtCodFisc" << "rssmra80a01h501uxyz" << "RSSMRA80A01H501U";
        // The description refuses & / < > £ and è, and keeps € and the apostrophe.
        QTest::addRow("description stops") << "txtDescrizione05" << "e&/<>£è€'" << "e€'";
        QTest::addRow("code takes any text") << "txtCodice05" << "A/1 &" << "A/1 &";
        // Typing stops after six characters, so 12345678 becomes 123456 and then 123456,00.
        QTest::addRow("quantity limited to six") << "txtQuant05" << "12345678" << "123456,00";
        QTest::addRow("list takes any text") << "txtStato" << "In attesa" << "In attesa";
    }

    void keyAndLeave()
    {
        QFETCH(QString, control);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Session s;
        s.click("btnDettagli");
        // Only the item-line names here contain a '0', so this tells header fields from item
        // fields.
        const bool header = !control.contains(u'0');
        // The panel is opened and closed first, so header fields are tested with the panel already
        // used.
        if (header)
            s.click("btnChiudi");
        s.fill(control, typed);
        // Left with the mouse: the line's exempt box, or the vehicle type.
        Control(s.editor(), header ? "txtVeicolo" : "chkEs05")->setFocus(Qt::MouseFocusReason);
        QCOMPARE(Focused(), QLatin1String(header ? "txtVeicolo" : "chkEs05"));
        QCOMPARE(s.text(control), shown);
    }

    // Only the focused header field shows its frame; item fields have none.
    void focusFrames()
    {
        Session s;
        QWidget* frame = s.editor()->findChild<QWidget*>("effVeicolo");
        QVERIFY(frame && frame->isVisible());
        PressEnter();
        // Enter moves the focus to txtMarca, whose frame appears as the vehicle's frame goes.
        QVERIFY(!frame->isVisible());
        QVERIFY(s.editor()->findChild<QWidget*>("effMarca")->isVisible());
        // Item fields have no frame widget at all, while the total, in the header, does.
        QCOMPARE(s.editor()->findChild<QWidget*>("effQuant01"), nullptr);
        QVERIFY(s.editor()->findChild<QWidget*>("effTotFattura"));
    }

    void stamps_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("written");
        QTest::newRow("issue date") << "impData" << "txtData" << QTime(9, 5) << "05/03/2024";
        QTest::newRow("taken in") << "impDataAccetta" << "txtDataAccetta" << QTime(9, 5) << "05/03/2024";
        QTest::newRow("handed back") << "impDataRiconsegna" << "txtDataRiconsegna" << QTime(9, 5) << "05/03/2024";
        // The time keeps minutes and drops seconds: 09:05:59 is written as 09:05.
        QTest::newRow("time in morning") << "impOraAccetta" << "txtOraAccetta" << QTime(9, 5, 59) << "09:05";
        QTest::newRow("time before midnight") << "impOraRiconsegna" << "txtOraRiconsegna" << QTime(23, 45) << "23:45";
    }

    void stamps()
    {
        QFETCH(QString, button);
        QFETCH(QString, field);
        QFETCH(QTime, time);
        QFETCH(QString, written);
        Session s;
        s.seam()->clock.setTime(time);
        // Hand-typed text in the field shows that the stamp replaces it, instead of being added.
        s.fill(field, "scritto a mano");
        s.fill("txtVeicolo", "x");
        // The stamp leaves the focus on txtVeicolo, where the last fill left it.
        s.click(button);
        QCOMPARE(s.text(field), written);
        QCOMPARE(Focused(), QStringLiteral("txtVeicolo"));
    }

    // The customer picker writes ten fields and nothing else; the card keeps
    // its number, so the next save overwrites it.
    void customerImport()
    {
        Session s;
        WriteFile(s.archive(), Card("1"));
        Record customer(TSchedaCliente());
        const QList<std::pair<const char*, const char*>> values = {
            {"Cognome", "Verdi"}, {"Nome", ""}, {"IndirizzoRes", "Via Po 2"}, {"ComuneRes", "Asti"},
            {"Recapito", "011"}, {"CodFisc", "VRDLGU"}, {"Veicolo", "Furgone"}, {"Marca", "Iveco Daily"},
            {"Colore", "TEL9"}, {"Immatricolazione", "2020"}, {"Alimentazione", "Diesel"}, {"Targa", "ZZ999ZZ"},
        };
        for (const auto& [name, value] : values)
            customer.set(QLatin1String(name), QLatin1String(value));
        WriteFile(s.seam()->folder + QStringLiteral("Clienti.pro"), TSchedaCliente().encode(customer));
        // Loads card 1 and changes the km, which the import must leave alone.
        s.click("cmdUltimo");
        s.fill("txtKm", "777");
        s.click("btnDettagli");
        OnListWindow(s.seam(), [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        // The import also closes the item panel.
        s.click("cmdImporta");
        QVERIFY(!s.editor()->findChild<QWidget*>("panDettagli")->isVisible());
        const QList<std::pair<const char*, const char*>> expected = {
            {"txtCliente", "Verdi "}, {"txtIndirizzoRes", "Via Po 2 Asti"}, {"txtRecapito", "011"},
            {"txtCodFisc", "VRDLGU"}, {"txtVeicolo", "Furgone"}, {"txtMarca", "Iveco Daily"},
            {"txtColore", "TEL9"}, {"txtImmatricolazione", "2020"}, {"txtAlimentazione", "Diesel"},
            {"txtTarga", "ZZ999ZZ"}, {"txtKm", "777"}, {"lblPosizione", "1"},
        };
        for (const auto& [control, value] : expected)
            QCOMPARE(s.text(QLatin1String(control)), QString::fromUtf8(value));
        s.click("cmdSalva");
        // Only the last message is compared: the card kept position 1, so the save overwrites it.
        QCOMPARE(s.takeMessage().section(u'\n', -1), QStringLiteral("information: ") + MsgChangesSaved);
        // The stored name is trimmed to "Verdi".
        QCOMPARE(StoredField(ReadFile(s.archive()), Cliente), QByteArray("Verdi"));
    }

    // Showing the editor again gives a blank card; the archive it works on stays.
    void clearFormOnShow()
    {
        Session s;
        WriteFile(s.archive(), Card("1", kStoredYes));
        s.click("cmdPrimo");
        // Fills the header, an attachment label, an item line and a combo box choice, so that
        // showing the editor again must reset each of them.
        ControlAs<QComboBox>(s.editor(), "txtStato")->setCurrentIndex(2);
        SetControlText(s.editor(), "lblFile01", "a.pdf");
        SetControlText(s.editor(), "lblAnno", "2024");
        s.click("btnDettagli");
        s.fill("txtQuant02", "3");
        s.click("chkEs02");
        // Closed and shown again, as the year menu would reopen it.
        s.editor()->close();
        s.editor()->show();
        QApplication::setActiveWindow(s.editor());
        QVERIFY(QTest::qWaitForWindowActive(s.editor()));
        for (const char* control : {"txtNumScheda", "txtData", "txtMarca", "txtTarga", "txtCliente", "txtQuant02",
                                    "lblFile01", "lblPosizione", "txtStato"})
            QCOMPARE(s.text(QLatin1String(control)), QString());
        // The total starts at "0,00" and the status combo box has no current item (index −1).
        QCOMPARE(s.text("txtTotFattura"), QStringLiteral("0,00"));
        QVERIFY(!s.ticked("chkGaranzia"));
        QVERIFY(!s.ticked("chkEs02"));
        QCOMPARE(ControlAs<QComboBox>(s.editor(), "txtStato")->currentIndex(), -1);
        QVERIFY(!s.editor()->findChild<QWidget*>("panDettagli")->isVisible());
        QCOMPARE(Focused(), QStringLiteral("txtVeicolo"));
        // The archive path and the year survive the reset.
        QCOMPARE(s.text("lblFile"), s.archive());
        QCOMPARE(s.text("lblAnno"), QStringLiteral("2024"));
        // lblInizio shows 1 when no Numerazione.ini has been written.
        QCOMPARE(s.text("lblInizio"), QStringLiteral("1"));
    }

    void fiscalCodeRouting_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("handed");
        QTest::newRow("empty") << "" << "frmCodFisc" << "";
        // Digits alone, once trimmed, go to frmPartitaIva with the trimmed text.
        QTest::newRow("digits") << "12345678901" << "frmPartitaIva" << "12345678901";
        QTest::newRow("digits with blanks around") << " 0123 " << "frmPartitaIva" << "0123";
        QTest::newRow("letters") << "RSSMRA80A01H501U" << "frmCodFisc" << "RSSMRA80A01H501U";
        // A blank inside stops it counting as digits, so it goes to frmCodFisc untrimmed; an empty
        // code goes there too.
        QTest::newRow("blank inside") << "123 45" << "frmCodFisc" << "123 45";
    }

    void fiscalCodeRouting()
    {
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        QFETCH(QString, handed);
        Session s;
        SetControlText(s.editor(), "txtCodFisc", code);
        QString seen;
        s.seam()->onModal([&](QDialog* d) {
            seen = ControlText(d, dialog == u"frmCodFisc" ? "txtCodFisc" : "txtPartitaIva");
            // The dialog is rejected, so nothing it holds reaches the card.
            return int(QDialog::Rejected);
        });
        s.click("btnCodFisc");
        QCOMPARE(s.seam()->modals.value(0).name, dialog);
        QCOMPARE(seen, handed);
    }

    // The dialogs close the item panel first, the help leaves it open.
    void dialogsCloseThePanel_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("stays");
        QTest::newRow("attachments") << "cmdAllega" << false;
        QTest::newRow("numbering") << "cmdNumerazione" << false;
        QTest::newRow("help") << "cmdGuida" << true;
    }

    void dialogsCloseThePanel()
    {
        QFETCH(QString, command);
        QFETCH(bool, stays);
        Session s;
        s.click("btnDettagli");
        bool panelOpen = true;
        s.seam()->onModal([&](QDialog*) {
            // Read from inside the dialog's handler, so it records the panel's state while the
            // dialog is open.
            panelOpen = s.editor()->findChild<QWidget*>("panDettagli")->isVisible();
            return int(QDialog::Rejected);
        });
        s.click(command);
        QCOMPARE(panelOpen, stays);
        QCOMPARE(s.editor()->findChild<QWidget*>("panDettagli")->isVisible(), stays);
    }

    // The client area of a maximised window (a taskbar below it), and
    // whether the item panel needs to scroll there.
    void detailsOnTheScreen_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<bool>("scrolls");
        // The heights leave room for a taskbar below the window: a 700-pixel height is too short
        // for the 20 lines, and 1040 is tall enough.
        QTest::newRow("1366 x 768 screen") << QSize(1366, 700) << true;
        QTest::newRow("1920 x 1080 screen") << QSize(1920, 1040) << false;
    }

    // Opening the item panel leaves the window its size: every line, the
    // panel's buttons and the hint line can be reached and read, the lines
    // a Tab reaches brought into view. A window tall enough shows them all
    // at once.
    void detailsOnTheScreen()
    {
        QFETCH(QSize, area);
        QFETCH(bool, scrolls);
        Session s;
        TfrmLavoro* editor = s.editor();
        // The window is sized by hand instead of maximised, so the area is exact.
        editor->setWindowState(Qt::WindowNoState);
        editor->resize(area);
        s.click("btnDettagli");
        QCoreApplication::processEvents();
        QCOMPARE(editor->size(), area);
        QCOMPARE(Focused(), QStringLiteral("txtQuant01"));
        for (const char* shown : {"titDettagli", "txtQuant01", "txtDescrizione01", "chkEs01", "impMag01", "panInfo"})
            QVERIFY2(WholeInView(Control(editor, shown)), shown);
        const QStringList bottom = {"txtQuant19", "txtPercSconto19", "txtQuant20",  "txtCodice20", "txtDescrizione20",
                                    "txtPrezzo20", "txtPercSconto20", "chkEs20",    "impMag20",    "btnChiudi",
                                    "btnStampa"};
        const auto bottomInView = [&] {
            return std::all_of(bottom.begin(), bottom.end(),
                               [&](const QString& name) { return WholeInView(Control(editor, name)); });
        };
        // The panel's bottom lines and buttons are all in view exactly when the window does not
        // need to scroll.
        QCOMPARE(bottomInView(), !scrolls);

        for (int tabs = 0; Focused() != QStringLiteral("btnStampa"); ++tabs) {
            // A line takes six controls, twenty lines, plus two buttons. 6 × 20 + 2 = 122 presses
            // stop the loop if btnStampa is never reached.
            QVERIFY2(tabs < 6 * 20 + 2, qPrintable(Focused()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // Each control that Tab reaches must be scrolled fully into view.
            QVERIFY2(WholeInView(FocusedControl()), qPrintable(Focused()));
        }
        QVERIFY(bottomInView());
        QVERIFY(WholeInView(Control(editor, "panInfo")));
        QCOMPARE(editor->size(), area);

        // Closed and opened again, the panel shows its first line.
        s.click("btnChiudi");
        // Opened again after scrolling, the panel is back at its top line.
        s.click("btnDettagli");
        QVERIFY(WholeInView(Control(editor, "titDettagli")));
        QVERIFY(WholeInView(Control(editor, "txtQuant01")));
    }

    // The numbering dialog opens on the job cards' start number.
    void numberingDialog()
    {
        Session s;
        // 100 is read back from the ini file into the dialog's start field.
        s.writeNumbering("[Numerazione Schede Lavoro]\r\nInizio=100\r\n");
        QString start;
        s.seam()->onModal([&](QDialog* d) {
            start = ControlText(d, "txtInizio");
            return int(QDialog::Rejected);
        });
        s.click("cmdNumerazione");
        QCOMPARE(s.seam()->modals.value(0).caption,
                 QStringLiteral(" Impostazione inizio numerazione Schede di Lavoro"));
        QCOMPARE(start, QStringLiteral("100"));
    }

    // Each line's import picture hands the dialog its tag and its quantity,
    // trimmed; the panel stays open and the line as it was.
    void articleImportHandsLine_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("handed");
        // The quantity is handed over as leaving the field formats it: "2,5" becomes "2,50". An
        // empty or blank quantity becomes "0".
        QTest::newRow("line 07 with a quantity") << 7 << "2,5" << "lav_art_07" << "2,50";
        QTest::newRow("line 20 without") << 20 << "" << "lav_art_20" << "0";
        QTest::newRow("line 01 only blanks") << 1 << "   " << "lav_art_01" << "0";
    }

    void articleImportHandsLine()
    {
        QFETCH(int, line);
        QFETCH(QString, quantity);
        QFETCH(QString, tag);
        QFETCH(QString, handed);
        Session s;
        s.click("btnDettagli");
        // TwoDigits pads the line number, for example 7 → "07", to match the control names and the
        // tag.
        const QString quant = QStringLiteral("txtQuant") + TwoDigits(line);
        s.fill(quant, quantity);
        // Moving the focus to the line's exempt box makes the quantity format itself before the
        // import is clicked.
        Control(s.editor(), QStringLiteral("chkEs") + TwoDigits(line))->setFocus();
        const QString before = s.text(quant);
        QString seenTag, seenQuantity;
        s.seam()->onModal([&](QDialog* d) {
            seenTag = ControlText(d, "lblMemory");
            seenQuantity = ControlText(d, "txtQuant");
            return int(QDialog::Rejected);
        });
        s.click(QStringLiteral("impMag") + TwoDigits(line));
        QCOMPARE(seenTag, tag);
        QCOMPARE(seenQuantity, handed);
        QVERIFY(s.editor()->findChild<QWidget*>("panDettagli")->isVisible());
        // A rejected dialog leaves the line as it was.
        QCOMPARE(s.text(quant), before);
    }

    // An article imported into line 07 as the user picks it: code,
    // description (whole, past the line's width) and price, nothing else.
    void articleImportFillsOnlyItsLine()
    {
        Session s;
        Record article(TSchedaArticolo());
        article.set(QStringLiteral("Codice"), QStringLiteral("PST-02"));
        article.set(QStringLiteral("Descrizione"), QString(60, u'd'));
        article.set(QStringLiteral("Prezzo"), QStringLiteral("45,00"));
        article.set(QStringLiteral("Giacenza"), QStringLiteral("10"));
        WriteFile(s.seam()->folder + QStringLiteral("Magazzino.pro"), TSchedaArticolo().encode(article));
        s.fillRequired();
        s.click("btnDettagli");
        s.fill("txtQuant07", "3");
        s.fill("txtCodice06", "keep");
        OnListWindow(s.seam(), [](ListWindow* w) {
            Click(w, "btnCerca");
            auto* list = ControlAs<QListWidget>(w, "lstRecords");
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
            // The list window picks its first article with a single click, then closes through
            // btnNonAggiornare.
            Click(w, "btnNonAggiornare");
        });
        s.click("impMag07");
        QCOMPARE(s.text("txtCodice07"), QStringLiteral("PST-02"));
        QCOMPARE(s.text("txtDescrizione07"), QString(60, u'd'));
        QCOMPARE(s.text("txtPrezzo07"), QStringLiteral("45,00"));
        // The quantity typed before the import keeps its formatted value.
        QCOMPARE(s.text("txtQuant07"), QStringLiteral("3,00"));
        QCOMPARE(s.text("txtCodice06"), QStringLiteral("keep"));
        QCOMPARE(s.text("txtCodice08"), QString());
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), QStringLiteral("information: ") + MsgRecordInserted);
        // The 60-character description stays whole on screen but is stored cut to the line's
        // 55-byte width.
        QCOMPARE(StoredField(ReadFile(s.archive()), Element(Descrizione, 55, 7)), QByteArray(55, 'd'));
    }

    // A million pasted as 1E6 into a line's quantity reaches the import
    // whole and is withdrawn whole: 2000000 in stock leaves 1000000.
    void articleImportWithdrawsTheLineQuantityWhole()
    {
        Session s;
        Record article(TSchedaArticolo());
        article.set(QStringLiteral("Codice"), QStringLiteral("PST-02"));
        article.set(QStringLiteral("Descrizione"), QStringLiteral("Pastiglie freno"));
        article.set(QStringLiteral("Prezzo"), QStringLiteral("45,00"));
        article.set(QStringLiteral("Costo"), QStringLiteral("0,50"));
        article.set(QStringLiteral("Giacenza"), QStringLiteral("2000000"));
        const QString warehouse = s.seam()->folder + QStringLiteral("Magazzino.pro");
        WriteFile(warehouse, TSchedaArticolo().encode(article));
        s.click("btnDettagli");
        auto* quant = ControlAs<QLineEdit>(s.editor(), "txtQuant07");
        quant->setFocus();
        quant->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("1E6"));
        // Pasting gets "1E6" past the key filter that typing would go through; on leaving it is
        // read as 1000000 and shown as "1000000,00".
        quant->paste();
        Control(s.editor(), QStringLiteral("chkEs07"))->setFocus();
        QCOMPARE(s.text("txtQuant07"), QStringLiteral("1000000,00"));
        QString proposed;
        OnListWindow(s.seam(), [&](ListWindow* w) {
            // Read before searching: the list window opens with the line's quantity already filled
            // in.
            proposed = ControlText(w, "txtQuant");
            Click(w, "btnCerca");
            ClickRow(w, 0);
            Click(w, "btnAggiorna");
        });
        s.click("impMag07");
        QCOMPARE(proposed, QStringLiteral("1000000,00"));
        QCOMPARE(s.takeMessage(), QString());
        const Record after = TSchedaArticolo().decode(ReadFile(warehouse));
        // 2000000 − 1000000 = 1000000 left in stock. The value is recomputed as 1000000 × 0,50 =
        // 500000,00.
        QCOMPARE(after.value("Giacenza"), QStringLiteral("1000000"));
        QCOMPARE(after.value("Valore"), QStringLiteral("500000,00"));
        QCOMPARE(s.text("txtCodice07"), QStringLiteral("PST-02"));
        QCOMPARE(s.text("txtQuant07"), QStringLiteral("1000000,00"));
    }

    void help()
    {
        Session s;
        QString title;
        int paragraphs = 0;
        s.seam()->onModal([&](QDialog* d) {
            title = ControlText(d, "lblTitolo");
            // Paragraphs are split on runs of CR and LF, with empty pieces dropped, so blank lines
            // do not count.
            paragraphs = int(ControlText(d, "txtGuida")
                                 .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts)
                                 .size());
            return int(QDialog::Rejected);
        });
        s.click("cmdGuida");
        QCOMPARE(title, QStringLiteral("Emissione Schede di Lavoro."));
        QCOMPARE(paragraphs, 9);
    }

    void toolbarAndHints()
    {
        Session s;
        QStringList order;
        const auto pictures = s.editor()->findChildren<QWidget*>(QRegularExpression("^(cmd|lblPosizione)"));
        QList<QWidget*> sorted(pictures.begin(), pictures.end());
        // Toolbar order is the left-to-right order of the widgets' screen positions; lblPosizione
        // sits between the arrows.
        std::sort(sorted.begin(), sorted.end(), [](QWidget* a, QWidget* b) {
            return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
        });
        for (QWidget* w : sorted)
            order << w->objectName();
        QCOMPARE(order, (QStringList{"cmdNuovo", "cmdSalva", "cmdTrova", "cmdImporta", "cmdAnteprima", "cmdStampa",
                                     "cmdPDF", "cmdAllega", "cmdRiconsegnati", "cmdPrimo", "cmdIndietro",
                                     "lblPosizione", "cmdAvanti", "cmdUltimo", "cmdNumerazione", "cmdEsporta",
                                     "cmdGuida", "cmdEsci"}));
        const QList<std::pair<const char*, const char*>> hints = {
            {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova Scheda di Lavoro."},
            {"cmdPrimo", "Visualizza la prima Scheda di Lavoro in archivio."},
            {"cmdEsporta", "Esporta le Schede di Lavoro in archivio in un file di Microsoft Excel."},
            {"impMag13", "Importa i dati dell'articolo dal magazzino."},
            {"chkEs20", "Contrassegna come articolo esente da IVA."},
            {"impOraAccetta", "Indica l'ora corrente."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"btnStampa", "Stampa la Scheda di Lavoro con l'elenco dettagliato dei prodotti e servizi forniti."},
        };
        QLabel* panInfo = s.editor()->findChild<QLabel*>("panInfo");
        // The idle text shown for a new card, while the pointer is still off the window.
        QCOMPARE(panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        for (const auto& [control, hint] : hints) {
            PointerEnters(Control(s.editor(), QLatin1String(control)));
            QCOMPARE(panInfo->text(), QString::fromUtf8(hint));
            // Entering shpNuovo clears the hint, so each control's hint is checked starting from
            // an empty line.
            PointerEnters(s.editor()->findChild<QWidget*>("shpNuovo"));
            QCOMPARE(panInfo->text(), QString());
        }
        // The item-line panel's title picture, seen once the panel is open.
        s.click("btnDettagli");
        QCOMPARE(PictureFault(s.editor(), "titDettagli"), QString());
        for (const char* background :
             {"panNumFattura", "panDettagli", "shpRecord", "bkgRiconsegnati", "titDettagli"}) {
            // Entering cmdSalva first puts up a hint, so a background that leaves panInfo empty
            // has cleared it.
            PointerEnters(Control(s.editor(), "cmdSalva"));
            PointerEnters(Control(s.editor(), QLatin1String(background)));
            QCOMPARE(panInfo->text(), QString());
        }
    }

    void maxLengths_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("width");
        const QList<std::pair<const char*, int>> widths = {
            {"txtNumScheda", 30}, {"txtData", 20}, {"txtOlio", 120}, {"txtCodFisc", 16}, {"txtOraAccetta", 5},
            {"txtAnomalie", 250}, {"txtTotFattura", 10}, {"txtCodice09", 20}, {"txtDescrizione09", 55},
            {"txtPrezzo09", 10}, {"txtPercSconto09", 6}, {"txtLuogo", 50},
        };
        for (const auto& [control, width] : widths)
            QTest::newRow(control) << QString::fromLatin1(control) << width;
    }

    // Typing stops at the field's width.
    void maxLengths()
    {
        QFETCH(QString, control);
        QFETCH(int, width);
        Session s;
        s.click("btnDettagli");
        // Item-line names contain a '0'; for header fields the panel is closed again first.
        if (!control.contains(u'0'))
            s.click("btnChiudi");
        QLineEdit* edit = ControlAs<QLineEdit>(s.editor(), control);
        // The field is a combo box, so typing goes into its line edit.
        if (!edit)
            edit = ControlAs<QComboBox>(s.editor(), control)->lineEdit();
        edit->setFocus();
        // Three characters beyond the width; exactly the width must remain.
        TypeKeys(edit, QString(width + 3, u'1'));
        QCOMPARE(edit->text().size(), width);
    }
};

QTEST_MAIN(TestLavoro)
#include "tst_lavoro.moc"
