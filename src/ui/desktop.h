#pragma once
// The one routine that hands a file, web address or mail draft to the
// desktop. Callers build the link as a QUrl (QUrl::fromLocalFile for files,
// QUrlQuery for queries) so that nothing in a name or an address is taken
// for part of the command.
#include <QUrl>

namespace motrivo {

class TMisc {
public:
    static void Open(const QUrl& target);
};

}  // namespace motrivo
