// The priced document editor as a transport document will configure it: a
// year archive named by lblFile, the year after the number, a picked date,
// a save that leaves the focus where it is, cuts on key release in two
// line fields, its own number field and a description without key rule.
// The editor here is a test configuration; the quote editor's own tests
// cover the quote's words.
#include "editortests.h"
#include "fixtures.h"

#include "ui/controls.h"
#include "core/cp1252.h"
#include "designs/priceddocument.h"
#include "core/schedadocumento.h"
#include "core/text.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

constexpr int kSize = 4886;
enum Offset { NumFatt = 0, Prezzo = 3606 };

constexpr PricedDocument Transport{
    .numberCaption = "DDT n.",
    .numberRequired = "Attenzione: per salvare la scheda è necessario indicare il numero del Documento di Trasporto.",
    .dateRequired = "Attenzione: per salvare la scheda è necessario indicare la data del Documento di Trasporto.",
    .totalCaption = "TOTALE DDT:",
    .settledCaption = "Consegnato",
    .settledHint = "Contrassegna come consegnato.",
    .customerHint = "Importa i dati del cliente dall'archivio anagrafico.",
    .blockButton = "cmdDatiTrasporto",
    .blockCaption = "Dati trasporto",
    .blockHint = "Apri la finestra per l'inserimento dei dati del trasporto.",
    .numberLength = 10,
    .numberRule = KeyRule::Alphanumeric,
    .numberTyping = TypingRule::UpperOnKey,
    .dateLength = 10,
    .descriptionRule = KeyRule::None,
};
constexpr PricedTables Tables(Transport);

constexpr PictureCommand Commands[] = {
    {"cmdNuovo", "nuovo", "Nuovo", "Nuovo."},
    {"cmdSalva", "salva", "Salva", "Salva."},
};
constexpr ToolGroup Toolbar[] = {{"shpNuovo", Commands}, {"shpRecord"}};
constexpr PictureCommand Arrows[4] = {{"cmdPrimo", "primo", nullptr, ""}, {"cmdIndietro", "indietro", nullptr, ""},
                                      {"cmdAvanti", "avanti", nullptr, ""}, {"cmdUltimo", "ultimo", nullptr, ""}};
constexpr HiddenLabel Hidden[] = {{"lblFile"}, {"lblInizio", "1"}, {"lblSolare", "ANNO"}};
constexpr ReleaseCut Cuts[] = {{2, "txtPrezzo", 10}, {10, "txtPercSconto", 6}};

const DocumentConfig Config{
    .form = "frmDDT", .title = "Archivio Documenti di Trasporto", .layout = TSchedaDocumento,
    .fileLabel = "lblFile", .callerTag = "ddt", .numbering = "Numerazione Documenti di Trasporto",
    .startLabel = "lblInizio", .numberField = "txtNumFatt", .dateField = "txtData", .ready = "Pronto.",
    .fields = Tables.fields(), .sections = PricedTables::sections(), .buttons = Tables.buttons(),
    .stamps = PricedTables::stamps(), .tabOrder = Tables.tabOrder(), .required = Tables.required(),
    .toolbar = Toolbar, .arrows = Arrows, .lines = Tables.lines(), .hidden = Hidden,
    .helpTitle = "Applicazione Emissione DDT.", .helpTopic = "preventivi", .aside = PricedTables::aside(),
    .kept = PricedTables::kept(), .firstFocus = "txtCliente", .calculate = "cmdCalcola", .issuerBlock = true,
    .datePicker = "dataddt", .yearSuffixEntry = "Indicazione Anno Solare", .yearSuffixLabel = "lblSolare",
    .saveFocusesSink = false, .lineTag = "ddt_art_", .releaseCuts = Cuts,
};

class Document {
public:
    Document()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        m_seam->clock = QDateTime(QDate(2027, 1, 8), QTime(9, 0));
        m_editor = std::make_unique<DocumentEditor>(Config);
        SetControlText(m_editor.get(), "lblFile", archive());
        m_editor->show();
        QApplication::setActiveWindow(m_editor.get());
        if (!QTest::qWaitForWindowActive(m_editor.get()))
            qWarning("the editor did not become active");
    }

    DocumentEditor* editor() const { return m_editor.get(); }
    RecordingSeam* seam() const { return m_seam; }
    // The year archive, under a name no fixed archive has.
    QString archive() const { return m_seam->folder + QStringLiteral("2026.ddt"); }
    QString text(const QString& control) const { return ControlText(m_editor.get(), control); }
    bool click(const QString& control) { return Click(m_editor.get(), control); }
    QString focused() const { return FocusedControl() ? FocusedControl()->objectName() : QString(); }

private:
    QTemporaryDir m_dir;
    RecordingSeam* m_seam;
    std::unique_ptr<DocumentEditor> m_editor;
};

}  // namespace

class TestPricedDocument : public QObject {
    Q_OBJECT

private slots:
    // New counts the records of the archive lblFile names and adds the
    // clock's year when the numbering asks for it with "Sì" exactly.
    void newNumber_data()
    {
        QTest::addColumn<QByteArray>("suffix");
        QTest::addColumn<QString>("number");
        QTest::newRow("Sì") << QByteArray("Sì") << "107/2027";
        QTest::newRow("Sì with blanks around") << QByteArray("  Sì ") << "107/2027";
        QTest::newRow("sì in lower case") << QByteArray("sì") << "107";
        QTest::newRow("No") << QByteArray("No") << "107";
        QTest::newRow("entry missing") << QByteArray() << "107";
    }
    void newNumber()
    {
        QFETCH(QByteArray, suffix);
        QFETCH(QString, number);
        Document d;
        QByteArray ini = "[Numerazione Documenti di Trasporto]\r\nInizio=100\r\n";
        if (!suffix.isNull())
            ini += "Indicazione Anno Solare=" + ToCp1252(QString::fromUtf8(suffix)) + "\r\n";
        WriteFile(d.seam()->folder + QStringLiteral("Numerazione.ini"), ini);
        WriteFile(d.archive(), QByteArray(7 * kSize, '\0'));
        QVERIFY(d.click("cmdNuovo"));
        QCOMPARE(d.text("txtNumFatt"), number);
        QCOMPARE(d.text("lblSolare"), Trim(QString::fromUtf8(suffix)));
        QCOMPARE(d.text("txtData"), QStringLiteral("08/01/2027"));
    }

    // A key released in a field with a cut shortens what an import or a
    // leave rule wrote there; the same column of other lines keeps it.
    void releaseCuts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("kept");
        QTest::newRow("price of line 2") << "txtPrezzo02" << "1234567,89";
        QTest::newRow("price of line 3") << "txtPrezzo03" << "1234567,89123";
        QTest::newRow("discount of line 10") << "txtPercSconto10" << "12,345";
        QTest::newRow("discount of line 9") << "txtPercSconto09" << "12,3456789";
    }
    void releaseCuts()
    {
        QFETCH(QString, control);
        QFETCH(QString, kept);
        Document d;
        const QString written = control.startsWith(u"txtPrezzo") ? QStringLiteral("1234567,89123")
                                                                  : QStringLiteral("12,3456789");
        if (control.endsWith(u"10") || control.endsWith(u"09"))
            QVERIFY(d.click("imgAvanti_A"));
        SetControlText(d.editor(), control, written);
        QCOMPARE(d.text(control), written);
        QWidget* field = Control(d.editor(), control);
        field->setFocus();
        // A key the key rule swallows still counts on its release.
        QTest::keyClick(field, Qt::Key_X);
        QCOMPARE(d.text(control), kept);
    }

    // The date cannot be typed: a key opens the date picker, Backspace
    // empties the date.
    void pickedDate()
    {
        Document d;
        auto* date = ControlAs<QLineEdit>(d.editor(), "txtData");
        QVERIFY(date->isReadOnly());
        SetControlText(d.editor(), "txtData", "01/02/2026");
        date->setFocus();
        QTest::keyClick(date, Qt::Key_5);
        QCOMPARE(d.seam()->modals.size(), 1);
        QCOMPARE(d.seam()->modals.value(0).name, QStringLiteral("frmCalendario"));
        QCOMPARE(d.text("txtData"), QStringLiteral("01/02/2026"));
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(d.text("txtData"), QString());
        QCOMPARE(d.seam()->modals.size(), 1);
    }

    // The save keeps the focus in the field being typed in, and stores the
    // text as leaving it would have made it, into the archive of lblFile.
    void saveKeepsTheFocus()
    {
        Document d;
        SetControlText(d.editor(), "txtCliente", "Rossi");
        SetControlText(d.editor(), "txtNumFatt", "1");
        SetControlText(d.editor(), "txtData", "01/02/2026");
        auto* price = ControlAs<QLineEdit>(d.editor(), "txtPrezzo01");
        price->setFocus();
        QTest::keyClicks(price, "10");
        QVERIFY(d.click("cmdSalva"));
        QCOMPARE(d.focused(), QStringLiteral("txtPrezzo01"));
        QCOMPARE(d.text("txtPrezzo01"), QStringLiteral("10,00"));
        const QByteArray stored = ReadFile(d.archive());
        QCOMPARE(stored.size(), kSize);
        QCOMPARE(StoredField(stored, Prezzo), QByteArray("10,00"));
        QCOMPARE(StoredField(stored, NumFatt), QByteArray("1"));
    }

    // The document's own words: a number of ten letters and digits,
    // upper-cased as typed; a description that takes every character; the
    // flag's caption; the article imports' tags.
    void ownWords()
    {
        Document d;
        auto* number = ControlAs<QLineEdit>(d.editor(), "txtNumFatt");
        number->setFocus();
        QTest::keyClicks(number, "ab-c/123456789");
        QCOMPARE(d.text("txtNumFatt"), QStringLiteral("ABC1234567"));
        auto* desc = ControlAs<QLineEdit>(d.editor(), "txtDesc01");
        desc->setFocus();
        TypeKeys(desc, QString::fromUtf8("&/è"));
        QCOMPARE(d.text("txtDesc01"), QString::fromUtf8("&/è"));
        QCOMPARE(d.text("chkSaldata"), QStringLiteral("Consegnato"));
        QCOMPARE(d.text("cmdDatiTrasporto"), QStringLiteral("Dati trasporto"));
        QCOMPARE(d.editor()->lineTag(2), QStringLiteral("ddt_art_02"));
    }
};

QTEST_MAIN(TestPricedDocument)
#include "tst_priceddocument.moc"
