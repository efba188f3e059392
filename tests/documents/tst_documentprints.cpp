// The print, preview and PDF dialogs of the priced document editors as the
// user meets them, each document a row: the quote, the DDT, the invoice.
#include "pricedprinttests.h"

#include <QTest>

using namespace motrivo::test;

class TestDocumentPrints : public PricedPrintTests {
    Q_OBJECT
public:
    TestDocumentPrints() : PricedPrintTests({&QuotePrint(), &TransportPrint(), &InvoicePrint()}) {}
};

QTEST_MAIN(TestDocumentPrints)
#include "tst_documentprints.moc"
