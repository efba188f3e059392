#pragma once
// The long-lived windows, each created once when first needed and reached by
// its class name. src/app fills it with factories; tests may put stand-ins.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace motrivo {

class WindowRegistry {
public:
    using Factory = std::function<QWidget*()>;

    void add(const QString& className, Factory factory);
    // Places an existing window (a test's stand-in) under the class name.
    void put(const QString& className, QWidget* window);
    // The single instance, created on first use; nullptr for an unknown name.
    // A class name may carry its namespace ("motrivo::TfrmClienti").
    QWidget* get(const QString& className);
    template <class T>
    T* get() { return qobject_cast<T*>(get(QString::fromLatin1(T::staticMetaObject.className()))); }
    bool isCreated(const QString& className) const;
    bool has(const QString& className) const;
    // Deletes every window created so far and forgets every factory.
    void clear();

private:
    static QString key(const QString& className);
    QHash<QString, Factory> m_factories;
    QHash<QString, QPointer<QWidget>> m_windows;
};

WindowRegistry& windows();

// The dialogs a section opens from a section above it (the customer editor's
// vehicle picker), each opener under its dialog's class name. src/app fills
// the table as it fills the registry, so that the lower section names the
// dialog without including anything of the section above.
class DialogOpeners {
public:
    using Opener = std::function<void(QWidget* owner, const QString& callerTag)>;
    void add(const QString& className, Opener opener);
    // Runs the dialog's opener; false when none is registered.
    bool open(const QString& className, QWidget* owner, const QString& callerTag) const;

private:
    QHash<QString, Opener> m_openers;
};

DialogOpeners& dialogs();

// Shows a long-lived window and hides the one that asked for it.
void ShowInstead(const QString& className, QWidget* current);

}  // namespace motrivo
