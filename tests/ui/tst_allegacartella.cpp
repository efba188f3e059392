// The attachments dialog: copies into the attachments folder under a name
// the record holds, the overwrite question, failures that keep the row as it
// was, write-back by caller tag.
#include "editortests.h"
#include "recordingseam.h"
#include "fixtures.h"

#include "ui/allegacartella.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "core/fileaccess.h"
#include "core/cp1252.h"
#include "core/schedaarticolo.h"
#include "core/text.h"
#include "warehouse/magazzino.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace motrivo;
using namespace motrivo::test;
// The kinds of box in the data tables.
using enum MessageKind;

namespace {

const QString kOverwrite = QStringLiteral(
    "Attenzione: nella cartella dei documenti allegati \u00E8 presente un file con lo stesso nome.\r\n\r\n"
    "Si vuole sovrascrivere il file esistente?");

const char* const kEditors[][2] = {
    {"clienti", "TfrmClienti"},       {"fornitori", "TfrmFornitori"}, {"magazzino", "TfrmMagazzino"},
    {"attrezzature", "TfrmAttrezzature"}, {"flotta", "TfrmFlotta"},   {"depositopne", "TfrmDepositoPne"},
    {"lavoro", "TfrmLavoro"},
};

QString label(const char* kind, int n)
{
    return QLatin1String(kind) + TwoDigits(n);
}

// A stand-in editor: its six hidden attachment labels.
QWidget* standIn(const QString& className)
{
    auto* w = new QWidget;
    w->setObjectName(className);
    for (int n = 1; n <= 3; ++n) {
        (new QLabel(w))->setObjectName(label("lblFile", n));
        (new QLabel(w))->setObjectName(label("lblDesc", n));
    }
    windows().put(className, w);
    return w;
}

void fillLabels(QWidget* editor, const QStringList& files, const QStringList& descriptions)
{
    for (int n = 1; n <= 3; ++n) {
        SetControlText(editor, label("lblFile", n), files.value(n - 1));
        SetControlText(editor, label("lblDesc", n), descriptions.value(n - 1));
    }
}

QStringList labels(QWidget* editor, const char* kind)
{
    QStringList out;
    for (int n = 1; n <= 3; ++n)
        out << ControlText(editor, label(kind, n));
    return out;
}

// The article editor as these tests drive it: a record needs its code alone.
const EditorProfile& Articles()
{
    static const EditorProfile profile{
        .make = [] { return new TfrmMagazzino; },
        .archive = QLatin1String(MagazzinoArchive),
        .recordSize = TSchedaArticolo().size(),
    };
    return profile;
}

// The real article editor on its own program folder, in the registry in
// place of its stand-in for as long as it lives.
class ArticleEditor {
    QWidget* m_standIn = windows().get(QStringLiteral("TfrmMagazzino"));  // taken before the editor is made

public:
    EditorSession session{Articles()};

    ArticleEditor() { windows().put(QStringLiteral("TfrmMagazzino"), session.editor()); }
    ~ArticleEditor() { windows().put(QStringLiteral("TfrmMagazzino"), m_standIn); }
    ArticleEditor(const ArticleEditor&) = delete;
    ArticleEditor& operator=(const ArticleEditor&) = delete;

    QString folder() const { return session.seam()->folder + QStringLiteral("Documenti_Allegati/"); }
    // Everything in the attachments folder, folders, hidden files and pipes
    // included.
    QStringList inFolder() const
    {
        QStringList names =
            QDir(folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    // The user attaches the file at path in row 1 of a new article, applies,
    // saves, and shows the record again after a blank one, opening the
    // attachment from there.
    struct Attached {
        QString chosen;     // the row's name once the file is chosen
        QString shown;      // the row's name when the saved record is shown again
        QByteArray stored;  // File01 as the archive holds it
        QString messages;   // what choosing the file showed
    };
    Attached attach(const QString& path)
    {
        Attached out;
        RecordingSeam* seam = session.seam();
        Type(session.editor(), QStringLiteral("txtCodice"), QStringLiteral("A1"));
        seam->onModal([&](QDialog* d) {
            seam->openFileAnswers.push_back(path);
            Click(d, QStringLiteral("btnSfoglia01"));
            out.chosen = ControlText(d, QStringLiteral("txtFile01"));
            Click(d, QStringLiteral("btnApplica"));
            return d->result();
        });
        session.click(QStringLiteral("cmdFile"));
        out.messages = session.takeMessage();
        session.click(QStringLiteral("cmdSalva"));
        session.click(QStringLiteral("cmdNuovo"));
        session.click(QStringLiteral("cmdPrimo"));
        seam->opened.clear();
        seam->onModal([&](QDialog* d) {
            out.shown = ControlText(d, QStringLiteral("txtFile01"));
            Click(d, QStringLiteral("btnApri01"));
            Click(d, QStringLiteral("btnAnnulla"));
            return d->result();
        });
        session.click(QStringLiteral("cmdFile"));
        const RecordLayout& layout = TSchedaArticolo();
        out.stored = session.stored(1, layout.field(layout.indexOf(QStringLiteral("File01"))).offset);
        return out;
    }
};

// What stands in the attachments folder before a file is attached, and what
// its file system can do.
struct FolderBefore {
    QStringList others = {};  // files holding another record's bytes
    QStringList copies = {};  // files holding the bytes chosen
    QStringList folders = {};
    QStringList pipes = {};
    QStringList links = {};  // links to the file chosen
    QString meanwhile = {};  // a name another desk takes while the copy is written
    // Neither a rename that never replaces nor hard links, as on some network
    // and FUSE file systems.
    bool plainRenameOnly = false;
    // Names another desk reserved for a copy it is still writing aside: an
    // empty file under the name, and its file aside, which it holds locked.
    QStringList reserved = {};
    // Names whose copy of the file chosen stopped between reserving the name
    // and renaming the file aside over it: the empty file and the file aside
    // stay, and nobody holds the file aside any longer.
    QStringList stopped = {};
    QByteArray chosen = QByteArrayLiteral("la fattura scelta");  // the bytes of the file chosen
};

// A name a writer of the file under name gives its file aside.
QString asideOf(const QString& name, const QString& letters)
{
    return u'.' + name + QStringLiteral(".~motrivo-") + letters;
}

// Keeps a pipe from holding the test for good: a reader's opening waits for
// a writer, so the writing side is opened, as often as it takes, until the
// watch ends, and every time a reader was waiting it is noted. A pipe nobody
// opens to read refuses such an opening, so nothing is noted then, however
// long the test takes.
class PipeWatch {
    std::atomic<bool> m_readerSeen{false};
    std::jthread m_thread;

public:
    explicit PipeWatch(const QStringList& pipes)
        : m_thread([this, pipes](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  for (const QString& pipe : pipes) {
                      const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                      if (fd >= 0) {
                          m_readerSeen = true;
                          ::close(fd);
                      }
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
          })
    {
    }
    bool readerSeen() const { return m_readerSeen; }
};

}  // namespace

Q_DECLARE_METATYPE(FolderBefore)

class TestAllegaCartella : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;     // the program folder
    QTemporaryDir m_source;  // where the user's files live
    RecordingSeam* m_seam = nullptr;
    QString m_folder;        // the attachments folder

    QString source(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_source.filePath(name);
        WriteFile(path, bytes);
        return path;
    }

    // Opens the dialog on the editor with the tag and lets `user` act in it.
    // Returns whether the dialog was still open when the user was done.
    bool session(QWidget* editor, const QString& tag, const std::function<void(QDialog*)>& user)
    {
        bool open = false;
        m_seam->onModal([&](QDialog* d) {
            user(d);
            open = d->isVisible();
            return d->result();
        });
        OpenAttachments(editor, tag);
        return open;
    }

    // Chooses `path` in row n's file dialog.
    static void browse(QDialog* d, RecordingSeam* seam, int n, const QString& path)
    {
        seam->openFileAnswers.push_back(path);
        Click(d, label("btnSfoglia", n));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_source.isValid());
        m_seam = RecordingSeam::install(m_dir.path());
        m_folder = m_seam->folder + QStringLiteral("Documenti_Allegati/");
        for (const auto& e : kEditors)
            standIn(QLatin1String(e[1]));
    }

    void cleanup() { ExpectScriptUsed(); }

    void init()
    {
        // A test on a real editor leaves that editor's seam installed.
        m_seam = RecordingSeam::install(m_dir.path());
        QDir(m_folder).removeRecursively();
        QFile::remove(m_seam->folder + QStringLiteral("Documenti_Allegati"));
        for (const auto& e : kEditors)
            fillLabels(windows().get(QLatin1String(e[1])), {}, {});
    }

    void openerFillsTheRowsTrimmed()
    {
        QWidget* editor = windows().get(QStringLiteral("TfrmClienti"));
        fillLabels(editor, {QStringLiteral("  patente.pdf "), QString(), QStringLiteral("foto.jpg")},
                   {QStringLiteral(" Patente di guida "), QStringLiteral("nota"), QString()});
        session(editor, QStringLiteral("clienti"), [](QDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("frmAllegaCartella"));
            QCOMPARE(d->windowTitle(), QStringLiteral(" Allega file"));
            QCOMPARE(ControlText(d, QStringLiteral("txtFile01")), QStringLiteral("patente.pdf"));
            QCOMPARE(ControlText(d, QStringLiteral("txtDesc01")), QStringLiteral("Patente di guida"));
            QCOMPARE(ControlText(d, QStringLiteral("txtDesc02")), QStringLiteral("nota"));
            // "Apri" exactly when the row names a file.
            QVERIFY(Control(d, QStringLiteral("btnApri01"))->isEnabled());
            QVERIFY(!Control(d, QStringLiteral("btnApri02"))->isEnabled());
            QVERIFY(Control(d, QStringLiteral("btnApri03"))->isEnabled());
            Click(d, QStringLiteral("imgCancella01"));
            QVERIFY(!Control(d, QStringLiteral("btnApri01"))->isEnabled());
            QCOMPARE(ControlText(d, QStringLiteral("txtDesc01")), QStringLiteral("Patente di guida"));
            Click(d, QStringLiteral("btnAnnulla"));
        });
    }

    void firstAttachmentCreatesTheFolderAndCopies()
    {
        const QString path = source(QStringLiteral("libretto.pdf"), "PDF bytes");
        QWidget* editor = windows().get(QStringLiteral("TfrmFlotta"));
        QVERIFY(!QDir(m_folder).exists());
        const bool open = session(editor, QStringLiteral("flotta"), [&](QDialog* d) {
            browse(d, m_seam, 2, path);
            QCOMPARE(ControlText(d, QStringLiteral("txtFile02")), QStringLiteral("libretto.pdf"));
            QVERIFY(Control(d, QStringLiteral("btnApri02"))->isEnabled());
            Type(d, QStringLiteral("txtDesc02"), QStringLiteral("Libretto"));
            Click(d, QStringLiteral("btnApplica"));
        });
        QVERIFY(!open);
        QCOMPARE(ReadFile(m_folder + QStringLiteral("libretto.pdf")), QByteArray("PDF bytes"));
        QCOMPARE(m_seam->messages.last().kind, MessageKind::OpenFile);
        QCOMPARE(m_seam->messages.last().text, QStringLiteral("Selezionare il file da allegare:"));
        QCOMPARE(labels(editor, "lblFile"), QStringList({"", "libretto.pdf", ""}));
        QCOMPARE(labels(editor, "lblDesc"), QStringList({"", "Libretto", ""}));
    }

    // Whatever the name of the file chosen, the record stores the name of
    // its copy, byte for byte, and shows it again: a name the record holds is
    // kept whole (a scanned document's or a mail attachment's long name); one
    // it cannot hold is made to fit before the copy is made, so that no copy
    // is left under a name no record names.
    void attachmentKnownByTheNameItsRecordHolds_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytes");  // of the name as the folder stores it
        QTest::addColumn<QString>("copy");
        const auto scanned = [](int length) {
            return QStringLiteral("Documento scansionato ") + QString(length - 26, u'0') + QStringLiteral(".pdf");
        };
        for (const int length : {238, 239, 250})
            QTest::newRow(qPrintable(QStringLiteral("%1 characters").arg(length)))
                << scanned(length) << length << scanned(length);
        for (const int length : {251, 252, 253, 255})
            QTest::newRow(qPrintable(QStringLiteral("%1 characters, cut to 250").arg(length)))
                << scanned(length) << length << scanned(250);
        QTest::newRow("120 accented letters") << QString(120, u'\u00E0') + QStringLiteral(".pdf") << 244
                                              << QString(120, u'\u00E0') + QStringLiteral(".pdf");
        QTest::newRow("Windows-1252 beyond Latin-1")
            << QStringLiteral("Preventivo 5\u20AC \u2013 \u201Cauto\u201D.pdf") << 34
            << QStringLiteral("Preventivo 5\u20AC \u2013 \u201Cauto\u201D.pdf");
        QTest::newRow("numero sign") << QStringLiteral("Fattura \u211612.pdf") << 17 << "Fattura _12.pdf";
        QTest::newRow("check mark") << QStringLiteral("Ricevuta \u2713 pagata.pdf") << 23 << "Ricevuta _ pagata.pdf";
        QTest::newRow("t with comma below") << QStringLiteral("Contract \u021Bara.pdf") << 18 << "Contract _ara.pdf";
        QTest::newRow("letter beyond the first 65536")
            << QStringLiteral("foto ") + QString::fromUcs4(U"\U0001F697", 1) + QStringLiteral(".jpg") << 13
            << "foto _.jpg";
        QTest::newRow("both: 253 characters, one a check mark")
            << QStringLiteral("Ricevuta \u2713 ") + QString(238, u'0') + QStringLiteral(".pdf") << 255
            << QStringLiteral("Ricevuta _ ") + QString(235, u'0') + QStringLiteral(".pdf");
    }
    void attachmentKnownByTheNameItsRecordHolds()
    {
        QFETCH(QString, name);
        QFETCH(int, bytes);
        QFETCH(QString, copy);
        QCOMPARE(QFile::encodeName(name).size(), bytes);
        const QString path = source(name, "scansione");
        ArticleEditor articles;
        const ArticleEditor::Attached attached = articles.attach(path);
        // No question and no failure: the open-file dialog alone.
        QCOMPARE(attached.messages, QStringLiteral("openfile: Selezionare il file da allegare:"));
        // The name stored names the copy, and no copy is left under another.
        QCOMPARE(ReadFile(articles.folder() + FromCp1252(attached.stored)), QByteArray("scansione"));
        QCOMPARE(articles.inFolder(), QStringList(FromCp1252(attached.stored)));
        QCOMPARE(attached.stored, ToCp1252(copy));
        QCOMPARE(attached.chosen, copy);
        QCOMPARE(attached.shown, copy);
        QCOMPARE(articles.session.seam()->opened, QStringList(articles.folder() + copy));
    }

    // A name made to fit was never chosen by the user, so a file already
    // under it belongs to another record: it stays as it is, unasked, and the
    // copy takes the next name that is free, or one whose file already holds
    // the very bytes chosen. Only a regular file can hold them: anything else
    // under a name is passed over unopened. The copy takes its name on any
    // file system, never over another file.
    void fittedNameLeavesAnotherFileAlone_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<FolderBefore>("before");
        QTest::addColumn<QString>("copy");
        const QString invoice = QStringLiteral("Fattura \u211612.pdf");
        const QString first = QStringLiteral("Fattura _12.pdf");
        const QString second = QStringLiteral("Fattura _12 (2).pdf");
        QTest::newRow("another file under the name") << invoice << FolderBefore{.others = {first}} << second;
        QTest::newRow("another file under the second name too")
            << invoice << FolderBefore{.others = {first, second}} << "Fattura _12 (3).pdf";
        QTest::newRow("a folder under the name") << invoice << FolderBefore{.folders = {first}} << second;
        QTest::newRow("the same bytes under the name: named again")
            << invoice << FolderBefore{.copies = {first}} << first;
        QTest::newRow("the same bytes under the second name: named again")
            << invoice << FolderBefore{.others = {first}, .copies = {second}} << second;
        QTest::newRow("the name as chosen is not the name made to fit")
            << invoice << FolderBefore{.others = {invoice}} << first;
        const QString scanned = QStringLiteral("Documento scansionato ") + QString(229, u'0') + QStringLiteral(".pdf");
        QTest::newRow("a long name cut, another file under the cut name")
            << scanned
            << FolderBefore{.others = {QStringLiteral("Documento scansionato ") + QString(224, u'0') + ".pdf"}}
            << QStringLiteral("Documento scansionato ") + QString(220, u'0') + QStringLiteral(" (2).pdf");
        QTest::newRow("another desk takes the name while the copy is written")
            << invoice << FolderBefore{.meanwhile = first} << second;
        QTest::newRow("a pipe under the name") << invoice << FolderBefore{.pipes = {first}} << second;
        // The file the link names may be gone or changed tomorrow: the folder
        // holds no copy under that name.
        QTest::newRow("a link to the file chosen under the name")
            << invoice << FolderBefore{.links = {first}} << second;
        QTest::newRow("only a plain rename: placed under the name")
            << invoice << FolderBefore{.plainRenameOnly = true} << first;
        QTest::newRow("only a plain rename, another file under the name")
            << invoice << FolderBefore{.others = {first}, .plainRenameOnly = true} << second;
        QTest::newRow("only a plain rename, another desk takes the name while the copy is written")
            << invoice << FolderBefore{.meanwhile = first, .plainRenameOnly = true} << second;
        // An empty file under the name may be another desk's reservation, to
        // be replaced by a copy of whatever it attaches: never a copy to name.
        QTest::newRow("an empty file chosen, another desk's reservation under the name")
            << invoice << FolderBefore{.plainRenameOnly = true, .reserved = {first}, .chosen = {}} << second;
        // The empty file stays: it cannot be told from an empty copy a record
        // names. What the stopped copy left aside is nobody's any longer.
        QTest::newRow("only a plain rename, a copy stopped before its rename under the name")
            << invoice << FolderBefore{.plainRenameOnly = true, .stopped = {first}} << second;
    }
    void fittedNameLeavesAnotherFileAlone()
    {
        QFETCH(QString, name);
        QFETCH(FolderBefore, before);
        QFETCH(QString, copy);
        const QByteArray chosen = before.chosen;
        const QByteArray another("la fattura di un altro cliente");
        const QString path = source(name, chosen);
        ArticleEditor articles;
        const QString folder = articles.folder();
        QVERIFY(QDir().mkpath(folder));
        for (const QString& other : before.others)
            WriteFile(folder + other, another);
        for (const QString& same : before.copies)
            WriteFile(folder + same, chosen);
        for (const QString& inner : before.folders)
            QVERIFY(QDir().mkpath(folder + inner));
        QStringList pipes;
        for (const QString& pipe : before.pipes) {
            QCOMPARE(::mkfifo(QFile::encodeName(folder + pipe).constData(), 0666), 0);
            pipes << folder + pipe;
        }
        for (const QString& link : before.links)
            QVERIFY(QFile::link(path, folder + link));
        std::vector<std::unique_ptr<QFile>> writing;  // the other desk's files aside, locked
        QStringList asides;
        for (const QString& reservation : before.reserved) {
            WriteFile(folder + reservation, QByteArray());
            asides << asideOf(reservation, QStringLiteral("x1Y2z3"));
            auto& aside = writing.emplace_back(std::make_unique<QFile>(folder + asides.last()));
            QVERIFY(aside->open(QIODevice::ReadWrite | QIODevice::NewOnly));
            QCOMPARE(::flock(aside->handle(), LOCK_EX | LOCK_NB), 0);
        }
        for (const QString& reservation : before.stopped) {
            WriteFile(folder + reservation, QByteArray());
            WriteFile(folder + asideOf(reservation, QStringLiteral("AbCdEf")), chosen);
        }
        QStringList names = QStringList() << before.others << before.copies << before.folders << before.pipes
                                          << before.links << before.reserved << before.stopped << asides;
        if (!before.meanwhile.isEmpty()) {
            InjectFileFault(FileFault::TakenWhileWritten, before.meanwhile);
            names << before.meanwhile;
        }
        if (before.plainRenameOnly)
            InjectFileFault(FileFault::PlainRenameOnly, QDir(folder).dirName());

        ArticleEditor::Attached attached;
        bool pipeOpened = false;
        {
            const PipeWatch watch(pipes);
            attached = articles.attach(path);
            pipeOpened = watch.readerSeen();
        }
        ClearFileFaults();
        QVERIFY2(!pipeOpened, "a pipe in the folder was opened");
        if (!before.meanwhile.isEmpty())
            QCOMPARE(ReadFile(folder + before.meanwhile), QByteArray("another desk's file"));
        QCOMPARE(attached.messages, QStringLiteral("openfile: Selezionare il file da allegare:"));
        for (const QString& other : before.others)
            QCOMPARE(ReadFile(folder + other), another);
        for (const QString& inner : before.folders)
            QVERIFY(QFileInfo(folder + inner).isDir());
        for (const QString& pipe : pipes) {
            struct stat there {};
            QVERIFY(::lstat(QFile::encodeName(pipe).constData(), &there) == 0 && S_ISFIFO(there.st_mode));
        }
        for (const QString& link : before.links)
            QCOMPARE(QFileInfo(folder + link).symLinkTarget(), path);
        for (const QString& empty : before.reserved + before.stopped)
            QCOMPARE(QFileInfo(folder + empty).size(), 0);
        QCOMPARE(ReadFile(folder + FromCp1252(attached.stored)), chosen);
        QCOMPARE(attached.stored, ToCp1252(copy));
        QCOMPARE(attached.chosen, copy);
        QCOMPARE(attached.shown, copy);
        // One new file at most, the one named.
        if (!names.contains(copy))
            names << copy;
        names.sort();
        QCOMPARE(articles.inFolder(), names);
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("copyAfter");
        QTest::newRow("Yes replaces the copy") << int(MsgAnswer::Yes) << QByteArray("new");
        // The row then names the copy that was there: two records share it.
        QTest::newRow("No keeps the copy and takes the new name") << int(MsgAnswer::No) << QByteArray("old");
    }
    void overwriteQuestion()
    {
        QFETCH(int, answer);
        QFETCH(QByteArray, copyAfter);
        QDir().mkpath(m_folder);
        WriteFile(m_folder + QStringLiteral("doc.txt"), "old");
        const QString path = source(QStringLiteral("doc.txt"), "new");
        QWidget* editor = windows().get(QStringLiteral("TfrmMagazzino"));
        fillLabels(editor, {QStringLiteral("prima.txt")}, {});
        m_seam->answers.push_back(MsgAnswer(answer));
        session(editor, QStringLiteral("magazzino"), [&](QDialog* d) {
            browse(d, m_seam, 1, path);
            QCOMPARE(ControlText(d, QStringLiteral("txtFile01")), QStringLiteral("doc.txt"));
            Click(d, QStringLiteral("btnApplica"));
        });
        // The question is the last word: nothing else is shown.
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Confirmation);
        QCOMPARE(m_seam->lastMessage().text, kOverwrite);
        QCOMPARE(ReadFile(m_folder + QStringLiteral("doc.txt")), copyAfter);
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("doc.txt")});
        QCOMPARE(labels(editor, "lblFile").first(), QStringLiteral("doc.txt"));
    }

    void copyFailureKeepsTheRowAndSaysWhy_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("plain file where the folder goes") << "folder";
        QTest::newRow("folder where the copy goes") << "target";
        QTest::newRow("source gone") << "source";
        // Where the folder has neither a rename that never replaces nor links,
        // the name made to fit is reserved first: a rename over it that fails
        // leaves no empty file under the name.
        QTest::newRow("the rename over a reserved name fails") << "reserved";
    }
    void copyFailureKeepsTheRowAndSaysWhy()
    {
        QFETCH(QString, failure);
        QString path = source(QStringLiteral("foto.jpg"), "JPEG");
        if (failure == QStringLiteral("folder"))
            WriteFile(m_seam->folder + QStringLiteral("Documenti_Allegati"), "not a folder");
        else if (failure == QStringLiteral("target"))
            QVERIFY(QDir().mkpath(m_folder + QStringLiteral("foto.jpg")));
        else if (failure == QStringLiteral("reserved")) {
            path = source(QStringLiteral("Fattura \u211612.pdf"), "PDF");
            InjectFileFault(FileFault::PlainRenameOnly, QStringLiteral("Documenti_Allegati"));
            InjectFileFault(FileFault::FailedRename, QStringLiteral("Fattura _12.pdf"));
        } else
            path = m_source.filePath(QStringLiteral("missing.jpg"));
        m_seam->answers.push_back(MsgAnswer::Yes);  // overwrite, where asked
        QWidget* editor = windows().get(QStringLiteral("TfrmLavoro"));
        fillLabels(editor, {QStringLiteral("vecchio.pdf")}, {QStringLiteral("Vecchio")});
        const bool open = session(editor, QStringLiteral("lavoro"), [&](QDialog* d) {
            browse(d, m_seam, 1, path);
            QCOMPARE(ControlText(d, QStringLiteral("txtFile01")), QStringLiteral("vecchio.pdf"));
        });
        ClearFileFaults();
        QVERIFY(open);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Error);
        QVERIFY(m_seam->lastMessage().text.startsWith(
            QStringLiteral("Attenzione: non \u00E8 stato possibile copiare il file")));
        if (failure == QStringLiteral("folder"))
            QCOMPARE(ReadFile(m_seam->folder + QStringLiteral("Documenti_Allegati")), QByteArray("not a folder"));
        if (failure == QStringLiteral("target"))
            QVERIFY(QFileInfo(m_folder + QStringLiteral("foto.jpg")).isDir());
        // Nothing half-written is left behind.
        if (QDir(m_folder).exists())
            QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(labels(editor, "lblFile").first(), QStringLiteral("vecchio.pdf"));
    }

    void cancelledFileDialogChangesNothing()
    {
        QWidget* editor = windows().get(QStringLiteral("TfrmFornitori"));
        fillLabels(editor, {QStringLiteral("a.pdf")}, {});
        session(editor, QStringLiteral("fornitori"), [&](QDialog* d) {
            browse(d, m_seam, 1, QString());
            QCOMPARE(ControlText(d, QStringLiteral("txtFile01")), QStringLiteral("a.pdf"));
            Click(d, QStringLiteral("btnAnnulla"));
        });
        QVERIFY(!QDir(m_folder).exists());
    }

    void applyWritesTheSixLabels_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("className");
        for (const auto& e : kEditors)
            QTest::newRow(e[0]) << QString::fromLatin1(e[0]) << QString::fromLatin1(e[1]);
        QTest::newRow("tag with blanks around") << " clienti " << "TfrmClienti";
    }
    void applyWritesTheSixLabels()
    {
        QFETCH(QString, tag);
        QFETCH(QString, className);
        QWidget* owner = windows().get(QStringLiteral("TfrmClienti"));
        fillLabels(owner, {"uno.pdf", "due.pdf", "tre.pdf"}, {"Uno", "Due", "Tre"});
        QWidget* target = windows().get(className);
        const bool open = session(owner, tag, [](QDialog* d) {
            Click(d, QStringLiteral("imgCancella02"));  // cleared row keeps its description
            Type(d, QStringLiteral("txtDesc03"), QStringLiteral(" bis "));
            Click(d, QStringLiteral("btnApplica"));
        });
        QVERIFY(!open);
        QCOMPARE(labels(target, "lblFile"), QStringList({"uno.pdf", "", "tre.pdf"}));
        QCOMPARE(labels(target, "lblDesc"), QStringList({"Uno", "Due", "Tre bis"}));
        for (const auto& e : kEditors)
            if (QLatin1String(e[1]) != className && QLatin1String(e[1]) != QStringLiteral("TfrmClienti"))
                QCOMPARE(labels(windows().get(QLatin1String(e[1])), "lblFile"), QStringList({"", "", ""}));
    }

    void unknownTagWritesNothingAndStaysOpen_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("other case") << "Clienti";
        QTest::newRow("date picker tag") << "dataddt";
        QTest::newRow("empty") << "";
    }
    void unknownTagWritesNothingAndStaysOpen()
    {
        QFETCH(QString, tag);
        QWidget* editor = windows().get(QStringLiteral("TfrmClienti"));
        fillLabels(editor, {"uno.pdf"}, {"Uno"});
        const bool open = session(editor, tag, [](QDialog* d) {
            Click(d, QStringLiteral("imgCancella01"));
            Click(d, QStringLiteral("btnApplica"));
        });
        QVERIFY(open);
        QCOMPARE(labels(editor, "lblFile"), QStringList({"uno.pdf", "", ""}));
    }

    void cancelWritesNothing()
    {
        const QString path = source(QStringLiteral("nuovo.pdf"), "x");
        QWidget* editor = windows().get(QStringLiteral("TfrmDepositoPne"));
        fillLabels(editor, {"uno.pdf"}, {"Uno"});
        const bool open = session(editor, QStringLiteral("depositopne"), [&](QDialog* d) {
            browse(d, m_seam, 1, path);
            Type(d, QStringLiteral("txtDesc01"), QStringLiteral(" cambiata"));
            Click(d, QStringLiteral("btnAnnulla"));
        });
        QVERIFY(!open);
        QCOMPARE(labels(editor, "lblFile"), QStringList({"uno.pdf", "", ""}));
        QCOMPARE(labels(editor, "lblDesc"), QStringList({"Uno", "", ""}));
        // The copy made meanwhile stays in the folder.
        QVERIFY(QFile::exists(m_folder + QStringLiteral("nuovo.pdf")));
    }

    void openHandsThePathToTheDesktop_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain name") << "patente.pdf" << "patente.pdf";
        QTest::newRow("name with blanks inside") << "foto auto.jpg" << "foto auto.jpg";
        // Taken as a link, "#" would start a fragment and "%" an escape.
        QTest::newRow("# and % stay in the name") << "fattura #3 al 100%.pdf" << "fattura #3 al 100%.pdf";
        QTest::newRow("folder part dropped") << "../../segreto.txt" << "segreto.txt";
        QTest::newRow("Windows folder part dropped") << "C:\\Documenti\\fattura.pdf" << "fattura.pdf";
    }
    void openHandsThePathToTheDesktop()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QWidget* editor = windows().get(QStringLiteral("TfrmClienti"));
        fillLabels(editor, {QString(), stored}, {});
        session(editor, QStringLiteral("clienti"), [](QDialog* d) {
            Click(d, QStringLiteral("btnApri02"));
            Click(d, QStringLiteral("btnAnnulla"));
        });
        QCOMPARE(m_seam->opened, QStringList(m_folder + name));
        QVERIFY(m_seam->messages.isEmpty());
    }

    void attachmentNames_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::newRow("trimmed") << "  a.pdf " << "a.pdf";
        QTest::newRow("slash") << "x/y/a.pdf" << "a.pdf";
        QTest::newRow("backslash") << "x\\a.pdf" << "a.pdf";
        QTest::newRow("parent folder") << ".." << "";
        QTest::newRow("ends in a separator") << "cartella/" << "";
    }
    void attachmentNames()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QCOMPARE(AttachmentName(stored), name);
    }
};

QTEST_MAIN(TestAllegaCartella)
#include "tst_allegacartella.moc"
