// The search and list windows of the document editors on hand-made
// archives, each document a row: the quote, the DDT, the invoice and, where
// its lists are the same, the job card.
#include "pricedlisttests.h"

#include <QTest>

using namespace motrivo::test;

class TestDocumentLists : public PricedListTests {
    Q_OBJECT
public:
    TestDocumentLists() : PricedListTests({&QuoteList(), &TransportList(), &InvoiceList(), &JobCardList()}) {}
};

QTEST_MAIN(TestDocumentLists)
#include "tst_documentlists.moc"
