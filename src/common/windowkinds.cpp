/*
 * Holds the shared window kinds and picture helpers. A SectionWindow is a top-level section;
 * closing it shows the window named by returnTo, the start window by default, through the
 * registry, and hides itself. A FixedDialog is a modal dialog that ignores Escape and fixes its
 * size on its first showing. SvgPixmap renders an SVG into a pixmap, which MakeImage places in a
 * label. MakePicture builds a flat tool button. A LinkLabel is an underlined label that works like
 * a link: it turns orange while pressed, and its twin widgets share its press colouring and click.
 */
#include "windowkinds.h"

#include "registry.h"
#include "windownames.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

namespace motrivo {

const QString kProduct = QStringLiteral("Motrivo 3.0");

namespace {
const QColor kLinkColour(0, 0, 139);         // dark blue
const QColor kPressedLinkColour(255, 165, 0);  // orange
}  // namespace

QString SectionCaption(const QString& title)
{
    // The leading space and the product name come before every section title.
    return QStringLiteral(" ") + kProduct + QStringLiteral(" - ") + title;
}

SectionWindow::SectionWindow(const QString& formName, const QString& caption, QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(formName);
    setWindowTitle(caption);
}

QString SectionWindow::returnTo() const
{
    return QLatin1String(kTfrmAvvio);
}

void SectionWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    ShowInstead(returnTo(), this);
}

FixedDialog::FixedDialog(const QString& formName, const QString& caption, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setModal(true);
}

void FixedDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape is swallowed, so it does not reject the dialog the way QDialog does by default.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::setVisible(bool visible)
{
    // The window-manager hint that fixes the border on Windows does nothing
    // elsewhere: the size limits do it everywhere. A laid-out dialog keeps
    // the size its contents ask for; one placed by hand keeps the size it
    // chose. Done on the first showing, as the dialogs build their contents
    // after this class's constructor, and before the native window exists,
    // so that the limits go with it from the start.
    if (visible && minimumSize() != maximumSize()) {
        if (QLayout* box = layout()) {
            box->setSizeConstraint(QLayout::SetFixedSize);
            box->activate();
        } else {
            // WA_Resized is set only if resize was called, so a dialog that never chose a size
            // takes its size hint.
            if (!testAttribute(Qt::WA_Resized))
                adjustSize();
            setFixedSize(size());
        }
    }
    QDialog::setVisible(visible);
}

QPushButton* FixedDialog::makeChiudi()
{
    auto* chiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    chiudi->setObjectName(QStringLiteral("btnChiudi"));
    chiudi->setAutoDefault(false);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::close);
    return chiudi;
}

QPixmap SvgPixmap(const QString& path, QSize size)
{
    QSvgRenderer renderer(path);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Keep the picture's proportions, centred in the given size.
    const QSizeF natural = renderer.defaultSize().isEmpty() ? QSizeF(size) : QSizeF(renderer.defaultSize());
    const QSizeF fitted = natural.scaled(QSizeF(size), Qt::KeepAspectRatio);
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

void CentreOnScreen(QWidget* window)
{
    // A window with no screen is left where it is; otherwise its centre is placed on the centre of
    // the usable screen area.
    if (QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

QToolButton* MakePicture(QWidget* parent, const QString& name, const QString& icon,
                         const QString& text, int size)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // With no focus policy, clicking the button leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    if (!icon.isEmpty()) {
        b->setIcon(QIcon(icon));
        b->setIconSize(QSize(size, size));
    }
    if (!text.isEmpty()) {
        b->setText(text);
        // Text goes under the icon when both are given, and stands alone when there is no icon.
        b->setToolButtonStyle(icon.isEmpty() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    return b;
}

LinkLabel::LinkLabel(const QString& name, const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    setColour(kLinkColour);
    // QLabel has no clicked signal, so the label watches its own mouse events.
    installEventFilter(this);
}

void LinkLabel::addTwin(QWidget* icon)
{
    // A twin's presses recolour the label as well; a button twin triggers the link through its own
    // clicked signal.
    icon->installEventFilter(this);
    if (auto* button = qobject_cast<QAbstractButton*>(icon))
        connect(button, &QAbstractButton::clicked, this, &LinkLabel::activate);
}

void LinkLabel::activate()
{
    // The colour is reset here as well, because a button twin's click ends the press without a
    // release on the label.
    setColour(kLinkColour);
    emit clicked();
}

QColor LinkLabel::colour() const
{
    return palette().color(QPalette::WindowText);
}

void LinkLabel::setColour(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

bool LinkLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        setColour(kPressedLinkColour);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        setColour(kLinkColour);
        // The label has no click of its own; a picture twin clicks itself.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A release outside the label cancels the press, just as it does for a button.
        if (watched == this && mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint()))
            activate();
    }
    // The event is never consumed, so the label and its twins still handle it.
    return QLabel::eventFilter(watched, event);
}

}  // namespace motrivo
