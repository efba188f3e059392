#include "windowkinds.h"

#include "keyrules.h"
#include "registry.h"
#include "widgets.h"
#include "windownames.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>

namespace motrivo {

const QString kProduct = QStringLiteral("Motrivo 3.0");

namespace {
const QColor kLinkColour(0, 0, 139);         // dark blue
const QColor kPressedLinkColour(255, 165, 0);  // orange
}  // namespace

QString SectionCaption(const QString& title)
{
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
            if (!testAttribute(Qt::WA_Resized))
                adjustSize();
            setFixedSize(size());
        }
    }
    QDialog::setVisible(visible);
}

void FixedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    LayOutPending();
}

QPushButton* FixedDialog::makeChiudi()
{
    QPushButton* chiudi = CommandButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    connect(chiudi, &QPushButton::clicked, this, &QDialog::close);
    return chiudi;
}

FixedDialog::ApplyButtons FixedDialog::makeApplyButtons()
{
    auto* row = new QHBoxLayout;
    QPushButton* applica = CommandButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
    QPushButton* annulla = CommandButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    row->addStretch();
    row->addWidget(applica);
    row->addWidget(annulla);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    return {row, applica, annulla};
}

void OpenMaximised(QWidget* window)
{
    // The restored size first: resizing a window that is not yet shown
    // takes its maximised state away.
    window->resize(1024, 640);
    window->setWindowState(Qt::WindowMaximized);
}

void LayOutPending()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void CentreOnScreen(QWidget* window)
{
    if (QScreen* screen = window->screen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void AddPanel(QWidget* background, QWidget* panel, QSize designed)
{
    // Between two stretches that take only what the panel cannot: it grows
    // to its designed height first, and gives up height before any control
    // is squeezed.
    constexpr int kPanelFirst = 1000;
    panel->setFixedWidth(designed.width());
    panel->setMaximumHeight(designed.height());
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* column = static_cast<QBoxLayout*>(background->layout());
    column->insertWidget(column->count() - 1, panel, kPanelFirst, Qt::AlignHCenter);
}

QScrollArea* MakeScroller(QWidget* parent, QWidget* content)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);  // Tab goes from control to control, as it did
    area->setWidget(content);
    // The whole control comes into view with the frame around it, not just
    // its cursor; and as Enter and the program move the focus, not Tab alone.
    QObject::connect(qApp, &QApplication::focusChanged, area, [area, content](QWidget*, QWidget* now) {
        if (!now || !content->isAncestorOf(now))
            return;
        const QRect control(now->mapTo(content, QPoint()), now->size());
        area->ensureVisible(control.center().x(), control.center().y(), control.width() / 2 + kFocusFrameWidth,
                            control.height() / 2 + kFocusFrameWidth);
    });
    return area;
}

QWidget* PlacePanel(QWidget* window, QWidget* panel, QSize designed, QWidget* strip)
{
    auto* background = new QWidget;
    auto* column = new QVBoxLayout(background);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addStretch(1);
    column->addStretch(1);
    AddPanel(background, panel, designed);
    QScrollArea* area = MakeScroller(window, background);

    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(area, 1);
    outer->addWidget(strip);
    return background;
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
    installEventFilter(this);
}

void LinkLabel::addTwin(QWidget* icon)
{
    icon->installEventFilter(this);
    if (auto* button = qobject_cast<QAbstractButton*>(icon))
        connect(button, &QAbstractButton::clicked, this, &LinkLabel::activate);
}

void LinkLabel::activate()
{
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
        if (watched == this && mouse->button() == Qt::LeftButton && rect().contains(mouse->position().toPoint()))
            activate();
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace motrivo
