// The fill of the document prints on a stand-in editor: labelled values,
// flags, the optional labelled memo the quote, DDT and invoice prints use
// for the fiscal code and VAT number, the item memos and the footer.
#include "fixtures.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "reports/documentprint.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace motrivo;
using namespace motrivo::test;

namespace {

class StandInEditor : public QWidget {
public:
    StandInEditor()
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : {"txtCodFisc", "txtPartitaIva", "txtCliente", "txtQuant01", "txtQuant02"}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(name));
            layout->addWidget(edit);
        }
        auto* box = new QCheckBox(this);
        box->setObjectName(QStringLiteral("chkPagato"));
        layout->addWidget(box);
    }
};

const DocumentFillTable Fill{
    .head = {{"txtCliente", {Lit("Spett.le "), Ctl("txtCliente")}},
             {"txtCodFisc", {Lit("C.F. "), Ctl("txtCodFisc")}, true},
             {"txtPartitaIva", {Lit("P.IVA: "), Ctl("txtPartitaIva")}, true},
             {"txtPagato", {Lit("Pagato:  "), FlagOf("chkPagato")}}},
    .lineColumns = {"txtQuant"},
    .lines = 2,
};

ReportTemplate Design()
{
    ReportTemplate t;
    t.objects.append(ReportObject::Picture(QStringLiteral("imgLogo"), QRectF(0, 0, 10, 10)));
    constexpr MemoCell Memos[] = {{"txtCliente"}, {"txtCodFisc"}, {}, {"txtPartitaIva"}, {"txtPagato"}, {},
                                  {"txtCalce"}};
    const PrintBlock blocks[] = {{.top = 20, .bottom = 40, .heading = "CLIENTE", .memos = Memos}};
    AddBlocks(t, blocks);
    constexpr ItemColumn Columns[] = {{"Quantità", "txtQuant", 20}};
    AddItemTable(t, {50, 80, "RIGHE", BarColour::Lavender, Columns, 2, 60, 5});
    return t;
}

}  // namespace

class TestDocumentPrint : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init() { RecordingSeam::install(m_dir.path()); }
    void cleanup() { ExpectScriptUsed(); }

    void fill_data()
    {
        QTest::addColumn<QString>("codFisc");
        QTest::addColumn<QString>("partitaIva");
        QTest::addColumn<QString>("printedCodFisc");
        QTest::addColumn<QString>("printedPartitaIva");
        QTest::newRow("both") << " RSSMRA80A01H501U "
                              << "01234567890"
                              << "C.F. RSSMRA80A01H501U"
                              << "P.IVA: 01234567890";
        QTest::newRow("blank values drop their labels") << "   "
                                                        << ""
                                                        << ""
                                                        << "";
        QTest::newRow("one of the two") << ""
                                        << "01234567890"
                                        << ""
                                        << "P.IVA: 01234567890";
    }
    void fill()
    {
        QFETCH(QString, codFisc);
        QFETCH(QString, partitaIva);
        QFETCH(QString, printedCodFisc);
        QFETCH(QString, printedPartitaIva);
        StandInEditor editor;
        SetControlText(&editor, QStringLiteral("txtCodFisc"), codFisc);
        SetControlText(&editor, QStringLiteral("txtPartitaIva"), partitaIva);
        SetControlText(&editor, QStringLiteral("txtQuant02"), QStringLiteral(" 3 "));
        ReportTemplate t = Design();
        QImage logo(4, 4, QImage::Format_RGB32);
        logo.fill(Qt::red);
        FillDocumentReport(t, Fill, &editor, logo);
        const PreparedReport r = t.prepare();
        const PreparedPage& page = r.pages.first();
        QCOMPARE(page.find(QStringLiteral("txtCodFisc"))->text(), printedCodFisc);
        QCOMPARE(page.find(QStringLiteral("txtPartitaIva"))->text(), printedPartitaIva);
        // A label that is not optional stays before an empty value.
        QCOMPARE(page.find(QStringLiteral("txtCliente"))->text(), QStringLiteral("Spett.le "));
        QCOMPARE(page.find(QStringLiteral("txtPagato"))->text(), QStringLiteral("Pagato:  No"));
        QCOMPARE(page.find(QStringLiteral("txtQuant01"))->text(), QString());
        QCOMPARE(page.find(QStringLiteral("txtQuant02"))->text(), QStringLiteral("3"));
        QCOMPARE(page.find(QStringLiteral("txtCalce"))->text(),
                 QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 09:30:00"));
        QCOMPARE(page.find(QStringLiteral("imgLogo"))->picture, logo);
    }

    // Block rows share the height under the heading and the width by span.
    void blockGeometry()
    {
        const PreparedPage page = Design().prepare().pages.first();
        QCOMPARE(page.find(QStringLiteral("txtCliente"))->rect.top(), 25.0);
        QCOMPARE(page.find(QStringLiteral("txtPartitaIva"))->rect.top(), 25.0 + 5);
        QCOMPARE(page.find(QStringLiteral("txtCalce"))->rect.bottom(), 40.0);
        QVERIFY(page.find(QStringLiteral("txtCliente"))->rect.right() < page.find("txtCodFisc")->rect.left());
        QCOMPARE(page.find(QStringLiteral("txtCalce"))->rect.width(), 188.0 - 2);
        QCOMPARE(page.find(QStringLiteral("txtQuant02"))->rect.top(), 65.0);
    }
};

QTEST_MAIN(TestDocumentPrint)
#include "tst_documentprint.moc"
