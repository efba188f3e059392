/*
 * Builds the quote and invoice layout and the DDT layout, each on its first call, and returns the
 * same instance afterward.
 */
#include "schedadocumento.h"

namespace motrivo {

const RecordLayout& TSchedaDocumento()
{
    static const RecordLayout layout(TSchedaDocumentoFields);
    return layout;
}

const RecordLayout& TSchedaDDT()
{
    static const RecordLayout layout(TSchedaDDTFields);
    return layout;
}

}  // namespace motrivo
