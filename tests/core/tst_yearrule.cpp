// The year of a year archive: exactly four ASCII digits, and no archive path
// built from anything else.
#include "core/yearrule.h"

#include <QTest>

using namespace motrivo;

// Checks the two year rules together: which texts count as a year, and that an archive path is
// built only from a text that passes that check.
class TestYearRule : public QObject {
    Q_OBJECT

private slots:
    // Only exactly four ASCII digits pass. The rejected rows cover one digit too few or too many,
    // blanks, a sign, separators, path pieces, and digit forms from outside ASCII that Unicode
    // still classes as digits, such as full-width and Arabic-Indic digits.
    void yearText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("year");
        QTest::newRow("four digits") << "2024" << true;
        QTest::newRow("year 0000 is a year") << "0000" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("three digits") << "202" << false;
        QTest::newRow("five digits") << "20245" << false;
        QTest::newRow("blanks around two digits (pasted)") << " 24 " << false;
        QTest::newRow("trailing blank") << "202 " << false;
        QTest::newRow("letter") << "20a4" << false;
        QTest::newRow("sign") << "-202" << false;
        QTest::newRow("comma") << "2,02" << false;
        QTest::newRow("full-width digits") << QString::fromUtf8("\uFF12\uFF10\uFF12\uFF14") << false;
        QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0662\u0660\u0662\u0664") << false;
        QTest::newRow("superscript two") << QString::fromUtf8("\u00B2024") << false;
        QTest::newRow("path separator") << "20/4" << false;
        QTest::newRow("parent folder") << "../x" << false;
        // The size 4 is passed so that fromUtf8 keeps the NUL as a character inside the text,
        // rather than stopping the text at the first two digits.
        QTest::newRow("NUL inside") << QString::fromUtf8("20\u00004", 4) << false;
    }

    void yearText()
    {
        QFETCH(QString, text);
        QFETCH(bool, year);
        QCOMPARE(IsYearText(text), year);
    }

    // The path is the folder, then the year, then the extension, joined as they are. For example,
    // "/prog/" with "2014" and ".lav" gives "/prog/2014.lav". A text that fails the year rule
    // gives an empty string, not a path.
    void archivePath_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("path");
        QTest::newRow("job cards of 2014") << "2014" << ".lav" << "/prog/2014.lav";
        QTest::newRow("DDT of 0000") << "0000" << ".ddt" << "/prog/0000.ddt";
        QTest::newRow("invoices of 2024") << "2024" << ".fat" << "/prog/2024.fat";
        QTest::newRow("not a year: no path") << " 24 " << ".fat" << "";
        QTest::newRow("a folder climb: no path") << "../a" << ".lav" << "";
        QTest::newRow("empty: no path") << "" << ".lav" << "";
    }

    void archivePath()
    {
        QFETCH(QString, year);
        QFETCH(QString, extension);
        QFETCH(QString, path);
        // The folder is given with its trailing slash, and the expected paths show that no
        // separator is added between the folder and the year.
        QCOMPARE(YearArchivePath(QStringLiteral("/prog/"), year, extension), path);
    }
};

QTEST_GUILESS_MAIN(TestYearRule)
#include "tst_yearrule.moc"
