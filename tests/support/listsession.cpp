/*
 * Scripts the user's part in modal dialogs and list windows. OnActiveDialog registers a hook on
 * the seam that activates the next modal dialog, runs the session on it, and returns the dialog's
 * own result as the modal's outcome. ClickRow and DoubleClickRow aim at the centre of a row of
 * lstRecords. StandInWindow builds plain widgets in place of long-lived windows, and
 * StandInDifference later compares what picks wrote into them.
 */
#include "listsession.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "ui/registry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace motrivo::test {

void OnActiveDialog(RecordingSeam* seam, std::function<void(QDialog*)> session)
{
    seam->onModal([session = std::move(session)](QDialog* d) {
        d->activateWindow();
        // A dialog that does not become active only raises a warning; the session still runs.
        if (!QTest::qWaitForWindowActive(d))
            qWarning("the dialog did not become active");
        session(d);
        // Whatever the session left through accept, reject or done becomes the modal's result.
        return d->result();
    });
}

void OnListWindow(RecordingSeam* seam, std::function<void(ListWindow*)> session)
{
    // qobject_cast gives null when the dialog is not a ListWindow, and the session receives that
    // null.
    OnActiveDialog(seam, [session = std::move(session)](QDialog* d) { session(qobject_cast<ListWindow*>(d)); });
}

void ClickRow(QWidget* window, int row)
{
    auto* list = ControlAs<QListWidget>(window, QStringLiteral("lstRecords"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

void DoubleClickRow(QWidget* window, int row)
{
    auto* list = ControlAs<QListWidget>(window, QStringLiteral("lstRecords"));
    list->setCurrentRow(row);
    const QPoint at = list->visualItemRect(list->item(row)).center();
    // The first click of the pair selects, the second arrives as a double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

QWidget* StandInWindow(const QStringList& controls, const QString& text)
{
    // The caller owns the returned window, and every control is created as its child.
    auto* window = new QWidget;
    for (const QString& name : controls) {
        QWidget* c = nullptr;
        if (name.startsWith(QLatin1String("chk")))
            c = new QCheckBox(window);
        else if (name.startsWith(QLatin1String("lbl")) || name.startsWith(QLatin1String("mem")))
            c = new QLabel(text, window);
        else
            c = new QLineEdit(text, window);
        c->setObjectName(name);
    }
    return window;
}

QString StandInDifference(const QStringList& targets, const QStringList& controls, const QString& window,
                          const QStringList& writes, const QString& untouched)
{
    QHash<QString, QString> expected;
    for (const QString& w : writes)
        expected.insert(w.section(u'=', 0, 0), w.section(u'=', 1));
    for (const QString& w : targets) {
        QWidget* target = windows().get(w);
        for (const QString& name : controls) {
            // Controls not named in writes, and every control of the other targets, must hold
            // untouched.
            const QString want = w == window ? expected.value(name, untouched) : untouched;
            const QString shown = WidgetText(Control(target, name));
            if (shown != want)
                return QStringLiteral("%1.%2: \"%3\", expected \"%4\"").arg(w, name, shown, want);
        }
    }
    return QString();
}

}  // namespace motrivo::test
