#include "ini.h"

#include "cp1252.h"
#include "fileaccess.h"
#include "filelock.h"
#include "text.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace motrivo {
namespace {
bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The program writes a few kilobytes at most into a settings file; a file of
// more than this is none of its own.
constexpr qint64 kLargestSettingsFile = 1 << 20;

// An editor that saves the file as UTF-8 may put this mark in front of the
// first section, whose name would then not match.
const QByteArray kByteOrderMark("\xEF\xBB\xBF");

// A value stays on its line: a break inside it would start a section or an
// entry of its own.
QString OneLine(QString value)
{
    value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    value.replace(u'\r', u' ');
    value.replace(u'\n', u' ');
    return value;
}

// The bytes of the settings file open as fd, never more than a settings file
// can hold: a damaged file of gigabytes is refused at once instead of read at
// any cost.
QByteArray SettingsBytes(int fd, const QString& path)
{
    QByteArray bytes;
    if (!ReadWhole(fd, kLargestSettingsFile, bytes))
        throw IniError("cannot read " + path.toStdString());
    return bytes;
}
}  // namespace

IniFile IniFile::load(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return fromBytes({});
    if (!OpenFile(file, QIODevice::ReadOnly))
        throw IniError("cannot read " + path.toStdString());
    return fromBytes(SettingsBytes(file.handle(), path));
}

IniFile IniFile::fromBytes(QByteArray bytes)
{
    IniFile ini;
    ini.m_sections.append(Section{});
    while (bytes.startsWith(kByteOrderMark))
        bytes.remove(0, kByteOrderMark.size());
    const QString text = FromCp1252(bytes);
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString t = Trim(line);
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            ini.m_sections.append(Section{Trim(t.mid(1, t.size() - 2)), {}});
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && !t.startsWith(u';'))
            ini.m_sections.last().lines.append(Line{line, Trim(line.left(eq)), Trim(line.mid(eq + 1))});
        else
            ini.m_sections.last().lines.append(Line{line, {}, {}});
    }
    // A final line break leaves one empty line behind; drop it.
    Section& last = ini.m_sections.last();
    if (!last.lines.isEmpty() && last.lines.last().name.isEmpty() && last.lines.last().text.isEmpty())
        last.lines.removeLast();
    return ini;
}

IniFile::Section* IniFile::find(const QString& section)
{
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

void IniFile::setValue(const QString& section, const QString& name, const QString& text)
{
    const QString value = OneLine(text);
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
            l.text.clear();
            return;
        }
    }
    // New entries go after the section's last entry, before trailing blank lines.
    qsizetype at = s->lines.size();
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
    OutputFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toBytes()) < 0 || !file.commit())
        throw IniError("cannot write " + path.toStdString());
}

QString IniRead(const QString& path, const QString& section, const QString& name)
{
    return IniFile::load(path).value(section, name);
}

namespace {

// An open settings file, created empty when missing so that it can be locked.
class OpenedIni {
public:
    explicit OpenedIni(const QString& path)
    {
        m_fd = OpenDescriptor(path, O_RDWR | O_CREAT | O_EXCL);
        m_created = m_fd >= 0;
        if (!m_created && errno == EEXIST)
            m_fd = OpenDescriptor(path, O_RDWR);
        if (m_fd < 0)
            throw IniError("cannot open " + path.toStdString());
    }
    ~OpenedIni() { ::close(m_fd); }
    OpenedIni(const OpenedIni&) = delete;
    OpenedIni& operator=(const OpenedIni&) = delete;

    int fd() const { return m_fd; }
    bool created() const { return m_created; }

private:
    int m_fd = -1;
    bool m_created = false;
};

}  // namespace

void IniUpdate(const QString& path, const std::function<void(IniFile&)>& change)
{
    // The save renames a new file over the old one, so the lock is taken on
    // the file itself and checked to be still the one at the path: a writer
    // that waited while another renamed its file in starts again on that one.
    // Readers need no lock, since the rename replaces the file at once. The
    // file is read through the opening that holds the lock, the only one
    // until the rename: closing another would let go of the lock where locks
    // belong to the process, and a desk that then read the file could write
    // back what it read over this change.
    for (;;) {
        const OpenedIni file(path);
        const FileLock lock(file.fd(), path, FileLock::Mode::Exclusive);
        if (lock.outcome() == FileLock::Outcome::Replaced)
            continue;
        if (!lock.held())
            throw IniError(lock.reason());
        try {
            IniFile ini = IniFile::fromBytes(SettingsBytes(file.fd(), path));
            change(ini);
            ini.save(path);
        } catch (...) {
            // A file this update created and could not fill goes again, as
            // long as the lock keeps it ours: a missing file stays missing.
            if (file.created())
                QFile::remove(path);
            throw;
        }
        return;
    }
}

void IniWrite(const QString& path, const QString& section, const QString& name, const QString& value)
{
    IniUpdate(path, [&](IniFile& ini) { ini.setValue(section, name, value); });
}

}  // namespace motrivo
