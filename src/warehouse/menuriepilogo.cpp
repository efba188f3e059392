/*
 * Builds the inventory menu window in code. It stacks a prompt, a large category field beside the
 * Visualizza button, a note, a hidden wait notice, and the help and exit pictures. Pressing
 * Visualizza first shows the wait notice; the click then runs a modal inventory and hides the
 * notice when that returns. Each show that the program requests clears the category and focuses
 * it.
 */
#include "menuriepilogo.h"

#include "riepilogo.h"

#include "ui/fonts.h"
#include "ui/help.h"
#include "ui/seam.h"
#include "ui/widgets.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace motrivo {

void ShowInventoryHelp(QWidget* owner)
{
    ShowHelp(owner, QStringLiteral("Visualizzazione inventario merce."), HelpText("menuriepilogo"));
}

namespace {

QLabel* Text(QWidget* parent, const char* name, const QString& text)
{
    // Every text label word-wraps, so the long prompts fit the maximised window.
    QLabel* label = Named<QLabel>(parent, name, text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* parent)
    : SectionWindow(QStringLiteral("frmMenuRiepilogo"), SectionCaption(QStringLiteral("Inventario Merce")), parent)
{
    OpenMaximised(this);
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    column->addWidget(Text(this, "lblApri",
                           QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza.")));
    m_tipologia = new QLineEdit(this);
    m_tipologia->setObjectName(QStringLiteral("txtTipologia"));
    m_tipologia->setFont(MappedFont(QStringLiteral("Verdana"), 22, true));
    QPushButton* visualizza = CommandButton(this, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    auto* row = new QHBoxLayout;
    row->addWidget(m_tipologia, 1);
    row->addWidget(visualizza);
    column->addLayout(row);
    column->addWidget(Text(this, "lblInformazioni",
                           QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere il "
                                          "pulsante Visualizza senza indicare alcuna tipologia.")));
    m_attendere = Text(this, "lblAttendere", QStringLiteral("Caricamento inventario in corso. Attendere..."));
    m_attendere->hide();
    column->addWidget(m_attendere);
    column->addStretch();
    auto* pictures = new QHBoxLayout;
    QToolButton* guida = MakePicture(this, QStringLiteral("imgGuida"), QStringLiteral(":/icons/guida.svg"));
    QToolButton* esci = MakePicture(this, QStringLiteral("imgEsci"), QStringLiteral(":/icons/esci.svg"));
    pictures->addStretch();
    pictures->addWidget(guida);
    pictures->addWidget(esci);
    column->addLayout(pictures);

    // pressed fires before clicked, so the wait notice is shown before the inventory is created.
    connect(visualizza, &QPushButton::pressed, m_attendere, &QWidget::show);
    connect(visualizza, &QPushButton::clicked, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
    connect(guida, &QToolButton::clicked, this, [this] { ShowInventoryHelp(this); });
    connect(esci, &QToolButton::clicked, this, &QWidget::close);
}

QString TfrmMenuRiepilogo::category() const
{
    // Returned untrimmed; the note shown tells the user that leaving it empty lists every article.
    return m_tipologia->text();
}

void TfrmMenuRiepilogo::btnVisualizzaClick()
{
    // A new inventory is built on each click, parented to this menu and destroyed when the
    // function ends.
    TfrmRiepilogo inventory(this);
    RunModal(&inventory);
    // The wait notice goes with the inventory, however it was closed.
    m_attendere->hide();
}

void TfrmMenuRiepilogo::showEvent(QShowEvent* event)
{
    // Only a show that the program requests resets the field, so un-minimising keeps what was
    // typed.
    if (!event->spontaneous()) {
        m_tipologia->clear();
        m_tipologia->setFocus(Qt::OtherFocusReason);
    }
    SectionWindow::showEvent(event);
}

}  // namespace motrivo
