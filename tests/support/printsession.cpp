#include "printsession.h"

#include "fixtures.h"

#include "common/companylogo.h"
#include "common/documentprint.h"

#include <QTest>

namespace motrivo::test {

void OnDocumentPrint(RecordingSeam* seam, std::function<void(DocumentPrintDialog*)> use)
{
    seam->onModal([use = std::move(use)](QDialog* d) {
        auto* dialog = qobject_cast<DocumentPrintDialog*>(d);
        if (!dialog) {
            QTest::qFail("not a document print dialog", __FILE__, __LINE__);
            return int(QDialog::Rejected);
        }
        use(dialog);
        return d->result();
    });
}

void AddLogoCases()
{
    QTest::addColumn<QByteArray>("file");  // "" = none
    QTest::addColumn<bool>("own");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a picture") << QByteArray("non \xC3\xA8 un'immagine") << false;
    QTest::newRow("cut short") << QByteArray("BM\x36\x00\x00\x00", 6) << false;
    QTest::newRow("the company's") << QByteArray("own") << true;
}

QImage PlaceLogo(const QByteArray& file, bool own)
{
    QImage company(120, 60, QImage::Format_RGB32);
    company.fill(QColor(200, 10, 10));
    if (own) {
        if (!company.save(LogoPath(), "BMP"))
            QTest::qFail("the company's logo could not be saved", __FILE__, __LINE__);
        return company;
    }
    if (!file.isEmpty())
        WriteFile(LogoPath(), file);
    return DefaultLogo();
}

}  // namespace motrivo::test
