#pragma once
// The one mapping from the font names the windows and prints are designed in
// to the metric-compatible families installed with the program.
#include <QFont>
#include <QString>

namespace motrivo {

// "Arial" -> "Liberation Sans", "Courier New" -> "Liberation Mono",
// "Times New Roman" -> "Liberation Serif", ...; any other name is kept.
QString MappedFamily(const QString& designFamily);
// A font of the mapped family; pointSize in points.
QFont MappedFont(const QString& designFamily, double pointSize, bool bold = false);
// The fixed-pitch font of list lines and list prints.
QFont FixedFont(double pointSize);

}  // namespace motrivo
