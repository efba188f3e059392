// The job-card period summary as its user meets it: the selection window's
// checks in their order, then the summary of a hand-made year archive (the
// criteria, the interval's bounds, the order, the total) and its print.
#include "fixtures.h"
#include "listsession.h"
#include "printingseam.h"
#include "workshopscreen.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "ui/windownames.h"
#include "jobcards/menurieplavoro.h"
#include "core/schedalavoro.h"
#include "core/schede.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Aggregate-initialised in field order, so {"1", "05/03/2014", "ROSSI MARIO"} sets number, date
// and customer and keeps the default plate and total; totals use a decimal comma.
struct Card {
    QString number;
    QString data;
    QString cliente = QStringLiteral("Rossi Mario");
    QString targa = QStringLiteral("AB123CD");
    QString total = QStringLiteral("10,00");
};

// Encodes one job-card record; writeArchive joins these images one after another to make a year
// archive. The make "Fiat Panda" is the one that appears in the summary lines.
QByteArray Image(const Card& c)
{
    Record r(TSchedaLavoro());
    r.set("NumScheda", c.number);
    r.set("Data", c.data);
    r.set("Cliente", c.cliente);
    r.set("Targa", c.targa);
    r.set("Marca", "Fiat Panda");
    r.set("TotFattura", c.total);
    return TSchedaLavoro().encode(r);
}

// What the summary showed, read while it was open.
struct Shown {
    QString caption;
    QStringList lines;
    // Note the mapping in show(): customer reads titTipologia and criteria reads lblConta, the
    // number of criteria used.
    QString total, customer, interval, criteria;
};

}  // namespace

class TestRiepLavoro : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Installed again by each init on the temporary folder, so messages, modals and answers start
    // empty for every test.
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmMenuRiepLavoro> m_menu;

    // The default year matches the "2014" that init puts in txtAnno; the seam's folder is joined
    // directly to the year.
    QString archive(const QString& year = QStringLiteral("2014")) const { return m_seam->folder + year + ".lav"; }
    // Overwrites the 2014 archive with the cards in the order given.
    void writeArchive(const QList<Card>& cards)
    {
        QByteArray bytes;
        for (const Card& c : cards)
            bytes += Image(c);
        WriteFile(archive(), bytes);
    }
    // A text that isn't in the list, such as "", gives findText -1, and index -1 leaves the box
    // with no current item; checks_data uses this for the missing parts.
    void choose(const char* combo, const QString& item)
    {
        auto* c = ControlAs<QComboBox>(m_menu.get(), QLatin1String(combo));
        c->setCurrentIndex(c->findText(item));
    }
    void interval(const QString& d1, const QString& m1, const QString& d2, const QString& m2)
    {
        choose("txtGiornoInizio", d1);
        choose("txtMeseInizio", m1);
        choose("txtGiornoFine", d2);
        choose("txtMeseFine", m2);
    }
    // Visualizza riepilogo; the summary, when it opens, runs `session`.
    Shown show(std::function<void(QDialog*)> session = {})
    {
        Shown seen;
        // The seam runs this callback in place of the modal's event loop, so the summary is read
        // while it is open; if no summary opens, `seen` stays empty.
        m_seam->onModal([&](QDialog* d) {
            seen = {d->windowTitle(), Lines(d),
                    ControlText(d, "lblTotCosti"), ControlText(d, "titTipologia"), ControlText(d, "lblIntervallo"),
                    ControlText(d, "lblConta")};
            // The session runs after the read, so the Shown values reflect the summary as it first
            // opened.
            if (session)
                session(d);
            // The value handed back as the dialog's result.
            return 0;
        });
        Click(m_menu.get(), "btnVisualizza");
        return seen;
    }
    static QStringList Lines(QDialog* d)
    {
        QStringList lines;
        auto* list = ControlAs<QListWidget>(d, "lstRecords");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    // Skips the ten characters of "Scheda n. " and keeps the first word, so "Scheda n. 2 del
    // 01/03/2014 …" gives "2".
    static QStringList Numbers(const QStringList& lines)
    {
        QStringList numbers;
        for (const QString& l : lines)
            numbers << l.mid(10).section(u' ', 0, 0);
        return numbers;
    }

private slots:
    void init()
    {
        m_seam = PrintingSeam::install(m_dir.path());
        // Removes the archive a previous test may have left, so each test starts with no 2014
        // file.
        QFile::remove(archive());
        m_menu = std::make_unique<TfrmMenuRiepLavoro>();
        SetControlText(m_menu.get(), "txtAnno", "2014");
        m_menu->show();
        // The menu must be the active window for the focus checks to read its focus widget.
        QApplication::setActiveWindow(m_menu.get());
        QVERIFY(QTest::qWaitForWindowActive(m_menu.get()));
    }

    void cleanup()
    {
        ExpectScriptUsed();
        // The menu is destroyed after each test, so every init builds a fresh one.
        m_menu.reset();
    }

    void showingEmptiesTheChoices()
    {
        QCOMPARE(ControlText(m_menu.get(), "lblAnnoInizio"), QStringLiteral("2014"));
        QCOMPARE(ControlText(m_menu.get(), "lblAnnoFine"), QStringLiteral("2014"));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtCliente"));
        Type(m_menu.get(), "txtCliente", "Rossi");
        Type(m_menu.get(), "txtTarga", " ab1");
        // Choices in all four interval boxes, so the showing below has something to clear.
        interval("01", "Marzo", "31", "Marzo");
        // Lower-case letters become capitals as typed; the leading blank stays.
        QCOMPARE(ControlText(m_menu.get(), "txtTarga"), QStringLiteral(" AB1"));
        m_menu->hide();
        // Showing the menu again empties the customer, the plate and all four interval choices but
        // keeps the year.
        m_menu->show();
        QStringList texts;
        for (const char* c : {"txtCliente", "txtTarga", "txtGiornoInizio", "txtMeseInizio", "txtGiornoFine",
                              "txtMeseFine"})
            texts << ControlText(m_menu.get(), QLatin1String(c));
        QCOMPARE(texts, QStringList(6, QString()));
        QCOMPARE(ControlAs<QComboBox>(m_menu.get(), "txtMeseFine")->currentIndex(), -1);
        QCOMPARE(ControlText(m_menu.get(), "txtAnno"), QStringLiteral("2014"));
        // The year typed here goes beside both ends of the interval.
        auto* anno = ControlAs<QLineEdit>(m_menu.get(), "txtAnno");
        // Selecting all makes the typing replace "2014"; the "x" is dropped and "2013" is copied
        // into both year labels.
        anno->selectAll();
        Type(m_menu.get(), "txtAnno", "2013x");
        QCOMPARE(ControlText(m_menu.get(), "lblAnnoFine"), QStringLiteral("2013"));
    }

    // A day or a month is chosen from the list or emptied, never typed.
    void comboKeys()
    {
        choose("txtGiornoInizio", "05");
        // A combo box ignores typed text, so "05" stays; Backspace is the only way to empty it.
        Type(m_menu.get(), "txtGiornoInizio", "7a");
        QCOMPARE(ControlText(m_menu.get(), "txtGiornoInizio"), QStringLiteral("05"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(ControlText(m_menu.get(), "txtGiornoInizio"), QString());
    }

    // The row order follows the order of the checks: the year's length, then the four parts in
    // order, then whether each date exists, then end before start; the first failure found is the
    // one reported.
    void checks_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("choices");  // start day, month, end day, month
        QTest::addColumn<MessageKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focus");
        // Appended to every message about a date that does not exist.
        const QString invalid = QStringLiteral(
            "\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario indicare una data valida.");
        const QStringList full = {"01", "Marzo", "31", "Marzo"};
        QTest::newRow("three-digit year, full interval")
            << "201" << full << MessageKind::Warning << MsgYearFourDigits << "txtAnno";
        QTest::newRow("no start day") << "2014" << QStringList{"", "Marzo", "31", "Marzo"} << MessageKind::Warning
            << "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."
            << "txtGiornoInizio";
        // The end parts are empty too, but the start month is checked before them, so it alone is
        // reported.
        QTest::newRow("no start month") << "2014" << QStringList{"01", "", "", ""} << MessageKind::Warning
            << "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."
            << "txtMeseInizio";
        QTest::newRow("no end day") << "2014" << QStringList{"01", "Marzo", "", "Marzo"} << MessageKind::Warning
            << "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."
            << "txtGiornoFine";
        QTest::newRow("no end month") << "2014" << QStringList{"01", "Marzo", "31", ""} << MessageKind::Warning
            << "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."
            << "txtMeseFine";
        // Both dates are invalid here, but the start is checked first, so only 31/02 is named.
        QTest::newRow("31/02/2014") << "2014" << QStringList{"31", "Febbraio", "31", "Marzo"} << MessageKind::Plain
            << "Attenzione: la data 31/02/2014 di inizio intervallo non esiste." + invalid << "txtGiornoInizio";
        QTest::newRow("29/02 in 2014") << "2014" << QStringList{"01", "Gennaio", "29", "Febbraio"}
            << MessageKind::Plain << "Attenzione: la data 29/02/2014 di fine intervallo non esiste." + invalid
            << "txtGiornoFine";
        // 2016 is a leap year, so 29/02 exists and the summary opens.
        QTest::newRow("29/02 in 2016") << "2016" << QStringList{"29", "Febbraio", "01", "Marzo"}
            << MessageKind::None << "" << "";
        QTest::newRow("31 Aprile") << "2014" << QStringList{"01", "Aprile", "31", "Aprile"} << MessageKind::Plain
            << "Attenzione: la data 31/04/2014 di fine intervallo non esiste." + invalid << "txtGiornoFine";
        // Four digits pass the length check, but 01/03/0000 is refused as a date.
        QTest::newRow("year 0000") << "0000" << full << MessageKind::Plain
            << "Attenzione: la data 01/03/0000 di inizio intervallo non esiste." + invalid << "txtGiornoInizio";
        QTest::newRow("end before start") << "2014" << QStringList{"15", "Marzo", "01", "Marzo"}
            << MessageKind::Plain
            << "Attenzione: la data di fine intervallo (01/03/2014) non pu\u00F2 essere anteriore a quella di inizio "
               "intervallo (15/03/2014).\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario indicare un "
               "intervallo di tempo valido."
            << "";
        QTest::newRow("equal days") << "2014" << QStringList{"15", "Marzo", "15", "Marzo"} << MessageKind::None
            << "" << "";
    }

    void checks()
    {
        QFETCH(QString, year);
        QFETCH(QStringList, choices);
        QFETCH(MessageKind, kind);
        QFETCH(QString, text);
        QFETCH(QString, focus);
        // The year labels are set directly along with txtAnno, so each row doesn't rely on the
        // typing that normally copies the year into them.
        SetControlText(m_menu.get(), "txtAnno", year);
        SetControlText(m_menu.get(), "lblAnnoInizio", year);
        SetControlText(m_menu.get(), "lblAnnoFine", year);
        interval(choices[0], choices[1], choices[2], choices[3]);
        if (kind == MessageKind::None) {
            const Shown seen = show();
            QCOMPARE(seen.caption, QStringLiteral(" Motrivo 3.0 - Riepilogo Schede di Lavoro"));
            // A successful check writes the year's archive path into the selection window's
            // lblFile.
            QCOMPARE(ControlText(m_menu.get(), "lblFile"), m_seam->folder + year + ".lav");
            QVERIFY(m_seam->messages.isEmpty());
            return;
        }
        Click(m_menu.get(), "btnVisualizza");
        // A failed check opens no summary and shows exactly one message.
        QVERIFY(m_seam->modals.isEmpty());
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->lastMessage().kind, kind);
        QCOMPARE(m_seam->lastMessage().text, text);
        if (!focus.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // The wait notice is hidden again after a failed check.
        QVERIFY(!Control(m_menu.get(), "lblAttendere")->isVisible());
    }

    void filter_data()
    {
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("criteria");
        // With neither customer nor plate, every card in the interval is listed, the customer
        // reads "- - -" and the criteria count is 0.
        QTest::newRow("none") << "" << "" << QStringList{"1", "2", "3", "4"} << "- - -" << "0";
        QTest::newRow("blanks count as none") << "  " << "" << QStringList{"1", "2", "3", "4"} << "- - -" << "0";
        QTest::newRow("substring, any case") << "ross" << "" << QStringList{"1", "2", "3"} << "ross" << "1";
        // The leading blank takes part in the match, so only "De Rossi Ugo" contains " ross",
        // while the customer is shown without it.
        QTest::newRow("leading blank") << " ross" << "" << QStringList{"3"} << "ross" << "1";
        QTest::newRow("both") << "ross" << "ZZ" << QStringList{"2"} << "ross" << "2";
        // Lower-case "zz" still matches plates "ZZ1" and "ZZ2", and the criteria count is 1
        // because only the plate is used.
        QTest::newRow("plate alone") << "" << "zz" << QStringList{"2", "4"} << "- - -" << "1";
    }

    void filter()
    {
        QFETCH(QString, customer);
        QFETCH(QString, plate);
        QFETCH(QStringList, listed);
        QFETCH(QString, shown);
        QFETCH(QString, criteria);
        writeArchive({{"1", "05/03/2014", "ROSSI MARIO"}, {"2", "06/03/2014", "Rossini Ada", "ZZ1"},
                      {"3", "07/03/2014", "De Rossi Ugo"}, {"4", "08/03/2014", "Verdi", "ZZ2"}});
        SetControlText(m_menu.get(), "txtCliente", customer);
        SetControlText(m_menu.get(), "txtTarga", plate);
        interval("01", "Marzo", "31", "Marzo");
        const Shown seen = show();
        QCOMPARE(Numbers(seen.lines), listed);
        QCOMPARE(seen.customer, shown);
        QCOMPARE(seen.criteria, criteria);
    }

    // Both ends are in; the days just outside are not. Card 10 comes before 2.
    void boundsOrderAndLine()
    {
        // The cards are written out of order; 28/02 and 01/04 fall just outside the March
        // interval.
        writeArchive({{"2", "01/03/2014"}, {"1", "28/02/2014"}, {"10", "31/03/2014"}, {"3", "01/04/2014"}});
        interval("01", "Marzo", "31", "Marzo");
        const Shown seen = show();
        QCOMPARE(Numbers(seen.lines), (QStringList{"10", "2"}));
        // Columns are padded to fixed widths; "Tel." has nothing after it because these cards
        // carry no phone number.
        QCOMPARE(seen.lines[1], QStringLiteral("Scheda n. 2 del 01/03/2014          Rossi Mario                   Tel. "
                                               "                Fiat Panda                Targa: AB123CD       Tot. "
                                               "\u20AC 10,00"));
        QCOMPARE(seen.interval, QStringLiteral("Dal   01/03/2014   al   31/03/2014"));
    }

    void totals_data()
    {
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("total");
        QTest::newRow("100,50 + 20,25") << QStringList{"100,50", "20,25"} << "120,75";
        // Four decimal places are kept: 1,2345 + 1,0001 gives 2,2346.
        QTest::newRow("four digits") << QStringList{"1,2345", "1,0001"} << "2,2346";
        // The sum shows exactly 0,30.
        QTest::newRow("0,10 + 0,20") << QStringList{"0,10", "0,20"} << "0,30";
        QTest::newRow("none listed") << QStringList{} << "0,00";
    }

    void totals()
    {
        QFETCH(QStringList, amounts);
        QFETCH(QString, total);
        QList<Card> cards;
        for (const QString& a : amounts)
            cards.append({QString::number(cards.size() + 1), "10/03/2014", "Rossi", "AB", a});
        cards.append({"99", "10/04/2014", "Rossi", "AB", "1000,00"});  // outside the interval
        writeArchive(cards);
        interval("01", "Marzo", "31", "Marzo");
        QCOMPARE(show().total, total);
    }

    // On a workshop's screen the selection window and the summary it opens
    // read whole, the summary filled with the widest total it can show (a
    // sign, fifteen digits and an exponent) for a long customer name.
    void wholeOnAWorkshopScreen_data()
    {
        QTest::addColumn<bool>("summary");  // or the selection window, filled in
        QTest::newRow("selection window") << false;
        QTest::newRow("summary") << true;
    }
    void wholeOnAWorkshopScreen()
    {
        QFETCH(bool, summary);
        const QString customer = QStringLiteral("Autotrasporti Lombardi Bergamaschi Srl");
        // The sum is -8,888E307 + -0,00000000008888E307 = -8,88800000008888E307, which has fifteen
        // significant digits.
        writeArchive({{"1", "30/12/2014", customer, "AB", "-8,888E307"},
                      {"2", "31/12/2014", customer, "AB", "-8,888E296"}});
        SetControlText(m_menu.get(), "txtCliente", customer);
        interval("01", "Gennaio", "31", "Dicembre");
        QStringList faults;
        // Either the open summary or the filled selection window is checked for content that
        // doesn't fit the screen.
        if (summary)
            QCOMPARE(show([&faults](QDialog* d) { faults = ScreenFaults(d); }).total,
                     QStringLiteral("-8,88800000008888E307"));
        else
            faults = ScreenFaults(m_menu.get());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // An empty summary; its "Trova" says so in the plain box.
    void missingArchive()
    {
        interval("01", "Marzo", "31", "Marzo");
        const Shown seen = show([](QDialog* d) { Click(d, "btnTrova"); });
        // No archive was written, yet the file exists after the summary opens, so opening it
        // creates the year's file.
        QVERIFY(QFile::exists(archive()));
        QVERIFY(seen.lines.isEmpty());
        QCOMPARE(seen.total, QStringLiteral("0,00"));
        QCOMPARE(seen.interval, QStringLiteral("Dal   01/03/2014   al   31/03/2014"));
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Plain);
        // The empty summary shows 0,00 and the interval; only "Trova" raises a message.
        QCOMPARE(m_seam->lastMessage().text, MsgSearchEmptyList);
    }

    // A listed card whose date or amount does not read: no partial list or total.
    void unreadable_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("folder");
        QTest::newRow("date") << "3/2014" << "1,00" << false;
        QTest::newRow("amount") << "10/03/2014" << "dieci" << false;
        // An archive path that is a directory can't be read as a file.
        QTest::newRow("archive") << "10/03/2014" << "1,00" << true;
    }

    void unreadable()
    {
        QFETCH(QString, data);
        QFETCH(QString, amount);
        QFETCH(bool, folder);
        if (folder)
            QDir().mkpath(archive());
        else
            writeArchive({{"1", "09/03/2014"}, {"2", data, "Rossi", "AB", amount}, {"3", "11/03/2014"}});
        interval("01", "Marzo", "31", "Marzo");
        const Shown seen = show();
        QVERIFY(seen.lines.isEmpty());
        // The total is left empty rather than 0,00, and the interval keeps its placeholder.
        QCOMPARE(seen.total, QString());
        QCOMPARE(seen.interval, QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        // For the folder row this removes the directory, which QFile::remove in init would not.
        QDir(archive()).removeRecursively();
    }

    void printing_data()
    {
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << true << true
            << "Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.";
        // Only the confirmation question is shown; answering No prints nothing.
        QTest::newRow("No") << false << false << "Si vuole stampare il presente riepilogo?";
        QTest::newRow("Yes") << false << true << "";
    }

    void printing()
    {
        QFETCH(bool, empty);
        QFETCH(bool, confirm);
        QFETCH(QString, message);
        if (!empty)
            writeArchive({{"12", "05/03/2014", "Rossi", "AB", "100,50"}, {"13", "06/03/2014", "Rossi", "AB", "20,25"}});
        interval("01", "Marzo", "31", "Marzo");
        if (!empty)
            m_seam->answers.push_back(confirm ? MsgAnswer::Yes : MsgAnswer::No);
        show([](QDialog* d) { Click(d, "btnStampa"); });
        if (!message.isEmpty()) {
            QCOMPARE(m_seam->lastMessage().text, message);
            QVERIFY(!QFile::exists(m_seam->printTo));
            return;
        }
        // On Yes the print dialog is the last message, and the PDF at printTo holds the summary.
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::PrintDialog);
        QStringList printed;
        // simplified() collapses the PDF's spacing, so the lines compare as single-spaced text.
        for (const QString& l : PdfText(m_seam->printTo).split(u'\n', Qt::SkipEmptyParts))
            printed << l.simplified();
        QCOMPARE(printed.first(), QStringLiteral("Riepilogo Schede di Lavoro - Cliente: - - -"));
        const qsizetype separator = printed.indexOf(QStringLiteral("- - - - - - - - - - - - - - - -"));
        QCOMPARE(separator, 3);
        // The two lines after the separator give the interval and the total of the two cards,
        // 100,50 + 20,25 = 120,75.
        QCOMPARE(printed.mid(4, 2),
                 (QStringList{QStringLiteral("INTERVALLO SELEZIONATO: Dal 01/03/2014 al 31/03/2014"),
                              QStringLiteral("TOTALE IMPORTI FATTURATI: \u20AC 120,75")}));
    }

    void help()
    {
        interval("01", "Marzo", "31", "Marzo");
        QStringList seen;
        show([&](QDialog* d) {
            // Set inside the summary's session, so this handler receives the help window that
            // opens on top of the summary.
            m_seam->onModal([&seen](QDialog* help) {
                const QStringList paragraphs =
                    ControlText(help, "txtGuida").split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
                seen << ControlText(help, "lblTitolo") << QString::number(paragraphs.size());
                return 0;
            });
            Click(d, "imgGuida");
        });
        QCOMPARE(seen, (QStringList{"Riepilogo Schede di Lavoro.", "4"}));
    }

    // The picker writes the joined name trimmed: a customer without a first
    // name and without a plate gives "Neri" and an empty plate.
    void pickedCustomerWithoutFirstName()
    {
        Record neri(TSchedaCliente());
        neri.set("Cognome", "Neri");
        // The customer archive that the picker reads holds a single record with only a surname.
        WriteFile(m_seam->folder + "Clienti.pro", TSchedaCliente().encode(neri));
        // The menu is registered under its own name so the picker can write the chosen customer
        // back into it; the entry is removed afterwards because m_menu owns the window.
        windows().put(QLatin1String(kTfrmMenuRiepLavoro), m_menu.get());
        SetControlText(m_menu.get(), "txtTarga", "OLD");
        // The scripted list window searches and double-clicks its first and only row, Neri.
        OnListWindow(m_seam, [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        Click(m_menu.get(), "impCodTariffa");
        windows().put(QLatin1String(kTfrmMenuRiepLavoro), nullptr);
        QCOMPARE(ControlText(m_menu.get(), "txtCliente"), QStringLiteral("Neri"));
        // The earlier plate "OLD" is replaced by Neri's empty plate.
        QCOMPARE(ControlText(m_menu.get(), "txtTarga"), QString());
    }

    void closingHidesTheWaitNotice()
    {
        QTest::mousePress(Control(m_menu.get(), "btnVisualizza"), Qt::LeftButton);
        // The notice appears on press, before the checks run.
        QVERIFY(Control(m_menu.get(), "lblAttendere")->isVisible());
        QTest::mouseRelease(Control(m_menu.get(), "btnVisualizza"), Qt::LeftButton);
        // No interval was chosen yet, so this release fails the checks, and the notice goes away.
        QVERIFY(!Control(m_menu.get(), "lblAttendere")->isVisible());  // a check failed
        interval("01", "Marzo", "31", "Marzo");
        bool waiting = false;
        show([&waiting, this](QDialog* d) {
            // Read while the summary is open: the notice stays up until the summary closes.
            waiting = Control(m_menu.get(), "lblAttendere")->isVisible();
            Click(d, "btnEsci");
        });
        QVERIFY(waiting);
        QVERIFY(!Control(m_menu.get(), "lblAttendere")->isVisible());
    }
};

// Q_CONSTRUCTOR_FUNCTION runs UseWorkshopScreen when the program loads, before QTEST_MAIN's main
// creates the application and runs the tests.
Q_CONSTRUCTOR_FUNCTION(UseWorkshopScreen)
QTEST_MAIN(TestRiepLavoro)
#include "tst_rieplavoro.moc"
