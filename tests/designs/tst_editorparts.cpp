// The editor parts without a window: the arrows' navigation rule on every
// position and archive size that behaves differently, the check that a
// table's controls name fields of its record, and the typing rules of one
// field acting together.
#include "designs/recordeditor.h"
#include "fixtures.h"

#include <QLineEdit>
#include <QTest>

using namespace motrivo;

namespace {

// The third field carries a third value, 3. The asserts below show its effect: lblFile01 to
// lblFile03 name that field, while lblFile04 and a bare lblFile do not.
constexpr std::array<FieldSpec, 3> kLayout = {{{"Codice", 30}, {"Note", 250}, {"File", 250, 3}}};

// These checks run at compile time, so a change to the naming rule breaks the build, not just a
// test run. After the prefix, the rest of the name must match a field exactly: "txtCodic" fails
// and a bare "txt" fails.
static_assert(EditorChecks::NamesField("txtCodice", kLayout));
static_assert(EditorChecks::NamesField("lblFile03", kLayout));
static_assert(!EditorChecks::NamesField("lblFile04", kLayout), "a repeat beyond the layout's");
static_assert(!EditorChecks::NamesField("lblFile", kLayout), "a repeated field without its number");
static_assert(!EditorChecks::NamesField("txtCodic", kLayout), "a typo");
static_assert(!EditorChecks::NamesField("txt", kLayout));

// NextLine sits between two controls in the frame's list, so it does not take the place of a
// field.
constexpr EditorField kFields[] = {{"txtCodice", "Codice:"}, NextLine, {"txtNote", "Note:"}};
constexpr EditorButton kBesideNote[] = {{.name = "btnA", .beside = "txtNote"}};
constexpr EditorButton kBesideNothing[] = {{.name = "btnA", .beside = "txtAltro"}};
constexpr EditorFrame kGood[] = {{"a", kFields, kBesideNote}};
constexpr EditorFrame kLostButton[] = {{"a", kFields, kBesideNothing}};
constexpr RequiredField kRequired[] = {{"txtNote", "!"}};
constexpr RequiredField kRequiredTypo[] = {{"txtNota", "!"}};
constexpr HiddenField kHidden[] = {{"lblFile01", false}};
// Each button's beside must name a field of its own frame, and each required or hidden entry must
// name a field of the record. A single wrong name is enough to make the whole check false.
static_assert(ControlsNameFields(kGood, kRequired, kHidden, kLayout));
static_assert(!ControlsNameFields(kLostButton, kRequired, kHidden, kLayout), "a button beside no field of its frame");
static_assert(!ControlsNameFields(kGood, kRequiredTypo, kHidden, kLayout), "a required field the record lacks");

}  // namespace

// This registration lets Step be used as the type of a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(motrivo::Step)

class TestEditorParts : public QObject {
    Q_OBJECT

private slots:
    // Position 0 stands for a new record, and read 0 means that no record is read. Next or
    // Previous from a new record reads record 1. Stepping past either end, including from a
    // position beyond a shortened archive (5 of 3), reads nothing. On an empty archive every step
    // reports the archive empty; only Next also clears the position.
    void navigation_data()
    {
        QTest::addColumn<Step>("step");
        QTest::addColumn<int>("position");  // 0: a new record
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("read");  // 0: none
        QTest::addColumn<bool>("empty");
        QTest::addColumn<bool>("clears");
        QTest::newRow("first") << Step::First << 2 << 3 << 1 << false << false;
        QTest::newRow("last") << Step::Last << 0 << 3 << 3 << false << false;
        QTest::newRow("next from a new record: the first") << Step::Next << 0 << 3 << 1 << false << false;
        QTest::newRow("next") << Step::Next << 1 << 3 << 2 << false << false;
        QTest::newRow("next at the last: silent") << Step::Next << 3 << 3 << 0 << false << false;
        QTest::newRow("next past a shortened archive: silent") << Step::Next << 5 << 3 << 0 << false << false;
        QTest::newRow("previous") << Step::Previous << 3 << 3 << 2 << false << false;
        QTest::newRow("previous from a new record: the first, not the last")
            << Step::Previous << 0 << 3 << 1 << false << false;
        QTest::newRow("previous at the first: silent") << Step::Previous << 1 << 3 << 0 << false << false;
        QTest::newRow("previous at the first of an emptied archive: silent")
            << Step::Previous << 1 << 0 << 0 << false << false;
        QTest::newRow("previous on an empty archive") << Step::Previous << 0 << 0 << 0 << true << false;
        QTest::newRow("first on an empty archive") << Step::First << 0 << 0 << 0 << true << false;
        QTest::newRow("last on an empty archive") << Step::Last << 2 << 0 << 0 << true << false;
        QTest::newRow("next on an empty archive empties the position") << Step::Next << 2 << 0 << 0 << true << true;
    }

    void navigation()
    {
        QFETCH(Step, step);
        QFETCH(int, position);
        QFETCH(int, count);
        QFETCH(int, read);
        QFETCH(bool, empty);
        QFETCH(bool, clears);
        // The whole outcome is compared at once, so all three members must match, including the
        // flags that the navigation rows leave false.
        QCOMPARE(NavigationStep(step, position, count),
                 (StepOutcome{.read = read, .archiveEmpty = empty, .clearsPosition = clears}));
    }

    // Upper-casing as typed and a limit on typing only, on one field: the
    // characters typed past the limit go and stay gone, whatever the order
    // the two rules run in; a longer text the program set stays whole.
    void typingLimitWithUpperCasing_data()
    {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The limit is 5. "ab12cdef" keeps its first five characters, "ab12c", which are
        // upper-cased to "AB12C". Blanks typed in " ab cd" never enter the field, so the field
        // shows "ABCD".
        QTest::newRow("typed past the limit") << QString() << "ab12cdef" << "AB12C";
        QTest::newRow("blanks trimmed as typed") << QString() << " ab cd" << "ABCD";
        // The program sets 11 characters, which is over the limit of 5. Because the limit is
        // TypingOnly, that text stays whole, but the typed "x" is still refused.
        QTest::newRow("program text longer than the limit") << "ROSSI MARIO" << "x" << "ROSSI MARIO";
    }

    void typingLimitWithUpperCasing()
    {
        QFETCH(QString, set);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QWidget window;
        const EditorField spec{.control = "txtTarga", .typing = TypingRule::UpperOnKey,
                               .limit = LengthLimit::TypingOnly};
        // The 5 is the typing limit that the rows rely on.
        FieldPart field(&window, spec, 5);
        field.edit()->setText(set);
        // Putting the cursor at the end makes the typed keys add to the text the program set.
        field.edit()->setCursorPosition(int(set.size()));
        window.show();
        test::TypeKeys(field.edit(), typed);
        QCOMPARE(field.edit()->text(), shown);
    }
};

QTEST_MAIN(TestEditorParts)
#include "tst_editorparts.moc"
