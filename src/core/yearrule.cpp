/*
 * Checks a year text as exactly four ASCII digits, and builds year-archive paths only from such a
 * text.
 */
#include "yearrule.h"

#include "text.h"

namespace motrivo {

bool IsYearText(const QString& text)
{
    return text.size() == 4 && IsAllDigits(text);
}

QString YearArchivePath(const QString& folder, const QString& year, const QString& extension)
{
    return IsYearText(year) ? folder + year + extension : QString();
}

}  // namespace motrivo
