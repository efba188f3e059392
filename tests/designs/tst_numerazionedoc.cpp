// The documents' numbering dialog as the job-card editor opens it: the start
// shown and stored in "Numerazione.ini", the other sections kept byte for
// byte, the start normalised as leaving the field makes it, an inert dialog
// for a tag of no kind, a settings file that cannot be read or written, and
// the Yes/No entry a kind may add.
#include "ui/controls.h"
#include "core/ini.h"
#include "core/messages.h"
#include "designs/numerazionedoc.h"
#include "ui/seam.h"

#include "fixtures.h"
#include "recordingseam.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Two sections that have nothing to do with job cards, written with CRLF line ends and a non-ASCII
// byte. Tests compare the whole file byte by byte, so any change to these sections fails them.
const QByteArray kOtherSections =
    "[Ditta Emittente]\r\nDitta=Rossi & Figli\r\nCitta=Forl\xEC\r\n\r\n"
    "[Numerazione Preventivi Brevi]\r\nInizio=40\r\n";

}  // namespace

class TestNumerazioneDoc : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstUseShowsOneAndCreatesTheEntry();
    void applyKeepsTheOtherSections();
    void startIsStoredAsLeavingMakesIt_data();
    void startIsStoredAsLeavingMakesIt();
    void storedStartIsShownWhole_data();
    void storedStartIsShownWhole();
    void enterMovesToApplica();
    void annullaWritesNothing();
    void tagOfNoKindIsInert();
    void settingsFileThatCannotBeUsed_data();
    void settingsFileThatCannotBeUsed();
    void kindWithAFlagEntry();

private:
    // Numerazione.ini lives in this test's own directory, the one the seam was installed on.
    QString ini() const { return m_dir->filePath(QStringLiteral("Numerazione.ini")); }
    // Opens the dialog as the editor's command does; the handler is the user.
    void open(const QString& tag, std::function<int(QDialog*)> user)
    {
        // The handler must be queued before OpenNumerazioneDoc, because that call runs the dialog
        // modally and returns only once it is closed.
        m_seam->onModal(std::move(user));
        OpenNumerazioneDoc(&m_owner, tag);
    }
    static int apply(QDialog* d)
    {
        Click(d, "btnApplica");
        return d->result();
    }

    // Held through a pointer so that each init replaces it with a new, empty directory. The
    // previous one is destroyed, so no test sees another test's ini.
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingSeam* m_seam = nullptr;
    QWidget m_owner;
};

void TestNumerazioneDoc::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_seam = RecordingSeam::install(m_dir->path());
}

void TestNumerazioneDoc::cleanup()
{
    ExpectScriptUsed();
}

// "lavoro" selects the section "Numerazione Schede Lavoro" and the caption ending "Schede di
// Lavoro". With no file the dialog shows "1" with focus in txtInizio. Applica creates the file
// containing only that section, with CRLF line ends, and raises no message.
void TestNumerazioneDoc::firstUseShowsOneAndCreatesTheEntry()
{
    QString shown;
    QString focus;
    open(QStringLiteral("lavoro"), [&](QDialog* d) {
        shown = ControlText(d, "txtInizio");
        focus = d->focusWidget()->objectName();
        return apply(d);
    });
    QCOMPARE(m_seam->modals.size(), 1);
    QCOMPARE(m_seam->modals[0].name, QStringLiteral("frmNumerazioneDoc"));
    QCOMPARE(m_seam->modals[0].caption, QStringLiteral(" Impostazione inizio numerazione Schede di Lavoro"));
    QCOMPARE(shown, QStringLiteral("1"));
    QCOMPARE(focus, QStringLiteral("txtInizio"));
    QCOMPARE(ReadFile(ini()), QByteArray("[Numerazione Schede Lavoro]\r\nInizio=1\r\n"));
    QVERIFY(m_seam->messages.isEmpty());
}

// Applica changes only the Inizio value. The other sections and the comment line inside the
// job-card section are written back unchanged. Backspace first clears the shown "5", so "100"
// replaces it.
void TestNumerazioneDoc::applyKeepsTheOtherSections()
{
    WriteFile(ini(), kOtherSections + "[Numerazione Schede Lavoro]\r\n; scelto dal titolare\r\nInizio=5\r\n");
    QString shown;
    open(QStringLiteral("lavoro"), [&](QDialog* d) {
        shown = ControlText(d, "txtInizio");
        QTest::keyClick(Control(d, "txtInizio"), Qt::Key_Backspace);
        Type(d, "txtInizio", "100");
        return apply(d);
    });
    QCOMPARE(shown, QStringLiteral("5"));
    QCOMPARE(ReadFile(ini()), kOtherSections + "[Numerazione Schede Lavoro]\r\n; scelto dal titolare\r\nInizio=100\r\n");
}

// Typed input passes the field's key filter: at most five digits, and letters, signs, comma and
// point are dropped. Leaving the field removes leading zeros and turns an empty field into 1.
// Pasted text skips the key filter and is normalised on leaving: "1,5" becomes 2, a trailing comma
// gives 1, and words give 1.
void TestNumerazioneDoc::startIsStoredAsLeavingMakesIt_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("stored");
    QTest::newRow("leading zeros go") << false << "00042" << "42";
    QTest::newRow("zero is a start") << false << "0" << "0";
    QTest::newRow("emptied field starts from 1") << false << "" << "1";
    QTest::newRow("a sixth digit does not go in") << false << "123456" << "12345";
    QTest::newRow("letters, signs, comma and point are swallowed") << false << "1a-2,.3" << "123";
    QTest::newRow("pasted one and a half rounds up") << true << "1,5" << "2";
    QTest::newRow("pasted comma at the end starts from 1") << true << "5," << "1";
    QTest::newRow("pasted words start from 1") << true << "dieci" << "1";
}

void TestNumerazioneDoc::startIsStoredAsLeavingMakesIt()
{
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, stored);
    QString shownAfter;
    open(QStringLiteral("lavoro"), [&](QDialog* d) {
        auto* field = ControlAs<QLineEdit>(d, "txtInizio");
        // Removes the selected "1", so the input replaces it; an empty input leaves the field
        // empty.
        QTest::keyClick(field, Qt::Key_Backspace);
        if (pasted) {
            QApplication::clipboard()->setText(input);
            field->paste();
        } else {
            Type(d, "txtInizio", input);
        }
        const int result = apply(d);
        shownAfter = field->text();
        return result;
    });
    // After Applica, the field shows exactly what was stored, so the screen and the file agree.
    QCOMPARE(shownAfter, stored);
    QCOMPARE(IniRead(ini(), QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Inizio")), stored);
}

void TestNumerazioneDoc::storedStartIsShownWhole_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("applied");
    // 2147483646 is one below the largest 32-bit int and is still accepted whole; the next row, at
    // the maximum itself, is refused.
    QTest::newRow("six digits, past what can be typed") << QByteArray("123456") << "123456" << false << "123456";
    QTest::newRow("ten digits") << QByteArray("2147483646") << "2147483646" << false << "2147483646";
    QTest::newRow("words as they are, 1 once left") << QByteArray("cento") << "cento" << false << "1";
    // From there Nuovo cannot number past the first document.
    QTest::newRow("the last whole number") << QByteArray("2147483647") << "1" << true << "1";
    QTest::newRow("past the whole numbers") << QByteArray("99999999999999999999") << "1" << true << "1";
}

// A start stored longer than the five digits that can be typed is shown and
// applied whole; one the series cannot number from is refused with the
// settings message, never shown wrapped or cut.
void TestNumerazioneDoc::storedStartIsShownWhole()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, shown);
    QFETCH(bool, refused);
    QFETCH(QString, applied);
    WriteFile(ini(), kOtherSections + "[Numerazione Schede Lavoro]\r\nInizio=" + stored + "\r\n");
    QString seen;
    QVector<RecordingSeam::Message> onShowing;
    open(QStringLiteral("lavoro"), [&](QDialog* d) {
        seen = ControlText(d, "txtInizio");
        // Messages captured inside the handler are those raised while the dialog was being shown.
        // Matching the final count against them shows Applica added none.
        onShowing = m_seam->messages;
        return apply(d);
    });
    QCOMPARE(seen, shown);
    QCOMPARE(onShowing.size(), refused ? 1 : 0);
    if (refused) {
        QCOMPARE(onShowing[0].kind, MessageKind::Error);
        QCOMPARE(onShowing[0].text, MsgArchiveAccess);
    }
    QCOMPARE(m_seam->messages.size(), onShowing.size());
    QCOMPARE(ReadFile(ini()), kOtherSections + "[Numerazione Schede Lavoro]\r\nInizio=" + applied.toLatin1() + "\r\n");
}

// "7\r" types 7 and then presses Enter, which moves focus to btnApplica. The file must still be
// missing at that point; only the second Enter, now on btnApplica, stores 7.
void TestNumerazioneDoc::enterMovesToApplica()
{
    QString focus;
    open(QStringLiteral("lavoro"), [&](QDialog* d) {
        // The "1" shown is selected: typing replaces it.
        Type(d, "txtInizio", "7\r");
        focus = d->focusWidget()->objectName();
        // Enter stores nothing by itself.
        if (QFile::exists(ini()))
            return -1;
        QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        return d->result();
    });
    QCOMPARE(focus, QStringLiteral("btnApplica"));
    QCOMPARE(IniRead(ini(), QStringLiteral("Numerazione Schede Lavoro"), QStringLiteral("Inizio")),
             QStringLiteral("7"));
}

// First, Annulla on first use creates no file. Then, with an existing file, Annulla closes the
// dialog and leaves every byte unchanged.
void TestNumerazioneDoc::annullaWritesNothing()
{
    open(QStringLiteral("lavoro"), [&](QDialog* d) {
        Type(d, "txtInizio", "9");
        Click(d, "btnAnnulla");
        return d->result();
    });
    QVERIFY(!QFile::exists(ini()));

    const QByteArray before = kOtherSections + "[Numerazione Schede Lavoro]\r\nInizio=5\r\n";
    WriteFile(ini(), before);
    bool closed = false;
    open(QStringLiteral("lavoro"), [&](QDialog* d) {
        Type(d, "txtInizio", "9");
        Click(d, "btnAnnulla");
        closed = !d->isVisible();
        return d->result();
    });
    QVERIFY(closed);
    QCOMPARE(ReadFile(ini()), before);
}

// The file does have a "Documenti di Trasporto" section, yet "DDT" finds no kind. The caption has
// no suffix, "1" is shown, and Applica accepts without touching the file.
void TestNumerazioneDoc::tagOfNoKindIsInert()
{
    const QByteArray before = "[Numerazione Documenti di Trasporto]\r\nInizio=7\r\n";
    WriteFile(ini(), before);
    QString shown;
    int result = -1;
    // The DDT's tag in capitals names no kind: the case counts.
    open(QStringLiteral("DDT"), [&](QDialog* d) {
        shown = ControlText(d, "txtInizio");
        result = apply(d);
        return result;
    });
    QCOMPARE(m_seam->modals[0].caption, QStringLiteral(" Impostazione inizio numerazione"));
    QCOMPARE(shown, QStringLiteral("1"));
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(ReadFile(ini()), before);
}

// Three files that cannot be used: a directory, a dangling link into a missing directory, and a 2
// GiB file.
void TestNumerazioneDoc::settingsFileThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("a folder stands where the file must be") << QStringLiteral("folder");
    QTest::newRow("a link into a folder that does not exist") << QStringLiteral("link");
    QTest::newRow("a damaged file of two gigabytes") << QStringLiteral("huge");
}

void TestNumerazioneDoc::settingsFileThatCannotBeUsed()
{
    QFETCH(QString, damage);
    // 2 << 30 is 2147483648 bytes.
    constexpr qint64 kHuge = qint64(2) << 30;
    if (damage == u"folder") {
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("Numerazione.ini")));
    } else if (damage == u"link") {
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("missing/Numerazione.ini")), ini()));
    } else {
        QFile huge(ini());
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.write("[Numerazione Schede Lavoro]\r\nInizio=12\r\n") > 0);
        // The valid section at the start is still not read: the field shows "1", not 12.
        QVERIFY(huge.resize(kHuge));  // sparse: no disk taken
    }
    QString shown;
    QVector<RecordingSeam::Message> onShowing;
    bool openAfterApply = false;
    open(QStringLiteral("lavoro"), [&](QDialog* d) {
        shown = ControlText(d, "txtInizio");
        onShowing = m_seam->messages;
        Type(d, "txtInizio", "2");
        Click(d, "btnApplica");
        // True only if Applica left the dialog open and not accepted. Annulla is then needed to
        // close it.
        openAfterApply = d->isVisible() && d->result() != QDialog::Accepted;
        Click(d, "btnAnnulla");
        return d->result();
    });
    // Told on showing, and again on applying; the field keeps its "1".
    QCOMPARE(onShowing.size(), 1);
    QCOMPARE(m_seam->messages.size(), 2);
    for (const RecordingSeam::Message& m : m_seam->messages) {
        QCOMPARE(m.kind, MessageKind::Error);
        QCOMPARE(m.text, MsgArchiveAccess);
    }
    QCOMPARE(shown, QStringLiteral("1"));
    QVERIFY(openAfterApply);
    const QFileInfo file(ini());
    if (damage == u"folder")
        QVERIFY(file.isDir());
    else if (damage == u"link")
        QVERIFY(file.isSymLink() && !file.exists());
    else
        QCOMPARE(file.size(), kHuge);
    // Writing through the link must not create the link's missing parent directory.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("missing"))));
}

// A kind with a Yes/No entry gets a chkTipo box, ticked from the stored value. Clicking it once
// and applying writes the opposite value. The dialog is built directly with Kinds, and lblMemory
// is set to "fatture", so this kind table is used; RunModal then hands it to the queued handler.
void TestNumerazioneDoc::kindWithAFlagEntry()
{
    static constexpr NumberingKind Kinds[] = {
        {"fatture", "Numerazione Fatture", " Fatture", "Indicazione Anno Solare", "Anno dopo il numero"},
    };
    const QByteArray others = "[Numerazione Schede Lavoro]\r\nInizio=12\r\n";
    // Each case gives the stored value, whether the box opens ticked, and the value written after
    // one click. An empty stored value counts as unticked.
    for (const auto& [stored, ticked, written] : {std::tuple{"S\xEC", true, "No"}, std::tuple{"No", false, "S\xEC"},
                                                 std::tuple{"", false, "S\xEC"}}) {
        WriteFile(ini(), others + "[Numerazione Fatture]\r\nInizio=101\r\nIndicazione Anno Solare=" + stored + "\r\n");
        TfrmNumerazioneDoc dialog(&m_owner, Kinds);
        SetControlText(&dialog, QStringLiteral("lblMemory"), QStringLiteral("fatture"));
        bool shownTicked = !ticked;
        m_seam->onModal([&](QDialog* d) {
            auto* box = ControlAs<QCheckBox>(d, "chkTipo");
            shownTicked = box->isChecked();
            Click(d, "chkTipo");
            return apply(d);
        });
        RunModal(&dialog);
        QCOMPARE(shownTicked, ticked);
        QCOMPARE(ReadFile(ini()), others + "[Numerazione Fatture]\r\nInizio=101\r\nIndicazione Anno Solare="
                                      + QByteArray(written) + "\r\n");
    }
    // The job cards keep no such entry: their dialog has no box to tick.
    open(QStringLiteral("lavoro"), [&](QDialog* d) {
        const bool hidden = !ControlAs<QCheckBox>(d, "chkTipo")->isVisible();
        Click(d, "btnAnnulla");
        return hidden ? d->result() : -1;
    });
}

QTEST_MAIN(TestNumerazioneDoc)
#include "tst_numerazionedoc.moc"
