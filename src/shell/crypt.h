#pragma once
// The scramble of the password store: a 16-bit running state, reset for
// every text, XORed into each character's low byte and advanced from the
// scrambled byte, so the two routines are inverse to each other.
#include <QString>

#include <stdexcept>

namespace motrivo {

// Two upper-case hexadecimal digits per character.
QString ScramblePassword(const QString& plain);
// Pairs from the left (a lone last digit is ignored); throws
// std::invalid_argument for a pair that is not hexadecimal.
QString UnscramblePassword(const QString& hex);

// The password store: "unins000.dll" in the program folder, an INI file
// with the scrambled password as "Valore" of section "Accesso".
extern const QString kPasswordStoreName;
extern const QString kInitialPassword;
QString PasswordStorePath();
// The stored password, unscrambled and trimmed; empty for a missing store.
// Throws when the store cannot be read or is not hexadecimal.
QString ReadStoredPassword();
// Throws when the store cannot be written.
void WriteStoredPassword(const QString& password, const QString& path);

}  // namespace motrivo
