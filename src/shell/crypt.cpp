/*
 * Converts the stored password to and from its scrambled hexadecimal form, and reads and writes it
 * in the INI store. Both routines start from kSeed and advance the state from the scrambled byte,
 * never from the plain one, so unscrambling recomputes the same sequence of states. Only the low
 * byte of each character is used, so text round-trips only for characters up to U+00FF.
 */
#include "crypt.h"

#include "core/ini.h"
#include "ui/seam.h"
#include "core/text.h"

namespace motrivo {
namespace {
constexpr quint16 kSeed = 0x3A7D;
constexpr quint16 kMultiplier = 0x8C45;
constexpr quint16 kAddend = 0x2F91;

quint16 advance(quint16 state, quint8 scrambled)
{
    // The arithmetic runs in int, and the cast keeps its low 16 bits as the next state.
    return quint16((scrambled + state) * kMultiplier + kAddend);
}

int hexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9') return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F') return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c.unicode() - u'a' + 10;
    return -1;
}
}  // namespace

const QString kPasswordStoreName = QStringLiteral("unins000.dll");
const QString kInitialPassword = QStringLiteral("OFFICINA");

QString ScramblePassword(const QString& plain)
{
    QString hex;
    quint16 state = kSeed;
    for (QChar c : plain) {
        // Only the high byte of the state is mixed in; the low byte affects later characters
        // through advance.
        const quint8 scrambled = quint8(c.unicode() & 0xFF) ^ quint8(state >> 8);
        hex += QStringLiteral("%1").arg(scrambled, 2, 16, QLatin1Char('0')).toUpper();
        state = advance(state, scrambled);
    }
    return hex;
}

QString UnscramblePassword(const QString& hex)
{
    QString plain;
    quint16 state = kSeed;
    // Pairs are read from the left, and a lone trailing digit is skipped: "ABC" yields one
    // character.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            throw std::invalid_argument("not hexadecimal");
        const quint8 scrambled = quint8(hi * 16 + lo);
        plain += QChar(char16_t(scrambled ^ quint8(state >> 8)));
        state = advance(state, scrambled);
    }
    return plain;
}

QString PasswordStorePath()
{
    return ProgramFolder() + kPasswordStoreName;
}

QString ReadStoredPassword()
{
    // Reading always uses PasswordStorePath, while writing takes its path from the caller.
    return Trim(UnscramblePassword(IniRead(PasswordStorePath(), QStringLiteral("Accesso"), QStringLiteral("Valore"))));
}

void WriteStoredPassword(const QString& password, const QString& path)
{
    IniWrite(path, QStringLiteral("Accesso"), QStringLiteral("Valore"), ScramblePassword(password));
}

}  // namespace motrivo
