#pragma once
// Settings files: "[Section]" then "Name=Value" lines, Windows-1252, CRLF.
// Section and name lookup ignore case; a missing file, section or entry
// reads as the empty text; writing keeps every other line in its place.
// A UTF-8 byte-order mark in front of the file is passed over.
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <stdexcept>

namespace motrivo {

class IniError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class IniFile {
public:
    // A missing file gives an empty document; one that exists but cannot be
    // read, or is far larger than any settings file, throws IniError.
    static IniFile load(const QString& path);
    // The document the bytes of a settings file hold.
    static IniFile fromBytes(QByteArray bytes);

    QString value(const QString& section, const QString& name) const;
    // A line break in value (CR, LF or both) is stored as one blank.
    void setValue(const QString& section, const QString& name, const QString& value);
    QStringList sections() const;

    // Written through a temporary file, synced and renamed; throws IniError.
    // Another desk may write the same file: writers go through IniUpdate.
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

// The one way to change a settings file that another desk may be changing
// too: under an exclusive lock on the file, reads it afresh through the
// opening that holds the lock, lets change alter it and saves it, so each
// writer keeps the others' entries. No other opening of the file is made
// before the new file is in place: where a lock belongs to the process, as on
// a network share, closing any opening of the file lets go of it. A file that
// cannot be locked, read or written throws IniError and stays as it was (a
// missing one stays missing). change must not read or write the file itself.
void IniUpdate(const QString& path, const std::function<void(IniFile&)>& change);

// One-entry conveniences for the commands that read or write a single value.
QString IniRead(const QString& path, const QString& section, const QString& name);
void IniWrite(const QString& path, const QString& section, const QString& name, const QString& value);

}  // namespace motrivo
