/*
 * Shows one archive in an editable grid and writes the grid out as an Excel HTML sheet. An
 * ExportDefinition is the column table, saying where each column's text comes from, which columns
 * can be edited and where the archive is. ExportGridModel reads the archive once into a flat
 * row-major array of texts, with a number column in front. TfrmExport builds the fixed-size window
 * around the grid, fills and optionally sorts it, and exports the grid's current texts, edits
 * included. RunExport and FilledExport make sure a window whose archive could not be read is never
 * shown.
 */
#include "exportwindow.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "core/cp1252.h"
#include "ui/desktop.h"
#include "ui/help.h"
#include "ui/hints.h"
#include "core/listrules.h"
#include "core/messages.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"

#include <QHeaderView>
#include <QLabel>
#include <QToolButton>

namespace motrivo {

namespace {

// Help paragraphs are joined with one blank line between them.
const QString kParagraphBreak = QStringLiteral("\r\n\r\n");

// A window picture command. Its geometry is in container coordinates, and the constructor moves it
// into the top band.
struct Command {
    const char* name;
    const char* icon;
    QRect geometry;
    const char* hint;
};

const Command kCommands[] = {
    {"cmdEsporta", ":/icons/esporta.svg", QRect(566, 15, 49, 50), "Esporta l'archivio in formato Microsoft Excel."},
    {"cmdGuida", ":/icons/guida.svg", QRect(670, 13, 50, 55),
     "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", ":/icons/esci.svg", QRect(766, 15, 40, 50), "Esci da questo ambiente di lavoro."},
};

// A plain coloured area. Auto-fill makes the palette's Window colour paint its background.
QWidget* Band(QWidget* parent, const char* name, const QRect& geometry, const char* colour)
{
    auto* band = new QWidget(parent);
    band->setObjectName(QLatin1String(name));
    band->setGeometry(geometry);
    band->setAutoFillBackground(true);
    QPalette p = band->palette();
    p.setColor(QPalette::Window, QColor(QLatin1String(colour)));
    band->setPalette(p);
    return band;
}

QLabel* Picture(QWidget* parent, const char* name, const QString& icon, const QRect& geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    // The icon is rendered at the label's own size, so each picture fills its rectangle.
    label->setPixmap(QIcon(icon).pixmap(geometry.size()));
    return label;
}

}  // namespace

QString ExportDefinition::windowName() const
{
    return QStringLiteral("frmExp") + name;
}

ExcelSheet ExportDefinition::sheet() const
{
    ExcelSheet s;
    s.sheetName = sheetName;
    for (const ExportColumn& c : columns)
        s.columns.append({QString::fromUtf8(c.title), c.titleWidth, c.alignRight});
    return s;
}

QString ExportDefinition::path() const
{
    // An archivePath function, when set, takes the place of the file name in the program folder.
    return archivePath ? archivePath() : ProgramFolder() + archiveFile;
}

// The model starts as emptyRows() blank rows, with one empty text per row and column, so the grid
// shows its lines before fill.
ExportGridModel::ExportGridModel(const ExportDefinition& definition, QObject* parent)
    : QAbstractTableModel(parent), m_definition(definition), m_rows(emptyRows()),
      m_cells(qsizetype(m_rows) * definition.columns.size())
{
}

void ExportGridModel::fill()
{
    const RecordLayout& layout = *m_definition.layout;
    struct Source {
        int first;
        int second;
        QString joiner;
        QString lead;
        QString (*computed)(const Record&);
    };
    QVector<Source> sources;
    for (const ExportColumn& c : m_definition.columns) {
        // A computed column needs no field index. A joined column needs both fields; a second
        // index of -1 means a single field.
        const int first = c.computed ? -1 : layout.indexOf(QLatin1String(c.field));
        const int second = c.field2 ? layout.indexOf(QLatin1String(c.field2)) : -1;
        Q_ASSERT(c.computed || (first >= 0 && (!c.field2 || second >= 0)));
        sources.append({first, second, QString::fromUtf8(c.joiner), QString::fromUtf8(c.lead), c.computed});
    }
    // Read in slices, as every list reads, and only the exported fields
    // decoded.
    QVector<QString> cells;
    QVector<int> numbers;
    // The record number the archive passes is ignored: rows are numbered 1, 2, 3 in the order they
    // pass the filter, so a filtered grid has no gaps.
    Archive(m_definition.path(), layout).forEach([&](int, const Record& record) {
        if (m_definition.filter && !m_definition.filter(record))
            return;
        // Every field text is trimmed, and a joiner stands only between two trimmed texts, after
        // the lead. For example, lead "Tel. " with fields "06" and "123" and joiner "/" gives
        // "Tel. 06/123".
        const auto text = [&record](int field) { return Trim(record.value(field)); };
        for (const Source& s : sources) {
            if (s.computed)
                cells.append(s.computed(record));
            else
                cells.append(s.lead + (s.second >= 0 ? text(s.first) + s.joiner + text(s.second) : text(s.first)));
        }
        numbers.append(int(numbers.size()) + 1);
    });
    // The model is reset only after the whole archive has been read, so an exception thrown while
    // reading leaves the old rows in place.
    beginResetModel();
    m_numbers = numbers;
    m_rows = numbers.isEmpty() ? emptyRows() : int(numbers.size());
    // With no records kept, the grid goes back to blank rows, and m_numbers stays empty, which
    // leaves the number column blank.
    m_cells = numbers.isEmpty() ? QVector<QString>(qsizetype(m_rows) * sources.size()) : cells;
    endResetModel();
}

QString ExportGridModel::cell(int row, int column) const
{
    // Column is the grid's column, where 0 is the number column. With 3 data columns, row 1 column
    // 2 is index 1*3+1 = 4.
    return m_cells.at(qsizetype(row) * m_definition.columns.size() + column - 1);
}

// from[i] is the old row that becomes row i, and it must list every row once.
void ExportGridModel::reorderRows(const QVector<int>& from)
{
    Q_ASSERT(from.size() == m_rows);
    const qsizetype width = m_definition.columns.size();
    QVector<QString> cells;
    cells.reserve(m_cells.size());
    QVector<int> numbers;
    numbers.reserve(m_numbers.size());
    for (const int r : from) {
        for (qsizetype c = 0; c < width; ++c)
            cells.append(m_cells.at(r * width + c));
        // Blank rows have no number, so their number column stays empty after the move as well.
        if (r < m_numbers.size())
            numbers.append(m_numbers.at(r));
    }
    // One change for the view: it repaints once, whatever the number of rows.
    emit layoutAboutToBeChanged();
    m_cells = cells;
    m_numbers = numbers;
    emit layoutChanged();
}

void SortGridByColumn(ExportGridModel& grid, int column)
{
    QVector<ListEntry> keys;
    keys.reserve(grid.rowCount());
    // Each key remembers its old row in `record`; after SortEntries, that field read in order
    // gives reorderRows' `from`.
    for (int r = 0; r < grid.rowCount(); ++r)
        keys.append({grid.cell(r, column), r});
    SortEntries(keys);
    QVector<int> from;
    from.reserve(keys.size());
    for (const ListEntry& k : keys)
        from.append(k.record);
    grid.reorderRows(from);
}

int ExportGridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ExportGridModel::columnCount(const QModelIndex& parent) const
{
    // Column 0 is the record number in front of the definition's columns.
    return parent.isValid() ? 0 : int(m_definition.columns.size()) + 1;
}

QVariant ExportGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    if (index.column() == 0)
        return index.row() < m_numbers.size() ? QString::number(m_numbers.at(index.row())) : QString();
    return cell(index.row(), index.column());
}

bool ExportGridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The edit lives only in m_cells, which is what exportGrid reads, so it reaches the sheet.
    m_cells[qsizetype(index.row()) * m_definition.columns.size() + index.column() - 1] = value.toString();
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags ExportGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The number column is never editable, and neither is a column its definition marks readOnly.
    if (index.column() > 0 && !m_definition.columns.at(index.column() - 1).readOnly)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant ExportGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("N.") : QString::fromUtf8(m_definition.columns.at(section - 1).header);
}

void ExportGrid::commitEditing()
{
    // An open cell editor holds its text outside the model until it is committed; this runs before
    // an export so typing still in progress is written out.
    if (state() != EditingState)
        return;
    // The cell editors are direct children of the viewport.
    for (QWidget* editor : viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible())
            continue;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

TfrmExport::TfrmExport(const ExportDefinition& definition, QWidget* owner)
    : FixedDialog(definition.windowName(), definition.caption, owner), m_definition(definition)
{
    // The window and its areas use fixed pixel geometry, which is why it has a fixed size.
    setFixedSize(862, 560);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
    setPalette(p);
    setAutoFillBackground(true);

    auto* container = new QWidget(this);
    container->setObjectName(QStringLiteral("panContainer"));
    container->setGeometry(0, 0, 862, 560);

    QWidget* top = Band(container, "shpSfondo", QRect(8, 8, 821, 65), "white");
    Picture(top, "imgLogo", QStringLiteral(":/icons/banner_esporta.svg"), QRect(5, 5, 505, 55));
    Picture(top, "icoHand", QStringLiteral(":/icons/mano.svg"), QRect(520, 24, 31, 25));
    QWidget* bottom = Band(container, "shpInfo", QRect(8, 493, 821, 32), "slateblue");
    m_info = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), bottom);
    m_info->setObjectName(QStringLiteral("panInfo"));
    m_info->setGeometry(6, 6, 800, 20);
    m_info->setStyleSheet(QStringLiteral("color: white; font-family: 'DejaVu Sans'; font-size: 12pt;"));

    auto* hints = new StatusHints(m_info);
    for (const Command& c : kCommands) {
        // A picture is 6 pixels smaller than the shorter side of its rectangle: cmdEsporta's 49x50
        // gives 43.
        QToolButton* b = MakePicture(top, QLatin1String(c.name), QLatin1String(c.icon), QString(),
                                     std::min(c.geometry.width(), c.geometry.height()) - 6);
        // The buttons sit in the top band at (8, 8), so their container coordinates are moved by
        // that much: cmdEsporta lands at (558, 7).
        b->setGeometry(c.geometry.translated(-8, -8));
        hints->add(b, QString::fromUtf8(c.hint));
    }

    m_model = new ExportGridModel(m_definition, this);
    m_grid = new ExportGrid(container);
    m_grid->setObjectName(QStringLiteral("grdRecords"));
    // The grid fills the space between the top band, which ends at y 73, and the bottom band at y
    // 493.
    m_grid->setGeometry(8, 80, 821, 409);
    m_grid->setModel(m_model);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(21);
    m_grid->setColumnWidth(0, 60);
    for (int i = 0; i < definition.columns.size(); ++i)
        m_grid->setColumnWidth(i + 1, definition.columns.at(i).gridWidth);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);

    for (QWidget* w : {static_cast<QWidget*>(this), container, static_cast<QWidget*>(m_grid), bottom, top})
        hints->clearOn(w);

    // The buttons are looked up by the names the loop above gave them, so this has to come after
    // they are made.
    const auto clicked = [this](const char* name, auto handler) {
        connect(ControlAs<QToolButton>(this, QLatin1String(name)), &QToolButton::clicked, this, handler);
    };
    clicked("cmdEsporta", [this] { exportGrid(); });
    clicked("cmdGuida", [this] { showHelp(); });
    clicked("cmdEsci", [this] { reject(); });
}

bool TfrmExport::fill()
{
    try {
        // Only ArchiveError is caught; the caller reports it.
        m_model->fill();
    } catch (const ArchiveError&) {
        return false;
    }
    if (m_definition.sortColumn)
        SortGridByColumn(*m_model, column(QLatin1String(m_definition.sortColumn)));
    return true;
}

int TfrmExport::column(const QString& gridName) const
{
    for (int i = 0; i < m_definition.columns.size(); ++i) {
        // The result is a grid column (1-based after the number column), or -1 when no column
        // carries that name.
        if (gridName == QLatin1String(m_definition.columns.at(i).grid))
            return i + 1;
    }
    return -1;
}

void TfrmExport::exportGrid()
{
    // Commit first, so a cell still being edited is exported with its new text.
    m_grid->commitEditing();
    WriteExcelHtml(
        m_definition.sheet(), m_model->rowCount(),
        [this](int row, int column) { return m_model->cell(row, column + 1); }, m_definition.fileName);
}

void TfrmExport::showHelp()
{
    // A definition's own paragraphs replace the shared ones; without them, its intro comes first,
    // followed by the shared text.
    const QStringList paragraphs = m_definition.helpParagraphs.isEmpty()
                                       ? QStringList{m_definition.helpIntro} + SharedExportHelp()
                                       : m_definition.helpParagraphs;
    ShowHelp(this, m_definition.helpTitle, paragraphs.join(kParagraphBreak));
}

QStringList SharedExportHelp()
{
    return {
        QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                       "Excel. Questa operazione crea in tempo reale un file in formato XLS contenente le schede in "
                       "archivio, che potr\u00E0 essere aperto immediatamente rispondendo affermativamente al "
                       "messaggio di domanda che appare."),
        QStringLiteral(
            "A questo punto \u00E8 sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi."),
    };
}

bool WriteExcelHtml(const ExcelSheet& sheet, int rowCount, const ExcelCell& cell, const QString& fileName)
{
    // Answering No to the first question writes nothing.
    if (MessageDlg(MsgType::Confirmation, MsgExportConfirm) == MsgAnswer::No)
        return false;
    const QString path = ProgramFolder() + fileName;
    if (!SaveExcelHtml(path, sheet, rowCount, cell)) {
        ShowMessage(MsgExportFailed);
        return false;
    }
    // The file is opened unless the second question is answered No; the result is true either way,
    // because the file was written.
    if (MessageDlg(MsgType::Confirmation, MsgExportDone) != MsgAnswer::No)
        TMisc::Open(QUrl::fromLocalFile(path));
    return true;
}

std::unique_ptr<TfrmExport> FilledExport(QWidget* owner, const ExportDefinition& definition)
{
    auto window = std::make_unique<TfrmExport>(definition, owner);
    // A window that failed to fill is destroyed here by its unique_ptr, and the error is shown
    // instead.
    if (!window->fill()) {
        MessageDlg(MsgType::Error, MsgArchiveAccess);
        return nullptr;
    }
    return window;
}

void RunExport(QWidget* owner, const ExportDefinition& definition)
{
    // The window is deleted when this scope ends, after RunModal returns.
    if (const std::unique_ptr<TfrmExport> window = FilledExport(owner, definition))
        RunModal(window.get());
}

}  // namespace motrivo
