/*
 * Builds a section's year menu from a YearMenuConfig: an optional picture band, the information
 * text, one framed box per YearBox and a row with help, optional logo link and exit. The hidden
 * label m_memory holds the route tag. showEvent resets it to kStartRoute and proposes the current
 * year in every year field. "Apri" checks the year, writes the archive path, the caption and the
 * year into the target window from windows(), sets the box's tag and closes. closeEvent then reads
 * the tag and shows either the return window or the box's target in place of the menu. So the
 * writes must come before close, and the tag decides where closing leads.
 */
#include "yearmenu.h"

#include "core/callertag.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/help.h"
#include "ui/keyrules.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "core/yearrule.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace motrivo {

const QString kStartRoute = QStringLiteral("avvio");

QLineEdit* MakeYearField(QWidget* parent, const QString& name)
{
    auto* field = Named<QLineEdit>(parent, name);
    field->setMaxLength(4);
    field->setFont(MappedFont(QStringLiteral("Verdana"), 14, true));
    RefuseNonDigits(field);
    SetKeyRule(field, KeyRule::Digits);
    return field;
}

YearMenu::YearMenu(const YearMenuConfig& config, QWidget* parent)
    : SectionWindow(QLatin1String(config.form), SectionCaption(QString::fromUtf8(config.title)), parent),
      m_config(config)
{
    OpenMaximised(this);
    auto* column = new QVBoxLayout(this);
    if (!config.band.empty()) {
        auto* band = new QHBoxLayout;
        band->setSpacing(0);
        band->addStretch();
        for (const Decoration& picture : config.band)
            band->addWidget(MakeImage(this, picture));
        band->addStretch();
        column->addLayout(band);
    }
    QLabel* information = Named<QLabel>(this, QStringLiteral("lblInformazioni"), QString::fromUtf8(config.information));
    information->setWordWrap(true);
    column->addWidget(information);
    column->addStretch();
    if (config.illustration.name)
        column->addWidget(MakeImage(this, config.illustration), 0, Qt::AlignHCenter);

    // Built in table order, so that the Tab order runs year, "Apri", year, "Apri".
    auto* boxes = new QHBoxLayout;
    // Boxes are appended in table order, so m_boxes[i] always belongs to config.boxes[i];
    // closeEvent relies on that to find a box from its spec.
    for (const YearBox& spec : config.boxes) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* inside = new QVBoxLayout(frame);
        inside->addWidget(Named<QLabel>(frame, QLatin1String(spec.heading), QString::fromUtf8(spec.headingText)));
        auto* row = new QHBoxLayout;
        // year stays null for a box whose spec has no yearField, and every later step checks for
        // that.
        Box box{&spec, nullptr, nullptr};
        if (spec.yearField) {
            row->addWidget(Named<QLabel>(frame, QLatin1String(spec.yearLabel), QStringLiteral("Anno:")));
            box.year = MakeYearField(frame, QLatin1String(spec.yearField));
            row->addWidget(box.year);
        }
        box.apri = CommandButton(frame, QLatin1String(spec.button), QStringLiteral("Apri"));
        PressOnEnter(box.apri);
        // Only a box with a year field gets its field chained to its "Apri" button.
        if (box.year)
            SetEnterNext(box.year, box.apri);
        row->addWidget(box.apri);
        inside->addLayout(row);
        boxes->addWidget(frame);
        m_boxes.push_back(box);
    }
    column->addLayout(boxes);
    column->addStretch();

    auto* pictures = new QHBoxLayout;
    QToolButton* guida = MakePicture(this, QStringLiteral("imgGuida"), QStringLiteral(":/icons/guida.svg"));
    pictures->addWidget(guida);
    pictures->addStretch();
    if (config.logoLink) {
        QToolButton* email =
            MakePicture(this, QStringLiteral("imgEmail"), QStringLiteral(":/icons/email.svg"), QString(), 24);
        auto* link = new LinkLabel(QStringLiteral("lnkWeb"), QStringLiteral("Imposta logo Ditta"), this);
        link->setFont([&] {
            QFont f = MappedFont(QStringLiteral("Tahoma"), 13);
            f.setUnderline(true);
            return f;
        }());
        link->addTwin(email);
        connect(link, &LinkLabel::clicked, this, [this] { lnkWebClick(); });
        pictures->addWidget(email);
        pictures->addWidget(link);
        pictures->addStretch();
    }
    QToolButton* esci = MakePicture(this, QStringLiteral("imgEsci"), QStringLiteral(":/icons/esci.svg"));
    pictures->addWidget(esci);
    column->addLayout(pictures);

    // The route tag lives in a hidden label and starts as kStartRoute.
    m_memory = Named<QLabel>(this, QStringLiteral("lblMemory"), kStartRoute);
    m_memory->hide();

    for (const Box& box : m_boxes)
        connect(box.apri, &QPushButton::clicked, this, [this, box] { apriClick(box); });
    connect(guida, &QToolButton::clicked, this, &YearMenu::imgGuidaClick);
    // Exit closes with the current tag, which after a show is kStartRoute, so it leads back to
    // returnTo().
    connect(esci, &QToolButton::clicked, this, &QWidget::close);
}

QString YearMenu::route() const
{
    return m_memory->text();
}

void YearMenu::showEvent(QShowEvent* event)
{
    // Every showing proposes the current year again and starts from the
    // main menu's route: a year typed at an earlier showing is not kept.
    if (!event->spontaneous()) {
        const QString year = Today().toString(QStringLiteral("yyyy"));
        for (const Box& box : m_boxes)
            if (box.year)
                box.year->setText(year);
        m_memory->setText(kStartRoute);
        // Focus goes to the first box that has a year field; with none, focus is left alone.
        for (const Box& box : m_boxes) {
            if (box.year) {
                box.year->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
    }
    SectionWindow::showEvent(event);
}

void YearMenu::apriClick(const Box& box)
{
    const YearBox& spec = *box.spec;
    QString year;
    if (box.year) {
        // The field lets only digits in; the check stands before any file
        // name is built all the same.
        if (!IsYearText(box.year->text())) {
            MessageDlg(MsgType::Warning, MsgYearFourDigits);
            box.year->setFocus(Qt::OtherFocusReason);
            return;
        }
        year = Trim(box.year->text());
    }
    // The target is written only when it exists and the box has a year; a yearless box just sets
    // its tag and closes.
    if (QWidget* target = windows().get(QLatin1String(spec.window)); target && box.year) {
        if (spec.extension)
            SetControlText(target, QStringLiteral("lblFile"),
                           YearArchivePath(ProgramFolder(), year, QLatin1String(spec.extension)));
        if (spec.caption)
            target->setWindowTitle(QString::fromUtf8(spec.caption) + year);
        if (spec.yearInto)
            for (const QString& control : QString::fromLatin1(spec.yearInto).split(u' ', Qt::SkipEmptyParts))
                SetControlText(target, control, year);
    }
    // The tag is set before close() because closeEvent reads it to choose the next window.
    m_memory->setText(QLatin1String(spec.tag));
    close();
}

void YearMenu::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; the menu never refuses to close.
    event->accept();
    const QString tag = Trim(m_memory->text());
    if (tag == kStartRoute) {
        ShowInstead(returnTo(), this);
        return;
    }
    // No path of the program writes another tag; one would show nothing.
    const YearBox* spec = ResolveTag(tag, m_config.boxes);
    if (!spec)
        return;
    // The spec's offset in the config table is also its index in m_boxes, because the boxes were
    // built in table order.
    const Box& box = m_boxes[std::size_t(spec - m_config.boxes.data())];
    // yearOnClose takes the year field's text as it stands at closing, trimmed.
    if (spec->yearOnClose && box.year)
        if (QWidget* target = windows().get(QLatin1String(spec->window)))
            SetControlText(target, QLatin1String(spec->yearOnClose), Trim(box.year->text()));
    ShowInstead(QLatin1String(spec->window), this);
}

void YearMenu::imgGuidaClick()
{
    ShowHelp(this, QString::fromUtf8(m_config.helpTitle), HelpText(m_config.helpTopic));
}

}  // namespace motrivo
