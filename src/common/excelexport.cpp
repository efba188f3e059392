/*
 * Writes a table as an HTML page that a spreadsheet opens as a worksheet. ExcelHtml builds the
 * bytes in Windows-1252: a header carrying the sheet name, a bold title row, then one row per
 * index, with each cell's text taken from a callback. SaveExcelHtml writes those bytes completely
 * or not at all. WriteExcelHtml asks for confirmation, writes into the program folder and reports
 * a failure. On success it offers to open the file.
 */
#include "excelexport.h"

#include "cp1252.h"
#include "help.h"
#include "messages.h"
#include "seam.h"
#include "text.h"

#include <QSaveFile>

namespace motrivo {

namespace {

// The sheet name goes between kHead and kAfterName. The declared windows-1252 charset must match
// the ToCp1252 encoding used for every text.
constexpr char kHead[] =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\">"
    "<head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml>"
    "<x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>";
constexpr char kAfterName[] =
    "</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
    "</x:Pane></x:Panes>"
    "<x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook>"
    "</xml><![endif]--></head><body><table x:str>";
// Ends at "width=" so the caller appends the column's width and the closing '>'.
constexpr char kTitleCell[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kLeftCell[] = "<td style=\"text-align: left;\">";
constexpr char kRightCell[] = "<td style=\"text-align: right;\">";
constexpr char kTail[] = "</table></body></html>";

}  // namespace

// Trims, escapes the four HTML-special characters and turns each line break into one space.
// "a\r\nb" gives "a b", while "a\n\rb" counts two breaks and gives "a  b". Escaping runs character
// by character, so an escape it writes is never escaped again.
QString ExcelCellText(const QString& text)
{
    const QString trimmed = Trim(text);
    QString out;
    out.reserve(trimmed.size());
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        case u'\r':
            out += u' ';
            if (i + 1 < trimmed.size() && trimmed.at(i + 1) == u'\n')
                ++i;  // CR LF is one line break
            break;
        case u'\n': out += u' '; break;
        default: out += c;
        }
    }
    return out;
}

QByteArray ExcelHtml(const ExcelSheet& sheet, int rowCount, const ExcelCell& cell)
{
    QByteArray out;
    // The reservation is only an estimate of about 48 bytes per cell; the output grows past it as
    // needed.
    out.reserve(2048 + qsizetype(rowCount) * sheet.columns.size() * 48);
    out += kHead;
    // The sheet name is escaped like any cell, so a '<' or '&' in it can't break the XML header.
    out += ToCp1252(ExcelCellText(sheet.sheetName));
    out += kAfterName;
    out += "<tr>";
    for (const ExcelColumn& c : sheet.columns) {
        out += kTitleCell;
        out += QByteArray::number(c.titleWidth);
        out += '>';
        out += ToCp1252(ExcelCellText(c.title));
        out += "</td>";
    }
    out += "</tr>";
    // The callback is called row by row, each row left to right, with indices from 0. A rowCount
    // of 0 or less gives only the title row.
    for (int r = 0; r < rowCount; ++r) {
        out += "<tr>";
        for (int c = 0; c < sheet.columns.size(); ++c) {
            // Alignment is per column: every cell of a column gets that column's alignRight.
            out += sheet.columns.at(c).alignRight ? kRightCell : kLeftCell;
            out += ToCp1252(ExcelCellText(cell(r, c)));
            out += "</td>";
        }
        out += "</tr>";
    }
    out += kTail;
    return out;
}

bool SaveExcelHtml(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves any earlier file at the path untouched.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        // Cancelling discards the partial temporary file, so nothing partial ever replaces the
        // target.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool WriteExcelHtml(const ExcelSheet& sheet, int rowCount, const ExcelCell& cell, const QString& fileName)
{
    // Only a No at the first question skips the export; any other answer goes on.
    if (MessageDlg(MsgType::Confirmation, MsgExportConfirm) == MsgAnswer::No)
        return false;
    // The path is plain concatenation, with fileName appended to ProgramFolder() as is.
    const QString path = ProgramFolder() + fileName;
    if (!SaveExcelHtml(path, ExcelHtml(sheet, rowCount, cell))) {
        ShowMessage(MsgExportFailed);
        return false;
    }
    // The path is quoted as TMisc::Open expects. The export counts as done and returns true even
    // if the user declines to open it.
    if (MessageDlg(MsgType::Confirmation, MsgExportDone) != MsgAnswer::No)
        TMisc::Open(u'"' + path + u'"');
    return true;
}

}  // namespace motrivo
