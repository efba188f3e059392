#pragma once
// Every equipment record with a value, and the total value of the
// inventory under the list.
#include "designs/listwindow.h"

#include <optional>

class QLabel;

namespace motrivo {

class TfrmValoreTotale : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmValoreTotale(QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void filled(bool complete) override;
    QString printTitle() const override;

private:
    bool addValue(const Record& record);

    QLabel* m_lblTotale = nullptr;
    double m_total = 0;
};

// The total as lblTotale shows it: "€ " and the sum rounded to four
// decimals, with two at least; nothing for a sum past the range of a figure.
std::optional<QString> TotalValueText(double total);

}  // namespace motrivo
