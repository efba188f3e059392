#pragma once
// A user's sessions with a record editor, shared by the tests of every
// section built on RecordEditor. A test describes its editor once (how to
// make it, its archive, a sample record with where each field lands on disk,
// its typing rules) and derives from EditorTests, which runs every session
// on it; the derived class adds the section's own cases.
#include "designs/recordeditor.h"
#include "recordingseam.h"

#include <QByteArray>
#include <QObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>

namespace motrivo::test {

// A record image built byte by byte, independent of the layout codec:
// zeros, then at each offset a length byte and the Windows-1252 text.
QByteArray RecordImage(int size, const QList<std::pair<int, QByteArray>>& fields);
// An archive of `count` priced documents numbered from 1, each with these
// header fields and thirty full lines: the archives the benchmarks browse.
// Each number is followed by numberSuffix (the invoice's "/2026").
QByteArray DocumentArchive(const RecordLayout& layout, int count,
                           const QList<std::pair<const char*, const char*>>& header,
                           const QString& numberSuffix = {});
// The stored text of the field whose length byte sits at offset.
QByteArray StoredField(const QByteArray& record, int offset);
// The pointer entering a control, as the status hints see it.
void PointerEnters(QWidget* control);
QWidget* FocusedControl();

class EditorSession;

// An editor as the shared sessions see it, written with designated
// initialisers; the offsets are those of each field's length byte, named
// in the test's own enum.
struct EditorProfile {
    struct Entry {
        QString control;
        QString typed;
        int offset = 0;
        QByteArray stored;  // what the archive holds after a save
    };
    // The Yes/No check box and the field it is stored in.
    struct Flag {
        QString control;
        int offset = 0;
    };
    struct Required {
        QString control;
        QString message;
        QString filled = QStringLiteral("1");  // what the user then puts in it
    };
    struct Typing {
        const char* name = nullptr;  // what the case shows
        QString control;
        QString typed;
        QString shown;
    };
    // A text pasted over a field of the typed sample, then Salva clicked
    // while the field still has the focus.
    struct PastedSave {
        const char* name = nullptr;  // what the case shows
        QString control;
        QString pasted;
        QString left;  // the field's text after the save, as leaving it makes it
        // The warning of a save that stores nothing ("warning: ..."), the
        // focus left on the field; empty: the record is appended.
        QString refused = {};
        QList<std::pair<int, QByteArray>> stored = {};  // fields of the appended record
    };

    std::function<RecordEditor*()> make = {};
    // What the user does each time the window is shown before a record can
    // be typed (a start panel: the year to open); none: nothing.
    std::function<void(EditorSession&)> open = {};
    QString form = {};  // objectName of the window
    QString caption = {};
    QStringList commandColumn = {};  // top to bottom
    QString archive = {};            // file name in the program folder
    int recordSize = 0;
    QStringList chain = {};    // the Enter chain, first field first
    QList<Entry> sample = {};  // a record as a user types it
    std::optional<Flag> flag = {};
    std::optional<int> attachmentOffset = {};  // File01; none: the editor keeps no attachments
    // Fields a save writes besides those typed (a date composed from its
    // parts, a blank cost written as "0,00"), as both sample saves store them.
    QList<std::pair<int, QByteArray>> composed = {};
    // Fields a duplicate empties (to their blank text), each with what the
    // user chooses again before saving the copy.
    QList<std::pair<QString, QString>> resetByDuplicate = {};
    QString appended = {};  // the information of a save that appends; empty: MsgRecordInserted
    // Fields every fixture record holds besides the first two sample fields,
    // so that a record loaded from the fixture can be saved again.
    QList<std::pair<int, QByteArray>> fixtureFields = {};
    QList<Required> required = {};  // in the order the save tests them
    // The kind of box that tells the archive cannot be opened.
    MessageKind accessBox = MessageKind::Error;
    // The section's own controls and their status hints, and shared
    // commands whose hint the section words otherwise.
    QList<std::pair<QString, QString>> hints = {};
    // Captions of the section's own commands not in the shared table, or
    // worded otherwise there.
    QList<std::pair<QString, QString>> captions = {};
    QStringList unlimited = {};                     // edits without a maximum length
    // Fields where Enter opens a dialog (a read-only date) instead of
    // moving the focus on.
    QStringList enterOpensDialog = {};
    QList<Typing> typing = {};  // keys swallowed and passed, case changes
    QList<PastedSave> pastedSaves = {};
    // Picture buttons outside the command column (a start panel's), which take no focus.
    QStringList pictures = {};
    // The field the fiscal-code button btnCodFisc checks; empty: no such button.
    QString fiscalCodeField = {};
    QString helpTitle = {};
    int helpParagraphs = 0;
};

// One editor on its own program folder and recording seam, shown and active.
class EditorSession {
public:
    explicit EditorSession(const EditorProfile& profile);
    // Fails the test when it ends with part of the seam's script unused.
    ~EditorSession();

    RecordEditor* editor() const { return m_editor.get(); }
    // Does what the profile asks each time the window has been shown.
    void opened();
    RecordingSeam* seam() const { return m_seam; }
    QString archivePath() const;
    QString text(const QString& control) const;
    // Field `offset` of record `number` as the archive holds it.
    QByteArray stored(int number, int offset) const;
    // Clicks a control of the editor as Click does.
    bool click(const QString& control, std::source_location where = std::source_location::current());
    // The last message as "kind: text", or "" when none was shown since the last call.
    QString takeMessage();
    // A three-record archive: record n holds "<first field>n" in the first
    // sample field, the flag of row n of flags and an attachment on record 2.
    void writeFixture(const QStringList& flags = {QStringLiteral("No"), QStringLiteral("S\u00EC"), QStringLiteral("No")});

    const EditorProfile& profile;

private:
    QTemporaryDir m_dir;
    RecordingSeam* m_seam;
    std::unique_ptr<RecordEditor> m_editor;
    qsizetype m_seen = 0;
};

// Fills a field as the user would: typed (over what a blank record put
// there, "0,00"), chosen from a combo's list when the text is one of its
// items, or, in a read-only field, written as the dialog that serves it
// writes it.
void Fill(EditorSession& s, const QString& control, const QString& text);
// Puts text into an edit or a combo's edit, at the cursor, through its
// context menu's paste, which no key rule sees.
void Paste(EditorSession& s, const QString& control, const QString& text);
// The text a control holds on a blank record.
QString BlankText(const RecordEditor* editor, const QString& control);

// Clicks a command that opens a dialog and reads the dialog as the user
// sees it: its objectName first, then the text of each named control.
QStringList ClickAndReadDialog(EditorSession& session, const QString& command, const QStringList& controls);
// The names of the command column, top to bottom, and of the arrow strip.
QStringList CommandColumn(const RecordEditor* editor);
// The controls that Tab visits from the first field of the Enter chain,
// that one first, until the focus comes back to it (or count controls).
QStringList TabWalk(EditorSession& session, int count);
QStringList ArrowStrip(const RecordEditor* editor);

// The sessions every record editor passes, as Qt Test functions.
class EditorTests : public QObject {
    Q_OBJECT
public:
    explicit EditorTests(const EditorProfile& profile) : m_profile(profile) {}

protected:
    const EditorProfile& m_profile;

private slots:
    void windowAndCommandColumn();
    void saveAppendsThenOverwrites();
    void navigation();
    void emptyArchive();
    void duplicate();
    void requiredFieldsInOrder();
    void archiveRefusedChangesNothing();
    void partialTailIsSkippedAndAppendedAfter();
    void flagOtherThanYesUnticks();
    void failedReadKeepsWindow();
    void closeAndReopenStartsEmpty();
    void enterChainAndFocusFrames();
    void maxLengthsFromLayout();
    void statusHints();
    void openingTextStaysUnderAStillPointer();
    void commandsShowTheirCaptions();
    void buttonsTakeTheFocusCommandsDoNot();
    void everyButtonHasAReceiver();
    void help();
    void typing_data();
    void typing();
    void pastedThenSaved_data();
    void pastedThenSaved();
    void fiscalCodeButton_data();
    void fiscalCodeButton();
};

}  // namespace motrivo::test
