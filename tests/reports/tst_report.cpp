// The report engine: objects found by name, texts cut or wrapped as they land
// on paper, bands that repeat and split across pages, landscape pages, and
// the three outputs through the seam.
#include "printingseam.h"
#include "fixtures.h"

#include "core/messages.h"
#include "reports/report.h"
#include "reports/reportoutput.h"
#include "core/text.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

QString NumberedLine(int n)
{
    return QStringLiteral("Riga %1 Rossi Mario").arg(n, 3, 10, QLatin1Char('0'));
}

// A landscape list print: a title band, one data band holding one memo line
// per list line (set to exactly its lines' height), and a footer band.
ReportTemplate ListPrint(int lineCount)
{
    ReportTemplate t;
    t.name = QStringLiteral("Riepilogo dati");
    t.orientation = QPageLayout::Landscape;
    TextStyle banner;
    banner.family = QStringLiteral("Verdana");
    banner.pointSize = 9;
    banner.bold = true;
    banner.colour = Qt::white;
    banner.fill = QColor(0x70, 0x80, 0x90);
    banner.alignment = Qt::AlignCenter;
    ReportBand title{BandKind::ReportTitle, QStringLiteral("ReportTitle"), 8, false, {}, {}};
    title.objects.append(ReportObject::Text(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5),
                                            QStringLiteral("Riepilogo"), banner));
    TextStyle fixed;
    fixed.family = QStringLiteral("Courier New");
    fixed.pointSize = 8;
    fixed.alignment = Qt::AlignLeft | Qt::AlignTop;
    fixed.lineHeight = ReportUnits(12.822);
    ReportBand data{BandKind::MasterData, QStringLiteral("MasterData"), 28, true, {}, {}};
    data.objects.append(ReportObject::Text(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27), QString(), fixed));
    ReportBand footer{BandKind::Footer, QStringLiteral("Footer"), 8, false, {}, {}};
    footer.objects.append(ReportObject::Text(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5),
                                             QStringLiteral("Stampa eseguita in data 12/12/2026"), banner));
    t.bands = {title, data, footer};

    QStringList lines;
    for (int n = 1; n <= lineCount; ++n)
        lines.append(NumberedLine(n));
    t.setText(QStringLiteral("txtTitolo"), QStringLiteral("Elenco clienti"));
    t.setText(QStringLiteral("txtRiepilogo"), lines.join(u'\n'));
    t.find(QStringLiteral("txtRiepilogo"))->rect.setHeight(ReportUnits(lineCount * 12.822));
    t.findBand(QStringLiteral("MasterData"))->height = ReportUnits(lineCount * 12.822 + 10);
    return t;
}

ReportTemplate OneMemo(const QString& text, const TextStyle& style = TextStyle())
{
    ReportTemplate t;
    t.name = QStringLiteral("Prova");
    t.objects.append(ReportObject::Text(QStringLiteral("txtValore"), QRectF(60, 24, 128, 6), text, style));
    return t;
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;

    QString path(const QString& name) const { return m_seam->folder + name; }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_seam = PrintingSeam::install(m_dir.path());
    }

    void cleanup() { ExpectScriptUsed(); }

    void objectsAreFoundByNameIgnoringCase()
    {
        ReportTemplate t;
        t.objects.append(ReportObject::Text(QStringLiteral("TXTaNOMALIE"), QRectF(0, 0, 50, 6), QString()));
        t.bands.append(ReportBand{BandKind::MasterData, QStringLiteral("MasterData"), 10, false,
                                  {ReportObject::Text(QStringLiteral("txtNote"), QRectF(0, 0, 50, 6), QString())},
                                  {}});
        QVERIFY(t.setText(QStringLiteral("txtAnomalie"), QStringLiteral("Rumore al freno")));
        QVERIFY(t.setText(QStringLiteral("TXTNOTE"), QStringLiteral("in banda")));
        QVERIFY(!t.setText(QStringLiteral("txtMancante"), QStringLiteral("x")));
        QCOMPARE(t.find(QStringLiteral("txtanomalie"))->name, QStringLiteral("TXTaNOMALIE"));
        QVERIFY(t.findBand(QStringLiteral("masterdata")));
        const PreparedReport r = t.prepare();
        QCOMPARE(r.pages.first().find(QStringLiteral("TxtAnomalie"))->text(), QStringLiteral("Rumore al freno"));
        QCOMPARE(r.linesOf(QStringLiteral("txtNote")), QStringList{QStringLiteral("in banda")});
    }

    void singleLineTextsAreCutAtTheRightEdge_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whole");
        QTest::newRow("short value stays whole") << QStringLiteral("Rossi Mario") << true;
        QTest::newRow("brackets print as typed") << QStringLiteral("[Data] e [Ora]") << true;
        QTest::newRow("long value is cut, not wrapped") << QString(200, u'W') << false;
    }
    void singleLineTextsAreCutAtTheRightEdge()
    {
        QFETCH(QString, text);
        QFETCH(bool, whole);
        const PreparedReport prepared = OneMemo(text).prepare();
        const PreparedObject* o = prepared.pages.first().find(QStringLiteral("txtValore"));
        QCOMPARE(o->lines.size(), 1);
        QVERIFY(text.startsWith(o->lines.first()));
        QCOMPARE(o->lines.first() == text, whole);
        if (!whole) {
            // Arial 10 pt: a capital W is about 3.3 mm, so 128 mm hold about 39.
            QVERIFY(o->lines.first().size() > 30);
            QVERIFY(o->lines.first().size() < 45);
        }
    }

    void wrappedTextsBreakBetweenWords()
    {
        TextStyle wrap;
        wrap.wordWrap = true;
        wrap.alignment = Qt::AlignLeft | Qt::AlignTop;
        QString text;
        for (int i = 0; i < 40; ++i)
            text += QStringLiteral("parola%1 ").arg(i);
        ReportTemplate t = OneMemo(Trim(text), wrap);
        t.find(QStringLiteral("txtValore"))->rect.setHeight(100);
        const PreparedReport prepared = t.prepare();
        const PreparedObject* o = prepared.pages.first().find(QStringLiteral("txtValore"));
        QVERIFY(o->lines.size() > 2);
        QCOMPARE(o->lines.join(u' '), Trim(text));
        for (const QString& line : o->lines)
            QVERIFY(!line.startsWith(u' ') && !line.endsWith(u' '));
    }

    void aLongDataBandSplitsAcrossLandscapePages()
    {
        const PreparedReport r = ListPrint(100).prepare();
        QVERIFY(r.pageCount() >= 2);
        // Every line once, in order, however the pages fall.
        QStringList expected;
        for (int n = 1; n <= 100; ++n)
            expected.append(NumberedLine(n));
        QCOMPARE(r.linesOf(QStringLiteral("txtRiepilogo")), expected);
        for (const PreparedPage& page : r.pages) {
            QCOMPARE(page.orientation, QPageLayout::Landscape);
            QCOMPARE(page.paperSize, QSizeF(297, 210));
            for (const PreparedObject& o : page.objects) {
                QVERIFY2(o.rect.bottom() <= 190 + 1e-6, qPrintable(o.name));
                if (!o.lines.isEmpty())
                    QVERIFY(o.firstLineTop + o.lines.size() * o.lineHeight <= 190 + 1e-6);
            }
        }
        // The title once, on the first page; the footer once, after the last line.
        QVERIFY(r.pages.first().find(QStringLiteral("txtTitolo")));
        QCOMPARE(r.linesOf(QStringLiteral("txtTitolo")), QStringList{QStringLiteral("Elenco clienti")});
        const PreparedPage& last = r.pages.last();
        QVERIFY(last.find(QStringLiteral("txtPagina")));
        QCOMPARE(r.linesOf(QStringLiteral("txtPagina")).size(), 1);
        QVERIFY(last.find(QStringLiteral("txtPagina"))->rect.top()
                >= last.find(QStringLiteral("txtRiepilogo"))->rect.bottom() - 1e-6);
        // A second page starts at the top of its printable area.
        QCOMPARE(r.pages.at(1).find(QStringLiteral("txtRiepilogo"))->rect.top(), 0.0);
    }

    void aShortListStaysOnOnePage()
    {
        const PreparedReport r = ListPrint(3).prepare();
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(r.linesOf(QStringLiteral("txtRiepilogo")).size(), 3);
    }

    void bandsRepeatPerRowAndOnEveryPage()
    {
        ReportTemplate t;
        t.bands.append(ReportBand{BandKind::PageHeader, QStringLiteral("Testata"), 10, false,
                                  {ReportObject::Text(QStringLiteral("txtTestata"), QRectF(0, 0, 100, 6),
                                                      QStringLiteral("Intestazione"))},
                                  {}});
        ReportBand rows{BandKind::MasterData, QStringLiteral("Righe"), 20, false,
                        {ReportObject::Text(QStringLiteral("txtRiga"), QRectF(0, 0, 100, 6), QString())}, {}};
        for (int n = 1; n <= 30; ++n)
            rows.rows.append({{QStringLiteral("txtRiga"), QStringLiteral("Voce %1").arg(n)}});
        t.bands.append(rows);
        t.bands.append(ReportBand{BandKind::PageFooter, QStringLiteral("Piede"), 10, false,
                                  {ReportObject::Text(QStringLiteral("txtPiede"), QRectF(0, 2, 100, 6),
                                                      QStringLiteral("Pie' di pagina"))},
                                  {}});
        const PreparedReport r = t.prepare();
        // 277 mm minus header and footer hold 12 rows of 20 mm.
        QCOMPARE(r.pageCount(), 3);
        QCOMPARE(r.linesOf(QStringLiteral("txtRiga")).size(), 30);
        QCOMPARE(r.linesOf(QStringLiteral("txtRiga")).last(), QStringLiteral("Voce 30"));
        for (const PreparedPage& page : r.pages) {
            QCOMPARE(page.find(QStringLiteral("txtTestata"))->rect.top(), 0.0);
            QCOMPARE(page.find(QStringLiteral("txtPiede"))->rect.top(), 277.0 - 10 + 2);
            QCOMPARE(page.findAll(QStringLiteral("txtRiga")).size() <= 12, true);
        }
    }

    void thePdfShowsEveryPage()
    {
        const QString pdf = path(QStringLiteral("lista.pdf"));
        QVERIFY(WritePdf(ListPrint(100).prepare(), pdf));
        const QString text = PdfText(pdf);
        QVERIFY(text.contains(QStringLiteral("Elenco clienti")));
        QVERIFY(text.contains(NumberedLine(1)));
        QVERIFY(text.contains(NumberedLine(100)));
        QVERIFY(text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026")));
        // pdftotext ends every page with a form feed.
        QCOMPARE(text.count(u'\f'), ListPrint(100).prepare().pageCount());
    }

    void printAndPreviewGoThroughTheSeam()
    {
        const PreparedReport r = OneMemo(QStringLiteral("Stampa di prova")).prepare();
        m_seam->printAnswers.push_back(false);
        QVERIFY(!PrintReport(r));
        QVERIFY(!QFileInfo::exists(m_seam->printTo));
        QVERIFY(PrintReport(r));
        QVERIFY(PdfText(m_seam->printTo).contains(QStringLiteral("Stampa di prova")));
        PreviewReport(r);
        QCOMPARE(m_seam->previews, 1);
        QVERIFY(PdfText(m_seam->previewTo).contains(QStringLiteral("Stampa di prova")));
        QCOMPARE(m_seam->messages.size(), 2);  // the two print dialogs, nothing else
    }

    void aPrinterThatCannotStartIsReported()
    {
        WriteFile(path(QStringLiteral("file")), "x");
        m_seam->printTo = path(QStringLiteral("file/stampa.pdf"));
        QVERIFY(!PrintReport(OneMemo(QStringLiteral("x")).prepare()));
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Error);
        QCOMPARE(m_seam->lastMessage().text, MsgPrintFailed);
    }

    void exportReportPdf_data()
    {
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("opened");
        QTest::newRow("yes opens the file") << MsgAnswer::Yes << true;
        QTest::newRow("no leaves it written, not opened") << MsgAnswer::No << false;
    }
    void exportReportPdf()
    {
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, opened);
        const QString pdf = path(QStringLiteral("Prova.pdf"));
        WriteFile(pdf, "vecchio contenuto");
        m_seam->answers.push_back(answer);
        QCOMPARE(ExportReportPdf(OneMemo(QStringLiteral("Nuovo contenuto")).prepare(), QStringLiteral("Prova.pdf")),
                 opened);
        QVERIFY(ReadFile(pdf).startsWith("%PDF"));
        QVERIFY(PdfText(pdf).contains(QStringLiteral("Nuovo contenuto")));
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Confirmation);
        QCOMPARE(m_seam->lastMessage().text, MsgPdfDone);
        QCOMPARE(m_seam->opened, opened ? QStringList{pdf} : QStringList());
        QCOMPARE(QDir(m_seam->folder).entryList({QStringLiteral("Prova.pdf*")}, QDir::Files).size(), 1);
    }

    void aFailedPdfKeepsWhatStoodThere()
    {
        // A folder standing where the PDF must go: nothing can replace it.
        QDir().mkpath(path(QStringLiteral("Prova.pdf")));
        WriteFile(path(QStringLiteral("Prova.pdf/dentro.txt")), "resta");
        QVERIFY(!ExportReportPdf(OneMemo(QStringLiteral("x")).prepare(), QStringLiteral("Prova.pdf")));
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Error);
        QCOMPARE(m_seam->lastMessage().text, MsgPdfFailed);
        QVERIFY(m_seam->opened.isEmpty());
        QCOMPARE(ReadFile(path(QStringLiteral("Prova.pdf/dentro.txt"))), QByteArray("resta"));
        // No temporary file is left behind.
        QCOMPARE(QDir(m_seam->folder).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestReport)
#include "tst_report.moc"
