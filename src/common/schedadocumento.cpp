/*
 * Builds the document record layout once, on first use, and shares it.
 */
#include "schedadocumento.h"

namespace motrivo {

const RecordLayout& TSchedaDocumento()
{
    static const RecordLayout layout(TSchedaDocumentoFields);
    return layout;
}

}  // namespace motrivo
