/*
 * Passes the link unchanged to seam().openUrl, with no checks here.
 */
#include "desktop.h"

#include "seam.h"

namespace motrivo {

void TMisc::Open(const QUrl& target)
{
    seam().openUrl(target);
}

}  // namespace motrivo
