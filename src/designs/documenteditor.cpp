#include "documenteditor.h"

#include "ui/allegacartella.h"
#include "core/archive.h"
#include "ui/calendario.h"
#include "core/documenttotals.h"
#include "core/issuerblock.h"
#include "recordeditor.h"
#include "ui/controls.h"
#include "ui/help.h"
#include "ui/hints.h"
#include "ui/keyrules.h"
#include "ui/resources.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QToolButton>

namespace motrivo {
namespace {

// The commands every document editor runs itself; the section wires the rest.
struct BaseCommand {
    const char* name;
    void (DocumentEditor::*slot)();
};

const QString kNumberingFile = QStringLiteral("Numerazione.ini");
constexpr int kBlockSpacing = 6;

// The totals of a priced document, the same labels in every such editor,
// in the order DocumentTotals returns them.
constexpr const char* TotalLabels[] = {
    "txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura",
};
constexpr const char* kRate = "txtPercIva";
// The columns of a priced line that the totals read and write.
constexpr const char* kQuantity = "txtQuant";
constexpr const char* kPrice = "txtPrezzo";
constexpr const char* kDiscount = "txtPercSconto";
constexpr const char* kAmount = "txtImporto";
constexpr const char* kExempt = "chkEs";

QFrame* Panel(QWidget* parent, const char* name)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setAutoFillBackground(true);
    frame->setStyleSheet(
        QStringLiteral("QFrame#%1 { background: white; border-radius: 6px; }").arg(frame->objectName()));
    return frame;
}

}  // namespace

DocumentEditor::DocumentEditor(const DocumentConfig& config, QWidget* parent)
    : SectionWindow(QLatin1String(config.form), SectionCaption(QString::fromUtf8(config.title)), parent),
      m_config(config)
{
    m_status = std::make_unique<StatusStrip>(this, QString::fromUtf8(m_config.ready));
    m_hints = m_status->hints();
    auto* panContainer = new QWidget(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    if (m_config.panelWidth > 0) {
        m_hints->clearOn(
            PlacePanel(this, panContainer, QSize(m_config.panelWidth, m_config.panelHeight), m_status->frame()));
    } else {
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(panContainer, 1);
        outer->addWidget(m_status->frame());
    }
    OpenMaximised(this);
    m_hints->clearOn(this);
    m_hints->clearOn(panContainer);

    auto* column = new QVBoxLayout(panContainer);
    auto* toolbar = new QHBoxLayout;
    column->addLayout(toolbar);
    buildToolbar(panContainer, toolbar);

    auto* shpContainer = new QFrame(panContainer);
    shpContainer->setObjectName(QStringLiteral("shpContainer"));
    m_hints->clearOn(shpContainer);
    column->addWidget(shpContainer, 1);
    auto* body = new QGridLayout(shpContainer);
    // Blocks side by side stand apart, each on its own white ground.
    body->setHorizontalSpacing(kBlockSpacing);
    for (const DocumentSection& s : m_config.sections)
        body->addWidget(buildSection(shpContainer, s), s.row, s.column, 1, s.columnSpan);
    if (m_config.lines.perPage > 0) {
        body->addWidget(buildPages(shpContainer), m_config.lines.row, 0, 1, body->columnCount());
    } else {
        // The item panel lies over the whole body, above the sections.
        body->addWidget(buildLines(shpContainer), 0, 0, body->rowCount(), body->columnCount());
        m_panel->hide();
    }
    // A panel of fixed size holds the whole document only with the layouts
    // packed close.
    if (m_config.panelWidth > 0)
        for (QLayout* l : panContainer->findChildren<QLayout*>()) {
            l->setSpacing(2);
            l->setContentsMargins(2, 2, 2, 2);
        }
    // Rows of item lines at their pitch have none between them.
    if (m_config.lines.pitch > 0)
        for (QWidget* page : m_pages)
            static_cast<QGridLayout*>(page->layout())->setVerticalSpacing(0);

    // Enter runs through the header fields in the order of the table, check
    // boxes and labels apart, and from the last back to the first; a field
    // set aside sends Enter where its row says.
    const auto isAside = [this](const char* control) {
        for (const EnterAside& a : m_config.aside)
            if (qstrcmp(a.control, control) == 0)
                return true;
        return false;
    };
    for (const EditorField& f : m_config.fields)
        if (part(f.control).chained() && !isAside(f.control))
            m_chain.append(part(f.control).control());
    SetEnterChain(m_chain);
    for (const EnterAside& a : m_config.aside)
        SetEnterNext(part(a.control).control(), part(a.next).control());

    // Hidden pages drop out of the Tab road by themselves, so the page on
    // view takes the turn of the first page or of the rest.
    QList<QWidget*> tabOrder;
    const auto appendLines = [&](int from, int to) {
        for (int n = from; n <= to; ++n)
            for (QWidget* cell : line(n).cells)
                tabOrder.append(cell);
    };
    int nextLine = 1;
    for (const char* name : m_config.tabOrder) {
        QAbstractButton* b = m_buttons.value(QLatin1String(name));
        tabOrder.append(b ? static_cast<QWidget*>(b) : part(name).control());
        if (m_config.firstPageAfter && qstrcmp(name, m_config.firstPageAfter) == 0) {
            nextLine = qMin(m_config.lines.count, m_config.lines.perPage) + 1;
            appendLines(1, nextLine - 1);
        }
    }
    appendLines(nextLine, m_config.lines.count);
    for (const EditorButton& b : m_config.lines.panelButtons)
        tabOrder.append(button(b.name));
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    for (const HiddenLabel& h : m_config.hidden) {
        auto* label = Named<QLabel>(panContainer, QLatin1String(h.name), QString::fromUtf8(h.text));
        label->hide();
        m_hidden.insert(label->objectName(), label);
        if (h.recordField)
            m_recordLabels.append(label);
    }
    for (const char* kind : {"lblFile", "lblDesc"})
        for (int i = 1; i <= 3; ++i) {
            auto* label = Named<QLabel>(panContainer, QLatin1String(kind) + TwoDigits(i));
            label->hide();
            m_attachments.append(label);
        }
    // Save moves the focus here, so that the field being typed in is left
    // and its leave rule runs before anything is read. A hidden widget
    // cannot take the focus: this one is merely too small to be seen.
    auto* btnFocus = new QToolButton(panContainer);
    btnFocus->setObjectName(QStringLiteral("btnFocus"));
    btnFocus->setFixedSize(0, 0);
    btnFocus->setFocusPolicy(Qt::NoFocus);
    m_buttons.insert(btnFocus->objectName(), btnFocus);
    m_focus = btnFocus;

    for (const RequiredField& r : m_config.required)
        m_required.append({part(r.control).control(), QString::fromUtf8(r.message)});
    for (const Stamp& s : m_config.stamps)
        connect(button(s.button), &QAbstractButton::clicked, this, [this, &s] { stamp(s); });

    static const BaseCommand BaseCommands[] = {
        {"cmdNuovo", &DocumentEditor::cmdNuovoClick}, {"cmdSalva", &DocumentEditor::cmdSalvaClick},
        {"cmdAllega", &DocumentEditor::cmdAllegaClick}, {"cmdGuida", &DocumentEditor::cmdGuidaClick},
        {"cmdEsci", &DocumentEditor::cmdEsciClick},
    };
    for (const BaseCommand& c : BaseCommands)
        if (QAbstractButton* b = m_buttons.value(QLatin1String(c.name)))
            connect(b, &QAbstractButton::clicked, this, c.slot);
    if (m_config.calculate)
        wireTotals();
    if (m_config.datePicker)
        MakePickerDateField(field<QLineEdit>(m_config.dateField), QLatin1String(m_config.datePicker));
    for (int n = 1; n <= m_config.lines.count; ++n)
        connect(line(n).button, &QAbstractButton::clicked, this, [this, n] { impMagClick(n); });
    for (const ReleaseCut& c : m_config.releaseCuts) {
        QWidget* cell = lineCell(c.line, c.column);
        m_releaseCuts.insert(cell, c.length);
        cell->installEventFilter(this);
    }
    connect(m_arrows->arrow(Step::First), &QToolButton::clicked, this, &DocumentEditor::cmdPrimoClick);
    connect(m_arrows->arrow(Step::Previous), &QToolButton::clicked, this, &DocumentEditor::cmdIndietroClick);
    connect(m_arrows->arrow(Step::Next), &QToolButton::clicked, this, &DocumentEditor::cmdAvantiClick);
    connect(m_arrows->arrow(Step::Last), &QToolButton::clicked, this, &DocumentEditor::cmdUltimoClick);
}

DocumentEditor::~DocumentEditor() = default;

void DocumentEditor::buildToolbar(QWidget* parent, QBoxLayout* row)
{
    for (const ToolGroup& g : m_config.toolbar) {
        QWidget* group;
        if (g.commands.empty()) {
            m_arrows = std::make_unique<ArrowStrip>(parent, g.name, m_hints, m_config.arrows);
            group = m_arrows->widget();
        } else {
            CommandStrip strip(parent, g.name, Qt::Horizontal, m_hints);
            for (const PictureCommand& c : g.commands)
                m_buttons.insert(QLatin1String(c.name), strip.add(c));
            group = strip.widget();
        }
        group->setAutoFillBackground(true);
        group->setStyleSheet(QStringLiteral("background: white; border-radius: 6px;"));
        row->addWidget(group);
    }
    row->addStretch();
}

FieldPart& DocumentEditor::addPart(QWidget* parent, const EditorField& spec)
{
    const QString name = QLatin1String(spec.control);
    const int index = layout().indexOf(name.mid(3));
    if (index < 0)
        qFatal("%s: no record field", spec.control);
    auto& p = *m_fields.emplace_back(std::make_unique<FieldPart>(parent, spec, layout().field(index).width));
    if (spec.hint)
        m_hints->add(p.control(), QString::fromUtf8(spec.hint));
    return p;
}

// A background shape: pointing at it empties the status line, as pointing
// at the window does. With contents, it holds them as their backdrop.
QFrame* DocumentEditor::shape(QWidget* parent, const QString& name, QWidget* contents)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    m_hints->clearOn(frame);
    if (contents) {
        auto* box = new QVBoxLayout(frame);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(contents);
    }
    return frame;
}

// A label the program writes (a line amount, a total) stands on its frame,
// named after it: shpImporto01 for txtImporto01.
QWidget* DocumentEditor::framed(const FieldPart& part)
{
    if (part.spec().kind != FieldKind::Label)
        return part.control();
    return shape(part.control()->parentWidget(), QStringLiteral("shp") + part.control()->objectName().mid(3),
                 part.control());
}

QWidget* DocumentEditor::buildSection(QWidget* parent, const DocumentSection& section)
{
    QFrame* frame = Panel(parent, section.name);
    m_hints->clearOn(frame);
    auto* lines = new QVBoxLayout;
    auto* over = new QGridLayout(frame);
    // Room round the fields for the frame of the one being typed in.
    over->setContentsMargins(kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth, kFocusFrameWidth);
    if (section.shape)
        over->addWidget(shape(frame, QLatin1String(section.shape)), 0, 0);
    over->addLayout(lines, 0, 0);
    auto* line = new QHBoxLayout;
    lines->addLayout(line);
    for (const char* name : section.controls) {
        if (!name) {
            line = new QHBoxLayout;
            lines->addLayout(line);
            continue;
        }
        const EditorField* spec = nullptr;
        for (const EditorField& f : m_config.fields)
            if (qstrcmp(f.control, name) == 0)
                spec = &f;
        if (!spec)
            qFatal("%s is no header field of %s", name, m_config.form);
        const FieldPart& p = addPart(frame, *spec);
        QWidget* control = p.control();
        auto* cell = new QVBoxLayout;
        cell->setSpacing(kCaptionGap);
        cell->addStretch();
        if (p.spec().kind != FieldKind::Check) {
            auto* caption = new QLabel(QString::fromUtf8(p.spec().caption), frame);
            caption->setBuddy(control);
            cell->addWidget(caption);
        }
        auto* row = new QHBoxLayout;
        // The buttons beside the field stand clear of its focus frame.
        row->setSpacing(kFocusFrameWidth + 2);
        row->addWidget(framed(p), 1);
        for (const EditorButton& b : m_config.buttons) {
            if (qstrcmp(b.beside, name) != 0)
                continue;
            QToolButton* picture = MakeFieldButton(frame, b, m_hints);
            // A push button takes the focus when clicked, a picture does not.
            picture->setFocusPolicy(b.kind == ButtonKind::Button ? Qt::StrongFocus : Qt::NoFocus);
            m_buttons.insert(picture->objectName(), picture);
            row->addWidget(picture);
        }
        cell->addLayout(row);
        line->addLayout(cell, p.spec().kind == FieldKind::Check ? 0 : 1);
    }
    return frame;
}

// The frame of the item lines, with room for their controls.
QWidget* DocumentEditor::linesFrame(QWidget* parent)
{
    m_panel = Panel(parent, m_config.lines.panel);
    m_hints->clearOn(m_panel);
    m_lines.resize(std::size_t(m_config.lines.count));
    return m_panel;
}

QWidget* DocumentEditor::buildLines(QWidget* parent)
{
    const ItemLines& config = m_config.lines;
    QWidget* panel = linesFrame(parent);
    auto* box = new QVBoxLayout(panel);
    if (config.title.name) {
        QLabel* title = MakeImage(panel, config.title);
        m_hints->clearOn(title);
        box->addWidget(title, 0, Qt::AlignLeft);
    }
    auto* grid = new QGridLayout;
    box->addLayout(grid);
    int column = 1;
    for (const EditorField& c : config.columns) {
        // A column as wide as its field is long: the description widest.
        const int width = layout().field(layout().indexOf(QLatin1String(c.control).mid(3) + TwoDigits(1))).width;
        grid->setColumnStretch(column, c.kind == FieldKind::Check ? 0 : qBound(1, width / 5, 12));
        grid->addWidget(new QLabel(QString::fromUtf8(c.caption), panel), 0, column++);
    }
    for (int n = 1; n <= config.count; ++n)
        addLine(panel, grid, n, n);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const EditorButton& b : config.panelButtons) {
        QPushButton* push = CommandButton(panel, QLatin1String(b.name), QString::fromUtf8(b.caption));
        m_hints->add(push, QString::fromUtf8(b.hint));
        m_buttons.insert(push->objectName(), push);
        buttons->addWidget(push);
    }
    grid->addLayout(buttons, config.count + 1, 0, 1, column + 1);
    return panel;
}

void DocumentEditor::addLine(QWidget* panel, QGridLayout* grid, int n, int row)
{
    const ItemLines& config = m_config.lines;
    LineControls& l = m_lines[std::size_t(n - 1)];
    const QString digits = TwoDigits(n);
    l.number = Named<QLabel>(panel, QStringLiteral("lblNum") + digits, QString::number(n) + u'.');
    l.number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (config.numberWidth > 0)
        l.number->setFixedWidth(config.numberWidth);
    grid->addWidget(l.number, row, 0);
    int column = 1;
    FieldPart* previous = nullptr;
    for (const EditorField& c : config.columns) {
        EditorField& spec = m_lineSpecs.emplace_back(c);
        spec.control = m_lineNames.emplace_back(QByteArray(c.control) + digits.toLatin1()).constData();
        FieldPart& cell = addPart(panel, spec);
        if (spec.kind == FieldKind::Check)
            static_cast<QCheckBox*>(cell.control())->setText(QString());  // the heading names it
        l.cells.push_back(cell.control());
        QWidget* placed = framed(cell);
        if (spec.columnWidth > 0)
            placed->setFixedWidth(spec.columnWidth);
        grid->addWidget(placed, row, column++);
        if (spec.kind == FieldKind::Label)
            continue;  // the program writes it: Enter passes it by
        // Enter goes along the line and stops at its first check box,
        // which has no key rule: the next line is reached with Tab.
        if (previous && previous->chained())
            SetEnterNext(previous->control(), cell.control());
        previous = &cell;
    }
    l.button = MakePicture(panel, QLatin1String(config.button.name) + digits, IconPath(config.button.icon),
                           QString(), 22);
    l.button->setFocusPolicy(Qt::NoFocus);
    if (config.pictureSize > 0)
        l.button->setFixedSize(config.pictureSize, config.pictureSize);
    m_hints->add(l.button, QString::fromUtf8(config.button.hint));
    grid->addWidget(l.button, row, column);
}

QWidget* DocumentEditor::buildPages(QWidget* parent)
{
    const ItemLines& config = m_config.lines;
    QWidget* frame = linesFrame(parent);
    auto* stack = new QGridLayout(frame);
    if (config.shape)
        stack->addWidget(shape(frame, QLatin1String(config.shape)), 0, 0);
    const int pages = (config.count + config.perPage - 1) / config.perPage;
    for (int k = 1; k <= pages; ++k) {
        auto* page = new QFrame(frame);
        page->setObjectName(QStringLiteral("grpPage") + TwoDigits(k));
        m_hints->clearOn(page);
        auto* grid = new QGridLayout(page);
        const QString letter(QChar(u'A' + (k - 1)));
        const bool hasBack = k > 1;
        const bool hasNext = k < pages;
        // The title picture lies behind the column titles, made before them.
        grid->addWidget(shape(page, QStringLiteral("titProdotti_") + letter), 0, 1, 1, int(config.columns.size()));
        QToolButton* back =
            MakePicture(page, QStringLiteral("imgIndietro_") + letter, IconPath("indietro"), QString(), 22);
        grid->addWidget(shape(page, QStringLiteral("shpIndietro_") + letter, back), 0, 0);
        int column = 1;
        for (const EditorField& c : config.columns)
            grid->addWidget(new QLabel(QString::fromUtf8(c.caption), page), 0, column++);
        QToolButton* next = MakePicture(page, QStringLiteral("imgAvanti_") + letter, IconPath("avanti"), QString(), 22);
        grid->addWidget(shape(page, QStringLiteral("shpAvanti_") + letter, next), 0, column);
        for (auto [arrow, works, target, hint] :
             {std::tuple{back, hasBack, k - 1, config.backHint}, std::tuple{next, hasNext, k + 1, config.nextHint}}) {
            arrow->setFocusPolicy(Qt::NoFocus);
            if (!works) {
                arrow->setCursor(Qt::ArrowCursor);  // drawn, but inert
                continue;
            }
            m_hints->add(arrow, QString::fromUtf8(hint));
            connect(arrow, &QToolButton::clicked, this, [this, target] {
                showPage(target);
                line((target - 1) * m_config.lines.perPage + 1).cells.front()->setFocus(Qt::OtherFocusReason);
            });
        }
        for (int n = (k - 1) * config.perPage + 1; n <= qMin(config.count, k * config.perPage); ++n)
            addLine(page, grid, n, n - (k - 1) * config.perPage);
        if (config.pitch > 0) {
            // Rows at their pitch, columns at their widths, and what the
            // page has to spare after the last of each.
            for (int r = 1; r <= config.perPage; ++r)
                grid->setRowMinimumHeight(r, config.pitch);
            grid->setRowStretch(config.perPage + 1, 1);
            grid->setColumnStretch(column + 1, 1);
        }
        stack->addWidget(page, 0, 0);
        m_pages.push_back(page);
    }
    showPage(1);
    return frame;
}

int DocumentEditor::page() const
{
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        if (!m_pages[i]->isHidden())
            return int(i) + 1;
    return 0;
}

void DocumentEditor::showPage(int page)
{
    for (std::size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->setVisible(int(i) + 1 == page);
}

QWidget* DocumentEditor::lineCell(int n, const char* column) const
{
    const auto& columns = m_config.lines.columns;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (qstrcmp(columns[i].control, column) == 0)
            return line(n).cells.at(i);
    qFatal("%s is no column of %s", column, m_config.form);
}

void DocumentEditor::wireTotals()
{
    for (const char* name : TotalLabels)
        m_totals.push_back(field<QLabel>(name));
    const auto watch = [this](QLineEdit* edit, QLabel* amount) {
        m_emptying.insert(edit, amount);
        edit->installEventFilter(this);  // after the key rule's filter, so it sees every key first
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { emptyAmounts(edit); });
    };
    for (int n = 1; n <= m_config.lines.count; ++n) {
        auto* amount = qobject_cast<QLabel*>(lineCell(n, kAmount));
        for (const char* column : {kQuantity, kPrice, kDiscount})
            watch(qobject_cast<QLineEdit*>(lineCell(n, column)), amount);
    }
    watch(field<QLineEdit>(kRate), nullptr);
    connect(button(m_config.calculate), &QAbstractButton::clicked, this, &DocumentEditor::cmdCalcolaClick);
}

bool DocumentEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && m_emptying.contains(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            emptyAmounts(watched);
    }
    // Any release counts, also of a key the key rule swallowed or of the
    // Tab that brought the focus here.
    if (event->type() == QEvent::KeyRelease && m_releaseCuts.contains(watched)) {
        auto* edit = static_cast<QLineEdit*>(watched);
        const int length = m_releaseCuts.value(watched);
        if (edit->text().size() > length)
            edit->setText(edit->text().left(length));
    }
    return SectionWindow::eventFilter(watched, event);
}

void DocumentEditor::emptyAmounts(QObject* edit)
{
    if (QLabel* amount = m_emptying.value(edit))
        amount->clear();
    for (QLabel* total : m_totals)
        total->clear();
}

DocumentTotalsResult DocumentEditor::runTotals()
{
    const auto text = [this](int n, const char* column) {
        return qobject_cast<QLineEdit*>(lineCell(n, column))->text();
    };
    QVector<DocumentLine> lines;
    for (int n = 1; n <= m_config.lines.count; ++n)
        lines.append({text(n, kQuantity), text(n, kPrice), text(n, kDiscount),
                      qobject_cast<QLabel*>(lineCell(n, kAmount))->text(),
                      qobject_cast<QCheckBox*>(lineCell(n, kExempt))->isChecked()});
    const DocumentTotalsResult r = DocumentTotals(lines, field<QLineEdit>(kRate)->text());
    for (int n = 1; n <= m_config.lines.count; ++n) {
        const DocumentLine& l = r.lines.at(n - 1);
        SetWidgetText(lineCell(n, kQuantity), l.quantity);
        SetWidgetText(lineCell(n, kPrice), l.price);
        SetWidgetText(lineCell(n, kAmount), l.amount);
    }
    SetWidgetText(field<QLineEdit>(kRate), r.rate);
    const QString totals[] = {r.taxable, r.tax, r.withVat, r.exemptTotal, r.total};
    for (std::size_t i = 0; i < m_totals.size(); ++i)
        m_totals[i]->setText(totals[i]);
    return r;
}

bool DocumentEditor::cmdCalcolaClick()
{
    return runTotals().ok;
}

// The edit whose text did not read, on its page; for an amount the line's
// quantity, the first figure of the line.
void DocumentEditor::focusFailure(const DocumentTotalsResult& r)
{
    QWidget* edit = nullptr;
    switch (r.failedControl) {
    case TotalsControl::Price:
        edit = lineCell(r.failedLine, kPrice);
        break;
    case TotalsControl::Discount:
        edit = lineCell(r.failedLine, kDiscount);
        break;
    case TotalsControl::Quantity:
    case TotalsControl::Amount:
        edit = lineCell(r.failedLine, kQuantity);
        break;
    case TotalsControl::Rate:
    case TotalsControl::None:
        edit = field<QLineEdit>(kRate);
        break;
    }
    if (r.failedLine > 0 && m_config.lines.perPage > 0)
        showPage((r.failedLine - 1) / m_config.lines.perPage + 1);
    edit->setFocus(Qt::OtherFocusReason);
}

bool DocumentEditor::readIssuerBlock()
{
    m_issuerRead = ArchiveGuard(MsgType::Error, [this] {
        const QStringList texts = ReadIssuerBlock(ProgramFolder() + kNumberingFile);
        for (std::size_t i = 0; i < IssuerEntries.size(); ++i)
            SetWidgetText(part(IssuerEntries[i].control).control(), texts.at(qsizetype(i)));
    });
    return m_issuerRead;
}

bool DocumentEditor::storeIssuerBlock()
{
    // Fields that never showed the stored block would write blanks (or an
    // earlier showing's texts) over the company's data.
    if (!m_issuerRead)
        return true;
    const QString path = ProgramFolder() + kNumberingFile;
    QStringList texts;
    for (const IssuerEntry& e : IssuerEntries)
        texts.append(WidgetText(part(e.control).control()));
    try {
        StoreIssuerBlock(path, texts);
    } catch (const IniError&) {
        MessageDlg(MsgType::Error, QStringLiteral("Unable to write to ") + path);
        return false;
    }
    return true;
}

const FieldPart& DocumentEditor::part(const char* control) const
{
    return PartNamed(m_fields, control, m_config.form);
}

QToolButton* DocumentEditor::command(const char* name) const
{
    auto* b = qobject_cast<QToolButton*>(button(name));
    if (!b)
        qFatal("%s is no picture of %s", name, m_config.form);
    return b;
}

QAbstractButton* DocumentEditor::button(const char* name) const
{
    return ButtonNamed(m_buttons, name, m_config.form);
}

QLabel* DocumentEditor::hiddenLabel(const char* name) const
{
    QLabel* label = m_hidden.value(QLatin1String(name));
    if (!label)
        qFatal("%s is no hidden label of %s", name, m_config.form);
    return label;
}

QString DocumentEditor::archivePath() const
{
    if (!m_config.fileLabel)
        return ProgramFolder() + QString::fromUtf8(m_config.archive);
    return Trim(hiddenLabel(m_config.fileLabel)->text());
}

QString EditorArchivePath(const QWidget* owner)
{
    if (const auto* document = qobject_cast<const DocumentEditor*>(owner))
        return document->archivePath();
    if (const auto* editor = qobject_cast<const RecordEditor*>(owner))
        return editor->archivePath();
    return QString();
}

QStringList DocumentEditor::hiddenBlock() const
{
    QStringList texts;
    for (const QLabel* label : m_recordLabels)
        texts.append(Trim(label->text()));
    return texts;
}

void DocumentEditor::setHiddenBlock(const QStringList& texts)
{
    Q_ASSERT(texts.size() == m_recordLabels.size());
    for (qsizetype i = 0; i < m_recordLabels.size(); ++i)
        m_recordLabels[i]->setText(Trim(texts.value(i)));
}

QString DocumentEditor::lineTag(int n) const
{
    return QString::fromUtf8(m_config.lineTag) + TwoDigits(n);
}

int DocumentEditor::position() const
{
    return m_arrows->position();
}

void DocumentEditor::showArchived(const Record& record, int number)
{
    fillForm(record);
    m_arrows->setPosition(number);
}

void DocumentEditor::showEvent(QShowEvent* event)
{
    // Every showing by the program starts on a blank document; a window
    // restored by the desktop keeps what it shows.
    if (!event->spontaneous()) {
        if (m_config.issuerBlock)
            readIssuerBlock();
        clearForm();
        m_hints->holdUntilPointerMoves();
    }
    SectionWindow::showEvent(event);
}

void DocumentEditor::closeEvent(QCloseEvent* event)
{
    // A store that fails keeps the window open: closing again tries again.
    if (m_config.issuerBlock && !storeIssuerBlock()) {
        event->ignore();
        return;
    }
    SectionWindow::closeEvent(event);
}

void DocumentEditor::showHeader()
{
    if (m_pages.empty())
        m_panel->hide();
}

void DocumentEditor::clearForm()
{
    showHeader();
    const auto kept = [this](const FieldPart& p) {
        for (const char* name : m_config.kept)
            if (qstrcmp(name, p.spec().control) == 0)
                return true;
        return false;
    };
    for (const auto& p : m_fields) {
        if (!kept(*p))
            p->blank();
        if (QComboBox* combo = p->combo())
            ClearSelection(combo);
    }
    for (QLabel* label : m_attachments)
        label->clear();
    for (QLabel* label : m_recordLabels)
        label->clear();
    showPage(1);
    m_arrows->clear();
    QWidget* first = m_config.firstFocus ? part(m_config.firstFocus).control() : m_chain.first();
    first->setFocus(Qt::OtherFocusReason);
}

// Looked up on first use, when every control of the window, the section's
// own included, is in place.
const QVector<QWidget*>& DocumentEditor::fieldControls() const
{
    if (m_fieldControls.isEmpty())
        m_fieldControls = FieldControls(this, layout());
    return m_fieldControls;
}

void DocumentEditor::fillForm(const Record& record)
{
    ShowRecord(fieldControls(), record);
}

void DocumentEditor::cmdNuovoClick()
{
    QString start;
    QString suffix;
    int first = 0;
    // The start number and the archive are both read before the window
    // changes: a failure leaves the document on screen as it was.
    if (!ArchiveGuard(MsgType::Error, [&] {
            const QString ini = ProgramFolder() + kNumberingFile;
            const QString section = QString::fromUtf8(m_config.numbering);
            start = Trim(IniRead(ini, section, QStringLiteral("Inizio")));
            if (m_config.yearSuffixEntry)
                suffix = IniRead(ini, section, QString::fromUtf8(m_config.yearSuffixEntry));
            if (start.isEmpty())
                start = QStringLiteral("1");
            // A start that is no whole number is refused before the archive
            // is opened (and created when missing).
            if (!NextDocumentNumber(start, 0))
                throw ArchiveError("the start number is no integer");
            const std::optional<int> next = NextDocumentNumber(start, Archive(archivePath(), layout()).count());
            if (!next)
                throw ArchiveError("the next number is past the whole numbers");
            first = *next;
        }))
        return;
    hiddenLabel(m_config.startLabel)->setText(start);
    QString number = QString::number(first);
    if (m_config.yearSuffixLabel) {
        hiddenLabel(m_config.yearSuffixLabel)->setText(suffix);
        // The year of the clock, not of the archive on screen; "Sì" exactly.
        if (Trim(suffix) == QStringLiteral("Sì"))
            number += u'/' + QString::number(Today().year());
    }
    clearForm();
    field<QLineEdit>(m_config.numberField)->setText(number);
    field<QLineEdit>(m_config.dateField)->setText(DateText(Today()));
}

void DocumentEditor::cmdSalvaClick()
{
    // Pictures take no focus: the field being typed in is left here, so it
    // is stored as leaving it makes it. An editor whose save keeps the
    // focus where it is runs that field's leave rule in place.
    if (m_config.saveFocusesSink) {
        m_focus->setFocus(Qt::OtherFocusReason);
    } else {
        for (const auto& p : m_fields)
            if (p->hasFocus())
                p->leave();
    }
    // A save whose totals do not add up writes nothing.
    if (m_config.calculate) {
        const DocumentTotalsResult totals = runTotals();
        if (!totals.ok) {
            MessageDlg(MsgType::Warning, MsgTotalsFailed(totals.failedLine));
            focusFailure(totals);
            return;
        }
    }
    if (!RequiredFilled(m_required)) {
        showHeader();
        return;
    }
    QLineEdit* date = field<QLineEdit>(m_config.dateField);
    if (!IsValidDate(date->text())) {
        MessageDlg(MsgType::Warning, MsgInvalidDate);
        showHeader();
        date->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!prepareSave())
        return;
    const int p = position();
    const int n = StoreRecord(archivePath(), layout(), p, CollectRecord(fieldControls(), layout()), MsgType::Warning);
    if (n == 0)
        return;
    m_arrows->setPosition(n);
    ShowSaved(p);
}

// The first arrow warns of an archive it cannot reach, the others report an
// error, as the commands always have.
void DocumentEditor::cmdPrimoClick()
{
    navigate(Step::First, MsgType::Warning);
}

void DocumentEditor::cmdIndietroClick()
{
    navigate(Step::Previous, MsgType::Error);
}

void DocumentEditor::cmdAvantiClick()
{
    navigate(Step::Next, MsgType::Error);
}

void DocumentEditor::cmdUltimoClick()
{
    navigate(Step::Last, MsgType::Error);
}

void DocumentEditor::navigate(Step step, MsgType box)
{
    m_arrows->go(step, archivePath(), layout(), box, [this](const Record& record) { fillForm(record); });
}

void DocumentEditor::cmdAllegaClick()
{
    showHeader();
    OpenAttachments(this, QLatin1String(m_config.callerTag));
}

void DocumentEditor::cmdGuidaClick()
{
    ShowHelp(this, QString::fromUtf8(m_config.helpTitle), HelpText(m_config.helpTopic));
}

void DocumentEditor::cmdEsciClick()
{
    close();
}

void DocumentEditor::stamp(const Stamp& s)
{
    const QDateTime now = Now();
    field<QLineEdit>(s.field)->setText(s.kind == StampKind::Today ? DateText(now.date()) : TimeText(now.time()));
}

}  // namespace motrivo
