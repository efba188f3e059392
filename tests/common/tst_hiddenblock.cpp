// The hidden-block dialog on a table of its own, as the transport data will
// configure it: the editable combo with its items, the clock pictures, the
// labels written back trimmed for the one tag, on a stand-in editor.
#include "fixtures.h"
#include "listsession.h"
#include "recordingseam.h"

#include "common/controls.h"
#include "common/hiddenblock.h"
#include "common/registry.h"
#include "common/windownames.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The first field is set by position, the others by name. A clock value names a button that writes
// the time into the field. A newline-separated items value turns the field into an editable combo,
// as comboAndClock finds for txtPorto.
constexpr HiddenBlockField TransportFields[] = {
    {"txtVettore", "Vettore:", 50, "memVettore", 0, 0},
    {.edit = "txtOraPartenza", .caption = "Ora e data inizio trasporto:", .maxLength = 50,
     .label = "memOraPartenza", .row = 0, .column = 1, .clock = "impOraPartenza"},
    {.edit = "txtPorto", .caption = "Porto:", .maxLength = 30, .label = "memPorto", .row = 1, .column = 0,
     .items = "Franco\nAssegnato"},
};
// Only a call whose tag matches "ddt" writes the fields back into the labels of the window
// registered as kTfrmDDT.
const HiddenBlockConfig Transport{
    .form = "frmDatiTrasporto",
    .caption = " Dati trasporto",
    .size = {600, 300},
    .instructions = "Inserire i dati.",
    .tag = "ddt",
    .window = kTfrmDDT,
    .fields = TransportFields,
};

}  // namespace

class TestHiddenBlock : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;
    std::unique_ptr<QWidget> m_editor;

    QString label(const char* name) const { return ControlText(m_editor.get(), QLatin1String(name)); }

private slots:
    void init()
    {
        // Runs before each test. The fixed clock makes the clock button's text known in advance,
        // and its seconds do not appear in the expected text.
        m_seam = RecordingSeam::install(m_dir.path());
        m_seam->clock = QDateTime(QDate(2015, 3, 4), QTime(9, 5, 59));
        // Each label starts as " vecchio " with blanks on both sides, so trimming on the way in
        // and out can be seen.
        m_editor.reset(StandInWindow({"memVettore", "memOraPartenza", "memPorto"}, " vecchio "));
        windows().put(QLatin1String(kTfrmDDT), m_editor.get());
    }

    void cleanup()
    {
        ExpectScriptUsed();
        // The next init replaces m_editor, which deletes the old widget, so the registry must not
        // keep pointing at it.
        windows().put(QLatin1String(kTfrmDDT), nullptr);
    }

    void comboAndClock()
    {
        QStringList items;
        QString prefilled;
        int comboLength = 0;
        // The handler stands in for the user while the dialog is modal. Its return value is taken
        // as the dialog's result.
        m_seam->onModal([&](QDialog* d) {
            auto* combo = ControlAs<QComboBox>(d, "txtPorto");
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            prefilled = combo->currentText();
            comboLength = combo->lineEdit()->maxLength();
            // Index 1 is "Assegnato", the second item the config lists.
            combo->setCurrentIndex(1);
            Type(d, "txtOraPartenza", "domani");
            Click(d, "impOraPartenza");  // replaces what was typed
            Click(d, "btnApplica");
            return d->result();
        });
        // The tag " ddt " matches despite its blanks. The other test shows that case still counts.
        OpenHiddenBlock(Transport, m_editor.get(), " ddt ");
        QCOMPARE(m_seam->modals.value(0).name, QStringLiteral("frmDatiTrasporto"));
        QCOMPARE(items, (QStringList{"Franco", "Assegnato"}));
        // The combo opens on the label's text with its blanks removed.
        QCOMPARE(prefilled, QStringLiteral("vecchio"));
        // The field's maxLength of 30 reaches the combo's line edit.
        QCOMPARE(comboLength, 30);
        QCOMPARE(label("memOraPartenza"), QStringLiteral("Ore 09:05 del 04/03/2015"));
        QCOMPARE(label("memPorto"), QStringLiteral("Assegnato"));
        // A field the user left alone is still written back, and trimmed.
        QCOMPARE(label("memVettore"), QStringLiteral("vecchio"));
    }

    void otherTagWritesNothing()
    {
        m_seam->onModal([](QDialog* d) {
            Type(d, "txtVettore", "nuovo");
            Click(d, "btnApplica");
            return d->result();
        });
        // "DDT" differs from the config's "ddt" only in case, and the label keeps its blanks, so
        // nothing was written.
        OpenHiddenBlock(Transport, m_editor.get(), "DDT");
        QCOMPARE(label("memVettore"), QStringLiteral(" vecchio "));
    }
};

QTEST_MAIN(TestHiddenBlock)
#include "tst_hiddenblock.moc"
