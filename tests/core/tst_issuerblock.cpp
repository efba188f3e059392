// "Ditta Emittente": what the document editors read on showing and store on
// closing, on hand-made settings files.
#include "core/ini.h"
#include "core/issuerblock.h"
#include "fixtures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using motrivo::test::ReadFile;
using motrivo::test::WriteFile;

class TestIssuerBlock : public QObject {
    Q_OBJECT

private slots:
    void missingFileReadsThirteenEmptyTexts();
    void readsInTableOrderAsStored();
    void storeTrimsWritesInTableOrderAndKeepsTheRest();
    void unreadableFileIsNeverOverwritten();
};

// A path inside a fresh temporary folder names no file; the test expects thirteen empty texts back
// instead of an error, unlike the folder case at the end.
void TestIssuerBlock::missingFileReadsThirteenEmptyTexts()
{
    QTemporaryDir dir;
    QCOMPARE(ReadIssuerBlock(dir.filePath("Numerazione.ini")), QStringList(13, QString()));
}

void TestIssuerBlock::readsInTableOrderAsStored()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Numerazione.ini");
    // The section header is lower case and the keys are out of table order, yet each value lands
    // at its key's table position (Nome 0, Provincia 4, Aliquota Iva 12), and a key the file
    // lacks, such as Iban at 11, reads as empty.
    WriteFile(path, "[ditta emittente]\r\nAliquota Iva=22\r\nNome=Officina Rossi\r\nProvincia=fc\r\n");
    const QStringList texts = ReadIssuerBlock(path);
    QCOMPARE(texts.size(), 13);
    QCOMPARE(texts.at(0), QStringLiteral("Officina Rossi"));
    QCOMPARE(texts.at(4), QStringLiteral("fc"));  // shown as the file has it
    QCOMPARE(texts.at(12), QStringLiteral("22"));
    QCOMPARE(texts.at(11), QString());
}

void TestIssuerBlock::storeTrimsWritesInTableOrderAndKeepsTheRest()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Numerazione.ini");
    // A section already in the file must come through the store byte for byte, with the issuer
    // block appended after it.
    WriteFile(path, "[Numerazione Preventivi Brevi]\r\nInizio=100\r\n");
    QStringList texts(13, QString());
    // The leading blanks and the trailing tab must be trimmed away before writing.
    texts[0] = QStringLiteral("  Officina Rossi \t");
    texts[3] = QString::fromUtf8("Forlì");
    texts[12] = QStringLiteral("22");
    StoreIssuerBlock(path, texts);
    // All thirteen keys are expected in table order with CRLF endings, an empty value as a bare
    // key and equals sign, and the accented letter as the single byte shown rather than a UTF-8
    // pair.
    QCOMPARE(ReadFile(path), QByteArray("[Numerazione Preventivi Brevi]\r\nInizio=100\r\n"
                                        "[Ditta Emittente]\r\nNome=Officina Rossi\r\nIndirizzo=\r\nCAP=\r\n"
                                        "Comune=Forl\xEC\r\nProvincia=\r\nPartita IVA=\r\nCodice Fiscale=\r\n"
                                        "Campo Libero 1=\r\nCampo Libero 2=\r\nPagamento=\r\nBanca Appoggio=\r\n"
                                        "Iban=\r\nAliquota Iva=22\r\n"));
    QCOMPARE(ReadIssuerBlock(path).at(0), QStringLiteral("Officina Rossi"));
}

void TestIssuerBlock::unreadableFileIsNeverOverwritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Numerazione.ini");
    // mkpath puts a directory at the file's path, so the path exists but cannot be read or written
    // as a file.
    QVERIFY(QDir().mkpath(path));  // a folder where the file should be
    // Unlike a missing file, an unreadable one must raise IniError instead of reading as empty
    // texts, and the store must refuse likewise.
    QVERIFY_THROWS_EXCEPTION(IniError, ReadIssuerBlock(path));
    QVERIFY_THROWS_EXCEPTION(IniError, StoreIssuerBlock(path, QStringList(13, QStringLiteral("x"))));
    // The failed store must leave the directory where it was.
    QVERIFY(QFileInfo(path).isDir());
}

QTEST_APPLESS_MAIN(TestIssuerBlock)
#include "tst_issuerblock.moc"
