// A settings file of any bytes: read, every section and entry looked up,
// one entry set, written back. What is written reads back to the same bytes,
// and the entry set reads as set.
#include "fuzzcommon.h"

#include "common/ini.h"

using namespace motrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    IniFile ini = IniFile::load(fuzz::WriteScratch(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    const QStringList sections = ini.sections();
    for (const QString& s : sections)
        ini.value(s, QStringLiteral("Nome"));
    const QByteArray bytes = ini.toBytes();
    FUZZ_CHECK(IniFile::load(fuzz::WriteScratch(bytes)).toBytes() == bytes);

    const QString section = sections.isEmpty() ? QStringLiteral("Dati") : sections.first();
    ini.setValue(section, QStringLiteral("Chiave"), QStringLiteral("valore"));
    FUZZ_CHECK(ini.value(section, QStringLiteral("Chiave")) == QStringLiteral("valore"));
    return 0;
}
