#pragma once
// The invoice search and the list of unpaid invoices: both read the year
// archive the invoice editor works on, show the invoice line and load a
// picked invoice, whole and with its number, back into the editor.
#include "designs/listwindow.h"

#include <memory>

class QDialog;

namespace motrivo {

class TfrmFatture;

class TfrmTrovaFatture : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaFatture(QWidget* owner);
    static const ListConfig& Config();
};

class TfrmSospese : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSospese(QWidget* owner);
    static const ListConfig& Config();
};

// cmdTrova and cmdSospese of the invoice editor.
std::unique_ptr<QDialog> MakeTrovaFatture(TfrmFatture& editor);
std::unique_ptr<QDialog> MakeSospese(TfrmFatture& editor);

}  // namespace motrivo
