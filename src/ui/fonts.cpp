#include "fonts.h"

namespace motrivo {

namespace {

struct FontMapping {
    const char* design;
    const char* installed;
};

// Liberation is metric-compatible with the first three; the DejaVu family
// stands in for the two screen fonts of the banners and status strips.
constexpr FontMapping kFontMappings[] = {
    {"Arial", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Verdana", "DejaVu Sans"},
    {"Tahoma", "DejaVu Sans"},
};

}  // namespace

QString MappedFamily(const QString& designFamily)
{
    for (const FontMapping& m : kFontMappings) {
        if (designFamily.compare(QLatin1String(m.design), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(m.installed);
    }
    return designFamily;
}

QFont MappedFont(const QString& designFamily, double pointSize, bool bold)
{
    QFont font(MappedFamily(designFamily));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleHint(designFamily.startsWith(QLatin1String("Courier"), Qt::CaseInsensitive)
                          ? QFont::TypeWriter
                          : QFont::AnyStyle);
    return font;
}

QFont FixedFont(double pointSize)
{
    return MappedFont(QStringLiteral("Courier New"), pointSize);
}

}  // namespace motrivo
