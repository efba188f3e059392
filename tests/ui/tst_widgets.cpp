// The shared widget helpers: pictures come from the compiled-in resources
// and are drawn at the size asked.
#include "recordingseam.h"

#include "ui/widgets.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;

// Each row builds an image label inside a throwaway owner and checks its name, its size and that
// at least one pixel was drawn.
class TestWidgets : public QObject {
    Q_OBJECT

private slots:
    // The seam is installed once for the whole class, over a temporary folder that lives as long
    // as the test object and so outlasts every test function.
    void initTestCase() { RecordingSeam::install(m_dir.path()); }

    void imagesAreDrawnFromTheResources_data()
    {
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QSize>("size");
        QTest::newRow("an icon, square") << ":/icons/file.svg" << QSize(48, 48);
        QTest::newRow("a picture, wider than tall") << ":/pictures/logo_predefinito.svg" << QSize(200, 60);
    }
    void imagesAreDrawnFromTheResources()
    {
        QFETCH(QString, svg);
        QFETCH(QSize, size);
        QWidget owner;
        // The label must be a child of the owner, found by the name passed in, so the caller never
        // deletes it.
        QLabel* image = MakeImage(&owner, QStringLiteral("imgLogo"), svg, size);
        QCOMPARE(owner.findChild<QLabel*>(QStringLiteral("imgLogo")), image);
        const QImage drawn = image->pixmap().toImage();
        // The pixmap takes the exact size asked even when the picture's own shape differs, as with
        // 200 by 60 for the logo.
        QCOMPARE(drawn.size(), size);
        // A missing resource leaves the pixmap wholly transparent.
        bool painted = false;
        // The scan stops at the first pixel whose alpha is not zero.
        for (int y = 0; y < drawn.height() && !painted; ++y)
            for (int x = 0; x < drawn.width() && !painted; ++x)
                painted = qAlpha(drawn.pixel(x, y)) != 0;
        QVERIFY2(painted, qPrintable(svg));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
