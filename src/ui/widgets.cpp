/*
 * Builds the program's named controls: command buttons, clickable pictures, still images and the
 * record list. Pictures take their width from each SVG's own proportions. The Enter filter and the
 * list delegate are children of the widget they serve, so each is deleted with it.
 */
#include "widgets.h"

#include "fonts.h"

#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QSvgRenderer>

namespace motrivo {

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

namespace {

class EnterPresses : public QObject {
public:
    // Parented to the button, so it goes when the button does.
    explicit EnterPresses(QPushButton* button) : QObject(button), m_button(button) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_button->click();
        // Returning true consumes the key, so one Enter makes exactly one click.
        return true;
    }

private:
    QPushButton* m_button;
};

// A picture with its caption under it that a row too narrow for every
// picture squeezes gives up the blank it keeps either side of its caption,
// never the caption itself.
class Picture : public QToolButton {
public:
    explicit Picture(QWidget* parent) : QToolButton(parent)
    {
        // Fixed height: a squeezed row can take only width from it.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    QSize minimumSizeHint() const override
    {
        QSize size = sizeHint();
        // Only a caption under a picture has blanks to give up; other styles keep the whole hint.
        if (toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
            return size;
        const QFontMetrics metrics = fontMetrics();
        const int caption = metrics.horizontalAdvance(text());
        const int picture = iconSize().width();
        // With a 48-wide picture and a space 4 wide, a 60-wide caption gives max(48, 68) - max(48,
        // 60) = 8 to give up. A 30-wide caption gives 0, because the picture is already the wider.
        const int blanks = qMax(picture, caption + 2 * metrics.horizontalAdvance(u' ')) - qMax(picture, caption);
        size.setWidth(size.width() - blanks);
        return size;
    }
};

}  // namespace

void PressOnEnter(QPushButton* button)
{
    button->installEventFilter(new EnterPresses(button));
}

QToolButton* MakePicture(QWidget* parent, const QString& name, const QString& icon,
                         const QString& text, int size)
{
    auto* b = new Picture(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    if (!icon.isEmpty()) {
        b->setIcon(QIcon(icon));
        // As high as asked and as wide as its proportions make it: fitted
        // into a square, a wide picture would shrink to a sliver.
        const QSize natural = QSvgRenderer(icon).defaultSize();
        // A 200 x 100 picture asked 48 high becomes 96 x 48. qMax keeps a very tall, narrow one at
        // least 1 wide. With no size in the file it falls back to a square.
        b->setIconSize(natural.isEmpty()
                           ? QSize(size, size)
                           : QSize(qMax(1, qRound(double(size) * natural.width() / natural.height())), size));
    }
    if (!text.isEmpty()) {
        b->setText(text);
        // Text without an icon shows the text alone; with both, the caption sits under the
        // picture.
        b->setToolButtonStyle(icon.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return b;
}

QPixmap SvgPixmap(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    QPixmap pixmap(size);
    // Filled first, as a new pixmap's contents are undefined and the fitted picture may not cover
    // all of it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Keep the picture's proportions, centred in the given size.
    const QSizeF natural = renderer.defaultSize().isEmpty() ? QSizeF(size) : QSizeF(renderer.defaultSize());
    const QSizeF fitted = natural.scaled(QSizeF(size), Qt::KeepAspectRatio);
    // For a 200 x 100 picture in 64 x 64, fitted is 64 x 32, placed at (0, 16).
    renderer.render(&painter, QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
                                     fitted));
    return pixmap;
}

QLabel* MakeImage(QWidget* parent, const QString& name, const QString& svg, QSize size)
{
    auto* image = new QLabel(parent);
    image->setObjectName(name);
    image->setPixmap(SvgPixmap(svg, size));
    image->setAlignment(Qt::AlignCenter);
    return image;
}

QLabel* MakeImage(QWidget* parent, const Decoration& picture)
{
    return MakeImage(parent, QLatin1String(picture.name), QLatin1String(picture.svg), picture.size);
}

namespace {

// Every line has the same size, said once here rather than by each of many
// thousand items.
class LineDelegate : public QStyledItemDelegate {
public:
    LineDelegate(QListWidget* list, int width) : QStyledItemDelegate(list), m_list(list), m_width(width) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // One font line plus 2 pixels for every item. Together with uniform item sizes, this means
        // the list never measures items one by one.
        return QSize(m_width, m_list->fontMetrics().height() + 2);
    }

private:
    QListWidget* m_list;
    int m_width;
};

}  // namespace

QListWidget* MakeLineList(QWidget* parent, int itemWidth)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("lstRecords"));
    list->setFont(FixedFont(12));
    list->setUniformItemSizes(true);
    list->setItemDelegate(new LineDelegate(list, itemWidth));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return list;
}

}  // namespace motrivo
