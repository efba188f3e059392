#include "workshopscreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryFile>
#include <QTest>
#include <QWidget>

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

namespace {

QString Name(const QWidget* w)
{
    return w->objectName() + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className())
        + QStringLiteral(")");
}

QString SizeText(QSize s)
{
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

QString TextFault(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            return label->height() < needed ? QStringLiteral("%1 is %2 high for its wrapped text of %3")
                                                  .arg(Name(w))
                                                  .arg(label->height())
                                                  .arg(needed)
                                            : QString();
        }
        const QSize needed = label->fontMetrics().size(0, label->text());
        const QSize room = label->contentsRect().size();
        return room.width() < needed.width() || room.height() < needed.height()
            ? QStringLiteral("%1 is %2 for its text \"%3\" of %4")
                  .arg(Name(w), SizeText(room), label->text(), SizeText(needed))
            : QString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        const int needed = button->minimumSizeHint().width();
        return button->width() < needed
            ? QStringLiteral("%1 is %2 wide for its caption of %3").arg(Name(w)).arg(button->width()).arg(needed)
            : QString();
    }
    return {};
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
                          .arg(Name(w))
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
    return faults + ControlFaults(window, QStringLiteral("in the area: "));
}

}  // namespace motrivo::test
