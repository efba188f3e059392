/*
 * Builds an HTML table that Excel opens as a worksheet, encoded as Windows-1252. The head carries
 * the sheet name, then come a bold title row with column widths and one row per record, filled by
 * the cell callback, then the tail. AppendCellText trims and escapes every text and serves both a
 * QString and the file's bytes. WriteExcelHtmlTo streams to any device; ExcelHtml collects the
 * output in memory, and SaveExcelHtml writes it to an OutputFile that is committed only when every
 * write succeeded.
 */
#include "excelexport.h"

#include "cp1252.h"
#include "fileaccess.h"
#include "text.h"

#include <QBuffer>

namespace motrivo {

namespace {

// Ends inside x:Name, so the escaped sheet name goes straight after it and kAfterName closes the
// tag; the declared charset matches the encoding AppendCp1252 writes.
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
// Left open after "width=": the writer appends the column's number and the closing '>'.
constexpr char kTitleCell[] = "<td style=\"text-align: left; font-weight: bold;\" width=";
constexpr char kLeftCell[] = "<td style=\"text-align: left;\">";
constexpr char kRightCell[] = "<td style=\"text-align: right;\">";
constexpr char kTail[] = "</table></body></html>";

}  // namespace

// The characters a cell cannot hold as they are.
static bool IsSpecialInCell(QChar c)
{
    const char16_t u = c.unicode();
    // Exactly the characters the switch below rewrites; a plain run stops before any of them.
    return u == u'&' || u == u'<' || u == u'>' || u == u'"' || u == u'\r' || u == u'\n';
}

// The cell's text goes into the file's bytes directly, and into a text
// only where one is asked for.
static void AppendText(QString& out, QStringView text) { out += text; }
static void AppendText(QByteArray& out, QStringView text) { AppendCp1252(out, text); }
static void AppendAscii(QString& out, const char* ascii) { out += QLatin1String(ascii); }
static void AppendAscii(QByteArray& out, const char* ascii) { out += ascii; }

template <typename Out>
static void AppendCellText(Out& out, QStringView text)
{
    // Trimmed first, so line breaks at either end vanish instead of becoming spaces.
    const QStringView trimmed = TrimView(text);
    const QChar* begin = trimmed.constData();
    const QChar* end = begin + trimmed.size();
    for (const QChar* p = begin; p != end; ++p) {
        switch (p->unicode()) {
        case u'&': AppendAscii(out, "&amp;"); break;
        case u'<': AppendAscii(out, "&lt;"); break;
        case u'>': AppendAscii(out, "&gt;"); break;
        case u'"': AppendAscii(out, "&quot;"); break;
        // "a\r\nb" becomes "a b"; a lone CR or LF is also one space.
        case u'\r':
            AppendAscii(out, " ");
            if (p + 1 != end && p[1] == u'\n')
                ++p;  // CR LF is one line break
            break;
        case u'\n': AppendAscii(out, " "); break;
        default: {
            // Plain runs go in whole.
            const QChar* run = p;
            // Example: "ab&c" appends "ab" in one call, then "&amp;", then "c".
            while (p + 1 != end && !IsSpecialInCell(p[1]))
                ++p;
            // Into the byte buffer, AppendCp1252 writes '?' for a character the code page lacks.
            AppendText(out, QStringView(run, p + 1));
        }
        }
    }
}

QString ExcelCellText(const QString& text)
{
    QString out;
    AppendCellText(out, text);
    return out;
}

bool WriteExcelHtmlTo(QIODevice& device, const ExcelSheet& sheet, int rowCount, const ExcelCell& cell)
{
    // Written in one pass, a few rows at a time, through one reused buffer:
    // a large archive never needs the whole file in memory.
    constexpr qsizetype kChunk = 1 << 16;
    QByteArray out;
    out.reserve(2 * kChunk);
    // flush(false) writes only once the buffer holds at least kChunk (64 KiB) bytes; flush(true)
    // writes whatever is left. In both cases the buffer is cleared, and a short write returns
    // false.
    const auto flush = [&](bool always) {
        if (!always && out.size() < kChunk)
            return true;
        const bool ok = device.write(out) == out.size();
        out.clear();
        return ok;
    };
    out += kHead;
    AppendCellText(out, sheet.sheetName);
    out += kAfterName;
    out += "<tr>";
    for (const ExcelColumn& c : sheet.columns) {
        out += kTitleCell;
        out += QByteArray::number(c.titleWidth);
        out += '>';
        AppendCellText(out, c.title);
        out += "</td>";
    }
    out += "</tr>";
    for (int r = 0; r < rowCount; ++r) {
        out += "<tr>";
        for (int c = 0; c < sheet.columns.size(); ++c) {
            out += sheet.columns.at(c).alignRight ? kRightCell : kLeftCell;
            AppendCellText(out, cell(r, c));
            out += "</td>";
        }
        out += "</tr>";
        // Checked after each whole row: a failed write stops the export at that row.
        if (!flush(false))
            return false;
    }
    out += kTail;
    return flush(true);
}

QByteArray ExcelHtml(const ExcelSheet& sheet, int rowCount, const ExcelCell& cell)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteExcelHtmlTo(buffer, sheet, rowCount, cell);
    return buffer.data();
}

bool SaveExcelHtml(const QString& path, const ExcelSheet& sheet, int rowCount, const ExcelCell& cell)
{
    OutputFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The file is cancelled instead of committed, so no partial export is kept.
    if (!WriteExcelHtmlTo(file, sheet, rowCount, cell)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace motrivo
