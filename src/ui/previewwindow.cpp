#include "previewwindow.h"

#include "windowkinds.h"

#include <QAction>
#include <QPrintPreviewWidget>

namespace motrivo {

PreviewWindow::PreviewWindow(QPrinter* printer, std::function<void(QPrinter*)> paint, QWidget* owner)
    : QPrintPreviewDialog(printer, owner, Qt::Window), m_paint(std::move(paint))
{
    setObjectName(QStringLiteral("frmAnteprima"));
    connect(this, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* target) { m_paint(target); });
    // Through the dialog's own action, so that its toolbar shows the fit
    // in force; the page follows the window's width from then on.
    if (auto* fitWidth = findChild<QAction*>(QStringLiteral("fitWidthAction")))
        fitWidth->trigger();
    else
        pages()->fitToWidth();
    OpenMaximised(this);
}

QPrintPreviewWidget* PreviewWindow::pages() const
{
    return findChild<QPrintPreviewWidget*>();
}

}  // namespace motrivo
