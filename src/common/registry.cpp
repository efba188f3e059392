/*
 * Keeps one window per class name. A factory registered with add runs the first time get asks for
 * its name, and the window it builds is cached; put caches a window that is already built. Cached
 * windows are held through QPointer, so a window deleted elsewhere reads as null. windows() hands
 * out the one shared registry, and ShowInstead uses it to swap the visible window.
 */
#include "registry.h"

namespace motrivo {

void WindowRegistry::add(const QString& className, Factory factory)
{
    m_factories.insert(className, std::move(factory));
}

void WindowRegistry::put(const QString& className, QWidget* window)
{
    m_windows.insert(className, window);
}

QWidget* WindowRegistry::get(const QString& className)
{
    // A cached window that has since been deleted comes back null here, so the factory builds a
    // fresh one.
    if (QWidget* w = m_windows.value(className))
        return w;
    const auto factory = m_factories.constFind(className);
    if (factory == m_factories.constEnd())
        return nullptr;
    QWidget* w = (*factory)();
    m_windows.insert(className, w);
    return w;
}

bool WindowRegistry::isCreated(const QString& className) const
{
    return !m_windows.value(className).isNull();
}

bool WindowRegistry::has(const QString& className) const
{
    return m_factories.contains(className) || isCreated(className);
}

void WindowRegistry::clear()
{
    // The windows are deleted only after both maps are emptied.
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

void ShowInstead(const QString& className, QWidget* current)
{
    // An unknown name shows nothing, but current is still hidden.
    if (QWidget* w = windows().get(className))
        w->show();
    if (current)
        current->hide();
}

}  // namespace motrivo
