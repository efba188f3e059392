#pragma once
// The payment-card check: the Luhn check digit and the card family named by
// the first digits.
#include "checkdialog.h"

#include <QString>

namespace motrivo {

// 0 when the number fails the check; otherwise the value of its first digit
// minus 2 (1 for "3", 2 for "4", 3 for "5", 4 for "6"; -2, -1, 0, 5, 6, 7
// for the other first digits). Only digits among the first 20 characters
// count.
int CheckCarta(const QString& text);
// The family a passing number belongs to, from CheckCarta's result and the
// first two characters of the number; empty when no family is known.
QString CardFamily(int check, const QString& firstTwo);

class TfrmCarta : public CheckDialog {
    Q_OBJECT
public:
    explicit TfrmCarta(QWidget* owner);
};

}  // namespace motrivo
