/*
 * Drives widgets as a user would and reads results back. Every typed or clicked control first
 * passes Reachable, which fails the test at the caller's source location when the control is
 * missing, hidden or disabled. TypeKeys sends one key event per character, and Type and Retype
 * both rely on it. PDF text and metadata come from the external pdftotext and pdfinfo tools.
 * OpenFromMainMenu and ClickForHelp depend on the window registry and on the installed recording
 * seam.
 */
#include "fixtures.h"

#include "recordingseam.h"

#include "app/startup.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "ui/windownames.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <QWidget>

namespace motrivo::test {

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file yields an empty array, which callers cannot tell apart from an
    // empty file.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failed open writes nothing and reports nothing.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

namespace {

// The named control when a user could reach it; otherwise the test fails
// where the helper was called.
QWidget* Reachable(QWidget* window, const QString& control, const std::source_location& where)
{
    QWidget* w = Control(window, control);
    // The checks run in this order, so a control that is missing is reported as missing before its
    // visibility or enabled state is asked.
    const char* fault = !w ? "missing" : !w->isVisible() ? "hidden" : !w->isEnabled() ? "disabled" : nullptr;
    if (!fault)
        return w;
    QTest::qFail(qPrintable(QStringLiteral("control %1 is %2: a user could not reach it")
                                .arg(control, QLatin1String(fault))),
                 where.file_name(), int(where.line()));
    // This is reached only after qFail has recorded the failure; callers stop on the null.
    return nullptr;
}

}  // namespace

bool Type(QWidget* window, const QString& control, const QString& text, std::source_location where)
{
    QWidget* w = Reachable(window, control, where);
    if (!w)
        return false;
    w->setFocus();
    TypeKeys(w, text);
    return true;
}

void TypeKeys(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        // ASCII characters map to their Qt key code. Other characters use their upper-cased code
        // point as the key (for 'è', key È), while the event text carries the character itself, so
        // the field receives it unchanged.
        const Qt::Key code = c.unicode() < 0x80 ? QTest::asciiToKey(char(c.unicode()))
                                                : Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, field, code, QString(c), Qt::NoModifier);
    }
}

void Retype(QWidget* window, const QString& control, const QString& text, std::source_location where)
{
    QWidget* w = Reachable(window, control, where);
    auto* edit = qobject_cast<QLineEdit*>(w);
    // A combo's line edit takes the place of the control; a non-editable combo has none, so
    // nothing is erased or typed.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        edit = combo->lineEdit();
    if (!edit)
        return;
    edit->setFocus();
    // The cursor goes to the end so that each Backspace removes one character from the right. The
    // count is read once, before deleting starts.
    edit->end(false);
    for (qsizetype left = edit->text().size(); left > 0; --left)
        QTest::keyClick(edit, Qt::Key_Backspace);
    TypeKeys(edit, text);
}

bool Click(QWidget* window, const QString& control, std::source_location where)
{
    QWidget* w = Reachable(window, control, where);
    if (!w)
        return false;
    // Buttons use click(), which emits their clicked signal directly; other widgets get a real
    // left mouse click at their centre.
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else
        QTest::mouseClick(w, Qt::LeftButton);
    return true;
}

QString PdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // Waits up to 30 seconds. If the tool cannot start or has not finished, the text read is empty
    // or partial.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QMap<QString, QString> ReadPdfInfo(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished(30000);
    QMap<QString, QString> info;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        // A colon at position zero or no colon skips the line. The value is what follows the first
        // colon, so 'Title: a: b' gives 'a: b'.
        if (colon > 0)
            info.insert(line.left(colon), line.mid(colon + 1).simplified());
    }
    return info;
}

bool OpenFromMainMenu(const QString& tile, const QString& window)
{
    RegisterWindows();
    QWidget* mainMenu = windows().get(QLatin1String(kTfrmAvvio));
    mainMenu->show();
    // The && short-circuits: when the tile cannot be clicked, the named window is not looked up.
    return Click(mainMenu, tile) && windows().get(window)->isVisible() && !mainMenu->isVisible();
}

HelpShown ClickForHelp(QWidget* window, const QString& control, std::source_location where)
{
    HelpShown shown;
    // The hook must be registered before the click, since the click opens the help dialog modally;
    // the dialog is read and then rejected.
    RecordingSeam::installed()->onModal([&shown](QDialog* d) {
        shown.title = ControlText(d, QStringLiteral("lblTitolo"));
        const QString text = ControlAs<QPlainTextEdit>(d, QStringLiteral("txtGuida"))->toPlainText();
        // Carriage returns are dropped first so that paragraphs split on blank lines for both CRLF
        // and LF memos; 'a\r\n\r\nb' gives ['a', 'b'].
        shown.paragraphs = QString(text).remove(u'\r').split(QStringLiteral("\n\n"));
        return int(QDialog::Rejected);
    });
    Click(window, control, where);
    return shown;
}

QString PictureFault(QWidget* window, const QString& name)
{
    QWidget* w = Control(window, name);
    if (!w)
        return name + QStringLiteral(" is not there");
    if (!w->isVisible())
        return name + QStringLiteral(" is not shown");
    QImage drawn;
    if (auto* label = qobject_cast<QLabel*>(w))
        drawn = label->pixmap().toImage();
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
        drawn = button->icon().pixmap(button->iconSize()).toImage();
    if (drawn.isNull())
        return name + QStringLiteral(" holds no picture");
    // Any pixel with non-zero alpha counts as drawn, and the scan stops at the first one.
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qAlpha(drawn.pixel(x, y)) != 0)
                return QString();
    return name + QStringLiteral(" is drawn from nothing");
}

}  // namespace motrivo::test
