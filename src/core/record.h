#pragma once
// Fixed-size records: a layout is a table of (field name, width[, repeat]);
// a field of width w takes w+1 bytes, a length byte then w bytes of
// Windows-1252 text. One codec maps every layout to and from field texts.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace motrivo {

struct FieldSpec {
    const char* name;
    int width;
    int repeat = 1;  // repeated fields are named name01, name02, ...
};

// Used in static_asserts: a width the length byte cannot hold (0 to 255) or
// a repeat below one stops the compilation there.
template <std::size_t N>
constexpr int RecordSize(const std::array<FieldSpec, N>& specs)
{
    int size = 0;
    for (const FieldSpec& f : specs) {
        if (f.width < 0 || f.width > 255 || f.repeat < 1)
            throw std::invalid_argument("field width must fit its length byte");
        size += (f.width + 1) * f.repeat;
    }
    return size;
}

template <std::size_t N>
constexpr int FieldCount(const std::array<FieldSpec, N>& specs)
{
    int count = 0;
    for (const FieldSpec& f : specs)
        count += f.repeat;
    return count;
}

// The width of the field called name (a repeated field's name without its
// number); -1 when the layout has none, which no width compares equal to.
template <std::size_t N>
constexpr int FieldWidth(const std::array<FieldSpec, N>& specs, std::string_view name)
{
    for (const FieldSpec& f : specs)
        if (name == f.name)
            return f.width;
    return -1;
}

struct Field {
    QString name;
    int offset;  // of the length byte
    int width;
};

class Record;

class RecordLayout {
public:
    template <std::size_t N>
    explicit RecordLayout(const std::array<FieldSpec, N>& specs)
        : RecordLayout(specs.data(), N) {}
    RecordLayout(const FieldSpec* specs, std::size_t n);

    int size() const { return m_size; }
    int fieldCount() const { return int(m_fields.size()); }
    const Field& field(int index) const { return m_fields.at(index); }
    const QVector<Field>& fields() const { return m_fields; }
    // Case-insensitive; -1 when the layout has no such field.
    int indexOf(const QString& name) const;

    Record decode(const QByteArray& bytes) const;
    // One field of a raw record, as decode() would give it.
    QString fieldText(const char* data, int index) const;
    Record decode(const char* data) const;  // size() bytes
    QByteArray encode(const Record& record) const;

private:
    QVector<Field> m_fields;
    QHash<QString, int> m_index;
    int m_size = 0;
};

// The field texts of one record, as stored (not trimmed). A record read
// from an archive keeps its bytes and decodes each field when first asked:
// lists and searches over thousands of records read only a few fields.
class Record {
public:
    explicit Record(const RecordLayout& layout);
    Record(const RecordLayout& layout, const char* data);  // layout.size() bytes

    const RecordLayout& layout() const { return *m_layout; }
    QString value(int index) const;
    QString value(const QString& name) const;
    void set(int index, const QString& text);
    void set(const QString& name, const QString& text);
    const QVector<QString>& values() const;

private:
    const RecordLayout* m_layout;
    QByteArray m_stored;  // empty for a record made in memory
    mutable QVector<QString> m_values;
    mutable QVector<bool> m_decoded;
};

}  // namespace motrivo
