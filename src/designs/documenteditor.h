#pragma once
// The document editor: the long-lived window of a document kept in a year
// archive (job cards, and after them quotes, DDT and invoices). A toolbar of
// command pictures across the top, header fields in sections below it, the
// item lines on a panel built in one loop, a status strip along the bottom.
// It numbers a new document from "Numerazione.ini", saves it over the
// record on screen or after the last, browses the year archive with four
// arrows and blanks itself for a new document. A section is a
// configuration table plus a subclass that wires its own commands and
// overrides the steps it changes.
#include "core/documenttotals.h"
#include "editorfield.h"
#include "editorparts.h"
#include "core/record.h"
#include "ui/widgets.h"
#include "ui/windowkinds.h"

#include <QHash>
#include <QList>

#include <deque>
#include <memory>
#include <span>
#include <vector>

class QAbstractButton;
class QBoxLayout;
class QFrame;
class QGridLayout;
class QLabel;
class QToolButton;

namespace motrivo {

class StatusHints;
class StatusStrip;

// A framed group of header fields; its controls in screen order, nullptr
// between two lines. Its place in the body's grid.
struct DocumentSection {
    const char* name;  // shpSezione01, panNumFattura
    std::span<const char* const> controls;
    int row;
    int column;
    int columnSpan = 1;
    const char* shape = nullptr;  // a background shape inside it (shpNumFattura)
};

// A group of command pictures on its own panel in the toolbar; a group
// without commands holds the arrow strip.
struct ToolGroup {
    const char* name;  // shpNuovo, shpRecord
    std::span<const PictureCommand> commands = {};
};

// A picture beside a field that writes today's date or the time into it.
enum class StampKind { Today, Now };
struct Stamp {
    const char* button;  // impData
    const char* field;   // txtData
    StampKind kind;
};

// The item lines: count rows numbered "1." on, each of the columns (control
// names without the line's two digits) and a picture at its end. With
// perPage set they stand on pages grpPage01... that take turns in the body,
// each with a back and a forward arrow (imgIndietro_A, imgAvanti_A...);
// otherwise on one panel laid over the header.
struct ItemLines {
    const char* panel;  // panDettagli, or the frame around the pages
    int count;
    std::span<const EditorField> columns;  // caption: the column's heading
    PictureCommand button;                 // name without the two digits: impMag
    std::span<const EditorButton> panelButtons = {};  // under the lines: btnChiudi, btnStampa
    int perPage = 0;
    const char* nextHint = nullptr;  // the forward arrows' status text
    const char* backHint = nullptr;
    int row = 0;  // the pages' row in the body
    const char* shape = nullptr;  // the background shape behind the pages (shpSezione01)
    Decoration title = {};  // a picture above the panel's column titles (titDettagli)
    // Lines whose columns have their widths (EditorField::columnWidth): the
    // number's width, the picture's side and the distance from one row to
    // the next, in the window's units.
    int numberWidth = 0;
    int pictureSize = 0;
    int pitch = 0;
};

// A hidden label of the window: the archive's path, the year, the start of
// the numbering. A blank document keeps it, unless it shows a record field
// (memVeicolo), which a blank document empties.
struct HiddenLabel {
    const char* name;
    const char* text = "";
    bool recordField = false;
};

// A header field outside the Enter ring, and where Enter takes it.
struct EnterAside {
    const char* control;
    const char* next;
};

// A line's field whose text is cut to a length on every key released in it,
// whatever the key, so a longer text an import or a leave rule wrote there
// shrinks as soon as the user touches it (the DDT's price of line 2).
struct ReleaseCut {
    int line;
    const char* column;  // txtPrezzo
    int length;
};

struct DocumentConfig {
    const char* form;   // frmLavoro
    const char* title;  // caption after " Motrivo 3.0 - ", until the year menu writes its own
    const RecordLayout& (*layout)();
    const char* fileLabel;    // the hidden label with the year archive's path
    const char* callerTag;    // written into the dialogs the editor opens
    const char* numbering;    // section of "Numerazione.ini" whose "Inizio" numbers the first document
    const char* startLabel = nullptr;   // the hidden label that receives "Inizio"
    const char* numberField = nullptr;  // txtNumScheda
    const char* dateField = nullptr;    // txtData
    const char* ready;        // the status text until the pointer first moves
    std::span<const EditorField> fields = {};  // header fields in the order Enter moves through them
    std::span<const DocumentSection> sections = {};
    std::span<const EditorButton> buttons = {};  // beside header fields
    std::span<const Stamp> stamps = {};
    std::span<const char* const> tabOrder = {};  // header controls; the item lines follow in their own order
    std::span<const RequiredField> required = {};
    std::span<const ToolGroup> toolbar;
    const PictureCommand (&arrows)[4];
    ItemLines lines = {};
    std::span<const HiddenLabel> hidden;
    const char* helpTitle;
    const char* helpTopic;  // its text in resources/help/<topic>.txt
    // The archive's file name in the program folder, for a document without
    // a year archive (fileLabel then nullptr).
    const char* archive = nullptr;
    std::span<const EnterAside> aside = {};
    // Fields a blank document leaves as they are (the issuer, the terms).
    std::span<const char* const> kept = {};
    const char* firstFocus = nullptr;  // after blanking; the first of the Enter ring when none
    // A priced document: the lines carry amounts (txtImportoNN) and the
    // document the totals of DocumentTotals, which this button calculates.
    const char* calculate = nullptr;  // cmdCalcola
    // The issuer block of "Ditta Emittente" is read on every showing and
    // stored on every close.
    bool issuerBlock = false;
    // The date is picked, not typed: the date field is read-only and a key
    // in it opens the date picker with this caller tag ("dataddt").
    const char* datePicker = nullptr;
    // The entry of the numbering section that asks for the year after the
    // number ("Indicazione Anno Solare": "Sì" gives "107/2027"), and the
    // hidden label that receives it (lblSolare).
    const char* yearSuffixEntry = nullptr;
    const char* yearSuffixLabel = nullptr;
    // Save first moves the focus to btnFocus; otherwise the focus stays in
    // the field being typed in, whose leave rule the save runs in place.
    bool saveFocusesSink = true;
    // The line tag of the article import of line NN: this prefix + NN ("pre_art_").
    const char* lineTag = nullptr;
    std::span<const ReleaseCut> releaseCuts = {};
    // Tab reaches the lines of the first page right after this header
    // control, and those of the other pages after the last one (the DDT and
    // the invoice, before the VAT rate); without it every line follows the
    // header.
    const char* firstPageAfter = nullptr;
    // A panel of this size centred in the window holds every control; 0: the whole window.
    int panelWidth = 0;
    int panelHeight = 0;
};

// For static_assert next to a document's table: every header field, every
// required field and every column of the item lines names a field of the
// layout, and the item columns repeat once per line.
template <std::size_t N>
constexpr bool DocumentNamesFields(std::span<const EditorField> fields, std::span<const RequiredField> required,
                                   std::span<const EditorField> columns, int lines,
                                   const std::array<FieldSpec, N>& layout)
{
    using EditorChecks::NamesField;
    for (const EditorField& f : fields)
        if (!f.control || !NamesField(f.control, layout))
            return false;
    for (const RequiredField& r : required)
        if (!NamesField(r.control, layout))
            return false;
    for (const EditorField& c : columns)
        if (!c.control || !EditorChecks::NamesLineField(c.control, lines, layout))
            return false;
    return true;
}

class DocumentEditor : public SectionWindow {
    Q_OBJECT
public:
    explicit DocumentEditor(const DocumentConfig& config, QWidget* parent = nullptr);
    ~DocumentEditor() override;

    const DocumentConfig& config() const { return m_config; }
    const RecordLayout& layout() const { return m_config.layout(); }
    // The year archive: the trimmed text of the file label.
    QString archivePath() const;
    // The number of the record on screen, 0 for a new, unsaved document.
    int position() const;

    // The hidden block of the document (the hidden labels that show record
    // fields, memVeicolo...), in the order of the table, for the dialog
    // that edits it: read trimmed, written back trimmed.
    QStringList hiddenBlock() const;
    void setHiddenBlock(const QStringList& texts);

    // The tag the article import of line n (1-based) writes into: "pre_art_07".
    QString lineTag(int n) const;
    // The picture at the end of line n: the section opens its article import.
    virtual void impMagClick(int /*line*/) {}

    // Loads a record that a search or list window picked, as the arrows do.
    void showArchived(const Record& record, int number);

    // The commands, as their pictures run them.
    // Runs the totals over the lines on screen; false when a text did not
    // read (the totals then read "0,00").
    bool cmdCalcolaClick();
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdAllegaClick();
    void cmdGuidaClick();

protected:
    // Every field empty (or its blank text), boxes unticked, lists without
    // a selection, attachments and lblPosizione empty, the header on view and
    // the focus on the first field of the Enter chain.
    virtual void clearForm();
    // Every field of the record, trimmed, into its control; flags by the
    // Yes/No rule. Nothing else changes.
    virtual void fillForm(const Record& record);
    // Brings the header fields on view before a dialog or a warning about a
    // header field: the item-line panel closes.
    virtual void showHeader();
    // The section's own steps after the required fields and the date are
    // checked, before the record is collected; false stops the save.
    virtual bool prepareSave() { return true; }

    // The window's own pictures and buttons (toolbar, beside fields, item
    // panel), its fields and its hidden labels, for the section's typed
    // members; a name missing from the table stops the program.
    QToolButton* command(const char* name) const;
    QAbstractButton* button(const char* name) const;
    template <class W = QWidget>
    W* field(const char* control) const
    {
        auto* w = qobject_cast<W*>(part(control).control());
        if (!w)
            qFatal("%s is no field of the right kind", control);
        return w;
    }
    QLabel* hiddenLabel(const char* name) const;
    QWidget* linesPanel() const { return m_panel; }
    // The controls of item line n (1-based) in the order of the columns,
    // its number label and its picture.
    struct LineControls {
        QLabel* number = nullptr;
        std::vector<QWidget*> cells;
        QToolButton* button = nullptr;
    };
    const LineControls& line(int n) const { return m_lines.at(std::size_t(n - 1)); }

    // The page of a priced document on view, 1-based; 0 without pages.
    int page() const;
    void showPage(int page);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const FieldPart& part(const char* control) const;
    const QVector<QWidget*>& fieldControls() const;
    FieldPart& addPart(QWidget* parent, const EditorField& spec);
    void buildToolbar(QWidget* parent, QBoxLayout* row);
    QFrame* shape(QWidget* parent, const QString& name, QWidget* contents = nullptr);
    QWidget* framed(const FieldPart& part);
    QWidget* buildSection(QWidget* parent, const DocumentSection& section);
    QWidget* linesFrame(QWidget* parent);
    QWidget* buildLines(QWidget* parent);
    QWidget* buildPages(QWidget* parent);
    void addLine(QWidget* panel, QGridLayout* grid, int n, int row);
    QWidget* lineCell(int n, const char* column) const;
    void wireTotals();
    DocumentTotalsResult runTotals();
    void focusFailure(const DocumentTotalsResult& r);
    void emptyAmounts(QObject* edit);
    // The issuer block is written back on closing only when this showing
    // read it.
    bool readIssuerBlock();
    bool storeIssuerBlock();
    void stamp(const Stamp& s);
    void navigate(Step step, MsgType box);
    void cmdEsciClick();

    const DocumentConfig& m_config;
    std::unique_ptr<StatusStrip> m_status;
    StatusHints* m_hints = nullptr;
    std::unique_ptr<ArrowStrip> m_arrows;
    std::vector<std::unique_ptr<FieldPart>> m_fields;
    std::deque<EditorField> m_lineSpecs;  // the columns' rows for each line, named with its digits
    std::deque<QByteArray> m_lineNames;
    std::vector<LineControls> m_lines;
    QHash<QString, QAbstractButton*> m_buttons;
    QHash<QString, QLabel*> m_hidden;
    QList<QLabel*> m_attachments;
    QList<QLabel*> m_recordLabels;
    QList<RequiredControl> m_required;
    QList<QWidget*> m_chain;
    QWidget* m_panel = nullptr;
    QWidget* m_focus = nullptr;  // btnFocus
    bool m_issuerRead = false;   // the issuer fields show the stored block
    std::vector<QWidget*> m_pages;
    // What a user's key in an amount field empties: the line's amount, or
    // for the VAT rate nothing of the lines; and the totals always.
    QHash<QObject*, QLabel*> m_emptying;
    QHash<QObject*, int> m_releaseCuts;
    std::vector<QLabel*> m_totals;
    mutable QVector<QWidget*> m_fieldControls;  // the control of each record field, by its index
};

// The archive of the document or record editor that owns a list or an
// export, whichever year it works on; empty for any other owner.
QString EditorArchivePath(const QWidget* owner);

}  // namespace motrivo
