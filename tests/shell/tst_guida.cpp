// The user manual the build writes beside the executable, read back as a
// user's PDF reader would show it: a title page, a table of contents whose
// page numbers lead to the chapters, a chapter for every tile of the main
// menu in the menu's order, and every help text in it.
#include "ui/resources.h"
#include "shell/avvio.h"

#include "fixtures.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

QString ManualPath()
{
    return QStringLiteral(MOTRIVO_PROGRAM_DIR "/Guida.pdf");
}

// Blanks, line breaks and layout runs made single, as text to search in.
QString Flat(const QString& text)
{
    return text.simplified();
}

}  // namespace

class TestGuida : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void titlePage();
    void contentsLeadToEveryChapterInTheMenusOrder_data();
    void contentsLeadToEveryChapterInTheMenusOrder();
    void everyHelpTextIsInIt_data();
    void everyHelpTextIsInIt();

private:
    // The manual's pages, as pdftotext separates them.
    QStringList m_pages;
    // The chapters' pages as the contents give them, in the contents' order.
    QHash<QString, int> m_contents;
    QStringList m_contentsOrder;
};

void TestGuida::initTestCase()
{
    InitResources();
    QVERIFY2(QFile::exists(ManualPath()), qPrintable(ManualPath() + QStringLiteral(" is missing")));
    m_pages = PdfText(ManualPath()).split(u'\f');
    if (!m_pages.isEmpty() && m_pages.last().trimmed().isEmpty())
        m_pages.removeLast();
    QVERIFY(m_pages.size() > 14);

    // The contents are the pages whose running header names them.
    static const QRegularExpression entry(QStringLiteral("^(\\S.*\\S)\\s{2,}(\\d+)$"));
    for (int i = 1; i < m_pages.size(); ++i) {
        const QStringList lines = m_pages.at(i).split(u'\n', Qt::SkipEmptyParts);
        if (lines.isEmpty() || !lines.first().trimmed().endsWith(QStringLiteral("Indice")))
            break;
        for (const QString& line : lines.mid(1)) {
            // A chapter starts at the left edge; its topics are indented.
            const QRegularExpressionMatch m = entry.match(line);
            if (m.hasMatch()) {
                m_contents.insert(m.captured(1), m.captured(2).toInt());
                m_contentsOrder.append(m.captured(1));
            }
        }
    }
}

void TestGuida::titlePage()
{
    const QString first = Flat(m_pages.first());
    QVERIFY2(first.contains(QStringLiteral("Guida all'utilizzo del software")), qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("Motrivo 3.0 - Gestionale per officine di autoriparazione")));
    QVERIFY(Flat(m_pages.at(1)).startsWith(QStringLiteral("Motrivo 3.0 - Guida all'utilizzo del software Indice Indice")));
    const QMap<QString, QString> info = ReadPdfInfo(ManualPath());
    QCOMPARE(info.value(QStringLiteral("Title")), QStringLiteral("Guida all'utilizzo del software"));
}

void TestGuida::contentsLeadToEveryChapterInTheMenusOrder_data()
{
    QTest::addColumn<QString>("chapter");
    QTest::addColumn<QString>("before");  // the chapter the contents list just before it
    QString before = QStringLiteral("MENU PRINCIPALE");
    QTest::newRow("MENU PRINCIPALE") << before << QString();
    for (const SectionTile& tile : SectionTiles) {
        const QString caption = QString::fromUtf8(tile.caption);
        QTest::newRow(tile.caption) << caption << before;
        before = caption;
    }
    QTest::newRow("exports") << QStringLiteral("ESPORTAZIONE IN MICROSOFT EXCEL") << before;
}

void TestGuida::contentsLeadToEveryChapterInTheMenusOrder()
{
    QFETCH(QString, chapter);
    QFETCH(QString, before);
    QVERIFY2(m_contents.contains(chapter), qPrintable(m_contentsOrder.join(u'|')));
    const int page = m_contents.value(chapter);
    QVERIFY(page >= 3 && page <= m_pages.size());
    // The chapter's title heads the page the contents give, under the running
    // header that names it too.
    const QStringList lines = m_pages.at(page - 1).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() > 2);
    QVERIFY2(lines.at(0).trimmed().endsWith(chapter), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1).trimmed(), chapter);
    if (!before.isEmpty()) {
        QVERIFY(m_contentsOrder.indexOf(before) < m_contentsOrder.indexOf(chapter));
        QVERIFY(m_contents.value(before) < page);
    }
}

void TestGuida::everyHelpTextIsInIt_data()
{
    QTest::addColumn<QString>("opening");
    const QStringList topics = QDir(QStringLiteral(":/help")).entryList(QDir::Files);
    QVERIFY(topics.size() >= 16);
    for (const QString& name : topics) {
        QFile file(QStringLiteral(":/help/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The start of the text, short enough to stay on its first line.
        const QString text = Flat(QString::fromUtf8(file.readAll()));
        QTest::newRow(qPrintable(name)) << text.left(60);
    }
}

void TestGuida::everyHelpTextIsInIt()
{
    QFETCH(QString, opening);
    QVERIFY2(Flat(m_pages.join(u' ')).contains(opening), qPrintable(opening));
}

QTEST_MAIN(TestGuida)
#include "tst_guida.moc"
