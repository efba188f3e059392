// The invoice's dialogs that edit it in place, opened from the invoice
// editor as its user opens them: the transport data written into its hidden
// labels and from there into the year archive by Salva, the numbering kept
// in the section "Numerazione Fatture" of "Numerazione.ini" with the year
// after the number, and the article import of a line with its withdrawal
// from "Magazzino.pro".
#include "articlefixture.h"
#include "editorlists.h"
#include "fixtures.h"
#include "listsession.h"
#include "pricedsession.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "invoices/datifattura.h"
#include "invoices/fatture.h"
#include "core/schedaarticolo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Exercises the invoice editor's in-place dialogs: the transport data dialog, the numbering dialog
// and the warehouse article import. Each test builds its own Session on a fixed clock, optionally
// seeding files, then queues a callback with onDialog and clicks the editor button that opens the
// dialog. The callback acts inside the modal dialog, and the assertions run after the click
// returns. kLabels and kEdits pair by index: the hidden label at index i on the editor feeds the
// edit at index i in the dialog and takes its value back.
const QStringList kLabels = {"memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione",
                             "memTarga"};
// The order here is also the order the tests expect Enter to walk through the six edits.
const QStringList kEdits = {"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione",
                            "txtTarga"};
// Compared whole against the warning shown when the import's quantity is empty.
const QString kBadValues = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nControllare la quantit\u00E0 da scaricare e la giacenza "
    "dell'articolo.");

// The invoice editor as the year menu leaves it, on the year archive of the
// clock's year, registered as the one invoice editor the dialogs write into.
class Session : public PricedSession {
public:
    // The setup lambda names the year archive and the year label from the clock's year, so Clock()
    // gives "2026.fat" and "2026". It then registers the editor under kTfrmFatture, where the
    // dialogs look for the one invoice editor they write into.
    explicit Session(const QDateTime& clock, const QList<std::pair<QString, QByteArray>>& files = {})
        : PricedSession(clock, [] { return new TfrmFatture; }, files, [clock](DocumentEditor* e) {
              const QString year = QString::number(clock.date().year());
              SetControlText(e, "lblFile", ProgramFolder() + year + QStringLiteral(".fat"));
              SetControlText(e, "lblAnno", year);
              windows().put(QLatin1String(kTfrmFatture), e);
          })
    {
    }
    // Clears the registration so a later session never finds this destroyed editor there.
    ~Session() { windows().put(QLatin1String(kTfrmFatture), nullptr); }

    // The cast holds because the factory passed to PricedSession always builds a TfrmFatture.
    TfrmFatture* editor() const { return static_cast<TfrmFatture*>(document()); }
    // Follows the seam's clock when called, not the clock the session was built with, so it names
    // another file after the clock moves.
    QString archive() const { return path(QString::number(seam()->clock.date().year()) + QStringLiteral(".fat")); }
    // Must come before the click that opens the dialog, since the click returns only once the
    // modal dialog closes.
    void onDialog(std::function<void(QDialog*)> user) { OnActiveDialog(seam(), std::move(user)); }
};

// The year parameter lets tests cross a year boundary while keeping the same day and time.
QDateTime Clock(int year = 2026)
{
    return QDateTime(QDate(year, 3, 4), QTime(9, 5));
}

// Concatenates records numbered 1 to invoices, so Archive(11) holds eleven records and the next
// new number counts on from them to 12; zero gives an empty archive.
QByteArray Archive(int invoices)
{
    QByteArray bytes;
    for (int n = 1; n <= invoices; ++n)
        bytes += EncodedRecord(TSchedaDocumento(), {{"NumFatt", QString::number(n)}, {"Cliente", "Rossi"}});
    return bytes;
}

// The three texts of one invoice line: code, description, price.
QStringList LineTexts(const Session& s, int line)
{
    // Code, description and price, in the same order as the imported texts compared in
    // articleImport.
    return s.texts({Line("txtCodice", line), Line("txtDesc", line), Line("txtPrezzo", line)});
}

}  // namespace

// Each slot creates its own Session; the only state carried between slots is the window registry,
// which Session's destructor resets.
class TestDatiFattura : public QObject {
    Q_OBJECT

private slots:
    // Runs ExpectScriptUsed after every test function, including each data row.
    void cleanup() { ExpectScriptUsed(); }

    // Prefilled trimmed from the hidden labels, Enter round the six, the
    // lengths of their record fields, no upper-casing; written back trimmed,
    // and stored by Salva.
    void transportDataAppliedAndSaved()
    {
        Session s(Clock());
        // Each label holds its own name padded with two blanks, so a trimmed prefill reads back
        // exactly as kLabels.
        for (const QString& l : kLabels)
            SetControlText(s.editor(), l, "  " + l + "  ");
        QStringList prefilled;
        QStringList captions;
        QList<int> lengths;
        QStringList ring;
        QString focus;
        QString typed;
        // Everything is read before the first edit, so the prefill and lengths reflect the dialog
        // as it opened.
        s.onDialog([&](QDialog* d) {
            focus = d->focusWidget()->objectName();
            // Only unnamed labels are collected, which keeps named controls out of the caption
            // list.
            for (const QLabel* l : d->findChildren<QLabel*>())
                if (l->objectName().isEmpty())
                    captions << l->text();
            for (const QString& e : kEdits) {
                prefilled << ControlText(d, e);
                lengths << ControlAs<QLineEdit>(d, e)->maxLength();
            }
            // Starting on txtVeicolo, seven Enters visit the five following edits, wrap to
            // txtVeicolo and then reach txtMarca, giving kEdits.mid(1) + kEdits.mid(0, 2).
            for (int i = 0; i < 7; ++i) {
                QTest::keyClick(d->focusWidget(), Qt::Key_Return);
                ring << d->focusWidget()->objectName();
            }
            // Blanks around the text are expected to be dropped when applied, not while typing.
            Retype(d, "txtVeicolo", "  Via Po 1, Asti  ");
            // Lower case stays as typed, which the check on typed confirms.
            Retype(d, "txtTarga", "tre colli");
            typed = ControlText(d, "txtTarga");
            // Thirty-five characters into an edit whose max length is 30 leave thirty, which is
            // what reaches the label.
            Retype(d, "txtImmatricolazione", QString(35, u'f'));
            // An empty edit empties its label rather than keeping the old value.
            Retype(d, "txtColore", "");
            Click(d, "btnApplica");
        });
        QVERIFY(s.click("cmdDatiComputer"));
        QCOMPARE(s.seam()->modals.value(0).name, QStringLiteral("frmDatiFattura"));
        QCOMPARE(s.seam()->modals.value(0).caption, QStringLiteral(" Altre informazioni"));
        QCOMPARE(focus, QStringLiteral("txtVeicolo"));
        QCOMPARE(captions, (QStringList{"Destinazione merce:", "Vettore:", "Aspetto esteriore dei beni:", "Porto:",
                                        "Causale del trasporto:", "Numero colli:"}));
        QCOMPARE(prefilled, kLabels);
        QCOMPARE(lengths, (QList<int>{50, 50, 50, 30, 50, 30}));
        QCOMPARE(ring, kEdits.mid(1) + kEdits.mid(0, 2));
        QCOMPARE(typed, QStringLiteral("tre colli"));
        // Marca and Alimentazione were never retyped, so they keep their prefilled text, trimmed.
        QCOMPARE(s.texts(kLabels), (QStringList{"Via Po 1, Asti", "memMarca", "", QString(30, u'f'),
                                                "memAlimentazione", "tre colli"}));

        // Applying saved nothing; Salva carries the six into the record.
        QVERIFY(!QFile::exists(s.archive()));
        // Customer, number and date are set so Salva has the fields it requires before it writes
        // the record.
        SetControlText(s.editor(), "txtCliente", "Rossi");
        SetControlText(s.editor(), "txtNumFatt", "1");
        SetControlText(s.editor(), "txtData", "04/03/2026");
        QVERIFY(s.click("cmdSalva"));
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        const Record stored = TSchedaDocumento().decode(ReadFile(s.archive()));
        QStringList fields;
        // Read in kLabels order, so the list compares directly with the labels' texts.
        for (const char* f : {"Veicolo", "Marca", "Colore", "Immatricolazione", "Alimentazione", "Targa"})
            fields << stored.value(QLatin1String(f));
        QCOMPARE(fields, s.texts(kLabels));
    }

    // A new invoice opens the six edits empty.
    void newInvoiceOpensEmpty()
    {
        Session s(Clock());
        // A filled hidden block that cmdNuovo must clear before the dialog reads it.
        s.editor()->setHiddenBlock({"a", "b", "c", "d", "e", "f"});
        QVERIFY(s.click("cmdNuovo"));
        QStringList prefilled;
        s.onDialog([&](QDialog* d) {
            for (const QString& e : kEdits)
                prefilled << ControlText(d, e);
            Click(d, "btnAnnulla");
        });
        QVERIFY(s.click("cmdDatiComputer"));
        QCOMPARE(prefilled, QStringList(6, QString()));
    }

    void transportDataNotApplied_data()
    {
        // A null tag opens the dialog through cmdDatiComputer; any other tag builds the dialog
        // directly with that text in lblMemory.
        QTest::addColumn<QString>("tag");  // null: through the editor's button
        QTest::addColumn<QString>("button");
        QTest::newRow("Annulla after editing") << QString() << "btnAnnulla";
        // Applica with a tag that differs from the expected one must leave the labels as they
        // were.
        QTest::newRow("case counts") << "Fatture" << "btnApplica";
        QTest::newRow("the quote's tag") << "preventivi_pb" << "btnApplica";
    }

    void transportDataNotApplied()
    {
        QFETCH(QString, tag);
        QFETCH(QString, button);
        Session s(Clock());
        // Known values, so any write-back from the dialog would show in the final comparison.
        s.editor()->setHiddenBlock({"Via Po", "Bartolini", "Scatole", "Franco", "Vendita", "2"});
        bool closed = false;
        s.onDialog([&](QDialog* d) {
            Retype(d, "txtMarca", "Altro vettore");
            Retype(d, "txtTarga", "");
            Click(d, button);
            // Checked inside the callback because the dialog is gone once the modal run returns.
            closed = !d->isVisible();
        });
        if (tag.isNull()) {
            QVERIFY(s.click("cmdDatiComputer"));
        } else {
            const std::unique_ptr<QDialog> d = MakeDatiFattura(*s.editor());
            SetControlText(d.get(), "lblMemory", tag);
            RunModal(d.get());
        }
        QVERIFY(closed);
        // Neither the cleared txtTarga nor the retyped txtMarca reached the labels.
        QCOMPARE(s.texts(kLabels), (QStringList{"Via Po", "Bartolini", "Scatole", "Franco", "Vendita", "2"}));
    }

    // What the dialog shows of the invoices' section, what the user does in
    // it and the file it leaves: the other sections kept, both entries
    // written in one save.
    void numbering_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("typed");  // null: the start left as shown
        QTest::addColumn<bool>("tick");      // click the box
        QTest::addColumn<QString>("button");
        QTest::addColumn<QByteArray>("after");
        const QByteArray section = "[Numerazione Fatture]\r\n";
        const QByteArray lavoro = "[Numerazione Schede Lavoro]\r\nInizio=12\r\n";
        // With no file at all, the dialog shows 1 unticked and Applica writes the whole section
        // with both entries.
        QTest::newRow("no file: 1 unticked, Applica writes 1 and No")
            << QByteArray() << "1" << false << QString() << false << "btnApplica"
            << section + "Inizio=1\r\nIndicazione Anno Solare=No\r\n";
        // The start is shown as the stored text but written back as a number, so leading zeros are
        // lost.
        QTest::newRow("007 shown as stored, stored as 7")
            << section + "Inizio=007\r\nIndicazione Anno Solare=S\xEC\r\n" << "007" << true << QString() << false
            << "btnApplica" << section + "Inizio=7\r\nIndicazione Anno Solare=S\xEC\r\n";
        // The other kind's section stays ahead of the invoices' one, and a typed 0 is kept rather
        // than replaced by 1.
        QTest::newRow("typed 0 stays 0, box ticked, other kinds kept")
            << lavoro + section + "Inizio=5\r\n" << "5" << false << "0" << true << "btnApplica"
            << lavoro + section + "Inizio=0\r\nIndicazione Anno Solare=S\xEC\r\n";
        // A variant spelling of the year entry leaves the box unticked, so Applica writes No.
        QTest::newRow("only Sì ticks")
            << section + "Inizio=3\r\nIndicazione Anno Solare=s\xEC\r\n" << "3" << false << QString() << false
            << "btnApplica" << section + "Inizio=3\r\nIndicazione Anno Solare=No\r\n";
        // A blank start is shown as 1, and ticking the box writes the positive entry.
        QTest::newRow("blank start shows 1") << section + "Inizio= \r\n" << "1" << false << QString() << true
                                             << "btnApplica"
                                             << section + "Inizio=1\r\nIndicazione Anno Solare=S\xEC\r\n";
        // Annulla leaves the file byte for byte as seeded, even after typing and ticking.
        QTest::newRow("Annulla writes nothing")
            << lavoro + section + "Inizio=5\r\n" << "5" << false << "9" << true << "btnAnnulla"
            << lavoro + section + "Inizio=5\r\n";
    }

    void numbering()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, shown);
        QFETCH(bool, ticked);
        QFETCH(QString, typed);
        QFETCH(bool, tick);
        QFETCH(QString, button);
        QFETCH(QByteArray, after);
        Session s(Clock(), {{"Numerazione.ini", ini}});
        QString start;
        // Starts opposite to the expected state, so a callback that never ran fails the
        // comparison.
        bool box = !ticked;
        QString caption;
        QString group;
        QSize size;
        s.onDialog([&](QDialog* d) {
            start = ControlText(d, "txtInizio");
            box = ControlAs<QCheckBox>(d, "chkTipo")->isChecked();
            caption = ControlText(d, "chkTipo");
            group = ControlAs<QGroupBox>(d, "grpNumerazione")->title();
            size = d->size();
            if (!typed.isNull())
                Retype(d, "txtInizio", typed);
            if (tick)
                Click(d, "chkTipo");
            Click(d, button);
            // Both buttons are expected to close the dialog.
            QVERIFY(!d->isVisible());
        });
        QVERIFY(s.click("cmdNumerazione"));
        QCOMPARE(s.seam()->modals.value(0).name, QStringLiteral("frmNumerazioneFat"));
        QCOMPARE(s.seam()->modals.value(0).caption, QStringLiteral(" Impostazione inizio numerazione fatture"));
        // The dialog's size is fixed and compared exactly.
        QCOMPARE(size, QSize(420, 373));
        QCOMPARE(group, QStringLiteral(" Inizia numerazione da: "));
        QCOMPARE(caption, QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"));
        QCOMPARE(start, shown);
        QCOMPARE(box, ticked);
        QCOMPARE(ReadFile(s.path("Numerazione.ini")), after);
        // Neither applying nor cancelling shows a message.
        QCOMPARE(s.takeMessage(), QString());
    }

    // The box applied decides the next new invoice's number: the year of
    // the day it is numbered, whatever the archive's year.
    void yearAfterTheNextNumber()
    {
        // Eleven records in the 2014 archive make the next number 12.
        Session s(Clock(2014), {{"2014.fat", Archive(11)}});
        // Clicks the box only when its state differs from the one wanted, then applies.
        const auto apply = [&s](bool changeTo) {
            s.onDialog([changeTo](QDialog* d) {
                if (ControlAs<QCheckBox>(d, "chkTipo")->isChecked() != changeTo)
                    Click(d, "chkTipo");
                Click(d, "btnApplica");
            });
            QVERIFY(s.click("cmdNumerazione"));
        };
        apply(true);
        QVERIFY(s.click("cmdNuovo"));
        QCOMPARE(s.text("txtNumFatt"), QStringLiteral("12/2014"));
        // Moving the clock changes the suffix but not the archive, so the count stays at eleven
        // and the number becomes 12/2015.
        s.seam()->clock = Clock(2015);
        QVERIFY(s.click("cmdNuovo"));
        QCOMPARE(s.text("txtNumFatt"), QStringLiteral("12/2015"));
        apply(false);
        // Applying the setting does not renumber the invoice already on screen.
        QCOMPARE(s.text("txtNumFatt"), QStringLiteral("12/2015"));  // a number on screen keeps its year
        QVERIFY(s.click("cmdNuovo"));
        QCOMPARE(s.text("txtNumFatt"), QStringLiteral("12"));
    }

    // Another tag: "1" and an empty box, nothing read or written.
    void numberingOtherTagIsInert()
    {
        // The invoices' section says to start from 5 with the year shown, which a non-matching tag
        // must ignore.
        const QByteArray ini = "[Numerazione Fatture]\r\nInizio=5\r\nIndicazione Anno Solare=S\xEC\r\n";
        Session s(Clock(), {{"Numerazione.ini", ini}});
        QString start;
        bool box = true;
        s.onDialog([&](QDialog* d) {
            start = ControlText(d, "txtInizio");
            box = ControlAs<QCheckBox>(d, "chkTipo")->isChecked();
            Retype(d, "txtInizio", "8");
            Click(d, "btnApplica");
        });
        // Built directly so lblMemory can carry a tag that differs only in case.
        const std::unique_ptr<QDialog> d = MakeNumerazioneFat(*s.editor());
        SetControlText(d.get(), "lblMemory", "FATTURE");
        RunModal(d.get());
        QCOMPARE(start, QStringLiteral("1"));
        QVERIFY(!box);
        // The file is unchanged although 8 was typed and Applica clicked.
        QCOMPARE(ReadFile(s.path("Numerazione.ini")), ini);
    }

    // The import of line 7 or 30 with the line's quantity proposed: what
    // reaches the invoice, what the warehouse keeps, and the refusals that
    // keep the dialog open with nothing changed.
    void articleImport_data()
    {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");  // null: the quantity proposed
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");  // a refusal: the dialog stays open
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("value");
        // The whole stock of 4 is withdrawn, leaving stock 0 and value 0,00, where it was 4 × 2,50
        // = 10,00.
        QTest::newRow("4 of 4 withdrawn") << 7 << QString() << "btnAggiorna" << QString() << "0" << "0,00";
        QTest::newRow("4,5 of 4 refused") << 7 << "4,5" << "btnAggiorna" << "warning: " + MsgQuantityOverStock
                                          << "4" << "10,00";
        QTest::newRow("empty quantity refused") << 7 << "" << "btnAggiorna" << "warning: " + kBadValues << "4"
                                                << "10,00";
        QTest::newRow("line 30, no withdrawal") << 30 << "3" << "btnNonAggiornare" << QString() << "4" << "10,00";
    }

    void articleImport()
    {
        QFETCH(int, line);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QFETCH(QString, stock);
        QFETCH(QString, value);
        const QByteArray warehouse =
            Image({"FLT-01", "Filtro olio motore, cartuccia per motori diesel common rail", "12,50", "2,50", "4",
                   "10,00"});
        Session s(Clock(), {{"Magazzino.pro", warehouse}});
        // The quantity field must still read the 4 set below after any import.
        const QString quantity = Line("txtQuant", line);
        for (int n : {line - 1, line, line == 30 ? 29 : line + 1})
            for (const char* c : {"txtCodice", "txtDesc", "txtPrezzo", "txtQuant"})
                SetControlText(s.editor(), Line(c, n), QStringLiteral("4"));
        for (int page = 1; page <= (line - 1) / 5; ++page)
            QVERIFY(s.click(QStringLiteral("imgAvanti_") + QChar(u'A' + page - 1)));
        QString tag;
        QString proposed;
        bool open = false;
        s.onDialog([&](QDialog* d) {
            tag = ControlText(d, "lblMemory");
            proposed = ControlText(d, "txtQuant");
            Click(d, "btnCerca");
            ClickRow(d, 0);
            if (!typed.isNull())
                Retype(d, "txtQuant", typed);
            Click(d, button);
            open = d->isVisible();
            // A refusal keeps the dialog open, so it is closed here for the modal run to return.
            if (open)
                Click(d, "btnChiudi");
        });
        QVERIFY(s.click(Line("impMag", line)));
        QCOMPARE(s.seam()->modals.value(0).name, QStringLiteral("frmImportaMagazzino"));
        QCOMPARE(s.seam()->modals.value(0).caption, QStringLiteral(" Importa articoli da magazzino"));
        // The tag carries the line in two digits, for example fat_art_07.
        QCOMPARE(tag, QStringLiteral("fat_art_") + TwoDigits(line));
        QCOMPARE(proposed, QStringLiteral("4"));
        QCOMPARE(s.takeMessage(), message);
        // The dialog stays open exactly when a message was shown.
        QCOMPARE(open, !message.isEmpty());
        const QByteArray after = ReadFile(s.path("Magazzino.pro"));
        QCOMPARE(FieldOf(after, "Giacenza"), stock);
        QCOMPARE(FieldOf(after, "Valore"), value);
        // With no withdrawal, the warehouse file must be byte-identical, not just equal in those
        // two fields.
        if (stock == u"4")
            QCOMPARE(after, warehouse);
        const QStringList imported{"FLT-01", "Filtro olio motore, cartuccia per motori diesel common rail", "12,50"};
        // A refusal leaves the line's three fields at 4; otherwise code, description and price are
        // imported.
        QCOMPARE(LineTexts(s, line), open ? QStringList(3, QStringLiteral("4")) : imported);
        QCOMPARE(s.text(quantity), QStringLiteral("4"));
        // The neighbouring lines never change, whichever row runs.
        for (int n : {line - 1, line == 30 ? 29 : line + 1})
            QCOMPARE(LineTexts(s, n), QStringList(3, QStringLiteral("4")));
    }
};

QTEST_MAIN(TestDatiFattura)
#include "tst_datifattura.moc"
