#pragma once
// The sessions every priced document editor (quote, DDT, invoice) passes
// with its shared header and lines: the calculation typed, the keys that
// empty amounts, the Enter ring, the page arrows, the leave rules, the
// maximum lengths, the check buttons and a settings file that cannot be
// written or read. A test derives from PricedDocumentTests with the way to open its
// editor and adds the document's own cases.
#include "pricedsession.h"

#include <QObject>

#include <functional>
#include <memory>

namespace motrivo::test {

class PricedDocumentTests : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<std::unique_ptr<PricedSession>()>;
    explicit PricedDocumentTests(Opener open) : m_make(std::move(open)) {}

protected:
    Opener m_make;

private slots:
    void calculationTyped_data();
    void calculationTyped();
    void keysEmptyAmounts_data();
    void keysEmptyAmounts();
    void enterRing();
    void pageArrows_data();
    void pageArrows();
    void leaveRules_data();
    void leaveRules();
    void maximumLengths_data();
    void maximumLengths();
    void checkButtons_data();
    void checkButtons();
    void failingStoreKeepsTheWindowOpen();
    void unreadIssuerBlockNeverWritten_data();
    void unreadIssuerBlockNeverWritten();
};

}  // namespace motrivo::test
