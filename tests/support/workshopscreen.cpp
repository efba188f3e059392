#include "workshopscreen.h"

#include "core/text.h"
#include "ui/controls.h"
#include "ui/hints.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace motrivo::test {

void UseWorkshopScreen()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != "offscreen")
        return;
    // The platform reads its screens from a file; it lives until the suite ends.
    static QTemporaryFile config(QDir::tempPath() + QStringLiteral("/workshopscreen-XXXXXX.json"));
    if (!config.open())
        qFatal("cannot write the workshop screen's configuration");
    // No window frames: a maximised window's client area is the screen
    // itself until a test gives it what a taskbar leaves.
    config.write(QStringLiteral(R"({"synchronousWindowSystemEvents":true,"windowFrameMargins":false,)"
                                R"("screens":[{"name":"Workshop","x":0,"y":0,"width":%1,"height":%2,)"
                                R"("logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})")
                     .arg(kWorkshopScreen.width())
                     .arg(kWorkshopScreen.height())
                     .toLatin1());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

QString Plain(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    return t.size() > 40 ? t.left(37) + QStringLiteral("...") : t;
}

namespace {

QString CaptionOf(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return {};
}

}  // namespace

// A control by its name, or by its kind, caption and container when the
// window left it unnamed (a field's caption label).
QString NameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (const QString caption = CaptionOf(w); !caption.isEmpty())
        name += QStringLiteral(" \"") + Plain(caption) + u'"';
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (!p->objectName().isEmpty())
            return name + QStringLiteral(" in ") + p->objectName();
    return name;
}

namespace {

// A glyph's edge may touch its control's border without being cut.
constexpr int kTextSlack = 1;
// Short fields hold codes, numbers and dates, which a user reads whole (a
// fiscal code is 16 characters); longer ones hold free text, which scrolls.
constexpr int kCodeFieldLength = 16;

struct Need {
    QSize text;  // what the text takes
    QRect room;  // where the control draws it
};

QString WithoutMnemonic(const QString& text)
{
    QString t;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        t += text[i];
    }
    return t;
}

QRect LabelRoom(const QLabel* l)
{
    const int m = l->margin();
    QRect cr = l->contentsRect().adjusted(m, m, -m, -m);
    int indent = l->indent();
    if (indent < 0 && l->frameWidth())
        indent = l->fontMetrics().horizontalAdvance(u'x') / 2 - m;
    if (indent > 0) {
        const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
        if (a & Qt::AlignLeft)
            cr.setLeft(cr.left() + indent);
        if (a & Qt::AlignRight)
            cr.setRight(cr.right() - indent);
        if (a & Qt::AlignTop)
            cr.setTop(cr.top() + indent);
        if (a & Qt::AlignBottom)
            cr.setBottom(cr.bottom() - indent);
    }
    return cr;
}

bool IsRich(const QLabel* l)
{
    return l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

std::optional<Need> LabelNeed(const QLabel* l)
{
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return std::nullopt;
    const QRect room = LabelRoom(l);
    if (IsRich(l)) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap())
            doc.setTextWidth(room.width());
        return Need{QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height()))), room};
    }
    int flags = Qt::TextExpandTabs | (l->buddy() ? Qt::TextShowMnemonic : 0);
    QRect bounds(0, 0, l->wordWrap() ? room.width() : 1 << 20, 1 << 20);
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    return Need{l->fontMetrics().boundingRect(bounds, flags, l->text()).size(), room};
}

std::optional<Need> ButtonNeed(const QAbstractButton* b)
{
    const QString text = WithoutMnemonic(b->text());
    if (text.isEmpty())
        return std::nullopt;
    const QFontMetrics fm = b->fontMetrics();
    QSize size = fm.size(Qt::TextShowMnemonic, b->text());
    QStyle* style = b->style();
    if (auto* t = qobject_cast<const QToolButton*>(b)) {
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return std::nullopt;
        QStyleOptionToolButton opt;
        opt.initFrom(t);
        opt.toolButtonStyle = t->toolButtonStyle();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, t);
        const QRect room = t->rect().adjusted(frame, frame, -frame, -frame);
        const QSize icon = t->icon().isNull() ? QSize() : t->iconSize();
        if (t->toolButtonStyle() == Qt::ToolButtonTextUnderIcon && icon.isValid())
            size = QSize(qMax(size.width(), icon.width()), size.height() + icon.height() + 4);
        else if (t->toolButtonStyle() == Qt::ToolButtonTextBesideIcon && icon.isValid())
            size = QSize(size.width() + icon.width() + 4, qMax(size.height(), icon.height()));
        return Need{size, room};
    }
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
        contents = QStyle::SE_RadioButtonContents;
    else if (auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (p->autoDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (p->isDefault())
            opt.features |= QStyleOptionButton::DefaultButton;
    }
    if (!b->icon().isNull())
        size = QSize(size.width() + b->iconSize().width() + 4, qMax(size.height(), b->iconSize().height()));
    return Need{size, style->subElementRect(contents, &opt, b)};
}

std::optional<Need> GroupTitleNeed(const QGroupBox* g)
{
    if (g->title().isEmpty())
        return std::nullopt;
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.textAlignment = g->alignment();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (g->isFlat())
        opt.features |= QStyleOptionFrame::Flat;
    // The style sizes the title to its text; what matters is whether the
    // box leaves it that room.
    QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    if (g->isCheckable())
        title |= g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxCheckBox, g);
    return Need{title.size(), g->rect() & QRect(title.x(), title.y(), g->width() - title.x(), title.height())};
}

// A value read as a whole: a code, number, date, amount or single word,
// or whatever a short field holds. Free text of several words may scroll.
bool ReadWhole(const QString& text, int maxLength)
{
    return !text.isEmpty() && (maxLength <= kCodeFieldLength || !Trim(text).contains(u' '));
}

// An edit and the text it holds.
Need EditNeed(const QLineEdit* e)
{
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    // QLineEdit keeps two pixels each side of the text and one for the cursor.
    QRect room = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
    room.adjust(2, 0, -3, 0);
    return Need{QSize(e->fontMetrics().horizontalAdvance(e->text()), 0), room};
}

// A field and the longest of the texts it shows: its value, and for a list
// the user picks from, each of its items.
std::optional<Need> FieldNeed(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (!ReadWhole(e->text(), e->maxLength()) || e->echoMode() != QLineEdit::Normal)
            return std::nullopt;
        return EditNeed(e);
    }
    auto* c = qobject_cast<const QComboBox*>(w);
    if (!c)
        return std::nullopt;
    const int limit = c->isEditable() ? c->lineEdit()->maxLength() : 0;
    int widest = 0;
    for (int i = -1; i < c->count(); ++i)
        if (const QString item = i < 0 ? c->currentText() : c->itemText(i); ReadWhole(item, limit))
            widest = qMax(widest, c->fontMetrics().horizontalAdvance(item));
    if (widest == 0)
        return std::nullopt;
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    if (c->isEditable())
        room.adjust(2, 0, -3, 0);
    return Need{QSize(widest, 0), room};
}

QString Cut(const QWidget* w, const Need& n, const QString& what)
{
    QStringList short_;
    if (n.text.width() > n.room.width() + kTextSlack)
        short_ << QStringLiteral("%1 px wide for a %2-px %3").arg(n.room.width()).arg(n.text.width()).arg(what);
    if (n.text.height() > n.room.height() + kTextSlack)
        short_ << QStringLiteral("%1 px high for a %2-px %3").arg(n.room.height()).arg(n.text.height()).arg(what);
    if (short_.isEmpty())
        return {};
    return QStringLiteral("%1 cuts its text \"%2\": %3")
        .arg(NameOf(w), Plain(CaptionOf(w).isEmpty() ? WidgetText(w) : CaptionOf(w)), short_.join(QLatin1String(", ")));
}

}  // namespace

QString TextFault(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (const auto n = LabelNeed(l))
            return Cut(w, *n, l->wordWrap() ? QStringLiteral("wrapped text") : QStringLiteral("text"));
    } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (const auto n = ButtonNeed(b))
            return Cut(w, *n, QStringLiteral("caption"));
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (const auto n = GroupTitleNeed(g))
            return Cut(w, *n, QStringLiteral("title"));
    } else if (const auto n = FieldNeed(w)) {
        return Cut(w, *n, qobject_cast<const QComboBox*>(w) ? QStringLiteral("item") : QStringLiteral("value"));
    }
    return {};
}

QString EditFault(const QLineEdit* e)
{
    return Cut(e, EditNeed(e), QStringLiteral("value"));
}

namespace {

// A label that cut its text as it painted it, in its window.
struct PaintedFault {
    QPointer<const QWidget> window;
    QString fault;
};

class PaintedTexts : public QObject {
public:
    QList<PaintedFault> faults;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (auto* label = qobject_cast<const QLabel*>(watched)) {
            const QString fault = TextFault(label);
            const bool known = std::any_of(faults.cbegin(), faults.cend(), [&](const PaintedFault& f) {
                return f.window == label->window() && f.fault == fault;
            });
            if (!fault.isEmpty() && !known)
                faults.append({label->window(), fault});
        }
        return false;
    }
};

PaintedTexts* g_painted = nullptr;

}  // namespace

void WatchPaintedTexts()
{
    if (g_painted)
        return;
    // QLabel tells nobody when its text changes; its paints show every text
    // a user can have seen, in the room the layout gave it then.
    g_painted = new PaintedTexts;
    g_painted->setParent(qApp);
    qApp->installEventFilter(g_painted);
}

QStringList PaintedTextFaults(const QWidget* window)
{
    QStringList found;
    if (g_painted)
        for (const PaintedFault& f : std::as_const(g_painted->faults))
            if (f.window == window)
                found << QStringLiteral("painted: ") + f.fault;
    return found;
}

void ForgetPaintedTexts()
{
    if (g_painted)
        g_painted->faults.clear();
}

void PointAtEveryHint(QWidget* window)
{
    QHash<QLabel*, QString> lines;
    for (QLabel* line : window->findChildren<QLabel*>(QStringLiteral("panInfo")))
        lines.insert(line, line->text());
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || StatusHints::hintOf(control).isEmpty())
            continue;
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(control, &enter);
        QCoreApplication::processEvents();
        // The pointer moves on: the control is drawn as not under it again.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(control, &leave);
    }
    for (auto line = lines.cbegin(); line != lines.cend(); ++line)
        line.key()->setText(line.value());
    QCoreApplication::processEvents();
}

namespace {

QString SizeText(QSize s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

// Where the controls of a window of any size fail the user, each fault
// after `where`.
QStringList ControlFaults(QWidget* window, const QString& where)
{
    QStringList faults;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QRect placed(w->mapTo(window, QPoint()), w->size());
        if (!window->rect().contains(placed) || !w->parentWidget()->rect().contains(w->geometry()))
            faults << where
                    + QStringLiteral("%1 lies at %2,%3 %4, outside its window's %5 or its panel")
                          .arg(NameOf(w))
                          .arg(placed.x())
                          .arg(placed.y())
                          .arg(SizeText(placed.size()), SizeText(window->size()));
        const QString fault = TextFault(w);
        if (!fault.isEmpty())
            faults << where + fault;
    }
    return faults;
}

}  // namespace

QStringList ScreenFaults(QWidget* window)
{
    WatchPaintedTexts();
    // A dialog run by the seam is checked the moment it is shown, while the
    // platform's report that it is maximised is still on its way: let it
    // arrive before the state is taken back, or it would undo that.
    (void)QTest::qWaitForWindowExposed(window);
    QCoreApplication::processEvents();
    // Maximised, the platform holds the window to the screen whatever its
    // controls ask for.
    QStringList faults = ControlFaults(window, QStringLiteral("maximised: "));
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());

    // Maximised over a taskbar: the client area left when the frame is drawn.
    // The platform takes the state back first, and resizes only a window
    // that is no longer maximised.
    const QSize client = kWorkshopArea.shrunkBy(frame);
    window->setWindowState(Qt::WindowNoState);
    (void)QTest::qWaitFor([window] { return !window->isMaximized(); });
    window->setGeometry(QRect(QPoint(frame.left(), frame.top()), client));
    (void)QTest::qWaitFor([window, client] { return window->size() == client; }, 200);
    if (window->size() != client)
        faults << QStringLiteral("in the area, the window's frame is %1").arg(SizeText(window->frameGeometry().size()));
    faults += ControlFaults(window, QStringLiteral("in the area: "));
    PointAtEveryHint(window);
    return faults + PaintedTextFaults(window);
}

}  // namespace motrivo::test
