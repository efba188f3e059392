/*
 * Builds the equipment layout on the first call and returns that same instance afterward.
 */
#include "schedaattrezzatura.h"

namespace motrivo {

const RecordLayout& TSchedaAttrezzatura()
{
    static const RecordLayout layout(TSchedaAttrezzaturaFields);
    return layout;
}

}  // namespace motrivo
