#pragma once
// The job-card period summary selection, as far as the year menu reaches it:
// the archive path, the year and the two year labels it writes. Its criteria
// and the summary list come with the summary outputs.
#include "common/windowkinds.h"

class QLineEdit;

namespace motrivo {

class TfrmMenuRiepLavoro : public SectionWindow {
    Q_OBJECT
public:
    explicit TfrmMenuRiepLavoro(QWidget* parent = nullptr);
};

}  // namespace motrivo
