/*
 * Loads the company logo from Logo.bmp in the program folder, falling back to a white 297×184
 * image with the bundled SVG logo drawn on it.
 */
#include "companylogo.h"

#include "seam.h"

#include <QPainter>
#include <QSvgRenderer>

namespace motrivo {

QImage DefaultLogo()
{
    QImage logo(QSize(297, 184), QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    QSvgRenderer(QStringLiteral(":/pictures/logo_predefinito.svg")).render(&painter);
    return logo;
}

QString LogoPath()
{
    return ProgramFolder() + QStringLiteral("Logo.bmp");
}

QImage LoadLogo()
{
    QImage logo;
    return logo.load(LogoPath()) ? logo : DefaultLogo();
}

}  // namespace motrivo
