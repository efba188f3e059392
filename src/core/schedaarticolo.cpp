/*
 * Builds the article layout on the first call and returns that same instance afterward.
 */
#include "schedaarticolo.h"

namespace motrivo {

const RecordLayout& TSchedaArticolo()
{
    static const RecordLayout layout(TSchedaArticoloFields);
    return layout;
}

}  // namespace motrivo
