// Start-up, the login window and the password change, driven as a user would.
#include "app/startup.h"
#include "ui/registry.h"
#include "shell/crypt.h"
#include "shell/password.h"

#include "ui/controls.h"
#include "fixtures.h"
#include "recordingseam.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using motrivo::test::Click;
using motrivo::test::ReadFile;
using motrivo::test::Type;
using motrivo::test::WriteFile;

namespace {

// Expected texts of every message the login and change windows can show; each is compared whole,
// so a change of wording in the program must be matched here.
const QString kWrongPassword = QStringLiteral("Attenzione: password errata.");
// Shown for a store that exists but cannot be read, as opposed to kWrongPassword, which a missing
// file or a missing entry also produce.
const QString kLoginFailure = QStringLiteral(
    "Attenzione: si \u00E8 verificato un errore durante la procedura di lettura della password. "
    "Si consiglia di reinstallare il software.");
const QString kWrongOld = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNotConfirmed = QStringLiteral(
    "Attenzione: la nuova password non \u00E8 stata confermata correttamente. "
    "E' necessario reinserire entrambi i valori.");
const QString kChanged = QStringLiteral("Modifica della password completata con successo.");
const QString kChangeFailure = QStringLiteral(
    "Attenzione: si \u00E8 verificato un errore durante la procedura di modifica della password. "
    "Si consiglia di reinstallare il software.");

// Whether a test confirms with a click on OK or with Return in the password field; the login rows
// run both ways to prove they behave alike.
enum class Submit { Click, Enter };

// Builds one expected entry in the form messages() produces, so it only matches a message whose
// kind KindName turns into "plain".
QString plain(const QString& text)
{
    return QStringLiteral("plain|") + text;
}

}  // namespace

// Needed so that Submit can be a column of QTest data and be fetched with QFETCH.
Q_DECLARE_METATYPE(Submit)

class TestLogin : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpShowsOnlyTheLoginAndWritesNothing();

    void loginOutcome_data();
    void loginOutcome();
    void wrongPasswordEmptiesTheFieldAndKeepsFocus();
    void blankPasswordCannotBeConfirmed();
    void storeFaults_data();
    void storeFaults();
    void esciQuits();

    void changeWindowOpensEmptyInsteadOfLogin();
    void changeOkNeedsAllThreeFields();
    void enterCyclesTheChangeFieldsWithoutConfirming();
    void wrongOldPassword();
    void confirmationMismatch_data();
    void confirmationMismatch();
    void successfulChange_data();
    void successfulChange();
    void unstorableCharacterRefused();
    void newPasswordLimitedTo255Characters();
    void unwritableStore();
    void chiudiReturnsToLogin();

private:
    // The login window is looked up by type; the change window and the main menu are looked up by
    // class name.
    TfrmPassword* login() { return windows().get<TfrmPassword>(); }
    QWidget* changer() { return windows().get(QStringLiteral("TfrmCambiaPassword")); }
    QWidget* menu() { return windows().get(QStringLiteral("TfrmAvvio")); }
    // The password store lives in this test's own temporary folder, so no test sees another's
    // store.
    QString storePath() const { return m_dir->filePath(QStringLiteral("unins000.dll")); }
    // Writes the store through the program's own writer, so the tests set up the same bytes a real
    // change would leave.
    void writeStore(const QString& password) { WriteStoredPassword(password, storePath()); }
    // Reads the text of a QLineEdit found by object name; this is how tests check which fields
    // were emptied or kept.
    QString field(QWidget* w, const char* name) { return ControlAs<QLineEdit>(w, QLatin1String(name))->text(); }
    bool enabled(QWidget* w, const char* name) { return Control(w, QLatin1String(name))->isEnabled(); }
    // Returns the object name of the widget that holds focus, or an empty string if nothing in the
    // window has it.
    QString focused(QWidget* w) { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }
    // Flattens the seam's recorded messages to "kind|text" strings, so a whole sequence can be
    // compared with one QCOMPARE.
    QStringList messages() const;
    void openChange();
    void fillChange(const QString& oldPassword, const QString& fresh, const QString& confirmation);

    // A fresh temporary folder for each test, made in init; assigning a new one frees the previous
    // test's folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingSeam* m_seam = nullptr;
};

// The kind is turned into text with KindName and joined to the text by a bar, the format plain()
// builds for comparison.
QStringList TestLogin::messages() const
{
    QStringList out;
    for (const auto& m : m_seam->messages)
        out << KindName(m.kind) + u'|' + m.text;
    return out;
}

// The seam is installed on the new folder before the windows are registered, and the store is
// written before the login is shown, so each test begins at a visible login against the initial
// password.
void TestLogin::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_seam = RecordingSeam::install(m_dir->path());
    RegisterWindows();
    writeStore(kInitialPassword);
    login()->show();
}

// ExpectScriptUsed runs after every test, before the windows are dropped, so the next init
// registers them afresh.
void TestLogin::cleanup()
{
    ExpectScriptUsed();
    windows().clear();
}

// Drops the windows made by init and points the seam at an empty folder, so StartUp builds
// everything itself and any file it wrote would show up in that folder.
void TestLogin::startUpShowsOnlyTheLoginAndWritesNothing()
{
    windows().clear();
    QTemporaryDir empty;
    m_seam = RecordingSeam::install(empty.path());
    StartUp();
    QVERIFY(login()->isVisible());
    QCOMPARE(login()->windowTitle(), QStringLiteral(" Motrivo 3.0 - Autenticazione"));
    QCOMPARE(focused(login()), QStringLiteral("txtPassword"));
    QVERIFY(!enabled(login(), "cmdOK"));
    // Only the login may exist after start-up; the other windows must not even have been created.
    for (const char* other : {"TfrmAvvio", "TfrmCambiaPassword", "TfrmClienti", "TfrmLavoro", "TfrmScadenzario"})
        QVERIFY2(!windows().isCreated(QLatin1String(other)), other);
    QVERIFY(QDir(empty.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    QVERIFY(m_seam->messages.isEmpty());
}

// kInitialPassword is accepted when typed as "officina" in any case and with blanks around it; an
// inner blank or an extra letter is refused. Accented letters are not upper-cased: a stored
// "CAFFè" matches "caffè" but not "CAFFÈ".
void TestLogin::loginOutcome_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Submit>("submit");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("marked");  // the store saved as UTF-8, with a byte-order mark
    const QString initial = kInitialPassword;
    QTest::newRow("exact, OK") << initial << QStringLiteral("OFFICINA") << Submit::Click << true << false;
    QTest::newRow("exact, Enter") << initial << QStringLiteral("OFFICINA") << Submit::Enter << true << false;
    QTest::newRow("lower case") << initial << QStringLiteral("officina") << Submit::Click << true << false;
    QTest::newRow("mixed case") << initial << QStringLiteral("OffiCina") << Submit::Click << true << false;
    QTest::newRow("surrounding blanks") << initial << QStringLiteral("   officina  ") << Submit::Enter << true << false;
    QTest::newRow("inner blank") << initial << QStringLiteral("OFFI CINA") << Submit::Click << false << false;
    QTest::newRow("one letter more") << initial << QStringLiteral("OFFICINAA") << Submit::Click << false << false;
    QTest::newRow("accented lower case matches itself") << QStringLiteral("CAFF\u00E8") << QStringLiteral("caff\u00E8")
                                                        << Submit::Click << true << false;
    QTest::newRow("accented letter is not upper-cased") << QStringLiteral("CAFF\u00E8") << QStringLiteral("CAFF\u00C8")
                                                        << Submit::Click << false << false;
    // These rows prepend the three bytes of a UTF-8 byte-order mark to the store; the login must
    // read past them and still decide on the password alone.
    QTest::newRow("store with a byte-order mark") << initial << QStringLiteral("officina") << Submit::Click << true
                                                  << true;
    QTest::newRow("store with a byte-order mark, wrong password")
        << initial << QStringLiteral("officine") << Submit::Click << false << true;
}

void TestLogin::loginOutcome()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(Submit, submit);
    QFETCH(bool, accepted);
    QFETCH(bool, marked);
    writeStore(stored);
    // The mark goes before whatever writeStore wrote, so the rest of the file stays byte for byte
    // the same.
    if (marked)
        WriteFile(storePath(), "\xEF\xBB\xBF" + ReadFile(storePath()));
    Type(login(), QStringLiteral("txtPassword"), typed);
    // OK must be enabled before it is clicked, or the click would prove nothing.
    QVERIFY(enabled(login(), "cmdOK"));
    if (submit == Submit::Click)
        Click(login(), QStringLiteral("cmdOK"));
    else
        QTest::keyClick(Control(login(), QStringLiteral("txtPassword")), Qt::Key_Return);
    if (accepted) {
        QVERIFY(m_seam->messages.isEmpty());
        QVERIFY(menu()->isVisible());
        QVERIFY(!login()->isVisible());
    } else {
        QCOMPARE(messages(), QStringList{plain(kWrongPassword)});
        QVERIFY(login()->isVisible());
        // A refused login either never created the main menu or left it hidden; both count as the
        // menu not having been reached.
        QVERIFY(!windows().isCreated(QStringLiteral("TfrmAvvio")) || !menu()->isVisible());
    }
}

void TestLogin::wrongPasswordEmptiesTheFieldAndKeepsFocus()
{
    Type(login(), QStringLiteral("txtPassword"), QStringLiteral("officine"));
    Click(login(), QStringLiteral("cmdOK"));
    QCOMPARE(messages(), QStringList{plain(kWrongPassword)});
    QCOMPARE(field(login(), "txtPassword"), QString());
    QCOMPARE(focused(login()), QStringLiteral("txtPassword"));
    // The field is emptied and OK is disabled again, since OK needs some text in the field.
    QVERIFY(!enabled(login(), "cmdOK"));
    // No attempt is counted: the right password works at once.
    Type(login(), QStringLiteral("txtPassword"), QStringLiteral("officina"));
    Click(login(), QStringLiteral("cmdOK"));
    // The count stays at one, the warning of the first attempt, so the second, right attempt added
    // no message.
    QCOMPARE(m_seam->messages.size(), 1);
    QVERIFY(menu()->isVisible());
}

// A password of blanks counts as empty: OK stays disabled and Return neither warns nor logs in.
void TestLogin::blankPasswordCannotBeConfirmed()
{
    Type(login(), QStringLiteral("txtPassword"), QStringLiteral("   "));
    QVERIFY(!enabled(login(), "cmdOK"));
    QTest::keyClick(Control(login(), QStringLiteral("txtPassword")), Qt::Key_Return);
    QVERIFY(m_seam->messages.isEmpty());
    QVERIFY(login()->isVisible());
    QCOMPARE(focused(login()), QStringLiteral("txtPassword"));
    Type(login(), QStringLiteral("txtPassword"), QStringLiteral("x"));
    QVERIFY(enabled(login(), "cmdOK"));
    // After this one Backspace the field is empty, which shows that Type replaced the earlier
    // blanks rather than appending "x" to them.
    QTest::keyClick(Control(login(), QStringLiteral("txtPassword")), Qt::Key_Backspace);
    QVERIFY(!enabled(login(), "cmdOK"));
}

// "missing" and "folder" are markers for special cases; any other value is written as the store's
// bytes.
void TestLogin::storeFaults_data()
{
    QTest::addColumn<QByteArray>("store");  // "missing" / "folder" or the file's bytes
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("fieldAfter");
    QTest::newRow("missing store") << QByteArray("missing") << kWrongPassword << QString();
    QTest::newRow("store without the entry") << QByteArray("[Accesso]\r\n") << kWrongPassword << QString();
    // A file with the section but an unreadable value gives the reading-failure message and keeps
    // the typed text, unlike a missing file or entry, which reads as a wrong password and empties
    // the field.
    QTest::newRow("store not hexadecimal") << QByteArray("[Accesso]\r\nValore=OFFICINA\r\n") << kLoginFailure
                                           << QStringLiteral("officina");
    QTest::newRow("folder where the store should be") << QByteArray("folder") << kLoginFailure
                                                      << QStringLiteral("officina");
}

void TestLogin::storeFaults()
{
    QFETCH(QByteArray, store);
    QFETCH(QString, message);
    QFETCH(QString, fieldAfter);
    // init always writes the store, so removing it must succeed before any row sets up its own
    // fault.
    QVERIFY(QFile::remove(storePath()));
    if (store == "folder")
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("unins000.dll")));
    else if (store != "missing")
        WriteFile(storePath(), store);
    Type(login(), QStringLiteral("txtPassword"), QStringLiteral("officina"));
    Click(login(), QStringLiteral("cmdOK"));
    QCOMPARE(messages(), QStringList{plain(message)});
    QCOMPARE(field(login(), "txtPassword"), fieldAfter);
    QVERIFY(login()->isVisible());
    QVERIFY(!windows().isCreated(QStringLiteral("TfrmAvvio")));
    // The program never makes a store of its own.
    if (store == "missing")
        QVERIFY(!QFile::exists(storePath()));
}

// The seam counts quits, so Esci is checked without the test process ending.
void TestLogin::esciQuits()
{
    Click(login(), QStringLiteral("cmdEsci"));
    QCOMPARE(m_seam->quits, 1);
    QVERIFY(!login()->isVisible());
}

// The change window is reached only from the login, through its btnCambiaPassword button.
void TestLogin::openChange()
{
    Click(login(), QStringLiteral("btnCambiaPassword"));
}

void TestLogin::fillChange(const QString& oldPassword, const QString& fresh, const QString& confirmation)
{
    Type(changer(), QStringLiteral("txtPasswordOld"), oldPassword);
    Type(changer(), QStringLiteral("txtPasswordNew"), fresh);
    Type(changer(), QStringLiteral("txtConferma"), confirmation);
}

void TestLogin::changeWindowOpensEmptyInsteadOfLogin()
{
    // Left-overs of an earlier opening are emptied when it is shown again.
    openChange();
    fillChange(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
    Click(changer(), QStringLiteral("cmdEsci"));
    openChange();
    QVERIFY(changer()->isVisible());
    QVERIFY(!login()->isVisible());
    QCOMPARE(changer()->windowTitle(), QStringLiteral(" Cambia password"));
    for (const char* name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"}) {
        QCOMPARE(field(changer(), name), QString());
        // All three fields hide what is typed.
        QCOMPARE(ControlAs<QLineEdit>(changer(), QLatin1String(name))->echoMode(), QLineEdit::Password);
    }
    QCOMPARE(focused(changer()), QStringLiteral("txtPasswordOld"));
    QVERIFY(!enabled(changer(), "cmdOK"));
}

void TestLogin::changeOkNeedsAllThreeFields()
{
    openChange();
    Type(changer(), QStringLiteral("txtPasswordOld"), QStringLiteral("officina"));
    QVERIFY(!enabled(changer(), "cmdOK"));
    Type(changer(), QStringLiteral("txtPasswordNew"), QStringLiteral("ruota"));
    QVERIFY(!enabled(changer(), "cmdOK"));
    // A confirmation made only of blanks counts as empty, as in the login field.
    Type(changer(), QStringLiteral("txtConferma"), QStringLiteral("  "));
    QVERIFY(!enabled(changer(), "cmdOK"));
    Type(changer(), QStringLiteral("txtConferma"), QStringLiteral("ruota"));
    QVERIFY(enabled(changer(), "cmdOK"));
}

// Return moves focus to the next field and wraps from txtConferma back to txtPasswordOld; it never
// submits, even with all three fields filled.
void TestLogin::enterCyclesTheChangeFieldsWithoutConfirming()
{
    openChange();
    fillChange(QStringLiteral("officina"), QStringLiteral("ruota"), QStringLiteral("ruota"));
    QTest::keyClick(Control(changer(), QStringLiteral("txtPasswordOld")), Qt::Key_Return);
    QCOMPARE(focused(changer()), QStringLiteral("txtPasswordNew"));
    QTest::keyClick(Control(changer(), QStringLiteral("txtPasswordNew")), Qt::Key_Return);
    QCOMPARE(focused(changer()), QStringLiteral("txtConferma"));
    QTest::keyClick(Control(changer(), QStringLiteral("txtConferma")), Qt::Key_Return);
    QCOMPARE(focused(changer()), QStringLiteral("txtPasswordOld"));
    QVERIFY(m_seam->messages.isEmpty());
    QVERIFY(changer()->isVisible());
}

// The store's bytes are taken before the attempt so the test can prove a refused change wrote
// nothing.
void TestLogin::wrongOldPassword()
{
    const QByteArray before = ReadFile(storePath());
    openChange();
    fillChange(QStringLiteral("officine"), QStringLiteral("ruota"), QStringLiteral("ruota"));
    Click(changer(), QStringLiteral("cmdOK"));
    QCOMPARE(messages(), QStringList{plain(kWrongOld)});
    // Only the old-password field is emptied; the new password typed so far stays.
    QCOMPARE(field(changer(), "txtPasswordOld"), QString());
    QCOMPARE(field(changer(), "txtPasswordNew"), QStringLiteral("ruota"));
    QCOMPARE(focused(changer()), QStringLiteral("txtPasswordOld"));
    QVERIFY(changer()->isVisible());
    QCOMPARE(ReadFile(storePath()), before);
}

void TestLogin::confirmationMismatch_data()
{
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirmation");
    QTest::newRow("different words") << QStringLiteral("ruota") << QStringLiteral("volante");
    // The new password and its confirmation are compared case for case, unlike the login, so
    // "ruota" and "RUOTA" do not match.
    QTest::newRow("differ only in case") << QStringLiteral("ruota") << QStringLiteral("RUOTA");
}

void TestLogin::confirmationMismatch()
{
    QFETCH(QString, fresh);
    QFETCH(QString, confirmation);
    const QByteArray before = ReadFile(storePath());
    openChange();
    fillChange(QStringLiteral("officina"), fresh, confirmation);
    Click(changer(), QStringLiteral("cmdOK"));
    QCOMPARE(messages(), QStringList{plain(kNotConfirmed)});
    // The old password stays and both new fields are emptied, with focus back on the new-password
    // field.
    QCOMPARE(field(changer(), "txtPasswordOld"), QStringLiteral("officina"));
    QCOMPARE(field(changer(), "txtPasswordNew"), QString());
    QCOMPARE(field(changer(), "txtConferma"), QString());
    QCOMPARE(focused(changer()), QStringLiteral("txtPasswordNew"));
    QCOMPARE(ReadFile(storePath()), before);
}

// The store holds the new password trimmed, with letters a to z upper-cased and accented ones left
// as typed; the login then accepts it in any case and with blanks around it. For example "  ruota
// " is stored as "RUOTA" and " RuOtA " logs in.
void TestLogin::successfulChange_data()
{
    QTest::addColumn<QString>("fresh");     // typed twice in the change window
    QTest::addColumn<QString>("stored");    // what the store holds afterwards
    QTest::addColumn<QString>("loginWith"); // accepted at login afterwards
    QTest::newRow("lower case, login upper case") << QStringLiteral("ruota") << QStringLiteral("RUOTA")
                                                  << QStringLiteral("RUOTA");
    QTest::newRow("upper case, login lower case") << QStringLiteral("RUOTA") << QStringLiteral("RUOTA")
                                                  << QStringLiteral("ruota");
    QTest::newRow("blanks around, login mixed case") << QStringLiteral("  ruota ") << QStringLiteral("RUOTA")
                                                     << QStringLiteral(" RuOtA ");
    QTest::newRow("accented letter keeps its case") << QStringLiteral("pi\u00F9") << QStringLiteral("PI\u00F9")
                                                    << QStringLiteral("pi\u00F9");
}

void TestLogin::successfulChange()
{
    QFETCH(QString, fresh);
    QFETCH(QString, stored);
    QFETCH(QString, loginWith);
    // Text left in the login field shows whether it is emptied when the change window closes.
    Type(login(), QStringLiteral("txtPassword"), QStringLiteral("leftover"));
    openChange();
    // The old password typed with blanks around it is still accepted.
    fillChange(QStringLiteral(" officina "), fresh, fresh);
    Click(changer(), QStringLiteral("cmdOK"));
    QCOMPARE(messages(), QStringList{plain(kChanged)});

    const QByteArray bytes = ReadFile(storePath());
    // The entry is looked for as the literal section and key lines with CRLF endings, holding
    // ScramblePassword of the expected stored form.
    QVERIFY2(bytes.contains("[Accesso]\r\nValore=" + ScramblePassword(stored).toLatin1() + "\r\n"), bytes.constData());

    QVERIFY(!changer()->isVisible());
    QVERIFY(login()->isVisible());
    QCOMPARE(field(login(), "txtPassword"), QString());
    QCOMPARE(focused(login()), QStringLiteral("txtPassword"));

    // Clears the success message so the next checks count only what the logins that follow
    // produce.
    m_seam->clear();
    Type(login(), QStringLiteral("txtPassword"), QStringLiteral("officina"));
    Click(login(), QStringLiteral("cmdOK"));
    // The old password no longer opens the program once the change is saved.
    QCOMPARE(messages(), QStringList{plain(kWrongPassword)});

    Type(login(), QStringLiteral("txtPassword"), loginWith);
    Click(login(), QStringLiteral("cmdOK"));
    // One message, the warning for the old password, so the login with the new one added none.
    QCOMPARE(m_seam->messages.size(), 1);
    QVERIFY(menu()->isVisible());
    QVERIFY(!login()->isVisible());
}

// A character beyond one byte cannot be stored: the change is refused with a warning, the store's
// bytes stay the same and the window stays open.
void TestLogin::unstorableCharacterRefused()
{
    const QByteArray before = ReadFile(storePath());
    openChange();
    const QString fresh = QStringLiteral("ruota\u0101");  // beyond one byte per character
    fillChange(QStringLiteral("officina"), fresh, fresh);
    Click(changer(), QStringLiteral("cmdOK"));
    QCOMPARE(m_seam->messages.size(), 1);
    // Only the kind and that some text is shown are checked; the wording is not.
    QCOMPARE(m_seam->messages[0].kind, MessageKind::Warning);
    QVERIFY(!m_seam->messages[0].text.isEmpty());
    QCOMPARE(ReadFile(storePath()), before);
    QVERIFY(changer()->isVisible());
    QCOMPARE(ReadStoredPassword(), kInitialPassword);
}

// Each of the three fields keeps just the first 255 of 300 typed characters.
void TestLogin::newPasswordLimitedTo255Characters()
{
    openChange();
    for (const char* name : {"txtPasswordOld", "txtPasswordNew", "txtConferma"}) {
        Type(changer(), QLatin1String(name), QString(300, u'a'));
        QCOMPARE(field(changer(), name).size(), 255);
    }
}

// With a folder where the store should be, the change fails with kChangeFailure, all three fields
// keep what was typed and the folder is left in place.
void TestLogin::unwritableStore()
{
    QVERIFY(QFile::remove(storePath()));
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("unins000.dll")));
    openChange();
    fillChange(QStringLiteral("officina"), QStringLiteral("ruota"), QStringLiteral("ruota"));
    Click(changer(), QStringLiteral("cmdOK"));
    QCOMPARE(messages(), QStringList{plain(kChangeFailure)});
    QVERIFY(changer()->isVisible());
    QCOMPARE(field(changer(), "txtPasswordOld"), QStringLiteral("officina"));
    QCOMPARE(field(changer(), "txtPasswordNew"), QStringLiteral("ruota"));
    QCOMPARE(field(changer(), "txtConferma"), QStringLiteral("ruota"));
    QVERIFY(QFileInfo(storePath()).isDir());
}

// Esci in the change window goes back to the login, with its field emptied; it neither quits nor
// changes the stored password.
void TestLogin::chiudiReturnsToLogin()
{
    Type(login(), QStringLiteral("txtPassword"), QStringLiteral("leftover"));
    openChange();
    fillChange(QStringLiteral("officina"), QStringLiteral("ruota"), QStringLiteral("ruota"));
    Click(changer(), QStringLiteral("cmdEsci"));
    QVERIFY(!changer()->isVisible());
    QVERIFY(login()->isVisible());
    QCOMPARE(field(login(), "txtPassword"), QString());
    QCOMPARE(focused(login()), QStringLiteral("txtPassword"));
    QVERIFY(m_seam->messages.isEmpty());
    QCOMPARE(ReadStoredPassword(), kInitialPassword);
    QCOMPARE(m_seam->quits, 0);
}

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
