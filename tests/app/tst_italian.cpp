// Qt's own texts and the calendars in Italian on a machine whose language is
// not: the process runs under the C locale from its first line, as a system
// set to English would leave it, and the start-up's SpeakItalian turns it.
// A translation that is missing or unreadable leaves Qt's English texts, and
// nobody is told.
#include "app/startup.h"
#include "ui/calendario.h"
#include "ui/controls.h"
#include "ui/qtseam.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <clocale>
#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// What a user reads on a button or menu entry, without its mnemonic.
QString Shown(QString text)
{
    return text.remove(u'&').section(u'\t', 0, 0);
}

}  // namespace

class TestItalian : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;

private slots:
    void init() { m_seam = RecordingSeam::install(m_dir.path()); }

    void theProcessStartsUnderC() { QCOMPARE(QLocale::system().name(), QStringLiteral("C")); }

    // Runs first: nothing installed yet.
    void translationThatDoesNotLoadLeavesEnglish_data()
    {
        QTest::addColumn<QByteArray>("file");  // qtbase_it.qm; null: none
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("unreadable") << QByteArray("not a translation");
    }

    void translationThatDoesNotLoadLeavesEnglish()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir folder;
        if (!file.isNull())
            WriteFile(folder.filePath(QStringLiteral("qtbase_it.qm")), file);
        SpeakItalian(folder.path());
        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QCOMPARE(Shown(menu->actions().first()->text()), QStringLiteral("Undo"));
        QVERIFY(m_seam->messages.isEmpty());
    }

    void standardButtonsAndMenus()
    {
        SpeakItalian();
        QStringList buttons;
        QtSeam real;
        // The user reads the box's buttons and answers No.
        QTimer::singleShot(0, this, [&buttons] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                QFAIL("no message box");
            for (QAbstractButton* b : box->buttons())
                buttons << Shown(b->text());
            box->button(QMessageBox::No)->click();
        });
        QCOMPARE(real.messageDlg(MsgType::Confirmation, QStringLiteral("Si vuole stampare il presente riepilogo?")),
                 MsgAnswer::No);
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"No", "S\u00EC"}));

        QLineEdit edit;
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QCOMPARE(Shown(menu->actions().first()->text()), QStringLiteral("Annulla"));
    }

    // The date picker made after the start-up names December and Monday in Italian.
    void datePicker()
    {
        SpeakItalian();
        QWidget owner;
        TfrmCalendario picker(&owner);
        picker.show();
        auto* calendar = ControlAs<QCalendarWidget>(&picker, "calAppuntamenti");
        calendar->setCurrentPage(2014, 12);
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        QVERIFY(month);
        QCOMPARE(month->text(), QStringLiteral("dicembre"));
        const QAbstractItemModel* days =
            calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"))->model();
        QCOMPARE(days->data(days->index(0, 0)).toString(), QStringLiteral("lun"));
    }
};

int main(int argc, char** argv)
{
    // The language of a machine set to anything but Italian, before Qt reads it.
    for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LC_TIME", "LANGUAGE"})
        qputenv(variable, "C");
    std::setlocale(LC_ALL, "C");
    QApplication app(argc, argv);
    TestItalian test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_italian.moc"
