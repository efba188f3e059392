// The invoice period summaries as their user meets them from the invoice
// editor: a month or a quarter chosen and Visualizza clicked (the annual one
// fills as it opens) over a hand-made year archive, then the list in archive
// order, the four totals, the heading, the count line, the find box, the
// print read back from paper, help and exit, and the archive that cannot be
// read.
#include "editortests.h"
#include "fixtures.h"
#include "printingseam.h"
#include "workshopscreen.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "designs/summarywindow.h"
#include "invoices/fatture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

constexpr int kSize = 4886;
enum Offset { NumFatt = 0, Data = 31, Cliente = 385, IvaCliente = 554, Riferimenti = 616, TotImponibile = 4566,
              TotImposta = 4588, TotEsente = 4610, TotFattura = 4621 };

struct Invoice {
    QByteArray number;
    QByteArray date;
    // taxable, tax, exempt, grand total
    QList<QByteArray> totals = {"100,00", "22,00", "0,00", "122,00"};
    QByteArray customer = "Rossi Mario";
};

QByteArray Image(const Invoice& i)
{
    return RecordImage(kSize, {{NumFatt, i.number}, {Data, i.date}, {Cliente, i.customer}, {IvaCliente, "01234567890"},
                               {Riferimenti, "Ordine 5"}, {TotImponibile, i.totals[0]}, {TotImposta, i.totals[1]},
                               {TotEsente, i.totals[2]}, {TotFattura, i.totals[3]}});
}

// One year archive for the period tables: the numbers say where each date
// belongs. Archive order is not list order: "9" comes before "10".
const QList<Invoice> kYear = {
    {"9", "15/03/2024"},   {"2", "01/04/2024"},   {"3", "30/06/2024"}, {"4", "15/03/2023"},
    {"5", "1/3/2024"},     {"6", ""},             {"7", "15/03/24"},   {"10", " 20/03/2024 "},
    {"11", "31/12/2024"},  {"12", "   "},
};

const QStringList kTotals = {"lblTotImponibile", "lblTotImposta", "lblTotEsente", "lblTotale"};

// What the summary showed once filled.
struct Shown {
    QString caption;
    QString year;  // lblAnno on the selection panel
    QStringList lines;
    QStringList totals;
    QString heading;
    QString count;
    bool onList = false;  // the list panel in place of the selection panel
    QString focus;
    int itemWidth = 0;  // of the first line
};

QStringList Numbers(const QStringList& lines)
{
    QStringList numbers;
    for (const QString& l : lines)
        numbers << l.mid(9).section(u' ', 0, 0);
    return numbers;
}

}  // namespace

class TestRiepiloghi : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmFatture> m_editor;

    QString archive() const { return m_seam->folder + "2024.fat"; }
    void writeArchive(const QList<Invoice>& invoices)
    {
        QByteArray bytes;
        for (const Invoice& i : invoices)
            bytes += Image(i);
        WriteFile(archive(), bytes);
    }
    static Shown Read(QDialog* d)
    {
        Shown seen;
        seen.caption = d->windowTitle();
        seen.year = ControlText(d, "lblAnno");
        auto* list = ControlAs<QListWidget>(d, "lstRecords");
        for (int i = 0; i < list->count(); ++i)
            seen.lines << list->item(i)->text();
        if (list->count() > 0)
            seen.itemWidth = list->visualItemRect(list->item(0)).width();
        for (const QString& t : kTotals)
            seen.totals << ControlText(d, t);
        seen.heading = ControlText(d, "titTipologia");
        seen.count = ControlText(d, "panInfo");
        seen.onList = Control(d, "panContainer")->isVisible()
                      && !(Control(d, "panSelezione") && Control(d, "panSelezione")->isVisible());
        seen.focus = d->focusWidget() ? d->focusWidget()->objectName() : QString();
        return seen;
    }
    // Clicks the editor's command; in the summary it opens, chooses `item`
    // (none for the annual one) and clicks Visualizza, reads what it shows,
    // then runs `session`.
    Shown open(const QString& command, const QString& item = {}, std::function<void(QDialog*)> session = {})
    {
        Shown seen;
        m_seam->onModal([&](QDialog* d) {
            if (!item.isEmpty()) {
                auto* choice = ControlAs<QComboBox>(d, "cboSelezione");
                choice->setCurrentIndex(choice->findText(item));
                Click(d, "btnVisualizza");
            }
            seen = Read(d);
            if (session)
                session(d);
            return int(QDialog::Rejected);
        });
        Click(m_editor.get(), command);
        return seen;
    }

private slots:
    void init()
    {
        m_seam = PrintingSeam::install(m_dir.path());
        QFile::remove(archive());
        m_editor = std::make_unique<TfrmFatture>();
        SetControlText(m_editor.get(), "lblFile", archive() + "  ");
        SetControlText(m_editor.get(), "lblAnno", "2024");
        m_editor->show();
        QApplication::setActiveWindow(m_editor.get());
        QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    }

    void cleanup()
    {
        ExpectScriptUsed();
        m_editor.reset();
        QDir(archive()).removeRecursively();
    }

    // The monthly and quarterly summaries open on their choice: the first
    // period chosen, the editor's year shown, the list hidden.
    void selectionPanel_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("hint");
        QTest::newRow("monthly") << "cmdRiepMensile"
                                 << QStringList{"GENNAIO", "FEBBRAIO", "MARZO", "APRILE", "MAGGIO", "GIUGNO",
                                                "LUGLIO", "AGOSTO", "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"}
                                 << "Selezionare un mese dell'anno e premere Visualizza.";
        QTest::newRow("quarterly") << "cmdRiepTrimestrale"
                                   << QStringList{"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO",
                                                  "LUGLIO, AGOSTO, SETTEMBRE", "OTTOBRE, NOVEMBRE, DICEMBRE"}
                                   << "Selezionare un trimestre dell'anno e premere Visualizza.";
    }
    void selectionPanel()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, items);
        QFETCH(QString, hint);
        SetControlText(m_editor.get(), "lblAnno", " 2024 ");
        QStringList offered;
        QString shown;
        bool listHidden = false;
        open(command, {}, [&](QDialog* d) {
            auto* choice = ControlAs<QComboBox>(d, "cboSelezione");
            for (int i = 0; i < choice->count(); ++i)
                offered << choice->itemText(i);
            shown = choice->currentText() + u'|' + ControlText(d, "lblAnno") + u'|' + ControlText(d, "lblApri");
            listHidden = !Control(d, "panContainer")->isVisible() && Control(d, "panSelezione")->isVisible();
        });
        QCOMPARE(offered, items);
        QCOMPARE(shown, items.first() + "|2024|" + hint);
        QVERIFY(listHidden);
        QVERIFY(!QFile::exists(archive()));  // nothing is read before Visualizza
    }

    // Which invoices each period lists, in archive order, and the heading
    // that names the period. Dates are read by position and compared as
    // text: 1/3/2024 and 15/03/24 belong nowhere, a blank date is skipped.
    void periods_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("year");  // the editor's lblAnno
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("heading");
        QTest::newRow("March") << "cmdRiepMensile" << "MARZO" << "2024" << QStringList{"9", "10"}
                               << "Fatture proforma emesse nel mese di marzo 2024";
        QTest::newRow("April") << "cmdRiepMensile" << "APRILE" << "2024" << QStringList{"2"}
                               << "Fatture proforma emesse nel mese di aprile 2024";
        QTest::newRow("January: none, yet the heading names it")
            << "cmdRiepMensile" << "GENNAIO" << "2024" << QStringList{}
            << "Fatture proforma emesse nel mese di gennaio 2024";
        QTest::newRow("March of the year the editor handed over")
            << "cmdRiepMensile" << "MARZO" << "2023" << QStringList{"4"}
            << "Fatture proforma emesse nel mese di marzo 2023";
        QTest::newRow("second quarter") << "cmdRiepTrimestrale" << "APRILE, MAGGIO, GIUGNO" << "2024"
                                        << QStringList{"2", "3"}
                                        << "Fatture proforma emesse nel trimestre di aprile, maggio, giugno 2024";
        QTest::newRow("first quarter") << "cmdRiepTrimestrale" << "GENNAIO, FEBBRAIO, MARZO" << "2024"
                                       << QStringList{"9", "10"}
                                       << "Fatture proforma emesse nel trimestre di gennaio, febbraio, marzo 2024";
        QTest::newRow("fourth quarter") << "cmdRiepTrimestrale" << "OTTOBRE, NOVEMBRE, DICEMBRE" << "2024"
                                        << QStringList{"11"}
                                        << "Fatture proforma emesse nel trimestre di ottobre, novembre, dicembre 2024";
        QTest::newRow("the year") << "cmdRiepAnnuale" << "" << "2024" << QStringList{"9", "2", "3", "10", "11"}
                                  << "Fatture proforma emesse nell'anno 2024";
        QTest::newRow("the year the editor shows") << "cmdRiepAnnuale" << "" << " 2023 " << QStringList{"4"}
                                                   << "Fatture proforma emesse nell'anno 2023";
        QTest::newRow("a year without invoices") << "cmdRiepAnnuale" << "" << "2025" << QStringList{}
                                                 << "Fatture proforma emesse nell'anno 2025";
    }
    void periods()
    {
        QFETCH(QString, command);
        QFETCH(QString, item);
        QFETCH(QString, year);
        QFETCH(QStringList, listed);
        QFETCH(QString, heading);
        writeArchive(kYear);
        SetControlText(m_editor.get(), "lblAnno", year);
        const Shown seen = open(command, item);
        QCOMPARE(Numbers(seen.lines), listed);
        QCOMPARE(seen.heading, heading);
        QCOMPARE(seen.count, QStringLiteral("Il presente riepilogo contiene %1 fatture proforma.").arg(listed.size()));
        QVERIFY(seen.onList);
        QCOMPARE(seen.focus, QStringLiteral("txtTrova"));
        QVERIFY(m_seam->messages.isEmpty());
    }

    void captionsAndLine_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::newRow("monthly") << "cmdRiepMensile" << "MARZO"
                                 << " Motrivo 3.0 - Riepilogo mensile fatture proforma emesse";
        QTest::newRow("quarterly") << "cmdRiepTrimestrale" << "GENNAIO, FEBBRAIO, MARZO"
                                   << " Motrivo 3.0 - Riepilogo trimestrale fatture proforma emesse";
        QTest::newRow("annual") << "cmdRiepAnnuale" << ""
                                << " Motrivo 3.0 - Riepilogo annuale fatture proforma emesse";
    }
    // Every piece trimmed and cut to its column; the total as stored, whole;
    // the lines 1400 wide, narrower than those of the other lists.
    void captionsAndLine()
    {
        QFETCH(QString, command);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        writeArchive({{"  12/2024 ", "05/03/2024", {"1", "2", "3", " 1234,5 "},
                       "  Autotrasporti Lombardi Bergamaschi Srl "}});
        const Shown seen = open(command, item);
        QCOMPARE(seen.caption, caption);
        QCOMPARE(seen.lines,
                 QStringList{"Fatt. n. 12/2024 del 05/03/2024     Autotrasporti Lombardi Bergamaschi   P.I. "
                             "01234567890  Rif. Ordine 5                             Tot. \u20AC 1234,5"});
        QCOMPARE(seen.totals.last(), QStringLiteral("\u20AC 1234,50"));
        QCOMPARE(seen.itemWidth, 1400);
    }

    // Four sums, each rounded to four decimals and completed to two, after
    // "€ "; a record's own total is listed as stored.
    void totals_data()
    {
        QTest::addColumn<QList<QList<QByteArray>>>("amounts");
        QTest::addColumn<QStringList>("totals");
        using Amounts = QList<QList<QByteArray>>;
        QTest::newRow("0,1 + 0,2 without noise")
            << Amounts{{"0,1", "0,1", "0,1", "0,1"}, {"0,2", "0,2", "0,2", "0,2"}}
            << QStringList{"\u20AC 0,30", "\u20AC 0,30", "\u20AC 0,30", "\u20AC 0,30"};
        QTest::newRow("each field its own sum")
            << Amounts{{"1000", "220", "14,5", "1234,5"}, {"10,25", "2,255", "0", "12,505"}}
            << QStringList{"\u20AC 1010,25", "\u20AC 222,255", "\u20AC 14,50", "\u20AC 1247,005"};
        QTest::newRow("four decimals at most") << Amounts{{"1,23456", "0,00006", "-1", "7"}}
                                               << QStringList{"\u20AC 1,2346", "\u20AC 0,0001", "\u20AC -1,00",
                                                              "\u20AC 7,00"};
        QTest::newRow("none listed") << Amounts{}
                                     << QStringList{"\u20AC 0,00", "\u20AC 0,00", "\u20AC 0,00", "\u20AC 0,00"};
    }
    void totals()
    {
        QFETCH(QList<QList<QByteArray>>, amounts);
        QFETCH(QStringList, totals);
        QList<Invoice> invoices;
        for (const QList<QByteArray>& a : amounts)
            invoices.append({QByteArray::number(invoices.size() + 1), "10/03/2024", a});
        invoices.append({"99", "10/04/2024", {"1000", "1000", "1000", "1000"}});  // April: not summed
        writeArchive(invoices);
        const Shown seen = open("cmdRiepMensile", "MARZO");
        QCOMPARE(seen.totals, totals);
        for (qsizetype i = 0; i < amounts.size(); ++i)
            QVERIFY(seen.lines[i].endsWith(QStringLiteral("Tot. \u20AC ") + QString::fromLatin1(amounts[i][3])));
    }

    // A year archive not made yet is made empty; the heading keeps its design
    // text when no invoice carries a date, and so does the print's title.
    void nothingDated_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("undated");  // an archive of undated invoices instead of none
        QTest::addColumn<QString>("heading");
        QTest::newRow("monthly, no archive") << "cmdRiepMensile" << "MAGGIO" << false << "Fatture emesse nel mese.";
        QTest::newRow("quarterly, undated")
            << "cmdRiepTrimestrale" << "APRILE, MAGGIO, GIUGNO" << true << "Fatture emesse nel trimestre.";
        QTest::newRow("annual, no archive") << "cmdRiepAnnuale" << "" << false
                                            << "Fatture proforma emesse nell'anno solare.";
        QTest::newRow("annual, undated") << "cmdRiepAnnuale" << "" << true
                                         << "Fatture proforma emesse nell'anno solare.";
    }
    void nothingDated()
    {
        QFETCH(QString, command);
        QFETCH(QString, item);
        QFETCH(bool, undated);
        QFETCH(QString, heading);
        if (undated)
            writeArchive({{"1", ""}, {"2", "  "}});
        const Shown seen = open(command, item, [](QDialog* d) { Click(d, "btnStampa"); });
        QCOMPARE(QFileInfo(archive()).size(), qint64(undated ? 2 * kSize : 0));
        QVERIFY(seen.lines.isEmpty());
        QCOMPARE(seen.totals, QStringList(4, QStringLiteral("\u20AC 0,00")));
        QCOMPARE(seen.heading, heading);
        QCOMPARE(seen.count, QStringLiteral("Il presente riepilogo contiene 0 fatture proforma."));
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::PrintDialog);
        QStringList printed;
        for (const QString& l : PdfText(m_seam->printTo).split(u'\n', Qt::SkipEmptyParts))
            printed << l.simplified();
        QCOMPARE(printed.mid(0, 6), (QStringList{"Tipologia riepilogo: " + heading, "--------------------------",
                                                 "Imponibile: \u20AC 0,00", "Imposta: \u20AC 0,00",
                                                 "Esente: \u20AC 0,00", "TOTALE: \u20AC 0,00"}));
    }

    // The print: the heading as title, the lines as listed, 26 hyphens and
    // the four totals, each caption padded to fourteen characters.
    void printing()
    {
        writeArchive({{"9", "05/03/2024", {"100", "22", "0", "122"}}, {"8", "06/03/2024", {"10", "2,2", "5", "17,2"}},
                      {"7", "06/04/2024"}});
        QStringList lines;
        const Shown seen = open("cmdRiepMensile", "MARZO", [&lines](QDialog* d) {
            lines = qobject_cast<SummaryWindow*>(d)->printLines();
            Click(d, "btnStampa");
        });
        QCOMPARE(lines.mid(2), (QStringList{"--------------------------", "Imponibile:   \u20AC 110,00",
                                            "Imposta:      \u20AC 24,20", "Esente:       \u20AC 5,00",
                                            "TOTALE:       \u20AC 139,20"}));
        QCOMPARE(lines.mid(0, 2), seen.lines);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::PrintDialog);
        QStringList printed;
        for (const QString& l : PdfText(m_seam->printTo).split(u'\n', Qt::SkipEmptyParts))
            printed << l.simplified();
        QCOMPARE(printed.first(),
                 QStringLiteral("Tipologia riepilogo: Fatture proforma emesse nel mese di marzo 2024"));
        QCOMPARE(Numbers(printed.mid(1, 2)), (QStringList{"9", "8"}));
        QCOMPARE(printed.mid(3, 5), (QStringList{"--------------------------", "Imponibile: \u20AC 110,00",
                                                 "Imposta: \u20AC 24,20", "Esente: \u20AC 5,00",
                                                 "TOTALE: \u20AC 139,20"}));
    }

    // An archive that cannot be read, a listed invoice whose total is no
    // number, or sums that leave the range of a figure show the
    // archive-access message instead of part of a list or a sum of 0: no
    // lines, no sums, the count line as it was and, for a period, the choice
    // still on screen to try again.
    void unreadable_data()
    {
        using Amounts = QList<QList<QByteArray>>;
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("item");
        QTest::addColumn<bool>("folder");  // a folder where the archive should be
        QTest::addColumn<Amounts>("amounts");  // of the invoices after the first
        const Amounts tax{{"1", "dieci", "0", "1"}, {"100,00", "22,00", "0,00", "122,00"}};
        const QList<QByteArray> huge(4, "1,7E308");
        // Sums the double holds whose fifteen digits round past the largest one.
        Amounts edge;
        for (const char* figure : {"17976E304", "9313E300", "4862E296", "3155E292"})
            edge.append(QList<QByteArray>(4, figure));
        QTest::newRow("monthly, tax not a number") << "cmdRiepMensile" << "MARZO" << false << tax;
        QTest::newRow("monthly, archive a folder") << "cmdRiepMensile" << "MARZO" << true << tax;
        QTest::newRow("quarterly, tax not a number") << "cmdRiepTrimestrale" << "GENNAIO, FEBBRAIO, MARZO" << false
                                                     << tax;
        QTest::newRow("annual, tax not a number") << "cmdRiepAnnuale" << "" << false << tax;
        QTest::newRow("annual, archive a folder") << "cmdRiepAnnuale" << "" << true << tax;
        QTest::newRow("monthly, two totals of 1,7E308 overflow the sum") << "cmdRiepMensile" << "MARZO" << false
                                                                         << Amounts{huge, huge};
        QTest::newRow("annual, two totals of 1,7E308 overflow the sum") << "cmdRiepAnnuale" << "" << false
                                                                        << Amounts{huge, huge};
        QTest::newRow("monthly, sums written past the largest figure") << "cmdRiepMensile" << "MARZO" << false
                                                                       << edge;
    }
    void unreadable()
    {
        QFETCH(QString, command);
        QFETCH(QString, item);
        QFETCH(bool, folder);
        QFETCH(QList<QList<QByteArray>>, amounts);
        if (folder) {
            QDir().mkpath(archive());
        } else {
            QList<Invoice> invoices{{"1", "09/03/2024"}};
            for (const QList<QByteArray>& a : amounts) {
                const QByteArray day = QByteArray::number(9 + invoices.size());
                invoices.append({QByteArray::number(invoices.size() + 1), day + "/03/2024", a});
            }
            writeArchive(invoices);
        }
        const Shown seen = open(command, item);
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Plain);
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        QVERIFY(seen.lines.isEmpty());
        QCOMPARE(seen.totals, QStringList(4, QString()));
        QCOMPARE(seen.count, QStringLiteral("Il presente riepilogo contiene 0 fatture."));
        QCOMPARE(seen.onList, item.isEmpty());
    }

    // After a failed Visualizza the next one starts afresh: a total that is
    // no number outside the chosen month is never read.
    void visualizzaAgainAfterAFailure()
    {
        writeArchive({{"1", "09/03/2024"}, {"2", "10/04/2024", {"x", "0", "0", "0"}}});
        Shown first, second;
        open("cmdRiepMensile", "APRILE", [&](QDialog* d) {
            first = Read(d);
            auto* choice = ControlAs<QComboBox>(d, "cboSelezione");
            choice->setCurrentIndex(choice->findText("MARZO"));
            Click(d, "btnVisualizza");
            second = Read(d);
        });
        QCOMPARE(m_seam->messages.size(), 1);
        QVERIFY(!first.onList);
        QVERIFY(second.onList);
        QCOMPARE(Numbers(second.lines), QStringList{"1"});
        QCOMPARE(second.totals.last(), QStringLiteral("\u20AC 122,00"));
        QCOMPARE(second.heading, QStringLiteral("Fatture proforma emesse nel mese di marzo 2024"));
    }

    // On a workshop's screen each summary reads whole: its choice as it
    // opens, and its list once filled with the widest sums it can show (a
    // sign, fifteen digits and an exponent), the longest heading beside.
    void wholeOnAWorkshopScreen_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("item");  // none: as it opens
        QTest::addColumn<QStringList>("totals");
        const QStringList design(4, QStringLiteral("0,00"));
        const QStringList widest(4, QStringLiteral("\u20AC -8,88800000008888E307"));
        QTest::newRow("monthly, its choice") << "cmdRiepMensile" << "" << design;
        QTest::newRow("quarterly, its choice") << "cmdRiepTrimestrale" << "" << design;
        QTest::newRow("monthly") << "cmdRiepMensile" << "DICEMBRE" << widest;
        QTest::newRow("quarterly") << "cmdRiepTrimestrale" << "OTTOBRE, NOVEMBRE, DICEMBRE" << widest;
        QTest::newRow("annual") << "cmdRiepAnnuale" << "" << widest;
    }
    void wholeOnAWorkshopScreen()
    {
        QFETCH(QString, command);
        QFETCH(QString, item);
        QFETCH(QStringList, totals);
        writeArchive({{"1", "30/12/2024", QList<QByteArray>(4, "-8,888E307"), "Autotrasporti Lombardi Bergamaschi"},
                      {"2", "31/12/2024", QList<QByteArray>(4, "-8,888E296")}});
        QStringList faults;
        const Shown seen = open(command, item, [&faults](QDialog* d) { faults = ScreenFaults(d); });
        QCOMPARE(seen.totals, totals);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // Trova walks the matching lines and wraps around; on an empty list it
    // says so.
    void find()
    {
        writeArchive({{"1", "09/03/2024", {"1", "0", "0", "1"}, "Bianchi"}, {"2", "10/03/2024"},
                      {"3", "11/03/2024", {"1", "0", "0", "1"}, "Bianchini"}});
        QList<int> rows;
        open("cmdRiepAnnuale", {}, [&rows](QDialog* d) {
            auto* list = ControlAs<QListWidget>(d, "lstRecords");
            Type(d, "txtTrova", "BIANCHI");
            for (int i = 0; i < 3; ++i) {
                Click(d, "btnTrova");
                rows << list->currentRow();
            }
        });
        QCOMPARE(rows, (QList<int>{0, 2, 0}));
        QVERIFY(m_seam->messages.isEmpty());

        open("cmdRiepMensile", "MAGGIO", [](QDialog* d) {
            Type(d, "txtTrova", "Rossi");
            Click(d, "btnTrova");
        });
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Information);
        QCOMPARE(m_seam->lastMessage().text, MsgSearchEmptyList);
    }

    // Help from the choice and from the list; the exit picture and Esci close.
    void helpAndExit_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("item");  // none: help and exit on the choice
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("exit");
        QTest::newRow("monthly, on the choice") << "cmdRiepMensile" << "" << "icoGuida" << "icoEsci";
        QTest::newRow("quarterly, on the list") << "cmdRiepTrimestrale" << "APRILE, MAGGIO, GIUGNO" << "imgGuida"
                                                << "btnEsci";
        QTest::newRow("annual") << "cmdRiepAnnuale" << "" << "imgGuida" << "btnEsci";
    }
    void helpAndExit()
    {
        QFETCH(QString, command);
        QFETCH(QString, item);
        QFETCH(QString, help);
        QFETCH(QString, exit);
        HelpShown shown;
        bool closed = false;
        open(command, item, [&](QDialog* d) {
            shown = ClickForHelp(d, help);
            Click(d, exit);
            closed = !d->isVisible() && d->result() == QDialog::Rejected;
        });
        QCOMPARE(shown.title, QStringLiteral("Riepiloghi fatture proforma emesse."));
        QCOMPARE(shown.paragraphs.size(), 4);
        QVERIFY(shown.paragraphs[1].contains(
            QStringLiteral("dell'archivio annuale aperto dall'utente. Ovviamente, se si vuole")));
        QCOMPARE(shown.paragraphs[3],
                 QStringLiteral("Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo "
                                "visualizzato in quel momento."));
        QVERIFY(closed);
    }
};

Q_CONSTRUCTOR_FUNCTION(UseWorkshopScreen)
QTEST_MAIN(TestRiepiloghi)
#include "tst_riepiloghi.moc"
