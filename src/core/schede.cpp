/*
 * Builds each record layout once, from its field table on the first call, and returns that one
 * instance.
 */
#include "schede.h"

namespace motrivo {

const RecordLayout& TSchedaCliente()
{
    static const RecordLayout layout(TSchedaClienteFields);
    return layout;
}

const RecordLayout& TSchedaFornitore()
{
    static const RecordLayout layout(TSchedaFornitoreFields);
    return layout;
}

}  // namespace motrivo
