#pragma once
// Writes a whole program folder of made-up workshop data: the registers, the
// warehouse, the fleet, the year archives of the documents and the settings
// files, through the program's own record codec, archives and INI writer.
// The same seed gives the same bytes; the benchmarks and the scale tests run
// on it.
#include <QString>
#include <QStringList>

#include <span>

namespace motrivo {

class RecordLayout;

struct DataGenOptions {
    QString folder;  // written into; created when missing
    quint64 seed = 1;
    double scale = 1.0;   // 1 is twenty years of a busy workshop
    int lastYear = 2026;  // the year archives run up to this one
    int years = 20;
};

// One section of the folder. A section whose record layout the program does
// not have yet has no layout and no fill, and is passed over: it gains them
// in one row once its layout stands.
struct DataSection {
    const char* name;
    const char* file;  // an archive name, or the year archives' extension (".lav")
    bool perYear;      // one archive a year, file named year + extension
    int records;       // at scale 1, over all years for a year archive
    const RecordLayout& (*layout)();
    // Fills record number index (0-based, counted within the year for a
    // year archive) of the section; year is 0 outside the year archives.
    void (*fill)(class Record& record, class DataRandom& random, int year, int index);
};

std::span<const DataSection> DataSections();

// The archive files section writes, as names in the folder.
QStringList DataSectionFiles(const DataSection& section, const DataGenOptions& options);
// Records a section gets in one archive at the options' scale.
int DataSectionRecords(const DataSection& section, const DataGenOptions& options);

// Writes every section with a layout, "Numerazione.ini" and "Quintaris.ini".
// Existing archives are replaced. Throws ArchiveError or IniError.
void GenerateData(const DataGenOptions& options);

// A small deterministic generator (splitmix64): the same numbers on every
// platform and library, unlike the standard distributions.
class DataRandom {
public:
    explicit DataRandom(quint64 seed) : m_state(seed) {}
    quint64 next();
    int below(int n);                // 0 .. n-1
    int between(int low, int high);  // low .. high
    bool chance(int percent);
    QString digits(int count);
    // An amount with a decimal comma and two decimals, from low to high euros.
    QString amount(int low, int high);

private:
    quint64 m_state;
};

}  // namespace motrivo
