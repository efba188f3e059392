#include "trovaflotta.h"

#include <QLabel>

namespace motrivo {

TfrmTrovaFlotta::TfrmTrovaFlotta(QWidget* owner)
    : FixedDialog(QStringLiteral("frmTrovaFlotta"), QStringLiteral(" Trova automezzi in archivio"), owner)
{
    auto* memory = new QLabel(this);
    memory->setObjectName(QStringLiteral("lblMemory"));
    memory->hide();
}

void TfrmTrovaFlotta::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    // Nothing to pick from yet: close as soon as the event loop runs.
    QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

}  // namespace motrivo
