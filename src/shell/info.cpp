#include "info.h"

#include "common/help.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QUrl>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace motrivo {

const QString kMakerSite = QStringLiteral("https://www.motrivo.it");
const QString kMakerEmail = QStringLiteral("info@motrivo.it");

namespace {

QLabel* picture(QWidget* parent, const QString& name, const QString& icon, QSize size)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setPixmap(QIcon(icon).pixmap(size));
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// Link with its icon on one row, "Chiudi" under them.
LinkLabel* linkRow(FixedDialog* dialog, QVBoxLayout* layout, const QString& iconName,
                   const QString& icon, const QString& text)
{
    auto* row = new QHBoxLayout;
    auto* twin = MakePicture(dialog, iconName, icon, QString(), 24);
    auto* link = new LinkLabel(QStringLiteral("lnkWeb"), text, dialog);
    QFont f = link->font();
    f.setPointSize(14);
    link->setFont(f);
    link->addTwin(twin);
    row->addStretch();
    row->addWidget(twin);
    row->addWidget(link);
    row->addStretch();
    layout->addLayout(row);
    auto* close = new QPushButton(QStringLiteral("Chiudi"), dialog);
    close->setObjectName(QStringLiteral("btnChiudi"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
    return link;
}

}  // namespace

TfrmInfo::TfrmInfo(QWidget* owner)
    : FixedDialog(QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Motrivo 3.0"), owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture(this, QStringLiteral("imgLogo"), QStringLiteral(":/icons/logo.svg"), QSize(360, 80)));
    LinkLabel* link = linkRow(this, layout, QStringLiteral("imgEmail"), QStringLiteral(":/icons/email.svg"), kMakerEmail);
    connect(link, &LinkLabel::clicked, this, [] { TMisc::Open(MailDraft()); });
    setFixedSize(sizeHint());
}

QString TfrmInfo::MailDraft()
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(kMakerEmail);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Software Motrivo 3.0"));
    query.addQueryItem(QStringLiteral("body"),
                       QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:"));
    url.setQuery(query);
    return u'"' + url.toString(QUrl::FullyEncoded) + u'"';
}

TfrmSplash::TfrmSplash(QWidget* owner)
    : FixedDialog(QStringLiteral("frmSplash"), QStringLiteral(" Motrivo 3.0 - Motrivo Software"), owner)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture(this, QStringLiteral("imgLogo"), QStringLiteral(":/icons/splash.svg"), QSize(625, 380)));
    LinkLabel* link = linkRow(this, layout, QStringLiteral("imgWeb"), QStringLiteral(":/icons/web.svg"), kMakerSite);
    connect(link, &LinkLabel::clicked, this, [] { TMisc::Open(kMakerSite); });
    setFixedSize(sizeHint());
}

}  // namespace motrivo
