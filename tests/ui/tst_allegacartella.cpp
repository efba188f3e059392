// The attachments dialog: copies into the attachments folder, the overwrite
// question, failures that keep the row as it was, write-back by caller tag.
#include "recordingseam.h"
#include "fixtures.h"

#include "ui/allegacartella.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "core/text.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace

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
        m_seam->clear();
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

    // A name up to the most the folder holds is copied whole (a scanned
    // document's or a mail attachment's long name), with nothing left beside
    // it, and the row takes it.
    void longNameCopied_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bytes");
        for (const int bytes : {238, 239, 250, 255})
            QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(bytes)))
                << QStringLiteral("Documento scansionato ") + QString(bytes - 26, u'0') + QStringLiteral(".pdf")
                << bytes;
        QTest::newRow("120 accented letters") << QString(120, u'\u00E0') + QStringLiteral(".pdf") << 244;
    }
    void longNameCopied()
    {
        QFETCH(QString, name);
        QFETCH(int, bytes);
        QCOMPARE(QFile::encodeName(name).size(), bytes);
        const QString path = source(name, "scansione");
        QWidget* editor = windows().get(QStringLiteral("TfrmClienti"));
        const bool open = session(editor, QStringLiteral("clienti"), [&](QDialog* d) {
            browse(d, m_seam, 3, path);
            QCOMPARE(ControlText(d, QStringLiteral("txtFile03")), name);
            Click(d, QStringLiteral("btnApplica"));
        });
        QVERIFY(!open);
        QCOMPARE(m_seam->messages.last().kind, MessageKind::OpenFile);  // and no failure after it
        QCOMPARE(ReadFile(m_folder + name), QByteArray("scansione"));
        QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden), QStringList(name));
        QCOMPARE(labels(editor, "lblFile"), QStringList({"", "", name}));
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
    }
    void copyFailureKeepsTheRowAndSaysWhy()
    {
        QFETCH(QString, failure);
        QString path = source(QStringLiteral("foto.jpg"), "JPEG");
        if (failure == QStringLiteral("folder"))
            WriteFile(m_seam->folder + QStringLiteral("Documenti_Allegati"), "not a folder");
        else if (failure == QStringLiteral("target"))
            QVERIFY(QDir().mkpath(m_folder + QStringLiteral("foto.jpg")));
        else
            path = m_source.filePath(QStringLiteral("missing.jpg"));
        m_seam->answers.push_back(MsgAnswer::Yes);  // overwrite, where asked
        QWidget* editor = windows().get(QStringLiteral("TfrmLavoro"));
        fillLabels(editor, {QStringLiteral("vecchio.pdf")}, {QStringLiteral("Vecchio")});
        const bool open = session(editor, QStringLiteral("lavoro"), [&](QDialog* d) {
            browse(d, m_seam, 1, path);
            QCOMPARE(ControlText(d, QStringLiteral("txtFile01")), QStringLiteral("vecchio.pdf"));
        });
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
