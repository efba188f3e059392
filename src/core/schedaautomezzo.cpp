/*
 * Builds the vehicle layout on the first call and returns that same instance afterward.
 */
#include "schedaautomezzo.h"

namespace motrivo {

const RecordLayout& TSchedaAutomezzo()
{
    static const RecordLayout layout(TSchedaAutomezzoFields);
    return layout;
}

}  // namespace motrivo
