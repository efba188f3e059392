// The editor parts without a window: the arrows' navigation rule on every
// position and archive size that behaves differently, and the check that a
// table's controls name fields of its record.
#include "common/recordeditor.h"

#include <QTest>

using namespace motrivo;

namespace {

// The File field carries a third value of 3, and the asserts below accept lblFile03 but reject
// lblFile04 and a bare lblFile, so its controls must end in a number within that count.
constexpr std::array<FieldSpec, 3> kLayout = {{{"Codice", 30}, {"Note", 250}, {"File", 250, 3}}};

// These run at compile time, so a control name that stops matching the layout breaks the build
// instead of a test run.
static_assert(EditorChecks::NamesField("txtCodice", kLayout));
static_assert(EditorChecks::NamesField("lblFile03", kLayout));
static_assert(!EditorChecks::NamesField("lblFile04", kLayout), "a repeat beyond the layout's");
static_assert(!EditorChecks::NamesField("lblFile", kLayout), "a repeated field without its number");
// A name must contain a whole field name: a prefix followed by a truncated field, or by no field
// at all, is rejected.
static_assert(!EditorChecks::NamesField("txtCodic", kLayout), "a typo");
static_assert(!EditorChecks::NamesField("txt", kLayout));

// The frame holds txtCodice and txtNote, split by NextLine; the buttons differ only in the field
// they stand beside, and txtAltro is not in the frame.
constexpr EditorField kFields[] = {{"txtCodice", "Codice:"}, NextLine, {"txtNote", "Note:"}};
constexpr EditorButton kBesideNote[] = {{.name = "btnA", .beside = "txtNote"}};
constexpr EditorButton kBesideNothing[] = {{.name = "btnA", .beside = "txtAltro"}};
constexpr EditorFrame kGood[] = {{"a", kFields, kBesideNote}};
constexpr EditorFrame kLostButton[] = {{"a", kFields, kBesideNothing}};
constexpr RequiredField kRequired[] = {{"txtNote", "!"}};
constexpr RequiredField kRequiredTypo[] = {{"txtNota", "!"}};
constexpr HiddenField kHidden[] = {{"lblFile01", false}};
// Only the button's neighbour changes between the first two calls, and only the required field's
// name between the first and third, so each failure pins down one check. lblFile01 stays within
// File's repeats.
static_assert(ControlsNameFields(kGood, kRequired, kHidden, kLayout));
static_assert(!ControlsNameFields(kLostButton, kRequired, kHidden, kLayout), "a button beside no field of its frame");
static_assert(!ControlsNameFields(kGood, kRequiredTypo, kHidden, kLayout), "a required field the record lacks");

}  // namespace

// Registering Step with the meta-type system lets it fill a QTest data column.
Q_DECLARE_METATYPE(motrivo::Step)

class TestEditorParts : public QObject {
    Q_OBJECT

private slots:
    // A position of 0 stands for a new record and a read of 0 for no record read. For example,
    // Next from 0 with count 3 reads record 1, and Previous from 0 also reads 1, not 3. A position
    // past the count, such as 5 of 3, reads nothing.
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
        // At position 1, Previous stops silently before the count is looked at: archiveEmpty stays
        // false even though the count is 0.
        QTest::newRow("previous at the first of an emptied archive: silent")
            << Step::Previous << 1 << 0 << 0 << false << false;
        // On an empty archive every step reports the archive empty, but only Next also clears the
        // position.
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
        // The whole StepOutcome is compared, so an unexpected flag fails the row as much as a
        // wrong record.
        QCOMPARE(NavigationStep(step, position, count),
                 (StepOutcome{.read = read, .archiveEmpty = empty, .clearsPosition = clears}));
    }
};

QTEST_MAIN(TestEditorParts)
#include "tst_editorparts.moc"
