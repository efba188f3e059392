#pragma once
// The dialog that edits a document's hidden block: the few fields a document
// carries in hidden labels of its editor (memVeicolo, memVettore...) rather
// than on its face. The opener fills the edits from its hidden block,
// trimmed; for the one caller tag of the configuration "Applica e chiudi"
// writes them back, trimmed, into the hidden block of the editor's window,
// and any other tag makes it behave as "Annulla". The vehicle data of the
// quotes and the transport data of the DDT and the invoices are each a table
// of this.
#include "ui/widgets.h"
#include "ui/windowkinds.h"

#include <QDateTime>
#include <QSize>

#include <span>
#include <vector>

class QComboBox;
class QLineEdit;

namespace motrivo {

class DocumentEditor;

// One edit of the dialog; the table stands in the order of the editor's
// hidden block, which is also the order of the Enter ring.
struct HiddenBlockField {
    const char* edit;     // txtVeicolo, for memVeicolo
    const char* caption;  // above the edit
    int maxLength;
    int row;
    int column;
    // The text becomes its upper-cased self after each keystroke, blanks kept.
    bool upperWhileTyping = false;
    // An editable combo with these items ("Franco\nAssegnato") in place of an edit.
    const char* items = nullptr;
    // A clock picture beside the field writing "Ore hh:mm del dd/mm/yyyy".
    const char* clock = nullptr;
};

struct HiddenBlockConfig {
    const char* form;  // frmDatiVeicolo_PB
    const char* caption;
    QSize size;
    const char* instructions;  // lblIstruzioni
    const char* tag;           // the one caller tag that writes back
    const char* window;        // the editor's window in the registry
    std::span<const HiddenBlockField> fields;
    Decoration picture = {};  // on the left of the fields (imgSezione)
};

// The now text of the clock pictures.
QString ClockText(const QDateTime& now);

class HiddenBlockDialog : public FixedDialog {
    Q_OBJECT
public:
    HiddenBlockDialog(const HiddenBlockConfig& config, QWidget* owner);

    // btnApplica: the fields into the editor's labels for the configured tag, then closes.
    void btnApplicaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const HiddenBlockConfig& m_config;
    QLabel* m_memory;
    std::vector<QLineEdit*> m_edits;  // a combo's own edit for a combo
    std::vector<QComboBox*> m_lists;
};

// The editor's command: the dialog with the tag, its edits prefilled from the
// editor's hidden block, modal, destroyed on return.
void OpenHiddenBlock(const HiddenBlockConfig& config, DocumentEditor* editor, const QString& tag);

}  // namespace motrivo
