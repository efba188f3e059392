#include "avvio.h"

#include "info.h"

#include "ui/desktop.h"
#include "ui/help.h"
#include "ui/registry.h"
#include "ui/resources.h"
#include "ui/seam.h"
#include "ui/widgets.h"
#include "ui/windowkinds.h"
#include "ui/windownames.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace motrivo {

// Each row gives the caption, the suffix shared by the imgXxx and btnXxx object names, the icon
// name and the window class. The order of the rows fixes each tile's place in the grid.
const SectionTile SectionTiles[12] = {
    {"AUTOMEZZI", "Automezzi", "automezzi", kTfrmFlotta},
    {"CLIENTI", "Clienti", "clienti", kTfrmClienti},
    {"FORNITORI", "Fornitori", "fornitori", kTfrmFornitori},
    {"PREVENTIVI", "Preventivi", "preventivi", kTfrmPreventiviBrevi},
    {"SCHEDE LAVORO", "Lavoro", "lavoro", kTfrmMenuLavoro},
    {"AUTORICAMBI", "Magazzino", "magazzino", kTfrmMagazzino},
    {"INVENTARIO", "Inventario", "inventario", kTfrmMenuRiepilogo},
    {"D.D.T.", "DDT", "ddt", kTfrmMenuDDT},
    {"SCADENZARIO", "Scadenzario", "scadenzario", kTfrmScadenzario},
    {"PROFORMA", "Proforma", "proforma", kTfrmMenuFatture},
    {"PNEUMATICI", "Pneumatici", "pneumatici", kTfrmDepositoPne},
    {"ATTREZZATURE", "Attrezzature", "attrezzature", kTfrmAttrezzature},
};

TfrmAvvio::TfrmAvvio(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmAvvio"));
    setWindowTitle(QStringLiteral(" Motrivo 3.0 - Gestionale per officine di autoriparazione"));
    setWindowState(Qt::WindowMaximized);

    auto* outer = new QGridLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panMenu"));
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    auto* layout = new QVBoxLayout(panel);
    auto* header = new QHBoxLayout;
    header->addWidget(MakeImage(panel, QStringLiteral("icoNome"), IconPath("nome"), QSize(420, 90)));
    header->addWidget(MakeImage(panel, QStringLiteral("icoVersione"), IconPath("versione"), QSize(90, 90)));
    layout->addLayout(header);
    layout->addWidget(MakeImage(panel, QStringLiteral("imgSottotitolo"), IconPath("sottotitolo"), QSize(620, 40)));

    auto* tiles = new QGridLayout;
    // Tile i lands at row i / 6, column i % 6. For example the DDT tile, i = 7, goes to row 1,
    // column 1, so the twelve tiles fill two rows of six.
    for (int i = 0; i < 12; ++i) {
        const SectionTile& tile = SectionTiles[i];
        // The name is turned into a QString once, so both lambdas capture their own copy instead
        // of the table's pointer.
        const QString window = QLatin1String(tile.window);
        auto* cell = new QVBoxLayout;
        // The caption is a picture button with no icon and the caption as its text. It uses the
        // same suffix as the icon, with the btn prefix.
        auto* icon = MakePicture(panel, QStringLiteral("img") + QLatin1String(tile.picture), IconPath(tile.icon), QString(), 72);
        auto* caption = MakePicture(panel, QStringLiteral("btn") + QLatin1String(tile.picture), QString(),
                                    QString::fromUtf8(tile.caption));
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        connect(icon, &QToolButton::clicked, this, [this, window] { openSection(window); });
        connect(caption, &QToolButton::clicked, this, [this, window] { openSection(window); });
        cell->addWidget(icon, 0, Qt::AlignHCenter);
        cell->addWidget(caption, 0, Qt::AlignHCenter);
        tiles->addLayout(cell, i / 6, i % 6);
    }
    layout->addLayout(tiles);

    auto* footer = new QHBoxLayout;
    auto* site = MakePicture(panel, QStringLiteral("imgSito"), IconPath("sito"), QString(), 36);
    footer->addWidget(site);
    footer->addStretch();
    // Each entry pairs an object name and icon with the member function its click calls. The site
    // picture is left out because it sits before the stretch, on the left.
    const struct { const char* name; const char* icon; void (TfrmAvvio::*handler)(); } icons[] = {
        {"imgInfo", "info", &TfrmAvvio::imgInfoClick},
        {"imgGuida", "guida", &TfrmAvvio::imgGuidaClick},
        {"imgCopyright", "copyright", &TfrmAvvio::imgCopyrightClick},
        {"imgEsci", "esci", &TfrmAvvio::imgEsciClick},
    };
    for (const auto& i : icons) {
        auto* b = MakePicture(panel, QLatin1String(i.name), IconPath(i.icon), QString(), 36);
        connect(b, &QToolButton::clicked, this, i.handler);
        footer->addWidget(b);
    }
    connect(site, &QToolButton::clicked, this, &TfrmAvvio::imgSitoClick);
    layout->addLayout(footer);
}

void TfrmAvvio::openSection(const QString& window)
{
    // Hands the class name from SectionTiles to ShowInstead together with this window.
    ShowInstead(window, this);
}

void TfrmAvvio::imgInfoClick()
{
    // The dialog lives on the stack, so it is destroyed when this handler returns.
    TfrmInfo info(this);
    RunModal(&info);
}

void TfrmAvvio::imgCopyrightClick()
{
    TfrmSplash splash(this);
    RunModal(&splash);
}

void TfrmAvvio::imgGuidaClick()
{
    ShowHelp(this, QStringLiteral("Uno sguardo ad Motrivo 3.0."), HelpText("avvio"));
}

void TfrmAvvio::imgSitoClick()
{
    TMisc::Open(QUrl(kMakerSite));
}

void TfrmAvvio::imgEsciClick()
{
    seam().quit();
}

void TfrmAvvio::closeEvent(QCloseEvent* event)
{
    // The close is accepted first, then the seam quits the program, so closing the main menu ends
    // the session.
    event->accept();
    seam().quit();
}

}  // namespace motrivo
