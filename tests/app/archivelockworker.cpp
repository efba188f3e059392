// A second desk for the archive-lock tests: writes through the program's own
// archive and settings code, one command per record as an editor's save
// does, starting when the test writes a line to its input so that the
// desks really work at once. A desk says "ready" once it is set up to begin.
//   archivelockworker append <archive> <writer> <count> [<size>]
//   archivelockworker overwrite <archive> <writer> <count> <records> [<size>]
//       (record seq % records + 1 gets the writer's record seq; records are
//       of size bytes, the worker's own size when none is given)
//   archivelockworker settings <file> <section> <count>
//   archivelockworker withdraw <archive> <record> <count>
//       (takes 1 off the stock of article <record> of a "Magazzino.pro",
//       count times, as the article import's withdrawal does; <record>
//       "spread" takes turns between article 2 and the last article of the
//       moment, and says "withdrew <article> <times>" for each at the end)
//   archivelockworker edit <archive> <record> <count>
//       (shows article <record> of a "Magazzino.pro" in the article editor,
//       then changes its price and clicks Salva count times, as a user does)
//   archivelockworker sessions <archive> <record> <count> <seed>
//       (count random sessions in the article editor, mostly on article
//       <record>: show it, type a price, pass through the stock field, add
//       or subtract with the stock dialog, Nuovo or Duplica with a stock of
//       their own, Salva; the stock is never counted over a stored article,
//       so every withdrawal must stand. Says "created <article> <stock>" for
//       each article it appends and "changed <article> <quantity>" for what
//       a save added to a stored article's stock with the dialog)
//   archivelockworker hold <file>   (locks the file and waits to be killed)
#include "archivelockworker.h"
#include "fixtures.h"

#include "core/archive.h"
#include "core/filelock.h"
#include "core/ini.h"
#include "core/messages.h"
#include "core/schedaarticolo.h"
#include "recordingseam.h"
#include "warehouse/importamagazzinodoc.h"
#include "warehouse/magazzino.h"

#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMap>
#include <QAbstractButton>
#include <QRandomGenerator>
#include <QTest>

#include <QFile>
#include <QString>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace motrivo;
using motrivo::test::Retype;
using motrivo::test::Type;

namespace {

// Says it is ready, then waits for the line that starts every desk at once.
void WaitForStart()
{
    std::puts("ready");
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        std::exit(3);
}

void Hold(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        std::exit(1);
    const FileLock lock(file.handle(), path, FileLock::Mode::Exclusive);
    std::puts(lock.held() ? "held" : "refused");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(1);
}

// The article editor of a desk of its own, on the archive's folder: shows
// the article, then saves a new price count times. 0 when every save was
// reported saved.
int EditPrices(int argc, char** argv, const QString& archive, int record, int count)
{
    QApplication app(argc, argv);
    RecordingSeam* seam = RecordingSeam::install(QFileInfo(archive).absolutePath());
    TfrmMagazzino editor;
    editor.show();
    editor.cmdPrimoClick();
    for (int n = 1; n < record; ++n)
        editor.cmdAvantiClick();
    if (editor.position() != record)
        return 5;
    auto* price = editor.findChild<QLineEdit*>(QStringLiteral("txtPrezzo"));
    auto* stock = editor.findChild<QLineEdit*>(QStringLiteral("txtGiacenza"));
    WaitForStart();
    bool otherDeskAtWork = true;
    for (int seq = 0; seq < count; ++seq) {
        // Each save comes after the other desk has withdrawn again since the
        // editor showed the stock, for as long as it goes on withdrawing.
        for (int wait = 0; otherDeskAtWork; ++wait) {
            const Record stored = Archive(archive, TSchedaArticolo()).read(record);
            if (stored.value(QStringLiteral("Giacenza")) != stock->text())
                break;
            otherDeskAtWork = wait < 500;
            QThread::msleep(1);
        }
        seam->messages.clear();
        price->setText(QStringLiteral("%1,00").arg(50 + seq));
        editor.cmdSalvaClick();
        if (seam->messages.size() != 1 || seam->messages.last().text != MsgChangesSaved) {
            for (const RecordingSeam::Message& m : seam->messages)
                std::fprintf(stderr, "archivelockworker: %s\n", qPrintable(m.text));
            return 4;
        }
    }
    return 0;
}

// The stored stock of article `record` has changed from `shown`, or the
// other desk seems to have stopped.
void WaitForAnotherWithdrawal(const QString& archive, int record, const QString& shown, bool& otherDeskAtWork)
{
    for (int wait = 0; otherDeskAtWork; ++wait) {
        if (Archive(archive, TSchedaArticolo()).read(record).value(QStringLiteral("Giacenza")) != shown)
            return;
        otherDeskAtWork = wait < 500;
        QThread::msleep(1);
    }
}

int EditSessions(int argc, char** argv, const QString& archive, int record, int count, quint32 seed)
{
    QApplication app(argc, argv);
    RecordingSeam* seam = RecordingSeam::install(QFileInfo(archive).absolutePath());
    QRandomGenerator random(seed);
    TfrmMagazzino editor;
    editor.show();
    QApplication::setActiveWindow(&editor);
    if (!QTest::qWaitForWindowActive(&editor))
        return 5;
    auto* stock = editor.findChild<QLineEdit*>(QStringLiteral("txtGiacenza"));
    const auto says = [&](const QString& expected) {
        const bool said = seam->messages.size() == 1 && seam->messages.last().text == expected;
        for (const RecordingSeam::Message& m : seam->messages)
            if (!said)
                std::fprintf(stderr, "archivelockworker: %s\n", qPrintable(m.text));
        seam->messages.clear();
        return said;
    };
    WaitForStart();
    bool otherDeskAtWork = true;
    QString shownStock;  // the stock as the editor read or stored it
    int change = 0;      // what the stock dialog added since
    for (int session = 0; session < count; ++session) {
        const int articles = Archive(archive, TSchedaArticolo()).count();
        const int shown = random.bounded(3) == 0 ? 1 + random.bounded(articles) : record;
        editor.showArchived(Archive(archive, TSchedaArticolo()).read(shown), shown);
        shownStock = stock->text();
        change = 0;
        for (int step = 1 + random.bounded(7); step > 0; --step) {
            switch (random.bounded(6)) {
            case 0:
                Retype(&editor, QStringLiteral("txtPrezzo"), QStringLiteral("%1,00").arg(1 + random.bounded(99)));
                break;
            case 1:
                stock->setFocus();
                QTest::keyClick(stock, Qt::Key_Return);
                break;
            case 2:
            case 3: {
                const int position = editor.position();
                if (position > 0) {
                    WaitForAnotherWithdrawal(archive, position, shownStock, otherDeskAtWork);
                    seam->messages.clear();
                    editor.cmdSalvaClick();
                    if (!says(MsgChangesSaved))
                        return 4;
                    if (change != 0)
                        std::printf("changed %d %d\n", position, change);
                    std::fflush(stdout);
                    shownStock = stock->text();
                    change = 0;
                }
                break;
            }
            case 4: {
                const int quantity = 1 + random.bounded(5);
                const bool adding = random.bounded(2) == 0;
                seam->onModal([quantity](QDialog* d) {
                    d->findChild<QLineEdit*>(QStringLiteral("txtAggiunta"))->setText(QString::number(quantity));
                    d->findChild<QAbstractButton*>(QStringLiteral("btnAggiorna"))->click();
                    return d->result();
                });
                editor.findChild<QAbstractButton*>(adding ? QStringLiteral("btnAggiungi") : QStringLiteral("btnSottrai"))
                    ->click();
                change += adding ? quantity : -quantity;
                break;
            }
            default: {
                if (random.bounded(2) == 0) {
                    editor.cmdNuovoClick();
                    Type(&editor, QStringLiteral("txtCodice"), QStringLiteral("S%1").arg(session));
                    Retype(&editor, QStringLiteral("txtCosto"), QStringLiteral("1,50"));
                    Retype(&editor, QStringLiteral("txtGiacenza"), QString::number(500 + random.bounded(500)));
                } else {
                    editor.cmdDuplicaClick();
                    if (!says(MsgDuplicateReady))
                        return 4;
                    if (random.bounded(2) == 0)
                        Retype(&editor, QStringLiteral("txtGiacenza"), QString::number(500 + random.bounded(500)));
                }
                editor.cmdSalvaClick();
                if (!says(MsgRecordInserted))
                    return 4;
                std::printf("created %d %s\n", editor.position(), qPrintable(stock->text()));
                std::fflush(stdout);
                shownStock = stock->text();
                change = 0;
                break;
            }
            }
        }
    }
    return 0;
}

// Takes turns between article 2 and the last article of the moment.
int WithdrawSpread(const QString& archive, int count)
{
    QMap<int, int> withdrawn;
    for (int seq = 0; seq < count; ++seq) {
        const int article = seq % 2 == 0 ? 2 : RecordFile(archive, TSchedaArticolo().size()).count();
        QByteArray stored;
        if (WithdrawFromArchive(archive, article, QStringLiteral("1"), stored) != Withdrawal::Done)
            return 4;
        ++withdrawn[article];
        // A pace the editor's sessions keep up with, so that the two desks
        // work at once from the first session to the last.
        QThread::msleep(3);
    }
    for (auto i = withdrawn.cbegin(); i != withdrawn.cend(); ++i)
        std::printf("withdrew %d %d\n", i.key(), i.value());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: archivelockworker append|overwrite|settings|withdraw|edit|sessions|hold <path> ...\n");
        return 2;
    }
    const char* command = argv[1];
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(command, "hold") == 0)
        Hold(path);
    if (argc < 5)
        return 2;
    const int count = std::atoi(argv[4]);
    if (std::strcmp(command, "edit") == 0)
        return EditPrices(argc, argv, path, std::atoi(argv[3]), count);
    if (std::strcmp(command, "sessions") == 0 && argc >= 6)
        return EditSessions(argc, argv, path, std::atoi(argv[3]), count, quint32(std::atoi(argv[5])));
    WaitForStart();
    try {
        for (int seq = 0; seq < count; ++seq) {
            if (std::strcmp(command, "settings") == 0) {
                IniUpdate(path, [&](IniFile& ini) {
                    const QString section = QString::fromLocal8Bit(argv[3]);
                    ini.setValue(section, QStringLiteral("Voce%1").arg(seq), QString::number(seq));
                    ini.setValue(section, QStringLiteral("Ultima"), QString::number(seq));
                });
                continue;
            }
            if (std::strcmp(command, "withdraw") == 0 && std::strcmp(argv[3], "spread") == 0)
                return WithdrawSpread(path, count);
            if (std::strcmp(command, "withdraw") == 0) {
                QByteArray stored;
                if (WithdrawFromArchive(path, std::atoi(argv[3]), QStringLiteral("1"), stored) != Withdrawal::Done)
                    return 4;
                continue;
            }
            const bool append = std::strcmp(command, "append") == 0;
            const int sizeArgument = append ? 5 : 6;
            const int size = argc > sizeArgument ? std::atoi(argv[sizeArgument]) : test::kWorkerRecordSize;
            RecordFile archive(path, size);
            const QByteArray record = test::WorkerRecord(std::atoi(argv[3]), seq, size);
            if (append)
                archive.append(record);
            else if (std::strcmp(command, "overwrite") == 0 && argc >= 6)
                archive.write(seq % std::atoi(argv[5]) + 1, record);
            else
                return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "archivelockworker: %s\n", e.what());
        return 1;
    }
    return 0;
}
