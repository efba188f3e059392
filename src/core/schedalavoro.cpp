/*
 * Builds the job-card layout on the first call and returns that same instance afterward.
 */
#include "schedalavoro.h"

namespace motrivo {

const RecordLayout& TSchedaLavoro()
{
    static const RecordLayout layout(TSchedaLavoroFields);
    return layout;
}

}  // namespace motrivo
