#pragma once
// The supplier registry's editor over "Fornitori.pro".
#include "registryblocks.h"

namespace motrivo {

class TfrmFornitori : public RegistryEditor {
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget* parent = nullptr);

protected:
    void search() override;
    void exportArchive() override;
    const RecordPrintConfig* recordPrint() const override;
};

}  // namespace motrivo
