// The rules of the search and list windows: columns, criteria, order, find.
#include "core/listrules.h"
#include "core/record.h"

#include <QTest>

#include <array>

using namespace motrivo;

namespace {

// Field table for the test RecordLayout; Cognome, Nome and Note are the three fields the criteria
// tests search, and Recapito is the one the line builder cuts.
constexpr std::array<FieldSpec, 4> kPersonFields = {{{"Cognome", 20}, {"Nome", 20}, {"Recapito", 12}, {"Note", 40}}};

// Sets all four fields by name, so the layout passed in must define each of them, as one built
// from kPersonFields does.
Record person(const RecordLayout& layout, const QString& cognome, const QString& nome, const QString& recapito,
              const QString& note)
{
    Record r(layout);
    r.set("Cognome", cognome);
    r.set("Nome", nome);
    r.set("Recapito", recapito);
    r.set("Note", note);
    return r;
}

}  // namespace

class TestListRules : public QObject {
    Q_OBJECT

private slots:
    // FitColumn must give exactly width characters: blanks added on the right or the text cut from
    // the right, inner blanks kept. Nicolò is six characters, so at width 7 it gets one blank.
    void fitColumn_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short text padded") << "Rossi" << 8 << "Rossi   ";
        QTest::newRow("long text cut") << "Bartolomei" << 6 << "Bartol";
        QTest::newRow("exact width kept") << "Verdi" << 5 << "Verdi";
        QTest::newRow("empty text all blanks") << "" << 3 << "   ";
        QTest::newRow("inner blanks kept") << "a b" << 5 << "a b  ";
        QTest::newRow("accented letters count once") << QStringLiteral("Nicol\u00F2") << 7 << QStringLiteral("Nicol\u00F2 ");
    }
    void fitColumn()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(QString, expected);
        QCOMPARE(FitColumn(text, width), expected);
    }

    // JoinFields trims both texts and always puts one blank between them, so an empty side leaves
    // a lone blank at the start or end; the result is then fitted to 14, e.g. Bartolomei
    // Gianfranco cut to Bartolomei Gia.
    void joinedFields_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("column");
        QTest::newRow("both fields trimmed then joined") << "  Rossi " << " Mario" << "Rossi Mario   ";
        QTest::newRow("empty first name leaves a trailing blank") << "Rossi" << "" << "Rossi         ";
        QTest::newRow("empty surname leaves a leading blank") << "" << "Mario" << " Mario        ";
        QTest::newRow("joined text cut at the width") << "Bartolomei" << "Gianfranco" << "Bartolomei Gia";
    }
    void joinedFields()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, column);
        QCOMPARE(FitColumn(JoinFields(first, second), 14), column);
    }

    void lineBuilder()
    {
        const RecordLayout layout(kPersonFields);
        // Traced: Rossi and Mario join to Rossi Mario and pad to 12; the label adds two blanks and
        // Tel.; Recapito loses its leading blank before being cut to six characters, 012345; the
        // tail Note is trimmed and not padded.
        const LinePart parts[] = {LineColumn("Cognome", "Nome", 12), LineLabel("  Tel. "), LineColumn("Recapito", 6),
                                  LineLabel("  "), LineTail("Note")};
        const LineBuilder line(layout, parts);
        QCOMPARE(line(person(layout, "Rossi", "Mario", " 0123456789", "  da richiamare  ")),
                 QStringLiteral("Rossi Mario   Tel. 012345  da richiamare"));
        // An empty record keeps the labels and the full-width blank columns, while the empty tail
        // adds nothing, so the line ends with the two blanks of the last label.
        QCOMPARE(line(person(layout, "", "", "", "")), QStringLiteral("              Tel.         "));
    }

    void matchCriteria_data()
    {
        // Criteria against Cognome, Nome, Note in this order.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("listed");
        const QStringList rossi = {"Rossi", "Mario", "cliente storico"};
        QTest::newRow("no criteria lists all") << QStringList{"", "", ""} << rossi << true;
        // Case folds both ways for plain letters: ROSSI finds Rossi and rossi does too, and a
        // filled criterion may hit anywhere inside its field.
        QTest::newRow("capitals find a capital initial") << QStringList{"ROSSI", "", ""} << rossi << true;
        QTest::newRow("substring inside a longer field") << QStringList{"oss", "", ""} << rossi << true;
        QTest::newRow("lower case criterion folds the field") << QStringList{"rossi", "", ""} << rossi << true;
        QTest::newRow("every filled criterion must hit") << QStringList{"Rossi", "Luigi", ""} << rossi << false;
        QTest::newRow("two criteria both hit") << QStringList{"Rossi", "mar", ""} << rossi << true;
        // Criteria are not trimmed: Rossi followed by a blank needs a blank after Rossi in the
        // field, and that field ends there.
        QTest::newRow("trailing blank kept so a field end is missed") << QStringList{"Rossi ", "", ""} << rossi << false;
        QTest::newRow("leading blank kept inside a field") << QStringList{"", "", " storico"} << rossi << true;
        // Only unaccented letters fold: the capital Ò never finds ò, while the same accented
        // letter finds itself even with the rest in capitals.
        QTest::newRow("accented capital not folded")
            << QStringList{QStringLiteral("NICOL\u00D2"), "", ""} << QStringList{QStringLiteral("Nicol\u00F2"), "", ""} << false;
        QTest::newRow("accented letter matches itself")
            << QStringList{QStringLiteral("NICOL\u00F2"), "", ""} << QStringList{QStringLiteral("Nicol\u00F2"), "", ""} << true;
        // A criterion of blanks only counts as not filled: alone it lists every record, and beside
        // a failing Luigi it cannot make the record pass.
        QTest::newRow("blank-only criterion alone lists all") << QStringList{" ", "", ""} << rossi << true;
        QTest::newRow("blank-only criterion never stands in for a missing one")
            << QStringList{"", "Luigi", " "} << rossi << false;
        QTest::newRow("no criteria lists an empty record") << QStringList{"", "", ""} << QStringList{"", "", ""} << true;
    }
    void matchCriteria()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, fields);
        QFETCH(bool, listed);
        QCOMPARE(MatchCriteria(typed, fields), listed);

        // The prepared criteria of a search agree with the plain test.
        static const RecordLayout layout(kPersonFields);
        // The same criteria are added by field name in Cognome, Nome, Note order, and the record
        // leaves Recapito empty since no criterion reads it; the static layout above is built once
        // for all rows.
        Criteria criteria(layout);
        const char* names[] = {"Cognome", "Nome", "Note"};
        for (int i = 0; i < 3; ++i)
            criteria.add(QLatin1String(names[i]), typed.at(i));
        QCOMPARE(criteria.matches(person(layout, fields.at(0), fields.at(1), "", fields.at(2))), listed);
    }

    // filledCount must skip the blank-only and empty criteria and count the one with a letter
    // between blanks, giving 1.
    void filledCount()
    {
        const RecordLayout layout(kPersonFields);
        Criteria criteria(layout);
        criteria.add("Cognome", " ");
        criteria.add("Nome", "");
        criteria.add("Note", " x ");
        QCOMPARE(criteria.filledCount(), 1);
    }

    // The rows fit a comparison of upper-cased characters by code, a shorter prefix first: blank,
    // digits, A to Z, underscore, then accented capitals such as È after Zanetti.
    void listOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("letters A to Z ignore case") << QStringList{"verdi", "Bianchi", "ROSSI"}
                                                    << QStringList{"Bianchi", "ROSSI", "verdi"};
        QTest::newRow("accented letters after Z")
            << QStringList{QStringLiteral("\u00C8lite"), "Zanetti", "Elia"}
            << QStringList{"Elia", "Zanetti", QStringLiteral("\u00C8lite")};
        QTest::newRow("leading blank first") << QStringList{"Abate", " Mario", "Zeta"} << QStringList{" Mario", "Abate", "Zeta"};
        QTest::newRow("shorter prefix first") << QStringList{"Rossi M", "Rossi"} << QStringList{"Rossi", "Rossi M"};
        QTest::newRow("digits before letters") << QStringList{"b", "2", "A"} << QStringList{"2", "A", "b"};
        QTest::newRow("underscore after Z but before lower-case a as A")
            << QStringList{"_x", "a", "Z"} << QStringList{"a", "Z", "_x"};
    }
    void listOrder()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, sorted);
        QVector<ListEntry> entries;
        // Each line carries its record number, counted from 1, so the sorted order can be traced
        // back to records.
        for (int i = 0; i < lines.size(); ++i)
            entries.append({lines.at(i), i + 1});
        SortEntries(entries);
        QStringList got;
        for (const ListEntry& e : entries)
            got.append(e.line);
        QCOMPARE(got, sorted);
    }

    // Rossi and ROSSI compare equal, so they must keep their input order, records 1 then 3, after
    // Abate.
    void equalLinesKeepRecordNumbers()
    {
        QVector<ListEntry> entries = {{"Rossi", 1}, {"Abate", 2}, {"ROSSI", 3}};
        SortEntries(entries);
        QCOMPARE(entries.at(0).record, 2);
        QCOMPARE(entries.at(1).record, 1);
        QCOMPARE(entries.at(2).record, 3);
    }

    void findNext_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("lastAfter");
        // Lines: 0 "Bianchi Anna", 1 "Rossi Mario", 2 "Verdi Rosa", 3 "Rossini Luca"
        QTest::newRow("new text from the top") << 3 << "" << "ross" << 1 << "ross";
        QTest::newRow("new text examines line 0 first") << 2 << "" << "bianchi" << 0 << "bianchi";
        QTest::newRow("same text continues after the selection") << 1 << "ross" << "ross" << 3 << "ross";
        QTest::newRow("same text in capitals continues") << 1 << "ross" << "ROSS" << 3 << "ross";
        QTest::newRow("same text wraps to the top") << 3 << "ross" << "ross" << 1 << "ross";
        QTest::newRow("only the selected line matches: it stays") << 2 << "verdi" << "verdi" << 2 << "verdi";
        QTest::newRow("no match leaves the selection silently") << 2 << "" << "neri" << 2 << "neri";
        QTest::newRow("no selection selects the first line") << -1 << "" << "neri" << 0 << "neri";
        QTest::newRow("empty text matches nothing") << 2 << "" << "" << 2 << "";
        // The trailing blank is kept: rossi with a blank cannot hit Rossini Luca but hits Rossi
        // Mario at 1.
        QTest::newRow("text is not trimmed") << 0 << "" << "rossi " << 1 << "rossi ";
        QTest::newRow("accented capital not folded") << 0 << "" << QStringLiteral("\u00C8") << 0 << QStringLiteral("\u00C8");
    }
    void findNext()
    {
        const QStringList lines = {"Bianchi Anna", "Rossi Mario", "Verdi Rosa", "Rossini Luca"};
        QFETCH(int, selected);
        QFETCH(QString, last);
        QFETCH(QString, typed);
        QFETCH(int, found);
        QFETCH(QString, lastAfter);
        // FindNext returns the line to select and updates last through its reference argument.
        QCOMPARE(FindNext(lines, selected, typed, last), found);
        QCOMPARE(last, lastAfter);
    }

    void findNextOnEmptyList()
    {
        QString last = "x";
        // With no lines and no selection the result is -1, not the 0 that a missing selection gets
        // when lines exist.
        QCOMPARE(FindNext({}, -1, "rossi", last), -1);
    }

    void findNextWalksEveryMatchInTurn()
    {
        const QStringList lines = {"a1", "b", "a2", "c", "a3"};
        QString last;
        int sel = -1;
        QList<int> visited;
        // The first call meets a new text and starts at the top, finding 0; the next calls
        // continue after the selection to 2 and 4, then wrap to 0.
        for (int i = 0; i < 4; ++i) {
            sel = FindNext(lines, sel, "a", last);
            visited.append(sel);
        }
        QCOMPARE(visited, (QList<int>{0, 2, 4, 0}));
    }
};

QTEST_MAIN(TestListRules)
#include "tst_listrules.moc"
