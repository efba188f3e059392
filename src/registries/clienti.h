#pragma once
// The customer registry's editor over "Clienti.pro".
#include "common/recordeditor.h"

namespace motrivo {

class TfrmClienti : public RecordEditor {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);
};

}  // namespace motrivo
