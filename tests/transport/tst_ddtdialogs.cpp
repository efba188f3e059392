// The DDT editor's small dialogs as its user meets them: the numbering
// start kept in "Numerazione.ini" and the transport data written into the
// editor's hidden labels, from there into the year archive by Salva.
#include "fixtures.h"
#include "listsession.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "core/ini.h"
#include "designs/numerazionedoc.h"
#include "ui/registry.h"
#include "core/schedadocumento.h"
#include "ui/windownames.h"
#include "transport/datitrasporto.h"
#include "transport/ddt.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Each hidden editor label here pairs by position with the dialog field of the same index in
// kEdits, so memVettore fills txtVettore. The transport test compares its prefilled texts straight
// against this list.
const QStringList kLabels = {"memVettore", "memDestinazione", "memCausale", "memAspetto",
                             "memOraPartenza", "memOraConsegna", "memPorto"};
// The order is also the Enter ring: from txtVettore each Return moves to the next name, and from
// txtPorto it wraps back to txtVettore.
const QStringList kEdits = {"txtVettore", "txtDestinazione", "txtCausale", "txtAspetto",
                            "txtOraPartenza", "txtOraConsegna", "txtPorto"};
// This is the settings section the DDT numbering reads and writes in Numerazione.ini. Other
// document kinds keep their own sections in the same file, such as "Numerazione Preventivi Brevi",
// and Applica must leave those sections as they are.
const char* const kSection = "Numerazione Documenti di Trasporto";

}  // namespace

class TestDdtDialogs : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // A fresh seam is installed by each init, so this pointer is only meaningful between init and
    // cleanup of one test.
    RecordingSeam* m_seam = nullptr;
    // The test owns the editor; cleanup unregisters it before destroying it.
    std::unique_ptr<TfrmDDT> m_editor;

    // The name is appended directly, so the seam's folder is expected to end with its separator.
    QString path(const QString& name) const { return m_seam->folder + name; }
    // The year in this name matches the 2025 date that init puts on the seam's clock.
    QString archive() const { return path("2025.ddt"); }
    QString text(const QString& control) const { return ControlText(m_editor.get(), control); }
    void set(const QString& control, const QString& value) { SetControlText(m_editor.get(), control, value); }
    void onDialog(std::function<void(QDialog*)> user) { OnActiveDialog(m_seam, std::move(user)); }
    // This reads what Applica stored, not what the dialog shows.
    QString storedStart() const { return IniRead(path("Numerazione.ini"), kSection, "Inizio"); }

private slots:
    void init()
    {
        // The seam is reinstalled in every test so that the modals and messages recorded by one
        // test never reach the next.
        m_seam = RecordingSeam::install(m_dir.path());
        // The clock is set to 09:05:59; the clock picture is expected to drop the seconds and give
        // "Ore 09:05 del 04/03/2025".
        m_seam->clock = QDateTime(QDate(2025, 3, 4), QTime(9, 5, 59));
        // Both files are removed so each test starts with no numbering entry and an empty year
        // archive.
        for (const char* f : {"Numerazione.ini", "2025.ddt"})
            QFile::remove(path(QLatin1String(f)));
        m_editor = std::make_unique<TfrmDDT>();
        // The editor is registered under its window name so that code which looks windows up by
        // name reaches this instance.
        windows().put(QLatin1String(kTfrmDDT), m_editor.get());
        set("lblFile", archive());
        // Keyboard tests need a shown, active window; without it the Return and Tab clicks would
        // reach no focused widget.
        m_editor->show();
        QApplication::setActiveWindow(m_editor.get());
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    }

    void cleanup()
    {
        ExpectScriptUsed();
        // The registry entry is cleared before reset so the registry never points at a destroyed
        // editor.
        windows().put(QLatin1String(kTfrmDDT), nullptr);
        m_editor.reset();
    }

    // No settings file: "1" shown, Annulla leaves no file, Applica creates
    // the entry beside the other kinds' sections; Nuovo then counts from it.
    void numberingFirstUse()
    {
        QString caption;
        QString group;
        QString shown;
        QString hand;
        // The handler reads the dialog as it first opens and then cancels, so nothing may reach
        // Numerazione.ini.
        onDialog([&](QDialog* d) {
            group = ControlAs<QGroupBox>(d, "grpNumerazione")->title();
            shown = ControlText(d, "txtInizio");
            hand = PictureFault(d, "icoMano");
            Click(d, "btnAnnulla");
        });
        Click(m_editor.get(), "cmdNumerazione");
        // QList::value gives an empty entry when no modal was recorded, so a missing dialog fails
        // the comparison instead of crashing.
        QCOMPARE(m_seam->modals.value(0).name, QStringLiteral("frmNumerazione"));
        QCOMPARE(m_seam->modals.value(0).caption,
                 QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"));
        QCOMPARE(group, QStringLiteral(" Inizia numerazione da: "));
        QCOMPARE(shown, QStringLiteral("1"));
        QCOMPARE(hand, QStringLiteral("icoMano is not shown"));  // the quotes' picture
        // Annulla on first use must not create the settings file.
        QVERIFY(!QFile::exists(path("Numerazione.ini")));

        // Another kind's section is written first to prove that Applica adds the DDT entry beside
        // it rather than rewriting the file.
        WriteFile(path("Numerazione.ini"), "[Numerazione Preventivi Brevi]\r\nInizio=7\r\n");
        onDialog([&](QDialog* d) {
            Retype(d, "txtInizio", "40");
            Click(d, "btnApplica");
        });
        Click(m_editor.get(), "cmdNumerazione");
        QCOMPARE(storedStart(), QStringLiteral("40"));
        QCOMPARE(IniRead(path("Numerazione.ini"), "Numerazione Preventivi Brevi", "Inizio"), QStringLiteral("7"));
        // With the archive empty, Nuovo is expected to number the new DDT from the stored start,
        // 40.
        Click(m_editor.get(), "cmdNuovo");
        QCOMPARE(text("txtNumFatt"), QStringLiteral("40"));
    }

    void numberingStart_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");  // put in whole, as a paste would, then left
        QTest::addColumn<bool>("apply");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("after");
        // Leading zeros are dropped: "0012" is stored as "12".
        QTest::newRow("0012 gives 12") << "5" << "0012" << false << true << "5" << "12";
        // Zero is accepted and stored as "0", not replaced by 1.
        QTest::newRow("0 stored") << "5" << "0" << false << true << "5" << "0";
        // A pasted decimal is rounded when the field is left: "1,5" becomes 2.
        QTest::newRow("pasted 1,5 gives 2") << "5" << "1,5" << true << true << "5" << "2";
        QTest::newRow("pasted words give 1") << "5" << "mille" << true << true << "5" << "1";
        // A blank stored entry is shown as "1".
        QTest::newRow("blank entry shows 1") << " " << "3" << false << true << "1" << "3";
        // An empty stored value means no file is written, so the dialog shows "1". Typing "1a2"
        // keeps only the digits, giving "12".
        QTest::newRow("letters cannot be typed") << "" << "1a2" << false << true << "1" << "12";
        // The field takes five digits at most: "123456" typed leaves "12345".
        QTest::newRow("a sixth digit cannot be typed") << "" << "123456" << false << true << "1" << "12345";
        QTest::newRow("Annulla keeps the entry") << "5" << "9" << false << false << "5" << "5";
    }

    void numberingStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(bool, apply);
        QFETCH(QString, shown);
        QFETCH(QString, after);
        // The empty-stored rows skip this write, so the dialog opens with no file at all.
        if (!stored.isEmpty())
            IniWrite(path("Numerazione.ini"), kSection, "Inizio", stored);
        QString first;
        QString afterEnter;
        onDialog([&](QDialog* d) {
            first = ControlText(d, "txtInizio");
            auto* edit = ControlAs<QLineEdit>(d, "txtInizio");
            if (paste) {
                edit->selectAll();
                // insert puts the whole text in at once, bypassing per-key filtering, as a paste
                // would.
                edit->insert(typed);
                QTest::keyClick(edit, Qt::Key_Tab);  // leaving normalises
            } else {
                Retype(d, "txtInizio", typed);
                // Focus is put back on the field so the following Return is sent from it.
                edit->setFocus();
            }
            if (!paste) {
                // Enter is checked only on the typed path; on the paste path Tab has already moved
                // focus away.
                QTest::keyClick(edit, Qt::Key_Return);
                afterEnter = d->focusWidget()->objectName();
            }
            Click(d, apply ? "btnApplica" : "btnAnnulla");
        });
        Click(m_editor.get(), "cmdNumerazione");
        QCOMPARE(first, shown);
        if (!paste)
            QCOMPARE(afterEnter, QStringLiteral("btnApplica"));  // Enter moves on, stores nothing by itself
        QCOMPARE(storedStart(), after);
    }

    // Another tag: "1" shown, nothing read or written.
    void numberingOtherTagIsInert()
    {
        IniWrite(path("Numerazione.ini"), kSection, "Inizio", "5");
        const QByteArray before = ReadFile(path("Numerazione.ini"));
        QString shown;
        onDialog([&](QDialog* d) {
            shown = ControlText(d, "txtInizio");
            Retype(d, "txtInizio", "8");
            Click(d, "btnApplica");
        });
        OpenNumerazioneDoc(m_editor.get(), "DDT");
        QCOMPARE(shown, QStringLiteral("1"));
        QCOMPARE(ReadFile(path("Numerazione.ini")), before);
    }

    // Prefilled trimmed from the hidden labels, Enter round the seven, the
    // clock pictures, a typed Porto; written back trimmed and saved by Salva.
    void transportDataPrefilledAppliedAndSaved()
    {
        // Two blanks are added on each side so that prefilled matching kLabels exactly proves the
        // dialog trims them.
        for (const QString& l : kLabels)
            set(l, "  " + l + "  ");
        QStringList prefilled;
        QList<int> lengths;
        QStringList ring;
        QString focus;
        QString instructions;
        QString clock;
        int portoIndex = 0;
        QStringList items;
        onDialog([&](QDialog* d) {
            instructions = ControlText(d, "lblIstruzioni");
            focus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
            auto* porto = ControlAs<QComboBox>(d, "txtPorto");
            portoIndex = porto->currentIndex();
            for (int i = 0; i < porto->count(); ++i)
                items << porto->itemText(i);
            for (const QString& e : kEdits) {
                prefilled << ControlText(d, e);
                auto* edit = qobject_cast<QLineEdit*>(Control(d, e));
                // Porto is a combo box, so its limit is read from the combo's own line edit; the
                // expected limits are six fields of 50 and 30 for Porto.
                lengths << (edit ? edit->maxLength() : porto->lineEdit()->maxLength());
            }
            // Eight presses are one more than the seven fields, so the last step shows the ring
            // wrapping past txtVettore.
            for (int i = 0; i < 8; ++i) {
                QTest::keyClick(d->focusWidget(), Qt::Key_Return);
                QWidget* f = d->focusWidget();
                // The combo's inner line edit has no object name, so the walk climbs to the named
                // txtPorto.
                while (f && f->objectName().isEmpty())
                    f = f->parentWidget();  // the combo's own edit
                ring << (f ? f->objectName() : QString());
            }
            Retype(d, "txtVettore", "  Corriere Espresso  ");
            // The typed "prima" is overwritten by the clock picture, which writes the seam's time
            // into the field.
            Retype(d, "txtOraPartenza", "prima");
            Click(d, "impOraPartenza");
            clock = ControlText(d, "txtOraPartenza");
            Retype(d, "txtPorto", " Porto franco ");
            // Clearing Causale must clear its label on Applica; memCausale is expected empty.
            Retype(d, "txtCausale", "");
            Click(d, "btnApplica");
        });
        Click(m_editor.get(), "cmdDatiTrasporto");
        QCOMPARE(m_seam->modals.value(0).name, QStringLiteral("frmDatiTrasporto"));
        QCOMPARE(m_seam->modals.value(0).caption, QStringLiteral(" Dati trasporto"));
        QCOMPARE(instructions, QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva "
                                              "per salvare le modifiche."));
        QCOMPARE(focus, QStringLiteral("txtVettore"));
        // Index -1 means the prefilled "memPorto" text matched neither list item and stays as
        // text.
        QCOMPARE(portoIndex, -1);  // no item selected, the text as prefilled
        QCOMPARE(items, (QStringList{"Franco", "Assegnato"}));
        QCOMPARE(prefilled, kLabels);
        QCOMPARE(lengths, (QList<int>{50, 50, 50, 50, 50, 50, 30}));
        QCOMPARE(ring, (QStringList{"txtDestinazione", "txtCausale", "txtAspetto", "txtOraPartenza",
                                    "txtOraConsegna", "txtPorto", "txtVettore", "txtDestinazione"}));
        QCOMPARE(clock, QStringLiteral("Ore 09:05 del 04/03/2025"));
        QCOMPARE(text("memVettore"), QStringLiteral("Corriere Espresso"));
        QCOMPARE(text("memOraPartenza"), QStringLiteral("Ore 09:05 del 04/03/2025"));
        QCOMPARE(text("memPorto"), QStringLiteral("Porto franco"));
        QCOMPARE(text("memCausale"), QString());
        // An untouched field still writes back its trimmed prefilled value.
        QCOMPARE(text("memAspetto"), QStringLiteral("memAspetto"));

        // Salva carries them into the year archive.
        set("txtCliente", "Rossi");
        set("txtNumFatt", "1");
        set("txtData", "04/03/2025");
        // Salva is given a customer, number and date first; the archive is then expected to hold
        // the transport texts.
        Click(m_editor.get(), "cmdSalva");
        Record stored(TSchedaDDT());
        const QByteArray bytes = ReadFile(archive());
        // The archive's size equals one record's, so exactly one record was written.
        QCOMPARE(bytes.size(), TSchedaDDT().size());
        stored = TSchedaDDT().decode(bytes);
        QCOMPARE(stored.value(QStringLiteral("Vettore")), QStringLiteral("Corriere Espresso"));
        QCOMPARE(stored.value(QStringLiteral("OraPartenza")), QStringLiteral("Ore 09:05 del 04/03/2025"));
        QCOMPARE(stored.value(QStringLiteral("Porto")), QStringLiteral("Porto franco"));
        QCOMPARE(stored.value(QStringLiteral("Destinazione")), QStringLiteral("memDestinazione"));
    }

    // Each time Porto takes the focus its list starts over, its text kept:
    // after "Assegnato" was picked and the field left, Down gives "Franco".
    void portoListStartsOverOnEachFocus()
    {
        QStringList seen;
        onDialog([&](QDialog* d) {
            auto* porto = ControlAs<QComboBox>(d, "txtPorto");
            // The modal dialog is made active so that the clicks and keys below reach the combo.
            QApplication::setActiveWindow(d);  // as the modal dialog is
            QTest::mouseClick(porto->lineEdit(), Qt::LeftButton);
            // Two Downs from no selection step to "Franco" and then "Assegnato".
            QTest::keyClick(porto, Qt::Key_Down);
            QTest::keyClick(porto, Qt::Key_Down);
            seen << porto->currentText();
            // Return from Porto wraps focus round to txtVettore.
            QTest::keyClick(porto, Qt::Key_Return);
            seen << d->focusWidget()->objectName();
            // Coming back to Porto keeps the text "Assegnato" but resets the index to -1, so one
            // Down gives "Franco" again.
            QTest::mouseClick(porto->lineEdit(), Qt::LeftButton);
            seen << porto->currentText() << QString::number(porto->currentIndex());
            QTest::keyClick(porto, Qt::Key_Down);
            seen << porto->currentText();
            Click(d, "btnAnnulla");
        });
        Click(m_editor.get(), "cmdDatiTrasporto");
        QCOMPARE(seen, (QStringList{"Assegnato", "txtVettore", "Assegnato", "-1", "Franco"}));
    }

    void transportDataNotApplied_data()
    {
        // A null tag, as opposed to an empty one, means the dialog is opened through the editor's
        // own button; any other value is passed as the caller tag.
        QTest::addColumn<QString>("tag");  // null: through the editor's button
        QTest::addColumn<QString>("button");
        QTest::newRow("Annulla") << QString() << "btnAnnulla";
        QTest::newRow("another tag") << "preventivi_pb" << "btnApplica";
        // "DDT" is expected to count as a different tag, so tag matching is case-sensitive.
        QTest::newRow("case counts") << "DDT" << "btnApplica";
    }

    void transportDataNotApplied()
    {
        QFETCH(QString, tag);
        QFETCH(QString, button);
        set("memPorto", "Assegnato");
        set("memOraConsegna", "domani");
        onDialog([&](QDialog* d) {
            Retype(d, "txtPorto", "Franco");
            Click(d, "impOraConsegna");
            Click(d, button);
        });
        // isNull, not isEmpty, selects the button path, matching the data column's rule.
        if (tag.isNull())
            Click(m_editor.get(), "cmdDatiTrasporto");
        else
            OpenDatiTrasporto(m_editor.get(), tag);
        // Whatever was typed or pictured in the dialog, both labels must keep their earlier texts.
        QCOMPARE(text("memPorto"), QStringLiteral("Assegnato"));
        QCOMPARE(text("memOraConsegna"), QStringLiteral("domani"));
    }
};

QTEST_MAIN(TestDdtDialogs)
#include "tst_ddtdialogs.moc"
