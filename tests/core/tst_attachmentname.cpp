// The name an attachment's copy takes: one its record holds whole, the
// extension kept, and a further copy's name within the same limits.
#include "core/attachmentname.h"
#include "core/cp1252.h"
#include "core/text.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace motrivo;

namespace {

QString Repeated(char16_t c, int count)
{
    return QString(count, QChar(c));
}

// A single code point beyond the first 65536, held as two UTF-16 units.
const QString kFace = QString::fromUcs4(U"\U0001F600", 1);

}  // namespace

class TestAttachmentName : public QObject {
    Q_OBJECT

private slots:
    void fitted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("copy");
        QTest::addColumn<QString>("fitted");

        // Names the record holds as they are.
        QTest::newRow("plain name") << "patente.pdf" << 1 << "patente.pdf";
        QTest::newRow("Windows-1252 beyond Latin-1 kept")
            << QStringLiteral("Preventivo 5\u20AC \u2013 \u201Cauto\u201D.pdf") << 1
            << QStringLiteral("Preventivo 5\u20AC \u2013 \u201Cauto\u201D.pdf");
        // Each accented letter counts as one character in the record, though it takes two bytes in
        // UTF-8.
        QTest::newRow("120 accented letters") << Repeated(u'\u00E0', 120) + ".pdf" << 1
                                              << Repeated(u'\u00E0', 120) + ".pdf";
        // 246 letters plus ".pdf" make 250, the widest name kept unchanged.
        QTest::newRow("250 characters") << Repeated(u'a', 246) + ".pdf" << 1 << Repeated(u'a', 246) + ".pdf";
        QTest::newRow("no extension") << "LEGGIMI" << 1 << "LEGGIMI";

        // Characters outside Windows-1252.
        QTest::newRow("numero sign") << QStringLiteral("Fattura \u211612.pdf") << 1 << "Fattura _12.pdf";
        QTest::newRow("check mark") << QStringLiteral("Ricevuta \u2713 pagata.pdf") << 1 << "Ricevuta _ pagata.pdf";
        QTest::newRow("t with comma below") << QStringLiteral("Contract \u021Bara.pdf") << 1 << "Contract _ara.pdf";
        // The combining comma alone lies outside the code page, so the t before it stays.
        QTest::newRow("t with a combining comma: the mark alone")
            << QStringLiteral("Contract t\u0326ara.pdf") << 1 << "Contract t_ara.pdf";
        QTest::newRow("in the extension") << QStringLiteral("scheda.p\u2116f") << 1 << "scheda.p_f";
        // A surrogate pair becomes one mark, and so does a lone surrogate.
        QTest::newRow("letter beyond the first 65536: one mark") << "foto " + kFace + ".jpg" << 1 << "foto _.jpg";
        QTest::newRow("lone surrogate") << QStringLiteral("foto ") + QChar(0xD83D) + ".jpg" << 1 << "foto _.jpg";

        // Too long: the stem loses its end.
        for (const int length : {251, 252, 255})
            QTest::newRow(qPrintable(QStringLiteral("%1 characters").arg(length)))
                << Repeated(u'a', length - 4) + ".pdf" << 1 << Repeated(u'a', 246) + ".pdf";
        // The mark replaces the check first, giving 200 + 1 + 50 + 4 = 255 characters. The stem is
        // then cut to 246: 200 a, "_", 45 b.
        QTest::newRow("both: replaced, then cut")
            << Repeated(u'a', 200) + QStringLiteral("\u2713") + Repeated(u'b', 50) + ".pdf" << 1
            << Repeated(u'a', 200) + "_" + Repeated(u'b', 45) + ".pdf";
        // Replacement comes before the cut, so the pair is already a single "_" and no half of it
        // can be left. 245 + 1 + 5 + 4 = 255, and the stem of 246 ends at the mark.
        QTest::newRow("cut where a letter beyond the first 65536 stands")
            << Repeated(u'a', 245) + kFace + "bbbbb.pdf" << 1 << Repeated(u'a', 245) + "_.pdf";
        QTest::newRow("long, no extension") << Repeated(u'x', 260) << 1 << Repeated(u'x', 250);
        // A name that starts with its only dot is all stem, cut to 250 with the dot counted.
        QTest::newRow("long, a leading dot is no extension") << "." + Repeated(u'x', 260) << 1
                                                             << "." + Repeated(u'x', 249);
        // 249 x plus " yyy" is 253. The cut at 250 leaves a trailing blank, which is then trimmed.
        QTest::newRow("cut ending in a blank: no blank left at the end")
            << Repeated(u'x', 249) + " yyy" << 1 << Repeated(u'x', 249);
        // The dot and 124 letters make 125, half of 250, so the extension stays and the stem
        // shrinks to 125. One letter more and the name is simply cut at 250.
        QTest::newRow("extension of half the width kept")
            << Repeated(u's', 200) + "." + Repeated(u'e', 124) << 1
            << Repeated(u's', 125) + "." + Repeated(u'e', 124);
        QTest::newRow("longer extension: just cut")
            << Repeated(u's', 200) + "." + Repeated(u'e', 125) << 1
            << Repeated(u's', 200) + "." + Repeated(u'e', 49);
        // The text after the last dot is too long to count as an extension, so 14 + 236 characters
        // are kept.
        QTest::newRow("a sentence with a dot: just cut")
            << "Verbale 12.03 " + Repeated(u'x', 250) << 1 << "Verbale 12.03 " + Repeated(u'x', 236);

        // Further copies.
        QTest::newRow("second copy") << QStringLiteral("Fattura \u211612.pdf") << 2 << "Fattura _12 (2).pdf";
        QTest::newRow("tenth copy") << "Fattura _12.pdf" << 10 << "Fattura _12 (10).pdf";
        QTest::newRow("copy without extension") << "LEGGIMI" << 2 << "LEGGIMI (2)";
        // 246 + " (2)" + ".pdf" would be 254, so the stem gives up 4 characters to stay at 250.
        QTest::newRow("copy of a 250-character name") << Repeated(u'a', 246) + ".pdf" << 2
                                                      << Repeated(u'a', 242) + " (2).pdf";
        QTest::newRow("copy of a long name, no extension") << Repeated(u'x', 260) << 3
                                                          << Repeated(u'x', 246) + " (3)";
        // 254 bytes in UTF-8: the mark would take the name past 255.
        QTest::newRow("copy within the system's 255 bytes") << Repeated(u'\u00E8', 125) + ".pdf" << 2
                                                             << Repeated(u'\u00E8', 123) + " (2).pdf";
    }

    void fitted()
    {
        QFETCH(QString, name);
        QFETCH(int, copy);
        QFETCH(QString, fitted);
        const QString given = FittedAttachmentName(name, copy);
        QCOMPARE(given, fitted);
        // What the record stores reads back as the same name.
        QVERIFY(FitsCp1252(given));
        QVERIFY(given.size() <= kAttachmentNameWidth);
        QCOMPARE(FromCp1252(ToCp1252(given)), given);
        QCOMPARE(Trim(given), given);
        QVERIFY(QFile::encodeName(given).size() <= 255);
        // A fitted name is fitted already.
        if (copy == 1)
            QCOMPARE(FittedAttachmentName(given), given);
    }

    // Each copy's name differs from every other one's, so a search for a
    // free name always meets one.
    void copiesDiffer_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("short") << "Fattura _12.pdf";
        QTest::newRow("250 characters") << Repeated(u'a', 246) + ".pdf";
        QTest::newRow("no extension, long") << Repeated(u'x', 260);
        QTest::newRow("accented, near 255 bytes") << Repeated(u'\u00E8', 125) + ".pdf";
    }
    void copiesDiffer()
    {
        QFETCH(QString, name);
        QSet<QString> seen;
        // 1200 copies reach four-digit numbers, where long names must shrink further; no two
        // numbers may collapse to the same cut name.
        for (int copy = 1; copy <= 1200; ++copy)
            seen.insert(FittedAttachmentName(name, copy));
        QCOMPARE(seen.size(), 1200);
    }
};

QTEST_MAIN(TestAttachmentName)
#include "tst_attachmentname.moc"
