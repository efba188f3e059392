#include "windowkinds.h"

#include "registry.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMouseEvent>

namespace motrivo {

const QString kProduct = QStringLiteral("Motrivo 3.0");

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
    return QStringLiteral("TfrmAvvio");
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

QToolButton* MakePicture(QWidget* parent, const QString& name, const QString& icon,
                         const QString& text, int size)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFocusPolicy(Qt::NoFocus);
    if (!icon.isEmpty()) {
        b->setIcon(QIcon(icon));
        b->setIconSize(QSize(size, size));
    }
    if (!text.isEmpty()) {
        b->setText(text);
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
    setColour(QColor(0, 0, 139));
    installEventFilter(this);
}

void LinkLabel::addTwin(QWidget* icon)
{
    icon->installEventFilter(this);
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
        setColour(QColor(255, 165, 0));
    } else if (event->type() == QEvent::MouseButtonRelease) {
        setColour(QColor(0, 0, 139));
        emit clicked();
        return watched != this;  // the twin does nothing of its own
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace motrivo
