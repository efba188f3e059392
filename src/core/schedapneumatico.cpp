/*
 * Builds the tyre-storage layout on the first call and returns that same instance afterward.
 */
#include "schedapneumatico.h"

namespace motrivo {

const RecordLayout& TSchedaPneumatico()
{
    static const RecordLayout layout(TSchedaPneumaticoFields);
    return layout;
}

}  // namespace motrivo
