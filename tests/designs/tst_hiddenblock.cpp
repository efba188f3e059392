// The hidden-block dialog on a table of its own, with what the transport data
// will use: an editable combo with its items and a clock picture, written
// back trimmed for the one tag. The quote editor lends its six hidden labels.
#include "fixtures.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "designs/hiddenblock.h"
#include "ui/registry.h"
#include "ui/windownames.h"
#include "quotes/preventivibrevi.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Six fields on a grid of three rows and two columns. Only txtOraPartenza gets a clock picture
// (impOraPartenza), and only txtPorto gets items; those items are separated by a newline and
// become the entries of an editable combo whose line edit takes the field's maxLength of 30.
constexpr HiddenBlockField TransportFields[] = {
    {"txtVettore", "Vettore:", 50, 0, 0},
    {.edit = "txtOraPartenza", .caption = "Ora e data inizio trasporto:", .maxLength = 50, .row = 0, .column = 1,
     .clock = "impOraPartenza"},
    {.edit = "txtPorto", .caption = "Porto:", .maxLength = 30, .row = 1, .column = 0, .items = "Franco\nAssegnato"},
    {"txtCausale", "Causale:", 50, 1, 1},
    {"txtAspetto", "Aspetto:", 50, 2, 0},
    {"txtDestinazione", "Destinazione:", 50, 2, 1},
};
// The dialog answers only the tag "ddt" and writes into the window registered under
// kTfrmPreventiviBrevi. The tag " ddt " still matches, so surrounding spaces are ignored, while
// "DDT" writes nothing, so case counts.
const HiddenBlockConfig Transport{
    .form = "frmDatiTrasporto",
    .caption = " Dati trasporto",
    .size = {600, 300},
    .instructions = "Inserire i dati.",
    .tag = "ddt",
    .window = kTfrmPreventiviBrevi,
    .fields = TransportFields,
};

}  // namespace

class TestHiddenBlock : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmPreventiviBrevi> m_editor;

    // The editor's hidden labels in their order, memVeicolo to memTarga.
    QStringList block() const { return m_editor->hiddenBlock(); }

private slots:
    // Each test gets a new editor whose six hidden labels are set to " vecchio " with spaces, and
    // a fixed seam clock so the clock picture's output is predictable. Registering the editor
    // under kTfrmPreventiviBrevi is how the dialog finds the window that Transport.window names.
    void init()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        m_seam->clock = QDateTime(QDate(2015, 3, 4), QTime(9, 5, 59));
        m_editor = std::make_unique<TfrmPreventiviBrevi>();
        m_editor->setHiddenBlock(QStringList(6, QStringLiteral(" vecchio ")));
        windows().put(QLatin1String(kTfrmPreventiviBrevi), m_editor.get());
    }

    // Clears the registry entry before the next init replaces m_editor, so the registry does not
    // keep pointing at an editor that has been destroyed.
    void cleanup()
    {
        ExpectScriptUsed();
        windows().put(QLatin1String(kTfrmPreventiviBrevi), nullptr);
    }

    // The combo lists "Franco" and "Assegnato" in order and opens showing "vecchio" without its
    // spaces. Picking index 1 stores "Assegnato" as the third label. Clicking the clock replaces
    // the typed "domani" with the seam clock as "Ore hh:mm del dd/MM/yyyy", so seconds are
    // dropped: 09:05:59 becomes 09:05.
    void comboAndClock()
    {
        QStringList items;
        QString prefilled;
        int comboLength = 0;
        m_seam->onModal([&](QDialog* d) {
            auto* combo = ControlAs<QComboBox>(d, "txtPorto");
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            prefilled = combo->currentText();
            comboLength = combo->lineEdit()->maxLength();
            combo->setCurrentIndex(1);
            Type(d, "txtOraPartenza", "domani");
            Click(d, "impOraPartenza");  // replaces what was typed
            Click(d, "btnApplica");
            return d->result();
        });
        OpenHiddenBlock(Transport, m_editor.get(), " ddt ");
        QCOMPARE(m_seam->modals.value(0).name, QStringLiteral("frmDatiTrasporto"));
        QCOMPARE(items, (QStringList{"Franco", "Assegnato"}));
        QCOMPARE(prefilled, QStringLiteral("vecchio"));
        QCOMPARE(comboLength, 30);
        QCOMPARE(block(), (QStringList{"vecchio", "Ore 09:05 del 04/03/2015", "Assegnato", "vecchio", "vecchio",
                                       "vecchio"}));
    }

    // Same dialog, but with the tag in capitals. Since block() reports init's labels as "vecchio",
    // getting all six back unchanged shows that even the txtVettore typed here was not written.
    void otherTagWritesNothing()
    {
        m_seam->onModal([](QDialog* d) {
            Type(d, "txtVettore", "nuovo");
            Click(d, "btnApplica");
            return d->result();
        });
        OpenHiddenBlock(Transport, m_editor.get(), "DDT");
        QCOMPARE(block(), QStringList(6, QStringLiteral("vecchio")));
    }
};

QTEST_MAIN(TestHiddenBlock)
#include "tst_hiddenblock.moc"
