#include "menurieplavoro.h"

#include "common/fonts.h"
#include "common/keyrules.h"
#include "common/widgets.h"

#include <QGridLayout>
#include <QLineEdit>

namespace motrivo {

TfrmMenuRiepLavoro::TfrmMenuRiepLavoro(QWidget* parent)
    : SectionWindow(QStringLiteral("frmMenuRiepLavoro"), SectionCaption(QStringLiteral("Riepilogo Schede di Lavoro")),
                    parent)
{
    setWindowState(Qt::WindowMaximized);
    resize(1024, 768);
    auto* grid = new QGridLayout(this);
    auto* anno = Named<QLineEdit>(this, QStringLiteral("txtAnno"));
    anno->setMaxLength(4);
    anno->setFont(MappedFont(QStringLiteral("Verdana"), 12, true));
    SetKeyRule(anno, KeyRule::Digits);
    grid->addWidget(Named<QLabel>(this, QStringLiteral("titAnno"), QStringLiteral("Anno:")), 0, 0);
    grid->addWidget(anno, 0, 1);
    const QFont yearFont = MappedFont(QStringLiteral("Verdana"), 18, true);
    int row = 1;
    for (const char* name : {"lblAnnoInizio", "lblAnnoFine"}) {
        QLabel* year = Named<QLabel>(this, QLatin1String(name), QStringLiteral("ANNO"));
        year->setFont(yearFont);
        grid->addWidget(year, row++, 1);
    }
    QLabel* file = Named<QLabel>(this, QStringLiteral("lblFile"), QStringLiteral("FilePath"));
    file->hide();
    grid->setRowStretch(row, 1);
}

}  // namespace motrivo
