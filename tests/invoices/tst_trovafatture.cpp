// The invoice's own line in its search, on a hand-made year archive: a
// number with the year after it. What the invoice's lists share with the
// other documents' is checked in documents/tst_documentlists.
#include "pricedlisttests.h"

#include "designs/listwindow.h"

#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

class TestTrovaFatture : public QObject {
    Q_OBJECT

private slots:
    // A number with the year after it fills the 25 characters of its
    // column but three, left blank.
    void numberWithTheYear()
    {
        ListedSession s(InvoiceList());
        s.write({s.record("12/2024", "Rossi", "No")});
        QStringList lines;
        s.lists().search({}, [&](ListWindow* w) { lines = w->lines(); });
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines[0].startsWith(QStringLiteral("Fatt. n. 12/2024 del 05/03/2024     Rossi")), qPrintable(lines[0]));
        QCOMPARE(lines[0], s.line("12/2024", "Rossi"));
    }
};

QTEST_MAIN(TestTrovaFatture)
#include "tst_trovafatture.moc"
