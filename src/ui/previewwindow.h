#pragma once
// The print preview window of every print: records, documents, lists.
#include <QPrintPreviewDialog>

#include <functional>

class QPrintPreviewWidget;

namespace motrivo {

// Qt's preview dialog, opened maximised with the page fitted to the width:
// on a workshop's small screen the dialog's own size and a whole page in
// view leave the text too small to read.
class PreviewWindow : public QPrintPreviewDialog {
    Q_OBJECT
public:
    // paint draws the pages on the printer it is given, as often as the
    // preview asks (again on each change of page setup).
    PreviewWindow(QPrinter* printer, std::function<void(QPrinter*)> paint, QWidget* owner);

    QPrintPreviewWidget* pages() const;

private:
    std::function<void(QPrinter*)> m_paint;
};

}  // namespace motrivo
