// A settings file of any bytes: read, every section and entry looked up,
// one entry set, written back. What is written reads back to the same bytes,
// and the entry set reads as set; a value of the input's own bytes, line
// breaks and all, adds no section to the file.
#include "fuzzcommon.h"

#include "core/cp1252.h"
#include "core/ini.h"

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

    const QStringList before = ini.sections();
    ini.setValue(section, QStringLiteral("Testo"),
                 FromCp1252(QByteArray(reinterpret_cast<const char*>(data), qsizetype(qMin<size_t>(size, 200)))));
    FUZZ_CHECK(IniFile::load(fuzz::WriteScratch(ini.toBytes())).sections() == before);
    return 0;
}
