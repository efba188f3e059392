// The date picker: the date goes into the field its caller tag names, and
// the read-only date fields open it.
#include "recordingseam.h"
#include "fixtures.h"

#include "ui/calendario.h"
#include "ui/controls.h"
#include "ui/keyrules.h"
#include "ui/registry.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// A stand-in editor with the one date field the picker writes.
QWidget* standIn(const QString& className, const QString& field)
{
    // Builds one window with two line edits: the named date field, preset to the text that init
    // restores, and txtPagamento, which the enter-chain test moves focus to.
    auto* w = new QWidget;
    w->setObjectName(className);
    auto* box = new QVBoxLayout(w);
    auto* edit = new QLineEdit(w);
    edit->setObjectName(field);
    edit->setText(QStringLiteral("01/01/2001"));
    box->addWidget(edit);
    auto* next = new QLineEdit(w);
    next->setObjectName(QStringLiteral("txtPagamento"));
    box->addWidget(next);
    // Registering the window under its class name is how the picker, field() and the tests find it
    // later.
    windows().put(className, w);
    return w;
}

// Pairs a window class name with the date field that one tag should write into.
struct Target {
    const char* className;
    const char* field;
};
// The data rows refer to these entries by index 0, 1 and 2, and the loops over three targets
// assume exactly these entries in this order.
const Target kTargets[] = {
    {"TfrmDDT", "txtData"},
    {"TfrmAttrezzature", "txtDataSca"},
    {"TfrmDepositoPne", "txtDataSca"},
};

}  // namespace

class TestCalendario : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Installed once in initTestCase and reused by every test; init clears what it recorded before
    // each one.
    RecordingSeam* m_seam = nullptr;
    // Passed to OpenDatePicker as the owner and never shown.
    QWidget m_owner;

    // Looks the target window up in the registry and reads its date field, so it sees whatever the
    // picker wrote there.
    QString field(int target) const
    {
        return ControlText(windows().get(QLatin1String(kTargets[target].className)),
                           QLatin1String(kTargets[target].field));
    }

    // Opens the picker with the tag, optionally picks a date, presses a
    // button; returns whether the dialog was still open afterwards.
    bool pick(const QString& tag, const QString& button, QDate date = QDate(), QDate* shown = nullptr)
    {
        // Set inside the modal hook, which runs while OpenDatePicker is executing, so it holds the
        // answer by the time pick returns.
        bool open = false;
        m_seam->onModal([&](QDialog* d) {
            auto* cal = ControlAs<QCalendarWidget>(d, QStringLiteral("calAppuntamenti"));
            // Read before any change, so it reports the date the dialog opened on.
            if (shown)
                *shown = cal->selectedDate();
            if (date.isValid())
                cal->setSelectedDate(date);
            Click(d, button);
            // A button that closes the dialog hides it, so a dialog still visible here means the
            // button refused to close it, as it does with an unknown tag.
            open = d->isVisible();
            // Closes a dialog that is still open so the modal call can return and the test does
            // not hang.
            if (open)
                Click(d, QStringLiteral("btnAnnulla"));
            return d->result();
        });
        OpenDatePicker(&m_owner, tag);
        return open;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_seam = RecordingSeam::install(m_dir.path());
        for (const Target& t : kTargets)
            standIn(QLatin1String(t.className), QLatin1String(t.field));
        // Only the equipment field becomes a picker field for the whole run; the other two are
        // converted inside the tests that need them and stay converted for any later test.
        MakePickerDateField(ControlAs<QLineEdit>(windows().get(QStringLiteral("TfrmAttrezzature")),
                                                 QStringLiteral("txtDataSca")),
                            QStringLiteral("attrezzature_data"));
    }

    void cleanup() { ExpectScriptUsed(); }

    void init()
    {
        // Drops dialogs recorded by earlier tests, so size() and last() checks only see the
        // current test's dialogs.
        m_seam->clear();
        // Puts every target back to the preset text so that each test starts from the same values.
        for (const Target& t : kTargets)
            SetControlText(windows().get(QLatin1String(t.className)), QLatin1String(t.field),
                           QStringLiteral("01/01/2001"));
    }

    void importWritesTodayIntoTheTaggedField_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<int>("target");
        // The second column is an index into kTargets.
        QTest::newRow("transport document") << "dataddt" << 0;
        QTest::newRow("equipment") << "attrezzature_data" << 1;
        QTest::newRow("stored tyres") << "depositopne_datasca" << 2;
    }
    void importWritesTodayIntoTheTaggedField()
    {
        QFETCH(QString, tag);
        QFETCH(int, target);
        QDate shown;
        // An invalid date leaves the calendar on the date it opened with, so the field gets that
        // date.
        QVERIFY(!pick(tag, QStringLiteral("btnImportaData"), QDate(), &shown));
        // Opens on today whatever the field held.
        QCOMPARE(shown, QDate(2026, 12, 12));
        QCOMPARE(m_seam->modals.last().caption, QStringLiteral(" Importazione data"));
        // The tag writes only its own target, and the other two keep the preset text.
        for (int t = 0; t < 3; ++t)
            QCOMPARE(field(t), t == target ? QStringLiteral("12/12/2026") : QStringLiteral("01/01/2001"));
    }

    void importWritesTheChosenDate()
    {
        // The date is written as day/month/year with zero padding, so day 5 of month 3 gives
        // 05/03.
        QVERIFY(!pick(QStringLiteral("dataddt"), QStringLiteral("btnImportaData"), QDate(2027, 3, 5)));
        QCOMPARE(field(0), QStringLiteral("05/03/2027"));
    }

    void unknownTagWritesNothingAndStaysOpen_data()
    {
        QTest::addColumn<QString>("tag");
        // Tags must match exactly, so a trailing blank, a different case, a prefix of another tag
        // or an empty tag is rejected; the dialog stays open and every field is left unchanged.
        QTest::newRow("trailing blank") << "dataddt ";
        QTest::newRow("other case") << "DataDDT";
        QTest::newRow("attachment tag") << "attrezzature";
        QTest::newRow("empty") << "";
    }
    void unknownTagWritesNothingAndStaysOpen()
    {
        QFETCH(QString, tag);
        QVERIFY(pick(tag, QStringLiteral("btnImportaData"), QDate(2027, 3, 5)));
        for (int t = 0; t < 3; ++t)
            QCOMPARE(field(t), QStringLiteral("01/01/2001"));
    }

    void cancelWritesNothing()
    {
        // Cancel closes the dialog, so pick returns false, but the selected date is not written.
        QVERIFY(!pick(QStringLiteral("dataddt"), QStringLiteral("btnAnnulla"), QDate(2027, 3, 5)));
        QCOMPARE(field(0), QStringLiteral("01/01/2001"));
    }

    void dateFieldKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("opensPicker");
        QTest::addColumn<QString>("fieldAfter");
        // Backspace and Delete clear the field without opening a dialog, letters, digits and space
        // open the picker, whose hook accepts today's date, and Tab and Shift open nothing and
        // change nothing.
        QTest::newRow("Backspace empties") << int(Qt::Key_Backspace) << false << "";
        QTest::newRow("Delete empties") << int(Qt::Key_Delete) << false << "";
        QTest::newRow("a letter opens the picker") << int(Qt::Key_A) << true << "12/12/2026";
        QTest::newRow("a digit opens the picker") << int(Qt::Key_5) << true << "12/12/2026";
        QTest::newRow("space opens the picker") << int(Qt::Key_Space) << true << "12/12/2026";
        QTest::newRow("Tab moves on") << int(Qt::Key_Tab) << false << "01/01/2001";
        QTest::newRow("Shift alone does nothing") << int(Qt::Key_Shift) << false << "01/01/2001";
    }
    void dateFieldKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, opensPicker);
        QFETCH(QString, fieldAfter);
        QWidget* editor = windows().get(QStringLiteral("TfrmAttrezzature"));
        auto* date = ControlAs<QLineEdit>(editor, QStringLiteral("txtDataSca"));
        // Because the field is read-only, a typed character never lands in it directly; the text
        // only changes through the picker or the two clearing keys.
        QVERIFY(date->isReadOnly());
        // The hook is queued only when a dialog is expected.
        if (opensPicker)
            m_seam->onModal([](QDialog* d) {
                Click(d, QStringLiteral("btnImportaData"));
                return d->result();
            });
        QTest::keyClick(date, Qt::Key(key));
        // Counting the recorded dialogs shows that keys which should not open the picker never
        // open one.
        QCOMPARE(m_seam->modals.size(), opensPicker ? 1 : 0);
        if (opensPicker)
            QCOMPARE(m_seam->modals.last().name, QStringLiteral("frmCalendario"));
        QCOMPARE(date->text(), fieldAfter);
    }

    void enterInAChainedDateFieldMovesOn()
    {
        QWidget* editor = windows().get(QStringLiteral("TfrmDDT"));
        auto* date = ControlAs<QLineEdit>(editor, QStringLiteral("txtData"));
        auto* next = ControlAs<QLineEdit>(editor, QStringLiteral("txtPagamento"));
        MakePickerDateField(date, QStringLiteral("dataddt"));
        // With an enter chain set, Return moves focus to the next field instead of opening the
        // picker.
        SetEnterChain({date, next});
        // The window is shown so that the focus change takes effect and focusWidget() reports the
        // next field.
        editor->show();
        QTest::keyClick(date, Qt::Key_Return);
        QVERIFY(m_seam->modals.isEmpty());
        QCOMPARE(editor->focusWidget(), next);
        QCOMPARE(date->text(), QStringLiteral("01/01/2001"));
        // Hidden again so the shared registered window is off screen for later tests.
        editor->hide();
    }

    void enterInAPlainDateFieldOpensThePicker()
    {
        QWidget* editor = windows().get(QStringLiteral("TfrmDepositoPne"));
        auto* date = ControlAs<QLineEdit>(editor, QStringLiteral("txtDataSca"));
        // This field has no enter chain, so Return opens the dialog, and accepting it writes
        // today's date.
        MakePickerDateField(date, QStringLiteral("depositopne_datasca"));
        m_seam->onModal([](QDialog* d) {
            Click(d, QStringLiteral("btnImportaData"));
            return d->result();
        });
        QTest::keyClick(date, Qt::Key_Return);
        QCOMPARE(m_seam->modals.size(), 1);
        QCOMPARE(date->text(), QStringLiteral("12/12/2026"));
    }
};

QTEST_MAIN(TestCalendario)
#include "tst_calendario.moc"
