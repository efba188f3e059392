/*
 * Maps the issuer section's entries to a list of texts and back, in IssuerEntries order; storing
 * runs inside IniUpdate, so the file is locked and read afresh before any entry changes.
 */
#include "issuerblock.h"

#include "ini.h"
#include "text.h"

namespace motrivo {

QStringList ReadIssuerBlock(const QString& iniPath)
{
    const IniFile ini = IniFile::load(iniPath);
    QStringList texts;
    for (const IssuerEntry& e : IssuerEntries)
        texts.append(ini.value(QLatin1String(kIssuerSection), QString::fromUtf8(e.entry)));
    return texts;
}

void StoreIssuerBlock(const QString& iniPath, const QStringList& texts)
{
    IniUpdate(iniPath, [&](IniFile& ini) {
        for (std::size_t i = 0; i < IssuerEntries.size(); ++i)
            ini.setValue(QLatin1String(kIssuerSection), QString::fromUtf8(IssuerEntries[i].entry),
                         Trim(texts.value(qsizetype(i))));
    });
}

}  // namespace motrivo
