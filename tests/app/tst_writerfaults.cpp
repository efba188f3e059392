// Every command of the program that writes a file, under every way the disk
// can fail it: the message the command shows, every file of the folder as it
// was (or gone, when the other desk removed it), never a success message,
// and the window as it was; a failure that comes only once the new file is
// in place, which is no failure of the command; and what a stopped write
// left aside, which the next write removes. A writer is one row of
// Writers(); every fault runs on every row.
#include "datagen.h"
#include "fixtures.h"
#include "listsession.h"
#include "recordingseam.h"

#include "ui/allegacartella.h"
#include "core/archive.h"
#include "ui/controls.h"
#include "core/fileaccess.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "designs/numerazionedoc.h"
#include "ui/registry.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "ui/windownames.h"
#include "invoices/fatture.h"
#include "jobcards/lavoro.h"
#include "quotes/preventivibrevi.h"
#include "registries/clienti.h"
#include "registries/fornitori.h"
#include "shell/crypt.h"
#include "shell/logo.h"
#include "shell/password.h"
#include "transport/ddt.h"
#include "vehicles/depositopne.h"
#include "vehicles/flotta.h"
#include "vehicles/scadenzario.h"
#include "core/schedascadenza.h"
#include "warehouse/attrezzature.h"
#include "warehouse/importamagazzinodoc.h"
#include "warehouse/magazzino.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include <memory>
#include <optional>
#include <vector>

#include <atomic>
#include <climits>
#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace motrivo;
using namespace motrivo::test;

// What the program asks of the system while a test listens, as strace would
// show it: every descriptor closed and every lock taken, by the path the
// descriptor was open on, and every rename. These calls are this binary's
// own, so that the program's code and Qt's reach them in place of the system
// library's, and pass straight on to the system.
namespace {

std::atomic<bool> g_listening{false};
std::mutex g_heardMutex;
QStringList g_heard;

void Hear(const QString& call)
{
    const std::lock_guard<std::mutex> lock(g_heardMutex);
    g_heard << call;
}

void StartListening()
{
    const std::lock_guard<std::mutex> lock(g_heardMutex);
    g_heard.clear();
    g_listening = true;
}

// The system calls heard since StartListening(), each "close PATH",
// "lock PATH" or "rename FROM TO".
QStringList StopListening()
{
    g_listening = false;
    const std::lock_guard<std::mutex> lock(g_heardMutex);
    return std::exchange(g_heard, {});
}

// Hears call on fd by the path fd is open on, if the system names one.
void HearOn(const char* call, int fd)
{
    char link[64];
    char path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t size = ::readlink(link, path, sizeof path);
    if (size > 0)
        Hear(QLatin1String(call) + u' ' + QString::fromLocal8Bit(path, size));
}

}  // namespace

extern "C" int close(int fd)
{
    if (g_listening)
        HearOn("close", fd);
    return int(::syscall(SYS_close, fd));
}

// Heard once taken: a lock only tried, and refused, holds nothing.
extern "C" int flock(int fd, int operation) noexcept
{
    const int done = int(::syscall(SYS_flock, fd, operation));
    if (g_listening && done == 0 && (operation & (LOCK_SH | LOCK_EX)))
        HearOn("lock", fd);
    return done;
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    if (g_listening)
        Hear(QStringLiteral("rename %1 %2").arg(QString::fromLocal8Bit(from), QString::fromLocal8Bit(to)));
    return int(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace {

// The program folder of one case: a small generated installation, the
// recording seam on it and the windows the user opened.
struct Desk {
    QTemporaryDir dir;
    RecordingSeam* seam = nullptr;
    QString folder;
    std::vector<std::unique_ptr<QWidget>> windows;
    bool failing = true;  // whether the command's write is to fail

    template <typename W>
    W* open(W* window)
    {
        windows.emplace_back(window);
        window->show();
        return window;
    }
};

// How a writer reaches the disk, which decides the faults it can meet: a
// record rewritten in place needs no new room, so a full disk lets it
// through; a file written aside and renamed into place has no name another
// desk could remove before it is complete. A settings file is locked where
// it lies, then written aside: it meets every fault.
enum class Writes { Appending, InPlace, Settings, WholeFile };

// One writer: the window the user has before the command, and the command
// itself, which calls arm() right before the click that writes. shown is
// every message the failing command shows, in order.
struct Writer {
    const char* name;
    QString file;  // what it writes, in the program folder
    Writes writes;
    std::function<QWidget*(Desk&)> open;
    std::function<void(QWidget*, Desk&, const std::function<void()>& arm)> command;
    QStringList shown;
};

QString Box(const char* kind, const QString& text)
{
    return QLatin1String(kind) + QStringLiteral(": ") + text;
}

// A record editor on the first record, duplicated: the save appends.
template <typename Editor>
QWidget* OnDuplicate(Desk& desk)
{
    auto* editor = desk.open(new Editor);
    Click(editor, QStringLiteral("cmdPrimo"));
    Click(editor, QStringLiteral("cmdDuplica"));
    return editor;
}

template <typename Editor>
QWidget* OnFirst(Desk& desk)
{
    auto* editor = desk.open(new Editor);
    Click(editor, QStringLiteral("cmdPrimo"));
    return editor;
}

QWidget* OnNewJobCard(Desk& desk)
{
    auto* editor = desk.open(new TfrmLavoro);
    SetControlText(editor, QStringLiteral("lblFile"), desk.folder + QStringLiteral("2026.lav"));
    Click(editor, QStringLiteral("cmdNuovo"));
    Type(editor, QStringLiteral("txtMarca"), QStringLiteral("Fiat Panda"));
    Type(editor, QStringLiteral("txtTarga"), QStringLiteral("AB123CD"));
    SetControlText(editor, QStringLiteral("txtCliente"), QStringLiteral("Rossi Nicolò"));
    return editor;
}

// The schedule of 2026 opened from its start panel, on its first record
// duplicated and given its day and time again: the save appends.
QWidget* OnDuplicateAppointment(Desk& desk)
{
    auto* editor = desk.open(new TfrmScadenzario);
    SetControlText(editor, QStringLiteral("txtAnno"), QStringLiteral("2026"));
    Click(editor, QStringLiteral("btnApri"));
    Click(editor, QStringLiteral("cmdPrimo"));
    const QDate date = QDate::fromString(ControlText(editor, QStringLiteral("lblData")), QStringLiteral("dd/MM/yyyy"));
    const QTime time = QTime::fromString(ControlText(editor, QStringLiteral("lblOra")), QStringLiteral("hh:mm"));
    Click(editor, QStringLiteral("cmdDuplica"));
    const auto choose = [editor](const char* combo, int index) {
        ControlAs<QComboBox>(editor, QLatin1String(combo))->setCurrentIndex(index);
    };
    choose("txtGiorno", date.day() - 1);
    choose("txtMese", date.month() - 1);
    choose("txtOreApp", time.hour());
    choose("txtMinutiApp", time.minute());
    return editor;
}

// A priced document typed anew, its totals calculated beforehand (the
// save calculates again before it writes); the DDT and the invoice on their
// year archives of 2026, the quote on its one archive.
template <typename Editor>
QWidget* OnNewPriced(Desk& desk)
{
    auto* editor = desk.open(new Editor);
    if constexpr (std::is_same_v<Editor, TfrmDDT>)
        SetControlText(editor, QStringLiteral("lblFile"), desk.folder + QStringLiteral("2026.ddt"));
    else if constexpr (std::is_same_v<Editor, TfrmFatture>)
        SetControlText(editor, QStringLiteral("lblFile"), desk.folder + QStringLiteral("2026.fat"));
    Click(editor, QStringLiteral("cmdNuovo"));
    SetControlText(editor, QStringLiteral("txtCliente"), QStringLiteral("Rossi Nicolò"));
    Click(editor, QStringLiteral("cmdCalcola"));
    return editor;
}

// The schedule on its start panel, the current year's archive holding an
// appointment due today so that OK is there to click.
QWidget* OnScheduleStart(Desk& desk)
{
    Record due(TSchedaScadenza());
    due.set(QStringLiteral("Data"), DateText(Today()));
    due.set(QStringLiteral("Avviso"), QStringLiteral("0"));
    Archive(desk.folder + Today().toString(QStringLiteral("yyyy")) + QLatin1String(ScadenzarioExtension),
            TSchedaScadenza())
        .append(due);
    return desk.open(new TfrmScadenzario);
}

// The schedule's editor on the year 2026.
QWidget* OnScheduleYear(Desk& desk)
{
    QWidget* schedule = OnScheduleStart(desk);
    Retype(schedule, QStringLiteral("txtAnno"), QStringLiteral("2026"));
    Click(schedule, QStringLiteral("btnApri"));
    return schedule;
}

// The invoice of 2026 that the archive holds first: its save writes over it.
QWidget* OnFirstInvoice(Desk& desk)
{
    auto* editor = desk.open(new TfrmFatture);
    SetControlText(editor, QStringLiteral("lblFile"), desk.folder + QStringLiteral("2026.fat"));
    Click(editor, QStringLiteral("cmdPrimo"));
    return editor;
}

// Clicks command; a modal dialog it opens gets dialogCommand clicked.
auto Clicking(const char* command, const char* dialogCommand = nullptr)
{
    return [command, dialogCommand](QWidget* window, Desk& desk, const std::function<void()>& arm) {
        if (dialogCommand)
            desk.seam->onModal([dialogCommand](QDialog* d) {
                Click(d, QLatin1String(dialogCommand));
                return int(QDialog::Rejected);
            });
        arm();
        Click(window, QLatin1String(command));
    };
}

const QString kCopyFailed = QStringLiteral(
    "Attenzione: non \u00E8 stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n"
    "Accertarsi che il file scelto sia leggibile e di possedere i privilegi di scrittura nella cartella "
    "di installazione del programma.");
const QString kOverwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00E8 presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");
const QString kLogoFailed =
    QStringLiteral("Attenzione: non \u00E8 stato possibile salvare il logo della Ditta.\r\n\r\n"
                   "Il logo precedente non \u00E8 stato modificato. Accertarsi di possedere i privilegi di scrittura "
                   "nella cartella di installazione del programma.");
const QString kPasswordFailed =
    QStringLiteral("Attenzione: si \u00E8 verificato un errore durante la procedura di modifica della password. "
                   "Si consiglia di reinstallare il software.");

// The lines of a job card that the article import writes into.
QStringList JobCardLines()
{
    QStringList names;
    for (int i = 1; i <= 20; ++i)
        for (const char* prefix : {"txtCodice", "txtDescrizione", "txtPrezzo", "txtQuant"})
            names << QLatin1String(prefix) + TwoDigits(i);
    return names;
}

const std::vector<Writer>& Writers()
{
    // Built on first use: the program's messages are other files' statics.
    const QStringList kRefused = {Box("error", MsgArchiveAccess)};
    const QStringList kRefusedWarning = {Box("warning", MsgArchiveAccess)};
    const QStringList kExportFailed = {Box("confirmation", MsgExportConfirm), Box("plain", MsgExportFailed)};
    const QStringList kPdfFailed = {Box("error", MsgPdfFailed)};
    static const std::vector<Writer> writers = {
        // Archive saves of the editors.
        {"customer save", "Clienti.pro", Writes::Appending, &OnDuplicate<TfrmClienti>, Clicking("cmdSalva"), kRefused},
        {"supplier save", "Fornitori.pro", Writes::Appending, &OnDuplicate<TfrmFornitori>, Clicking("cmdSalva"),
         kRefused},
        {"article save", "Magazzino.pro", Writes::Appending, &OnDuplicate<TfrmMagazzino>, Clicking("cmdSalva"),
         kRefusedWarning},
        {"equipment save", "Attrezzature.pro", Writes::Appending, &OnDuplicate<TfrmAttrezzature>, Clicking("cmdSalva"),
         kRefused},
        {"fleet save", "Flotta_Automezzi.pro", Writes::Appending, &OnDuplicate<TfrmFlotta>, Clicking("cmdSalva"),
         kRefused},
        {"tyre save", "Pneumatici_in_Deposito.pro", Writes::Appending, &OnDuplicate<TfrmDepositoPne>,
         Clicking("cmdSalva"), kRefused},
        {"schedule save", "2026.sca", Writes::Appending, &OnDuplicateAppointment, Clicking("cmdSalva"), kRefused},
        {"job-card save", "2026.lav", Writes::Appending, &OnNewJobCard, Clicking("cmdSalva"), kRefusedWarning},
        {"quote save", "Preventivi_30_Voci.pro", Writes::Appending, &OnNewPriced<TfrmPreventiviBrevi>,
         Clicking("cmdSalva"), kRefusedWarning},
        {"DDT save", "2026.ddt", Writes::Appending, &OnNewPriced<TfrmDDT>, Clicking("cmdSalva"), kRefusedWarning},
        {"invoice save", "2026.fat", Writes::Appending, &OnNewPriced<TfrmFatture>, Clicking("cmdSalva"),
         kRefusedWarning},
        {"customer save over its record", "Clienti.pro", Writes::InPlace, &OnFirst<TfrmClienti>, Clicking("cmdSalva"),
         kRefused},
        {"invoice save over its record", "2026.fat", Writes::InPlace, &OnFirstInvoice, Clicking("cmdSalva"),
         kRefusedWarning},
        // Settings files.
        {"numbering", "Numerazione.ini", Writes::Settings,
         [](Desk& desk) {
             auto* dialog = desk.open(new TfrmNumerazioneDoc(nullptr));
             SetControlText(dialog, QStringLiteral("lblMemory"), QStringLiteral("lavoro"));
             dialog->hide();
             dialog->show();
             Type(dialog, QStringLiteral("txtInizio"), QStringLiteral("5"));
             return dialog;
         },
         Clicking("btnApplica"), kRefused},
        // The invoices' numbering: the start and the year flag in one save.
        {"invoice numbering",
         "Numerazione.ini",
         Writes::Settings,
         [](Desk& desk) { return desk.open(new TfrmFatture); },
         [](QWidget* editor, Desk& desk, const std::function<void()>& arm) {
             OnActiveDialog(desk.seam, [&arm, &desk](QDialog* d) {
                 Type(d, QStringLiteral("txtInizio"), QStringLiteral("5"));
                 Click(d, QStringLiteral("chkTipo"));
                 arm();
                 Click(d, QStringLiteral("btnApplica"));
                 QCOMPARE(d->isVisible(), desk.failing);
                 if (desk.failing)
                     Click(d, QStringLiteral("btnAnnulla"));
             });
             Click(editor, QStringLiteral("cmdNumerazione"));
         },
         kRefused},
        {"issuer block on closing the quote editor",
         "Numerazione.ini",
         Writes::Settings,
         [](Desk& desk) { return desk.open(new TfrmPreventiviBrevi); },
         [](QWidget* editor, Desk&, const std::function<void()>& arm) {
             arm();
             editor->close();
         },
         {}},
        {"password change",
         "unins000.dll",
         Writes::Settings,
         [](Desk& desk) {
             WriteStoredPassword(QStringLiteral("VECCHIA"), PasswordStorePath());
             auto* changer = desk.open(new TfrmCambiaPassword);
             Type(changer, QStringLiteral("txtPasswordOld"), QStringLiteral("vecchia"));
             Type(changer, QStringLiteral("txtPasswordNew"), QStringLiteral("nuova"));
             Type(changer, QStringLiteral("txtConferma"), QStringLiteral("nuova"));
             return changer;
         },
         Clicking("cmdOK"),
         {Box("plain", kPasswordFailed)}},
        // Exports.
        {"customer export", "Clienti.xls", Writes::WholeFile, &OnFirst<TfrmClienti>,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        {"supplier export", "Fornitori.xls", Writes::WholeFile, &OnFirst<TfrmFornitori>,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        {"article export", "Magazzino.xls", Writes::WholeFile, &OnFirst<TfrmMagazzino>,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        {"equipment export", "Attrezzature.xls", Writes::WholeFile, &OnFirst<TfrmAttrezzature>,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        {"job-card export", "Schede_di_Lavoro.xls", Writes::WholeFile, &OnNewJobCard,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        {"quote export", "Preventivi_30_Voci.xls", Writes::WholeFile, &OnNewPriced<TfrmPreventiviBrevi>,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        {"DDT export", "DDT.xls", Writes::WholeFile, &OnNewPriced<TfrmDDT>, Clicking("cmdEsporta", "cmdEsporta"),
         kExportFailed},
        {"fleet export", "Flotta_Automezzi.xls", Writes::WholeFile, &OnFirst<TfrmFlotta>,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        {"tyre export", "Pneumatici_in_Deposito.xls", Writes::WholeFile, &OnFirst<TfrmDepositoPne>,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        {"invoice export", "Fatture.xls", Writes::WholeFile, &OnNewPriced<TfrmFatture>,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        {"imminent appointments export", "Scadenze_Imminenti.xls", Writes::WholeFile, &OnScheduleStart,
         Clicking("btnOK", "cmdEsporta"), kExportFailed},
        {"day's appointments export", "Scadenze_Giornaliere.xls", Writes::WholeFile, &OnScheduleStart,
         Clicking("btnGiorno", "cmdEsporta"), kExportFailed},
        {"month's appointments export", "Scadenze_Mensili.xls", Writes::WholeFile, &OnScheduleStart,
         Clicking("btnMese", "cmdEsporta"), kExportFailed},
        {"schedule export", "Scadenzario_Manutenzioni.xls", Writes::WholeFile, &OnScheduleYear,
         Clicking("cmdEsporta", "cmdEsporta"), kExportFailed},
        // PDFs.
        {"customer PDF", "Cliente.pdf", Writes::WholeFile, &OnFirst<TfrmClienti>, Clicking("cmdPDF"), kPdfFailed},
        {"supplier PDF", "Fornitore.pdf", Writes::WholeFile, &OnFirst<TfrmFornitori>, Clicking("cmdPDF"), kPdfFailed},
        {"article PDF", "Articolo.pdf", Writes::WholeFile, &OnFirst<TfrmMagazzino>, Clicking("cmdPDF"), kPdfFailed},
        {"fleet PDF", "Automezzo.pdf", Writes::WholeFile, &OnFirst<TfrmFlotta>, Clicking("cmdPDF"), kPdfFailed},
        {"job-card PDF", "Scheda_di_Lavoro.pdf", Writes::WholeFile, &OnNewJobCard, Clicking("cmdPDF", "btnStampa"),
         kPdfFailed},
        {"quote PDF", "Preventivo.pdf", Writes::WholeFile, &OnNewPriced<TfrmPreventiviBrevi>,
         Clicking("cmdPDF", "btnStampa"), kPdfFailed},
        {"DDT PDF", "DDT.pdf", Writes::WholeFile, &OnNewPriced<TfrmDDT>, Clicking("cmdPDF", "btnStampa"), kPdfFailed},
        {"invoice PDF", "Fattura.pdf", Writes::WholeFile, &OnNewPriced<TfrmFatture>, Clicking("cmdPDF", "btnStampa"),
         kPdfFailed},
        // Copies of files the user chose.
        {"attachment copy",
         "Documenti_Allegati/foto.jpg",
         Writes::WholeFile,
         [](Desk& desk) {
             QDir().mkpath(desk.dir.filePath(QStringLiteral("scelti")));
             WriteFile(desk.dir.filePath(QStringLiteral("scelti/foto.jpg")), QByteArray(70000, 'j'));
             return desk.open(new TfrmAllegaCartella(nullptr));
         },
         [](QWidget* dialog, Desk& desk, const std::function<void()>& arm) {
             desk.seam->openFileAnswers.push_back(desk.dir.filePath(QStringLiteral("scelti/foto.jpg")));
             arm();
             Click(dialog, QStringLiteral("btnSfoglia01"));
         },
         {Box("openfile", QStringLiteral("Selezionare il file da allegare:")), Box("confirmation", kOverwrite),
          Box("error", kCopyFailed)}},
        {"logo",
         "Logo.bmp",
         Writes::WholeFile,
         [](Desk& desk) { return desk.open(new TfrmLogo(nullptr)); },
         Clicking("btnApplica"),
         {Box("error", kLogoFailed)}},
        // The article import's stock withdrawal, from line 07 of a job card.
        {"article import withdrawal",
         "Magazzino.pro",
         Writes::InPlace,
         [](Desk& desk) {
             auto* card = StandInWindow(JobCardLines(), QStringLiteral("old"));
             desk.windows.emplace_back(card);
             windows().put(kTfrmLavoro, card);
             return card;
         },
         [](QWidget* card, Desk& desk, const std::function<void()>& arm) {
             OnListWindow(desk.seam, [&arm](ListWindow* w) {
                 Click(w, QStringLiteral("btnCerca"));
                 auto* list = ControlAs<QListWidget>(w, QStringLiteral("lstRecords"));
                 QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
                 arm();
                 Click(w, QStringLiteral("btnAggiorna"));
                 QVERIFY(w->isVisible());
                 Click(w, QStringLiteral("btnChiudi"));
             });
             OpenImportaMagazzinoDoc(card, QStringLiteral("lav_art_07"), QStringLiteral("1"));
         },
         {Box("plain", MsgArchiveAccess)}},
    };
    return writers;
}

enum class Fault { FailedOpen, ShortWrite, DiskFull, FailedSync, Removed, FolderInPlace };

const struct {
    const char* name;
    Fault fault;
} Faults[] = {
    {"open refused", Fault::FailedOpen},
    {"short write", Fault::ShortWrite},
    {"disk full", Fault::DiskFull},
    {"not synced", Fault::FailedSync},
    {"removed by the other desk", Fault::Removed},
    {"a folder in its place", Fault::FolderInPlace},
};

}  // namespace

Q_DECLARE_METATYPE(Fault)

namespace {

FileFault Injected(Fault fault)
{
    switch (fault) {
    case Fault::FailedOpen:
        return FileFault::FailedOpen;
    case Fault::ShortWrite:
        return FileFault::ShortWrite;
    case Fault::DiskFull:
        return FileFault::DiskFull;
    case Fault::FailedSync:
        return FileFault::FailedSync;
    case Fault::Removed:
    case Fault::FolderInPlace:
        break;
    }
    return FileFault::RemovedAfterOpen;
}

// Which file the path names: a file renamed into place is another one.
ino_t FileId(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Every file and folder under folder, by relative path: a file by its bytes.
QMap<QString, QByteArray> FolderContents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        contents.insert(QDir(folder).relativeFilePath(path),
                        it.fileInfo().isDir() ? QByteArray("<folder>") : ReadFile(path));
    }
    return contents;
}

// What the user sees of a window: whether it is shown, and every text,
// tick and choice of its controls.
QStringList WindowState(const QWidget* window)
{
    QStringList state{window->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden")};
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (w->window() != window)
            continue;  // a dialog the command opened and closed again
        QString value;
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            value = e->text();
        else if (const auto* l = qobject_cast<const QLabel*>(w))
            value = l->text();
        else if (const auto* c = qobject_cast<const QCheckBox*>(w))
            value = c->isChecked() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
        else if (const auto* b = qobject_cast<const QComboBox*>(w))
            value = b->currentText();
        else if (const auto* p = qobject_cast<const QPlainTextEdit*>(w))
            value = p->toPlainText();
        else
            continue;
        state << w->objectName() + u'=' + value;
    }
    return state;
}

// A desk of its own on a copy of the installation, with an earlier output of
// the writer's command in place, so that "as it was" has bytes to keep.
// False when the installation could not be copied.
bool SetUpDesk(Desk& desk, const QString& installation, const Writer& w)
{
    desk.folder = desk.dir.filePath(QStringLiteral("Motrivo")) + u'/';
    QDir().mkpath(desk.folder);
    for (const QString& name : QDir(installation).entryList(QDir::Files))
        if (!QFile::copy(QDir(installation).filePath(name), desk.folder + name))
            return false;
    desk.seam = RecordingSeam::install(desk.folder);
    const QString path = desk.folder + w.file;
    if (!QFile::exists(path)) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        WriteFile(path, QByteArray("earlier ") + w.name);
    }
    // The user's own copies beside the file, named as users name them (the
    // last as an earlier version of the program named its files aside): no
    // write may take them for its own leftovers.
    for (const char* copy : {".backup", ".Copia1", ".AbCdEf"})
        WriteFile(path + QLatin1String(copy), QByteArray("la copia dell'utente"));
    return true;
}

// The writer's window open on a desk set up for it, its writes left to
// succeed; nullptr when the desk or the window cannot be set up.
QWidget* OpenWriting(Desk& desk, const QString& installation, const Writer& w)
{
    if (!SetUpDesk(desk, installation, w))
        return nullptr;
    desk.failing = false;
    return w.open(desk);
}

// The message a writer shows when its file at path cannot be written.
QString FailureShown(const Writer& w, const QString& path)
{
    return w.shown.isEmpty() ? Box("error", QStringLiteral("Unable to write to ") + path) : w.shown.last();
}

// The messages shown so far, each as "kind: text".
QStringList Shown(const RecordingSeam& seam)
{
    QStringList messages;
    for (const RecordingSeam::Message& m : seam.messages)
        messages << KindName(m.kind) + QStringLiteral(": ") + m.text;
    return messages;
}

// How the names of the files written aside for path begin, in its folder.
QString AsideOf(const QString& path)
{
    return QFileInfo(path).path() + QStringLiteral("/.") + QFileInfo(path).fileName() + QStringLiteral(".~motrivo-");
}

// Runs w's command on its desk with its write left to succeed, atWrite (if
// any) right before the write, and checks what every write that succeeds
// shows: the command reached its write, showed no failure and put a new file
// in place. before: the folder as it was right before the write.
void RunSucceeding(Desk& desk, QWidget* window, const Writer& w, QMap<QString, QByteArray>& before,
                   const std::function<void()>& atWrite = {})
{
    const QString path = desk.folder + w.file;
    ino_t fileBefore = 0;
    bool armed = false;
    w.command(window, desk, [&] {
        before = FolderContents(desk.folder);
        fileBefore = FileId(path);
        desk.seam->messages.clear();
        if (atWrite)
            atWrite();
        armed = true;
    });
    ClearFileFaults();
    QVERIFY2(armed, "the command never reached its write");
    const QStringList messages = Shown(*desk.seam);
    QVERIFY2(!messages.contains(FailureShown(w, path)), qPrintable(messages.join(u'\n')));
    QVERIFY2(FileId(path) != fileBefore, "the new file is not in place");
}

// What differs between two readings of a folder: each file or folder come or
// gone, and each file whose bytes changed but `written`, which may.
QStringList Changes(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after,
                    const QString& written = QString())
{
    QStringList changes;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (!after.contains(it.key()))
            changes << it.key() + QStringLiteral(" gone");
        else if (it.key() != written && after.value(it.key()) != it.value())
            changes << it.key() + QStringLiteral(" changed");
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            changes << it.key() + QStringLiteral(" new");
    return changes;
}

// One row for each writer that reaches the disk in one of the ways given.
void AddWriters(std::initializer_list<Writes> ways)
{
    QTest::addColumn<int>("writer");
    for (int w = 0; w < int(Writers().size()); ++w)
        if (std::find(ways.begin(), ways.end(), Writers()[w].writes) != ways.end())
            QTest::newRow(Writers()[w].name) << w;
}

// One row for each writer that writes its file aside and renames it.
void AddWritersAside()
{
    AddWriters({Writes::Settings, Writes::WholeFile});
}

}  // namespace

class TestWriterFaults : public QObject {
    Q_OBJECT

    QTemporaryDir m_installation;  // copied for every case

    // Runs the writer's command, its write left to succeed, hearing every
    // close, lock and rename the system is asked for meanwhile; path: the
    // file it writes. False when the write did not succeed, the test failed.
    bool HearWriting(int writer, QString& path, QStringList& heard)
    {
        const Writer& w = Writers()[writer];
        Desk desk;
        QWidget* window = OpenWriting(desk, m_installation.path(), w);
        if (!window) {
            QTest::qFail("the writer's window did not open", __FILE__, __LINE__);
            return false;
        }
        path = QFileInfo(desk.folder + w.file).canonicalFilePath();
        QMap<QString, QByteArray> before;
        RunSucceeding(desk, window, w, before, &StartListening);
        heard = StopListening();
        return !QTest::currentTestFailed();
    }

private slots:
    void initTestCase()
    {
        DataGenOptions data;
        data.folder = m_installation.path();
        data.scale = 0.0001;  // one record an archive
        GenerateData(data);
    }

    void cleanup()
    {
        ClearFileFaults();
        ExpectScriptUsed();
        windows().clear();
    }

    void failedWriteChangesNothing_data()
    {
        QTest::addColumn<int>("writer");
        QTest::addColumn<Fault>("fault");
        for (int w = 0; w < int(Writers().size()); ++w)
            for (const auto& f : Faults)
                if (!(Writers()[w].writes == Writes::InPlace && f.fault == Fault::DiskFull)
                    && !(Writers()[w].writes == Writes::WholeFile && f.fault == Fault::Removed))
                    QTest::newRow(qPrintable(
                        QStringLiteral("%1, %2").arg(QLatin1String(Writers()[w].name), QLatin1String(f.name))))
                        << w << f.fault;
    }

    void failedWriteChangesNothing()
    {
        QFETCH(int, writer);
        QFETCH(Fault, fault);
        const Writer& w = Writers()[writer];
        Desk desk;
        QVERIFY(SetUpDesk(desk, m_installation.path(), w));
        const QString path = desk.folder + w.file;
        const QString issuerFailure = Box("error", QStringLiteral("Unable to write to ") + path);
        const QStringList shown = w.shown.isEmpty() ? QStringList{issuerFailure} : w.shown;

        QWidget* window = w.open(desk);
        QVERIFY(window);
        QMap<QString, QByteArray> before;
        QStringList windowBefore;
        bool armed = false;
        const auto arm = [&] {
            if (fault == Fault::FolderInPlace) {
                QFile::remove(path);
                QDir().mkpath(path);
            }
            before = FolderContents(desk.folder);
            windowBefore = WindowState(window);
            desk.seam->messages.clear();
            if (fault != Fault::FolderInPlace)
                InjectFileFault(Injected(fault), QFileInfo(path).fileName());
            armed = true;
        };
        w.command(window, desk, arm);
        ClearFileFaults();
        QVERIFY2(armed, "the command never reached its write");

        QCOMPARE(Shown(*desk.seam), shown);

        const QMap<QString, QByteArray> after = FolderContents(desk.folder);
        if (fault == Fault::Removed && !after.contains(w.file))
            before.remove(w.file);  // the other desk's doing, not recreated by this one
        QCOMPARE(Changes(before, after), QStringList());
        QCOMPARE(WindowState(window), windowBefore);
    }

    // A file written aside is in place once it is renamed: a folder that
    // then fails to confirm the rename on disk leaves the new file in place,
    // so the command reports what happened, which is success.
    void folderSyncFailureAfterTheRename_data() { AddWritersAside(); }

    void folderSyncFailureAfterTheRename()
    {
        QFETCH(int, writer);
        const Writer& w = Writers()[writer];
        Desk desk;
        QWidget* window = OpenWriting(desk, m_installation.path(), w);
        QVERIFY(window);
        QMap<QString, QByteArray> before;
        RunSucceeding(desk, window, w, before, [&] {
            InjectFileFault(FileFault::FailedFolderSync, QFileInfo(w.file).fileName());
        });
        if (QTest::currentTestFailed())
            return;
        // Nothing left aside, nothing else touched.
        QCOMPARE(Changes(before, FolderContents(desk.folder), w.file), QStringList());
        if (w.file == u"unins000.dll")
            QCOMPARE(ReadStoredPassword(), QStringLiteral("NUOVA"));  // the new password is the one that works
    }

    // Where a lock belongs to the process, as on a network share, closing any
    // opening of a file lets go of its lock, and another desk's write could
    // then sweep the finished file aside for a leftover. So every opening of
    // the file aside stays open until the file is renamed into place: the
    // system hears the rename first, and every close after it names the file
    // in place.
    void fileAsideHeldOpenUntilRenamed_data() { AddWritersAside(); }

    void fileAsideHeldOpenUntilRenamed()
    {
        QFETCH(int, writer);
        QString path;
        QStringList heard;
        if (!HearWriting(writer, path, heard))
            return;
        const QString aside = AsideOf(path);

        QStringList ofAside;  // the calls on the writer's files aside, in order
        for (const QString& call : heard)
            if (call.startsWith(QStringLiteral("close ") + aside) || call.startsWith(QStringLiteral("rename ") + aside))
                ofAside << call.section(u' ', 0, 0);
        QCOMPARE(ofAside, QStringList{QStringLiteral("rename")});
        QVERIFY2(heard.filter(QStringLiteral("rename ") + aside).constFirst().endsWith(u' ' + path),
                 qPrintable(heard.join(u'\n')));
        QVERIFY2(heard.contains(QStringLiteral("close ") + path), qPrintable(heard.join(u'\n')));
    }

    // A settings file or the password store is locked where it lies for the
    // whole update. Were it read through a second opening, closing that one
    // would let go of the lock where a lock belongs to the process: another
    // desk could then read the file before this desk's new file is in place
    // and write back what it read, losing this desk's change. So it is read
    // through the opening that holds its lock, and from the lock to the
    // rename that puts the new file in place no opening of it is closed.
    void lockedFileKeptOpenUntilReplaced_data() { AddWriters({Writes::Settings}); }

    void lockedFileKeptOpenUntilReplaced()
    {
        QFETCH(int, writer);
        QString path;
        QStringList heard;
        if (!HearWriting(writer, path, heard))
            return;

        const auto locked = std::find(heard.cbegin(), heard.cend(), QStringLiteral("lock ") + path);
        const auto replaced = std::find_if(locked, heard.cend(), [&path](const QString& call) {
            return call.startsWith(QStringLiteral("rename ")) && call.endsWith(u' ' + path);
        });
        QVERIFY2(replaced != heard.cend(), qPrintable(heard.join(u'\n')));
        QVERIFY2(std::find(locked, replaced, QStringLiteral("close ") + path) == replaced,
                 qPrintable(heard.join(u'\n')));
    }

    // A desk stopped while it wrote the file aside left it there, hidden:
    // the next write of that file removes it, so that such files never pile
    // up unseen. One another desk is writing at that moment, which holds its
    // lock, stays as it is.
    void leftAsideRemovedByTheNextWrite_data() { AddWritersAside(); }

    void leftAsideRemovedByTheNextWrite()
    {
        QFETCH(int, writer);
        const Writer& w = Writers()[writer];
        Desk desk;
        QWidget* window = OpenWriting(desk, m_installation.path(), w);
        QVERIFY(window);
        const QString aside = AsideOf(desk.folder + w.file);
        const QString stopped = aside + QStringLiteral("AbCdEf");
        const QString writing = aside + QStringLiteral("x1Y2z3");
        WriteFile(stopped, "stopped half-way");
        WriteFile(writing, "being written");
        QFile other(writing);  // the other desk's opening, which holds the lock
        QVERIFY(other.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(other.handle(), LOCK_EX | LOCK_NB), 0);

        QMap<QString, QByteArray> before;
        RunSucceeding(desk, window, w, before);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(Changes(before, FolderContents(desk.folder), w.file),
                 QStringList(QDir(desk.folder).relativeFilePath(stopped) + QStringLiteral(" gone")));
        QCOMPARE(ReadFile(writing), QByteArray("being written"));
    }
};

QTEST_MAIN(TestWriterFaults)
#include "tst_writerfaults.moc"
