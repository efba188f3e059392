/*
 * Drives the print, preview and PDF dialogs of a document editor in tests. Each check queues a
 * modal handler with OnDocumentPrint, then runs the command that opens the dialog. While the
 * dialog is shown, the handler acts on it and stores what it saw in locals. The checks compare
 * those locals and the seam's records once the command returns. The Add...Rows helpers declare
 * QTest data columns that the matching Check...Row functions fetch.
 */
#include "printsession.h"

#include "fixtures.h"

#include "ui/companylogo.h"
#include "ui/controls.h"
#include "reports/documentprint.h"
#include "core/messages.h"
#include "ui/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cmath>

namespace motrivo::test {

// m_dir is declared before m_seam, so the temporary folder exists when the seam is installed on
// it.
DocumentPrintSession::DocumentPrintSession(const char* window, const std::function<QWidget*()>& make)
    : m_seam(PrintingSeam::install(m_dir.path())), m_window(window)
{
    m_editor.reset(make());
    windows().put(QLatin1String(m_window), m_editor.get());
    m_editor->show();
}

DocumentPrintSession::~DocumentPrintSession()
{
    // The script is checked for leftovers while the editor still exists. The registration is then
    // cleared, and m_editor is destroyed after this body.
    ExpectScriptUsed();
    windows().put(QLatin1String(m_window), nullptr);
}

void DocumentPrintSession::set(const ControlTexts& texts)
{
    for (const auto& [control, text] : texts)
        SetControlText(m_editor.get(), control, text);
}

bool DocumentPrintSession::click(const QString& control, std::source_location where)
{
    return Click(m_editor.get(), control, where);
}

int DocumentPrintSession::open(const QString& command, const std::function<void(DocumentPrintDialog*)>& use)
{
    // If the command opened no dialog, the handler never runs and -1 is returned. The unused
    // handler is then reported by ExpectScriptUsed.
    int result = -1;
    OnDocumentPrint(m_seam, [&](DocumentPrintDialog* d) {
        use(d);
        // Read inside the handler, while the dialog is still shown and before the seam hides it.
        result = d->result();
    });
    click(command);
    return result;
}

PreparedReport DocumentPrintSession::model(const QString& command)
{
    PreparedReport out;
    open(command, [&](DocumentPrintDialog* d) {
        out = d->prepare();
        Click(d, "btnAnnulla");
    });
    return out;
}

const PreparedObject* FindPrepared(const PreparedReport& r, const QString& name)
{
    return r.pages.isEmpty() ? nullptr : r.pages.first().find(name);
}

QString PreparedText(const PreparedReport& r, const QString& name)
{
    const PreparedObject* o = FindPrepared(r, name);
    return o ? o->text() : QStringLiteral("<missing %1>").arg(name);
}

void OnDocumentPrint(RecordingSeam* seam, std::function<void(DocumentPrintDialog*)> use)
{
    seam->onModal([use = std::move(use)](QDialog* d) {
        auto* dialog = qobject_cast<DocumentPrintDialog*>(d);
        if (!dialog) {
            QTest::qFail("not a document print dialog", __FILE__, __LINE__);
            return int(QDialog::Rejected);
        }
        use(dialog);
        // The seam sets the result to Rejected before the handler runs, so it stays Rejected
        // unless use closed the dialog some other way.
        return d->result();
    });
}

void CheckPdfWrittenAgain(RecordingSeam* seam, const QString& file, const std::function<void()>& command)
{
    // An old file is already in place, so the first press has to write over it. The two answers
    // are used in order: No after the first press, Yes after the second.
    WriteFile(file, "%PDF vecchio");
    seam->answers = {MsgAnswer::No, MsgAnswer::Yes};
    bool openAfterNo = false;
    bool rewritten = false;
    bool closed = false;
    OnDocumentPrint(seam, [&](DocumentPrintDialog* d) {
        Click(d, "btnStampa");
        openAfterNo = d->isVisible();
        // Removing the file between presses proves that the second press writes it again.
        QFile::remove(file);
        Click(d, "btnStampa");
        rewritten = QFileInfo::exists(file);
        closed = !d->isVisible();
    });
    command();
    QVERIFY(openAfterNo);
    QVERIFY(rewritten);
    QVERIFY(closed);
    // One box per press. Only the second press, answered Yes, hands the file to openUrl.
    QCOMPARE(seam->messages.size(), 2);
    QCOMPARE(seam->lastMessage().text, MsgPdfDone);
    QCOMPARE(seam->opened, QStringList{file});
}

void CheckPdfRefused(RecordingSeam* seam, const QString& file, const std::function<void()>& command)
{
    // A folder at the PDF's path makes writing the file fail.
    QDir().mkpath(file);
    bool stayed = false;
    OnDocumentPrint(seam, [&](DocumentPrintDialog* d) {
        Click(d, "btnStampa");
        stayed = d->isVisible();
        Click(d, "btnAnnulla");
    });
    command();
    QVERIFY(stayed);
    QCOMPARE(seam->messages.size(), 1);
    QCOMPARE(seam->lastMessage().text, MsgPdfFailed);
    QVERIFY(seam->opened.isEmpty());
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
    // A 120 by 60 picture of one colour is saved as BMP at LogoPath and returned as what the print
    // must carry.
    QImage company(120, 60, QImage::Format_RGB32);
    company.fill(QColor(200, 10, 10));
    if (own) {
        if (!company.save(LogoPath(), "BMP"))
            QTest::qFail("the company's logo could not be saved", __FILE__, __LINE__);
        return company;
    }
    // Empty bytes write nothing, which is the missing row. Any other bytes are written as they
    // are, and the default logo is expected.
    if (!file.isEmpty())
        WriteFile(LogoPath(), file);
    return DefaultLogo();
}

void CheckLogoPrinted(DocumentPrintSession& session)
{
    QFETCH(QByteArray, file);
    QFETCH(bool, own);
    const QImage expected = PlaceLogo(file, own);
    const PreparedReport report = session.model(QStringLiteral("cmdPDF"));
    const PreparedObject* printed = FindPrepared(report, QStringLiteral("imgLogo"));
    QVERIFY(printed);
    QCOMPARE(printed->picture.convertToFormat(QImage::Format_RGB32), expected);
    QVERIFY(session.seam()->messages.isEmpty());
}

QString PdfWrittenAgain(DocumentPrintSession& session, const QString& file)
{
    CheckPdfWrittenAgain(session.seam(), session.path(file), [&session] { session.click(QStringLiteral("cmdPDF")); });
    const QString text = PdfText(session.path(file));
    // QCOMPARE returns from its enclosing function, which cannot be one returning QString. The
    // lambda gives it a void function to return from.
    [&] { QCOMPARE(text.count(u'\f'), 1); }();
    return text;
}

void CheckPlace(ReportTemplate& page, const QString& object, const QRectF& rect)
{
    const ReportObject* o = page.find(object);
    QVERIFY2(o, qPrintable(object));
    const QRectF r = o->rect;
    // Compared within 1e-9 rather than exactly, so millimetre values computed in floating point
    // still match.
    const auto near = [](double a, double b) { return std::abs(a - b) < 1e-9; };
    QVERIFY2(near(r.left(), rect.left()) && near(r.top(), rect.top()) && near(r.width(), rect.width())
                 && near(r.height(), rect.height()),
             qPrintable(QStringLiteral("%1 at %2,%3 %4x%5").arg(object).arg(r.left()).arg(r.top()).arg(r.width())
                            .arg(r.height())));
}

void AddTextRows(const ControlTexts& texts)
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("text");
    for (const auto& [object, text] : texts)
        QTest::newRow(qPrintable(object)) << object << text;
}

void CheckTextRow(const PreparedReport& r)
{
    QFETCH(QString, object);
    QFETCH(QString, text);
    QCOMPARE(r.pageCount(), 1);
    QCOMPARE(PreparedText(r, object), text);
}

void CheckTexts(const PreparedReport& r, const ControlTexts& texts)
{
    for (const auto& [object, text] : texts)
        QCOMPARE(PreparedText(r, object), text);
}

void AddPlaceRows(const PagePlaces& places)
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QRectF>("rect");
    for (const auto& [object, rect] : places)
        QTest::newRow(object) << QString::fromLatin1(object) << rect;
}

void CheckPlaceRow(ReportTemplate& page)
{
    QFETCH(QString, object);
    QFETCH(QRectF, rect);
    CheckPlace(page, object, rect);
}

void CheckPrintRefused(PrintingSeam* seam, const std::function<void()>& command)
{
    // A plain file named "file" makes file/stampa.pdf a path under a file, so the printer's output
    // cannot be created.
    WriteFile(seam->folder + QStringLiteral("file"), "x");
    seam->printTo = seam->folder + QStringLiteral("file/stampa.pdf");
    bool stayed = false;
    OnDocumentPrint(seam, [&](DocumentPrintDialog* d) {
        Click(d, QStringLiteral("btnStampa"));
        // Both conditions must hold: the dialog is still shown, and its result is still the
        // Rejected the seam set.
        stayed = d->isVisible() && d->result() == QDialog::Rejected;
        Click(d, QStringLiteral("btnAnnulla"));
    });
    command();
    QVERIFY(stayed);
    QCOMPARE(seam->lastMessage().kind, MessageKind::Error);
    QCOMPARE(seam->lastMessage().text, MsgPrintFailed);
}

QString PrintedAfterCancel(DocumentPrintSession& session, const QString& command)
{
    // Used in order by the two opens below: cancel in the first print dialog, print in the second.
    session.seam()->printAnswers = {false, true};
    const auto print = [](DocumentPrintDialog* d) { Click(d, QStringLiteral("btnStampa")); };
    const int cancelled = session.open(command, print);
    [&] {
        // Cancelling in the print dialog still closes the document dialog as Accepted, and no
        // printed file appears.
        QCOMPARE(cancelled, int(QDialog::Accepted));
        QVERIFY(!QFileInfo::exists(session.seam()->printTo));
    }();
    const int printed = session.open(command, print);
    [&] { QCOMPARE(printed, int(QDialog::Accepted)); }();
    return PdfText(session.seam()->printTo);
}

}  // namespace motrivo::test
