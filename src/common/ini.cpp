/*
 * Reads a settings file into sections, each a list of lines that keep their text as read, so a
 * save writes untouched lines back unchanged. The first section has no header: it holds the lines
 * before any "[...]", and find and sections skip it. load decodes Windows-1252, splits on LF and
 * drops a trailing CR. setValue changes or inserts one entry, and toBytes rebuilds the text with
 * CRLF and encodes it again. IniRead and IniWrite load the whole file on every call.
 */
#include "ini.h"

#include "cp1252.h"
#include "text.h"

#include <QFile>
#include <QSaveFile>

namespace motrivo {
namespace {
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
}  // namespace

IniFile IniFile::load(const QString& path)
{
    IniFile ini;
    // The nameless leading section exists even for a missing file, so every later line has a
    // section to go into.
    ini.m_sections.append(Section{});
    QFile file(path);
    if (!file.exists())
        return ini;
    if (!file.open(QIODevice::ReadOnly))
        throw IniError("cannot read " + path.toStdString());
    const QString text = FromCp1252(file.readAll());
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString t = Trim(line);
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            // Only the trimmed name is kept, so "[ Clienti ]" is written back as "[Clienti]". A
            // repeated header makes a second section that find never reaches.
            ini.m_sections.append(Section{Trim(t.mid(1, t.size() - 2)), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // A line starting with "=" or a trimmed line starting with ";" stays plain text. "  Nome =
        // Rossi " gives name "Nome" and value "Rossi" but keeps its raw text.
        if (eq > 0 && !t.startsWith(u';'))
            ini.m_sections.last().lines.append(Line{line, Trim(line.left(eq)), Trim(line.mid(eq + 1))});
        else
            ini.m_sections.last().lines.append(Line{line, {}, {}});
    }
    // A final line break leaves one empty line behind; drop it.
    Section& last = ini.m_sections.last();
    // The split leaves an empty piece after a final '\n'.
    if (!last.lines.isEmpty() && last.lines.last().name.isEmpty() && last.lines.last().text.isEmpty())
        last.lines.removeLast();
    return ini;
}

IniFile::Section* IniFile::find(const QString& section)
{
    // Starts at 1 to skip the nameless leading section.
    for (qsizetype i = 1; i < m_sections.size(); ++i)
        if (sameName(m_sections[i].name, section))
            return &m_sections[i];
    return nullptr;
}

const IniFile::Section* IniFile::find(const QString& section) const
{
    return const_cast<IniFile*>(this)->find(section);
}

QString IniFile::value(const QString& section, const QString& name) const
{
    if (const Section* s = find(section))
        for (const Line& l : s->lines)
            if (!l.name.isEmpty() && sameName(l.name, name))
                return l.value;
    return QString();
}

void IniFile::setValue(const QString& section, const QString& name, const QString& value)
{
    if (m_sections.isEmpty())
        m_sections.append(Section{});
    Section* s = find(section);
    if (!s) {
        m_sections.append(Section{section, {}});
        s = &m_sections.last();
    }
    for (Line& l : s->lines) {
        if (!l.name.isEmpty() && sameName(l.name, name)) {
            l.value = value;
            // Clearing the raw text makes toBytes write "name=value", so the original spacing
            // around '=' is lost.
            l.text.clear();
            return;
        }
    }
    // New entries go after the section's last entry, before trailing blank lines.
    qsizetype at = s->lines.size();
    // With lines [A=1, B=2, "", ""], at ends at 2, so the new entry goes after B and the blank
    // separator stays before the next header.
    while (at > 0 && s->lines[at - 1].name.isEmpty() && Trim(s->lines[at - 1].text).isEmpty())
        --at;
    s->lines.insert(at, Line{{}, name, value});
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (qsizetype i = 1; i < m_sections.size(); ++i)
        names << m_sections[i].name;
    return names;
}

QByteArray IniFile::toBytes() const
{
    QString out;
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        const Section& s = m_sections[i];
        if (i > 0)
            out += u'[' + s.name + QStringLiteral("]\r\n");
        for (const Line& l : s.lines)
            out += (!l.name.isEmpty() && l.text.isEmpty() ? l.name + u'=' + l.value : l.text) + QStringLiteral("\r\n");
    }
    return ToCp1252(out);
}

void IniFile::save(const QString& path) const
{
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves the old file and
    // throws.
    if (!file.open(QIODevice::WriteOnly) || file.write(toBytes()) < 0 || !file.commit())
        throw IniError("cannot write " + path.toStdString());
}

QString IniRead(const QString& path, const QString& section, const QString& name)
{
    return IniFile::load(path).value(section, name);
}

void IniWrite(const QString& path, const QString& section, const QString& name, const QString& value)
{
    // A missing file starts empty, and save then creates it. An unreadable file throws before
    // anything is written.
    IniFile ini = IniFile::load(path);
    ini.setValue(section, name, value);
    ini.save(path);
}

}  // namespace motrivo
