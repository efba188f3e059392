// The quote's own line in its search, on a hand-made archive: the widths of
// its columns and its uncut tail. What the quote's lists share with the
// other documents' is checked in documents/tst_documentlists.
#include "editorlists.h"
#include "pricedlisttests.h"

#include "designs/listwindow.h"
#include "core/schedadocumento.h"

#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

class TestQuoteLists : public QObject {
    Q_OBJECT

private slots:
    // Widths of the line's columns and its uncut tail.
    void lineColumns_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("iva");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("head");  // number and date
        QTest::addColumn<QString>("tail");  // VAT number to the end
        QTest::newRow("number and date cut at 25")
            << "2024/000123456789" << "" << "1,00" << "2024/000123456789 del 05/" << QString(11, u' ') + "  Rif. ";
        QTest::newRow("blank number keeps its blank, VAT cut at 11, total trimmed only")
            << "" << "IT0123456789012" << " 1234,5 " << " del 05/03/2024          " << "IT012345678  Rif. ";
    }

    void lineColumns()
    {
        QFETCH(QString, number);
        QFETCH(QString, iva);
        QFETCH(QString, total);
        QFETCH(QString, head);
        QFETCH(QString, tail);
        ListedSession s(QuoteList());
        s.write({EncodedRecord(TSchedaDocumento(), {{"NumFatt", number}, {"Data", "05/03/2024"}, {"IvaCliente", iva},
                                                    {"TotFattura", total}})});
        QStringList found;
        s.lists().search({}, [&](ListWindow* w) { found = w->lines(); });
        QCOMPARE(head.size(), 25);
        QCOMPARE(found, QStringList{"Prev. n. " + head + "  " + QString(35, u' ') + "  P.I. " + tail
                                    + QString(35, u' ') + "  Tot. \u20AC " + total.trimmed()});
    }
};

QTEST_MAIN(TestQuoteLists)
#include "tst_quotelists.moc"
