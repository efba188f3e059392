#pragma once
// Settings files: "[Section]" then "Name=Value" lines, Windows-1252, CRLF.
// Section and name lookup ignore case; a missing file, section or entry
// reads as the empty text; writing keeps every other line in its place.
#include <QString>
#include <QStringList>
#include <QVector>

#include <stdexcept>

namespace motrivo {

class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    // A missing file gives an empty document; one that exists but cannot be
    // read throws IniError.
    static IniFile load(const QString& path);

    QString value(const QString& section, const QString& name) const;
    void setValue(const QString& section, const QString& name, const QString& value);
    QStringList sections() const;

    // Written through a temporary file and renamed; throws IniError.
    void save(const QString& path) const;
    QByteArray toBytes() const;

private:
    struct Line {
        QString text;   // the line as read, for lines that are not entries
        QString name;   // empty for lines that are not entries
        QString value;
    };
    struct Section {
        QString name;  // empty for lines before the first section
        QVector<Line> lines;
    };
    Section* find(const QString& section);
    const Section* find(const QString& section) const;

    QVector<Section> m_sections;
};

// One-entry conveniences for the commands that read or write a single value.
QString IniRead(const QString& path, const QString& section, const QString& name);
void IniWrite(const QString& path, const QString& section, const QString& name, const QString& value);

}  // namespace motrivo
