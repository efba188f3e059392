#pragma once
// Amounts are text with a decimal comma; these are the rules that read them,
// round them and write them back. Independent of QLocale and the C locale.
#include <QString>

#include <optional>

namespace motrivo {

static_assert(sizeof(long double) > sizeof(double),
              "amount rounding needs an extended-precision long double");

// Reads a number written with a decimal comma: blanks around it, an optional
// sign, digits with at most one comma (a lone "," reads as 0), an optional
// exponent. False for an empty text, anything left over, or a number too
// large for a double. The value is read in extended precision, as the
// calculations take it; the double is that value stored, so that a text of
// more than 15 significant digits rounds once, as it does in the
// calculations. The value is left as it was when the text does not read.
bool ParseNumber(const QString& text, long double* value);
bool ParseNumber(const QString& text, double* value);

// The general number format: at most 15 significant digits, decimal comma,
// no trailing zeros, exponent form below 0,0001 and from 1E15 upward. A
// value out of range is written "INF", "-INF" or "NAN", which never reads
// back: a failed calculation must not pass for 0.
QString FormatGeneral(long double value);

// Half away from zero at the given decimal digits, formed in extended precision.
double RoundHalfUp(double value, int digits);

// The completion every amount text gets after it is written back: ",00"
// for a whole number, a zero before a leading comma, "00" after a trailing
// one, "0" after a single decimal digit.
QString CompleteAmountText(const QString& text);

enum class BlankAmount { KeepBlank, Zero };
// Rounded, written back and padded to at least two decimals; "0,00" when it
// does not read. A blank text stays blank or becomes "0,00" by field.
QString NormalizeAmountText(const QString& text, int digits,
                            BlankAmount blank = BlankAmount::KeepBlank);

// A computed sum written as NormalizeAmountText writes an amount field;
// nothing when the sum has left the double range or its fifteen digits
// round past the largest double (the text would not read, and would show
// "0,00"): the caller reports the sum as failed.
std::optional<QString> SumAmountText(long double sum, int digits);

// A computed value as a field of width characters stores it: rounded to
// digits decimals and written in the general format, with fewer significant
// digits where fifteen would not fit, so that the stored text reads back as
// the value (a cut would drop its exponent or its last digits). Nothing
// when the value has left the double range.
std::optional<QString> NumberToFit(long double value, int digits, int width);
// The same, completed as an amount (",00") where the completion fits and
// still reads as the number.
std::optional<QString> AmountToFit(long double value, int digits, int width);

enum class IntegerComma {
    ReadAsNumber,  // "," reads as 0, ",5" as 1, "5," as 5
    Default        // a lone comma or one at either end gives the default
};
// Rounded to a whole number; blank or unreadable text gives the default.
QString NormalizeIntegerText(const QString& text, const QString& defaultText,
                             IntegerComma comma = IntegerComma::ReadAsNumber);

// Rounded and written back with no decimals forced; blank stays as it is,
// unreadable becomes empty.
QString NormalizeDecimalText(const QString& text, int digits);

// The number a new document of a series takes: the series' start number
// plus the documents already filed. Nothing when the start is no whole
// number or the sum leaves the whole numbers: wrapped round, it would go
// negative or repeat a number already given.
std::optional<int> NextDocumentNumber(const QString& start, qint64 filed);

}  // namespace motrivo
