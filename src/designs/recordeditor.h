#pragma once
// The record editor: the long-lived section window that shows one record of
// one archive at a time. It blanks itself for a new record, browses the
// archive with four arrows, saves (overwriting the record on screen or
// appending a new one), duplicates, attaches files and shows its help.
// It is composed of the shared editor parts: frames of fields (FieldPart),
// the command column (CommandStrip), the arrow strip (ArrowStrip), the
// status strip (StatusStrip) and the save steps (RequiredFilled,
// StoreRecord). A section is a configuration table plus a subclass that
// wires its own buttons and overrides the steps it changes.
#include "editorfield.h"
#include "editorparts.h"
#include "core/record.h"
#include "ui/windowkinds.h"

#include <QHash>
#include <QList>

#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QVBoxLayout;

namespace motrivo {

class StatusHints;
class StatusStrip;
struct RecordPrintConfig;

// A frame down the left of the panel: its picture, its fields in Tab order
// (NextLine between lines), and the buttons beside its fields.
struct EditorFrame {
    const char* icon;
    std::span<const EditorField> fields;
    std::span<const EditorButton> buttons = {};
};

// A hidden label holding a record field outside the frames (the
// attachments have theirs already). A blank record empties it; a duplicate
// keeps it or empties it.
struct HiddenField {
    const char* control;  // memConsumo, lblCartella
    bool keptByDuplicate;
};

// What a picture of the command column runs: one of the shared steps, or
// (Own) a command the section wires itself through button().
enum class ColumnStep { New, Duplicate, Attachments, Save, Search, Preview, Print, Pdf, Export, Help, Close, Own };
struct ColumnCommand {
    ColumnStep step;
    PictureCommand picture;
};

// The shared commands as the column shows them by default. A section's own
// column lists them in its order, or gives a step a name, caption or hint
// of its own.
namespace EditorCommands {
inline constexpr ColumnCommand Nuovo{
    ColumnStep::New, {"cmdNuovo", "nuovo", "Nuovo", "Prepara la schermata per la registrazione di una nuova scheda."}};
inline constexpr ColumnCommand Duplica{
    ColumnStep::Duplicate,
    {"cmdDuplica", "duplica", "Duplica",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."}};
inline constexpr ColumnCommand File{ColumnStep::Attachments,
                                    {"cmdFile", "file", "Allega file", "Allega file alla scheda corrente."}};
inline constexpr ColumnCommand Salva{ColumnStep::Save,
                                     {"cmdSalva", "salva", "Salva", "Salva la scheda corrente in archivio."}};
inline constexpr ColumnCommand Trova{ColumnStep::Search, {"cmdTrova", "trova", "Trova", "Trova una scheda in archivio."}};
inline constexpr ColumnCommand Anteprima{
    ColumnStep::Preview, {"cmdAnteprima", "anteprima", "Anteprima", "Visualizza l'anteprima di stampa."}};
inline constexpr ColumnCommand Stampa{ColumnStep::Print,
                                      {"cmdStampa", "stampa", "Stampa", "Stampa la scheda corrente."}};
inline constexpr ColumnCommand Pdf{ColumnStep::Pdf, {"cmdPDF", "pdf", "Crea PDF", "Esporta la scheda in formato PDF."}};
inline constexpr ColumnCommand Esporta{
    ColumnStep::Export,
    {"cmdEsporta", "esporta", "Esporta archivio", "Esporta le schede in archivio in un file di Microsoft Excel."}};
inline constexpr ColumnCommand Guida{
    ColumnStep::Help, {"cmdGuida", "guida", "Guida", "Visualizza la pagina della guida sensibile al contesto."}};
inline constexpr ColumnCommand Esci{ColumnStep::Close, {"cmdEsci", "esci", "Esci", "Esci da questa schermata di lavoro."}};
}  // namespace EditorCommands

struct EditorConfig {
    const char* form;     // frmClienti
    const char* title;    // caption after " Motrivo 3.0 - "
    const char* archive;  // file name in the program folder
    const RecordLayout& (*layout)();
    const char* callerTag;   // written into the dialogs the editor opens
    const char* decoration;  // picture above the frames
    std::span<const EditorFrame> frames;
    std::span<const RequiredField> required;  // tested in this order
    std::span<const PictureCommand> commands;  // the section's own, after the prints
    const char* helpTitle;
    const char* helpTopic;  // its text in resources/help/<topic>.txt
    std::span<const HiddenField> hidden = {};
    bool attachments = true;
    bool clearListsOnShow = false;  // showing the window also clears the combos' list selection
    bool previewCommand = true;     // cmdAnteprima among the commands
    bool pdfCommand = true;         // cmdPDF among the commands
    MsgType accessFailure = MsgType::Error;  // the box of the archive-access message
    // The whole command column top to bottom, when the section orders or
    // names it otherwise; empty: the shared commands in their usual order
    // (as the flags above choose them) with `commands` after the prints.
    std::span<const ColumnCommand> column = {};
    // The information that a save appending a record shows; nullptr: MsgRecordInserted.
    const char* appended = nullptr;
};

// Checks, for static_assert next to a section's table, that every control
// the table names (fields, required fields, hidden labels, the fields the
// buttons sit beside) holds a field of the record layout: a typo stops the
// build instead of leaving a control without its record field.
template <std::size_t N>
constexpr bool ControlsNameFields(std::span<const EditorFrame> frames, std::span<const RequiredField> required,
                                  std::span<const HiddenField> hidden, const std::array<FieldSpec, N>& layout)
{
    using EditorChecks::NamesField;
    for (const EditorFrame& frame : frames) {
        for (const EditorField& f : frame.fields)
            if (f.control && !NamesField(f.control, layout))
                return false;
        for (const EditorButton& b : frame.buttons) {
            bool beside = false;
            for (const EditorField& f : frame.fields)
                beside = beside || (f.control && std::string_view(f.control) == b.beside);
            if (!beside)
                return false;
        }
    }
    for (const RequiredField& r : required)
        if (!NamesField(r.control, layout))
            return false;
    for (const HiddenField& h : hidden)
        if (!NamesField(h.control, layout))
            return false;
    return true;
}

class RecordEditor : public SectionWindow {
    Q_OBJECT
public:
    explicit RecordEditor(const EditorConfig& config, QWidget* parent = nullptr);
    ~RecordEditor() override;

    const EditorConfig& config() const { return m_config; }
    const RecordLayout& layout() const { return m_config.layout(); }
    // The archive every command opens: the program folder's file named in
    // the table, unless the section chooses it on screen (a year archive).
    virtual QString archivePath() const;
    QString callerTag() const;

    // The number of the record on screen, 0 for a new, unsaved record.
    int position() const;
    // Loads a record that a search or list window picked: every field as
    // ShowRecord does, and its number into lblPosizione.
    void showArchived(const Record& record, int number);

    // The commands, as their pictures run them.
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdGuidaClick();

protected:
    // Commands that other windows serve; the section overrides those it has.
    virtual void search() {}
    virtual void exportArchive() {}
    // The sheet that print, preview and PDF make; nullptr: they do nothing.
    virtual const RecordPrintConfig* recordPrint() const { return nullptr; }
    // What a save does once the field being typed in has been left and
    // before it tests the required fields (a list selection dropped).
    virtual void startSave() {}
    // The section's own save steps, after the required fields and before
    // the record is collected; false stops the save (it has said why).
    virtual bool prepareSave() { return true; }
    // Writes the collected record over record `position`, or appends it
    // when position is 0; the record's number, or 0 when nothing was
    // written (the reason has been shown).
    virtual int storeRecord(int position, const Record& record);
    // Runs each time a stored record has been shown, with the record read.
    virtual void recordShown(const Record& /*record*/) {}

    // A start panel the window shows, each time the program shows it or it
    // closes, in place of a blank record: the editor panel panContainer and
    // the status strip stay hidden until openEditorPanel(). The panel is
    // laid out where panContainer stands, sized as it is.
    void setStartPanel(QWidget* panel);
    // The start panel gives way to the editor panel on a blank record.
    void openEditorPanel();
    // Runs each time the start panel is shown by the program.
    virtual void startPanelShown() {}

    // The section's own buttons and command pictures, and its fields, for
    // wiring and typed members in its constructor; a name missing from the
    // table stops the program there.
    QAbstractButton* button(const char* name) const;
    template <class W = QWidget>
    W* field(const char* control) const
    {
        auto* w = qobject_cast<W*>(fieldPart(control).control());
        if (!w)
            qFatal("%s is no field of the right kind", control);
        return w;
    }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showStartPanel();
    // The widget whose controls hold the record: with a start panel, the
    // editor panel alone, so that the start panel's fields (the year to
    // open) are never taken for the record's.
    QWidget* recordPanel();
    const FieldPart& fieldPart(const char* control) const;
    void preview();
    void print();
    void exportPdf();
    void navigate(Step step);
    void blankRecord();
    void clearLists();
    void focusFirst();

    QWidget* buildFrame(QWidget* panel, const EditorFrame& frame, int number, QList<QWidget*>& tabOrder);
    void buildCommands(CommandStrip& column);
    std::vector<ColumnCommand> defaultColumn() const;

    const EditorConfig& m_config;
    QWidget* m_panContainer = nullptr;
    QWidget* m_background = nullptr;  // what the panels lie on
    QWidget* m_startPanel = nullptr;
    std::unique_ptr<StatusStrip> m_status;
    StatusHints* m_hints = nullptr;
    std::unique_ptr<ArrowStrip> m_arrows;
    std::vector<std::unique_ptr<FieldPart>> m_fields;
    QHash<QString, QAbstractButton*> m_buttons;  // the section's own, by name
    QList<RequiredControl> m_required;
    QList<QWidget*> m_chain;
    QList<QLabel*> m_attachments;
    QList<QLabel*> m_droppedByDuplicate;  // attachments and hidden fields a duplicate empties
    QList<QLabel*> m_hidden;
    QList<FieldPart*> m_resetByDuplicate;
};

}  // namespace motrivo
