#pragma once
// Numbers in edit boxes: read and written with the decimal separator of the
// system's regional settings.
#include <QChar>
#include <QString>

#include <optional>

namespace acad {

// The decimal separator in use: the system locale's unless set. Numbers are
// read and written the same way whatever the C runtime's numeric locale is.
QChar decimalSeparator();
// For tools that type their own texts with a fixed separator whatever the
// regional settings (the picture maker, the benchmarks).
void setDecimalSeparator(QChar separator);

// A decimal number: blanks around it are ignored, then an optional sign,
// digits with at most one decimal separator (at least one digit), and an
// optional exponent (E or e, an optional sign, digits). Anything else raises
// EConvertError "'<text>' is not a valid floating point value". A fault
// pending from the procedure's arithmetic is raised first; the conversion
// itself leaves the faults as they were.
double StrToFloat(const QString& text);

// The value of a text in the form StrToFloat reads, with `separator` as its
// decimal separator: nothing when the text is not such a number or the
// number is too large for a double; a number too small for one reads as 0
// (or the nearest value a double holds). For numbers that are not an edit's
// (the pose file's, written with a point). The faults stay as they were.
std::optional<double> decimalValue(const QString& text, QChar separator);

// A whole number in the 32-bit range, blanks around it ignored; otherwise
// EConvertError "'<text>' is not a valid integer value".
int StrToInt(const QString& text);

// The value rounded to `precision` significant digits and written with
// exactly `digits` decimals. Rounding goes by the value as the double holds
// it, halves away from zero: 2.675, stored as 2.67499999999999982..., gives
// "2.67" with two decimals, 12.5 gives "13" with none; a value whose integer
// part needs more than `precision` digits is written in exponent form.
// A fault pending from the computation of the value is raised first.
QString FloatToStrF(double value, int precision, int digits);

// The value rounded to `digits` decimals by the same rule, with as many
// integer digits as it has and a point as the separator whatever the
// regional settings: for texts that are not edit boxes' (table cells,
// reports), each caller putting its own separator in.
QString fixedPoint(double value, int digits);

} // namespace acad
