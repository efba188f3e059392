/*
 * Builds a field table from FieldSpec arrays, giving each field, and each copy of a repeated one,
 * its offset, and maps lower-cased names to indices. A decoded Record copies the raw bytes and
 * decodes each field from Windows-1252 only when first read; m_decoded tracks which slots are
 * current. set marks a slot current, so its stored bytes are no longer consulted. encode writes
 * each field as a length byte and at most width bytes of text, zero-filling the rest.
 */
#include "record.h"

#include "cp1252.h"
#include "text.h"

#include <cstring>
#include <stdexcept>

namespace motrivo {

RecordLayout::RecordLayout(const FieldSpec* specs, std::size_t n)
{
    int offset = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const FieldSpec& s = specs[i];
        for (int k = 1; k <= s.repeat; ++k) {
            const QString base = QString::fromLatin1(s.name);
            const QString name = s.repeat > 1 ? base + TwoDigits(k) : base;
            // Lower-cased keys make indexOf case-insensitive; a duplicate name replaces the
            // earlier index in the hash.
            m_index.insert(name.toLower(), int(m_fields.size()));
            m_fields.append(Field{name, offset, s.width});
            offset += s.width + 1;
        }
    }
    m_size = offset;
}

int RecordLayout::indexOf(const QString& name) const
{
    return m_index.value(name.toLower(), -1);
}

Record RecordLayout::decode(const QByteArray& bytes) const
{
    // The pointer overload reads size() bytes with no length check, so the length is checked here;
    // extra trailing bytes are ignored.
    if (bytes.size() < m_size)
        throw std::runtime_error("short record");
    return decode(bytes.constData());
}

QString RecordLayout::fieldText(const char* data, int index) const
{
    const Field& f = m_fields.at(index);
    // The length byte is capped at the width: a stored 200 in a width-30 field reads 30 bytes.
    const int length = qMin<int>(static_cast<unsigned char>(data[f.offset]), f.width);
    return FromCp1252(data + f.offset + 1, length);
}

Record RecordLayout::decode(const char* data) const
{
    return Record(*this, data);
}

QByteArray RecordLayout::encode(const Record& record) const
{
    QByteArray out(m_size, '\0');
    char* dst = out.data();
    for (int i = 0; i < m_fields.size(); ++i) {
        const Field& f = m_fields.at(i);
        // Text longer than the field is cut after encoding, and the length byte holds the cut
        // length.
        const QByteArray text = ToCp1252(record.value(i)).left(f.width);
        dst[f.offset] = char(text.size());
        std::memcpy(dst + f.offset + 1, text.constData(), size_t(text.size()));
    }
    return out;
}

Record::Record(const RecordLayout& layout)
    : m_layout(&layout), m_values(layout.fieldCount()), m_decoded(layout.fieldCount(), true)
{
}

// The layout is held by pointer and must outlive the record.
Record::Record(const RecordLayout& layout, const char* data)
    : m_layout(&layout), m_stored(data, layout.size()), m_values(layout.fieldCount()),
      m_decoded(layout.fieldCount(), false)
{
}

QString Record::value(int index) const
{
    // m_values and m_decoded are mutable, so a const read can fill the cache.
    if (!m_decoded.at(index)) {
        m_values[index] = m_layout->fieldText(m_stored.constData(), index);
        m_decoded[index] = true;
    }
    return m_values.at(index);
}

void Record::set(int index, const QString& text)
{
    m_values[index] = text;
    m_decoded[index] = true;
}

const QVector<QString>& Record::values() const
{
    // Every field is decoded before the vector is handed out.
    for (int i = 0; i < m_values.size(); ++i)
        value(i);
    return m_values;
}

QString Record::value(const QString& name) const
{
    const int i = m_layout->indexOf(name);
    if (i < 0)
        throw std::invalid_argument("no field " + name.toStdString());
    return value(i);
}

void Record::set(const QString& name, const QString& text)
{
    const int i = m_layout->indexOf(name);
    if (i < 0)
        throw std::invalid_argument("no field " + name.toStdString());
    set(i, text);
}

}  // namespace motrivo
