#pragma once
// The Excel-readable export: one line of HTML with the Office and Excel
// worksheet header, a title row and one row per row of the export grid, in
// Windows-1252, without signature or line break. Bytes only: the command that
// asks and opens the file is the export window's (WriteExcelHtml).
#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

class QIODevice;

namespace motrivo {

struct ExcelColumn {
    QString title;
    int titleWidth = 0;
    bool alignRight = false;  // amount cells
};

struct ExcelSheet {
    QString sheetName;
    QVector<ExcelColumn> columns;
};

// The text of data cell (row, column), both 0-based over the exported columns.
using ExcelCell = std::function<QString(int row, int column)>;

// A cell as it goes into the file: trimmed, line breaks as blanks, and
// & < > " escaped so that no value can break the table.
QString ExcelCellText(const QString& text);
// Writes the file's bytes to device in one pass; false when a write fails.
bool WriteExcelHtmlTo(QIODevice& device, const ExcelSheet& sheet, int rowCount, const ExcelCell& cell);
// The file's bytes in memory.
QByteArray ExcelHtml(const ExcelSheet& sheet, int rowCount, const ExcelCell& cell);
// Writes the file through a temporary file renamed over path; false on
// failure, which leaves any previous file as it was.
bool SaveExcelHtml(const QString& path, const ExcelSheet& sheet, int rowCount, const ExcelCell& cell);

}  // namespace motrivo
