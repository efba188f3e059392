#pragma once
// The customer registry's editor over "Clienti.pro".
#include "registryblocks.h"

namespace motrivo {

class TfrmClienti : public RegistryEditor {
    Q_OBJECT
public:
    explicit TfrmClienti(QWidget* parent = nullptr);

    void impAutomezzoClick();

protected:
    void search() override;
    void exportArchive() override;
    const RecordPrintConfig* recordPrint() const override;
};

}  // namespace motrivo
