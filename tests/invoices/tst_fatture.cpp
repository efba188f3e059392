// The proforma-invoice editor as its user meets it after the year menu has
// handed it a year: the priced documents' shared sessions, then numbering
// with the year after the number, saving byte for byte into the year
// archive, browsing a hand-made archive, the archive that cannot be
// reached, the description that takes every character, the price of line 2
// cut on key release, the Tab road through page 1, the issuer block shared
// with the quote editor and the commands toward the invoice dialogs.
#include "editortests.h"
#include "fixtures.h"
#include "priceddocumenttests.h"
#include "pricedsession.h"

#include "ui/controls.h"
#include "core/cp1252.h"
#include "core/messages.h"
#include "core/record.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "app/startup.h"
#include "invoices/fatture.h"
#include "quotes/preventivibrevi.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Length in bytes of one record in the year archive. Sizes are checked as whole multiples of it:
// four records, as Archive(4) builds them, make 4 * 4886 = 19544 bytes.
constexpr int kSize = 4886;
// Byte positions of fields inside one record, as RecordImage writes them and StoredField reads
// them. Es and Prezzo start per-line runs, stepped by 3 and 11 bytes in appendAsFifthThenRewrite.
// Saldata's three bytes close the record, since 4883 + 3 = 4886.
enum Offset { NumFatt = 0, Data = 31, Ditta = 52, Cliente = 385, Riferimenti = 616, Pagamento = 667,
              Veicolo = 820, Targa = 1055, Desc = 1926, Prezzo = 3606, Es = 4476, TotFattura = 4621,
              Saldata = 4883 };
// The paid flag as raw record bytes: "Sì" with the ì as the single byte 0xEC, so it compares
// directly against slices of an archive record rather than against a QString.
const QByteArray kPaid("S\xEC");

// The dialogs of the invoice stand in here as bare dialogs holding the
// controls the openers write into.
class OpenedDialogs : public TfrmFatture {
public:
    using TfrmFatture::TfrmFatture;

protected:
    // Instead of the real invoice dialogs, returns an empty QDialog named after the requested
    // dialog, parented to the editor. It carries QLabel children under every name the openers
    // write into, so openers can read back what each command handed over.
    std::unique_ptr<QDialog> makeDialog(const QString& dialog) override
    {
        auto d = std::make_unique<QDialog>(this);
        d->setObjectName(dialog);
        // One label per control name, so ControlText finds a widget whichever dialog the command
        // asked for. Names a given opener never writes just keep their empty text.
        for (const char* name : {"lblMemory", "lblAnno", "txtQuant", "txtVeicolo", "txtMarca", "txtColore",
                                 "txtImmatricolazione", "txtAlimentazione", "txtTarga"}) {
            auto* label = new QLabel(d.get());
            label->setObjectName(QLatin1String(name));
        }
        // txtQuant starts at "0". The blank-quantity row in openers therefore expects "0" whether
        // the opener writes it or leaves the label alone.
        SetControlText(d.get(), QStringLiteral("txtQuant"), QStringLiteral("0"));
        return d;
    }
};

// The editor as the year menu leaves it for the year 2026, with the clock
// in 2027.
class Invoice : public PricedSession {
public:
    // Builds a session with the clock fixed at 8 January 2027, 09:00. It seeds Numerazione.ini and
    // 2026.fat with the given bytes; with the default empty bytes, handOverFromTheYearMenu finds
    // no archive file. The factory lets openers swap in OpenedDialogs.
    explicit Invoice(const QByteArray& numbering = {}, const QByteArray& archive = {},
                     const Factory& make = [] { return new TfrmFatture; })
        : PricedSession(QDateTime(QDate(2027, 1, 8), QTime(9, 0)), make,
                        {{QStringLiteral("Numerazione.ini"), numbering}, {QStringLiteral("2026.fat"), archive}},
                        [](DocumentEditor* e) {
                            // The archive path lives only in lblFile's text; archivePath() is
                            // checked against it, and unreachableArchive blanks this label to
                            // leave the editor with no path.
                            SetControlText(e, "lblFile", ProgramFolder() + QStringLiteral("2026.fat"));
                            // The year label is 2026 while the clock says 2027. numbering uses
                            // this gap to show that the suffix after the slash comes from the
                            // clock, not from the label.
                            SetControlText(e, "lblAnno", "2026");
                            e->setWindowTitle(QStringLiteral(" Motrivo 3.0 - Emissione fatture proforma anno 2026"));
                        })
    {
    }
    // The cast relies on every factory given to Invoice building a TfrmFatture or a subclass of
    // it, such as OpenedDialogs.
    TfrmFatture* editor() const { return static_cast<TfrmFatture*>(document()); }
    // The seeded archive's full path inside the session folder, compared with lblFile and read
    // back byte for byte after saves.
    QString archive() const { return path("2026.fat"); }
    // Fills what the save asks for.
    void fillRequired()
    {
        // Customer, number and date are the three fields saveRefusals shows the save checks, in
        // that order. With all three set, unreachableArchive reaches the archive access rather
        // than a refusal.
        SetControlText(editor(), "txtCliente", "Rossi");
        SetControlText(editor(), "txtNumFatt", "1");
        SetControlText(editor(), "txtData", "01/02/2026");
    }
};

// One kSize record with number, date and customer set, plus any further (offset, bytes) pairs
// appended after the three defaults.
QByteArray InvoiceRecord(const QByteArray& number, const QList<std::pair<int, QByteArray>>& more = {})
{
    // The date 01/02/2026 and customer Rossi are shared by every record, so tests tell records
    // apart by the number alone.
    return RecordImage(kSize, QList<std::pair<int, QByteArray>>{{NumFatt, number}, {Data, "01/02/2026"},
                                                                 {Cliente, "Rossi"}} + more);
}

// An archive of records numbered 1 to records in order, so record n shows number n. Archive(0) is
// an empty byte array.
QByteArray Archive(int records)
{
    QByteArray bytes;
    // A count of zero or less runs no iteration, which numbering relies on by passing
    // qMax(records, 0).
    for (int n = 1; n <= records; ++n)
        bytes += InvoiceRecord(QByteArray::number(n));
    return bytes;
}

}  // namespace

// The invoice passes the priced documents' sessions and its own.
class TestFatture : public PricedDocumentTests {
    Q_OBJECT
public:
    // Every shared priced-document test gets a fresh default Invoice session from this factory, so
    // the base tests run against the invoice editor too.
    TestFatture() : PricedDocumentTests([] { return std::make_unique<Invoice>(); }) {}

private slots:
    // The registered window is the invoice editor; it keeps what the menu
    // wrote, shows a blank invoice in its own words and closes to the main
    // menu.
    void handOverFromTheYearMenu()
    {
        // Nothing is clicked before the checks, so every value below is what the menu's setup and
        // the editor's own show produce.
        Invoice i;
        QCOMPARE(i.editor()->objectName(), QStringLiteral("frmFatture"));
        QCOMPARE(i.editor()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Emissione fatture proforma anno 2026"));
        QCOMPARE(i.text("lblFile"), i.archive());
        QCOMPARE(i.editor()->archivePath(), i.archive());
        // lblInizio "1" matches the numbering row without settings, where a first invoice gets
        // number 1.
        QCOMPARE(i.texts({"lblAnno", "lblInizio", "lblSolare", "lblPosizione"}),
                 (QStringList{"2026", "1", "ANNO", ""}));
        QCOMPARE(i.text("panInfo"), QStringLiteral("Pronto per archiviare una nuova scheda..."));
        QCOMPARE(i.texts({"chkSaldata", "cmdDatiComputer", "cmdCalcola"}),
                 (QStringList{"Saldata", "Altre informazioni", "Calcola"}));
        // All five totals start blank rather than "0,00"; only a calculation fills them.
        QCOMPARE(i.texts(kPricedTotals), QStringList(5, QString()));
        QCOMPARE(i.focused(), QStringLiteral("txtCliente"));
        QCOMPARE(i.page(), QStringLiteral("grpPage01"));
        QCOMPARE(i.editor()->lineTag(30), QStringLiteral("fat_art_30"));
        QVERIFY(!QFileInfo::exists(i.archive()));  // showing opens no archive

        QWidget menu;
        windows().put(QLatin1String(kTfrmAvvio), &menu);
        QVERIFY(i.click("cmdEsci"));
        QVERIFY(!i.editor()->isVisible());
        QVERIFY(menu.isVisible());
        // Unregistered before the stack widget dies, so no later test finds a dangling pointer in
        // the registry.
        windows().put(QLatin1String(kTfrmAvvio), nullptr);
    }

    void registeredAsTheLongLivedEditor()
    {
        Invoice i;
        // RegisterWindows fills the shared registry, which is why the test clears it at the end.
        RegisterWindows();
        QVERIFY(windows().has(QLatin1String(kTfrmFatture)));
        QWidget* w = windows().get(QLatin1String(kTfrmFatture));
        QVERIFY(qobject_cast<TfrmFatture*>(w));
        QCOMPARE(w->objectName(), QStringLiteral("frmFatture"));
        // Emptying the registry keeps the registered editor from leaking into the tests that
        // follow.
        windows().clear();
    }

    // "Inizio" plus the records of the year archive, and the clock's year
    // after a slash when the numbering says "Sì" exactly.
    void numbering_data()
    {
        // Each row: the Numerazione.ini bytes, the number of records in 2026.fat (-1 means no
        // archive file at all), and the number a new invoice gets, or empty for a refused one.
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("number");
        const QByteArray section = "[Numerazione Fatture]\r\nInizio=100\r\n";
        // With neither settings nor archive the count starts at 1 with no suffix.
        QTest::newRow("no settings, no archive") << QByteArray() << -1 << "1";
        // Inizio 100 plus 7 records gives 107, and the exact "Sì" adds the clock's year 2027, not
        // the label's 2026.
        QTest::newRow("100 + 7, Sì, clock 2027") << section + "Indicazione Anno Solare=S\xEC\r\n" << 7 << "107/2027";
        // A lowercase "sì" is not the exact flag, so no year is added.
        QTest::newRow("sì: no year") << section + "Indicazione Anno Solare=s\xEC\r\n" << 7 << "107";
        // Blanks around "Sì" still add the year. With an existing but empty archive, 100 + 0 gives
        // "100/2027".
        QTest::newRow("Sì among blanks") << section + "Indicazione Anno Solare= S\xEC \r\n" << 0 << "100/2027";
        QTest::newRow("No") << section + "Indicazione Anno Solare=No\r\n" << 2 << "102";
        // "1,5" is no whole number, so the editor reports the archive access message and numbers
        // nothing.
        QTest::newRow("Inizio not whole") << QByteArray("[Numerazione Fatture]\r\nInizio=1,5\r\n") << 2 << "";
    }
    void numbering()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, records);
        QFETCH(QString, number);
        // Both -1 and 0 seed an empty archive; only 0 writes the empty file below. The two rows
        // thus tell a missing archive from an empty one.
        Invoice i(ini, Archive(qMax(records, 0)));
        if (records == 0)
            WriteFile(i.archive(), {});
        i.fill("txtCliente", "Bianchi");
        QVERIFY(i.click("cmdNuovo"));
        // A refused numbering leaves the customer typed before the click and leaves the number
        // blank.
        if (number.isEmpty()) {
            QCOMPARE(i.takeMessage(), "error: " + MsgArchiveAccess);
            QCOMPARE(i.text("txtCliente"), QStringLiteral("Bianchi"));
            QCOMPARE(i.text("txtNumFatt"), QString());
            return;
        }
        // A successful numbering shows no message at all.
        QCOMPARE(i.takeMessage(), QString());
        QCOMPARE(i.text("txtNumFatt"), number);
        // The date comes from the clock (8 January 2027), in day/month/year form.
        QCOMPARE(i.text("txtData"), QStringLiteral("08/01/2027"));
        QCOMPARE(i.text("txtCliente"), QString());
        // After cmdNuovo the archive exists with exactly the seeded records, so numbering adds no
        // record of its own.
        QVERIFY(QFileInfo::exists(i.archive()));  // a missing archive is created empty
        QCOMPARE(QFileInfo(i.archive()).size(), qint64(qMax(records, 0)) * kSize);
    }

    void saveRefusals_data()
    {
        // The three header texts go, in order, into txtCliente, txtNumFatt and txtData.
        QTest::addColumn<QStringList>("header");  // customer, number, date
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // A customer of one blank counts as missing, and it is reported before the missing number
        // and date on the same row.
        QTest::newRow("customer before number") << QStringList{" ", "", ""} << "warning: " + MsgCustomerRequired
                                                << "txtCliente";
        QTest::newRow("number") << QStringList{"Rossi", "", "01/02/2026"}
                                << QString::fromUtf8("warning: Attenzione: per salvare la scheda è necessario "
                                                     "indicare il numero della fattura.")
                                << "txtNumFatt";
        QTest::newRow("date") << QStringList{"Rossi", "1", " "}
                              << QString::fromUtf8("warning: Attenzione: per salvare la scheda è necessario "
                                                   "indicare la data della fattura.")
                              << "txtData";
        // A date of the right shape on a day that does not exist is refused with the invalid-date
        // message, and focus goes back to the date.
        QTest::newRow("31/02/2026") << QStringList{"Rossi", "1", "31/02/2026"} << "warning: " + MsgInvalidDate
                                    << "txtData";
    }
    void saveRefusals()
    {
        QFETCH(QStringList, header);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        Invoice i;
        const QStringList fields{"txtCliente", "txtNumFatt", "txtData"};
        for (int k = 0; k < 3; ++k)
            SetControlText(i.editor(), fields[k], header[k]);
        // Quantity 2 at price 5 gives 10,00, which is shown even though the save is refused. The
        // totals are therefore worked out before the header checks.
        SetControlText(i.editor(), "txtQuant01", "2");
        SetControlText(i.editor(), "txtPrezzo01", "5");
        QVERIFY(i.click("cmdSalva"));
        QCOMPARE(i.takeMessage(), message);
        QCOMPARE(i.focused(), focus);
        QCOMPARE(i.text("txtTotFattura"), QStringLiteral("10,00"));  // calculated before the checks
        // The refused save leaves 2026.fat empty: no partial record reaches it.
        QVERIFY(ReadFile(i.archive()).isEmpty());
    }

    // A new invoice after four becomes record 5; saving again rewrites it.
    // The bytes are read at their offsets in the record.
    void appendAsFifthThenRewrite()
    {
        // Four records seeded, so the new invoice is numbered 5 (4 records, no settings) and is
        // appended as the fifth record.
        Invoice i({}, Archive(4));
        QVERIFY(i.click("cmdNuovo"));
        QCOMPARE(i.text("txtNumFatt"), QStringLiteral("5"));
        i.fill("txtCliente", "Bianchi");
        // 33 characters of text plus 30 r's make 63 characters. The record keeps the first 50,
        // while the screen keeps all 63.
        const QString references = QStringLiteral("Preventivo n. 123 del 01/02/2026 ") + QString(30, u'r');
        SetControlText(i.editor(), "txtRiferimenti", references);
        // The six hidden values land in the record from Veicolo to Targa. The first and the last
        // are checked below, and openers hands the same block to the transport dialog.
        i.editor()->setHiddenBlock({"Via Roma 1, Asti", "Vettore", "Scatole", "Franco", "Vendita", "3"});
        Control(i.editor(), "txtDesc01")->setFocus();
        // Typed keys, so the description field takes the € and à. They are stored as their
        // Windows-1252 bytes.
        TypeKeys(Control(i.editor(), "txtDesc01"), QString::fromUtf8("Olio 5W30 € à"));
        ControlAs<QCheckBox>(i.editor(), "chkSaldata")->setChecked(true);
        QVERIFY(i.click("imgAvanti_A"));
        i.fill("txtQuant07", "1");
        i.fill("txtPrezzo07", "10");
        ControlAs<QCheckBox>(i.editor(), "chkEs07")->setChecked(true);
        QVERIFY(i.click("cmdSalva"));
        QCOMPARE(i.takeMessage(), "information: " + MsgRecordInserted);
        QCOMPARE(i.text("lblPosizione"), QStringLiteral("5"));
        QCOMPARE(i.text("txtRiferimenti"), references);  // whole on screen
        QByteArray bytes = ReadFile(i.archive());
        // The file grows by exactly one record, and the four records before it are compared
        // unchanged.
        QCOMPARE(bytes.size(), 5 * kSize);
        const QByteArray fifth = bytes.mid(4 * kSize);
        QCOMPARE(bytes.left(4 * kSize), Archive(4));
        QCOMPARE(StoredField(fifth, NumFatt), QByteArray("5"));
        QCOMPARE(StoredField(fifth, Riferimenti), references.left(50).toLatin1());
        QCOMPARE(StoredField(fifth, Veicolo), QByteArray("Via Roma 1, Asti"));
        QCOMPARE(StoredField(fifth, Targa), QByteArray("3"));
        QCOMPARE(StoredField(fifth, Desc), ToCp1252(QString::fromUtf8("Olio 5W30 € à")));
        QCOMPARE(StoredField(fifth, Prezzo + 11 * 6), QByteArray("10,00"));
        QCOMPARE(fifth.mid(Es + 3 * 6, 3), "\x02" + kPaid);
        QCOMPARE(fifth.mid(Es + 3 * 5, 3), QByteArray("\x02No"));
        QCOMPARE(StoredField(fifth, TotFattura), QByteArray("10,00"));
        // The invoice's own paid flag uses the same three-byte form in the record's last three
        // bytes.
        QCOMPARE(fifth.mid(Saldata, 3), "\x02" + kPaid);

        // A second save of the shown record rewrites record 5 in place: the file stays five
        // records long and only the payment changes.
        i.fill("txtPagamento", "Bonifico");
        QVERIFY(i.click("cmdSalva"));
        QCOMPARE(i.takeMessage(), "information: " + MsgChangesSaved);
        bytes = ReadFile(i.archive());
        QCOMPARE(bytes.size(), 5 * kSize);
        QCOMPARE(StoredField(bytes.mid(4 * kSize), Pagamento), QByteArray("Bonifico"));
    }

    // A save whose totals do not read leaves the archive byte for byte as
    // it was and points at the failing line on its page.
    void failedCalculationWritesNothing()
    {
        // cmdUltimo shows record 2, so a failed save can be checked against both the bytes on disk
        // and the position shown.
        const QByteArray archive = Archive(2);
        Invoice i({}, archive);
        QVERIFY(i.click("cmdUltimo"));
        SetControlText(i.editor(), "txtQuant13", "1");
        SetControlText(i.editor(), "txtPrezzo13", "1,2,");
        QVERIFY(i.click("cmdSalva"));
        QCOMPARE(i.takeMessage(), "warning: " + MsgTotalsFailed(13));
        QCOMPARE(i.focused(), QStringLiteral("txtPrezzo13"));
        QCOMPARE(i.page(), QStringLiteral("grpPage03"));
        // The whole archive, byte for byte, is unchanged after the failed calculation.
        QCOMPARE(ReadFile(i.archive()), archive);
        QCOMPARE(i.text("lblPosizione"), QStringLiteral("2"));
    }

    // The arrows on three invoices, from a new invoice or from one shown.
    void navigation_data()
    {
        // The start arrow is clicked after cmdPrimo, unless it is cmdPrimo itself. An empty start
        // leaves the new blank invoice on view.
        QTest::addColumn<QString>("start");  // the arrow that shows the starting invoice, none: a new one
        QTest::addColumn<QString>("arrow");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("read");  // false: the unsaved change stays on screen
        // From a new invoice, first, previous and next all show record 1; only last jumps to
        // record 3.
        QTest::newRow("new, first") << "" << "cmdPrimo" << "1" << true;
        QTest::newRow("new, previous") << "" << "cmdIndietro" << "1" << true;
        QTest::newRow("new, next") << "" << "cmdAvanti" << "1" << true;
        QTest::newRow("new, last") << "" << "cmdUltimo" << "3" << true;
        QTest::newRow("2, previous") << "cmdAvanti" << "cmdIndietro" << "1" << true;
        QTest::newRow("2, next") << "cmdAvanti" << "cmdAvanti" << "3" << true;
        // Past either end the arrow reads no record, so the unsaved note survives and no message
        // appears.
        QTest::newRow("3, next reads nothing") << "cmdUltimo" << "cmdAvanti" << "3" << false;
        QTest::newRow("3, last reads it again") << "cmdUltimo" << "cmdUltimo" << "3" << true;
        QTest::newRow("1, previous reads nothing") << "cmdPrimo" << "cmdIndietro" << "1" << false;
        QTest::newRow("1, first reads it again") << "cmdPrimo" << "cmdPrimo" << "1" << true;
    }
    void navigation()
    {
        QFETCH(QString, start);
        QFETCH(QString, arrow);
        QFETCH(QString, shown);
        QFETCH(bool, read);
        // Record 1 carries a padded issuer to check trimming, record 2 an unknown paid flag,
        // record 3 "No". Numbers 1 to 3 match the positions.
        const QByteArray archive = InvoiceRecord("1", {{Ditta, "  Ditta Uno "}, {Saldata, kPaid}})
                                   + InvoiceRecord("2", {{Saldata, "??"}}) + InvoiceRecord("3", {{Saldata, "No"}});
        Invoice i({}, archive);
        // Moving to page 2 first checks that navigating keeps the page that was on view.
        QVERIFY(i.click("imgAvanti_A"));
        if (!start.isEmpty()) {
            QVERIFY(i.click("cmdPrimo"));
            if (start != u"cmdPrimo")
                QVERIFY(i.click(start));
        }
        // Set after reaching the start. Seeded records have an empty note, so a read empties it
        // and a refused move leaves "unsaved".
        SetControlText(i.editor(), "txtNote", "unsaved");
        QVERIFY(i.click(arrow));
        QCOMPARE(i.takeMessage(), QString());
        QCOMPARE(i.text("lblPosizione"), shown);
        QCOMPARE(i.text("txtNumFatt"), shown);
        // The page on view is checked after every arrow, and every row expects page 2 to remain.
        QCOMPARE(i.page(), QStringLiteral("grpPage02"));  // the page stays
        QCOMPARE(i.text("txtNote"), read ? QString() : QStringLiteral("unsaved"));
        // Only record 1 has an issuer. It is shown without the blanks around it.
        if (shown == u"1")
            QCOMPARE(i.text("txtDitta"), QStringLiteral("Ditta Uno"));
    }

    // A flag that is not "Sì" unticks its box, whatever the invoice before
    // it showed; the search's loader leaves lblPosizione to its caller.
    void loaderUnticksWhatIsNotYes()
    {
        // Both boxes are ticked first, so an untick can only come from the loader.
        Invoice i;
        ControlAs<QCheckBox>(i.editor(), "chkSaldata")->setChecked(true);
        ControlAs<QCheckBox>(i.editor(), "chkEs04")->setChecked(true);
        const QByteArray bytes = InvoiceRecord("9", {{Saldata, "  "}, {Es + 3 * 3, "si"}, {Cliente, " Verdi "}});
        // The record is decoded and shown directly, not reached through an arrow, so no position
        // is set.
        i.editor()->ShowInvoiceRecord(TSchedaDocumento().decode(bytes));
        QVERIFY(!ControlAs<QCheckBox>(i.editor(), "chkSaldata")->isChecked());
        QVERIFY(!ControlAs<QCheckBox>(i.editor(), "chkEs04")->isChecked());
        QCOMPARE(i.text("txtCliente"), QStringLiteral("Verdi"));
        QCOMPARE(i.text("lblPosizione"), QString());
    }

    // An archive that cannot be reached (a folder stands in its place, or
    // no year was handed over) is reported in each command's own box, and
    // the window stays as it was.
    void unreachableArchive_data()
    {
        // Two ways of losing the archive, each crossed with six commands, give twelve rows. The
        // box column is the message kind each command uses.
        QTest::addColumn<QString>("fileLabel");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        // "folder" puts a directory where 2026.fat should be. "empty" blanks lblFile so no path is
        // handed over.
        for (const char* label : {"folder", "empty"}) {
            for (auto [command, box] : {std::pair{"cmdNuovo", "error"}, {"cmdSalva", "warning"},
                                        {"cmdPrimo", "warning"}, {"cmdIndietro", "error"}, {"cmdAvanti", "error"},
                                        {"cmdUltimo", "error"}})
                QTest::addRow("%s, %s", label, command) << label << command << box;
        }
    }
    void unreachableArchive()
    {
        QFETCH(QString, fileLabel);
        QFETCH(QString, command);
        QFETCH(QString, box);
        Invoice i;
        if (fileLabel == u"folder")
            QVERIFY(QDir().mkpath(i.archive()));
        else
            SetControlText(i.editor(), "lblFile", "  ");
        // With the required fields filled, cmdSalva gets past its checks and fails on the archive
        // like the others.
        i.fillRequired();
        QVERIFY(i.click(command));
        QCOMPARE(i.takeMessage(), box + QStringLiteral(": ") + MsgArchiveAccess);
        // The filled fields stay on screen and no position is shown, whichever command was
        // clicked.
        QCOMPARE(i.texts({"txtCliente", "txtNumFatt", "lblPosizione"}), (QStringList{"Rossi", "1", ""}));
        // No file of any kind appears in the session folder, hidden files included.
        QCOMPARE(QDir(i.seam()->folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        // The blank label must not lead to a .fat file in the working directory either.
        QCOMPARE(QDir::current().entryList({"*.fat"}, QDir::Files), QStringList());
    }

    void emptyArchiveSaysSo()
    {
        // No archive is seeded, so cmdUltimo meets a missing file.
        Invoice i;
        QVERIFY(i.click("cmdUltimo"));
        QCOMPARE(i.takeMessage(), "information: " + MsgArchiveEmpty);
        QCOMPARE(ReadFile(i.archive()), QByteArray());
        // The missing archive is created as an empty regular file before the empty message is
        // shown.
        QVERIFY(QFileInfo(i.archive()).isFile());
        QCOMPARE(i.text("lblPosizione"), QString());
    }

    // The invoice's description takes every character; a user's key in an
    // amount field empties the line amount and the totals, a paste too.
    void descriptionAndAmountKeys()
    {
        Invoice i;
        // Keys are typed one by one so the field's own key handling runs; the markup and accented
        // characters all stay.
        auto* desc = ControlAs<QLineEdit>(i.editor(), "txtDesc01");
        desc->setFocus();
        TypeKeys(desc, QString::fromUtf8("&<>£é/"));
        QCOMPARE(i.text("txtDesc01"), QString::fromUtf8("&<>£é/"));
        SetControlText(i.editor(), "txtQuant01", "1");
        SetControlText(i.editor(), "txtPrezzo01", "4");
        // 1 at 4 gives 4,00 once Calcola runs.
        QVERIFY(i.click("cmdCalcola"));
        QCOMPARE(i.text("txtImporto01"), QStringLiteral("4,00"));
        auto* price = ControlAs<QLineEdit>(i.editor(), "txtPrezzo01");
        price->setFocus();
        // The cursor goes to the end without selecting, so the Tab below changes no text.
        price->end(false);
        QTest::keyClick(price, Qt::Key_Tab);
        // Tab leaves the amount standing.
        QCOMPARE(i.text("txtImporto01"), QStringLiteral("4,00"));
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        price->setFocus();
        // A paste changes the text without any key being typed, yet it still clears the line
        // amount and all five totals.
        price->paste();
        QCOMPARE(i.text("txtImporto01"), QString());
        QCOMPARE(i.texts(kPricedTotals), QStringList(5, QString()));
        QVERIFY(i.click("cmdCalcola"));
        // After recalculating, Home changes nothing in the text, yet it clears the line amount
        // again.
        QTest::keyClick(price, Qt::Key_Home);
        QCOMPARE(i.text("txtImporto01"), QString());
    }

    // Of the prices only line 2's shrinks to ten characters on any key
    // released in it; text the program wrote elsewhere stays whole.
    void priceOfLineTwoCut_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("left");
        QTest::newRow("line 2") << "txtPrezzo02" << "1234567,89";
        QTest::newRow("line 1") << "txtPrezzo01" << "1234567,8912";
        QTest::newRow("line 12") << "txtPrezzo12" << "1234567,8912";
        QTest::newRow("discount of line 2") << "txtPercSconto02" << "1234567,8912";
    }
    void priceOfLineTwoCut()
    {
        QFETCH(QString, control);
        QFETCH(QString, left);
        Invoice i;
        if (control.endsWith(u"12"))
            QVERIFY(i.click("imgAvanti_A") && i.click("imgAvanti_B"));
        SetControlText(i.editor(), control, QStringLiteral("1234567,8912"));
        QWidget* field = Control(i.editor(), control);
        field->setFocus();
        // End moves the cursor without editing, so any cut comes from the key release itself.
        QTest::keyClick(field, Qt::Key_End);
        QCOMPARE(i.text(control), left);
    }

    // Tab runs through the header, the page on view when it is page 1, the
    // rate, Calcola, the note and the paid flag, then the other pages.
    void tabRoad_data()
    {
        // Each row: the page on view, the control focused, and where one Tab leads from it.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("IBAN to line 1") << 1 << "txtIban" << "txtQuant01";
        QTest::newRow("line 5 to the rate") << 1 << "chkEs05" << "txtPercIva";
        // The block button wraps back to the invoice number, closing the loop.
        QTest::newRow("block button to the number") << 1 << "cmdDatiComputer" << "txtNumFatt";
        QTest::newRow("page 2: IBAN to the rate") << 2 << "txtIban" << "txtPercIva";
        QTest::newRow("page 2: paid flag to line 6") << 2 << "chkSaldata" << "txtQuant06";
    }
    void tabRoad()
    {
        QFETCH(int, page);
        QFETCH(QString, from);
        QFETCH(QString, to);
        Invoice i;
        if (page == 2)
            QVERIFY(i.click("imgAvanti_A"));
        Control(i.editor(), from)->setFocus();
        QCOMPARE(i.focused(), from);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(i.focused(), to);
    }

    // Each row is named after the control the pointer moves onto.
    void hints_data()
    {
        // The data tag is the control's object name, read back in hints. panCliente expects an
        // empty hint.
        QTest::addColumn<QString>("hint");
        const QList<std::pair<const char*, const char*>> rows = {
            {"cmdNuovo", "Predispone la schermata per l'emissione di una nuova fattura proforma."},
            {"cmdSalva", "Salva o aggiorna la fattura proforma corrente."},
            {"cmdNumerazione", "Imposta il numero iniziale per la numerazione delle fatture proforma."},
            {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del trasporto."},
            {"cmdImpOrdine", "Importa i dati dall'archivio dei preventivi."},
            {"cmdImpDDT", "Importa i dati dall'archivio dei DDT."},
            {"cmdTrova", "Trova una fattura proforma in archivio."},
            {"cmdSospese", "Visualizza il riepilogo delle fatture proforma non saldate."},
            {"cmdRiepMensile", "Visualizza il riepilogo mensile delle fatture proforma emesse."},
            {"cmdRiepTrimestrale", "Visualizza il riepilogo trimestrale delle fatture proforma emesse."},
            {"cmdRiepAnnuale", "Visualizza il riepilogo annuale delle fatture proforma emesse."},
            {"cmdEsporta", "Esporta le fatture proforma in archivio in un file di Microsoft Excel."},
            {"cmdStampa", "Stampa la fattura proforma corrente."},
            {"cmdAnteprima", "Visualizza l'anteprima di stampa della fattura proforma corrente."},
            {"cmdPDF", "Esporta la fattura proforma corrente in formato PDF."},
            {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
            {"cmdEsci", "Esci da questa schermata di lavoro."},
            {"cmdPrimo", "Visualizza la prima fattura proforma in archivio."},
            {"cmdIndietro", "Visualizza la fattura proforma precedente in archivio."},
            {"cmdAvanti", "Visualizza la fattura proforma successiva in archivio."},
            {"cmdUltimo", "Visualizza l'ultima fattura proforma in archivio."},
            {"impCliente", "Importa i dati del cliente dall'archivio anagrafico."},
            {"chkSaldata", "Contrassegna come fattura saldata."},
            {"btnLogo", "Carica il logo della Ditta emittente."},
            {"impOggi", "Inserisci la data corrente."},
            {"impMag30", "Importa i dati dell'articolo dal magazzino."},
            {"panCliente", ""},
        };
        for (const auto& [control, hint] : rows)
            QTest::newRow(control) << QString::fromUtf8(hint);
    }
    void hints()
    {
        QFETCH(QString, hint);
        Invoice i;
        // The pointer enters the window first, so the hint checked comes only from the control
        // entered next.
        PointerEnters(i.editor());
        // The row's name doubles as the control to point at.
        PointerEnters(Control(i.editor(), QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(i.text("panInfo"), hint);
    }

    // The window and its 74 backgrounds: pointing at any of them empties
    // the hint line a command wrote.
    void backgroundsEmptyTheHint()
    {
        Invoice i;
        // 20 named backgrounds, plus four per page for six pages (24) and 30 line-amount shapes,
        // make 74.
        QStringList backgrounds{"panContainer", "shpContainer", "shpSezione01", "panDitta", "panCliente",
                                "panNumFattura", "shpNumFattura", "shpTotImponibile", "shpTotImposta", "shpTotIva",
                                "shpTotEsente", "shpTotFattura", "shpNuovo", "shpImporta", "shpStampa", "shpRecord",
                                "shpNumerazione", "shpRiepiloghi", "shpEsci", "shpInfo"};
        for (int k = 1; k <= 6; ++k) {
            const QChar letter(u'A' + k - 1);
            backgrounds << QStringLiteral("grpPage") + TwoDigits(k) << QStringLiteral("shpIndietro_") + letter
                        << QStringLiteral("shpAvanti_") + letter << QStringLiteral("titProdotti_") + letter;
        }
        for (int n = 1; n <= 30; ++n)
            backgrounds << Line("shpImporto", n);
        QCOMPARE(backgrounds.size(), 74);
        for (const QString& name : backgrounds) {
            QWidget* background = Control(i.editor(), name);
            QVERIFY2(background, qPrintable(name));
            // Before each background, cmdNuovo writes a hint, so an empty panInfo shows that the
            // background cleared it.
            PointerEnters(Control(i.editor(), "cmdNuovo"));
            QVERIFY(!i.text("panInfo").isEmpty());
            PointerEnters(background);
            QVERIFY2(i.text("panInfo").isEmpty(), qPrintable(name));
        }
        // The window itself also clears a command's hint.
        PointerEnters(Control(i.editor(), "cmdNuovo"));
        PointerEnters(i.editor());
        QCOMPARE(i.text("panInfo"), QString());
    }

    // Each command hands its dialog the caller tag and the prefill of its row.
    void openers_data()
    {
        // read lists the dialog controls to read, and the caption is appended after them. handed
        // is the expected result in the same order.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("read");  // controls of the dialog, then the caption
        QTest::addColumn<QStringList>("handed");
        // Every row expects an empty caption, except numbering, whose dialog gets its own.
        const QString title = QStringLiteral("");
        QTest::newRow("numbering") << "cmdNumerazione" << "TfrmNumerazioneFat" << QStringList{"lblMemory"}
                                   << QStringList{"fatture", " Impostazione inizio numerazione fatture"};
        // The hidden block reaches the transport dialog trimmed (" Via Po " becomes "Via Po"), the
        // empty third value included.
        QTest::newRow("transport data")
            << "cmdDatiComputer" << "TfrmDatiFattura"
            << QStringList{"lblMemory", "txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione",
                           "txtAlimentazione", "txtTarga"}
            << QStringList{"fatture", "Via Po", "Vettore", "", "Franco", "Vendita", "2", title};
        QTest::newRow("quote import") << "cmdImpOrdine" << "TfrmImportaPreventivi" << QStringList{"lblMemory"}
                                      << QStringList{"fatture", title};
        QTest::newRow("DDT import") << "cmdImpDDT" << "TfrmImportaDDT" << QStringList{"lblMemory"}
                                    << QStringList{"fatture", title};
        QTest::newRow("search") << "cmdTrova" << "TfrmTrovaFatture" << QStringList{"lblMemory"}
                                << QStringList{"fatture", title};
        // The unpaid list and the export get an empty lblMemory, unlike the "fatture" tag of the
        // other dialogs.
        QTest::newRow("unpaid list") << "cmdSospese" << "TfrmSospese" << QStringList{"lblMemory"}
                                     << QStringList{"", title};
        // Monthly and quarterly get the year trimmed from " 2026 ", while yearly's lblAnno stays
        // empty.
        QTest::newRow("monthly") << "cmdRiepMensile" << "TfrmRiepMensile" << QStringList{"lblMemory", "lblAnno"}
                                 << QStringList{"", "2026", title};
        QTest::newRow("quarterly") << "cmdRiepTrimestrale" << "TfrmRiepTrimestrale" << QStringList{"lblAnno"}
                                   << QStringList{"2026", title};
        QTest::newRow("yearly") << "cmdRiepAnnuale" << "TfrmRiepAnnuale" << QStringList{"lblAnno"}
                                << QStringList{"", title};
        QTest::newRow("export") << "cmdEsporta" << "TfrmExpFatture" << QStringList{"lblMemory"}
                                << QStringList{"", title};
        QTest::newRow("print") << "cmdStampa" << "TfrmStampaFat" << QStringList{} << QStringList{title};
        QTest::newRow("preview") << "cmdAnteprima" << "TfrmAnteprimaFat" << QStringList{} << QStringList{title};
        QTest::newRow("PDF") << "cmdPDF" << "TfrmCrea_PDF_Fat" << QStringList{} << QStringList{title};
        QTest::newRow("article of line 7") << "impMag07" << "TfrmImportaMagazzino"
                                           << QStringList{"lblMemory", "txtQuant"}
                                           << QStringList{"fat_art_07", "3,5", title};
        QTest::newRow("article of line 8, blank quantity")
            << "impMag08" << "TfrmImportaMagazzino" << QStringList{"lblMemory", "txtQuant"}
            << QStringList{"fat_art_08", "0", title};
    }
    void openers()
    {
        QFETCH(QString, command);
        QFETCH(QString, dialog);
        QFETCH(QStringList, read);
        QFETCH(QStringList, handed);
        // OpenedDialogs replaces every dialog with a bare one, so nothing beyond the handed values
        // runs.
        Invoice i({}, {}, [] { return new OpenedDialogs; });
        SetControlText(i.editor(), "lblAnno", " 2026 ");
        i.editor()->setHiddenBlock({" Via Po ", "Vettore", "", "Franco", "Vendita", "2"});
        SetControlText(i.editor(), "txtQuant07", " 3,5 ");
        SetControlText(i.editor(), "txtQuant08", "   ");
        if (command.startsWith(u"impMag"))
            QVERIFY(i.click("imgAvanti_A"));
        QStringList seen;
        // Reads the dialog while it is open, then accepts it. The editor must do nothing with the
        // acceptance, as checked on the last line.
        i.seam()->onModal([&](QDialog* d) {
            for (const QString& c : read)
                seen << ControlText(d, c);
            seen << d->windowTitle();
            return int(QDialog::Accepted);
        });
        QVERIFY(i.click(command));
        // Exactly one modal, named after the dialog, and no message box around it.
        QCOMPARE(i.seam()->modals.size(), 1);
        QCOMPARE(i.seam()->modals.value(0).name, dialog);
        QCOMPARE(seen, handed);
        QCOMPARE(i.takeMessage(), QString());
        QCOMPARE(i.text("txtQuant07"), QStringLiteral(" 3,5 "));  // nothing done after the dialog
    }

    // Every command opens the dialog its row names, and that dialog alone,
    // with no message before it.
    void everyCommandOpensItsDialog()
    {
        // The default factory builds the real dialogs; the seam records each one as it opens.
        Invoice i;
        QStringList opened;
        QStringList expected;
        for (const InvoiceOpener& o : TfrmFatture::Openers) {
            QVERIFY2(o.make, o.dialog);
            QVERIFY(i.click(QLatin1String(o.control) + (qstrcmp(o.control, "impMag") == 0 ? "01" : "")));
            // Modal names are dialog class names without their leading T.
            expected << QString::fromLatin1(o.dialog).mid(1);  // TfrmSospese: frmSospese
        }
        for (const RecordingSeam::Modal& m : i.seam()->modals)
            opened << m.name;
        QCOMPARE(opened, expected);
        QCOMPARE(i.takeMessage(), QString());
    }

    // Closing the invoice editor stores the issuer of the invoice last shown,
    // trimmed; the quote editor shown next offers the same thirteen values.
    void issuerBlockSharedWithTheQuote()
    {
        // The settings name Officina Uno for a new invoice, while the archive's record 1 carries a
        // padded Officina Due.
        const QList<std::pair<int, QByteArray>> issuer = {{Ditta, " Officina Due "}, {Pagamento, "Contanti"}};
        Invoice i("[Ditta Emittente]\r\nNome=Officina Uno\r\nAliquota Iva=22\r\n",
                  InvoiceRecord("1", issuer));
        QCOMPARE(i.text("txtDitta"), QStringLiteral("Officina Uno"));
        // Showing record 1 replaces the issuer from the settings with the record's, trimmed.
        QVERIFY(i.click("cmdPrimo"));
        // A padded lowercase IBAN is written to Numerazione.ini as "IT60X", trimmed and
        // uppercased, on close.
        i.fill("txtIban", " it60x ");
        const QStringList controls{"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                                   "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtPagamento",
                                   "txtBanca", "txtIban", "txtPercIva"};
        const QStringList stored = i.texts(controls);
        QCOMPARE(stored.first(), QStringLiteral("Officina Due"));
        i.editor()->close();
        // The settings file the session seeded is rewritten on close, with the IBAN line in CRLF
        // form.
        QVERIFY(ReadFile(i.path("Numerazione.ini")).contains("Iban=IT60X\r\n"));
        // The quote editor is built after the close, so it can only read the values the invoice
        // editor stored.
        TfrmPreventiviBrevi quote;
        quote.show();
        QStringList offered;
        for (const QString& c : controls)
            offered << ControlText(&quote, c);
        QCOMPARE(offered, stored);
    }

    void helpOfEightParagraphs()
    {
        Invoice i;
        QStringList shown;
        // The help dialog's title label and text are captured, then the dialog is rejected.
        i.seam()->onModal([&](QDialog* d) {
            shown << ControlText(d, "lblTitolo") << ControlText(d, "txtGuida");
            return int(QDialog::Rejected);
        });
        QVERIFY(i.click("cmdGuida"));
        QCOMPARE(shown.value(0), QStringLiteral("Applicazione Emissione fatture proforma."));
        // Splitting on runs of CR and LF drops empty pieces, so blank lines between paragraphs do
        // not count. Index 5 is the sixth paragraph.
        const QStringList paragraphs = shown.value(1).split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        QCOMPARE(paragraphs.size(), 8);
        QCOMPARE(paragraphs.at(5), QString::fromUtf8("La casella Saldata va spuntata quando la fattura proforma è "
                                                     "stata saldata dal cliente. E' anche possibile applicare una "
                                                     "percentuale di sconto ad ogni articolo riportato nel "
                                                     "documento."));
    }
};

// Generates main() for the test class; the moc include below supplies the Q_OBJECT code for
// TestFatture.
QTEST_MAIN(TestFatture)
#include "tst_fatture.moc"
