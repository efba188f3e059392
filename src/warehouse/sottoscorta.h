#pragma once
// The low-stock list: the articles whose stock is not above their minimum
// stock, both read as numbers; a double click loads the article into the
// warehouse editor.
#include "designs/listwindow.h"

namespace motrivo {

// True when the stock is at or below the minimum; throws ArchiveError when
// either does not read as a number, so the list says so instead of ending
// short.
bool IsLowStock(const Record& article);

class TfrmSottoscorta : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSottoscorta(QWidget* owner);
    static const ListConfig& Config();
};

void OpenSottoscorta(QWidget* owner);

}  // namespace motrivo
