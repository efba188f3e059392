// The company logo: "Logo.bmp" written as a bitmap at the picture's own
// size, the default and blank logos, and failures that keep the old file.
#include "recordingseam.h"
#include "fixtures.h"

#include "ui/controls.h"
#include "shell/logo.h"
#include "shell/shareddialogs.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The picture is red, then its left width/2 columns are painted blue; for a width of 120, columns
// 0 to 59 are blue and 60 to 119 red.
QImage sample(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Left half blue, right half red: plain enough to survive JPEG.
    image.fill(QColor(200, 30, 30));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixelColor(x, y, Qt::blue);
    return image;
}

// The width, height and bits per pixel stated by a bitmap file's header.
struct BitmapHeader {
    // The first two bytes of the file, "BM" for a bitmap.
    QByteArray magic;
    int width = 0;
    int height = 0;
    int bits = 0;
};
// Reads the standard bitmap header fields: width at byte 18, height at 22 and bits per pixel at
// 28, all little-endian. A file under 30 bytes gives an empty magic and zero sizes, which fails
// the tests' comparisons instead of reading past the end.
BitmapHeader header(const QByteArray& bytes)
{
    BitmapHeader h;
    if (bytes.size() < 30)
        return h;
    // Joins four bytes starting at the given offset into one little-endian 32-bit value.
    const auto le32 = [&](int at) {
        return int(quint8(bytes[at]) | quint8(bytes[at + 1]) << 8 | quint8(bytes[at + 2]) << 16 | quint8(bytes[at + 3]) << 24);
    };
    h.magic = bytes.left(2);
    h.width = le32(18);
    // A negative stored height marks a top-down bitmap, so only its size is kept.
    h.height = qAbs(le32(22));
    h.bits = quint8(bytes[28]) | quint8(bytes[29]) << 8;
    return h;
}

}  // namespace

// One seam and two temporary folders serve the whole test case; init empties the seam and removes
// Logo.bmp before each test.
class TestLogo : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Holds the sample pictures the tests offer through the file dialog, apart from the folder
    // where the logo is written.
    QTemporaryDir m_pictures;
    RecordingSeam* m_seam = nullptr;
    // The parent given to OpenLogo.
    QWidget m_owner;

    // Logo.bmp is looked for in the seam's folder, which is where OpenLogo writes it.
    QString logoPath() const { return m_seam->folder + QStringLiteral("Logo.bmp"); }

    // Opens the dialog and lets `user` act; returns whether it stayed open.
    bool session(const std::function<void(TfrmLogo*)>& user)
    {
        // open is only set inside the modal callback and read after OpenLogo returns, so the
        // callback must run while OpenLogo is still running.
        bool open = false;
        m_seam->onModal([&](QDialog* d) {
            auto* logo = qobject_cast<TfrmLogo*>(d);
            user(logo);
            open = d->isVisible();
            // The dialog's own result is handed back as the outcome of the modal run.
            return d->result();
        });
        OpenLogo(&m_owner);
        return open;
    }

    QString picture(const QString& name, const QImage& image, const char* format)
    {
        const QString path = m_pictures.filePath(name);
        // A sample that cannot be written would make every later check meaningless, so the run
        // stops at once.
        if (!image.save(path, format))
            qFatal("cannot write the sample picture %s", qPrintable(name));
        return path;
    }

    void choose(TfrmLogo* d, const QString& path)
    {
        // Queues the path as the answer to the next open-file dialog, then presses the browse
        // button that asks for it; an empty path plays a cancelled dialog.
        m_seam->openFileAnswers.push_back(path);
        Click(d, QStringLiteral("btnSfoglia"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_pictures.isValid());
        // The seam is installed once for the whole test case, on a folder that outlives every
        // test.
        m_seam = RecordingSeam::install(m_dir.path());
    }

    void cleanup() { ExpectScriptUsed(); }

    void init()
    {
        m_seam->clear();
        QFile::remove(logoPath());
        // Removes a folder left at the logo's path too, as failedSaveIsReportedAndKeepsTheOldLogo
        // leaves one there.
        QDir(logoPath()).removeRecursively();
    }

    void builtInLogos()
    {
        QCOMPARE(DefaultLogo().size(), QSize(297, 184));
        // The centre of the 297 by 184 default logo is not white, so the default is not blank.
        QVERIFY(DefaultLogo().pixelColor(148, 92) != QColor(Qt::white));  // something is drawn
        QCOMPARE(BlankLogo().size(), QSize(2, 2));
        QCOMPARE(BlankLogo().pixelColor(1, 1), QColor(Qt::white));
    }

    // init removed Logo.bmp, so the dialog starts from the default logo; Apply closes it and
    // writes that logo as a bitmap of the same size.
    void freshInstallationAppliesTheDefaultLogo()
    {
        const bool open = session([](TfrmLogo* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral(" Impostazione logo"));
            QCOMPARE(d->picture(), DefaultLogo());
            Click(d, QStringLiteral("btnApplica"));
        });
        QVERIFY(!open);
        const QByteArray bytes = ReadFile(logoPath());
        const BitmapHeader h = header(bytes);
        QCOMPARE(h.magic, QByteArray("BM"));
        QCOMPARE(QSize(h.width, h.height), QSize(297, 184));
        QCOMPARE(QImage(logoPath()).convertToFormat(QImage::Format_RGB32), DefaultLogo());
    }

    // The picture is saved at its own size, whether it is smaller or larger than the preview.
    void chosenPictureIsSavedAsBitmapAtItsOwnSize_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QSize>("size");
        QTest::newRow("JPEG smaller than the preview") << "logo.jpg" << QByteArray("JPG") << QSize(120, 80);
        QTest::newRow("JPEG larger than the preview") << "grande.jpeg" << QByteArray("JPG") << QSize(640, 200);
        QTest::newRow("bitmap") << "logo.bmp" << QByteArray("BMP") << QSize(50, 30);
    }
    void chosenPictureIsSavedAsBitmapAtItsOwnSize()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(QSize, size);
        const QString path = picture(name, sample(size.width(), size.height()), format.constData());
        const bool open = session([&](TfrmLogo* d) {
            choose(d, path);
            QCOMPARE(d->picture().size(), size);
            Click(d, QStringLiteral("btnApplica"));
        });
        QVERIFY(!open);
        // The first recorded message is the prompt to choose a JPEG or bitmap logo.
        QCOMPARE(m_seam->messages.first().text, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."));
        const BitmapHeader h = header(ReadFile(logoPath()));
        QCOMPARE(h.magic, QByteArray("BM"));
        QCOMPARE(QSize(h.width, h.height), size);
        // The file is always written with 24 bits per pixel, whatever the source format.
        QCOMPARE(h.bits, 24);
        const QImage saved(logoPath());
        // One pixel in the blue half and one in the red half, with loose limits so JPEG artefacts
        // do not fail the check.
        QVERIFY(saved.pixelColor(2, 2).blue() > 150);
        QVERIFY(saved.pixelColor(size.width() - 3, size.height() - 3).red() > 150);
        QVERIFY(saved.pixelColor(size.width() - 3, size.height() - 3).blue() < 100);
    }

    void deleteIconAppliesTheBlankLogo()
    {
        session([](TfrmLogo* d) {
            Click(d, QStringLiteral("btnCancLogo"));
            Click(d, QStringLiteral("btnApplica"));
        });
        const BitmapHeader h = header(ReadFile(logoPath()));
        QCOMPARE(h.magic, QByteArray("BM"));
        QCOMPARE(QSize(h.width, h.height), QSize(2, 2));
        QCOMPARE(QImage(logoPath()).convertToFormat(QImage::Format_RGB32), BlankLogo());
    }

    void euroIconBringsBackTheDefault()
    {
        const QString path = picture(QStringLiteral("altro.bmp"), sample(40, 40), "BMP");
        session([&](TfrmLogo* d) {
            choose(d, path);
            // imgEuro replaces a chosen picture with the default logo.
            Click(d, QStringLiteral("imgEuro"));
            QCOMPARE(d->picture(), DefaultLogo());
            Click(d, QStringLiteral("btnApplica"));
        });
        QCOMPARE(QImage(logoPath()).size(), QSize(297, 184));
    }

    // An existing Logo.bmp is what the dialog shows when it opens.
    void openingShowsTheSavedLogo()
    {
        sample(60, 40).save(logoPath(), "BMP");
        session([](TfrmLogo* d) {
            QCOMPARE(d->picture().size(), QSize(60, 40));
            Click(d, QStringLiteral("btnAnnulla"));
        });
    }

    // A saved logo that cannot be read shows the default with no message, and cancelling leaves
    // the bad file as it was.
    void unreadableSavedLogoShowsTheDefault()
    {
        WriteFile(logoPath(), "not a picture");
        session([](TfrmLogo* d) {
            QCOMPARE(d->picture(), DefaultLogo());
            Click(d, QStringLiteral("btnAnnulla"));
        });
        QVERIFY(m_seam->messages.isEmpty());
        QCOMPARE(ReadFile(logoPath()), QByteArray("not a picture"));
    }

    void cancelLeavesTheLogoUnchanged()
    {
        sample(60, 40).save(logoPath(), "BMP");
        const QByteArray before = ReadFile(logoPath());
        const QString path = picture(QStringLiteral("nuovo.jpg"), sample(100, 100), "JPG");
        // Cancelling after a choice closes the dialog and leaves the saved logo's bytes unchanged.
        const bool open = session([&](TfrmLogo* d) {
            choose(d, path);
            Click(d, QStringLiteral("btnAnnulla"));
        });
        QVERIFY(!open);
        QCOMPARE(ReadFile(logoPath()), before);
    }

    void cancelledFileDialogChangesNothing()
    {
        sample(60, 40).save(logoPath(), "BMP");
        session([&](TfrmLogo* d) {
            choose(d, QString());
            QCOMPARE(d->picture().size(), QSize(60, 40));
            Click(d, QStringLiteral("btnAnnulla"));
        });
    }

    void unreadableChosenPictureIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("not a picture") << "text";
    }
    void unreadableChosenPictureIsReported()
    {
        QFETCH(QString, kind);
        // The chosen file is either missing or holds text, so loading it fails.
        QString path = m_pictures.filePath(QStringLiteral("rotto.jpg"));
        if (kind == QStringLiteral("text"))
            WriteFile(path, "this is no JPEG");
        else
            QFile::remove(path);
        session([&](TfrmLogo* d) {
            // The blank logo is set first, so the check below shows that a failed choice brings
            // back the default rather than leaving the blank logo in place.
            Click(d, QStringLiteral("btnCancLogo"));
            choose(d, path);
            QCOMPARE(d->picture(), DefaultLogo());
            Click(d, QStringLiteral("btnAnnulla"));
        });
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Warning);
        QVERIFY(m_seam->lastMessage().text.startsWith(QStringLiteral("Attenzione: il file scelto non contiene")));
        // A failed choice writes no logo.
        QVERIFY(!QFile::exists(logoPath()));
    }

    void failedSaveIsReportedAndKeepsTheOldLogo()
    {
        // A folder standing where the file must be written.
        QVERIFY(QDir().mkpath(logoPath()));
        // The file inside the folder shows whether the failed save removed or replaced the folder.
        WriteFile(logoPath() + QStringLiteral("/dentro.txt"), "kept");
        const QString path = picture(QStringLiteral("logo.jpg"), sample(120, 80), "JPG");
        const bool open = session([&](TfrmLogo* d) {
            choose(d, path);
            Click(d, QStringLiteral("btnApplica"));
            QCOMPARE(d->picture().size(), QSize(120, 80));  // the choice is not lost
        });
        // A failed save keeps the dialog open with the chosen picture, so Apply can be tried
        // again.
        QVERIFY(open);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Error);
        QVERIFY(m_seam->lastMessage().text.startsWith(
            QStringLiteral("Attenzione: non \u00E8 stato possibile salvare il logo")));
        QVERIFY(QFileInfo(logoPath()).isDir());
        QCOMPARE(ReadFile(logoPath() + QStringLiteral("/dentro.txt")), QByteArray("kept"));
        // No file at all is left in the logo's folder, not even a partly written one.
        QCOMPARE(QDir(m_seam->folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestLogo)
#include "tst_logo.moc"
