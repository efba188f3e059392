/*
 * Builds a priced document editor on a temporary program folder with a recording seam, then gives
 * tests short ways to read and fill controls, click, collect the boxes shown and see which
 * item-line pages are visible. takeMessage keeps a read position in the seam's messages, so each
 * call returns only the ones recorded since the previous call.
 */
#include "pricedsession.h"

#include "editortests.h"
#include "fixtures.h"

#include "ui/controls.h"
#include "core/schedadocumento.h"
#include "core/text.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace motrivo::test {

const QStringList kPricedTotals{"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"};

PricedSession::PricedSession(const QDateTime& clock, const Factory& make,
                             const QList<std::pair<QString, QByteArray>>& files,
                             const std::function<void(DocumentEditor*)>& prepare)
{
    // Installed first because path() builds file names from the seam's folder, and the files below
    // are written through it.
    m_seam = RecordingSeam::install(m_dir.path());
    m_seam->clock = clock;
    for (const auto& [name, bytes] : files)
        if (!bytes.isEmpty())
            WriteFile(path(name), bytes);
    m_editor.reset(make());
    if (prepare)
        prepare(m_editor.get());
    // A window that does not become active only warns; the session is kept, and the test goes on
    // to its own checks.
    if (!showAgain())
        qWarning("the editor did not become active");
}

PricedSession::~PricedSession() = default;

bool PricedSession::showAgain()
{
    m_editor->show();
    QApplication::setActiveWindow(m_editor.get());
    return QTest::qWaitForWindowActive(m_editor.get());
}

QString PricedSession::text(const QString& control) const
{
    return ControlText(m_editor.get(), control);
}

QStringList PricedSession::texts(const QStringList& controls) const
{
    QStringList out;
    for (const QString& c : controls)
        out << text(c);
    return out;
}

bool PricedSession::click(const QString& control)
{
    return Click(m_editor.get(), control);
}

void PricedSession::fill(const QString& control, const QString& typed)
{
    auto* edit = ControlAs<QLineEdit>(m_editor.get(), control);
    // QVERIFY2 returns from fill when the control is not a line edit, so nothing is typed.
    QVERIFY2(edit, qPrintable(control));
    edit->setFocus();
    // Selecting all first makes the typed text replace what the field held.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Tab);
}

QString PricedSession::takeMessage()
{
    // With three messages recorded and m_seen at 1, mid returns the last two and m_seen becomes 3.
    const QVector<RecordingSeam::Message> fresh = m_seam->messages.mid(m_seen);
    m_seen = m_seam->messages.size();
    QStringList shown;
    for (const RecordingSeam::Message& m : fresh)
        shown << KindName(m.kind) + QStringLiteral(": ") + m.text;
    return shown.join(u'\n');
}

QString PricedSession::focused() const
{
    return FocusedControl() ? FocusedControl()->objectName() : QString();
}

QString PricedSession::page() const
{
    QStringList shown;
    // With pages 2 and 3 visible, the result is "grpPage02,grpPage03".
    for (int k = 1; k <= 6; ++k)
        if (Control(m_editor.get(), QStringLiteral("grpPage") + TwoDigits(k))->isVisible())
            shown << QStringLiteral("grpPage") + TwoDigits(k);
    return shown.join(u',');
}

QString Line(const char* column, int n)
{
    return QLatin1String(column) + TwoDigits(n);
}

}  // namespace motrivo::test
