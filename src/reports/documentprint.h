#pragma once
// The document print: the small modal dialogs that turn the document on an
// editor's screen into a printed page, a preview or a PDF file. Each dialog
// holds its own copy of the document's template, built in code from block
// tables; a fill table copies the editor's controls into the template's
// objects, so what is on screen prints, saved or not. The dialogs of one
// document differ only in how they end. The job cards configure it first;
// the quote, DDT, invoice and tyre prints repeat it with their own tables.
#include "recordprint.h"
#include "report.h"
#include "reportoutput.h"
#include "ui/seam.h"
#include "ui/windowkinds.h"

#include <QImage>

#include <memory>
#include <span>
#include <vector>

class QLabel;

namespace motrivo {

// The colours of the heading bars and of the boxes without heading.
enum class BarColour { None, SteelBlue, Lavender, Gold };

// One framed memo of a block row; a cell without a name ends the row.
struct MemoCell {
    const char* name = nullptr;
    int span = 1;  // its share of the row's width
    double pointSize = 8;
    bool bold = false;
};

// A band of the page in millimetres from the top left of the printable
// area: an optional heading bar over rows of memos sharing the rest of its
// height. A block without heading fills its memos with its colour.
struct PrintBlock {
    double top;
    double bottom;
    const char* heading = nullptr;  // the bar's text
    BarColour colour = BarColour::None;
    std::span<const MemoCell> memos = {};
    const char* headingName = nullptr;  // the bar's object name, when the program may look for it
    double left = 1;
    double right = 189;
    bool centred = false;  // memos centred rather than left-aligned
};

// A column of an item table: its heading, the memo names without the line's
// two digits, its width in millimetres.
struct ItemColumn {
    const char* heading;
    const char* memo;
    double width;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The item lines of a document: a heading bar over a framed table with
// column headings, divided by vertical lines, and one row of memos per line.
struct ItemTable {
    double top;
    double bottom;
    const char* heading;
    BarColour colour;
    std::span<const ItemColumn> columns;
    int lines;
    double firstLine;  // top of the first row
    double pitch;      // from one row to the next
};

constexpr double kHeadingHeight = 5;

QColor ColourOf(BarColour colour);
void AddBlocks(ReportTemplate& design, std::span<const PrintBlock> blocks);
void AddItemTable(ReportTemplate& design, const ItemTable& table);

// One object of the template and the text it gets from the editor. An
// optional memo (a labelled fiscal code, a VAT number) stays empty when
// every control it reads is blank, label and all.
struct DocumentFill {
    const char* object;
    std::vector<ValuePiece> value;
    bool optional = false;
};

// What a fill routine writes, in order: the logo into the picture imgLogo,
// the head rows, every item memo (column after column, each with the
// trimmed text of the editor's control of the same name), the tail rows and
// the print footer into txtCalce.
struct DocumentFillTable {
    std::vector<DocumentFill> head;
    std::vector<const char*> lineColumns = {};  // memo names without the two digits
    int lines = 0;
    std::vector<DocumentFill> tail = {};
};

void FillDocumentReport(ReportTemplate& design, const DocumentFillTable& fill, const QWidget* editor,
                        const QImage& logo);

struct DocumentPrintConfig {
    const char* form;     // frmStampaLav
    const char* caption;  // " Stampa Scheda di Lavoro"
    ReportOutput ending;
    const DocumentFillTable& fill;
    const char* pdfFile = nullptr;  // in ProgramFolder, for the PDF ending
    bool loadsLogo = true;          // LoadLogo when shown; a print without logo keeps imgTemp's picture
};

// One print, preview or PDF dialog of a document. Its owner is the editor
// whose controls it prints. "Annulla" closes it with no output; the action
// button fills the template anew, prepares it and ends: the print dialog
// (closing whatever the user chose there, staying open when the printer
// fails), the modal preview (closing after it), or the PDF (closing unless
// the write failed or the user answered No to opening it).
class DocumentPrintDialog : public FixedDialog {
    Q_OBJECT
public:
    DocumentPrintDialog(QWidget* owner, const DocumentPrintConfig& config, ReportTemplate design);

    // repDocumento as it stands: the template, filled by the last press.
    const ReportTemplate& report() const { return m_report; }
    // The picture the fill puts into the template: the company logo as it
    // was loaded when the dialog was last shown.
    const QImage& logo() const { return m_logo; }
    // Fills the template from the editor and prepares it.
    PreparedReport prepare();

    void btnStampaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    const DocumentPrintConfig& m_config;
    ReportTemplate m_report;
    const QWidget* m_editor;
    QImage m_logo;
    QLabel* m_imgLogo;
};

// A print dialog of the editor, owned by it, for an opener that runs it
// itself (the invoice's table of openers takes it as a row's maker).
template <class Dialog, class Editor>
std::unique_ptr<QDialog> MakeDocumentPrint(Editor& editor)
{
    return std::make_unique<Dialog>(&editor);
}

// The editors' print commands: the dialog, modal, destroyed on return.
template <class Dialog>
void OpenDocumentPrint(QWidget* editor)
{
    RunModal(MakeDocumentPrint<Dialog>(*editor).get());
}

}  // namespace motrivo
