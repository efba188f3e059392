// The document calculation of the quote, DDT and invoice editors, without
// widgets: the worked examples of the three editors in one table. A line is
// written "quantity;price;discount;amount" with a trailing ";E" when exempt,
// and the lines not named are blank.
#include "core/documenttotals.h"
#include "core/messages.h"

#include <QTest>

using namespace motrivo;

// Registering TotalsControl lets it fill a QTest data column.
Q_DECLARE_METATYPE(TotalsControl)

namespace {

// Always 30 lines: the named rows first, then blank lines. Fields missing from a row read as
// empty, and only a fifth field of "E" marks the line exempt.
QVector<DocumentLine> Lines(const QStringList& rows)
{
    QVector<DocumentLine> lines(30);
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList f = rows.at(i).split(u';');
        lines[i] = DocumentLine{f.value(0), f.value(1), f.value(2), f.value(3), f.value(4) == u"E"};
    }
    return lines;
}

// Turns a line back into its row text, so results compare as the texts the editors would show.
QString Row(const DocumentLine& l)
{
    return QStringList{l.quantity, l.price, l.discount, l.amount}.join(u';') + (l.exempt ? ";E" : "");
}

}  // namespace

class TestDocumentTotals : public QObject {
    Q_OBJECT

private slots:
    void totals_data();
    void totals();
    void secondRunWritesTheSameTexts();
    void failureMessages();
};

void TestDocumentTotals::totals_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QStringList>("linesAfter");  // the named lines after the run
    QTest::addColumn<QStringList>("totals");      // taxable, tax, with VAT, exempt, document
    QTest::addColumn<QString>("rateAfter");
    // 0 with a failure means the rate failed; 0 with TotalsControl::None means the run succeeded.
    QTest::addColumn<int>("failedLine");
    QTest::addColumn<TotalsControl>("failedControl");

    // The totals whenever a run fails, and whenever nothing counts.
    const QStringList zeros{"0,00", "0,00", "0,00", "0,00", "0,00"};
    const auto ok = TotalsControl::None;

    QTest::newRow("empty document: blank rate becomes 0")
        << QStringList{} << "" << QStringList{} << zeros << "0" << 0 << ok;
    // A blank quantity is written back as 1 and the amount as 4,00, while the blank rate comes
    // back as "0".
    QTest::newRow("blank quantity becomes 1, blank rate 0")
        << QStringList{";4;;"} << "" << QStringList{"1;4;;4,00"}
        << QStringList{"4,00", "0,00", "4,00", "0,00", "4,00"} << "0" << 0 << ok;
    QTest::newRow("blank price becomes 0,00")
        << QStringList{"3;;;"} << "22" << QStringList{"3;0,00;;0,00"} << zeros << "22" << 0 << ok;
    // A line with no figures is left alone and counts nothing.
    QTest::newRow("code or description only: skipped, amount kept blank")
        << QStringList{";;;"} << "22" << QStringList{";;;"} << zeros << "22" << 0 << ok;
    QTest::newRow("2 x 12,5") << QStringList{"2;12,5;;"} << "0" << QStringList{"2;12,5;;25,00"}
                              << QStringList{"25,00", "0,00", "25,00", "0,00", "25,00"} << "0" << 0 << ok;
    // Amounts keep up to four decimals (3 × 0,3333 = 0,9999), while the totals round to two: 1,00.
    QTest::newRow("3 x 0,3333") << QStringList{"3;0,3333;;"} << "0" << QStringList{"3;0,3333;;0,9999"}
                                << QStringList{"1,00", "0,00", "1,00", "0,00", "1,00"} << "0" << 0 << ok;
    QTest::newRow("discount 100 gives 0,00") << QStringList{"1;10;100;"} << "22" << QStringList{"1;10;100;0,00"}
                                             << zeros << "22" << 0 << ok;
    QTest::newRow("quantity of a lone comma counts 0") << QStringList{",;5;;"} << "22" << QStringList{",;5;;0,00"}
                                                       << zeros << "22" << 0 << ok;
    QTest::newRow("quantity 0") << QStringList{"0;5;;"} << "22" << QStringList{"0;5;;0,00"} << zeros << "22" << 0
                                << ok;
    QTest::newRow("3 x 1,5 less 10%") << QStringList{"3;1,5;10;"} << "0" << QStringList{"3;1,5;10;4,05"}
                                      << QStringList{"4,05", "0,00", "4,05", "0,00", "4,05"} << "0" << 0 << ok;
    // 2 × 10,5 = 21, less 10% gives 18,90. The tax is 4,158, so 4,16, and 18,90 × 1,22 = 23,058
    // gives 23,06.
    QTest::newRow("2 x 10,5 less 10% at 22") << QStringList{"2;10,5;10;"} << "22" << QStringList{"2;10,5;10;18,90"}
                                             << QStringList{"18,90", "4,16", "23,06", "0,00", "23,06"} << "22" << 0
                                             << ok;
    // 3 × 1,2345 × 0,95 = 3,518325, written as 3,5183. 3,5183 × 0,22 ≈ 0,774 gives a tax of 0,77.
    QTest::newRow("3 x 1,2345 less 5% at 22") << QStringList{"3;1,2345;5;"} << "22"
                                              << QStringList{"3;1,2345;5;3,5183"}
                                              << QStringList{"3,52", "0,77", "4,29", "0,00", "4,29"} << "22" << 0
                                              << ok;
    // The totals are rounded independently: not 11,84 + 2,60.
    QTest::newRow("7 x 1,99 less 15% at 22: with VAT 14,45, not 14,44")
        << QStringList{"7;1,99;15;"} << "22" << QStringList{"7;1,99;15;11,8405"}
        << QStringList{"11,84", "2,60", "14,45", "0,00", "14,45"} << "22" << 0 << ok;
    // 0,125 gives a taxable of 0,13 and 0,0275 a tax of 0,03, yet 0,1525 gives 0,15 with VAT.
    QTest::newRow("0,125 at 22: with VAT 0,15, not 0,16")
        << QStringList{"1;0,125;;"} << "22" << QStringList{"1;0,125;;0,125"}
        << QStringList{"0,13", "0,03", "0,15", "0,00", "0,15"} << "22" << 0 << ok;
    // 0,125 × 0,04 = 0,005 rounds to a tax of 0,01, and 0,13 with VAT.
    QTest::newRow("0,125 at 4") << QStringList{"1;0,125;;"} << "4" << QStringList{"1;0,125;;0,125"}
                                << QStringList{"0,13", "0,01", "0,13", "0,00", "0,13"} << "4" << 0 << ok;
    // The unrounded amounts are summed (0,25), not the rounded 0,13 twice.
    QTest::newRow("two lines of 0,125: taxable 0,25, not 0,26")
        << QStringList{"1;0,125;;", "1;0,125;;"} << "0" << QStringList{"1;0,125;;0,125", "1;0,125;;0,125"}
        << QStringList{"0,25", "0,00", "0,25", "0,00", "0,25"} << "0" << 0 << ok;
    // An amount typed on a line without quantity or price still counts: 0,625 gives 0,63, a tax of
    // 0,125 gives 0,13, and the total is 0,75.
    QTest::newRow("0,625 at 20") << QStringList{";;;0,625"} << "20" << QStringList{";;;0,625"}
                                 << QStringList{"0,63", "0,13", "0,75", "0,00", "0,75"} << "20" << 0 << ok;
    // 0,5 × 0,0625 = 0,03125, a half at the fifth decimal, rounds up to 0,0313.
    QTest::newRow("0,5 x 0,0625 rounds half up to 0,0313") << QStringList{"0,5;0,0625;;"} << "0"
                                                           << QStringList{"0,5;0,0625;;0,0313"}
                                                           << QStringList{"0,03", "0,00", "0,03", "0,00", "0,03"}
                                                           << "0" << 0 << ok;
    QTest::newRow("0,00225 lies below its half: 0,0022") << QStringList{"1;0,0025;10;"} << "0"
                                                         << QStringList{"1;0,0025;10;0,0022"} << zeros << "0" << 0
                                                         << ok;
    QTest::newRow("2,49975 lies above its half: 2,4998") << QStringList{"1;2,7775;10;"} << "0"
                                                         << QStringList{"1;2,7775;10;2,4998"}
                                                         << QStringList{"2,50", "0,00", "2,50", "0,00", "2,50"}
                                                         << "0" << 0 << ok;
    // The exempt 50 takes no tax: 100 + 22 = 122, then + 50 = 172.
    QTest::newRow("100 taxable and 50 exempt at 22") << QStringList{"1;100;;", "1;50;;;E"} << "22"
                                                     << QStringList{"1;100;;100,00", "1;50;;50,00;E"}
                                                     << QStringList{"100,00", "22,00", "122,00", "50,00", "172,00"}
                                                     << "22" << 0 << ok;
    QTest::newRow("all exempt") << QStringList{"1;30;;;E", "2;5;;;E"} << "22"
                                << QStringList{"1;30;;30,00;E", "2;5;;10,00;E"}
                                << QStringList{"0,00", "0,00", "0,00", "40,00", "40,00"} << "22" << 0 << ok;
    // The loaded 7,50 plus the computed 2,00 make 9,50.
    QTest::newRow("skipped line keeps its loaded amount and counts")
        << QStringList{";;;7,50", "1;2;;"} << "0" << QStringList{";;;7,50", "1;2;;2,00"}
        << QStringList{"9,50", "0,00", "9,50", "0,00", "9,50"} << "0" << 0 << ok;
    // Amounts and totals are written without thousands separators.
    QTest::newRow("a million without separators") << QStringList{"1;1000000;;"} << "0"
                                                  << QStringList{"1;1000000;;1000000,00"}
                                                  << QStringList{"1000000,00", "0,00", "1000000,00", "0,00",
                                                                 "1000000,00"}
                                                  << "0" << 0 << ok;
    // Half away from zero: -5 stays -5.
    QTest::newRow("discount 150 at 22 turns negative")
        << QStringList{"1;10;150;"} << "22" << QStringList{"1;10;150;-5,00"}
        << QStringList{"-5,00", "-1,10", "-6,10", "0,00", "-6,10"} << "22" << 0 << ok;
    // A figure this large is written in exponent form and still read back, so the run succeeds.
    QTest::newRow("9,999989999E15 reads back") << QStringList{"999999;9999999999;;"} << "0"
                                               << QStringList{"999999;9999999999;;9,999989999E15"}
                                               << QStringList{"9,999989999E15", "0,00", "9,999989999E15", "0,00",
                                                              "9,999989999E15"}
                                               << "0" << 0 << ok;
    // The amount is written as "1E15,00", which does not read back as a figure, so the run fails
    // on the first line's amount with zero totals.
    QTest::newRow("1E15 does not read back") << QStringList{"250000;4000000000;;"} << "0"
                                             << QStringList{"250000;4000000000;;1E15,00"} << zeros << "0" << 1
                                             << TotalsControl::Amount;

    QStringList eleven;
    QStringList elevenAfter;
    // Eleven good lines, then a bad quantity in the twelfth. The earlier amounts are rewritten,
    // while the failing line and the one after it keep "old".
    for (int i = 1; i <= 11; ++i) {
        eleven << QStringLiteral("1;%1;;old").arg(i);
        elevenAfter << QStringLiteral("1;%1;;%1,00").arg(i);
    }
    QTest::newRow("quantity of two commas in line 12")
        << (eleven + QStringList{"1,2,;5;;old", ";8;;old"}) << "22"
        << (elevenAfter + QStringList{"1,2,;5;;old", ";8;;old"}) << zeros << "22" << 12 << TotalsControl::Quantity;
    // The second line's blank quantity is written as 1 before its price fails, and its amount
    // stays blank.
    QTest::newRow("price 1,2,3 keeps the quantity default")
        << QStringList{"2;3;;", ";1,2,3;;"} << "22" << QStringList{"2;3;;6,00", "1;1,2,3;;"} << zeros << "22" << 2
        << TotalsControl::Price;
    QTest::newRow("unreadable discount") << QStringList{"1;3;x;"} << "22" << QStringList{"1;3;x;"} << zeros << "22"
                                         << 1 << TotalsControl::Discount;
    QTest::newRow("unreadable amount of a skipped line") << QStringList{";;;1,2,3"} << "22"
                                                         << QStringList{";;;1,2,3"} << zeros << "22" << 1
                                                         << TotalsControl::Amount;
    // A rate failure comes after every line: all amounts are written, but the totals stay zero and
    // the failed line is 0.
    QTest::newRow("rate of two commas: every amount written")
        << QStringList{"1;5;;", "2;5;;"} << "2,2," << QStringList{"1;5;;5,00", "2;5;;10,00"} << zeros << "2,2," << 0
        << TotalsControl::Rate;

    // Past the largest double a figure is no figure: the run fails where
    // the value leaves the range, never showing it as 0.
    QTest::newRow("1E308 quantity with price 10") << QStringList{"1E308;10;;"} << "22" << QStringList{"1E308;10;;"}
                                                  << zeros << "22" << 1 << TotalsControl::Quantity;
    // 1E300 × 1E20 leaves the range while the discount is applied, so the discount is named.
    QTest::newRow("discount part past the range") << QStringList{"1;1E300;1E20;"} << "22"
                                                  << QStringList{"1;1E300;1E20;"} << zeros << "22" << 1
                                                  << TotalsControl::Discount;
    // The sum overflows on adding the second line, which is the line named. Both amounts are still
    // written.
    QTest::newRow("two lines at 1,7E308 overflow the taxable sum")
        << QStringList{"1;1,7E308;;", "1;1,7E308;;"} << "0" << QStringList{"1;1,7E308;;1,7E308", "1;1,7E308;;1,7E308"}
        << zeros << "0" << 2 << TotalsControl::Amount;
    // The blank middle line still counts in the numbering, so the failure is on the third.
    QTest::newRow("two exempt lines at 1,7E308 overflow the exempt sum")
        << QStringList{"1;1,7E308;;;E", ";;;", "1;1,7E308;;;E"} << "0"
        << QStringList{"1;1,7E308;;1,7E308;E", ";;;", "1;1,7E308;;1,7E308;E"} << zeros << "0" << 3
        << TotalsControl::Amount;
    QTest::newRow("rate 1E308 on 1000") << QStringList{"1;1000;;"} << "1E308" << QStringList{"1;1000;;1000,00"}
                                        << zeros << "1E308" << 0 << TotalsControl::Rate;
    // A tax of 1,5E308 fits, but 3E308 with VAT does not, so the rate is named.
    QTest::newRow("1,5E308 at 100: the total with VAT overflows")
        << QStringList{"1;1,5E308;;"} << "100" << QStringList{"1;1,5E308;;1,5E308"} << zeros << "100" << 0
        << TotalsControl::Rate;
    // Each sum fits alone; only their total overflows, and the run names the second line's amount.
    QTest::newRow("taxable and exempt sums overflow the document total")
        << QStringList{"1;1,7E308;;", "1;1,7E308;;;E", ";;;"} << "0"
        << QStringList{"1;1,7E308;;1,7E308", "1;1,7E308;;1,7E308;E", ";;;"} << zeros << "0" << 2
        << TotalsControl::Amount;
}

void TestDocumentTotals::totals()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, rate);
    QFETCH(QStringList, linesAfter);
    QFETCH(QStringList, totals);
    QFETCH(QString, rateAfter);
    QFETCH(int, failedLine);
    QFETCH(TotalsControl, failedControl);

    const QVector<DocumentLine> in = Lines(lines);
    const DocumentTotalsResult r = DocumentTotals(in, rate);

    // The result always holds 30 lines, whatever was named.
    QCOMPARE(r.lines.size(), 30);
    for (int i = 0; i < linesAfter.size(); ++i)
        QCOMPARE(Row(r.lines.at(i)), linesAfter.at(i));
    for (int i = int(linesAfter.size()); i < 30; ++i)
        QCOMPARE(Row(r.lines.at(i)), Row(in.at(i)));
    QCOMPARE((QStringList{r.taxable, r.tax, r.withVat, r.exemptTotal, r.total}), totals);
    QCOMPARE(r.rate, rateAfter);
    QCOMPARE(r.ok, failedControl == TotalsControl::None);
    QCOMPARE(r.failedLine, failedLine);
    QCOMPARE(r.failedControl, failedControl);
}

void TestDocumentTotals::secondRunWritesTheSameTexts()
{
    const DocumentTotalsResult first = DocumentTotals(Lines({"7;1,99;15;", ";4;;", "1;50;;;E"}), "");
    // Feeding the written texts back in must change nothing, so defaults such as "1", "0,00" and
    // the rate "0" are stable.
    const DocumentTotalsResult second = DocumentTotals(first.lines, first.rate);
    for (int i = 0; i < 30; ++i)
        QCOMPARE(Row(second.lines.at(i)), Row(first.lines.at(i)));
    QCOMPARE((QStringList{second.taxable, second.tax, second.withVat, second.exemptTotal, second.total}),
             (QStringList{first.taxable, first.tax, first.withVat, first.exemptTotal, first.total}));
}

void TestDocumentTotals::failureMessages()
{
    // The line number picks the line message; 0 picks the rate message instead.
    QCOMPARE(MsgTotalsFailed(12), QString::fromUtf8("Attenzione: impossibile calcolare i totali.\n\r\n\r"
                                                    "Verificare quantità, prezzo, sconto e importo della riga 12."));
    QCOMPARE(MsgTotalsFailed(0), QString::fromUtf8("Attenzione: impossibile calcolare i totali.\n\r\n\r"
                                                   "Verificare l'aliquota IVA."));
}

// QTEST_APPLESS_MAIN creates no application object, since no widget is involved.
QTEST_APPLESS_MAIN(TestDocumentTotals)
#include "tst_documenttotals.moc"
