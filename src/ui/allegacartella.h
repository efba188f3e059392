#pragma once
// The attachments dialog: three attachment rows of the record on screen.
// Each chosen file is copied into the attachments folder at once, under a
// name its record can hold (FittedAttachmentName); "Applica e chiudi" writes
// the names and descriptions into the editor the caller tag names (its
// lblFile01..03 and lblDesc01..03).
#include "windowkinds.h"

#include <array>

class QLineEdit;
class QPushButton;

namespace motrivo {

// ProgramFolder() + "Documenti_Allegati/", shared by every record.
QString AttachmentsFolder();
// The file-name part of a stored attachment name (trimmed, without any
// folder part); empty when nothing names a file.
QString AttachmentName(const QString& stored);

// The windows the caller tags name, for the check that each is registered.
QStringList AttachmentTargetWindows();

class TfrmAllegaCartella : public FixedDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 3;

    explicit TfrmAllegaCartella(QWidget* owner);
    void setCallerTag(const QString& tag);
    // Row 1 to 3, as the opener fills it from its labels.
    void setRow(int row, const QString& name, const QString& description);

private:
    struct Row {
        QLineEdit* name;
        QPushButton* open;
        QLineEdit* description;
    };
    void btnSfogliaClick(int row);
    void btnApriClick(int row);
    void btnApplicaClick();

    std::array<Row, kRows> m_rows;
    QLabel* lblMemory;
};

// Attachments: copies the owner's lblFile01..03 / lblDesc01..03 (trimmed)
// into the dialog, writes the caller tag, runs it; the dialog writes the six
// labels of the window the tag names.
void OpenAttachments(QWidget* owner, const QString& callerTag);

}  // namespace motrivo
