/*
 * Registers the compiled-in resources through a function outside the namespace, where
 * Q_INIT_RESOURCE must be used.
 */
#include "resources.h"

#include <QtGlobal>

static void initMotrivoResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace motrivo {
void InitResources()
{
    initMotrivoResources();
}

QString IconPath(const char* name)
{
    return QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name));
}
}  // namespace motrivo
