/*
 * Implements the numbering dialog. The constructor builds the start field, the flag check box, the
 * notes and the hand picture, and leaves the last three hidden. Each non-spontaneous show reads
 * the caller tag from lblMemory, shows the extras of the matching kind, and loads its start and
 * flag from Numerazione.ini in ProgramFolder. Applica normalises the start, writes it and the flag
 * back through IniUpdate, and accepts. The tag must be in lblMemory before the dialog is shown,
 * because kind() reads it again at every show and every apply.
 */
#include "numerazionedoc.h"

#include "core/callertag.h"
#include "ui/controls.h"
#include "ui/fonts.h"
#include "core/ini.h"
#include "ui/keyrules.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QVBoxLayout>

namespace motrivo {

const QString kNumberingFile = QStringLiteral("Numerazione.ini");
const QString kStartEntry = QStringLiteral("Inizio");

namespace {

// The first row is positional, so it takes the defaults: the form frmNumerazioneDoc, no fixed
// size, no flag and no notes. In this table only "fatture" has a flag entry, and only
// "preventivi_pb" has notes and the hand.
constexpr NumberingKind Kinds[] = {
    {"lavoro", "Numerazione Schede Lavoro", " Impostazione inizio numerazione Schede di Lavoro"},
    {.tag = "preventivi_pb", .section = "Numerazione Preventivi Brevi",
     .caption = " Impostazione inizio numerazione preventivi", .form = "frmNumerazione_PB", .size = {420, 308},
     .notes = "\u2022 La funzione consente di avviare la numerazione automatica dei documenti da un numero "
              "superiore a 1.\n\u2022 Per utilizzare la numerazione automatica, fare clic sul pulsante Nuovo "
              "prima di compilare il documento.",
     .pointingHand = true},
    {.tag = "ddt", .section = "Numerazione Documenti di Trasporto",
     .caption = " Impostazione inizio numerazione Documenti di Trasporto", .form = "frmNumerazione"},
    {.tag = "fatture", .section = "Numerazione Fatture", .caption = " Impostazione inizio numerazione fatture",
     .flagEntry = "Indicazione Anno Solare",
     .flagCaption = "Indica l'anno solare dopo il numero progressivo del documento", .form = "frmNumerazioneFat",
     .size = {420, 373}},
};

const QString kStartDefault = QStringLiteral("1");

// A blank or unreadable start, or one with a comma at either end, starts
// from 1; any other number is rounded to a whole one ("007" gives 7).
QString NormalizeStart(const QString& text)
{
    return NormalizeIntegerText(text, kStartDefault, IntegerComma::Default);
}

// A stored start of digits alone from which the series cannot number even
// its second document without leaving the whole numbers: shown, it would be
// applied again, and Nuovo would refuse it as soon as one document is filed.
bool StartOutOfRange(const QString& stored)
{
    const QString start = Trim(stored);
    // A blank start and a start holding anything but digits are never out of range here; the first
    // is turned into 1 by showEvent, and the second is shown as stored.
    return IsAllDigits(start) && !start.isEmpty() && !NextDocumentNumber(start, 1);
}

QString NumberingPath()
{
    return ProgramFolder() + kNumberingFile;
}

}  // namespace

// The default kinds of the dialog's constructor, and the table MakeNumerazioneDoc resolves tags
// in.
const std::span<const NumberingKind> NumberingKinds = Kinds;

TfrmNumerazioneDoc::TfrmNumerazioneDoc(QWidget* owner, std::span<const NumberingKind> kinds)
    : FixedDialog(QStringLiteral("frmNumerazioneDoc"), QStringLiteral(" Impostazione inizio numerazione"), owner),
      m_kinds(kinds)
{
    auto* column = new QVBoxLayout(this);
    m_memory = Named<QLabel>(this, QStringLiteral("lblMemory"));
    // lblMemory holds the caller tag; kind() resolves it afresh on each call.
    m_memory->hide();

    auto* group = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), this);
    group->setObjectName(QStringLiteral("grpNumerazione"));
    auto* inside = new QHBoxLayout(group);
    m_mano = MakeImage(group, QStringLiteral("icoMano"), QStringLiteral(":/pictures/mano_indice.svg"), QSize(48, 32));
    // The hand, chkTipo and the notes stay hidden until showEvent finds a kind that wants them;
    // with no kind, none of them appear.
    m_mano->hide();
    inside->addWidget(m_mano);
    m_inizio = Named<QLineEdit>(group, QStringLiteral("txtInizio"), kStartDefault);
    // Five digits to type; a stored start longer than that is shown whole.
    LimitTyping(m_inizio, 5);
    m_inizio->setAlignment(Qt::AlignCenter);
    m_inizio->setFont(MappedFont(QStringLiteral("Verdana"), 12, true));
    inside->addWidget(m_inizio);
    column->addWidget(group);

    m_tipo = Named<QCheckBox>(this, QStringLiteral("chkTipo"));
    m_tipo->hide();
    column->addWidget(m_tipo);

    m_notes = Named<QLabel>(this, QStringLiteral("imgBullet01"));
    m_notes->setWordWrap(true);
    m_notes->hide();
    column->addWidget(m_notes);

    const ApplyButtons foot = makeApplyButtons();
    column->addLayout(foot.row);

    // Only digits can be typed, and leaving the field rewrites it through NormalizeStart. Enter
    // moves focus to Applica, where a second Enter presses it.
    SetKeyRule(m_inizio, KeyRule::Digits);
    AddFocusFrame(m_inizio);
    SetLeaveRule(m_inizio, &NormalizeStart);
    SetEnterNext(m_inizio, foot.applica);
    PressOnEnter(foot.applica);
    PressOnEnter(foot.annulla);

    connect(foot.applica, &QPushButton::clicked, this, &TfrmNumerazioneDoc::btnApplicaClick);
}

const NumberingKind* TfrmNumerazioneDoc::kind() const
{
    // Null when the tag names no kind: show then loads nothing, and Applica writes nothing before
    // accepting.
    return ResolveTag(m_memory->text(), m_kinds);
}

void TfrmNumerazioneDoc::showEvent(QShowEvent* event)
{
    // Only shows the program asks for reload the values. A window-system show, such as a restore,
    // leaves typed text alone.
    if (!event->spontaneous()) {
        if (const NumberingKind* k = kind()) {
            m_tipo->setVisible(k->flagEntry != nullptr);
            m_notes->setVisible(k->notes != nullptr);
            m_mano->setVisible(k->pointingHand);
            // With no notes the text is empty, and the label is hidden anyway.
            m_notes->setText(QString::fromUtf8(k->notes));
            if (k->flagCaption)
                m_tipo->setText(QString::fromUtf8(k->flagCaption));
            try {
                // A load failure throws IniError, which leaves the start and the flag as they were
                // before this show.
                const IniFile ini = IniFile::load(NumberingPath());
                const QString section = QString::fromUtf8(k->section);
                const QString start = ini.value(section, kStartEntry);
                if (StartOutOfRange(start))
                    MessageDlg(MsgType::Error, MsgArchiveAccess);  // the field keeps its "1"
                else
                    m_inizio->setText(start);
                // The box is ticked only by a stored value equal to kYes; any other text leaves it
                // unticked.
                if (k->flagEntry)
                    m_tipo->setChecked(ini.value(section, QString::fromUtf8(k->flagEntry)) == kYes);
            } catch (const IniError&) {
                // The field keeps its "1"; the file stays as it is until a
                // write can read it again.
                MessageDlg(MsgType::Error, MsgArchiveAccess);
            }
        }
        // Blank text in the field at this point, such as a blank stored start, becomes 1, whether
        // or not a kind matched.
        if (Trim(m_inizio->text()).isEmpty())
            m_inizio->setText(kStartDefault);
        m_inizio->setFocus(Qt::OtherFocusReason);
    }
    // The base class gets every show, spontaneous or not.
    FixedDialog::showEvent(event);
}

void TfrmNumerazioneDoc::btnApplicaClick()
{
    // A click takes no focus from the field in every case (a test's click,
    // a button pressed by Enter): the start is stored as leaving would make it.
    m_inizio->setText(NormalizeStart(m_inizio->text()));
    if (const NumberingKind* k = kind()) {
        const QString section = QString::fromUtf8(k->section);
        // Example: a typed "007" is normalised to "7" and stored as Inizio=7.
        const QString start = Trim(m_inizio->text());
        const bool flag = m_tipo->isChecked();
        try {
            // The start and the flag are set inside the same IniUpdate call.
            IniUpdate(NumberingPath(), [&](IniFile& ini) {
                ini.setValue(section, kStartEntry, start);
                if (k->flagEntry)
                    ini.setValue(section, QString::fromUtf8(k->flagEntry), flag ? kYes : kNo);
            });
        } catch (const IniError&) {
            MessageDlg(MsgType::Error, MsgArchiveAccess);
            // On failure the dialog stays open and keeps the typed start, so the user can retry or
            // cancel.
            return;
        }
    }
    accept();
}

std::unique_ptr<TfrmNumerazioneDoc> MakeNumerazioneDoc(QWidget* owner, const QString& tag)
{
    // The dialog uses the default kinds. A tag of no kind leaves the window name frmNumerazioneDoc
    // and the generic caption.
    auto dialog = std::make_unique<TfrmNumerazioneDoc>(owner);
    if (const NumberingKind* k = ResolveTag(tag, NumberingKinds)) {
        dialog->setObjectName(QLatin1String(k->form));
        dialog->setWindowTitle(QString::fromUtf8(k->caption));
        // Only kinds given a size are fixed; a default QSize is invalid, so "lavoro" and "ddt"
        // keep the dialog's own size.
        if (k->size.isValid())
            dialog->setFixedSize(k->size);
    }
    return dialog;
}

void OpenNumerazioneDoc(QWidget* owner, const QString& tag)
{
    const std::unique_ptr<TfrmNumerazioneDoc> dialog = MakeNumerazioneDoc(owner, tag);
    // The tag is written after construction but before the dialog is run, so the first showEvent
    // finds it.
    SetControlText(dialog.get(), QStringLiteral("lblMemory"), tag);
    // When RunModal returns, the unique_ptr destroys the dialog.
    RunModal(dialog.get());
}

}  // namespace motrivo
