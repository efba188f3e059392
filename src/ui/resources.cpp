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
}  // namespace motrivo
