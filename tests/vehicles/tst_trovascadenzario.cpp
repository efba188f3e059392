// The schedule's search and its three lists driven from the editor on a
// hand-made 2024 archive: the criteria, the shared line to the character,
// the order, the flags each list reads, the print titles and the pick that
// loads exactly the record a line was read from.
#include "editorlists.h"
#include "editortests.h"
#include "fixtures.h"
#include "listsession.h"
#include "printingseam.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "vehicles/scadenzario.h"
#include "core/schedascadenza.h"
#include "vehicles/trovascadenzario.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The flag text compared by the lists: capital S and an accented i. flags_data shows that a
// lower-case copy or an empty text matches no list.
const QString kSi = QStringLiteral("S\u00EC");

// An appointment of 2024 as the editor saves one, with some fields changed.
QByteArray Appointment(const FieldTexts& changes = {})
{
    // With no changes, these defaults produce the reference line: Fiat Panda, AB123CD, 05/03/2024
    // 09:30, Rossi Mario, 333 1234567, Tagliando. Both flags are "No", so by flags_data the record
    // lands only in the to-do list.
    FieldTexts fields = {
        {"Giorno", "05"},       {"Mese", "Marzo"},       {"Anno", "2024"},           {"Data", "05/03/2024"},
        {"OreApp", "09"},       {"MinutiApp", "30"},     {"Ora", "09:30"},           {"Avviso", "5"},
        {"Veicolo", "Autovettura"}, {"Marca", "Fiat"},   {"Modello", "Panda"},       {"Targa", "AB123CD"},
        {"Conducente", "Rossi Mario"}, {"Recapito", "333 1234567"}, {"Manutenzione", "Tagliando"},
        {"Costo", "0,00"},      {"DaConfermare", "No"},  {"Effettuata", "No"},
    };
    // Each change replaces its field. Fields missing from the defaults, such as Note, CodFisc or
    // Dettagli, are simply added.
    for (const auto& [field, text] : changes) {
        // Any existing entry of that name is dropped first, so the appended pair is the only one
        // left for the field.
        fields.removeIf([&field](const auto& f) { return f.first == field; });
        fields.append({field, text});
    }
    return EncodedRecord(TSchedaScadenza(), fields);
}

// truncate is true, so the result is always exactly width characters: Pad("Fiat Panda", 28) is the
// 10 letters plus 18 blanks, and longer text is cut.
QString Pad(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}

// The plate of a line: it stands at positions 38 to 49.
QStringList Plates(const QStringList& lines)
{
    // mid(37, 12) skips the 28 make-and-model characters and the 9 of "  Targa: ", then takes the
    // 12-wide plate; trim drops its padding. A line shorter than 38 characters yields an empty
    // plate.
    QStringList plates;
    for (const QString& line : lines)
        plates << line.mid(37, 12).trimmed();
    return plates;
}

// Each list, as the editor's picture opens it.
struct ListWindowSpec {
    const char* command;
    const char* form;
    const char* title;
};
// flags() and flags_data's inLists index this table by position: to-do, done, awaiting
// confirmation. command is the editor button, form the modal name listWindows expects, title the
// print title.
const ListWindowSpec kLists[] = {
    {"cmdDaEffettuare", "frmConfermati", "Riepilogo manutenzioni da effettuare"},
    {"cmdEffettuate", "frmNonConfermati", "Riepilogo manutenzioni effettuate"},
    {"cmdDaConfermare", "frmDaConfermare", "Riepilogo appuntamenti da confermare"},
};

}  // namespace

// Each test writes its own archive into a fresh folder, then drives the editor's buttons and reads
// the modal list windows through callbacks. Results are captured into locals while a window is
// open and compared after it closes.
class TestTrovaScadenzario : public QObject {
    Q_OBJECT

    QString archive() const { return m_seam->folder + QStringLiteral("2024.sca"); }

    // Replaces the whole archive with the records in the given order. A pick reports this order in
    // lblPosizione, counting the first record as 1.
    void write(const QList<QByteArray>& records)
    {
        QByteArray bytes;
        for (const QByteArray& r : records)
            bytes += r;
        WriteFile(archive(), bytes);
    }

    // The search from cmdTrova (or opened with another tag) and the list
    // behind one of the editor's pictures.
    EditorLists lists(const QString& listCommand = QStringLiteral("cmdDaEffettuare"))
    {
        // A new EditorLists is built on every call, so it always carries the current seam and
        // editor. The search is opened through OpenTrovaScadenzario with whatever tag the caller
        // passes.
        return EditorLists({m_seam, m_editor.get(), archive(), QStringLiteral("cmdTrova"), listCommand,
                            [](QWidget* editor, const QString& tag) { OpenTrovaScadenzario(editor, tag); }});
    }

    QStringList searched(const TypedCriteria& criteria = {})
    {
        // The lines are copied inside the callback, while the window still exists. An empty
        // criteria list searches with none, which by criteria_data lists every record.
        QStringList lines;
        lists().search(criteria, [&](ListWindow* w) { lines = w->lines(); });
        return lines;
    }

    QStringList listed(const QString& command)
    {
        QStringList lines;
        lists(command).list([&](ListWindow* w) { lines = w->lines(); });
        return lines;
    }

    QString shown(const char* control) const { return ControlText(m_editor.get(), QLatin1String(control)); }

private slots:
    // The editor registered as the program does, shown, on 2024 opened from
    // its start panel.
    void init()
    {
        // A new folder per test keeps archives from leaking between tests. The seam installed on
        // it is where messages and opened modals are recorded.
        m_dir = std::make_unique<QTemporaryDir>();
        m_seam = PrintingSeam::install(m_dir->path());
        m_editor = std::make_unique<TfrmScadenzario>();
        // cleanup clears this entry before the editor is destroyed, so the registry never keeps a
        // pointer to a deleted window.
        windows().put(QStringLiteral("TfrmScadenzario"), m_editor.get());
        // Parks the pointer off the screen, so no window opens under it.
        QCursor::setPos(-100, -100);
        m_editor->show();
        QApplication::setActiveWindow(m_editor.get());
        // Typing below needs the editor active. The test stops here if it never becomes so.
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
        // Selecting first makes the typed year replace the field's text instead of being appended
        // to it.
        ControlAs<QLineEdit>(m_editor.get(), "txtAnno")->selectAll();
        Type(m_editor.get(), "txtAnno", "2024");
        Click(m_editor.get(), "btnApri");
        // Messages raised while opening the year are dropped, so each test sees only its own.
        m_seam->messages.clear();
    }

    void cleanup()
    {
        ExpectScriptUsed();
        // The entry is cleared before reset, so nothing reaches the destroyed editor through the
        // registry.
        windows().put(QStringLiteral("TfrmScadenzario"), nullptr);
        m_editor.reset();
        m_dir.reset();
    }

    void criterionCaptionsAndEnter_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("next");
        // Each row holds the edit, its caption and the edit that Enter should reach. The last row
        // wraps from txtNote back to txtData.
        const char* const rows[][3] = {
            {"txtData", "Data scadenza (gg/mm/aaaa):", "txtOra"},
            {"txtOra", "Ora appuntamento (hh:mm):", "txtConducente"},
            {"txtConducente", "Proprietario o responsabile:", "txtCodFisc"},
            {"txtCodFisc", "Codice fiscale:", "txtManutenzione"},
            {"txtManutenzione", "Tipo manutenzione:", "txtTarga"},
            {"txtTarga", "Targa veicolo:", "txtMarca"},
            {"txtMarca", "Marca:", "txtModello"},
            {"txtModello", "Modello:", "txtDettagli"},
            {"txtDettagli", "Dettagli intervento:", "txtNote"},
            {"txtNote", "Note:", "txtData"},
        };
        // The row's position names its label: index 0 reads lblCampo01, index 9 lblCampo10.
        int index = 0;
        for (const auto& row : rows) {
            QTest::newRow(row[0]) << index << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1])
                                  << QString::fromUtf8(row[2]);
            ++index;
        }
    }

    // Each criterion under its caption; Enter goes round the ten, the last
    // back to the first. The dialog opens on the date.
    void criterionCaptionsAndEnter()
    {
        QFETCH(int, index);
        QFETCH(QString, edit);
        QFETCH(QString, caption);
        QFETCH(QString, next);
        QWidget* first = nullptr;
        QWidget* reached = nullptr;
        QString label;
        // The callback is set before the click. Its findings go out through the captured variables
        // and are checked after the dialog has closed.
        OnListWindow(m_seam, [&](ListWindow* w) {
            // The window's own focus: the editor behind it stays the active
            // window on the test platform.
            first = w->focusWidget();
            // The number is zero-padded to two digits, so index 4 gives lblCampo05.
            label = ControlText(w, QStringLiteral("lblCampo%1").arg(index + 1, 2, 10, QLatin1Char('0')));
            QWidget* field = Control(w, edit);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
            reached = w->focusWidget();
            // Both conditions fold into reached, which is nulled if the dialog opened elsewhere or
            // Enter went to another edit. The single QVERIFY2 then reports either fault.
            if (first != Control(w, "txtData") || reached != Control(w, next))
                reached = nullptr;
        });
        Click(m_editor.get(), "cmdTrova");
        // The last modal must be the search dialog, which shows cmdTrova opened it and not one of
        // the lists.
        QCOMPARE(m_seam->modals.last().name, QStringLiteral("frmTrovaScadenzario"));
        QCOMPARE(label, caption);
        QVERIFY2(reached, "the dialog opens on txtData and Enter moves to the next criterion");
    }

    // counted is lblConta's text, the number of criteria that take part: "fiat" with a blank-only
    // note gives 1. The plates follow the sorted lines: Fiat Panda, Fiat Punto, Ford Fiesta, Iveco
    // Daily.
    void criteria_data()
    {
        QTest::addColumn<TypedCriteria>("criteria");
        QTest::addColumn<QString>("counted");
        QTest::addColumn<QStringList>("plates");
        QTest::newRow("no criterion lists every record")
            << TypedCriteria{} << "0" << QStringList{"AA111AA", "CC333CC", "DD444DD", "BB222BB"};
        QTest::newRow("a month of the year") << TypedCriteria{{"txtData", "/03/"}} << "1"
                                             << QStringList{"AA111AA", "BB222BB"};
        QTest::newRow("the year lists the whole archive")
            << TypedCriteria{{"txtData", "2024"}} << "1" << QStringList{"AA111AA", "CC333CC", "DD444DD", "BB222BB"};
        QTest::newRow("make and owner both needed, case folded")
            << TypedCriteria{{"txtMarca", "FIAT"}, {"txtConducente", "bianchi"}} << "2" << QStringList{"CC333CC"};
        QTest::newRow("a blank-only criterion does not count")
            << TypedCriteria{{"txtMarca", "fiat"}, {"txtNote", "  "}} << "1" << QStringList{"AA111AA", "CC333CC"};
        // "cambio " with its trailing blank matches "Cambio olio" (DD) but not the plain "Cambio"
        // of BB.
        QTest::newRow("a criterion is not trimmed")
            << TypedCriteria{{"txtManutenzione", "cambio "}} << "1" << QStringList{"DD444DD"};
        QTest::newRow("time, plate, fiscal code, details")
            << TypedCriteria{{"txtOra", "15:"}, {"txtTarga", "cc3"}, {"txtCodFisc", "bnclcu"},
                             {"txtDettagli", "freni"}}
            << "4" << QStringList{"CC333CC"};
        QTest::newRow("model and note") << TypedCriteria{{"txtModello", "daily"}, {"txtNote", "storico"}} << "2"
                                        << QStringList{"BB222BB"};
        QTest::newRow("nothing matches") << TypedCriteria{{"txtMarca", "Opel"}} << "1" << QStringList{};
    }

    void criteria()
    {
        QFETCH(TypedCriteria, criteria);
        QFETCH(QString, counted);
        QFETCH(QStringList, plates);
        // AA is the default Fiat Panda. BB is an Iveco Daily in March with a note, CC a Fiat Punto
        // in April at 15:00 with a fiscal code and details, DD a Ford Fiesta in May. BB and CC
        // share the owner Bianchi Luca.
        write({Appointment({{"Targa", "AA111AA"}}),
               Appointment({{"Marca", "Iveco"}, {"Modello", "Daily"}, {"Targa", "BB222BB"}, {"Data", "12/03/2024"},
                            {"Conducente", "Bianchi Luca"}, {"Manutenzione", "Cambio"}, {"Note", "Cliente storico"}}),
               Appointment({{"Modello", "Punto"}, {"Targa", "CC333CC"}, {"Data", "20/04/2024"}, {"Ora", "15:00"},
                            {"Conducente", "Bianchi Luca"}, {"CodFisc", "BNCLCU80A01H501X"},
                            {"Dettagli", "Pastiglie freni"}}),
               Appointment({{"Marca", "Ford"}, {"Modello", "Fiesta"}, {"Targa", "DD444DD"}, {"Data", "01/05/2024"},
                            {"Manutenzione", "Cambio olio"}})});
        QStringList lines;
        QString conta;
        QString trovate;
        QWidget* focus = nullptr;
        lists().search(criteria, [&](ListWindow* w) {
            lines = w->lines();
            conta = ControlText(w, "lblConta");
            trovate = ControlText(w, "lblTrovate");
            // focus is set only when txtTrova holds the window's focus as the callback runs.
            focus = w->focusWidget() == Control(w, "txtTrova") ? w : nullptr;
        });
        QCOMPARE(Plates(lines), plates);
        QCOMPARE(conta, counted);
        // The sentence uses the number of lines, so it reads 0 schede when nothing matches.
        QCOMPARE(trovate, QStringLiteral("Il presente elenco contiene %1 schede.").arg(plates.size()));
        QVERIFY(focus);
    }

    void line_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("line");
        // Column widths: make and model 28, "  Targa: " 9, plate 12, "  Data: " 8, date 10, "
        // Ora: " 7, time 5, "  " 2, owner 28, "  Tel. " 7, phone 14, "  " 2. The maintenance then
        // starts at index 132.
        QTest::newRow("every column fitted")
            << Appointment()
            << Pad("Fiat Panda", 28) + "  Targa: " + Pad("AB123CD", 12) + "  Data: 05/03/2024  Ora: 09:30  "
                   + Pad("Rossi Mario", 28) + "  Tel. " + Pad("333 1234567", 14) + "  Tagliando";
        // The cut keeps the first 28 characters, "Mercedes-Benz Sprinter 316 C", ending after the
        // C of CDI.
        QTest::newRow("make and model cut at 28")
            << Appointment({{"Marca", "Mercedes-Benz"}, {"Modello", "Sprinter 316 CDI Furgone"}})
            << "Mercedes-Benz Sprinter 316 C  Targa: " + Pad("AB123CD", 12) + "  Data: 05/03/2024  Ora: 09:30  "
                   + Pad("Rossi Mario", 28) + "  Tel. " + Pad("333 1234567", 14) + "  Tagliando";
        // The model " Panda " is trimmed to "Panda". The join still puts a blank before it, so the
        // line opens with " Panda".
        QTest::newRow("an empty make leaves a leading blank")
            << Appointment({{"Marca", ""}, {"Modello", " Panda "}})
            << Pad(" Panda", 28) + "  Targa: " + Pad("AB123CD", 12) + "  Data: 05/03/2024  Ora: 09:30  "
                   + Pad("Rossi Mario", 28) + "  Tel. " + Pad("333 1234567", 14) + "  Tagliando";
        QTest::newRow("no make and no model: 28 blanks")
            << Appointment({{"Marca", ""}, {"Modello", ""}})
            << Pad("", 28) + "  Targa: " + Pad("AB123CD", 12) + "  Data: 05/03/2024  Ora: 09:30  "
                   + Pad("Rossi Mario", 28) + "  Tel. " + Pad("333 1234567", 14) + "  Tagliando";
        // The 14-character plate is cut to "AB123CD45678", the owner to "Autotrasporti Bianchi e
        // Figl" and the phone to "0039 333 12345". The maintenance is trimmed but kept whole.
        QTest::newRow("fields trimmed and cut, the maintenance whole")
            << Appointment({{"Targa", " AB123CD4567890 "}, {"Conducente", "  Autotrasporti Bianchi e Figli S.r.l. "},
                            {"Recapito", "0039 333 1234567"},
                            {"Manutenzione", " Revisione completa, cinghia e pompa acqua "}})
            << Pad("Fiat Panda", 28) + "  Targa: AB123CD45678  Data: 05/03/2024  Ora: 09:30  "
                   + "Autotrasporti Bianchi e Figl  Tel. 0039 333 12345  "
                   + "Revisione completa, cinghia e pompa acqua";
    }

    // The line of the search and of every list, to the character: "  Targa: "
    // at 29, the maintenance from 133.
    void line()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, line);
        write({record});
        const QStringList lines = searched();
        QCOMPARE(lines, QStringList{line});
        // indexOf is zero-based: 28 is the first character after the 28-wide make and model.
        QCOMPARE(lines.first().indexOf(QStringLiteral("  Targa: ")), 28);
        // The default flags put the record in the to-do list, and that list must build the
        // identical line.
        QCOMPARE(listed(QStringLiteral("cmdDaEffettuare")), lines);
    }

    // In the order of the lines' text, A-Z folded: an empty make first, a
    // lower-case a before F, whatever the dates and the file order.
    void order()
    {
        // The sorted texts: NO1's line starts with a blank, so it comes first. "alfa" folds to
        // before "Fiat", and Croma sorts before Panda. The dates run against this order: AL1 is
        // dated last in the year yet comes second.
        write({Appointment({{"Marca", "Iveco"}, {"Targa", "IV1"}, {"Data", "01/01/2024"}}),
               Appointment({{"Marca", "Fiat"}, {"Targa", "FI1"}, {"Data", "02/01/2024"}}),
               Appointment({{"Marca", "alfa"}, {"Targa", "AL1"}, {"Data", "31/12/2024"}, {"DaConfermare", kSi}}),
               Appointment({{"Marca", ""}, {"Targa", "NO1"}, {"DaConfermare", kSi}}),
               Appointment({{"Marca", "Fiat"}, {"Modello", "Croma"}, {"Targa", "FI2"}, {"DaConfermare", kSi}})});
        QCOMPARE(Plates(searched()), (QStringList{"NO1", "AL1", "FI2", "FI1", "IV1"}));
        // Only the three records with DaConfermare set to kSi reach that list, still in text
        // order.
        QCOMPARE(Plates(listed(QStringLiteral("cmdDaConfermare"))), (QStringList{"NO1", "AL1", "FI2"}));
    }

    void flags_data()
    {
        QTest::addColumn<QString>("effettuata");
        QTest::addColumn<QString>("daConfermare");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QList<bool>>("inLists");  // da effettuare, effettuate, da confermare
        // Per these rows, to-do needs Effettuata to be exactly "No" and done needs exactly kSi.
        // DaConfermare adds the third list on its own, so one record can be in two lists.
        QTest::newRow("to do") << "No" << "No" << "05/03/2024" << QList<bool>{true, false, false};
        QTest::newRow("done") << kSi << "No" << "05/03/2024" << QList<bool>{false, true, false};
        QTest::newRow("to do, awaiting confirmation") << "No" << kSi << "05/03/2024" << QList<bool>{true, false, true};
        QTest::newRow("done, awaiting confirmation") << kSi << kSi << "05/03/2024" << QList<bool>{false, true, true};
        QTest::newRow("a lower-case flag is neither") << QString::fromUtf8("s\u00EC") << QString::fromUtf8("s\u00EC")
                                                      << "05/03/2024" << QList<bool>{false, false, false};
        QTest::newRow("an empty flag is neither") << "" << "" << "05/03/2024" << QList<bool>{false, false, false};
        QTest::newRow("the dates do not count") << "No" << kSi << "01/01/1990" << QList<bool>{true, false, true};
        QTest::newRow("nor does an unreadable date") << kSi << "No" << "xx" << QList<bool>{false, true, false};
    }

    void flags()
    {
        QFETCH(QString, effettuata);
        QFETCH(QString, daConfermare);
        QFETCH(QString, date);
        QFETCH(QList<bool>, inLists);
        write({Appointment({{"Effettuata", effettuata}, {"DaConfermare", daConfermare}, {"Data", date}})});
        // One record gives one line or none. The form name labels whichever list fails.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(listed(QLatin1String(kLists[i].command)).size() == (inLists[i] ? 1 : 0), kLists[i].form);
    }

    void listWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        for (const ListWindowSpec& l : kLists)
            QTest::newRow(l.command) << QString::fromUtf8(l.command) << QString::fromUtf8(l.form)
                                     << QString::fromUtf8(l.title);
    }

    // Each picture opens its list: the caption is the print title after a
    // blank; no count under the list; the print lists the lines after it.
    void listWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QString, title);
        // Both records await confirmation, one done and one not, so every list has a line to show.
        // Both keep the default plate AB123CD, which the print check looks for.
        write({Appointment({{"Effettuata", "No"}, {"DaConfermare", kSi}}),
               Appointment({{"Marca", "Ford"}, {"Effettuata", kSi}, {"DaConfermare", kSi}})});
        QString caption;
        bool countShown = true;
        lists(command).list([&](ListWindow* w) {
            caption = w->windowTitle();
            countShown = Control(w, "lblTrovate") != nullptr;
        });
        QCOMPARE(m_seam->modals.last().name, form);
        QCOMPARE(caption, " " + title);
        QVERIFY(!countShown);
        lists(command).checkPrintTitle(false, title, QStringLiteral("Targa: AB123CD"));
    }

    void searchPrintTitle()
    {
        write({Appointment()});
        lists().checkPrintTitle(true, QStringLiteral("Riepilogo scadenze manutenzioni"),
                                QStringLiteral("Fiat Panda"));
        QCOMPARE(m_seam->modals.last().caption, QStringLiteral(" Trova scadenze manutenzioni in archivio"));
    }

    void pick_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("note");
        // For each opener, the rows are the sorted lines. The two Fiat records have identical
        // lines and sort before Iveco, the first in the file. So row 0 must load record 2 and row
        // 1 record 3.
        for (const char* command : {"cmdTrova", "cmdDaConfermare"}) {
            QTest::addRow("%s, the first of two look-alikes", command) << QString::fromUtf8(command) << 0 << "2" << "prima";
            QTest::addRow("%s, the second of two look-alikes", command) << QString::fromUtf8(command) << 1 << "3" << "seconda";
            QTest::addRow("%s, the line sorted last, first in the file", command)
                << QString::fromUtf8(command) << 2 << "1" << "Iveco";
        }
    }

    // A double click loads the whole record the line was read from, and its
    // number, into the editor and closes the window; of two records with
    // the same line the one picked, not the later one.
    void pick()
    {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(QString, position);
        QFETCH(QString, note);
        // Shared by all three records, so all reach the awaiting list. Giorno, Mese and OreApp
        // differ from the defaults while Data and Ora do not. The line stays the same, and the
        // controls show whether the whole record was loaded.
        const FieldTexts awaiting = {{"DaConfermare", kSi}, {"Giorno", "07"}, {"Mese", "Aprile"}, {"OreApp", "15"}};
        // prima and seconda differ only in Note, Effettuata and Dettagli, none of which appear in
        // the line, so their lines are equal.
        write({Appointment(awaiting + FieldTexts{{"Marca", "Iveco"}, {"Note", "Iveco"}}),
               Appointment(awaiting + FieldTexts{{"Note", "prima"}, {"Effettuata", kSi}, {"Dettagli", "A"}}),
               Appointment(awaiting + FieldTexts{{"Note", "seconda"}, {"Dettagli", "B"}})});
        bool sameLine = false;
        bool closed = false;
        const auto pick = [&](ListWindow* w) {
            // The search window lists nothing until btnCerca is pressed. A list window arrives
            // already filled.
            if (w->isSearchForm())
                Click(w, "btnCerca");
            // Checks that the two look-alike records really produce equal first lines, so the pick
            // cannot rely on text to tell them apart.
            sameLine = w->lines().size() == 3 && w->lines().at(0) == w->lines().at(1);
            DoubleClickRow(w, row);
            closed = !w->isVisible();
        };
        OnListWindow(m_seam, pick);
        Click(m_editor.get(), command);
        QVERIFY(sameLine);
        QVERIFY(closed);
        QCOMPARE(shown("txtNote"), note);
        QCOMPARE(shown("lblPosizione"), position);
        // Only prima was marked done, so the checkbox shows which record was loaded.
        QCOMPARE(ControlAs<QCheckBox>(m_editor.get(), "chkEffettuata")->isChecked(), note == "prima");
        QCOMPARE(ControlAs<QCheckBox>(m_editor.get(), "chkDaConfermare")->isChecked(), true);
        // The Iveco record was given no Dettagli, so the field must come back empty.
        QCOMPARE(shown("txtDettagli"), note == "prima" ? "A" : note == "seconda" ? "B" : "");
        QCOMPARE(shown("txtGiorno"), QStringLiteral("07"));
        QCOMPARE(shown("txtMese"), QStringLiteral("Aprile"));
        QCOMPARE(shown("txtOreApp"), QStringLiteral("15"));
        QCOMPARE(shown("txtConducente"), QStringLiteral("Rossi Mario"));
    }

    // The loaded record is the one on screen: Save writes over it.
    void saveAfterAPickOverwrites()
    {
        // "alfa" sorts before "Fiat", so row 0 is the second record in the file and lblPosizione
        // must read 2.
        write({Appointment({{"Note", "uno"}}), Appointment({{"Marca", "alfa"}, {"Note", "due"}})});
        lists().search({}, [](ListWindow* w) { DoubleClickRow(w, 0); });
        QCOMPARE(shown("lblPosizione"), QStringLiteral("2"));
        Retype(m_editor.get(), "txtNote", "cambiata");
        Click(m_editor.get(), "cmdSalva");
        const QByteArray bytes = ReadFile(archive());
        // The size stays two records, so the save overwrote the picked one and appended nothing.
        QCOMPARE(bytes.size(), 2 * TSchedaScadenza().size());
        // The second record starts one record length into the file.
        const Record second = TSchedaScadenza().decode(bytes.mid(TSchedaScadenza().size()));
        QCOMPARE(second.value(QStringLiteral("Note")), QStringLiteral("cambiata"));
        QCOMPARE(second.value(QStringLiteral("Marca")), QStringLiteral("alfa"));
    }

    void pickByTag_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("loaded");
        // Per these rows, the tag is compared after trimming blanks but with its case kept.
        QTest::newRow("the editor's tag") << "Scadenzario" << true;
        QTest::newRow("padded with blanks") << " Scadenzario " << true;
        QTest::newRow("lower-case s loads nothing") << "scadenzario" << false;
        QTest::newRow("another window's tag") << "flotta" << false;
    }

    // The search loads only for its own tag; any other closes it, the
    // editor untouched.
    void pickByTag()
    {
        QFETCH(QString, tag);
        QFETCH(bool, loaded);
        write({Appointment()});
        bool closed = false;
        lists().search({}, [&](ListWindow* w) {
            DoubleClickRow(w, 0);
            closed = !w->isVisible();
        }, tag);
        QVERIFY(closed);
        // A non-matching tag leaves the editor as init opened it, with no record loaded, so both
        // controls stay empty.
        QCOMPARE(shown("txtMarca"), loaded ? QStringLiteral("Fiat") : QString());
        QCOMPARE(shown("lblPosizione"), loaded ? QStringLiteral("1") : QString());
    }

    // A year without its archive: the search and the list create it empty
    // and say so at Trova; a double click on nothing changes nothing.
    void missingArchive()
    {
        QFile::remove(archive());
        lists().checkEmptyArchive();
        m_seam->messages.clear();
        bool closed = false;
        // The done list on the newly empty archive has no rows. The double click on row 0 must
        // still close the window, show no message and load nothing.
        lists(QStringLiteral("cmdEffettuate")).list([&](ListWindow* w) {
            DoubleClickRow(w, 0);
            closed = !w->isVisible();
        });
        QVERIFY(closed);
        QVERIFY(m_seam->messages.isEmpty());
        QCOMPARE(shown("lblPosizione"), QString());
    }

    // A folder where the archive should be: the search keeps its criteria,
    // every list shows nothing and the archive message.
    void unreadableArchive()
    {
        QFile::remove(archive());
        lists().checkUnreadableArchive(QStringLiteral("txtMarca"));
        // A directory now sits at the archive's path, so reading it as a file fails.
        QDir().mkpath(archive());
        for (const ListWindowSpec& l : kLists) {
            // Messages are cleared before each list, so each one must raise MsgArchiveAccess
            // itself.
            m_seam->messages.clear();
            QCOMPARE(listed(QLatin1String(l.command)), QStringList());
            QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        }
    }

    // The lists and the search follow the year the editor has open.
    void theEditorsYear()
    {
        write({Appointment()});
        // A 2025 archive whose single plate appears nowhere in 2024.
        WriteFile(m_seam->folder + "2025.sca", Appointment({{"Targa", "YEAR2025"}, {"Data", "05/03/2025"}}));
        // Shown again by the main menu, it is back on its start panel.
        m_editor->close();
        m_editor->show();
        ControlAs<QLineEdit>(m_editor.get(), "txtAnno")->selectAll();
        Type(m_editor.get(), "txtAnno", "2025");
        // lists() is still given the 2024 path, yet both must show only the 2025 plate.
        Click(m_editor.get(), "btnApri");
        QCOMPARE(Plates(searched()), QStringList{"YEAR2025"});
        QCOMPARE(Plates(listed(QStringLiteral("cmdDaEffettuare"))), QStringList{"YEAR2025"});
    }

private:
    // Owns the temporary folder; cleanup resets it after the editor is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Set afresh in init from PrintingSeam::install on that folder.
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmScadenzario> m_editor;
};

// Builds the QApplication and runs each private slot, with init before and cleanup after every
// test.
QTEST_MAIN(TestTrovaScadenzario)
#include "tst_trovascadenzario.moc"
