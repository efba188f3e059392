// The quote editor's small dialogs as its user meets them: the article
// import into a quote line with its stock withdrawal as bytes on disk, the
// numbering start kept in "Numerazione.ini" and the vehicle data written
// into the editor's hidden labels.
#include "articlefixture.h"
#include "fixtures.h"
#include "listsession.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "designs/hiddenblock.h"
#include "core/ini.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "designs/numerazionedoc.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "quotes/dativeicolo.h"
#include "quotes/preventivibrevi.h"
#include "core/schedaarticolo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Drives the quote editor's small dialogs through a RecordingSeam on a temporary folder: the
// warehouse import into a quote line with its stock withdrawal, the numbering-start dialog and the
// vehicle-data dialog. init installs the seam, deletes Magazzino.pro and Numerazione.ini, opens a
// fresh editor and registers it in the window registry; cleanup calls ExpectScriptUsed and
// unregisters the editor. Each test queues a script with OnListWindow or OnActiveDialog before the
// click that opens the window, and the script plays the user while that window is open. The test
// then compares bytes on disk and editor controls. TypeOver replaces a field's text by selecting,
// deleting and typing keys, so validators and length limits act as they would for a user.
void TypeOver(QWidget* window, const QString& control, const QString& text)
{
    auto* edit = ControlAs<QLineEdit>(window, control);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    TypeKeys(edit, text);
}

// The withdrawal test expects both values whole in the quote line, where the program sets them
// rather than the user typing them.
const QString kLongCode = QStringLiteral("COD-123456789-ABCDEFGHIJ");  // 24, the line keeps 20
const QString kLongDesc = QString(60, u'd');                           // 60, the line keeps 55

}  // namespace

class TestQuoteDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Installed anew in init for each test; every path is built on its folder.
    RecordingSeam* m_seam = nullptr;
    // Owned here so that cleanup can destroy the editor after taking it out of the registry.
    std::unique_ptr<TfrmPreventiviBrevi> m_editor;

    QString path(const QString& name) const { return m_seam->folder + name; }
    QString warehouse() const { return path("Magazzino.pro"); }
    // Records are counted from 1, so record 2 is the bytes from one record size up to two.
    QByteArray article(int n) const
    {
        const int size = TSchedaArticolo().size();
        return ReadFile(warehouse()).mid((n - 1) * size, size);
    }
    QString text(const QString& control) const { return ControlText(m_editor.get(), control); }
    void set(const QString& control, const QString& value) { SetControlText(m_editor.get(), control, value); }
    // The three fields an import writes for line n, named with a two-digit suffix.
    QStringList line(int n) const
    {
        const QString d = TwoDigits(n);
        return {text("txtCodice" + d), text("txtDesc" + d), text("txtPrezzo" + d)};
    }
    // The import of line n as its picture opens it; `session` plays the user.
    void import(int n, const std::function<void(ListWindow*)>& session)
    {
        // The session is registered first, because the list window it plays opens inside the
        // click.
        OnListWindow(m_seam, session);
        if (n <= 5)
            Click(m_editor.get(), "impMag" + TwoDigits(n));
        else
            m_editor->impMagClick(n);
    }
    // A null quantity leaves the dialog's proposed quantity as it is, while an empty one clears
    // it.
    static void searchAndPick(ListWindow* w, int row, const QString& quantity)
    {
        Click(w, "btnCerca");
        ClickRow(w, row);
        if (!quantity.isNull())
            TypeOver(w, "txtQuant", quantity);
    }
    void onDialog(std::function<void(QDialog*)> user) { OnActiveDialog(m_seam, std::move(user)); }
    // The start the dialog stores, read straight from the ini.
    QString storedStart() const
    {
        return IniRead(path("Numerazione.ini"), "Numerazione Preventivi Brevi", "Inizio");
    }

private slots:
    void init()
    {
        // One temporary folder serves all tests, so the two files are deleted to start each test
        // from nothing.
        m_seam = RecordingSeam::install(m_dir.path());
        for (const char* f : {"Magazzino.pro", "Numerazione.ini"})
            QFile::remove(path(QLatin1String(f)));
        m_editor = std::make_unique<TfrmPreventiviBrevi>();
        // The dialogs find the editor through the registry.
        windows().put(QLatin1String(kTfrmPreventiviBrevi), m_editor.get());
        m_editor->show();
        // Key clicks need the editor to be the active window.
        QApplication::setActiveWindow(m_editor.get());
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    }

    void cleanup()
    {
        ExpectScriptUsed();
        // The editor leaves the registry before it is destroyed.
        windows().put(QLatin1String(kTfrmPreventiviBrevi), nullptr);
        m_editor.reset();
    }

    // The withdrawal as bytes on disk; the line gets code, description and
    // price whole and keeps everything else.
    void withdrawal_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("newStock");
        QTest::addColumn<QString>("newValue");
        // Value is the new stock times the record's 12,50: 7 × 12,50 = 87,50 and 8,5 × 12,50 =
        // 106,25. Taking 0 leaves the stock at 10 but still writes 10 × 12,50 = 125,00.
        QTest::newRow("3 of 10 at 12,50") << "10" << "3" << "7" << "87,50";
        QTest::newRow("5 of 5") << "5" << "5" << "0" << "0,00";
        QTest::newRow("0 of 10 rewrites the value") << "10" << "0" << "10" << "125,00";
        QTest::newRow("1,5 of 10") << "10" << "1,5" << "8,5" << "106,25";
    }

    void withdrawal()
    {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(QString, newStock);
        QFETCH(QString, newValue);
        // Record 1 is the one picked; record 2 must come through byte for byte.
        WriteFile(warehouse(), Image({kLongCode, kLongDesc, "30,00", "12,50", stock, "", "scaffale 3"})
                                   + Image({"PST-02", "Pastiglie", "45,00", "20,00", "3"}));
        const QByteArray before = ReadFile(warehouse());
        // All these controls hold 4 to prove the import writes only code, description and price.
        // txtQuant03 also becomes the quantity the dialog proposes.
        const QStringList kept = {"txtQuant03", "txtPercSconto03", "txtImporto03", "txtTotImponibile",
                                  "txtTotFattura", "txtCodice02"};
        for (const QString& c : kept)
            set(c, "4");
        m_editor->findChild<QCheckBox*>("chkEs03")->setChecked(true);
        QString name;
        QString proposed;
        import(3, [&](ListWindow* w) {
            // The window's name and proposed quantity are recorded from inside the session, while
            // it is open.
            name = w->objectName();
            proposed = ControlText(w, "txtQuant");
            searchAndPick(w, 0, quantity);
            Click(w, "btnAggiorna");
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(name, QStringLiteral("frmImportaMagazzino_PB"));
        QCOMPARE(proposed, QStringLiteral("4"));
        QVERIFY(m_seam->messages.isEmpty());
        QCOMPARE(FieldOf(article(1), "Giacenza"), newStock);
        QCOMPARE(FieldOf(article(1), "Valore"), newValue);
        // Only stock and value may change in record 1; everything else is compared.
        QCOMPARE(OutsideStockAndValue(article(1)), OutsideStockAndValue(before.left(TSchedaArticolo().size())));
        QCOMPARE(article(2), before.mid(TSchedaArticolo().size()));
        QCOMPARE(line(3), (QStringList{kLongCode, kLongDesc, "30,00"}));
        for (const QString& c : kept)
            QCOMPARE(text(c), QStringLiteral("4"));
        QVERIFY(m_editor->findChild<QCheckBox*>("chkEs03")->isChecked());
    }

    // Over the stock: told, nothing written, the dialog open for a
    // corrected quantity, which then goes through.
    void overStockThenCorrected()
    {
        // Stock is 5, so asking for 6 is refused.
        WriteFile(warehouse(), Image({"FLT-01", "Filtro", "12,00", "2,00", "5"}));
        const QByteArray before = ReadFile(warehouse());
        QByteArray afterRefusal;
        import(1, [&](ListWindow* w) {
            searchAndPick(w, 0, "6");
            Click(w, "btnAggiorna");
            QCOMPARE(m_seam->lastMessage().kind, MessageKind::Warning);
            QCOMPARE(m_seam->lastMessage().text, MsgQuantityOverStock);
            QVERIFY(w->isVisible());
            // Read while the dialog is still open, to show that the refusal wrote nothing.
            afterRefusal = ReadFile(warehouse());
            QCOMPARE(line(1), (QStringList{"", "", ""}));
            TypeOver(w, "txtQuant", "5");
            Click(w, "btnAggiorna");
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(afterRefusal, before);
        QCOMPARE(FieldOf(article(1), "Giacenza"), QStringLiteral("0"));
        QCOMPARE(line(1), (QStringList{"FLT-01", "Filtro", "12,00"}));
    }

    void withoutWithdrawal()
    {
        WriteFile(warehouse(), Image({"FLT-01", "Filtro", "12,00", "2,00", "5"}));
        const QByteArray before = ReadFile(warehouse());
        import(30, [](ListWindow* w) {
            searchAndPick(w, 0, "9");
            Click(w, "btnNonAggiornare");
        });
        QCOMPARE(ReadFile(warehouse()), before);
        QCOMPARE(line(30), (QStringList{"FLT-01", "Filtro", "12,00"}));
        QCOMPARE(text("txtQuant30"), QString());
    }

    // Two articles with the same line: each line withdraws from its own record.
    void identicalLinesReachTheirOwnRecord_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
    }

    void identicalLinesReachTheirOwnRecord()
    {
        QFETCH(int, row);
        // Two records that match in every column the list shows and differ only in fields it
        // leaves out.
        WriteFile(warehouse(), Image({"FLT-01", "Filtro", "12,00", "2,00", "5", "", "lotto A"})
                                   + Image({"FLT-01", "Filtro", "12,00", "3,00", "5", "", "lotto B"}));
        const QByteArray before = ReadFile(warehouse());
        import(2, [row](ListWindow* w) {
            searchAndPick(w, row, "1");
            // The list rows are equal, so only the row position can lead to the right record.
            QCOMPARE(w->lines()[0], w->lines()[1]);
            Click(w, "btnAggiorna");
        });
        const int size = TSchedaArticolo().size();
        // other is the 1-based number of the record not picked: row 0 gives 2 and row 1 gives 1.
        const int other = 2 - row;
        QCOMPARE(FieldOf(article(row + 1), "Giacenza"), QStringLiteral("4"));
        QCOMPARE(article(other), before.mid((other - 1) * size, size));
    }

    void numberingDialog()
    {
        // A start under another section must be ignored and kept.
        WriteFile(path("Numerazione.ini"), "[Altro]\r\nInizio=7\r\n");
        QSize size;
        QString notes;
        QString shown;
        QString hand;
        onDialog([&](QDialog* d) {
            size = d->size();
            notes = ControlText(d, "imgBullet01");
            shown = ControlText(d, "txtInizio");
            hand = PictureFault(d, "icoMano");
            Click(d, "btnApplica");
        });
        Click(m_editor.get(), "cmdNumerazione");
        // modals lists each modal the seam opened, with its name and caption.
        QCOMPARE(m_seam->modals.value(0).name, QStringLiteral("frmNumerazione_PB"));
        QCOMPARE(m_seam->modals.value(0).caption, QStringLiteral(" Impostazione inizio numerazione preventivi"));
        QCOMPARE(size, QSize(420, 308));
        // With no start of its own the dialog shows 1, and applying stores it.
        QCOMPARE(shown, QStringLiteral("1"));
        QVERIFY(notes.contains(QStringLiteral("Nuovo")));
        QCOMPARE(hand, QString());
        QCOMPARE(storedStart(), QStringLiteral("1"));
        QCOMPARE(IniRead(path("Numerazione.ini"), "Altro", "Inizio"), QStringLiteral("7"));
        // The editor's new quote counts from it.
        Click(m_editor.get(), "cmdNuovo");
        QCOMPARE(text("txtNumFatt"), QStringLiteral("1"));
    }

    void numberingStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");  // a null text: nothing typed
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("after");
        // Leading zeros drop, an emptied field stores 1, and a typed 0 stays 0.
        QTest::newRow("00042 gives 42") << "5" << "00042" << true << "5" << "42";
        QTest::newRow("0 kept") << "5" << "0" << true << "5" << "0";
        QTest::newRow("emptied gives 1") << "5" << "" << true << "5" << "1";
        // The field takes digits only, at most five, so 1a2 types as 12 and 123456 as 12345; with
        // no stored start the dialog first shows 1.
        QTest::newRow("letters cannot be typed") << "" << "1a2" << true << "1" << "12";
        QTest::newRow("a sixth digit cannot be typed") << "" << "123456" << true << "1" << "12345";
        QTest::newRow("Annulla keeps the entry") << "5" << "9" << false << "5" << "5";
    }

    void numberingStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, apply);
        QFETCH(QString, shown);
        QFETCH(QString, after);
        if (!stored.isEmpty())
            IniWrite(path("Numerazione.ini"), "Numerazione Preventivi Brevi", "Inizio", stored);
        QString first;
        QString afterEnter;
        onDialog([&](QDialog* d) {
            first = ControlText(d, "txtInizio");
            TypeOver(d, "txtInizio", typed);
            // Enter is pressed before the button to show that it only moves focus.
            QTest::keyClick(ControlAs<QLineEdit>(d, "txtInizio"), Qt::Key_Return);
            afterEnter = d->focusWidget()->objectName();
            Click(d, apply ? "btnApplica" : "btnAnnulla");
        });
        Click(m_editor.get(), "cmdNumerazione");
        QCOMPARE(first, shown);
        QCOMPARE(afterEnter, QStringLiteral("btnApplica"));  // Enter moves on, stores nothing by itself
        QCOMPARE(storedStart(), after);
    }

    // Another tag: "1" shown, nothing read or written.
    void numberingOtherTagIsInert()
    {
        IniWrite(path("Numerazione.ini"), "Numerazione Preventivi Brevi", "Inizio", "5");
        const QByteArray before = ReadFile(path("Numerazione.ini"));
        QString shown;
        onDialog([&](QDialog* d) {
            shown = ControlText(d, "txtInizio");
            TypeOver(d, "txtInizio", "8");
            Click(d, "btnApplica");
        });
        // Opened with a tag other than the editor's, the dialog shows 1, and Apply leaves the file
        // byte for byte.
        OpenNumerazioneDoc(m_editor.get(), "Preventivi_pb");
        QCOMPARE(shown, QStringLiteral("1"));
        QCOMPARE(ReadFile(path("Numerazione.ini")), before);
    }

    void vehicleDataPrefilledAndApplied()
    {
        const QStringList labels = {"memVeicolo", "memMarca", "memColore", "memImmatricolazione",
                                    "memAlimentazione", "memTarga"};
        const QStringList edits = {"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione",
                                   "txtAlimentazione", "txtTarga"};
        // The labels are padded with blanks and reach the dialog trimmed, so each edit shows its
        // label's name.
        for (const QString& l : labels)
            set(l, "  " + l + "  ");
        QStringList prefilled;
        QList<int> lengths;
        QStringList ring;
        QString focus;
        QSize size;
        QString instructions;
        bool openAfterEnter = false;
        QString plate;
        QString section;
        bool sectionOnTheLeft = false;
        onDialog([&](QDialog* d) {
            size = d->size();
            instructions = ControlText(d, "lblIstruzioni");
            section = PictureFault(d, "imgSezione");
            if (section.isEmpty())
                sectionOnTheLeft = Control(d, "imgSezione")->geometry().right() < Control(d, "txtVeicolo")->x();
            focus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            for (const QString& e : edits) {
                prefilled << ControlText(d, e);
                lengths << ControlAs<QLineEdit>(d, e)->maxLength();
            }
            // Enter goes round the six and never applies.
            for (int i = 0; i < 7; ++i) {
                // Seven presses from txtVeicolo wrap once: the sixth lands back on it and the
                // seventh on txtMarca.
                QTest::keyClick(d->focusWidget(), Qt::Key_Return);
                ring << d->focusWidget()->objectName();
            }
            openAfterEnter = d->isVisible();
            // The plate is upper-cased while typed and keeps its blanks; applying trims it into
            // memTarga.
            TypeOver(d, "txtTarga", " ab 12 ");
            plate = ControlText(d, "txtTarga");
            TypeOver(d, "txtImmatricolazione", "marzo 2015");
            // An emptied edit empties its label, and untouched edits write back their trimmed
            // prefill, as memMarca shows.
            TypeOver(d, "txtVeicolo", "");
            Click(d, "btnApplica");
        });
        Click(m_editor.get(), "cmdDatiComputer");
        QCOMPARE(m_seam->modals.value(0).name, QStringLiteral("frmDatiVeicolo_PB"));
        QCOMPARE(m_seam->modals.value(0).caption, QStringLiteral(" Dati veicolo"));
        QCOMPARE(size, QSize(654, 363));
        QCOMPARE(instructions, QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva "
                                              "per salvare le modifiche."));
        QVERIFY(openAfterEnter);
        QCOMPARE(section, QString());
        QVERIFY(sectionOnTheLeft);
        QCOMPARE(plate, QStringLiteral(" AB 12 "));  // upper-cased while typing, blanks kept
        QCOMPARE(focus, QStringLiteral("txtVeicolo"));
        QCOMPARE(prefilled, labels);
        // Registration and plate take 30 characters, the others 50.
        QCOMPARE(lengths, (QList<int>{50, 50, 50, 30, 50, 30}));
        QCOMPARE(ring, (QStringList{"txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione", "txtTarga",
                                    "txtVeicolo", "txtMarca"}));
        QCOMPARE(text("memTarga"), QStringLiteral("AB 12"));
        QCOMPARE(text("memImmatricolazione"), QStringLiteral("marzo 2015"));
        QCOMPARE(text("memVeicolo"), QString());
        QCOMPARE(text("memMarca"), QStringLiteral("memMarca"));
    }

    void vehicleDataNotApplied_data()
    {
        QTest::addColumn<QString>("tag");  // null: through the editor's button
        QTest::addColumn<QString>("button");
        QTest::newRow("Annulla") << QString() << "btnAnnulla";
        QTest::newRow("another tag") << "preventivi" << "btnApplica";
        QTest::newRow("case counts") << "PREVENTIVI_PB" << "btnApplica";
    }

    void vehicleDataNotApplied()
    {
        QFETCH(QString, tag);
        QFETCH(QString, button);
        set("memTarga", "XY999ZZ");
        // The plate already on the editor must survive both paths.
        onDialog([&](QDialog* d) {
            TypeOver(d, "txtTarga", "nuova");
            Click(d, button);
        });
        // A null tag opens the dialog through the editor's button. Otherwise OpenDatiVeicolo gets
        // a tag that differs from the editor's, even if only in case, so Apply writes nothing.
        if (tag.isNull())
            Click(m_editor.get(), "cmdDatiComputer");
        else
            OpenDatiVeicolo(m_editor.get(), tag);
        QCOMPARE(text("memTarga"), QStringLiteral("XY999ZZ"));
    }
};

QTEST_MAIN(TestQuoteDialogs)
#include "tst_quotedialogs.moc"
