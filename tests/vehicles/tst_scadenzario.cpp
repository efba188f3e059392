// The maintenance schedule driven as a user: the shared editor sessions on a
// year archive opened from the start panel, the year panel, the list-only
// combos, the cost, the save's checks and composed date, the duplicate, the
// flags, the alert with its sound, the record print, the fiscal-code button
// and the vehicle import through the real picker.
#include "appointmentfixture.h"
#include "editortests.h"
#include "fleetfixture.h"
#include "listsession.h"
#include "printingseam.h"

#include "app/startup.h"
#include "ui/controls.h"
#include "core/cp1252.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "reports/recordprint.h"
#include "ui/registry.h"
#include "vehicles/scadenzario.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <tuple>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Length in bytes of one record of a schedule archive. Every record offset is a multiple of it:
// for example, record 3 of a file starts at byte 2 * kScheduleSize.
constexpr int kScheduleSize = kAppointmentSize;
using namespace appointment;

// The editor's controls in chain order. The first five are day, month, hour, minutes and notice.
// recordPrint relies on that: it takes kChain.mid(5) to reach the free-text fields from
// txtConducente on, so reordering the head of this list changes which controls it fills.
const QStringList kChain = {
    "txtGiorno",  "txtMese",   "txtOreApp",  "txtMinutiApp",     "txtAvviso",       "txtConducente", "txtCodFisc",
    "txtRecapito", "txtVeicolo", "txtMarca", "txtModello", "txtColore", "txtAlimentazione", "txtTarga",
    "txtManutenzione", "txtDettagli", "txtOfficina", "txtCosto", "txtContatto", "txtNote",
};

// Joins the shared warning prefix and the fragment for one field. Nothing is appended after the
// fragment, so each fragment must carry its own closing full stop. fromUtf8 keeps the prefix's
// accented letter intact.
QString Needs(const char* what)
{
    return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what);
}

// Expected after a save that adds a new record to the archive. A save over a record loaded from
// the file expects MsgChangesSaved instead, as costOnLeavingAndSaving shows.
const QString kSaved = QString::fromUtf8("La scheda corrente è stata salvata in archivio.");
// Compared byte for byte with the message shown. The "\n\r\n\r" separators, with \n before \r,
// must therefore match the editor's text exactly.
const QString kMonthMessage = QString::fromUtf8(
    "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare "
    "una data valida.");

// Opens a year as the user does: the proposed year typed over, then Apri.
void OpenYear(EditorSession& s, const QString& year)
{
    // The year field holds at most four characters and arrives filled with the proposed year.
    // Without selecting it first, the typed keys would find the field full and the proposed year
    // would stay.
    ControlAs<QLineEdit>(s.editor(), "txtAnno")->selectAll();
    Type(s.editor(), "txtAnno", year);
    // Apri switches from the start panel to the editor panel on the typed year (see apri).
    s.click("btnApri");
}

// Built once, on first call, as a function-local static. The same object then backs the
// EditorTests base and every EditorSession made in this file, so a change here alters the shared
// editor checks as well.
const EditorProfile& Schedule()
{
    // The open step picks year 2024, which is why archive is "2024.sca" and Anno is composed as
    // "2024". In sample, "12,5" is stored as "12,50", "  Fiat " as "Fiat", the plate and fiscal
    // code upper-cased, and the euro sign as the single cp1252 byte 0x80. In pastedSaves, hour
    // "10" with the sample's minutes 30 gives Ora "10:30", and Aprile with day 05 and year 2024
    // gives Data "05/04/2024".
    static const EditorProfile profile{
        .make = [] { return new TfrmScadenzario; },
        .open = [](EditorSession& s) { OpenYear(s, "2024"); },
        .form = "frmScadenzario",
        .caption = " Motrivo 3.0 - Scadenzario Manutenzioni",
        .commandColumn = {"cmdNuovo", "cmdDuplica", "cmdImporta", "cmdSalva", "cmdTrova", "cmdStampa", "cmdEsporta",
                          "cmdDaConfermare", "cmdDaEffettuare", "cmdEffettuate", "cmdGuida", "cmdEsci"},
        .archive = "2024.sca",
        .recordSize = kScheduleSize,
        .chain = kChain,
        .sample = {
            {"txtVeicolo", "Autovettura", Veicolo, "Autovettura"},
            {"txtMarca", "  Fiat ", Marca, "Fiat"},
            {"txtGiorno", "05", Giorno, "05"},
            {"txtMese", "Marzo", Mese, "Marzo"},
            {"txtOreApp", "09", OreApp, "09"},
            {"txtMinutiApp", "30", MinutiApp, "30"},
            {"txtAvviso", "5", Avviso, "5"},
            {"txtCosto", "12,5", Costo, "12,50"},
            {"txtModello", "Panda", Modello, "Panda"},
            {"txtTarga", "ab123cd", Targa, "AB123CD"},
            {"txtCodFisc", "rssmra80a01h501u", CodFisc, "RSSMRA80A01H501U"},
            {"txtManutenzione", "Tagliando", Manutenzione, "Tagliando"},
            {"txtOfficina", "Filtro & olio", Officina, "Filtro & olio"},
            {"txtNote", QString::fromUtf8("Olio 5€ "), Note, "Olio 5\x80"},
        },
        .flag = EditorProfile::Flag{"chkEffettuata", Effettuata},
        .composed = {{Anno, "2024"}, {Data, "05/03/2024"}, {Ora, "09:30"}, {DaConfermare, "No"}},
        .resetByDuplicate = {{"txtGiorno", "07"}, {"txtMese", "Aprile"}, {"txtOreApp", "10"}, {"txtMinutiApp", "15"}},
        .appended = kSaved,
        .fixtureFields = {{Giorno, "05"}, {Mese, "Marzo"}, {Anno, "2024"}, {OreApp, "09"}, {MinutiApp, "30"},
                          {Avviso, "5"}, {Modello, "Panda"}, {Targa, "AB123CD"}, {Manutenzione, "Tagliando"}},
        // The one-character day, hour and minutes cannot be chosen: saveWarnings has them.
        .required = {
            {"txtGiorno", Needs("il giorno della scadenza."), "05"},
            {"txtMese", Needs("il mese della scadenza."), "Marzo"},
            {"txtOreApp", Needs("l'ora dell'appuntamento."), "09"},
            {"txtMinutiApp", Needs("i minuti dell'ora dell'appuntamento."), "30"},
            {"txtAvviso", Needs("i giorni di preavviso.")},
            {"txtVeicolo", Needs("il tipo di veicolo.")},
            {"txtMarca", Needs("la marca del veicolo.")},
            {"txtModello", Needs("il modello del veicolo.")},
            {"txtTarga", Needs("il numero di targa del veicolo.")},
            {"txtManutenzione", Needs("il tipo di manutenzione da effettuare.")},
        },
        .hints = {
            {"cmdImporta", "Importa i dati dal parco automezzi."},
            {"cmdDaConfermare", "Visualizza l'elenco degli appuntamenti in attesa di conferma."},
            {"cmdDaEffettuare", "Visualizza il riepilogo delle manutenzioni da effettuare, sia scadute che non."},
            {"cmdEffettuate", "Visualizza il riepilogo storico delle manutenzioni effettuate."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"chkDaConfermare",
             QString::fromUtf8("Spunta questa casella per annotare che l'appuntamento è in attesa di conferma.")},
            {"chkEffettuata",
             QString::fromUtf8("Spunta questa casella per annotare che la manutenzione è stata effettuata.")},
        },
        .typing = {
            {"a digit typed in the day is swallowed", "txtGiorno", "7", ""},
            {"letters typed in the month are swallowed", "txtMese", "Mar", ""},
            {"notice takes digits only", "txtAvviso", "1x2-", "12"},
            {"notice stops at three digits", "txtAvviso", "12345", "123"},
            {"cost takes digits and comma", "txtCosto", "1a2.,5", "12,5"},
            {"plate upper-cased as typed", "txtTarga", "ab12cd", "AB12CD"},
            {"fiscal code trimmed and upper-cased", "txtCodFisc", " rss ", "RSS"},
            {"ampersand passes in the details", "txtDettagli", "A&B", "A&B"},
        },
        // Leaving keeps only a text of the list: what it empties is missing.
        .pastedSaves = {
            {"an hour off the list is missing", "txtOreApp", "99", "", "warning: " + Needs("l'ora dell'appuntamento.")},
            {"a day of one digit is missing", "txtGiorno", "5", "", "warning: " + Needs("il giorno della scadenza.")},
            {"day 32 is missing", "txtGiorno", "32", "", "warning: " + Needs("il giorno della scadenza.")},
            {"a month in lower case is missing", "txtMese", "marzo", "",
             "warning: " + Needs("il mese della scadenza.")},
            {"an hour of the list is stored", "txtOreApp", "10", "10", {}, {{OreApp, "10"}, {Ora, "10:30"}}},
            {"a month of the list is stored", "txtMese", "Aprile", "Aprile", {},
             {{Mese, "Aprile"}, {Data, "05/04/2024"}}},
        },
        .pictures = {"btnGiorno", "btnMese", "imgGuida", "imgEsci"},
        .fiscalCodeField = "txtCodFisc",
        .helpTitle = "Applicazione Scadenzario Manutenzioni.",
        .helpParagraphs = 10,
    };
    return profile;
}

// record is 1-based. The slice for record 1 is bytes 0 to kScheduleSize-1, and StoredField then
// reads the field at offset inside that slice. A file shorter than the record gives a short or
// empty slice from QByteArray::mid.
QByteArray StoredAt(const QString& path, int record, int offset)
{
    return StoredField(ReadFile(path).mid((record - 1) * kScheduleSize, kScheduleSize), offset);
}

// A complete appointment of 2024 that a save accepts, with some fields
// changed or left out.
QByteArray Appointment(const QList<std::pair<int, QByteArray>>& changes = {})
{
    // Every field a save requires is filled, and Data and Ora agree with day, month, year, hour
    // and minutes. A test can therefore make exactly one check fail by changing a single field.
    QList<std::pair<int, QByteArray>> fields = {
        {Giorno, "05"}, {Mese, "Marzo"}, {Anno, "2024"}, {Data, "05/03/2024"}, {OreApp, "09"}, {MinutiApp, "30"},
        {Ora, "09:30"}, {Avviso, "5"}, {Veicolo, "Autovettura"}, {Marca, "Fiat"}, {Modello, "Panda"},
        {Targa, "AB123CD"}, {Manutenzione, "Tagliando"}, {Costo, "0,00"}, {DaConfermare, "No"}, {Effettuata, "No"},
    };
    // Changes apply in order. Each one drops any entry already at its offset before appending, so
    // RecordImage gets one entry per offset and a later change to the same offset wins. For
    // example, {Mese, "Aprile"} replaces "Marzo".
    for (const auto& [offset, text] : changes) {
        fields.removeIf([offset](const auto& f) { return f.first == offset; });
        fields.append({offset, text});
    }
    return RecordImage(kScheduleSize, fields);
}

// The main menu shows the window again: it comes back on its start panel.
void Reshow(EditorSession& s)
{
    // Closing and showing again is what the main menu does; the window then comes back on its
    // start panel, not on the editor.
    s.editor()->close();
    s.editor()->show();
    // Activation is awaited so that FocusedControl and the key clicks that follow reach this
    // window. A failure only warns, and the test goes on to fail on its own checks.
    QApplication::setActiveWindow(s.editor());
    if (!QTest::qWaitForWindowActive(s.editor()))
        qWarning("the schedule did not become active");
}

// Leaves a field the way a user does: the focus moves to another edit.
void Leave(EditorSession& s, const QString& control)
{
    // Focusing the control first guarantees it is the one that loses focus, so its leave handling
    // runs. When the control is txtConducente itself the target switches to txtNote, since
    // refocusing the same widget would leave nothing.
    Control(s.editor(), control)->setFocus();
    Control(s.editor(), control == "txtConducente" ? "txtNote" : "txtConducente")->setFocus();
}

bool Ticked(EditorSession& s, const QString& box)
{
    return ControlAs<QCheckBox>(s.editor(), box)->isChecked();
}

// isVisible is true only when the widget and every ancestor are shown. A control on a hidden panel
// therefore reads as not visible.
bool Visible(const QWidget* window, const char* name)
{
    return Control(window, QLatin1String(name))->isVisible();
}

// The start panel of a window shown by the main menu on a program folder of
// its own, with the clock at `today`.
class AlertSession {
public:
    // The seam, clock and archives are set before the window is made, so the first showing already
    // sees them. A null QByteArray means no archive file is written, while QByteArray("") writes
    // an empty file: the "archive missing" and "empty archive" rows of alert rely on this
    // difference.
    AlertSession(const QDate& today, const QByteArray& currentYear, bool sound, const QByteArray& nextYear = {})
    {
        m_seam = RecordingSeam::install(m_dir.path());
        // The alert compares due dates with this clock, fixed at 08:00 of today.
        m_seam->clock = QDateTime(today, QTime(8, 0));
        if (!currentYear.isNull())
            WriteFile(archive(today.year()), currentYear);
        if (!nextYear.isNull())
            WriteFile(archive(today.year() + 1), nextYear);
        // The sound file exists only when sound is true. The "no Avviso.mp3" row expects an
        // imminent alert with no sound played.
        if (sound)
            WriteFile(m_seam->folder + "Avviso.mp3", QByteArray("ID3 stand-in"));
        m_window = std::make_unique<TfrmScadenzario>();
        m_window->show();
    }
    // Checks that every answer scripted on the seam was used before the session goes.
    ~AlertSession() { ExpectScriptUsed(); }

    // Plain concatenation adds no separator, so the seam's folder must already end with one, as it
    // does wherever it is joined with a file name here.
    QString archive(int year) const { return m_seam->folder + QString::number(year) + ".sca"; }
    TfrmScadenzario* window() const { return m_window.get(); }
    RecordingSeam* seam() const { return m_seam; }
    // Exactly one of the two banners should be on screen. Only the imgPresenti banner together
    // with an enabled OK button counts as an imminent alert; the mismatch only warns.
    bool imminent() const
    {
        const bool presenti = Visible(window(), "imgPresenti");
        if (presenti == Visible(window(), "imgAssenti"))
            qWarning("both banners or none on screen");
        return presenti && ControlAs<QPushButton>(window(), "btnOK")->isEnabled();
    }
    // Repeats the main menu's close and show. Each showing decides the alert afresh and closing
    // stops the sound, as eachShowingDecidesAfresh counts.
    void reshow()
    {
        m_window->close();
        m_window->show();
    }

private:
    // Declared first, so the directory exists before the constructor body uses its path. It is
    // also destroyed last, after the window, so the window never outlives its folder.
    QTemporaryDir m_dir;
    // Returned by install and not deleted by this class.
    RecordingSeam* m_seam;
    std::unique_ptr<TfrmScadenzario> m_window;
};

}  // namespace

// The EditorTests base runs the shared editor checks from the Schedule() profile. The slots below
// add the checks specific to the schedule.
class TestScadenzario : public EditorTests {
    Q_OBJECT
public:
    TestScadenzario() : EditorTests(Schedule()) {}

private slots:
    // Qt Test calls this after each test function and each data row. A failed QCOMPARE returns
    // early and skips a test's own windows().put(..., nullptr), so clearing the registry here
    // keeps a registered window away from the next test.
    void cleanup()
    {
        ExpectScriptUsed();
        windows().clear();
    }

    void startPanelProposesTheCurrentYear()
    {
        EditorSession s(Schedule());
        Reshow(s);
        QCOMPARE(s.editor()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Scadenzario Manutenzioni"));
        QVERIFY(Visible(s.editor(), "panAvvio"));
        QVERIFY(!Visible(s.editor(), "panContainer"));
        QCOMPARE(s.text("txtAnno"), QStringLiteral("2026"));
        QCOMPARE(FocusedControl(), Control(s.editor(), "txtAnno"));
        QCOMPARE(s.text("btnApri"), QStringLiteral("Apri"));
        QCOMPARE(s.text("lblOK"), QStringLiteral("Premere OK per ottenere l'elenco delle scadenze."));
        QCOMPARE(ControlAs<QLineEdit>(s.editor(), "txtAnno")->maxLength(), 4);
        // Enter hands the year on to Apri, and Enter there opens it.
        QTest::keyClick(Control(s.editor(), "txtAnno"), Qt::Key_Return);
        QCOMPARE(FocusedControl(), Control(s.editor(), "btnApri"));
        QTest::keyClick(Control(s.editor(), "btnApri"), Qt::Key_Return);
        QVERIFY(Visible(s.editor(), "panContainer"));
        QCOMPARE(s.text("lblAnno"), QStringLiteral("2026"));
    }

    // The bold year stands beside the month, clear of it: the day and month
    // boxes show their text and drop-down arrow whole, and the year reads.
    void yearStandsBesideTheMonth()
    {
        EditorSession s(Schedule());
        Reshow(s);
        OpenYear(s, "2024");
        QCOMPARE(s.text("lblAnno"), QStringLiteral("2024"));
        QWidget* group = Control(s.editor(), "grpData");
        const QStringList names = {"txtGiorno", "txtMese", "lblAnno"};
        QList<QRect> places;
        for (const QString& name : names) {
            QWidget* control = Control(s.editor(), name);
            // A width below the minimum size hint would clip the combo's text or its drop-down
            // arrow.
            QVERIFY2(control->width() >= control->minimumSizeHint().width(), qPrintable(name));
            // Positions are mapped into the group's coordinates so they can be compared with its
            // contentsRect and with one another.
            const QRect place(control->mapTo(group, QPoint()), control->size());
            QVERIFY2(group->contentsRect().contains(place), qPrintable(name));
            // Each control is checked against every earlier one, so the three controls give three
            // pairwise checks for overlap.
            for (qsizetype i = 0; i < places.size(); ++i)
                QVERIFY2(!places[i].intersects(place), qPrintable(names[i] + " under " + name));
            places.append(place);
        }
    }

    void apri_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("opens");
        QTest::newRow("four digits") << "2024" << "" << true;
        QTest::newRow("two digits") << "24" << "" << false;
        // Letters typed one by one are dropped by the key rule, leaving "2024", which opens.
        QTest::newRow("letters swallowed while typing") << "2a0b24" << "" << true;
        // A paste gets past the key rule, so these texts reach Apri as they are and are refused
        // there with the four-digit warning.
        QTest::newRow("pasted with a letter") << "" << "2a24" << false;
        QTest::newRow("pasted full-width digits") << "" << QString::fromUtf8("２０２４") << false;
        QTest::newRow("pasted four digits") << "" << "2024" << true;
    }

    void apri()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(bool, opens);
        EditorSession s(Schedule());
        Reshow(s);
        // The listing taken before makes the final check prove that Apri creates no file, even
        // when it opens a year.
        const QStringList before = QDir(s.seam()->folder).entryList(QDir::Files);
        // Clearing removes the proposed year, so only the typed or pasted text stands.
        ControlAs<QLineEdit>(s.editor(), "txtAnno")->clear();
        if (!typed.isEmpty())
            Type(s.editor(), "txtAnno", typed);
        if (!pasted.isEmpty())
            Paste(s, "txtAnno", pasted);
        s.click("btnApri");
        if (opens) {
            QCOMPARE(s.takeMessage(), QString());
            QCOMPARE(s.editor()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Scadenzario manutenzioni anno 2024"));
            QCOMPARE(s.text("lblFile"), s.seam()->folder + "2024.sca");
            QCOMPARE(s.text("lblAnno"), QStringLiteral("2024"));
            QVERIFY(Visible(s.editor(), "panContainer"));
            // After opening, the focus starts on the first date combo.
            QCOMPARE(FocusedControl(), Control(s.editor(), "txtGiorno"));
        } else {
            QCOMPARE(s.takeMessage(), "warning: " + MsgYearFourDigits);
            QCOMPARE(s.editor()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Scadenzario Manutenzioni"));
            QVERIFY(Visible(s.editor(), "panAvvio"));
            QCOMPARE(FocusedControl(), Control(s.editor(), "txtAnno"));
        }
        // Apri opens no file.
        QCOMPARE(QDir(s.seam()->folder).entryList(QDir::Files), before);
    }

    // The editor on another year: its records are that year's, and a blank
    // record keeps the year, date and time labels.
    void apriSwitchesTheArchive()
    {
        EditorSession s(Schedule());
        // The 2023 archive is written while the session still edits 2024. The empty-archive
        // message from cmdUltimo proves the editor is not yet reading it.
        WriteFile(s.seam()->folder + "2023.sca", Appointment({{Veicolo, "Dell'anno 2023"}, {Anno, "2023"}}));
        s.click("cmdUltimo");
        QCOMPARE(s.takeMessage(), "information: " + MsgArchiveEmpty);
        Reshow(s);
        OpenYear(s, "2023");
        s.click("cmdPrimo");
        QCOMPARE(s.text("txtVeicolo"), QStringLiteral("Dell'anno 2023"));
        // lblData shows the Data stored in the record, "05/03/2024", and does not recompose it
        // with the record's Anno 2023.
        QCOMPARE(s.text("lblData"), QStringLiteral("05/03/2024"));
        // Nuovo empties the fields and resets hour, minutes and cost. lblAnno keeps the archive
        // year, and lblData and lblOra keep the last record's values.
        s.click("cmdNuovo");
        QCOMPARE(s.text("txtVeicolo"), QString());
        QCOMPARE(s.text("txtOreApp"), QStringLiteral("00"));
        QCOMPARE(s.text("txtMinutiApp"), QStringLiteral("00"));
        QCOMPARE(s.text("txtCosto"), QStringLiteral("0,00"));
        QCOMPARE(s.text("lblAnno"), QStringLiteral("2023"));
        QCOMPARE(s.text("lblData"), QStringLiteral("05/03/2024"));
        QCOMPARE(s.text("lblOra"), QStringLiteral("09:30"));
    }

    void saveWarnings_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("month");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        const auto warning = [](const char* what) { return "warning: " + Needs(what); };
        // Each tuple holds the row name, the record offset changed, the bytes stored there, the
        // end of the warning, and the control expected to take the focus. A one-digit day, hour or
        // minutes gets the longer "usando due cifre" text rather than the profile's missing-field
        // text.
        const QList<std::tuple<const char*, int, QByteArray, const char*, const char*>> required = {
            {"1 day blank", Giorno, "", "il giorno della scadenza.", "txtGiorno"},
            {"2 day of one digit", Giorno, "5", "il giorno della scadenza usando due cifre.", "txtGiorno"},
            {"3 month blank", Mese, "", "il mese della scadenza.", "txtMese"},
            {"4 hour blank", OreApp, "", "l'ora dell'appuntamento.", "txtOreApp"},
            {"5 minutes blank", MinutiApp, "", "i minuti dell'ora dell'appuntamento.", "txtMinutiApp"},
            {"6 hour of one digit", OreApp, "9", "l'ora dell'appuntamento usando due cifre.", "txtOreApp"},
            {"7 minutes of one digit", MinutiApp, "3", "i minuti dell'ora dell'appuntamento usando due cifre.",
             "txtMinutiApp"},
            {"8 notice blank", Avviso, "", "i giorni di preavviso.", "txtAvviso"},
            {"9 vehicle of blanks", Veicolo, "  ", "il tipo di veicolo.", "txtVeicolo"},
            {"10 make blank", Marca, "", "la marca del veicolo.", "txtMarca"},
            {"11 model blank", Modello, "", "il modello del veicolo.", "txtModello"},
            {"12 plate blank", Targa, "", "il numero di targa del veicolo.", "txtTarga"},
            {"13 maintenance blank", Manutenzione, "", "il tipo di manutenzione da effettuare.", "txtManutenzione"},
        };
        for (const auto& [name, offset, stored, what, focus] : required)
            QTest::newRow(name) << offset << stored << QByteArray("Marzo") << warning(what) << focus;
        // The month row stores the odd text both as month and at offset Mese; Appointment lets the
        // later change win, and both are equal. The message is the month warning, not the
        // missing-field one.
        QTest::newRow("month not in the list") << int(Mese) << QByteArray("Marzolino") << QByteArray("Marzolino")
                                               << "warning: " + kMonthMessage << "txtMese";
        // Day 31 with Aprile in the 2024 archive gives a date that does not exist. It is reported
        // as a plain message, unlike the warnings above.
        QTest::newRow("31 April") << int(Giorno) << QByteArray("31") << QByteArray("Aprile")
                                  << QString::fromUtf8("plain: Attenzione: la data 31/04/2024 non esiste.\n\r\n\r"
                                                       "Per poter salvare la scheda è necessario indicare una data "
                                                       "valida.")
                                  << "txtGiorno";
    }

    // Each check on a record that holds everything else: the file stays
    // untouched and the focus goes to the field to correct. The focus rests
    // in the notes, so that no leave rule runs on the field checked (a day
    // of one digit that is left or still being edited is emptied, and so
    // missing).
    void saveWarnings()
    {
        QFETCH(int, offset);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, month);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        EditorSession s(Schedule());
        // The month change comes first, so a row whose offset is Mese overrides it.
        const QByteArray record = Appointment({{Mese, month}, {offset, stored}});
        WriteFile(s.archivePath(), record);
        Control(s.editor(), "txtNote")->setFocus();
        s.click("cmdPrimo");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), shown);
        QCOMPARE(FocusedControl(), Control(s.editor(), focus));
        // The file is compared byte for byte with what was written: a refused save writes nothing.
        QCOMPARE(ReadFile(s.archivePath()), record);
    }

    void dateOfTheArchiveYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("saved");
        QTest::newRow("29 February 2024") << "2024" << true;
        QTest::newRow("29 February 2023") << "2023" << false;
    }

    void dateOfTheArchiveYear()
    {
        QFETCH(QString, year);
        QFETCH(bool, saved);
        EditorSession s(Schedule());
        Reshow(s);
        // The save composes the date with the year of the open archive. 29 February therefore
        // exists in 2024, a leap year, and not in 2023.
        OpenYear(s, year);
        // Hour, minutes and cost are left as the blank record shows them, so the saved record gets
        // Ora "00:00" and Costo "0,00".
        for (const auto& [control, text] : QList<std::pair<QString, QString>>{
                 {"txtGiorno", "29"}, {"txtMese", "Febbraio"}, {"txtAvviso", "3"}, {"txtVeicolo", "Furgone"},
                 {"txtMarca", "Iveco"}, {"txtModello", "Daily"}, {"txtTarga", "AA000AA"},
                 {"txtManutenzione", "Revisione"}})
            Fill(s, control, text);
        s.click("cmdSalva");
        const QString path = s.seam()->folder + year + ".sca";
        if (saved) {
            QCOMPARE(s.takeMessage(), "information: " + kSaved);
            QCOMPARE(StoredAt(path, 1, Data), QByteArray("29/02/2024"));
            QCOMPARE(StoredAt(path, 1, Ora), QByteArray("00:00"));
            QCOMPARE(StoredAt(path, 1, Costo), QByteArray("0,00"));
            QCOMPARE(s.text("txtCosto"), QStringLiteral("0,00"));
        } else {
            QCOMPARE(s.takeMessage(), QString::fromUtf8("plain: Attenzione: la data 29/02/2023 non esiste.\n\r\n\r"
                                                        "Per poter salvare la scheda è necessario indicare una data "
                                                        "valida."));
            // Apri creates no file, and a refused save of a new record does not either, so no 2023
            // archive exists afterwards.
            QVERIFY(!QFile::exists(path));
        }
    }

    void comboKeys_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digit in the day swallowed") << "txtGiorno" << "07" << int(Qt::Key_1) << "07";
        QTest::newRow("backspace empties the day") << "txtGiorno" << "07" << int(Qt::Key_Backspace) << "";
        QTest::newRow("delete empties the month") << "txtMese" << "Marzo" << int(Qt::Key_Delete) << "";
        QTest::newRow("letter in the month swallowed") << "txtMese" << "Marzo" << int(Qt::Key_A) << "Marzo";
        QTest::newRow("space in the hour swallowed") << "txtOreApp" << "10" << int(Qt::Key_Space) << "10";
        QTest::newRow("left passes in the minutes") << "txtMinutiApp" << "45" << int(Qt::Key_Left) << "45";
    }

    void comboKeys()
    {
        QFETCH(QString, control);
        QFETCH(QString, chosen);
        QFETCH(int, key);
        QFETCH(QString, shown);
        EditorSession s(Schedule());
        Fill(s, control, chosen);
        auto* combo = ControlAs<QComboBox>(s.editor(), control);
        // With the cursor at 1, Backspace and Delete have a character on either side of it. The
        // rows show they empty the whole choice rather than remove one character, and Left moves
        // the cursor from 1 to 0.
        combo->lineEdit()->setCursorPosition(1);
        QTest::keyClick(combo->lineEdit(), Qt::Key(key));
        QCOMPARE(s.text(control), shown);
        if (key == Qt::Key_Left)
            QCOMPARE(combo->lineEdit()->cursorPosition(), 0);
        // A choice survives leaving the field.
        Leave(s, control);
        QCOMPARE(s.text(control), shown);
    }

    void comboLeaving_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::newRow("a day of the list") << "txtGiorno" << "07" << "07";
        // The leave rule matches after trimming but keeps the text as it was. " 7" trims to "7",
        // which is not in the list, so it is emptied, while " Maggio " trims to a month of the
        // list and is kept with its blanks.
        QTest::newRow("a day with blanks around") << "txtGiorno" << " 7" << "";
        QTest::newRow("a day of one digit") << "txtGiorno" << "7" << "";
        QTest::newRow("day 32") << "txtGiorno" << "32" << "";
        QTest::newRow("a month by name") << "txtMese" << "Dicembre" << "Dicembre";
        QTest::newRow("a month trimmed is kept as it is") << "txtMese" << " Maggio " << " Maggio ";
        QTest::newRow("a month in lower case") << "txtMese" << "marzo" << "";
        // Months are matched only by name, so "03" is emptied.
        QTest::newRow("a month by number") << "txtMese" << "03" << "";
        // The hour list runs to 23 and the minutes list to 59, so 24 and 60 are emptied.
        QTest::newRow("hour 23") << "txtOreApp" << "23" << "23";
        QTest::newRow("hour 24") << "txtOreApp" << "24" << "";
        QTest::newRow("minute 59") << "txtMinutiApp" << "59" << "59";
        QTest::newRow("minute 60") << "txtMinutiApp" << "60" << "";
    }

    // A pasted text is the one way past the key rule: leaving keeps only a
    // text of the list.
    void comboLeaving()
    {
        QFETCH(QString, control);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        EditorSession s(Schedule());
        // The edit text is cleared first so the paste is not merged with an earlier choice.
        ControlAs<QComboBox>(s.editor(), control)->setEditText(QString());
        Paste(s, control, pasted);
        // Before leaving, the pasted text stands as pasted, past the key rule.
        QCOMPARE(s.text(control), pasted);
        Leave(s, control);
        QCOMPARE(s.text(control), kept);
        // Emptying a field on leaving shows no message.
        QCOMPARE(s.takeMessage(), QString());
    }

    void comboSelectionClearedOnFocus()
    {
        EditorSession s(Schedule());
        Fill(s, "txtMese", "Marzo");
        auto* combo = ControlAs<QComboBox>(s.editor(), "txtMese");
        // Marzo sits at index 2 because the months list starts at index 0 with the first month.
        QCOMPARE(combo->currentIndex(), 2);
        Leave(s, "txtMese");
        combo->setFocus();
        // Focusing the combo again clears the chosen index but keeps the text.
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), QStringLiteral("Marzo"));
        QCOMPARE(combo->count(), 12);
        // The lists hold 31 days, hours from "00", and minutes whose item 59 is "59", so 60 minute
        // items.
        QCOMPARE(ControlAs<QComboBox>(s.editor(), "txtGiorno")->count(), 31);
        QCOMPARE(ControlAs<QComboBox>(s.editor(), "txtOreApp")->itemText(0), QStringLiteral("00"));
        QCOMPARE(ControlAs<QComboBox>(s.editor(), "txtMinutiApp")->itemText(59), QStringLiteral("59"));
    }

    void costOnLeavingAndSaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one decimal gets a second") << "12,5" << "12,50";
        // The cost keeps at least two decimals and at most four, rounding the rest: 12,34567
        // becomes 12,3457.
        QTest::newRow("rounded to four decimals") << "12,34567" << "12,3457";
        QTest::newRow("whole number") << "7" << "7,00";
        QTest::newRow("leading comma") << ",5" << "0,50";
        QTest::newRow("trailing comma") << "12," << "12,00";
        // A text with two commas does not read as a number, so it becomes 0,00, the same as blank.
        QTest::newRow("two commas do not read") << "1,2,3" << "0,00";
        QTest::newRow("blank") << "" << "0,00";
    }

    // Left, or still being typed when Salva is clicked: the same cost.
    void costOnLeavingAndSaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        EditorSession s(Schedule());
        // The cost starts empty so the typed text is the whole value.
        SetControlText(s.editor(), "txtCosto", QString());
        if (!typed.isEmpty())
            Type(s.editor(), "txtCosto", typed);
        Leave(s, "txtCosto");
        QCOMPARE(s.text("txtCosto"), shown);

        // The second half loads a stored record and clicks Salva while the cost is still being
        // typed. The save must format it as leaving did, and it reports MsgChangesSaved because
        // the record already exists.
        WriteFile(s.archivePath(), Appointment());
        s.click("cmdPrimo");
        SetControlText(s.editor(), "txtCosto", QString());
        Control(s.editor(), "txtCosto")->setFocus();
        if (!typed.isEmpty())
            Type(s.editor(), "txtCosto", typed);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        // toLatin1 suffices because every expected cost is ASCII digits and a comma.
        QCOMPARE(StoredAt(s.archivePath(), 1, Costo), shown.toLatin1());
        QCOMPARE(s.text("txtCosto"), shown);
    }

    // A record brought in with a cost that does not read is stored as
    // leaving the cost would have made it.
    void unreadableCostOfARecordIsStoredAsZero()
    {
        EditorSession s(Schedule());
        WriteFile(s.archivePath(), Appointment({{Costo, "1,2,3"}}));
        s.click("cmdPrimo");
        // Loading shows the stored cost untouched; only saving formats it.
        QCOMPARE(s.text("txtCosto"), QStringLiteral("1,2,3"));
        s.click("cmdSalva");
        QCOMPARE(StoredAt(s.archivePath(), 1, Costo), QByteArray("0,00"));
    }

    void noticeRefusesAPasteWithLetters()
    {
        EditorSession s(Schedule());
        Type(s.editor(), "txtAvviso", "7");
        // A paste holding a letter is refused whole, so the text stays "7". A paste of digits only
        // is taken, giving "70".
        Paste(s, "txtAvviso", "1a");
        QCOMPARE(s.text("txtAvviso"), QStringLiteral("7"));
        Paste(s, "txtAvviso", "0");
        QCOMPARE(s.text("txtAvviso"), QStringLiteral("70"));
    }

    // Record 3 duplicated: day and month emptied, the time back to "00",
    // everything else kept, both flags included.
    void duplicateKeepsBothFlags()
    {
        EditorSession s(Schedule());
        // Only the third record carries the note and both flags as "S\xEC", so the duplicate's
        // values can only come from it.
        WriteFile(s.archivePath(), Appointment() + Appointment()
                                       + Appointment({{Note, "terza"}, {DaConfermare, "S\xEC"}, {Effettuata, "S\xEC"}}));
        // Ultimo moves to record 3, the one duplicated.
        s.click("cmdUltimo");
        s.click("cmdDuplica");
        QCOMPARE(s.takeMessage(), "information: " + MsgDuplicateReady);
        // lblPosizione is empty because the duplicate is not yet a stored record, while lblAnno
        // keeps the archive year.
        const QList<std::pair<QString, QString>> shown = {
            {"txtGiorno", ""}, {"txtMese", ""}, {"txtOreApp", "00"}, {"txtMinutiApp", "00"}, {"txtAvviso", "5"},
            {"txtNote", "terza"}, {"txtTarga", "AB123CD"}, {"lblPosizione", ""}, {"lblAnno", "2024"}};
        for (const auto& [control, text] : shown)
            QCOMPARE(s.text(control), text);
        QVERIFY(Ticked(s, "chkDaConfermare"));
        QVERIFY(Ticked(s, "chkEffettuata"));
        // No day is chosen from the list after duplicating, only the emptied text.
        QCOMPARE(ControlAs<QComboBox>(s.editor(), "txtGiorno")->currentIndex(), -1);
    }

    void flags_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("ticked");
        const std::pair<const char*, int> boxes[] = {{"chkDaConfermare", DaConfermare}, {"chkEffettuata", Effettuata}};
        for (const auto& [box, offset] : boxes) {
            // Only "S\xEC" ticks a box. "No", any other text and a blank all leave it unticked.
            QTest::addRow("%s: S\u00EC", box) << box << offset << QByteArray("S\xEC") << true;
            QTest::addRow("%s: No", box) << box << offset << QByteArray("No") << false;
            QTest::addRow("%s: other text", box) << box << offset << QByteArray("X") << false;
            QTest::addRow("%s: blank", box) << box << offset << QByteArray() << false;
        }
    }

    // After a record with the box ticked, the next one shows its own flag.
    void flags()
    {
        QFETCH(QString, box);
        QFETCH(int, offset);
        QFETCH(QByteArray, stored);
        QFETCH(bool, ticked);
        EditorSession s(Schedule());
        // The first record ticks both boxes, so an unticked box on the second proves each record
        // sets its own flag rather than keeping the previous one.
        WriteFile(s.archivePath(), Appointment({{DaConfermare, "S\xEC"}, {Effettuata, "S\xEC"}})
                                       + Appointment({{offset, stored}}));
        s.click("cmdPrimo");
        QVERIFY(Ticked(s, box));
        s.click("cmdAvanti");
        QCOMPARE(Ticked(s, box), ticked);
    }

    void alert_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QByteArray>("archive");
        QTest::addColumn<QByteArray>("nextYear");
        QTest::addColumn<bool>("sound");
        QTest::addColumn<bool>("imminent");
        const QDate march10(2026, 3, 10);
        const auto due = [](const char* date, const char* notice) {
            return RecordImage(kScheduleSize, {{Data, date}, {Avviso, notice}, {Effettuata, "No"}});
        };
        // From 10 March, 15 March is 5 days ahead. A notice of 5 covers it and a notice of 4 does
        // not.
        QTest::newRow("due 15 March, notice 5") << march10 << due("15/03/2026", "5") << QByteArray() << true << true;
        QTest::newRow("due 15 March, notice 4") << march10 << due("15/03/2026", "4") << QByteArray() << true << false;
        QTest::newRow("due today, notice 0") << march10 << due("10/03/2026", "0") << QByteArray() << true << true;
        // A due date already past is not imminent, whatever its notice.
        QTest::newRow("due yesterday") << march10 << due("09/03/2026", "30") << QByteArray() << true << false;
        QTest::newRow("done inside its notice")
            << march10 << RecordImage(kScheduleSize, {{Data, "12/03/2026"}, {Avviso, "5"}, {Effettuata, "S\xEC"}})
            << QByteArray() << true << true;
        // The appointment of 3 January lives in next year's archive.
        QTest::newRow("28 December, due 3 January")
            << QDate(2026, 12, 28) << QByteArray() << due("03/01/2027", "10") << true << false;
        QTest::newRow("archive missing") << march10 << QByteArray() << QByteArray() << true << false;
        QTest::newRow("empty archive") << march10 << QByteArray("") << QByteArray() << true << false;
        QTest::newRow("no Avviso.mp3") << march10 << due("15/03/2026", "5") << QByteArray() << false << true;
        // Records with an impossible date, an unreadable date or an unreadable notice are passed
        // over. The last record, due 11 March with notice 1, still raises the alert.
        QTest::newRow("bad date before an imminent one")
            << march10 << due("31/02/2026", "5") + due("xx", "5") + due("15/03/2026", "x") + due("11/03/2026", "1")
            << QByteArray() << true << true;
        // The first record is far off, and the second would be imminent but is cut to its first
        // 600 bytes, so it does not count.
        QTest::newRow("a torn record after a far one")
            << march10 << due("15/06/2026", "5") + due("11/03/2026", "1").left(600) << QByteArray() << true << false;
    }

    void alert()
    {
        QFETCH(QDate, today);
        QFETCH(QByteArray, archive);
        QFETCH(QByteArray, nextYear);
        QFETCH(bool, sound);
        QFETCH(bool, imminent);
        AlertSession a(today, archive, sound, nextYear);
        QCOMPARE(a.imminent(), imminent);
        // The sound is played once, and only when the alert is imminent and the sound file exists.
        QCOMPARE(a.seam()->sounds,
                 imminent && sound ? QStringList{a.seam()->folder + "Avviso.mp3"} : QStringList());
        // No message box appears in any row, including missing, empty or unreadable archives.
        QCOMPARE(a.seam()->messages.size(), 0);
        // The current year's archive is there afterwards, created when missing.
        QVERIFY(QFile::exists(a.archive(today.year())));
        // Closing stops the sound exactly once, even when nothing was played.
        a.window()->close();
        QCOMPARE(a.seam()->soundStops, 1);
    }

    // The alert reads the current year whatever year the editor last opened,
    // and every showing starts from no alert.
    void eachShowingDecidesAfresh()
    {
        const auto due = [](const char* date) { return RecordImage(kScheduleSize, {{Data, date}, {Avviso, "3"}}); };
        // From 10 March, 12 March is 2 days ahead, inside a notice of 3.
        AlertSession a(QDate(2026, 3, 10), due("12/03/2026"), true);
        QVERIFY(a.imminent());
        QCOMPARE(a.seam()->sounds.size(), 1);
        // Opening 2025 moves the editor's archive, while the alert below still reads 2026.
        ControlAs<QLineEdit>(a.window(), "txtAnno")->setText("2025");
        Click(a.window(), "btnApri");
        QCOMPARE(a.window()->archivePath(), a.seam()->folder + "2025.sca");

        // 20 March is 10 days ahead, beyond the notice of 3, so the next showing has no alert and
        // plays nothing more.
        WriteFile(a.archive(2026), due("20/03/2026"));
        a.reshow();
        QVERIFY(!a.imminent());
        QCOMPARE(a.seam()->sounds.size(), 1);
        QVERIFY(Visible(a.window(), "panAvvio"));
        QCOMPARE(a.window()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Scadenzario Manutenzioni"));

        // An archive that cannot be read: no alert and no message.
        QFile::remove(a.archive(2026));
        // A folder made at the archive's path leaves a file that cannot be read.
        QVERIFY(QDir().mkpath(a.archive(2026)));
        a.reshow();
        QVERIFY(!a.imminent());
        QCOMPARE(a.seam()->messages.size(), 0);
        // Two stops, one for each close done by reshow.
        QCOMPARE(a.seam()->soundStops, 2);
    }

    // The calendar starts on the day the window was made and then keeps the
    // user's date from one showing to the next.
    void calendarKeepsTheUsersDate()
    {
        AlertSession a(QDate(2026, 3, 10), QByteArray(), false);
        auto* calendar = ControlAs<QCalendarWidget>(a.window(), "calAppuntamenti");
        // The calendar starts on the seam clock's date.
        QCOMPARE(calendar->selectedDate(), QDate(2026, 3, 10));
        calendar->setSelectedDate(QDate(2026, 7, 1));
        // The clock moves a day on, yet the reshow keeps the user's July date instead of moving to
        // the new today.
        a.seam()->clock = QDateTime(QDate(2026, 3, 11), QTime(8, 0));
        a.reshow();
        QCOMPARE(calendar->selectedDate(), QDate(2026, 7, 1));
        QCOMPARE(Control(a.window(), "btnGiorno")->property("text").toString(), QStringLiteral("SCADENZE DEL GIORNO"));
        QCOMPARE(Control(a.window(), "btnMese")->property("text").toString(), QStringLiteral("SCADENZE DEL MESE"));
    }

    void startPanelHelpAndExit()
    {
        // A plain widget registered as TfrmAvvio receives the exit from the start panel.
        QWidget menu;
        windows().put(QStringLiteral("TfrmAvvio"), &menu);
        AlertSession a(QDate(2026, 3, 10), QByteArray(), false);
        QStringList seen;
        // Each modal dialog is recorded by object name and title, then rejected.
        a.seam()->onModal([&](QDialog* d) {
            seen << d->objectName() << ControlText(d, "lblTitolo");
            return int(QDialog::Rejected);
        });
        Click(a.window(), "imgGuida");
        QCOMPARE(seen, QStringList({"frmGuida", "Applicazione Scadenzario Manutenzioni."}));
        // The exit hides the schedule, shows the menu and stops the sound.
        Click(a.window(), "imgEsci");
        QVERIFY(!a.window()->isVisible());
        QVERIFY(menu.isVisible());
        QCOMPARE(a.seam()->soundStops, 1);
        // menu is a local that is destroyed when the test returns, so it must leave the registry
        // first.
        windows().put(QStringLiteral("TfrmAvvio"), nullptr);
    }

    void recordPrint()
    {
        EditorSession s(Schedule());
        auto* seam = PrintingSeam::install(s.seam()->folder);
        // The footer of the print is taken from this clock, 10/12/2026 17:05:09.
        seam->clock = QDateTime(QDate(2026, 12, 10), QTime(17, 5, 9));
        Fill(s, "txtGiorno", "05");
        Fill(s, "txtMese", "Marzo");
        Fill(s, "txtOreApp", "09");
        Fill(s, "txtMinutiApp", "30");
        // mid(5) starts at txtConducente. Each field gets its name without "txt", padded with
        // blanks, e.g. "  Conducente ", which the print shows trimmed as "Conducente".
        for (const QString& c : kChain.mid(5))
            SetControlText(s.editor(), c, "  " + c.mid(3) + " ");
        SetControlText(s.editor(), "txtAvviso", " 7 ");
        s.click("chkDaConfermare");
        const QStringList titles = {
            "Data scadenza:", "Ora appuntamento:", "Giorni preavviso:", "Proprietario o responsabile:",
            "Codice fiscale:", "Recapito preferenziale:", "Tipo veicolo:", "Marca:", "Modello:", "Colore:",
            "Alimentazione:", "Targa:", "Tipo manutenzione:", "Dettagli intervento:", "Ricambi sostituiti:",
            "Costo intervento:", "Meccanico esecutore:", "Note:", "Appuntamento da confermare:",
            "Manutenzione effettuata:", " ", " ", " ", " "};
        const QStringList values = {
            "05 Marzo 2024", "09:30", "7", "Conducente", "CodFisc", "Recapito", "Veicolo", "Marca", "Modello",
            "Colore", "Alimentazione", "Targa", "Manutenzione", "Dettagli", "Officina", "Costo", "Contatto", "Note",
            QString::fromUtf8("Sì"), "No", " ", " ", " ", " "};
        const PreparedReport r = PrepareRecordPrint(ScadenzaPrint(), s.editor());
        const auto text = [&](const QString& name) { return r.pages.first().find(name)->text(); };
        QCOMPARE(text("txtTitolo"), QStringLiteral("SCHEDA SCADENZA MANUTENZIONE"));
        // The print has 24 numbered slots, the last four blank.
        for (int n = 1; n <= 24; ++n) {
            // The number is padded to two digits: n = 7 gives "07".
            const QString two = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            QCOMPARE(text("titCampo" + two), titles[n - 1]);
            QCOMPARE(text("txtCampo" + two), values[n - 1]);
        }
        QCOMPARE(text("txtCalce"), QStringLiteral("Stampa eseguita in data 10/12/2026 alle ore 17:05:09"));

        // Stampa goes through the print dialog; there is no preview or PDF.
        seam->printAnswers = {true};
        s.click("cmdStampa");
        QCOMPARE(seam->lastMessage().kind, MessageKind::PrintDialog);
        QVERIFY(QFile::exists(seam->printTo));
        QVERIFY(!Control(s.editor(), "cmdAnteprima"));
        QVERIFY(!Control(s.editor(), "cmdPDF"));
    }

    // Vehicle and owner from the fleet's archive through the real picker,
    // make and model apart; date, time and the record's number untouched.
    void importFromTheFleet()
    {
        EditorSession s(Schedule());
        // The editor stays in the window registry for the import. It is removed at the end, or by
        // cleanup after a failure.
        windows().put(QStringLiteral("TfrmScadenzario"), s.editor());
        // The fleet record holds one vehicle. Its make has blanks around it and its plate is lower
        // case, to show what the import changes and what it keeps.
        WriteFile(s.seam()->folder + "Flotta_Automezzi.pro",
                  VehicleImage({{fleet::Veicolo, "Autocarro"}, {fleet::Marca, " Iveco "}, {fleet::Modello, "Daily"}, {fleet::Colore, "Bianco"},
                                {fleet::Alimentazione, "Diesel"}, {fleet::Targa, "ab123cd"}, {fleet::Conducente, "Rossi Mario"},
                                {fleet::CodFisc, "RSSMRA80A01L219X"}, {fleet::Recapito, "333 1234567"}, {fleet::Telaio, "ZCF123"}}));
        WriteFile(s.archivePath(), Appointment());
        s.click("cmdPrimo");
        // Scripted answer to the picker: search, then double-click the first row.
        OnListWindow(s.seam(), [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        s.click("cmdImporta");
        QCOMPARE(s.seam()->modals.last().name, QStringLiteral("frmTrovaFlotta"));
        // The make arrives trimmed, but the plate stays in lower case, since the import does not
        // pass through typing. Date, time and lblPosizione keep the loaded record's values.
        const QList<std::pair<QString, QString>> shown = {
            {"txtVeicolo", "Autocarro"}, {"txtMarca", "Iveco"}, {"txtModello", "Daily"}, {"txtColore", "Bianco"},
            {"txtAlimentazione", "Diesel"}, {"txtTarga", "ab123cd"}, {"txtConducente", "Rossi Mario"},
            {"txtCodFisc", "RSSMRA80A01L219X"}, {"txtRecapito", "333 1234567"}, {"txtGiorno", "05"},
            {"txtMese", "Marzo"}, {"txtOreApp", "09"}, {"lblPosizione", "1"}};
        for (const auto& [control, text] : shown)
            QCOMPARE(s.text(control), text);
        windows().put(QStringLiteral("TfrmScadenzario"), nullptr);
    }

    void mainMenuTileOpensTheSchedule()
    {
        QTemporaryDir dir;
        // The registration reads the seam installed on this temporary folder.
        RecordingSeam::install(dir.path());
        RegisterWindows();
        QVERIFY(qobject_cast<TfrmScadenzario*>(windows().get(QStringLiteral("TfrmScadenzario"))));
    }
};

// QTEST_MAIN builds the application object and runs every private slot. The moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestScadenzario)
#include "tst_scadenzario.moc"
