/*
 * Builds the two fixed dialogs of the main menu's footer from one LinkWindow: a large picture, a
 * link row with its icon, and a close button. The Design tables give each dialog its form name,
 * caption, picture and icon, while the link text and the URL it opens are passed separately. The
 * info dialog shows the maker's e-mail address and opens a mail draft; the splash shows the site
 * and opens it.
 */
#include "info.h"

#include "ui/desktop.h"
#include "ui/widgets.h"

#include <QHBoxLayout>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace motrivo {

const QString kMakerSite = QStringLiteral("https://www.motrivo.it");
const QString kMakerEmail = QStringLiteral("info@motrivo.it");

namespace {

const LinkWindow::Design kInfo = {"frmInfo", " Informazioni su Motrivo 3.0", ":/icons/logo.svg", QSize(360, 80),
                                  "imgEmail", ":/icons/email.svg"};
const LinkWindow::Design kSplash = {"frmSplash", " Motrivo 3.0 - Verdanel Software", ":/icons/splash.svg",
                                    QSize(625, 380), "imgWeb", ":/icons/web.svg"};

}  // namespace

LinkWindow::LinkWindow(const Design& design, const QString& linkText, const QUrl& target, QWidget* owner)
    : FixedDialog(QLatin1String(design.form), QLatin1String(design.caption), owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeImage(this, QStringLiteral("imgLogo"), QLatin1String(design.picture), design.pictureSize));

    auto* row = new QHBoxLayout;
    auto* icon = MakePicture(this, QLatin1String(design.iconName), QLatin1String(design.icon), QString(), 24);
    // Both dialogs name their link lnkWeb, whichever target it opens.
    auto* link = new LinkLabel(QStringLiteral("lnkWeb"), linkText, this);
    QFont f = link->font();
    f.setPointSize(14);
    link->setFont(f);
    link->addTwin(icon);
    // The target is captured by value, so each click opens the URL given at construction.
    connect(link, &LinkLabel::clicked, this, [target] { TMisc::Open(target); });
    row->addStretch();
    row->addWidget(icon);
    row->addWidget(link);
    row->addStretch();
    layout->addLayout(row);
    // The close button sits alone on the last row, aligned right under the link.
    layout->addWidget(makeChiudi(), 0, Qt::AlignRight);
}

TfrmInfo::TfrmInfo(QWidget* owner)
    : LinkWindow(kInfo, kMakerEmail, MailDraft(), owner)
{
}

QUrl TfrmInfo::MailDraft()
{
    QUrl url;
    // The address becomes the mailto path, and QUrlQuery encodes the subject and body as query
    // items that the mail program reads as the draft's fields.
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(kMakerEmail);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Software Motrivo 3.0"));
    query.addQueryItem(QStringLiteral("body"),
                       QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    url.setQuery(query);
    return url;
}

TfrmSplash::TfrmSplash(QWidget* owner)
    : LinkWindow(kSplash, kMakerSite, QUrl(kMakerSite), owner)
{
}

}  // namespace motrivo
