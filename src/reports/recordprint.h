#pragma once
// The record print: a one-page sheet "Scheda informativa" of the record on
// an editor's screen, a title, 24 rows of label and value and the footer
// with the date and time of printing. Each editor gives its own table; the
// values are read from the editor's controls, so what is on screen prints,
// saved or not.
#include "report.h"
#include "reportoutput.h"

#include <QFlags>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

class QWidget;

namespace motrivo {

// One piece of a row's value: a fixed text, the trimmed text of a control,
// "Sì"/"No" (or a pair of texts of its own) for a check box, or the moment
// of printing after a lead text.
struct ValuePiece {
    enum Kind { Literal, Control, Flag, Moment };
    Kind kind;
    const char* text;
    const char* ticked = nullptr;  // a flag's texts; none: "Sì"/"No"
    const char* unticked = nullptr;
};
constexpr ValuePiece Lit(const char* text) { return {ValuePiece::Literal, text}; }
constexpr ValuePiece Ctl(const char* control) { return {ValuePiece::Control, control}; }
constexpr ValuePiece FlagOf(const char* checkBox) { return {ValuePiece::Flag, checkBox}; }
constexpr ValuePiece FlagOf(const char* checkBox, const char* ticked, const char* unticked)
{
    return {ValuePiece::Flag, checkBox, ticked, unticked};
}
// lead + today's date + " alle ore " + the time with seconds.
constexpr ValuePiece MomentOf(const char* lead) { return {ValuePiece::Moment, lead}; }

// The pieces joined as they are (a joined text is not trimmed again).
QString BuildValue(const QWidget* editor, const std::vector<ValuePiece>& pieces);

struct RecordPrintRow {
    QString title;
    std::vector<ValuePiece> value;
};

enum class RecordOutput { Print = 1, Preview = 2, Pdf = 4 };
Q_DECLARE_FLAGS(RecordOutputs, RecordOutput)
Q_DECLARE_OPERATORS_FOR_FLAGS(RecordOutputs)

constexpr int kRecordPrintRows = 24;

struct RecordPrintConfig {
    QString title;                  // into txtTitolo
    QVector<RecordPrintRow> rows;   // kRecordPrintRows of them
    QString pdfFile;                // in ProgramFolder, e.g. "Cliente.pdf"
    RecordOutputs outputs = RecordOutputs(RecordOutput::Print) | RecordOutput::Preview | RecordOutput::Pdf;
};

// lead + "dd/mm/yyyy alle ore hh:mm:ss", from the seam's clock.
QString PrintedAt(const QString& lead);
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss"; also the footer of
// the document prints.
QString PrintFooter();

// The empty sheet with its design texts.
ReportTemplate SchedaInformativa();
// The sheet filled from the editor's controls and prepared.
PreparedReport PrepareRecordPrint(const RecordPrintConfig& config, const QWidget* editor);

// cmdStampa, cmdAnteprima, cmdPDF: fill, prepare and send to the output.
void RecordPrint(const RecordPrintConfig& config, const QWidget* editor);
void RecordPreview(const RecordPrintConfig& config, const QWidget* editor);
// The editors ignore the result; true when written and not answered No.
bool RecordPdf(const RecordPrintConfig& config, const QWidget* editor);

// Connects the editor's cmdStampa, cmdAnteprima and cmdPDF (those the config
// offers and the editor has) to the three commands above. The config is kept
// by reference: pass a table that lives as long as the editor (a static one).
void ConnectRecordPrint(QWidget* editor, const RecordPrintConfig& config);

}  // namespace motrivo
