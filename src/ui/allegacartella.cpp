#include "allegacartella.h"

#include "core/attachmentname.h"
#include "core/callertag.h"
#include "controls.h"
#include "desktop.h"
#include "core/fileaccess.h"
#include "registry.h"
#include "seam.h"
#include "core/text.h"
#include "widgets.h"
#include "windownames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace motrivo {
namespace {

struct AttachmentTarget {
    const char* tag;
    const char* window;
};
const AttachmentTarget Targets[] = {
    {"clienti", kTfrmClienti},
    {"fornitori", kTfrmFornitori},
    {"magazzino", kTfrmMagazzino},
    {"attrezzature", kTfrmAttrezzature},
    {"flotta", kTfrmFlotta},
    {"depositopne", kTfrmDepositoPne},
    {"lavoro", kTfrmLavoro},
};

const QString kFolderName = QStringLiteral("Documenti_Allegati");
const QString kChooseCaption = QStringLiteral("Selezionare il file da allegare:");
const QString kChooseFilter = QStringLiteral("Tutti i file (*.*)");
const QString kOverwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00E8 presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
const QString kCopyFailed = QStringLiteral(
    "Attenzione: non \u00E8 stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n"
    "Accertarsi che il file scelto sia leggibile e di possedere i privilegi di scrittura nella cartella "
    "di installazione del programma.");

QString ordinal(int row)
{
    return QString::number(row) + QStringLiteral("\u00B0");
}

QString rowName(const char* prefix, int row)
{
    return QLatin1String(prefix) + TwoDigits(row);
}

enum class Copy { Done, Failed, NameTaken };
enum class Placing { Replacing, Beside };

// The whole file or nothing: the copy is written aside and renamed into
// place, so a failure leaves any earlier copy of that name intact. Placed
// beside, it never replaces a file that came under its name meanwhile.
Copy copyWhole(const QString& source, const QString& target, Placing placing = Placing::Replacing)
{
    QFile in(source);
    if (!OpenFile(in, QIODevice::ReadOnly))
        return Copy::Failed;
    OutputFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return Copy::Failed;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return Copy::Failed;
        }
    }
    if (placing == Placing::Replacing)
        return out.commit() ? Copy::Done : Copy::Failed;
    return out.commitBeside() ? Copy::Done : out.nameTaken() ? Copy::NameTaken : Copy::Failed;
}

// True when the file in the folder holds the bytes of the file chosen: a
// copy already made of it, which the record can name again instead of
// copying it once more. Nothing but a regular file can be one, and never an
// empty one: it may be the name another desk reserved for its copy, still
// to be renamed over it, or left empty by a copy stopped before that.
bool SameBytes(const QString& chosen, const QString& inFolder)
{
    QFile a(chosen);
    QFile b;
    if (!OpenFile(a, QIODevice::ReadOnly) || !OpenRegularFile(b, inFolder) || a.size() != b.size() || b.size() == 0)
        return false;
    while (!a.atEnd()) {
        const QByteArray chunk = a.read(1 << 20);
        if (chunk.isEmpty() || b.read(chunk.size()) != chunk)
            return false;
    }
    return b.atEnd();
}

// Anything under the name, a link to nothing included, is a file of its own.
bool Taken(const QString& path)
{
    const QFileInfo there(path);
    return there.exists() || there.isSymLink();
}

// The user never typed a name made to fit, so a file already under it is
// another record's attachment, never one to overwrite or to ask about: the
// copy takes the first name that is free, even when another desk takes one
// while the copy is written, or one whose file already holds these very
// bytes. The name the copy is under, or nothing when it failed.
QString copyUnderFittedName(const QString& source, const QString& chosen, const QString& folder)
{
    for (int n = 1;; ++n) {
        const QString name = FittedAttachmentName(chosen, n);
        if (Taken(folder + name)) {
            if (SameBytes(source, folder + name))
                return name;
            // A copy stopped before its rename left an empty file under the
            // name, so no later copy writes that name and none would sweep
            // what the stopped one left aside: the copy passing over does.
            RemoveLeftAside(folder + name);
            continue;
        }
        switch (copyWhole(source, folder + name, Placing::Beside)) {
        case Copy::Done:
            return name;
        case Copy::Failed:
            return QString();
        case Copy::NameTaken:
            break;
        }
    }
}

}  // namespace

QString AttachmentsFolder()
{
    return ProgramFolder() + kFolderName + u'/';
}

QString AttachmentName(const QString& stored)
{
    const QString trimmed = Trim(stored);
    const qsizetype cut = qMax(trimmed.lastIndexOf(u'/'), trimmed.lastIndexOf(u'\\'));
    const QString name = Trim(trimmed.mid(cut + 1));
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return QString();
    return name;
}

QStringList AttachmentTargetWindows()
{
    return TargetWindows<AttachmentTarget>(Targets);
}

TfrmAllegaCartella::TfrmAllegaCartella(QWidget* owner)
    : FixedDialog(QStringLiteral("frmAllegaCartella"), QStringLiteral(" Allega file"), owner)
{
    auto* box = new QVBoxLayout(this);
    box->addWidget(MakeImage(this, QStringLiteral("imgLogo"), QStringLiteral(":/icons/file.svg"), QSize(48, 48)));

    auto* grid = new QGridLayout;
    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* w) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    };
    for (int n = 1; n <= kRows; ++n) {
        const int line = (n - 1) * 4;
        Row& row = m_rows[n - 1];
        grid->addWidget(new QLabel(QStringLiteral("Nome %1 file allegato:").arg(ordinal(n)), this), line, 0, 1, 4);
        row.name = new QLineEdit(this);
        row.name->setObjectName(rowName("txtFile", n));
        row.name->setReadOnly(true);
        row.name->setStyleSheet(QStringLiteral("QLineEdit { color: grey; font-weight: bold; }"));
        auto* browse = CommandButton(this, rowName("btnSfoglia", n), QStringLiteral("Sfoglia..."));
        row.open = CommandButton(this, rowName("btnApri", n), QStringLiteral("Apri"));
        row.open->setEnabled(false);
        auto* clear = MakePicture(this, rowName("imgCancella", n), QStringLiteral(":/icons/cancella.svg"),
                                  QString(), 20);
        grid->addWidget(row.name, line + 1, 0);
        grid->addWidget(browse, line + 1, 1);
        grid->addWidget(row.open, line + 1, 2);
        grid->addWidget(clear, line + 1, 3);
        grid->addWidget(new QLabel(QStringLiteral("Descrizione %1 file allegato:").arg(ordinal(n)), this),
                        line + 2, 0, 1, 4);
        row.description = new QLineEdit(this);
        row.description->setObjectName(rowName("txtDesc", n));
        grid->addWidget(row.description, line + 3, 0, 1, 4);

        connect(row.name, &QLineEdit::textChanged, row.open,
                [open = row.open](const QString& text) { open->setEnabled(!Trim(text).isEmpty()); });
        connect(browse, &QPushButton::clicked, this, [this, n] { btnSfogliaClick(n); });
        connect(row.open, &QPushButton::clicked, this, [this, n] { btnApriClick(n); });
        connect(clear, &QToolButton::clicked, row.name, &QLineEdit::clear);
        for (QWidget* w : {static_cast<QWidget*>(row.name), static_cast<QWidget*>(browse),
                           static_cast<QWidget*>(row.open), static_cast<QWidget*>(row.description)})
            chain(w);
    }
    box->addLayout(grid);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    const ApplyButtons foot = makeApplyButtons();
    box->addLayout(foot.row);
    chain(foot.applica);
    chain(foot.annulla);

    connect(foot.applica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    setMinimumWidth(520);
}

void TfrmAllegaCartella::setCallerTag(const QString& tag)
{
    lblMemory->setText(tag);
}

void TfrmAllegaCartella::setRow(int row, const QString& name, const QString& description)
{
    if (row < 1 || row > kRows)
        return;
    m_rows[row - 1].name->setText(name);
    m_rows[row - 1].description->setText(description);
}

void TfrmAllegaCartella::btnSfogliaClick(int row)
{
    const QString source = seam().openFileName(kChooseCaption, kChooseFilter);
    if (source.isEmpty())
        return;
    const QString chosen = AttachmentName(QFileInfo(source).fileName());
    const QString folder = AttachmentsFolder();
    if (chosen.isEmpty() || !QDir().mkpath(folder)) {
        MessageDlg(MsgType::Error, kCopyFailed);
        return;
    }
    QString name = chosen;
    if (FittedAttachmentName(chosen) == chosen) {
        const QFileInfo existing(folder + name);
        const bool sameFile =
            existing.exists() && existing.canonicalFilePath() == QFileInfo(source).canonicalFilePath();
        // No keeps the copy in the folder and the row names it all the same: an
        // attachment is known by its name, so records that attach files of one
        // name share one copy.
        const bool copy =
            !sameFile && (!existing.exists() || MessageDlg(MsgType::Confirmation, kOverwrite) != MsgAnswer::No);
        if (copy && copyWhole(source, folder + name) != Copy::Done) {
            MessageDlg(MsgType::Error, kCopyFailed);
            return;
        }
    } else {
        name = copyUnderFittedName(source, chosen, folder);
        if (name.isEmpty()) {
            MessageDlg(MsgType::Error, kCopyFailed);
            return;
        }
    }
    m_rows[row - 1].name->setText(name);
}

void TfrmAllegaCartella::btnApriClick(int row)
{
    const QString name = AttachmentName(m_rows[row - 1].name->text());
    if (!name.isEmpty())
        TMisc::Open(QUrl::fromLocalFile(AttachmentsFolder() + name));
}

void TfrmAllegaCartella::btnApplicaClick()
{
    const AttachmentTarget* target = ResolveTag(lblMemory->text(), Targets);
    QWidget* window = target ? windows().get(QLatin1String(target->window)) : nullptr;
    if (!window)
        return;
    for (int n = 1; n <= kRows; ++n) {
        const Row& row = m_rows[n - 1];
        SetControlText(window, rowName("lblFile", n), Trim(row.name->text()));
        SetControlText(window, rowName("lblDesc", n), Trim(row.description->text()));
    }
    accept();
}

void OpenAttachments(QWidget* owner, const QString& callerTag)
{
    TfrmAllegaCartella dialog(owner);
    dialog.setCallerTag(callerTag);
    for (int n = 1; n <= TfrmAllegaCartella::kRows; ++n)
        dialog.setRow(n, Trim(ControlText(owner, QStringLiteral("lblFile") + TwoDigits(n))),
                      Trim(ControlText(owner, QStringLiteral("lblDesc") + TwoDigits(n))));
    RunModal(&dialog);
}

}  // namespace motrivo
