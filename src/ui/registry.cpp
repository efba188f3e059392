/*
 * Holds the long-lived windows by class name with any namespace stripped. Each window is made by
 * its factory on the first get and kept behind a guarded pointer. Dialog openers sit in a second
 * table keyed by the exact name given. Each table is one static instance, reached through
 * windows() or dialogs().
 */
#include "registry.h"

namespace motrivo {

QString WindowRegistry::key(const QString& className)
{
    // A class's meta-object names it with its namespace ("motrivo::TfrmClienti");
    // openers name it bare. Both reach the same window.
    const qsizetype colons = className.lastIndexOf(QLatin1String("::"));
    // "motrivo::TfrmClienti" has its last :: at index 7, so mid(9) gives "TfrmClienti". A bare
    // name comes back unchanged.
    return colons < 0 ? className : className.mid(colons + 2);
}

void WindowRegistry::add(const QString& className, Factory factory)
{
    // A second add under the same name replaces the earlier factory.
    m_factories.insert(key(className), std::move(factory));
}

void WindowRegistry::put(const QString& className, QWidget* window)
{
    m_windows.insert(key(className), window);
}

QWidget* WindowRegistry::get(const QString& className)
{
    const QString k = key(className);
    // The QPointer reads null once its window has been deleted, so a later get builds the window
    // afresh from the factory.
    if (QWidget* w = m_windows.value(k))
        return w;
    const auto factory = m_factories.constFind(k);
    if (factory == m_factories.constEnd())
        return nullptr;
    QWidget* w = (*factory)();
    m_windows.insert(k, w);
    return w;
}

bool WindowRegistry::isCreated(const QString& className) const
{
    return !m_windows.value(key(className)).isNull();
}

bool WindowRegistry::has(const QString& className) const
{
    return m_factories.contains(key(className)) || isCreated(className);
}

void WindowRegistry::clear()
{
    // Copied first and both tables emptied, so the tables are already empty while the windows are
    // destroyed.
    const auto created = m_windows.values();
    m_windows.clear();
    m_factories.clear();
    for (const QPointer<QWidget>& w : created)
        delete w.data();
}

WindowRegistry& windows()
{
    static WindowRegistry registry;
    return registry;
}

void DialogOpeners::add(const QString& className, Opener opener)
{
    m_openers.insert(className, std::move(opener));
}

bool DialogOpeners::open(const QString& className, QWidget* owner, const QString& callerTag) const
{
    const auto opener = m_openers.constFind(className);
    if (opener == m_openers.constEnd()) {
        qWarning("no opener registered for %s", qPrintable(className));
        return false;
    }
    (*opener)(owner, callerTag);
    return true;
}

DialogOpeners& dialogs()
{
    static DialogOpeners table;
    return table;
}

void ShowInstead(const QString& className, QWidget* current)
{
    // Hiding the asking window without a window to show would leave the user
    // with nothing on screen.
    QWidget* w = windows().get(className);
    if (!w)
        return;
    w->show();
    // When the asked-for window is the current one, it is shown and not hidden again.
    if (current && current != w)
        current->hide();
}

}  // namespace motrivo
