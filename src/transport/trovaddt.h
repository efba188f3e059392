#pragma once
// The DDT search and the list of undelivered loads: both read the year
// archive the DDT editor works on and load a picked DDT back into it.
#include "designs/listwindow.h"

namespace motrivo {

class TfrmTrovaDDT : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaDDT(QWidget* owner);
    static const ListConfig& Config();
};

class TfrmSospesiDDT : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmSospesiDDT(QWidget* owner);
    static const ListConfig& Config();
};

// The editor's cmdTrova and cmdSospese.
void OpenTrovaDDT(QWidget* editor, const QString& callerTag);
void OpenSospesiDDT(QWidget* editor);

}  // namespace motrivo
