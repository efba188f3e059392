// The small interaction rules every window repeats: key rules, upper-casing
// while typing, the Enter chain, the focus frames, the status hints, the
// record <-> controls mappings, the window registry and caller tags.
#include "core/callertag.h"
#include "ui/controls.h"
#include "ui/hints.h"
#include "ui/keyrules.h"
#include "core/record.h"
#include "ui/registry.h"
#include "fixtures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace motrivo;
using motrivo::test::TypeKeys;

// Checks the shared field behaviour through QtTest: key rules, upper-casing while typing, the
// Enter chain, focus frames, status hints, record and control mappings, the window registry and
// caller tags. Data-driven slots fill columns in their _data twin and read them back with QFETCH,
// so KeyRule is declared a metatype here to serve as a column. Most tests build a throwaway
// QWidget whose controls are found by objectName, because lookups and record mappings go by those
// names. Tests that need real focus, Return handling or pointer moves first show the window and
// wait for it to become active. cleanup empties the window registry after every test function.
Q_DECLARE_METATYPE(KeyRule)

namespace motrivo {
// A namespaced window class, as every section's windows are.
class TfrmProva : public QWidget {
    Q_OBJECT
};
}  // namespace motrivo

namespace {

// The characters the description and registry rules swallow.
const QString kDescriptionStops = QStringLiteral(
    "&/<>£ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü");
// Characters of the same families that pass.
const QString kDescriptionPasses = QStringLiteral("ÃÅÆÕØßãåõøÿ€°aZ09 -.,'\"@#Ω");

// Pairs a Qt key code with the text its key event carries, so one table row can build a realistic
// QKeyEvent.
struct Key {
    int code;
    const char* text;
};

// Creates a 150x24 line edit owned by window, named so that Control and the record mappings can
// find it by objectName.
QLineEdit* addEdit(QWidget* window, const char* name, int x, int y)
{
    auto* edit = new QLineEdit(window);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(x, y, 150, 24);
    return edit;
}

// QTest::keyClicks knows ASCII only; "è" or "°" is typed as a key carrying its text.
bool showActive(QWidget& window)
{
    // Returns whether the window became active within QTest's wait; focus, Return and Tab handling
    // only work on an active window, so callers QVERIFY this before clicking keys.
    window.resize(600, 400);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// One row of a caller-tag table: the tag ResolveTag matches and a number that identifies the row
// in the tests.
struct TagRow {
    const char* tag;
    int target;
};
// Targets start at 1 because resolveTag_data uses 0 to mean that no row matched.
constexpr TagRow kTags[] = {{"clienti", 1}, {"lavoro", 2}, {"preventivi_pb", 3}};

}  // namespace

// QtTest runs each private slot as a test function, and a slot named X_data supplies the rows for
// slot X.
class TestFieldRules : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after every test function.
    void cleanup();

    void keyRules_data();
    void keyRules();
    void swallowedKeysNeverReachTheText_data();
    void swallowedKeysNeverReachTheText();
    void tabAndBacktabMoveTheFocusThroughAKeyRule();
    void upperCaseOnTyping_data();
    void upperCaseOnTyping();
    void upperCaseKeepsTheCursorAndIgnoresProgramText();

    void enterChainCyclesIncludingACombo();
    void enterChainKeepsTheKeyRule();
    void enterSelectsTheTextSoTypingReplacesIt();
    void focusFrameNames_data();
    void focusFrameNames();
    void focusFrameFramesExactlyTheFocusedEdit();

    void statusHintsOnEnter();
    void statusHintsFollowThePointer();

    void showRecordFillsControls();
    void showRecordFlags_data();
    void showRecordFlags();
    void collectRecordTrimsAndFlags();
    void controlLookups();

    void registryCreatesOnFirstGet();
    void registryStandInsAndNamespacedClasses();
    void showInstead();

    void resolveTag_data();
    void resolveTag();

private:
    // A stand-in record window: txtCognome, txtProvRes (editable combo),
    // chkPagato, lblFile01, memNote.
    std::unique_ptr<QWidget> recordWindow();
    const RecordLayout& recordLayout();
};

void TestFieldRules::cleanup()
{
    // Empties the global window registry so names added or put by one test (TfrmClienti appears in
    // two of them) cannot collide with or satisfy the next test.
    windows().clear();
}

// Builds one row per (rule, key) case; each row either passes or is swallowed by KeyPasses.
void TestFieldRules::keyRules_data()
{
    QTest::addColumn<KeyRule>("rule");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");

    // Editing keys that every rule must let through; Left and Right carry no text.
    const Key editing[] = {{Qt::Key_Backspace, "\b"}, {Qt::Key_Delete, "\x7f"}, {Qt::Key_Left, ""}, {Qt::Key_Right, ""}};
    // Window keys every rule lets through so Enter and Tab navigation keep working in filtered
    // fields; Backtab carries no text.
    const Key window[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Tab, "\t"}, {Qt::Key_Backtab, ""}};
    const struct {
        KeyRule rule;
        const char* name;
    } rules[] = {{KeyRule::Digits, "digits"},
                 {KeyRule::Amount, "amount"},
                 {KeyRule::Alphanumeric, "alphanumeric"},
                 {KeyRule::Description, "description"},
                 {KeyRule::Registry, "registry"},
                 {KeyRule::None, "none"}};
    // Six rules times eight keys gives 48 rows, all expected to pass.
    for (const auto& r : rules) {
        for (const Key& k : window)
            QTest::addRow("%s: window key %d passes", r.name, k.code) << r.rule << k.code << QString::fromLatin1(k.text) << true;
        for (const Key& k : editing)
            QTest::addRow("%s: editing key %d passes", r.name, k.code) << r.rule << k.code << QString::fromLatin1(k.text)
                                                                        << true;
    }

    // When no code is given, the code is the upper-cased first character of the text, so "a"
    // becomes 'A', which is Qt::Key_A; an empty text with no code gives 0.
    const auto row = [](const char* name, KeyRule rule, const QString& text, bool passes, int code = 0) {
        QTest::newRow(name) << rule << (code ? code : (text.isEmpty() ? 0 : int(text.at(0).toUpper().unicode())))
                            << text << passes;
    };
    row("digits: digit passes", KeyRule::Digits, "7", true);
    row("digits: zero passes", KeyRule::Digits, "0", true);
    row("digits: letter swallowed", KeyRule::Digits, "a", false);
    row("digits: comma swallowed", KeyRule::Digits, ",", false);
    row("digits: minus swallowed", KeyRule::Digits, "-", false);
    row("digits: full stop swallowed", KeyRule::Digits, ".", false);
    row("digits: blank swallowed", KeyRule::Digits, " ", false);
    row("digits: superscript two swallowed", KeyRule::Digits, "\u00B2", false);
    row("digits: Arabic-Indic digit swallowed", KeyRule::Digits, "\u0663", false);
    // Keys without a character that are neither editing nor window keys are swallowed by Digits,
    // while Description and Registry let them through.
    row("digits: Up swallowed", KeyRule::Digits, "", false, Qt::Key_Up);
    row("digits: Home swallowed", KeyRule::Digits, "", false, Qt::Key_Home);
    row("digits: F5 swallowed", KeyRule::Digits, "", false, Qt::Key_F5);
    row("amount: comma passes", KeyRule::Amount, ",", true);
    row("amount: digit passes", KeyRule::Amount, "9", true);
    row("amount: full stop swallowed", KeyRule::Amount, ".", false);
    row("amount: minus swallowed", KeyRule::Amount, "-", false);
    row("amount: plus swallowed", KeyRule::Amount, "+", false);
    row("amount: letter E swallowed", KeyRule::Amount, "E", false);
    row("amount: blank swallowed", KeyRule::Amount, " ", false);
    row("alphanumeric: lower-case letter passes", KeyRule::Alphanumeric, "a", true);
    row("alphanumeric: upper-case letter passes", KeyRule::Alphanumeric, "Z", true);
    row("alphanumeric: digit passes", KeyRule::Alphanumeric, "5", true);
    row("alphanumeric: accented letter swallowed", KeyRule::Alphanumeric, "è", false);
    row("alphanumeric: slash swallowed", KeyRule::Alphanumeric, "/", false);
    row("alphanumeric: blank swallowed", KeyRule::Alphanumeric, " ", false);
    row("alphanumeric: Home swallowed", KeyRule::Alphanumeric, "", false, Qt::Key_Home);
    row("description: key without a character passes", KeyRule::Description, "", true, Qt::Key_F5);
    // A control character in the text does not count as a typed character for Description, so the
    // key passes.
    row("description: control character passes", KeyRule::Description, "\x01", true, Qt::Key_A);
    row("registry: degree sign swallowed", KeyRule::Registry, "°", false);
    row("registry: key without a character passes", KeyRule::Registry, "", true, Qt::Key_Home);
    row("none: anything passes", KeyRule::None, "&", true);
    // Every character of the stop list gives two rows, since Description and Registry swallow the
    // same set.
    for (QChar c : kDescriptionStops) {
        QTest::addRow("description: %s swallowed", qPrintable(QString(c))) << KeyRule::Description << int(c.unicode())
                                                                          << QString(c) << false;
        QTest::addRow("registry: %s swallowed", qPrintable(QString(c))) << KeyRule::Registry << int(c.unicode())
                                                                       << QString(c) << false;
    }
    for (QChar c : kDescriptionPasses) {
        QTest::addRow("description: %s passes", qPrintable(QString(c))) << KeyRule::Description << int(c.unicode())
                                                                       << QString(c) << true;
        // The degree sign is the one character Registry swallows beyond Description, so it gets no
        // passing Registry row here; row 182 covers it.
        if (c != u'°')
            QTest::addRow("registry: %s passes", qPrintable(QString(c))) << KeyRule::Registry << int(c.unicode())
                                                                        << QString(c) << true;
    }
}

void TestFieldRules::keyRules()
{
    QFETCH(KeyRule, rule);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    // Checks KeyPasses directly on a synthetic press with no modifiers, without any widget or
    // focus.
    const QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier, text);
    QCOMPARE(KeyPasses(rule, event), passes);
}

void TestFieldRules::swallowedKeysNeverReachTheText_data()
{
    QTest::addColumn<KeyRule>("rule");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Only the digits 4, 7, 1, 0 and 9 survive "a4-7 1,0.x9", giving "47109".
    QTest::newRow("postal code takes digits only") << KeyRule::Digits << "a4-7 1,0.x9" << "47109";
    // Amount keeps digits and the comma: "-12,5.0e3 €" loses the minus, the full stop, the e, the
    // blank and the euro sign, giving "12,503".
    QTest::newRow("price takes digits and comma") << KeyRule::Amount << "-12,5.0e3 €" << "12,503";
    QTest::newRow("number takes letters and digits") << KeyRule::Alphanumeric << "Ab-12/è C" << "Ab12C";
    // Removing & and £ leaves their surrounding blanks side by side, hence the double spaces; ù is
    // dropped, while ° and ÿ pass.
    QTest::newRow("description drops & / < > £ and accents")
        << KeyRule::Description << "Olio & filtro <5W/40> £ più n° 2 ÿ" << "Olio  filtro 5W40  pi n° 2 ÿ";
    // Registry also drops °, so "n°" becomes "n", and the trailing è leaves "c. " with its blank.
    QTest::newRow("registry field drops the degree sign too")
        << KeyRule::Registry << "Via Verdi n° 3 & c. è" << "Via Verdi n 3  c. ";
    QTest::newRow("no rule takes everything") << KeyRule::None << "& è °" << "& è °";
}

void TestFieldRules::swallowedKeysNeverReachTheText()
{
    QFETCH(KeyRule, rule);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QWidget window;
    QLineEdit* edit = addEdit(&window, "txtCampo", 10, 10);
    SetKeyRule(edit, rule);
    // TypeKeys sends each character as a key event carrying its text, so non-ASCII characters go
    // through the rule too.
    TypeKeys(edit, typed);
    QCOMPARE(edit->text(), shown);
    // Backspace and Left still edit.
    if (!shown.isEmpty()) {
        QTest::keyClick(edit, Qt::Key_Left);
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Left puts the cursor before the last character and Backspace removes the one before it:
        // "47109" becomes "4719".
        QCOMPARE(edit->text(), shown.left(shown.size() - 2) + shown.right(1));
    }

    // Repeats the typing on an editable combo, whose inner line edit must apply the same rule and
    // give the same text.
    QComboBox combo(&window);  // an editable combo obeys its rule too
    combo.setEditable(true);
    SetKeyRule(&combo, rule);
    TypeKeys(&combo, typed);
    QCOMPARE(combo.currentText(), shown);
}

// The rules must not block Tab or Backtab, and neither key may leave a tab character in either
// edit.
void TestFieldRules::tabAndBacktabMoveTheFocusThroughAKeyRule()
{
    QWidget window;
    QLineEdit* first = addEdit(&window, "txtAnno", 10, 10);
    QLineEdit* second = addEdit(&window, "txtPrezzo", 10, 40);
    SetKeyRule(first, KeyRule::Digits);
    SetKeyRule(second, KeyRule::Amount);
    QVERIFY(showActive(window));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    QTest::keyClick(first, Qt::Key_Tab);
    QTRY_VERIFY(second->hasFocus());
    QTest::keyClick(second, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(first->hasFocus());
    QCOMPARE(first->text(), QString());
    QCOMPARE(second->text(), QString());
}

void TestFieldRules::upperCaseOnTyping_data()
{
    QTest::addColumn<KeyRule>("rule");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each keystroke trims the text, so a blank is trailing when typed and vanishes at once: "abc
    // è" gives "ABCè". Only a to z are raised, so è keeps its case.
    QTest::newRow("A-Z only; accents keep their case; blanks trimmed as typed")
        << KeyRule::None << "abc è" << "ABCè";
    // With every blank trimmed as it is typed, "  rm 12" becomes "RM12".
    QTest::newRow("leading blanks never stay") << KeyRule::None << "  rm 12" << "RM12";
    QTest::newRow("fiscal code") << KeyRule::Registry << "rssmra80a01h501u" << "RSSMRA80A01H501U";
    // The key rule runs before upper-casing, so & and ° never arrive: "ab&°123cd" gives "AB123CD".
    QTest::newRow("number plate drops swallowed keys") << KeyRule::Registry << "ab&°123cd" << "AB123CD";
    QTest::newRow("recipient code keeps the degree sign") << KeyRule::Description << "x°y" << "X°Y";
    // Only a to z are raised, so ß and ÿ stay as typed.
    QTest::newRow("sharp s and y diaeresis untouched") << KeyRule::None << "ßÿ" << "ßÿ";
}

void TestFieldRules::upperCaseOnTyping()
{
    QFETCH(KeyRule, rule);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QWidget window;
    QLineEdit* edit = addEdit(&window, "txtTarga", 10, 10);
    SetKeyRule(edit, rule);
    // The test applies SetKeyRule first and UpperCaseOnTyping second, the order real windows use.
    UpperCaseOnTyping(edit);
    TypeKeys(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void TestFieldRules::upperCaseKeepsTheCursorAndIgnoresProgramText()
{
    QWidget window;
    QLineEdit* edit = addEdit(&window, "txtIban", 10, 10);
    UpperCaseOnTyping(edit);
    // setText goes around the typing path, so lower case and blanks set by the program stay as
    // they are.
    edit->setText(QStringLiteral(" it60x "));  // text set by the program is left alone
    QCOMPARE(edit->text(), QStringLiteral(" it60x "));
    edit->setText(QStringLiteral("ABC"));
    // Typing x at position 1 of "ABC" must give "AXBC" with the cursor right after the new
    // character; re-upper-casing must not send the cursor to the end.
    edit->setCursorPosition(1);
    QTest::keyClicks(edit, QStringLiteral("x"));
    QCOMPARE(edit->text(), QStringLiteral("AXBC"));
    QCOMPARE(edit->cursorPosition(), 2);
}

void TestFieldRules::enterChainCyclesIncludingACombo()
{
    QWidget window;
    QLineEdit* cognome = addEdit(&window, "txtCognome", 10, 10);
    QLineEdit* nome = addEdit(&window, "txtNome", 10, 40);
    auto* prov = new QComboBox(&window);
    prov->setObjectName(QStringLiteral("txtProvRes"));
    prov->setEditable(true);
    prov->addItems({QStringLiteral("BO"), QStringLiteral("FC")});
    prov->setCompleter(nullptr);
    prov->setGeometry(10, 70, 80, 24);
    QLineEdit* cap = addEdit(&window, "txtCapRes", 10, 100);
    auto* box = new QCheckBox(QStringLiteral("Privato"), &window);
    box->setGeometry(10, 130, 100, 24);
    // The chain holds four widgets; the checkbox is left out on purpose so the nullptr case can be
    // checked.
    SetEnterChain({cognome, nome, prov, cap});
    // The chain wraps: the last member leads back to the first.
    QCOMPARE(NextInChain(cap), static_cast<QWidget*>(cognome));
    QCOMPARE(NextInChain(box), static_cast<QWidget*>(nullptr));

    QVERIFY(showActive(window));
    cognome->setFocus();
    QTRY_VERIFY(cognome->hasFocus());
    QTest::keyClicks(cognome, QStringLiteral("Rossi"));
    // From txtCognome, Return walks nome, prov, cap, wraps to cognome and reaches nome again.
    const QList<QWidget*> expected = {nome, prov, cap, cognome, nome};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // While the combo has focus, focusWidget() reports its inner line edit, so it is mapped
        // back to the combo before comparing.
        QTRY_COMPARE(QApplication::focusWidget() == prov->lineEdit() ? prov : QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);  // the keypad's Enter too
    QTRY_VERIFY(prov->hasFocus());

    // Enter in the combo neither adds its text to the list nor changes it.
    prov->clearEditText();
    QTest::keyClicks(prov, QStringLiteral("RA"));
    QTest::keyClick(prov, Qt::Key_Return);
    QCOMPARE(prov->count(), 2);
    QCOMPARE(prov->currentText(), QStringLiteral("RA"));
    QCOMPARE(cognome->text(), QStringLiteral("Rossi"));
}

// Checks that Enter selects the whole text of the field it reaches, as Tab does.
void TestFieldRules::enterSelectsTheTextSoTypingReplacesIt()
{
    QWidget window;
    QLineEdit* ordine = addEdit(&window, "txtOrdine", 10, 10);
    QLineEdit* giacenza = addEdit(&window, "txtGiacenza", 10, 40);
    giacenza->setText(QStringLiteral("0"));
    SetKeyRule(giacenza, KeyRule::Digits);
    auto* prov = new QComboBox(&window);
    prov->setObjectName(QStringLiteral("txtProvRes"));
    prov->setEditable(true);
    prov->setCompleter(nullptr);
    prov->addItems({QStringLiteral("BO"), QStringLiteral("FC")});
    prov->setGeometry(10, 70, 80, 24);
    QLineEdit* nome = addEdit(&window, "txtNome", 10, 100);
    nome->setText(QStringLiteral("Mario"));
    // With the cursor at 0 and nothing selected, typing would give "LuigiMario"; the check expects
    // "Luigi", so Enter must select the text.
    nome->setCursorPosition(0);
    SetEnterChain({ordine, giacenza, prov, nome});
    QVERIFY(showActive(window));
    ordine->setFocus();
    QTRY_VERIFY(ordine->hasFocus());
    // Each field reached with Enter takes what is typed in place of its text,
    // as if Tab had reached it.
    const struct {
        QWidget* field;
        QLineEdit* edit;
        const char* typed;
    } steps[] = {{giacenza, giacenza, "7"}, {prov, prov->lineEdit(), "RA"}, {nome, nome, "Luigi"}};
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(QApplication::focusWidget(), step.field);
        QTest::keyClicks(step.field, QLatin1String(step.typed));
        QCOMPARE(step.edit->text(), QLatin1String(step.typed));
    }
    // No Return along the chain inserted the combo's typed text as a new item.
    QCOMPARE(prov->count(), 2);
}

// Both filters must act on the same edit: the digit rule still drops letters, and Return still
// moves the focus.
void TestFieldRules::enterChainKeepsTheKeyRule()
{
    QWidget window;
    QLineEdit* anno = addEdit(&window, "txtAnno", 10, 10);
    QLineEdit* inizio = addEdit(&window, "txtInizio", 10, 40);
    SetKeyRule(anno, KeyRule::Digits);
    SetEnterChain({anno, inizio});
    SetKeyRule(inizio, KeyRule::Digits);  // the order of the two calls does not matter
    QVERIFY(showActive(window));
    anno->setFocus();
    QTRY_VERIFY(anno->hasFocus());
    // The a is swallowed, so "20a24" shows "2024"; Return then moves on instead of being filtered
    // out.
    QTest::keyClicks(anno, QStringLiteral("20a24"));
    QTest::keyClick(anno, Qt::Key_Return);
    QTRY_VERIFY(inizio->hasFocus());
    QTest::keyClicks(inizio, QStringLiteral("x7"));
    QCOMPARE(anno->text(), QStringLiteral("2024"));
    QCOMPARE(inizio->text(), QStringLiteral("7"));
}

// The frame name swaps the field's prefix for "eff": "txtQuant01" becomes "effQuant01" and
// "memNote" becomes "effNote".
void TestFieldRules::focusFrameNames_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("frame");
    QTest::newRow("edit") << "txtCognome" << "effCognome";
    QTest::newRow("item line edit") << "txtQuant01" << "effQuant01";
    QTest::newRow("combo edit named as an edit") << "txtProvRes" << "effProvRes";
    QTest::newRow("memo") << "memNote" << "effNote";
}

void TestFieldRules::focusFrameNames()
{
    QFETCH(QString, field);
    QFETCH(QString, frame);
    QCOMPARE(FocusFrameName(field), frame);
}

// A focus frame is a sibling of its edit, hidden until that edit has focus; while shown it covers
// the edit's rectangle grown by 4 pixels on each side.
void TestFieldRules::focusFrameFramesExactlyTheFocusedEdit()
{
    QWidget window;
    QLineEdit* cognome = addEdit(&window, "txtCognome", 40, 20);
    QLineEdit* nome = addEdit(&window, "txtNome", 40, 60);
    QLineEdit* plain = addEdit(&window, "txtTrova", 40, 100);  // no frame
    QWidget* effCognome = AddFocusFrame(cognome);
    QWidget* effNome = AddFocusFrame(nome);
    // Asking again for the same edit returns the frame made the first time instead of a second
    // one.
    QCOMPARE(AddFocusFrame(cognome), effCognome);  // one frame per edit
    QCOMPARE(Control(&window, QStringLiteral("effCognome")), effCognome);
    QCOMPARE(effNome->objectName(), QStringLiteral("effNome"));
    QCOMPARE(effCognome->parentWidget(), &window);
    // Qt paints siblings in child order, later ones on top, so the frame must come earlier in the
    // list to stay behind its edit.
    QVERIFY(window.children().indexOf(effCognome) < window.children().indexOf(cognome));  // drawn behind

    QVERIFY(effCognome->isHidden());
    QVERIFY(effNome->isHidden());
    QVERIFY(showActive(window));
    // The edit at (40, 20) sized 150x24 gives a frame at (36, 16) sized 158x32.
    QCOMPARE(effCognome->geometry(), cognome->geometry().adjusted(-4, -4, 4, 4));
    plain->setFocus();
    QTRY_VERIFY(plain->hasFocus());
    QVERIFY(!effCognome->isVisible());
    QVERIFY(!effNome->isVisible());

    cognome->setFocus();
    QTRY_VERIFY(effCognome->isVisible());
    QVERIFY(!effNome->isVisible());
    nome->setFocus();
    QTRY_VERIFY(effNome->isVisible());
    QVERIFY(!effCognome->isVisible());
    plain->setFocus();
    QTRY_VERIFY(!effNome->isVisible());
    QVERIFY(!effCognome->isVisible());

    nome->setGeometry(200, 200, 100, 30);  // the frame follows its edit
    // The frame tracks later geometry changes: (200, 200, 100x30) grown by 4 on each side gives
    // (196, 196, 108x38).
    QCOMPARE(effNome->geometry(), QRect(196, 196, 108, 38));
}

// Enter events sent straight to the widgets drive StatusHints without showing the window.
// Registered widgets write their hint into the label, clearOn containers empty it, and any other
// widget leaves it unchanged.
void TestFieldRules::statusHintsOnEnter()
{
    QWidget window;
    auto* panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), &window);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    auto* content = new QWidget(&window);
    auto* cmdSalva = new QToolButton(content);
    auto* chkPagato = new QCheckBox(content);
    QLineEdit* edit = addEdit(content, "txtCognome", 10, 10);
    // The hints are given the label as parent, so the window's widget tree deletes them with the
    // window.
    auto* hints = new StatusHints(panInfo);
    hints->add(cmdSalva, QStringLiteral("Salva la scheda corrente in archivio."));
    hints->add(chkPagato, QStringLiteral("Fattura pagata."));
    hints->clearOn(content);
    hints->clearOn(&window);
    QCOMPARE(hints->hintOf(cmdSalva), QStringLiteral("Salva la scheda corrente in archivio."));

    const auto enter = [](QWidget* w) {
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(w, &e);
    };
    QCOMPARE(panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    enter(edit);
    QCOMPARE(panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    enter(cmdSalva);
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    enter(edit);  // edits leave the hint as it is
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    enter(chkPagato);
    QCOMPARE(panInfo->text(), QStringLiteral("Fattura pagata."));
    enter(content);
    // Entering a clearOn container empties the label, whatever hint was there.
    QCOMPARE(panInfo->text(), QString());
    // The window itself is also a clearOn target, so reaching its background after a hint clears
    // it.
    enter(cmdSalva);
    enter(&window);
    QCOMPARE(panInfo->text(), QString());
}

// Repeats the hint rules with real pointer moves on a shown window, where Qt decides which widgets
// get Enter.
void TestFieldRules::statusHintsFollowThePointer()
{
    QWidget window;
    auto* panInfo = new QLabel(QStringLiteral("Pronto per archiviare una nuova scheda..."), &window);
    panInfo->setGeometry(0, 370, 600, 30);
    auto* column = new QWidget(&window);  // the command column
    column->setGeometry(400, 0, 200, 300);
    auto* cmdSalva = new QToolButton(column);
    cmdSalva->setGeometry(20, 20, 60, 60);
    QLineEdit* edit = addEdit(&window, "txtCognome", 10, 10);
    auto* hints = new StatusHints(panInfo);
    hints->add(cmdSalva, QStringLiteral("Salva la scheda corrente in archivio."));
    hints->clearOn(column);
    hints->clearOn(&window);
    QVERIFY(showActive(window));

    // Point (30, 30) is inside the 60x60 button at (20, 20) in the column.
    QTest::mouseMove(cmdSalva, QPoint(30, 30));
    QTRY_COMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    // Back onto the command's own column: no Enter reaches the column, its move does.
    QTest::mouseMove(column, QPoint(150, 250));
    // Point (150, 250) in the column is clear of the button, so the pointer is on the column's own
    // background.
    QTRY_COMPARE(panInfo->text(), QString());
    QTest::mouseMove(cmdSalva, QPoint(31, 31));
    QTRY_COMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QTest::mouseMove(edit, QPoint(5, 5));  // over an edit the hint stays
    // Two moves with no QTRY: the hint must stay even once the events are processed.
    QTest::mouseMove(edit, QPoint(8, 6));
    QCOMPARE(panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QTest::mouseMove(&window, QPoint(200, 200));  // the window's background
    QTRY_COMPARE(panInfo->text(), QString());
}

// Returns an unshown window that the caller owns. The combo has three items and no selection
// (index -1), and the label is hidden; each control's name is a prefix plus a field name from
// recordLayout.
std::unique_ptr<QWidget> TestFieldRules::recordWindow()
{
    auto window = std::make_unique<QWidget>();
    addEdit(window.get(), "txtCognome", 10, 10);
    auto* prov = new QComboBox(window.get());
    prov->setObjectName(QStringLiteral("txtProvRes"));
    prov->setEditable(true);
    prov->addItems({QStringLiteral("BO"), QStringLiteral("FC"), QStringLiteral("RN")});
    prov->setCurrentIndex(-1);
    auto* box = new QCheckBox(window.get());
    box->setObjectName(QStringLiteral("chkPagato"));
    auto* file = new QLabel(window.get());
    file->setObjectName(QStringLiteral("lblFile01"));
    file->hide();
    auto* note = new QPlainTextEdit(window.get());
    note->setObjectName(QStringLiteral("memNote"));
    return window;
}

// Field widths sum to 329 bytes and RecordSize is 335, one extra byte per field for the length
// byte that encode writes ahead of each value.
const RecordLayout& TestFieldRules::recordLayout()
{
    static constexpr std::array<FieldSpec, 6> specs = {
        {{"Cognome", 20}, {"ProvRes", 2}, {"Pagato", 2}, {"File01", 250}, {"Note", 50}, {"Libero", 5}}};
    static_assert(RecordSize(specs) == 335);
    // Built once and shared by every test, so changing these specs changes every record test.
    static const RecordLayout layout(specs);
    return layout;
}

// ShowRecord maps each field to the control whose name is a prefix plus the field name, and fills
// it with the trimmed value.
void TestFieldRules::showRecordFillsControls()
{
    const auto window = recordWindow();
    auto* prov = ControlAs<QComboBox>(window.get(), QStringLiteral("txtProvRes"));
    Record r(recordLayout());
    r.set(QStringLiteral("Cognome"), QStringLiteral("  Rossi\t"));
    r.set(QStringLiteral("ProvRes"), QStringLiteral(" FC"));
    r.set(QStringLiteral("Pagato"), QStringLiteral("S\u00EC"));
    r.set(QStringLiteral("File01"), QStringLiteral(" fattura.pdf "));
    r.set(QStringLiteral("Note"), QStringLiteral("\r\n nota\r\n"));
    r.set(QStringLiteral("Libero"), QStringLiteral("xyz"));  // no control: nothing to fill
    ShowRecord(window.get(), r);
    QCOMPARE(ControlText(window.get(), QStringLiteral("txtCognome")), QStringLiteral("Rossi"));
    QCOMPARE(prov->currentText(), QStringLiteral("FC"));
    // Only the edit text changes: the index stays -1 and the list keeps its 3 items.
    QCOMPARE(prov->currentIndex(), -1);  // the list selection is not touched
    QCOMPARE(prov->count(), 3);
    QVERIFY(ControlAs<QCheckBox>(window.get(), QStringLiteral("chkPagato"))->isChecked());
    QCOMPARE(ControlText(window.get(), QStringLiteral("lblFile01")), QStringLiteral("fattura.pdf"));
    QCOMPARE(ControlText(window.get(), QStringLiteral("memNote")), QStringLiteral("nota"));

    // A value missing from the list still becomes the edit text; the selected index 2 and its item
    // "RN" are left as they were.
    prov->setCurrentIndex(2);
    r.set(QStringLiteral("ProvRes"), QStringLiteral("XX"));  // not in the list
    ShowRecord(window.get(), r);
    QCOMPARE(prov->currentText(), QStringLiteral("XX"));
    QCOMPARE(prov->currentIndex(), 2);
    QCOMPARE(prov->count(), 3);
    QCOMPARE(prov->itemText(2), QStringLiteral("RN"));
}

// A box ticks only on an exact, case-sensitive match of the trimmed value: "Sì" by default, or its
// own ticked text once SetFlagTexts is called.
void TestFieldRules::showRecordFlags_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ownTexts");  // the box stored as "Deposito"/"Montato"
    QTest::addColumn<bool>("ticked");
    QTest::newRow("Sì ticks") << "S\u00EC" << false << true;
    QTest::newRow("Sì with blanks ticks") << " S\u00EC " << false << true;
    QTest::newRow("No unticks") << "No" << false << false;
    QTest::newRow("empty unticks") << "" << false << false;
    QTest::newRow("Si without accent unticks") << "Si" << false << false;
    QTest::newRow("upper-case SÌ unticks") << "S\u00CC" << false << false;
    QTest::newRow("garbage unticks") << "\x01?" << false << false;
    QTest::newRow("own ticked text ticks") << " Deposito " << true << true;
    QTest::newRow("own unticked text unticks") << "Montato" << true << false;
    QTest::newRow("own texts: Sì unticks") << "S\u00EC" << true << false;
    QTest::newRow("own texts: other case unticks") << "DEPOSITO" << true << false;
    QTest::newRow("own texts: empty unticks") << "" << true << false;
}

void TestFieldRules::showRecordFlags()
{
    QFETCH(QString, stored);
    QFETCH(bool, ownTexts);
    QFETCH(bool, ticked);
    const auto window = recordWindow();
    auto* box = ControlAs<QCheckBox>(window.get(), QStringLiteral("chkPagato"));
    if (ownTexts)
        SetFlagTexts(box, QStringLiteral("Deposito"), QStringLiteral("Montato"));
    Record r(recordLayout());
    r.set(QStringLiteral("Pagato"), stored);
    // Each value is shown over a ticked box and then an unticked one, so the result can't depend
    // on the box's previous state.
    for (bool before : {true, false}) {  // no tick carried over from the previous record
        box->setChecked(before);
        ShowRecord(window.get(), r);
        QCOMPARE(box->isChecked(), ticked);
    }
}

// CollectRecord reads each control, trims the value and turns a box into "Sì" or "No". It leaves
// the controls as they are, and a field with no control comes back empty.
void TestFieldRules::collectRecordTrimsAndFlags()
{
    const auto window = recordWindow();
    QWidget* w = window.get();
    SetControlText(w, QStringLiteral("txtCognome"), QStringLiteral("  Bianchi Mario Luigi Giuseppe  "));
    ControlAs<QComboBox>(w, QStringLiteral("txtProvRes"))->setEditText(QStringLiteral(" bo "));
    SetControlText(w, QStringLiteral("lblFile01"), QStringLiteral("\tlibretto.pdf\n"));
    SetControlText(w, QStringLiteral("memNote"), QStringLiteral("\nriga 1\nriga 2\n"));
    Record r = CollectRecord(w, recordLayout());
    QCOMPARE(r.value(QStringLiteral("Cognome")), QStringLiteral("Bianchi Mario Luigi Giuseppe"));
    // Collecting does not change case, so " bo " comes back as "bo".
    QCOMPARE(r.value(QStringLiteral("ProvRes")), QStringLiteral("bo"));
    QCOMPARE(r.value(QStringLiteral("Pagato")), QStringLiteral("No"));
    QCOMPARE(r.value(QStringLiteral("File01")), QStringLiteral("libretto.pdf"));
    QCOMPARE(r.value(QStringLiteral("Note")), QStringLiteral("riga 1\nriga 2"));
    QCOMPARE(r.value(QStringLiteral("Libero")), QString());
    // The window keeps the blanks as typed.
    QCOMPARE(ControlText(w, QStringLiteral("txtCognome")), QStringLiteral("  Bianchi Mario Luigi Giuseppe  "));

    const QByteArray image = recordLayout().encode(r);
    // The 28-character name is cut to its 20-byte width, so the length byte is 20 and the kept
    // text ends in a blank.
    QCOMPARE(image.at(0), char(20));  // cut to the field's width on saving
    QCOMPARE(image.mid(1, 20), QByteArray("Bianchi Mario Luigi "));
    // Cognome takes bytes 0 to 20 and ProvRes's length byte plus two bytes fill 21 to 23, so
    // Pagato's length byte is at 24, followed by its two characters.
    QCOMPARE(image.mid(24, 3), QByteArray("\x02No", 3));

    ControlAs<QCheckBox>(w, QStringLiteral("chkPagato"))->setChecked(true);
    r = CollectRecord(w, recordLayout());
    QCOMPARE(r.value(QStringLiteral("Pagato")), QStringLiteral("S\u00EC"));
    // "Sì" is stored one byte per character, so ì becomes the single byte 0xEC after the length
    // byte 2.
    QCOMPARE(recordLayout().encode(r).mid(24, 3), QByteArray("\x02S\xEC", 3));

    // Collect then show gives the same screen back, trimmed.
    const auto other = recordWindow();
    ShowRecord(other.get(), r);
    // Showing the collected record in a fresh window and collecting again gives the same values,
    // since both directions trim.
    QCOMPARE(CollectRecord(other.get(), recordLayout()).values(), r.values());

    // A box with texts of its own stores them instead of "Sì"/"No".
    auto* box = ControlAs<QCheckBox>(w, QStringLiteral("chkPagato"));
    SetFlagTexts(box, QStringLiteral("Deposito"), QStringLiteral("Montato"));
    QCOMPARE(CollectRecord(w, recordLayout()).value(QStringLiteral("Pagato")), QStringLiteral("Deposito"));
    box->setChecked(false);
    QCOMPARE(CollectRecord(w, recordLayout()).value(QStringLiteral("Pagato")), QStringLiteral("Montato"));
}

// A missing name gives a null control, an empty text and false from SetControlText. FieldControl
// finds a control under any prefix, ControlAs gives null on a type mismatch, and a null window
// gives null.
void TestFieldRules::controlLookups()
{
    const auto window = recordWindow();
    QWidget* w = window.get();
    QVERIFY(!Control(w, QStringLiteral("txtNessuno")));
    QCOMPARE(ControlText(w, QStringLiteral("txtNessuno")), QString());
    QVERIFY(!SetControlText(w, QStringLiteral("txtNessuno"), QStringLiteral("x")));
    QVERIFY(SetControlText(w, QStringLiteral("txtCognome"), QStringLiteral("Verdi")));
    QCOMPARE(ControlText(w, QStringLiteral("txtCognome")), QStringLiteral("Verdi"));
    QCOMPARE(FieldControl(w, QStringLiteral("Pagato")), Control(w, QStringLiteral("chkPagato")));
    QCOMPARE(FieldControl(w, QStringLiteral("Note")), Control(w, QStringLiteral("memNote")));
    QVERIFY(!FieldControl(w, QStringLiteral("Libero")));
    QVERIFY(!ControlAs<QCheckBox>(w, QStringLiteral("txtCognome")));
    QVERIFY(!Control(nullptr, QStringLiteral("txtCognome")));
}

// Windows are built lazily: add stores a factory, and only the first get calls it; later gets
// return the same widget.
void TestFieldRules::registryCreatesOnFirstGet()
{
    int created = 0;
    windows().add(QStringLiteral("TfrmClienti"), [&created] {
        ++created;
        auto* w = new QWidget;
        w->setObjectName(QStringLiteral("frmClienti"));
        return w;
    });
    QVERIFY(windows().has(QStringLiteral("TfrmClienti")));
    QVERIFY(!windows().isCreated(QStringLiteral("TfrmClienti")));
    QCOMPARE(created, 0);  // nothing is built before it is asked for
    QWidget* first = windows().get(QStringLiteral("TfrmClienti"));
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("frmClienti"));
    QCOMPARE(windows().get(QStringLiteral("TfrmClienti")), first);
    QCOMPARE(created, 1);
    QVERIFY(windows().isCreated(QStringLiteral("TfrmClienti")));
    // A name that was never added gives null and is not counted by has.
    QVERIFY(!windows().get(QStringLiteral("TfrmSconosciuto")));
    QVERIFY(!windows().has(QStringLiteral("TfrmSconosciuto")));
}

void TestFieldRules::registryStandInsAndNamespacedClasses()
{
    int created = 0;
    windows().add(QStringLiteral("TfrmFornitori"), [&created] {
        ++created;
        return new QWidget;
    });
    auto* standIn = new QWidget;
    // put hands the registry an existing window under a name already added; get then returns it
    // and the factory is never called.
    windows().put(QStringLiteral("TfrmFornitori"), standIn);
    QCOMPARE(windows().get(QStringLiteral("TfrmFornitori")), standIn);
    QCOMPARE(created, 0);

    // Registered by meta-object name, asked for by bare name, and the other way round.
    windows().add(QString::fromLatin1(TfrmProva::staticMetaObject.className()), [] { return new TfrmProva; });
    auto* prova = windows().get<TfrmProva>();
    QVERIFY(prova);
    QCOMPARE(windows().get(QStringLiteral("TfrmProva")), static_cast<QWidget*>(prova));
    QVERIFY(windows().has(QStringLiteral("TfrmProva")));

    // After clear, a window put under the bare name must still be found by the typed get.
    windows().clear();
    auto* stand = new TfrmProva;
    windows().put(QStringLiteral("TfrmProva"), stand);
    QCOMPARE(windows().get<TfrmProva>(), stand);
}

// ShowInstead shows the named window and hides the calling one; if the named window cannot be
// found, the caller stays visible.
void TestFieldRules::showInstead()
{
    auto* menu = new QWidget;
    auto* clienti = new QWidget;
    windows().put(QStringLiteral("TfrmAvvio"), menu);
    windows().put(QStringLiteral("TfrmClienti"), clienti);
    menu->show();
    ShowInstead(QStringLiteral("TfrmClienti"), menu);
    QVERIFY(clienti->isVisible());
    QVERIFY(!menu->isVisible());
    ShowInstead(QStringLiteral("TfrmAvvio"), clienti);
    QVERIFY(menu->isVisible());
    QVERIFY(!clienti->isVisible());
    // A window that cannot be had leaves the asking one on screen.
    ShowInstead(QStringLiteral("TfrmSconosciuto"), menu);
    QVERIFY(menu->isVisible());
}

// Each row has a tag, the trim and case flags of the rule, and the expected target, with 0 for no
// match.
void TestFieldRules::resolveTag_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("target");  // 0: no row
    QTest::newRow("exact tag") << "lavoro" << true << true << 2;
    QTest::newRow("trimmed") << "  clienti\t" << true << true << 1;
    QTest::newRow("trimmed with line break") << "preventivi_pb\r\n" << true << true << 3;
    QTest::newRow("case-sensitive") << "Lavoro" << true << true << 0;
    QTest::newRow("unknown tag") << "fatture" << true << true << 0;
    QTest::newRow("empty tag") << "" << true << true << 0;
    QTest::newRow("prefix is no match") << "lavor" << true << true << 0;
    // Trimming removes blanks, tabs and line breaks but not a no-break space, so this tag matches
    // nothing.
    QTest::newRow("no-break space is not trimmed") << "lavoro\u00A0" << true << true << 0;
    QTest::newRow("case-insensitive rule") << "LAVORO" << true << false << 2;
    QTest::newRow("case-insensitive rule trims too") << " Clienti " << true << false << 1;
    QTest::newRow("untrimmed rule refuses blanks") << " lavoro" << false << true << 0;
    QTest::newRow("untrimmed rule exact tag") << "lavoro" << false << true << 2;
}

void TestFieldRules::resolveTag()
{
    QFETCH(QString, tag);
    QFETCH(bool, trim);
    QFETCH(bool, caseSensitive);
    QFETCH(int, target);
    // Builds the rule from the two columns; only whole, equal tags match, so prefixes never do.
    const TagRule rule{trim, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive};
    const TagRow* row = ResolveTag(tag, kTags, rule);
    QCOMPARE(row ? row->target : 0, target);
    // The array and span overloads must return the same pointer into kTags, or both null.
    const TagRow* viaSpan = ResolveTag(tag, std::span<const TagRow>(kTags), rule);
    QCOMPARE(viaSpan, row);
}

// Creates the application object the widget tests need and runs every private slot of
// TestFieldRules in declaration order.
QTEST_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
