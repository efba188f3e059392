#include "fixtures.h"

#include "common/controls.h"

#include <QAbstractButton>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace motrivo::test {

QByteArray ReadFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

void Type(QWidget* window, const QString& control, const QString& text)
{
    QWidget* w = Control(window, control);
    if (!w)
        qFatal("no control %s", qPrintable(control));
    w->setFocus();
    TypeKeys(w, text);
}

void TypeKeys(QWidget* field, const QString& text)
{
    for (QChar c : text) {
        const Qt::Key code = c.unicode() < 0x80 ? QTest::asciiToKey(char(c.unicode()))
                                                : Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, field, code, QString(c), Qt::NoModifier);
    }
}

void Click(QWidget* window, const QString& control)
{
    QWidget* w = Control(window, control);
    if (!w)
        qFatal("no control %s", qPrintable(control));
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else
        QTest::mouseClick(w, Qt::LeftButton);
}

QString PdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace motrivo::test
