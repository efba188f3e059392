// The equipment search and the inspection and value lists on hand-made
// archives, with the clock fixed at 10/12/2026.
#include "equipmentfixture.h"
#include "listtests.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "warehouse/scadenze.h"
#include "warehouse/scadute.h"
#include "warehouse/trovaattrezzature.h"
#include "warehouse/valoretotale.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// "Sì" as written in the done flag; only "No" counts as not done.
const QString kSi = QStringLiteral("S\u00EC");
using Fields = QList<std::pair<QString, QString>>;

// A record due on `date` with `notice` days of notice and the done flag.
Fields Inspection(const QString& code, const QString& date, const QString& notice, const QString& done)
{
    // Every inspection record also gets a brand of "Marca " plus its code and a value of "10,00",
    // so the value list has a line for it and a pick can be checked by its brand.
    return {{"Codice", code}, {"Marca", "Marca " + code}, {"DataSca", date}, {"Preavviso", notice},
            {"Effettuata", done}, {"Euro", "10,00"}};
}

// Fits a text to a column: blanks are added up to the width, and longer text is cut, since
// leftJustified is asked to truncate.
QString Pad(const QString& text, int width)
{
    return text.leftJustified(width, u' ', true);
}

// What the editor sees of a pick.
const QStringList kEditorControls = {"txtCodice", "txtMarca", "txtNote", "txtEuro", "lblPosizione", "chkEffettuata"};

}  // namespace

class TestAttrezzatureLists : public ListTests {
    Q_OBJECT

public:
    // The archive the lists read, the editor class a pick loads into, and the editor controls read
    // back after a pick.
    TestAttrezzatureLists() : ListTests({"Attrezzature.pro", "TfrmAttrezzature", kEditorControls}) {}

private:
    // Writes the given records to the archive, in order, each built by EquipmentImage.
    void write(const QList<Fields>& records) { writeArchive(records, &EquipmentImage); }

private slots:
    // Today is 10/12/2026. A record is due once today reaches its date minus its notice:
    // 20/12/2026 with 10 days starts today, with 9 days tomorrow. 05/01/2027 with 26 days goes
    // back across the year to 10/12/2026. It is overdue only when its date is before today. Only a
    // flag of exactly "No" is listed.
    void dueAndOverdue_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("done");
        QTest::addColumn<bool>("due");
        QTest::addColumn<bool>("overdue");
        QTest::newRow("notice period begins today") << "20/12/2026" << "10" << "No" << true << false;
        QTest::newRow("notice period begins tomorrow") << "20/12/2026" << "9" << "No" << false << false;
        QTest::newRow("due today without notice") << "10/12/2026" << "0" << "No" << true << false;
        QTest::newRow("due yesterday") << "09/12/2026" << "0" << "No" << true << true;
        QTest::newRow("long overdue") << "15/03/2025" << "30" << "No" << true << true;
        QTest::newRow("done is never listed") << "09/12/2026" << "0" << kSi << false << false;
        QTest::newRow("flag neither yes nor no") << "09/12/2026" << "0" << "X" << false << false;
        QTest::newRow("blank flag") << "09/12/2026" << "0" << "" << false << false;
        QTest::newRow("flag compared exactly") << "09/12/2026" << "0" << "no" << false << false;
        QTest::newRow("one-digit day and month") << "9/1/2027" << "40" << "No" << true << false;
        QTest::newRow("notice across the year") << "05/01/2027" << "26" << "No" << true << false;
    }

    void dueAndOverdue()
    {
        QFETCH(QString, date);
        QFETCH(QString, notice);
        QFETCH(QString, done);
        QFETCH(bool, due);
        QFETCH(bool, overdue);
        write({Inspection("A1", date, notice, done)});
        // The expected number of lines in the due list and in the overdue list.
        checkDueLists<TfrmScadenze, TfrmScadute>(due ? 1 : 0, overdue ? 1 : 0);
    }

    void listsAreInCodeOrderWithTheirLine()
    {
        // B7 gets blanks around its phone and note and a brand of 46 characters, which the line
        // must trim and cut to 30.
        Fields b = Inspection("B7", "01/12/2026", "0", "No");
        b.append({{"TelAss", "  0612345  "}, {"Note", " revisione annuale "}, {"Marca", "Bosch " + QString(40, 'x')}});
        // C3 is done and left out. A1 is listed before B7 although written after it, so the lines
        // follow code order, not file order.
        write({b, Inspection("A1", "02/12/2026", "0", "No"), Inspection("C3", "03/12/2026", "0", kSi)});
        const QString line = "Cod. " + Pad("B7", 25) + "  " + Pad("Bosch " + QString(40, 'x'), 30) + "  Scad. "
                             + "01/12/2026" + "  Tel. ass. " + Pad("0612345", 15) + " Note: revisione annuale";
        const QStringList lines = listed<TfrmScadute>();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith("Cod. A1 "));
        QCOMPARE(lines[1], line);
        // Every date is before today, so both lists hold the same two lines.
        QCOMPARE(listed<TfrmScadenze>(), lines);
    }

    void windowsAndCaptions()
    {
        // Each window is opened and closed untouched, only to record its name and caption.
        run<TfrmScadenze>([](ListWindow*) {});
        run<TfrmScadute>([](ListWindow*) {});
        run<TfrmValoreTotale>([](ListWindow*) {});
        run<TfrmTrovaAttrezzature>([](ListWindow*) {}, "attrezzature");
        const QList<std::pair<QString, QString>> expected = {
            {"frmScadenze", " Riepilogo revisioni in scadenza o scadute"},
            {"frmScadute", " Riepilogo revisioni scadute"},
            {"frmValoreTotale", " Calcolo valore totale attrezzature"},
            {"frmTrovaAttrezzature", " Trova attrezzature in inventario"},
        };
        // The names and captions in the order the windows were opened.
        QCOMPARE(opened(), expected);
    }

    // A date or notice that does not read: the list says the archive could
    // not be read instead of leaving out that record and all after it.
    void unreadableDatesStopTheList_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("done");
        QTest::addColumn<bool>("dueFails");
        QTest::addColumn<bool>("overdueFails");
        QTest::newRow("blank date") << "" << "5" << "No" << true << true;
        QTest::newRow("date that does not exist") << "31/02/2026" << "5" << "No" << true << true;
        QTest::newRow("two-digit year") << "01/02/26" << "5" << "No" << true << true;
        QTest::newRow("blank notice, due list only") << "01/02/2026" << "" << "No" << true << false;
        QTest::newRow("notice not a number, due list only") << "01/02/2026" << "1a" << "No" << true << false;
        QTest::newRow("done record with a bad date still stops") << "x" << "5" << kSi << true << true;
    }

    void unreadableDatesStopTheList()
    {
        QFETCH(QString, date);
        QFETCH(QString, notice);
        QFETCH(QString, done);
        QFETCH(bool, dueFails);
        QFETCH(bool, overdueFails);
        write({Inspection("A1", "01/01/2026", "0", "No"), Inspection("B2", date, notice, done),
               Inspection("C3", "01/01/2026", "0", "No")});
        // -1 expects the list to report the archive as unreadable. 3 expects all three records,
        // whose dates, and B2's when it reads, all lie before today. The notice is read by the due
        // list only, so a bad notice stops only that one.
        checkDueLists<TfrmScadenze, TfrmScadute>(dueFails ? -1 : 3, overdueFails ? -1 : 3);
    }

    // Worked sums: 0,5 + 0,5 gives "1,00", since whole sums keep two decimals. 100 - 30,25 gives
    // "69,75". "1,23456" is shown as "1,2346", rounded to four decimals. A blank value adds no
    // line and nothing to the total.
    void totalValue_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("listed");
        QTest::newRow("two values") << QStringList{"1500,00", "250,5"} << QString::fromUtf8("€ 1750,50") << 2;
        QTest::newRow("empty archive") << QStringList{} << QString::fromUtf8("€ 0,00") << 0;
        QTest::newRow("blank value neither listed nor counted")
            << QStringList{"  ", "7"} << QString::fromUtf8("€ 7,00") << 1;
        QTest::newRow("four decimals at most") << QStringList{"1,23456", "0"} << QString::fromUtf8("€ 1,2346") << 2;
        QTest::newRow("whole sum gets two decimals") << QStringList{"0,5", "0,5"} << QString::fromUtf8("€ 1,00") << 2;
        QTest::newRow("blanks around a value") << QStringList{" 12,5 "} << QString::fromUtf8("€ 12,50") << 1;
        QTest::newRow("no thousands separator") << QStringList{"999999,99", "0,01"} << QString::fromUtf8("€ 1000000,00") << 2;
        QTest::newRow("negative value counts") << QStringList{"100", "-30,25"} << QString::fromUtf8("€ 69,75") << 2;
    }

    void totalValue()
    {
        QFETCH(QStringList, values);
        QFETCH(QString, total);
        QFETCH(int, listed);
        QList<Fields> records;
        for (const QString& v : values)
            records.append({{"Codice", "C" + QString::number(records.size())}, {"Euro", v}});
        write(records);
        QString shown;
        int lines = -1;
        run<TfrmValoreTotale>([&](ListWindow* w) {
            shown = ControlText(w, "lblTotale");
            lines = w->lines().size();
            QCOMPARE(ControlText(w, "titValoreTotale"), QStringLiteral("VALORE TOTALE:"));
            // The list opens with the focus on its seek field.
            QCOMPARE(QApplication::focusWidget(), Control(w, "txtTrova"));
        });
        QCOMPARE(shown, total);
        QCOMPARE(lines, listed);
        QVERIFY(m_seam->messages.isEmpty());
    }

    void totalLineAndPrint()
    {
        // 1234567890123,5 + 250,5 = 1234567890374, printed as "1234567890374,00".
        write({{{"Codice", "TRAP-01"}, {"Marca", "Ponte sollevatore"}, {"TelAss", "0612"},
                {"Euro", "1234567890123,5"}, {"Note", "officina 2"}},
               {{"Codice", "AVV-02"}, {"Marca", "Avvitatore"}, {"Euro", "250,5"}}});
        QStringList lines;
        run<TfrmValoreTotale>([&](ListWindow* w) {
            lines = w->lines();
            Click(w, "btnStampa");
        });
        QCOMPARE(lines.size(), 2);
        // The value column shows 12 characters; the total uses the whole value.
        QCOMPARE(lines[1], "Cod. " + Pad("TRAP-01", 25) + "  " + Pad("Ponte sollevatore", 30) + "  Tel. ass. "
                               + Pad("0612", 15) + QString::fromUtf8("  Valore: € ") + "123456789012" + "  officina 2");
        const QString printed = PdfText(m_seam->printTo);
        QVERIFY2(printed.contains(QString::fromUtf8("Valore totale attrezzature: € 1234567890374,00")), qPrintable(printed));
        QVERIFY(printed.contains("Cod. AVV-02"));
    }

    // A value that does not read, or values whose sum leaves the range of a
    // figure: no total is shown as if it were the whole inventory's, nor 0.
    void unreadableValueShowsNoTotal_data()
    {
        // The first two rows lose their list as well as the total. The third keeps both lines but
        // still shows no total.
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("listed");  // a sum that only its text puts out of range keeps the list
        QTest::newRow("a value that does not read") << QStringList{"100", "1,2,3", "5"} << 0;
        QTest::newRow("two values of 1,7E308") << QStringList{"100", "1,7E308", "1,7E308"} << 0;
        QTest::newRow("a sum written past the largest figure")
            << QStringList{"1,79769313E308", "4,8623155E299"} << 2;
    }
    void unreadableValueShowsNoTotal()
    {
        QFETCH(QStringList, values);
        QFETCH(int, listed);
        QList<Fields> records;
        for (const QString& v : values)
            records.append({{"Codice", "C" + QString::number(records.size())}, {"Euro", v}});
        write(records);
        QString shown = "unset";
        int lines = -1;
        run<TfrmValoreTotale>([&](ListWindow* w) {
            shown = ControlText(w, "lblTotale");
            lines = w->lines().size();
        });
        // The label is emptied, not left at the "unset" set here and not shown as 0.
        QCOMPARE(shown, QString());
        QCOMPARE(lines, listed);
        // Exactly one message: the archive-access notice.
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->messages[0].text, MsgArchiveAccess);
    }

    void listPrintTitles_data()
    {
        // 0 is the due list, 1 the overdue list and 2 the search, as chosen below.
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("due") << 0 << "Riepilogo revisioni in scadenza o scadute";
        QTest::newRow("overdue") << 1 << "Riepilogo revisioni scadute";
        QTest::newRow("search") << 2 << "Riepilogo attrezzature in inventario";
    }

    void listPrintTitles()
    {
        QFETCH(int, window);
        QFETCH(QString, title);
        write({Inspection("A1", "01/01/2026", "0", "No")});
        const auto print = [](ListWindow* w) {
            // The search form starts empty and must be searched before it has lines to print.
            if (w->isSearchForm())
                Click(w, "btnCerca");
            Click(w, "btnStampa");
        };
        if (window == 0)
            run<TfrmScadenze>(print);
        else if (window == 1)
            run<TfrmScadute>(print);
        else
            run<TfrmTrovaAttrezzature>(print, "attrezzature");
        const QString printed = PdfText(m_seam->printTo);
        QVERIFY2(printed.contains(title), qPrintable(printed));
        QVERIFY(printed.contains("Cod. A1"));
    }

    void searchCriteria()
    {
        // The ten search edits with the label text each one shows, in the order Enter walks them.
        const char* const criteria[][2] = {
            {"txtCodice", "Codice attrezzatura:"}, {"txtTipologia", "Tipologia:"},
            {"txtMarca", "Marca e modello:"},      {"txtDescrizione", "Descrizione:"},
            {"txtMatricola", "Matricola n."},      {"txtPersona", "Persona di contatto:"},
            {"txtDitta", "Ditta fornitrice:"},     {"txtTitolare", "Titolare o responsabile:"},
            {"txtDocumento", "Documento di acquisto:"}, {"txtNote", "Note:"},
        };
        run<TfrmTrovaAttrezzature>([&](ListWindow* w) {
            QCOMPARE(QApplication::focusWidget(), Control(w, "txtCodice"));
            for (int i = 0; i < 10; ++i) {
                QLineEdit* edit = ControlAs<QLineEdit>(w, QLatin1String(criteria[i][0]));
                QVERIFY2(edit, criteria[i][0]);
                // Equal to a default QLineEdit's limit, so no criterion is cut shorter than a
                // plain edit.
                QCOMPARE(edit->maxLength(), QLineEdit().maxLength());
                QCOMPARE(ControlText(w, QStringLiteral("lblCampo%1").arg(i + 1, 2, 10, QLatin1Char('0'))),
                         QString::fromUtf8(criteria[i][1]));
                // Enter walks the criteria, the last back to the first.
                QTest::keyClick(edit, Qt::Key_Return);
                // (i + 1) % 10 sends Enter on the tenth criterion, i = 9, back to the first,
                // txtCodice.
                QCOMPARE(QApplication::focusWidget(), Control(w, QLatin1String(criteria[(i + 1) % 10][0])));
            }
        }, "attrezzature");
    }

    // Criteria match anywhere in the field, whatever the case: "SOLLEVA" finds "Sollevamento" and
    // "Ponte sollevatore", "77" finds "SN-771", and "bianchi" finds "Bianchi" and "Luca Bianchi".
    // Results come in code order.
    void search_data()
    {
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("no criterion lists every record") << "txtCodice" << "" << QStringList{"A1", "B2", "C3"};
        QTest::newRow("category, case folded") << "txtTipologia" << "SOLLEVA" << QStringList{"A1", "C3"};
        QTest::newRow("supplier firm") << "txtDitta" << "rossi" << QStringList{"B2"};
        QTest::newRow("serial number") << "txtMatricola" << "77" << QStringList{"C3"};
        QTest::newRow("purchase document") << "txtDocumento" << "fattura 12" << QStringList{"A1"};
        QTest::newRow("contact person") << "txtPersona" << "bianchi" << QStringList{"B2", "C3"};
        QTest::newRow("nothing matches") << "txtNote" << "zzz" << QStringList{};
    }

    void search()
    {
        QFETCH(QString, criterion);
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        // Written as C3, A1, B2, so a result in code order differs from file order.
        write({{{"Codice", "C3"}, {"Tipologia", "Sollevamento"}, {"Matricola", "SN-771"}, {"Persona", "Bianchi"}},
               {{"Codice", "A1"}, {"Tipologia", "Ponte sollevatore"}, {"Documento", "Fattura 12/2024"}},
               {{"Codice", "B2"}, {"Ditta", "Rossi Utensili"}, {"Persona", "Luca Bianchi"}}});
        QStringList lines;
        QString count;
        run<TfrmTrovaAttrezzature>([&](ListWindow* w) {
            Type(w, criterion, typed);
            Click(w, "btnCerca");
            lines = w->lines();
            count = ControlText(w, "lblTrovate");
        }, "attrezzature");
        QStringList found;
        for (const QString& l : lines)
            found << l.mid(5, 25).trimmed();
        QCOMPARE(found, codes);
        QCOMPARE(count, "Il presente riepilogo contiene " + QString::number(codes.size()) + " schede.");
    }

    void emptySearchFindsNothingToSeek()
    {
        // No archive is written, so the search lists nothing and seeking "x" has nothing to look
        // in.
        run<TfrmTrovaAttrezzature>([](ListWindow* w) {
            Click(w, "btnCerca");
            Type(w, "txtTrova", "x");
            Click(w, "btnTrova");
        }, "attrezzature");
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->messages[0].text, MsgSearchEmptyList);
    }

    // Two records with the same line: the pick loads the very record the
    // line was read from, not the last equal one in the file.
    void pickLoadsThePickedRecord_data()
    {
        QTest::addColumn<int>("window");
        QTest::newRow("due list") << 0;
        QTest::newRow("overdue list") << 1;
        QTest::newRow("value list") << 2;
        QTest::newRow("search") << 3;
    }

    void pickLoadsThePickedRecord()
    {
        QFETCH(int, window);
        Fields first = Inspection("A1", "01/12/2026", "0", "No");
        first.append({{"Note", "stessa"}, {"Euro", "100,00"}});
        Fields done = first;
        done.append({{"Effettuata", kSi}, {"Euro", "200,00"}});
        // Z9 comes first in the file, is not due until 2030 and has no value, so in the due and
        // value lists both A1 records come before it or without it. The done copy is left out of
        // the due lists. The expected position 2 shows the first A1 is loaded, not the later done
        // copy with "200,00".
        write({{{"Codice", "Z9"}, {"DataSca", "01/01/2030"}, {"Preavviso", "0"}, {"Effettuata", "No"}}, first, done});
        const auto pickFirst = [](ListWindow* w) {
            if (w->isSearchForm())
                Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        };
        switch (window) {
        case 0: run<TfrmScadenze>(pickFirst); break;
        case 1: run<TfrmScadute>(pickFirst); break;
        case 2: run<TfrmValoreTotale>(pickFirst); break;
        default: run<TfrmTrovaAttrezzature>(pickFirst, "attrezzature"); break;
        }
        // Position 2 is the first A1 record in the file: Z9 is record 1 and the done copy is
        // record 3.
        QCOMPARE(ControlText(m_editor, "lblPosizione"), QStringLiteral("2"));
        QCOMPARE(ControlText(m_editor, "txtCodice"), QStringLiteral("A1"));
        QCOMPARE(ControlText(m_editor, "txtEuro"), QStringLiteral("100,00"));
        QCOMPARE(ControlText(m_editor, "txtMarca"), QStringLiteral("Marca A1"));
    }

    void searchWithAnotherTagWritesNothing()
    {
        write({Inspection("A1", "01/12/2026", "0", "No")});
        int result = -1;
        run<TfrmTrovaAttrezzature>([&](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
            result = w->result();
        }, "magazzino");
        QCOMPARE(result, int(QDialog::Accepted));
        // Nothing was loaded into the editor, which keeps its empty code and position.
        QCOMPARE(ControlText(m_editor, "txtCodice"), QString());
        QCOMPARE(ControlText(m_editor, "lblPosizione"), QString());
    }
};

QTEST_MAIN(TestAttrezzatureLists)
#include "tst_attrezzaturelists.moc"
