#pragma once
// The supplier registry's editor over "Fornitori.pro".
#include "common/recordeditor.h"

namespace motrivo {

class TfrmFornitori : public RecordEditor {
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget* parent = nullptr);
};

}  // namespace motrivo
