#pragma once
// The numbering dialog of the documents: the number from which a document
// kind is numbered, kept as the entry "Inizio" of the kind's section of
// "Numerazione.ini". The caller tag names the kind; a kind may keep one more
// entry, a Yes/No flag shown as a check box. A tag of no kind makes the
// dialog inert: it shows "1" and closes on either button, writing nothing.
#include "ui/windowkinds.h"

#include <QSize>
#include <QString>

#include <memory>
#include <span>

class QCheckBox;
class QLineEdit;

namespace motrivo {

extern const QString kNumberingFile;  // "Numerazione.ini", in ProgramFolder
extern const QString kStartEntry;     // "Inizio"

// One document kind.
struct NumberingKind {
    const char* tag;      // caller tag ("lavoro")
    const char* section;  // its section of "Numerazione.ini"
    const char* caption;  // the dialog's caption
    // A Yes/No entry of the same section, "Sì" ticking its check box (chkTipo).
    const char* flagEntry = nullptr;
    const char* flagCaption = nullptr;
    // The window's name while it serves the kind, and its size when fixed.
    const char* form = "frmNumerazioneDoc";
    QSize size = {};
    // Notes under the field on how the numbering is used (imgBullet01).
    const char* notes = nullptr;
    // A pointing hand beside the field (icoMano), decoration only.
    bool pointingHand = false;
};

// The kinds the program numbers.
extern const std::span<const NumberingKind> NumberingKinds;

class TfrmNumerazioneDoc : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmNumerazioneDoc(QWidget* owner, std::span<const NumberingKind> kinds = NumberingKinds);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const NumberingKind* kind() const;
    void btnApplicaClick();

    std::span<const NumberingKind> m_kinds;
    QLabel* m_memory;
    QLineEdit* m_inizio;
    QCheckBox* m_tipo;
    QLabel* m_notes;
    QLabel* m_mano;
};

// The dialog as it serves the kind of the tag: its window name, caption and
// size. The tag itself is the opener's to write into lblMemory; the dialog
// reads it when shown, so an opener may write it after this.
std::unique_ptr<TfrmNumerazioneDoc> MakeNumerazioneDoc(QWidget* owner, const QString& tag);
// The editors' numbering command: the dialog with the caller tag and the
// kind's caption, modal, destroyed on return.
void OpenNumerazioneDoc(QWidget* owner, const QString& tag);

}  // namespace motrivo
