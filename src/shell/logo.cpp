/*
 * Lets the user pick, clear or reset the company logo and saves it as a bitmap at LogoPath. The
 * dialog keeps the chosen picture in m_picture and shows a scaled copy in imgLogo. Every source of
 * a picture goes through setPicture: a file, the blank logo, the default logo or the saved logo.
 * Each non-spontaneous show replaces the constructor's default with LoadLogo. Applica writes
 * m_picture at full size through saveBitmap and closes the dialog only when that write commits.
 */
#include "logo.h"

#include "core/fileaccess.h"
#include "ui/seam.h"
#include "ui/widgets.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace motrivo {
namespace {

// Matches the 297 x 184 that the title text recommends; pictures of any other size or shape are
// only scaled for display, never cropped.
const QSize kPreviewSize(297, 184);
const QString kChooseCaption = QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap.");
const QString kChooseFilter = QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)");
const QString kUnreadable = QStringLiteral(
    "Attenzione: il file scelto non contiene un'immagine JPEG o Bitmap leggibile.\r\n\r\n"
    "Al suo posto viene proposto il logo predefinito.");
const QString kSaveFailed = QStringLiteral(
    "Attenzione: non \u00E8 stato possibile salvare il logo della Ditta.\r\n\r\n"
    "Il logo precedente non \u00E8 stato modificato. Accertarsi di possedere i privilegi di scrittura "
    "nella cartella di installazione del programma.");

// A bitmap file has no transparency: transparent parts become white.
QImage onWhite(const QImage& picture)
{
    // RGB32 carries no alpha, so filling with white before drawing turns every transparent pixel
    // white and blends half-transparent ones toward white.
    QImage out(picture.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, picture);
    return out;
}

// Written aside and renamed over the old file, so a failed save keeps it.
bool saveBitmap(const QImage& picture, const QString& path)
{
    OutputFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!onWhite(picture).save(&file, "BMP")) {
        // Drops the partly written data so the old logo file stays as it was; commit is then never
        // reached.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

QImage BlankLogo()
{
    // RGB32, the same alpha-free format that onWhite produces for saving.
    QImage blank(2, 2, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

TfrmLogo::TfrmLogo(QWidget* owner)
    : FixedDialog(QStringLiteral("frmLogo"), QStringLiteral(" Impostazione logo"), owner)
{
    auto* box = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    title->setObjectName(QStringLiteral("imgTitolo"));
    title->setText(QStringLiteral(
        "<b>Logo della Ditta</b><br>Caricare il logo della Ditta in formato JPEG o Bitmap, "
        "preferibilmente di 297 x 184 pixel."));
    title->setWordWrap(true);
    box->addWidget(title);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("recLogo"));
    frame->setFrameShape(QFrame::Box);
    auto* frameBox = new QVBoxLayout(frame);
    imgLogo = new QLabel(frame);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(kPreviewSize);
    imgLogo->setAlignment(Qt::AlignCenter);
    frameBox->addWidget(imgLogo);
    box->addWidget(frame, 0, Qt::AlignHCenter);

    auto* tools = new QHBoxLayout;
    auto* sfoglia = CommandButton(this, QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."));
    auto* cancella = MakePicture(this, QStringLiteral("btnCancLogo"), QStringLiteral(":/icons/cancella.svg"),
                                 QString(), 28);
    auto* euro = MakePicture(this, QStringLiteral("imgEuro"), QStringLiteral(":/icons/euro.svg"), QString(), 28);
    tools->addWidget(sfoglia);
    tools->addStretch();
    tools->addWidget(cancella);
    tools->addWidget(euro);
    box->addLayout(tools);

    const ApplyButtons foot = makeApplyButtons();
    box->addLayout(foot.row);
    // Tab runs from Applica to Annulla and then wraps back to Sfoglia.
    setTabOrder(foot.applica, foot.annulla);
    setTabOrder(foot.annulla, sfoglia);

    connect(sfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(cancella, &QToolButton::clicked, this, [this] { setPicture(BlankLogo()); });
    connect(euro, &QToolButton::clicked, this, [this] { setPicture(DefaultLogo()); });
    connect(foot.applica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    // Stays shown only until showEvent loads the saved logo on the first real opening.
    setPicture(DefaultLogo());
}

void TfrmLogo::showEvent(QShowEvent* event)
{
    FixedDialog::showEvent(event);
    if (event->spontaneous())  // shown again by the window system, not opened
        return;
    setPicture(LoadLogo());
}

void TfrmLogo::setPicture(const QImage& picture)
{
    // m_picture keeps the full-size picture; for example, a 594 x 184 picture is saved at that
    // size and previewed at 297 x 92.
    m_picture = picture;
    // The preview fits the picture; the file keeps the picture's own size.
    imgLogo->setPixmap(QPixmap::fromImage(
        picture.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void TfrmLogo::btnSfogliaClick()
{
    const QString path = seam().openFileName(kChooseCaption, kChooseFilter);
    // An empty path, as from a cancelled chooser, leaves the current picture untouched.
    if (path.isEmpty())
        return;
    QImage chosen;
    if (chosen.load(path)) {
        setPicture(chosen);
        return;
    }
    // After a failed load, m_picture holds the default logo, so Applica would then save the
    // default.
    setPicture(DefaultLogo());
    MessageDlg(MsgType::Warning, kUnreadable);
}

void TfrmLogo::btnApplicaClick()
{
    // On failure the dialog stays open and keeps the unsaved picture, so the user can try again or
    // cancel.
    if (!saveBitmap(m_picture, LogoPath())) {
        MessageDlg(MsgType::Error, kSaveFailed);
        return;
    }
    accept();
}

}  // namespace motrivo
