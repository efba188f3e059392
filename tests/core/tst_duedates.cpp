// The imminent rule of the schedule's alert over hand-made records: a notice
// period D − N ≤ today ≤ D, both ends included, the done flag ignored, and a
// date or notice that does not read refused with an ArchiveError.
#include "core/archive.h"
#include "core/duedates.h"
#include "core/record.h"

#include <QTest>

#include <array>

using namespace motrivo;

namespace {

// Checks DueImminent on records built by Due, with today fixed at 10/03/2026 and every row passed
// through QFETCH. Due fills the date, notice and done fields in layout order 0, 1, 2. kAlert names
// only the date and notice fields. Readable rows expect a plain true or false; unreadable dates or
// notices expect an ArchiveError.
constexpr std::array<FieldSpec, 3> kDueFields = {{{"Data", 10}, {"Avviso", 3}, {"Effettuata", 2}}};
constexpr DueFields kAlert{"Data", "Avviso", nullptr};

Record Due(const QString& date, const QString& notice, const QString& done = QStringLiteral("No"))
{
    // Static, so the layout is built once and shared by every record Due makes.
    static const RecordLayout layout(kDueFields);
    Record record(layout);
    record.set(0, date);
    record.set(1, notice);
    record.set(2, done);
    return record;
}

}  // namespace

class TestDueDates : public QObject {
    Q_OBJECT

private slots:
    void imminent_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("done");
        QTest::addColumn<bool>("imminent");
        // Today is 10/03/2026 throughout.
        QTest::newRow("first day of the notice") << "15/03/2026" << "5" << "No" << true;
        // The notice period starts on 15/03 − 4 = 11/03, a day after today.
        QTest::newRow("a day before the notice") << "15/03/2026" << "4" << "No" << false;
        QTest::newRow("due today, no notice") << "10/03/2026" << "0" << "No" << true;
        // Today is already past the due date, so no notice length reaches it.
        QTest::newRow("due yesterday, long notice") << "09/03/2026" << "30" << "No" << false;
        QTest::newRow("done inside its notice still counts") << "12/03/2026" << "5" << "S\u00EC" << true;
        // The due date is 299 days after 10/03/2026 (296 days to year end, plus 3), so a 300-day
        // notice covers today and a 10-day notice does not.
        QTest::newRow("notice across the year's end") << "03/01/2027" << "300" << "No" << true;
        // 29/02/2028 is 721 days after today, inside the 999-day notice.
        QTest::newRow("the longest notice reaches a leap day") << "29/02/2028" << "999" << "No" << true;
        QTest::newRow("next year with a short notice") << "03/01/2027" << "10" << "No" << false;
    }

    void imminent()
    {
        QFETCH(QString, date);
        QFETCH(QString, notice);
        QFETCH(QString, done);
        QFETCH(bool, imminent);
        // Today is passed in, so the result never depends on the clock.
        QCOMPARE(DueImminent(Due(date, notice, done), kAlert, QDate(2026, 3, 10)), imminent);
    }

    void unreadableIsRefused_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("notice");
        // April has 30 days, so the date does not read.
        QTest::newRow("no such day") << "31/04/2026" << "5";
        QTest::newRow("blank date") << "" << "5";
        QTest::newRow("date in another shape") << "2026-03-15" << "5";
        QTest::newRow("blank notice") << "15/03/2026" << "";
        QTest::newRow("notice in letters") << "15/03/2026" << "tre";
    }

    void unreadableIsRefused()
    {
        QFETCH(QString, date);
        QFETCH(QString, notice);
        QVERIFY_THROWS_EXCEPTION(ArchiveError, DueImminent(Due(date, notice), kAlert, QDate(2026, 3, 10)));
    }
};

QTEST_GUILESS_MAIN(TestDueDates)
#include "tst_duedates.moc"
