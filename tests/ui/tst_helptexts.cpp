// The help texts compiled in from resources/help/: every topic the program
// opens has its file, every file is a topic the program opens, and each reads
// as the help window shows it (paragraphs apart, no line break inside one).
#include "ui/help.h"
#include "ui/resources.h"

#include <QDir>
#include <QTest>

using namespace motrivo;

namespace {

// The topics the windows open: the four editors, the inventory with its
// menu, the job cards with their menu and period summary, the main menu, the
// fleet, the tyre storage, the quote editor, the maintenance schedule, the
// invoice section with its period summaries, the revenue chart and the DDT
// menu with its editor.
const char* const ProgramTopics[] = {"clienti",     "fornitori",   "magazzino",  "attrezzature", "menuriepilogo",
                                     "menulavoro",  "rieplavoro",  "avvio",      "flotta",       "depositopne",
                                     "preventivi",  "scadenzario", "fatture",    "riepfatture",  "statistiche",
                                     "ddt"};

}  // namespace

class TestHelpTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InitResources(); }

    void topicReadsAsShown_data()
    {
        QTest::addColumn<QString>("topic");
        for (const char* topic : ProgramTopics)
            QTest::newRow(topic) << QString::fromLatin1(topic);
    }

    void topicReadsAsShown()
    {
        QFETCH(QString, topic);
        const QString text = HelpText(topic.toLatin1().constData());
        QVERIFY(!text.startsWith(QChar(0xFEFF)));
        const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
        QVERIFY(paragraphs.size() > 1);
        for (const QString& p : paragraphs) {
            QVERIFY2(!p.isEmpty() && p == p.trimmed(), qPrintable(topic + QStringLiteral(": «") + p + u'»'));
            QVERIFY2(!p.contains(u'\r') && !p.contains(u'\n'), qPrintable(topic + QStringLiteral(": ") + p));
        }
    }

    void everyFileIsATopicOfTheProgram()
    {
        QStringList topics;
        for (const char* topic : ProgramTopics)
            topics << QString::fromLatin1(topic) + QStringLiteral(".txt");
        topics.sort();
        QCOMPARE(QDir(QStringLiteral(":/help")).entryList(QDir::Files, QDir::Name), topics);
    }
};

QTEST_GUILESS_MAIN(TestHelpTexts)
#include "tst_helptexts.moc"
