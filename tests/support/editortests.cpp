/*
 * Runs one shared set of checks against each record editor described by an EditorProfile: its
 * form, field offsets, sample entries, required fields, hints and captions. Each EditorTests slot
 * runs one Check function on the profile inside a fresh EditorSession, which installs a
 * RecordingSeam over a temporary folder, shows and activates the editor and runs the profile's
 * open hook. takeMessage() hands back only the messages recorded since its last call, as kind:
 * text lines. Archives are built and compared as raw bytes: RecordImage lays each field as a
 * length byte followed by its text, and StoredField reads one back the same way.
 */
#include "editortests.h"

#include "fixtures.h"

#include "ui/controls.h"
#include "ui/keyrules.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "core/text.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMetaMethod>
#include <QToolButton>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace motrivo::test {

// Zero bytes everywhere, then each field as a length byte at its offset followed by its text: {10,
// "Ab"} puts 2 at byte 10 and "Ab" at 11 and 12. Texts are not cut to any field width.
QByteArray RecordImage(int size, const QList<std::pair<int, QByteArray>>& fields)
{
    QByteArray bytes(size, '\0');
    for (const auto& [offset, text] : fields) {
        bytes[offset] = char(text.size());
        bytes.replace(offset + 1, text.size(), text);
    }
    return bytes;
}

// Every record shares the header fields and thirty identical detail rows; only NumFatt changes,
// counting from 1 with the suffix, so count 3 with suffix "/A" gives 1/A, 2/A and 3/A.
QByteArray DocumentArchive(const RecordLayout& layout, int count,
                           const QList<std::pair<const char*, const char*>>& header, const QString& numberSuffix)
{
    Record r(layout);
    for (const auto& [name, value] : header)
        r.set(QLatin1String(name), QString::fromUtf8(value));
    // Rows 1 to 30, named by TwoDigits(n): two parts at 12,50 make 25,00.
    for (int n = 1; n <= 30; ++n) {
        const QString nn = TwoDigits(n);
        r.set("Quant" + nn, "2");
        r.set("Desc" + nn, "Ricambio " + nn);
        r.set("Prezzo" + nn, "12,50");
        r.set("Importo" + nn, "25,00");
        r.set("Es" + nn, "No");
    }
    QByteArray bytes;
    bytes.reserve(qsizetype(count) * layout.size());
    for (int i = 1; i <= count; ++i) {
        r.set("NumFatt", QString::number(i) + numberSuffix);
        bytes += layout.encode(r);
    }
    return bytes;
}

QByteArray StoredField(const QByteArray& record, int offset)
{
    // The length byte is read as unsigned so a length above 127 does not turn negative.
    return record.mid(offset + 1, static_cast<unsigned char>(record.at(offset)));
}

// A bare Enter event sent straight to the control, the way a hover starts, without moving the real
// pointer.
void PointerEnters(QWidget* control)
{
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(control, &enter);
}

QWidget* FocusedControl()
{
    QWidget* w = QApplication::focusWidget();
    // An editable combo's focus sits on its inner line edit; giving back the combo lets callers
    // compare with Control(editor, name).
    if (w && qobject_cast<QComboBox*>(w->parentWidget()))
        return w->parentWidget();
    return w;
}

EditorSession::EditorSession(const EditorProfile& p)
    : profile(p)
{
    // The seam goes in over the session's temporary folder before the editor is made.
    m_seam = RecordingSeam::install(m_dir.path());
    m_editor.reset(profile.make());
    // The pointer rests away from the window, so no hint is touched by it.
    QCursor::setPos(-100, -100);
    m_editor->show();
    // Activation matters for the focus checks; a failure is only warned about so each test can
    // still report its own result.
    QApplication::setActiveWindow(m_editor.get());
    if (!QTest::qWaitForWindowActive(m_editor.get()))
        qWarning("the editor did not become active");
    opened();
}

// Runs after the first showing and again on each reopen, as in CheckCloseAndReopen.
void EditorSession::opened()
{
    if (profile.open)
        profile.open(*this);
}

EditorSession::~EditorSession()
{
    ExpectScriptUsed();
    // CheckCloseAndReopen registers a menu that lives on its stack and is gone before this
    // destructor runs; nulling the entry keeps the registry from holding it.
    windows().put(QStringLiteral("TfrmAvvio"), nullptr);
}

QString EditorSession::archivePath() const
{
    return m_seam->folder + profile.archive;
}

QByteArray EditorSession::stored(int number, int offset) const
{
    // Numbers count from 1: record 2 of size 500 is read from bytes 500 to 999, then its field at
    // offset.
    return StoredField(ReadFile(archivePath()).mid((number - 1) * profile.recordSize, profile.recordSize), offset);
}

// The text goes through the clipboard and the edit's paste, not key by key, so the paste path of
// the edit is what is exercised; a combo pastes into its line edit.
void Paste(EditorSession& s, const QString& control, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QWidget* w = Control(s.editor(), control);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (auto* combo = qobject_cast<QComboBox*>(w))
        edit = combo->lineEdit();
    w->setFocus();
    edit->paste();
}

QString EditorSession::text(const QString& control) const
{
    return ControlText(m_editor.get(), control);
}

bool EditorSession::click(const QString& control, std::source_location where)
{
    return Click(m_editor.get(), control, where);
}

QString EditorSession::takeMessage()
{
    QStringList shown;
    // Only the messages after m_seen; an empty string when none came since the last call, and two
    // new messages come out as two lines.
    for (qsizetype i = m_seen; i < m_seam->messages.size(); ++i)
        shown << KindName(m_seam->messages[i].kind) + QStringLiteral(": ") + m_seam->messages[i].text;
    m_seen = m_seam->messages.size();
    return shown.join(QStringLiteral("\n"));
}

// Three records: the first sample field Scheda1 to Scheda3, the second with two blanks around
// Campo 1 to Campo 3 so trimming shows, a flag from flags with missing entries empty, the fixed
// fixtureFields, and an attachment on record 2 only.
void EditorSession::writeFixture(const QStringList& flags)
{
    const EditorProfile::Entry& first = profile.sample.at(0);
    const EditorProfile::Entry& second = profile.sample.at(1);
    QByteArray file;
    for (int n = 1; n <= 3; ++n) {
        QList<std::pair<int, QByteArray>> fields = {
            {first.offset, "Scheda" + QByteArray::number(n)},
            {second.offset, "  Campo " + QByteArray::number(n) + "  "},
        };
        // The typed Sì is stored as the two bytes S and 0xEC; any other text goes through
        // toLatin1.
        if (profile.flag)
            fields.append({profile.flag->offset, flags.value(n - 1) == QStringLiteral("S\u00EC")
                                                     ? QByteArray("S\xEC")
                                                     : flags.value(n - 1).toLatin1()});
        fields.append(profile.fixtureFields);
        if (n == 2 && profile.attachmentOffset)
            fields.append({*profile.attachmentOffset, "doc2.pdf"});
        file += RecordImage(profile.recordSize, fields);
    }
    WriteFile(archivePath(), file);
}

QStringList ClickAndReadDialog(EditorSession& session, const QString& command, const QStringList& controls)
{
    QStringList seen;
    // Reads the dialog inside the hook, then rejects it: the list holds the dialog's objectName,
    // then each control's text in order.
    session.seam()->onModal([&](QDialog* d) {
        seen << d->objectName();
        for (const QString& c : controls)
            seen << ControlText(d, c);
        return int(QDialog::Rejected);
    });
    session.click(command);
    return seen;
}

namespace {

QStringList LaidOut(const QWidget* container)
{
    QStringList names;
    const QLayout* layout = container->layout();
    // Widgets in layout order; items with no widget, such as spacers, are skipped.
    for (int i = 0; i < layout->count(); ++i)
        if (const QWidget* w = layout->itemAt(i)->widget())
            names << w->objectName();
    return names;
}

// The messages as takeMessage() gives them.
QString Inserted(const EditorProfile& profile)
{
    return QStringLiteral("information: ") + (profile.appended.isEmpty() ? MsgRecordInserted : profile.appended);
}
QString Saved() { return QStringLiteral("information: ") + MsgChangesSaved; }
QString Empty() { return QStringLiteral("information: ") + MsgArchiveEmpty; }
QString Refused(const EditorProfile& profile)
{
    // The kind of box is the profile's accessBox.
    return KindName(profile.accessBox) + QStringLiteral(": ") + MsgArchiveAccess;
}

bool HasFlag(const EditorProfile& profile) { return profile.flag.has_value(); }
bool HasAttachments(const EditorProfile& profile) { return profile.attachmentOffset.has_value(); }

bool Ticked(const EditorSession& s)
{
    // Dereferences the flag, so callers check HasFlag first, as the !HasFlag(profile) || Ticked(s)
    // checks do.
    return ControlAs<QCheckBox>(s.editor(), s.profile.flag->control)->isChecked();
}

// Ticks or unticks the flag, when the editor has one.
void ClickFlag(EditorSession& s)
{
    if (HasFlag(s.profile))
        s.click(s.profile.flag->control);
}

}  // namespace

// The text of a control on a blank record.
QString BlankText(const RecordEditor* editor, const QString& control)
{
    // The first field of any frame bound to the control wins; a control in no frame gives an empty
    // text.
    for (const EditorFrame& frame : editor->config().frames)
        for (const EditorField& f : frame.fields)
            if (f.control && control == QLatin1String(f.control))
                return QString::fromUtf8(f.blank);
    return QString();
}

void Fill(EditorSession& s, const QString& control, const QString& text)
{
    // A value picked from the drop-down list, as a list-only combo needs.
    if (auto* combo = ControlAs<QComboBox>(s.editor(), control); combo && combo->findText(text) >= 0) {
        // setCurrentIndex, not typing, since a list-only combo takes only its items; the focus is
        // given first as a mouse click would.
        combo->setFocus(Qt::MouseFocusReason);
        combo->setCurrentIndex(combo->findText(text));
        return;
    }
    auto* edit = ControlAs<QLineEdit>(s.editor(), control);
    // A read-only edit ignores typing, so its text is set directly.
    if (edit && edit->isReadOnly()) {
        edit->setText(text);
        return;
    }
    // What a blank record puts in a field ("0,00") is selected and typed over.
    if (edit && !BlankText(s.editor(), control).isEmpty())
        edit->selectAll();
    // Otherwise keys are typed, so the edit's key rules apply.
    Type(s.editor(), control, text);
}

namespace {

void TypeSample(EditorSession& s)
{
    for (const EditorProfile::Entry& e : s.profile.sample)
        Fill(s, e.control, e.typed);
}


// The record a save of the typed sample must produce: each entry's stored bytes at its offset, the
// given flag bytes when the editor has a flag, and profile.composed.
QList<std::pair<int, QByteArray>> SampleImage(const EditorProfile& profile, const QByteArray& flag)
{
    QList<std::pair<int, QByteArray>> fields;
    for (const EditorProfile::Entry& e : profile.sample)
        fields.append({e.offset, e.stored});
    if (HasFlag(profile))
        fields.append({profile.flag->offset, flag});
    fields.append(profile.composed);
    return fields;
}

}  // namespace

QStringList CommandColumn(const RecordEditor* editor)
{
    return LaidOut(Control(editor, QStringLiteral("panControlli")));
}

QStringList ArrowStrip(const RecordEditor* editor)
{
    return LaidOut(Control(editor, QStringLiteral("shpFrecce")));
}

// Starts on the chain's first field and presses Tab until count controls are visited or the focus
// comes back to the first; the key goes to focusWidget(), a combo's inner edit, while the names
// come from FocusedControl().
QStringList TabWalk(EditorSession& session, int count)
{
    QWidget* first = Control(session.editor(), session.profile.chain.first());
    first->setFocus(Qt::OtherFocusReason);
    QStringList visited;
    for (QWidget* w = FocusedControl(); w && visited.size() < count; w = FocusedControl()) {
        visited << w->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (FocusedControl() == first)
            break;
    }
    return visited;
}

namespace {

// A first save appends the sample as record 1 with the flag ticked (stored as S and 0xEC);
// unticking and saving again rewrites record 1 in place with No, the file still one record long.
void CheckSaveAppendsThenOverwrites(const EditorProfile& profile)
{
    EditorSession s(profile);
    TypeSample(s);
    ClickFlag(s);
    QStringList typed;
    for (const EditorProfile::Entry& e : profile.sample)
        typed << s.text(e.control);
    s.click(QStringLiteral("cmdSalva"));
    QCOMPARE(s.takeMessage(), Inserted(profile));
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    // The whole record, byte for byte: every typed field at its offset, the
    // flag, and zeros everywhere else.
    QCOMPARE(ReadFile(s.archivePath()), RecordImage(profile.recordSize, SampleImage(profile, "S\xEC")));

    // The archive holds the fields trimmed; the window keeps them as typed.
    for (qsizetype i = 0; i < profile.sample.size(); ++i)
        QCOMPARE(s.text(profile.sample[i].control), typed[i]);

    ClickFlag(s);
    s.click(QStringLiteral("cmdSalva"));
    QCOMPARE(s.takeMessage(), Saved());
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QStringLiteral("1"));
    QCOMPARE(ReadFile(s.archivePath()), RecordImage(profile.recordSize, SampleImage(profile, "No")));
}

// writeFixture's three records walked with the arrows and commands in order, every step silent;
// cmdNuovo empties the position and first field.
void CheckNavigation(const EditorProfile& profile)
{
    EditorSession s(profile);
    s.writeFixture();
    const QString first = profile.sample.at(0).control;
    const QString second = profile.sample.at(1).control;
    const struct {
        const char* command;
        const char* position;
        const char* shown;  // first field
    } steps[] = {
        {"cmdAvanti", "1", "Scheda1"},    // from a new record: the first
        {"cmdAvanti", "2", "Scheda2"},
        {"cmdAvanti", "3", "Scheda3"},
        {"cmdAvanti", "3", "Scheda3"},    // at the last: silent
        {"cmdIndietro", "2", "Scheda2"},
        {"cmdIndietro", "1", "Scheda1"},
        {"cmdIndietro", "1", "Scheda1"},  // at the first: silent
        {"cmdUltimo", "3", "Scheda3"},
        {"cmdPrimo", "1", "Scheda1"},
        {"cmdNuovo", "", ""},
        {"cmdIndietro", "1", "Scheda1"},  // from a new record: the first, not the last
    };
    for (const auto& step : steps) {
        s.click(QLatin1String(step.command));
        QCOMPARE(s.takeMessage(), QString());
        QCOMPARE(s.text(QStringLiteral("lblPosizione")), QLatin1String(step.position));
        QCOMPARE(s.text(first), QLatin1String(step.shown));
    }
    // Fields are shown trimmed; the attachments come with their record.
    QCOMPARE(s.text(second), QStringLiteral("Campo 1"));
    // Record 2 is the one writeFixture gives an attachment; record 3 has none, so lblFile01 must
    // empty rather than keep it.
    s.click(QStringLiteral("cmdAvanti"));
    if (HasAttachments(profile))
        QCOMPARE(s.text(QStringLiteral("lblFile01")), QStringLiteral("doc2.pdf"));
    QVERIFY(!HasFlag(profile) || Ticked(s));
    s.click(QStringLiteral("cmdAvanti"));
    if (HasAttachments(profile))
        QCOMPARE(s.text(QStringLiteral("lblFile01")), QString());
    QVERIFY(!HasFlag(profile) || !Ticked(s));
}

void CheckEmptyArchive(const EditorProfile& profile)
{
    EditorSession s(profile);
    QVERIFY(!QFile::exists(s.archivePath()));
    // With no archive file each arrow says the archive is empty and shows no position.
    for (const char* command : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro"}) {
        s.click(QLatin1String(command));
        QCOMPARE(s.takeMessage(), Empty());
        QCOMPARE(s.text(QStringLiteral("lblPosizione")), QString());
    }
    // A missing archive is created empty by the first command.
    QVERIFY(QFile::exists(s.archivePath()));
    // Created with zero bytes, not with a blank record.
    QCOMPARE(QFileInfo(s.archivePath()).size(), qint64(0));

    // Emptied under a loaded record: Next forgets the position and keeps
    // the fields; Previous at record 1 stays silent.
    s.writeFixture();
    s.click(QStringLiteral("cmdPrimo"));
    // Record 1 stays loaded while the file is cut to zero bytes.
    WriteFile(s.archivePath(), QByteArray());
    // Previous at record 1 has nowhere to go and says nothing; Next must read the file and finds
    // it empty.
    s.click(QStringLiteral("cmdIndietro"));
    QCOMPARE(s.takeMessage(), QString());
    s.click(QStringLiteral("cmdAvanti"));
    QCOMPARE(s.takeMessage(), Empty());
    // The position goes but the loaded fields stay.
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QString());
    QCOMPARE(s.text(profile.sample.at(0).control), QStringLiteral("Scheda1"));
}

void CheckDuplicate(const EditorProfile& profile)
{
    EditorSession s(profile);
    TypeSample(s);
    // Before any record is loaded duplicating only warns, keeps the typed text and writes nothing.
    s.click(QStringLiteral("cmdDuplica"));
    QCOMPARE(s.takeMessage(), QStringLiteral("warning: ") + MsgDuplicateNeedsSave);
    QCOMPARE(s.text(profile.sample.at(0).control), profile.sample.at(0).typed);
    QVERIFY(!QFile::exists(s.archivePath()));

    s.writeFixture();
    s.click(QStringLiteral("cmdPrimo"));
    s.click(QStringLiteral("cmdAvanti"));
    const QByteArray before = ReadFile(s.archivePath());
    // Record 2 is duplicated: position and attachment go, the fields and flag stay, the focus goes
    // to the first field, and each resetByDuplicate field is back to its blank text before it gets
    // its chosen value.
    s.click(QStringLiteral("cmdDuplica"));
    QCOMPARE(s.takeMessage(), QStringLiteral("information: ") + MsgDuplicateReady);
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QString());
    QCOMPARE(s.text(QStringLiteral("lblFile01")), QString());
    QCOMPARE(s.text(profile.sample.at(0).control), QStringLiteral("Scheda2"));
    QVERIFY(!HasFlag(profile) || Ticked(s));
    QCOMPARE(FocusedControl(), Control(s.editor(), profile.chain.first()));
    for (const auto& [control, chosen] : profile.resetByDuplicate) {
        QCOMPARE(s.text(control), BlankText(s.editor(), control));
        Fill(s, control, chosen);
    }

    s.click(QStringLiteral("cmdSalva"));
    QCOMPARE(s.takeMessage(), Inserted(profile));
    // The copy is appended as record 4, the first three untouched: with a 500-byte record the file
    // grows from 1500 to 2000 bytes.
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QStringLiteral("4"));
    const QByteArray after = ReadFile(s.archivePath());
    const int r = profile.recordSize;
    QCOMPARE(after.size(), 4 * r);
    QCOMPARE(after.left(3 * r), before);
    const QByteArray copy = after.mid(3 * r);
    QCOMPARE(StoredField(copy, profile.sample.at(0).offset), QByteArray("Scheda2"));
    // The fixture stored two blanks around Campo 2; the copy holds it trimmed.
    QCOMPARE(StoredField(copy, profile.sample.at(1).offset), QByteArray("Campo 2"));
    if (HasFlag(profile))
        QCOMPARE(StoredField(copy, profile.flag->offset), QByteArray("S\xEC"));
    // Attachments are not carried into the copy.
    if (HasAttachments(profile))
        QCOMPARE(StoredField(copy, *profile.attachmentOffset), QByteArray());
}

void CheckRequiredFields(const EditorProfile& profile)
{
    EditorSession s(profile);
    // Fields that a blank record fills ("0,00") are emptied first.
    for (const EditorProfile::Required& r : profile.required)
        SetControlText(s.editor(), r.control, QString());
    // Blanks alone do not fill a field.
    Type(s.editor(), profile.required.first().control, QStringLiteral("   "));
    // Required fields are checked in profile order: each save names the first still missing, puts
    // the focus on it and creates no archive, then the test fills it and saves again.
    for (const EditorProfile::Required& missing : profile.required) {
        s.click(QStringLiteral("cmdSalva"));
        QCOMPARE(s.takeMessage(), QStringLiteral("warning: ") + missing.message);
        QCOMPARE(FocusedControl(), Control(s.editor(), missing.control));
        QVERIFY(!QFile::exists(s.archivePath()));
        Fill(s, missing.control, missing.filled);
    }
    s.click(QStringLiteral("cmdSalva"));
    QCOMPARE(s.takeMessage(), Inserted(profile));
}

void CheckArchiveRefused(const EditorProfile& profile)
{
    EditorSession s(profile);
    // A folder standing where the archive must be: it cannot be opened.
    QVERIFY(QDir().mkpath(s.archivePath()));
    TypeSample(s);
    // A position and an attachment are set by hand so each refused command can be seen leaving
    // them as they were.
    SetControlText(s.editor(), QStringLiteral("lblPosizione"), QStringLiteral("2"));
    const QString attachment = HasAttachments(profile) ? QStringLiteral("a.pdf") : QString();
    SetControlText(s.editor(), QStringLiteral("lblFile01"), attachment);
    for (const char* command : {"cmdPrimo", "cmdUltimo", "cmdAvanti", "cmdIndietro", "cmdSalva", "cmdDuplica"}) {
        s.click(QLatin1String(command));
        QCOMPARE(s.takeMessage(), Refused(profile));
        QCOMPARE(s.text(QStringLiteral("lblPosizione")), QStringLiteral("2"));
        QCOMPARE(s.text(QStringLiteral("lblFile01")), attachment);
        // Only emptiness is compared, since an edit may reshape what was typed.
        for (const EditorProfile::Entry& e : profile.sample)
            QCOMPARE(s.text(e.control).isEmpty(), e.typed.isEmpty());
    }
    // A new record cannot be appended either.
    s.click(QStringLiteral("cmdNuovo"));
    TypeSample(s);
    s.click(QStringLiteral("cmdSalva"));
    QCOMPARE(s.takeMessage(), Refused(profile));
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QString());
}

void CheckPartialTail(const EditorProfile& profile)
{
    EditorSession s(profile);
    s.writeFixture();
    QFile file(s.archivePath());
    QVERIFY(file.open(QIODevice::Append));
    // A tail of 100 bytes after the three records, which no command may show as a record.
    file.write(QByteArray(100, 'Z'));
    file.close();

    s.click(QStringLiteral("cmdUltimo"));
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    QCOMPARE(s.text(profile.sample.at(0).control), QStringLiteral("Scheda3"));

    s.click(QStringLiteral("cmdNuovo"));
    TypeSample(s);
    s.click(QStringLiteral("cmdSalva"));
    QCOMPARE(s.takeMessage(), Inserted(profile));
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QStringLiteral("4"));
    const QByteArray bytes = ReadFile(s.archivePath());
    // The new record starts at 3 × recordSize, over the tail: with 300-byte records a 1000-byte
    // file becomes 1200 bytes, not 1300; its flag, never ticked, is stored as No.
    QCOMPARE(bytes.size(), 4 * profile.recordSize);
    QCOMPARE(bytes.mid(3 * profile.recordSize), RecordImage(profile.recordSize, SampleImage(profile, "No")));
}

void CheckFlagRule(const EditorProfile& profile)
{
    if (!HasFlag(profile))
        return;
    EditorSession s(profile);
    s.writeFixture({QStringLiteral("S\u00EC"), QStringLiteral("X"), QString()});
    s.click(QStringLiteral("cmdPrimo"));
    QVERIFY(Ticked(s));
    // Neither "Sì" nor "No": the box does not keep the previous record's tick.
    s.click(QStringLiteral("cmdAvanti"));
    QVERIFY(!Ticked(s));
    // Record 1 is loaded first so the box is ticked when record 3's blank flag comes in.
    s.click(QStringLiteral("cmdPrimo"));
    s.click(QStringLiteral("cmdUltimo"));
    QVERIFY(!Ticked(s));
}

void CheckFailedReadKeepsWindow(const EditorProfile& profile)
{
    EditorSession s(profile);
    s.writeFixture();
    s.click(QStringLiteral("cmdUltimo"));
    // Another copy of the program cut the archive to its first record.
    WriteFile(s.archivePath(), ReadFile(s.archivePath()).left(profile.recordSize));
    // Previous from record 3 needs record 2, past the cut file's end: the read fails and record 3
    // stays on screen with its position.
    s.click(QStringLiteral("cmdIndietro"));
    QCOMPARE(s.takeMessage(), Refused(profile));
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QStringLiteral("3"));
    QCOMPARE(s.text(profile.sample.at(0).control), QStringLiteral("Scheda3"));
    QCOMPARE(s.text(profile.sample.at(1).control), QStringLiteral("Campo 3"));
}

void CheckCloseAndReopen(const EditorProfile& profile)
{
    EditorSession s(profile);
    // A plain widget registered as TfrmAvvio so closing the editor has a menu to show again.
    QWidget menu;
    windows().put(QStringLiteral("TfrmAvvio"), &menu);
    s.writeFixture();
    s.click(QStringLiteral("cmdPrimo"));
    s.click(QStringLiteral("cmdAvanti"));
    // An unsaved change, dropped by closing without any question.
    Type(s.editor(), profile.sample.at(0).control, QStringLiteral("Z"));

    s.click(QStringLiteral("cmdEsci"));
    QVERIFY(!s.editor()->isVisible());
    QVERIFY(menu.isVisible());
    QCOMPARE(s.takeMessage(), QString());

    // Reopened: shown, activated and the open hook run again, as the session's constructor does.
    menu.hide();
    s.editor()->show();
    QApplication::setActiveWindow(s.editor());
    QVERIFY(QTest::qWaitForWindowActive(s.editor()));
    s.opened();
    for (const QString& field : profile.chain)
        QCOMPARE(s.text(field), BlankText(s.editor(), field));
    QVERIFY(!HasFlag(profile) || !Ticked(s));
    QCOMPARE(s.text(QStringLiteral("lblFile01")), QString());
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QString());
    QCOMPARE(FocusedControl(), Control(s.editor(), profile.chain.first()));
    // The archive is untouched by closing.
    QCOMPARE(StoredField(ReadFile(s.archivePath()).mid(profile.recordSize), profile.sample.at(0).offset),
             QByteArray("Scheda2"));

    // The title-bar close box does the same.
    s.click(QStringLiteral("cmdUltimo"));
    s.editor()->close();
    QVERIFY(menu.isVisible());
    s.editor()->show();
    s.opened();
    QCOMPARE(s.text(QStringLiteral("lblPosizione")), QString());
}

void CheckEnterChainAndFrames(const EditorProfile& profile)
{
    EditorSession s(profile);
    QCOMPARE(FocusedControl(), Control(s.editor(), profile.chain.first()));
    // Each Enter moves to the next chain field, the last wrapping to the first through the modulo;
    // the focused field's frame (FocusFrameName) is shown and hides once it is left.
    for (qsizetype i = 0; i < profile.chain.size(); ++i) {
        QWidget* field = Control(s.editor(), profile.chain[i]);
        QWidget* next = Control(s.editor(), profile.chain[(i + 1) % profile.chain.size()]);
        QVERIFY2(field, qPrintable(profile.chain[i]));
        QCOMPARE(FocusedControl(), field);
        QVERIFY2(Control(s.editor(), FocusFrameName(field->objectName()))->isVisible(), qPrintable(profile.chain[i]));
        // Fields in enterOpensDialog open one dialog instead and keep the focus; the test moves
        // the focus on itself.
        if (profile.enterOpensDialog.contains(profile.chain[i])) {
            const qsizetype modals = s.seam()->modals.size();
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(s.seam()->modals.size(), modals + 1);
            QCOMPARE(FocusedControl(), field);
            next->setFocus();
            continue;
        }
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(FocusedControl(), next);
        // In a one-field chain next is the field itself, whose frame stays.
        if (next != field)
            QVERIFY(!Control(s.editor(), FocusFrameName(field->objectName()))->isVisible());
    }
    // Enter never saves.
    QVERIFY(!QFile::exists(s.archivePath()));
}

void CheckMaxLengths(const EditorProfile& profile)
{
    const QStringList& unlimited = profile.unlimited;
    EditorSession s(profile);
    const RecordLayout& layout = s.editor()->layout();
    int edits = 0;
    // Each layout field whose txt-named control is an edit of the chain must limit typing to the
    // field's width; unlimited ones keep QLineEdit's default of 32767.
    for (const Field& f : layout.fields()) {
        QWidget* w = Control(s.editor(), QStringLiteral("txt") + f.name);
        QLineEdit* edit = qobject_cast<QLineEdit*>(w);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            edit = combo->lineEdit();
        // A control outside the record that bears a field's name (a year to open) is not one of its edits.
        if (!edit || !profile.chain.contains(w->objectName()))
            continue;
        ++edits;
        const int expected = unlimited.contains(w->objectName()) ? QLineEdit().maxLength() : f.width;
        QVERIFY2(edit->maxLength() == expected, qPrintable(w->objectName()));
    }
    // Matching the chain's length means every chain field found a layout field of its name.
    QCOMPARE(edits, profile.chain.size());
}

void CheckCommandHints(const EditorProfile& profile)
{
    EditorSession s(profile);
    const QString panInfo = QStringLiteral("panInfo");
    QCOMPARE(s.text(panInfo), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    const char* const hints[][2] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdTrova", "Trova una scheda in archivio."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    };
    // A profile's own hint for a command replaces the common one and is checked in the later loop.
    const auto ownHint = [&](const char* name) {
        return std::any_of(profile.hints.begin(), profile.hints.end(),
                           [&](const auto& h) { return h.first == QLatin1String(name); });
    };
    for (const auto& h : hints) {
        if (ownHint(h[0]))
            continue;
        // Commands a section goes without (no preview, no PDF) are not there at all.
        if (!profile.commandColumn.contains(QLatin1String(h[0])) && !ArrowStrip(s.editor()).contains(QLatin1String(h[0]))) {
            QVERIFY2(!Control(s.editor(), QLatin1String(h[0])), h[0]);
            continue;
        }
        // Entering a command shows its hint; entering lblPosizione then clears it, ready for the
        // next command.
        PointerEnters(Control(s.editor(), QLatin1String(h[0])));
        QCOMPARE(s.text(panInfo), QString::fromUtf8(h[1]));
        // The background, the position and the status strip empty it.
        PointerEnters(Control(s.editor(), QStringLiteral("lblPosizione")));
        QCOMPARE(s.text(panInfo), QString());
    }
    for (const auto& [control, hint] : profile.hints) {
        PointerEnters(Control(s.editor(), control));
        QCOMPARE(s.text(panInfo), hint);
    }
    // The areas of the window, by their names: the pointer over any of them
    // empties the status text.
    const QStringList backgrounds = {profile.form, "panContainer", "shpContainer", "shpDecoro", "shpSezione01",
                                     "panControlli", "shpFrecce", "lblPosizione", "shpInfo", "panInfo"};
    for (const QString& background : backgrounds) {
        // Salva's hint is put up first each time, so an area that fails to empty the status text
        // shows.
        PointerEnters(Control(s.editor(), QStringLiteral("cmdSalva")));
        QWidget* area = Control(s.editor(), background);
        QVERIFY2(area, qPrintable(background));
        PointerEnters(area);
        QVERIFY2(s.text(panInfo).isEmpty(), qPrintable(background));
    }
    // Edits leave it as it is.
    PointerEnters(Control(s.editor(), QStringLiteral("cmdSalva")));
    PointerEnters(Control(s.editor(), profile.chain.first()));
    QCOMPARE(s.text(panInfo), QStringLiteral("Salva la scheda corrente in archivio."));
}

}  // namespace

void EditorTests::windowAndCommandColumn()
{
    // Built without a session: the name, title and layouts need no showing.
    std::unique_ptr<RecordEditor> editor(m_profile.make());
    QCOMPARE(editor->objectName(), m_profile.form);
    QCOMPARE(editor->windowTitle(), m_profile.caption);
    QCOMPARE(CommandColumn(editor.get()), m_profile.commandColumn);
    // The arrow strip is the same in every editor, with the position between the back and forward
    // pairs.
    QCOMPARE(ArrowStrip(editor.get()),
             QStringList({"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"}));
}

// Each Check function makes its own EditorSession from the profile.
void EditorTests::saveAppendsThenOverwrites() { CheckSaveAppendsThenOverwrites(m_profile); }
void EditorTests::navigation() { CheckNavigation(m_profile); }
void EditorTests::emptyArchive() { CheckEmptyArchive(m_profile); }
void EditorTests::duplicate() { CheckDuplicate(m_profile); }
void EditorTests::requiredFieldsInOrder() { CheckRequiredFields(m_profile); }
void EditorTests::archiveRefusedChangesNothing() { CheckArchiveRefused(m_profile); }
void EditorTests::partialTailIsSkippedAndAppendedAfter() { CheckPartialTail(m_profile); }
void EditorTests::flagOtherThanYesUnticks() { CheckFlagRule(m_profile); }
void EditorTests::failedReadKeepsWindow() { CheckFailedReadKeepsWindow(m_profile); }
void EditorTests::closeAndReopenStartsEmpty() { CheckCloseAndReopen(m_profile); }
void EditorTests::enterChainAndFocusFrames() { CheckEnterChainAndFrames(m_profile); }
void EditorTests::maxLengthsFromLayout() { CheckMaxLengths(m_profile); }
void EditorTests::statusHints() { CheckCommandHints(m_profile); }

void EditorTests::openingTextStaysUnderAStillPointer()
{
    EditorSession s(m_profile);
    const QString ready = QStringLiteral("Pronto per archiviare una nuova scheda...");
    QWidget* area = Control(s.editor(), QStringLiteral("shpContainer"));
    const QPoint spot(4, 4);
    // The spot must have no child, so the pointer rests on shpContainer itself.
    QVERIFY(!area->childAt(spot));
    // Opened from its tile: the window appears under a pointer that rests
    // over its background, and the desktop tells every widget under the
    // pointer that it entered.
    s.editor()->hide();
    const QPoint still = area->mapToGlobal(spot);
    QCursor::setPos(still);
    s.editor()->show();
    s.opened();
    // Enter goes to the area and each of its ancestors, as it would on a real showing.
    for (QWidget* w = area; w; w = w->parentWidget()) {
        QEnterEvent enter(w->mapFromGlobal(QPointF(still)), w->mapFromGlobal(QPointF(still)), QPointF(still));
        QApplication::sendEvent(w, &enter);
    }
    // Enter events alone leave the opening text in place.
    QCOMPARE(s.text(QStringLiteral("panInfo")), ready);
    // The pointer really moving over the background empties it.
    QTest::mouseMove(area, spot + QPoint(3, 3));
    QCOMPARE(s.text(QStringLiteral("panInfo")), QString());
}

namespace {

// The caption under or beside each command picture, by command.
const std::pair<const char*, const char*> kCaptions[] = {
    {"cmdNuovo", "Nuovo"},
    {"cmdDuplica", "Duplica"},
    {"cmdFile", "Allega file"},
    {"cmdAllega", "Allega file"},
    {"cmdSalva", "Salva"},
    {"cmdTrova", "Trova"},
    {"cmdAnteprima", "Anteprima"},
    {"cmdStampa", "Stampa"},
    {"cmdPDF", "Crea PDF"},
    {"cmdRicontatta", "Da ricontattare"},
    {"cmdWeb", "Cerca sul Web"},
    {"cmdSottoscorta", "Sottoscorta"},
    {"cmdScadenze", "In scadenza"},
    {"cmdScadute", "Scadute"},
    {"cmdCapitale", "Valore totale"},
    {"cmdDisponibili", "In vendita"},
    {"cmdImporta", "Importa dati"},
    {"cmdDaConfermare", "Da confermare"},
    {"cmdDaEffettuare", "Da effettuare"},
    {"cmdEffettuate", "Effettuate"},
    {"cmdEsporta", "Esporta archivio"},
    {"cmdGuida", "Guida"},
    {"cmdEsci", "Esci"},
};

}  // namespace

void EditorTests::commandsShowTheirCaptions()
{
    EditorSession s(m_profile);
    for (const QString& name : m_profile.commandColumn) {
        // A caption from the profile goes before the common table; a command in neither fails.
        const auto own = std::find_if(m_profile.captions.begin(), m_profile.captions.end(),
                                      [&](const auto& c) { return c.first == name; });
        const auto* found = std::find_if(std::begin(kCaptions), std::end(kCaptions),
                                         [&](const auto& c) { return name == QLatin1String(c.first); });
        QVERIFY2(own != m_profile.captions.end() || found != std::end(kCaptions), qPrintable(name));
        auto* command = ControlAs<QToolButton>(s.editor(), name);
        QVERIFY2(command && command->isVisible(), qPrintable(name));
        QCOMPARE(command->text(), own != m_profile.captions.end() ? own->second : QString::fromUtf8(found->second));
        // Caption and picture both, the caption whole.
        QVERIFY2(command->toolButtonStyle() == Qt::ToolButtonTextBesideIcon
                     || command->toolButtonStyle() == Qt::ToolButtonTextUnderIcon,
                 qPrintable(name));
        QVERIFY2(!command->icon().isNull(), qPrintable(name));
        // A button narrower than its size hint would cut its caption.
        QVERIFY2(command->width() >= command->sizeHint().width(), qPrintable(name));
    }
}

namespace {

// The editor's own buttons and pictures, without the inner parts of Qt's
// widgets (a calendar's month arrows), which are named "qt_...".
QList<QToolButton*> OwnButtons(const QWidget* editor)
{
    QList<QToolButton*> own = editor->findChildren<QToolButton*>();
    own.removeIf([](const QToolButton* b) { return b->objectName().startsWith(QLatin1String("qt_")); });
    return own;
}

}  // namespace

void EditorTests::buttonsTakeTheFocusCommandsDoNot()
{
    std::unique_ptr<RecordEditor> editor(m_profile.make());
    const QStringList pictures = CommandColumn(editor.get()) + ArrowStrip(editor.get()) + m_profile.pictures;
    for (QToolButton* b : OwnButtons(editor.get())) {
        const QString name = b->objectName();
        // Clicking a button leaves the field being typed in; clicking a
        // command picture or a small import picture does not.
        if (pictures.contains(name) || name.startsWith(QLatin1String("imp")))
            QVERIFY2(b->focusPolicy() == Qt::NoFocus, qPrintable(name));
        else
            QVERIFY2(b->focusPolicy() == Qt::ClickFocus, qPrintable(name));
    }
}

void EditorTests::everyButtonHasAReceiver()
{
    std::unique_ptr<RecordEditor> editor(m_profile.make());
    // The count of receivers is QObject's protected business: named here
    // through a class that makes it public, called on the button as a QObject.
    struct Probe : QObject {
        using QObject::isSignalConnected;
    };
    const auto connected = &Probe::isSignalConnected;
    const QMetaMethod clicked = QMetaMethod::fromSignal(&QAbstractButton::clicked);
    const QList<QToolButton*> buttons = OwnButtons(editor.get());
    // More than ten buttons, so the check cannot pass on an empty search.
    QVERIFY(buttons.size() > 10);
    // The member pointer, typed through Probe, is called on each button as a QObject for its
    // clicked signal.
    for (QToolButton* b : buttons)
        QVERIFY2((static_cast<QObject*>(b)->*connected)(clicked), qPrintable(b->objectName()));
}

void EditorTests::help()
{
    EditorSession s(m_profile);
    const QStringList seen = ClickAndReadDialog(s, QStringLiteral("cmdGuida"),
                                                {QStringLiteral("lblTitolo"), QStringLiteral("txtGuida")});
    // The dialog's name, the title and the text: three entries.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen[0], QStringLiteral("frmGuida"));
    QCOMPARE(seen[1], m_profile.helpTitle);
    // Paragraphs are separated by an empty line.
    QCOMPARE(seen[2].split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts).size(),
             m_profile.helpParagraphs);
}

void EditorTests::typing_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // One row per typing case of the profile, named by the case.
    for (const EditorProfile::Typing& t : m_profile.typing)
        QTest::newRow(t.name) << t.control << t.typed << t.shown;
}

void EditorTests::typing()
{
    QFETCH(QString, control);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    EditorSession s(m_profile);
    // Fill types through the key rules, or picks from a combo, and the shown text is what the
    // field keeps.
    Fill(s, control, typed);
    QCOMPARE(s.text(control), shown);
}

void EditorTests::pastedThenSaved_data()
{
    QTest::addColumn<int>("row");
    for (qsizetype i = 0; i < m_profile.pastedSaves.size(); ++i)
        QTest::newRow(m_profile.pastedSaves[i].name) << int(i);
    // A profile with no pasted cases gets one row, -1, so the test skips with a reason instead of
    // having no row.
    if (m_profile.pastedSaves.isEmpty())
        QTest::newRow("none") << -1;
}

// A paste passes the key rule and Salva takes no focus: the save stores the
// field, and checks it, as leaving it would have made it.
void EditorTests::pastedThenSaved()
{
    QFETCH(int, row);
    if (row < 0)
        QSKIP("no field whose leave rule reshapes a paste");
    const EditorProfile::PastedSave& p = m_profile.pastedSaves.at(row);
    EditorSession s(m_profile);
    TypeSample(s);
    // Emptied first so the paste holds the whole clipboard text.
    SetControlText(s.editor(), p.control, QString());
    Paste(s, p.control, p.pasted);
    QCOMPARE(s.text(p.control), p.pasted);
    s.click(QStringLiteral("cmdSalva"));
    QCOMPARE(s.text(p.control), p.left);
    // A refused paste leaves a warning, the focus back on the field and an archive of no bytes.
    if (!p.refused.isEmpty()) {
        QCOMPARE(s.takeMessage(), p.refused);
        QCOMPARE(FocusedControl(), Control(s.editor(), p.control));
        QCOMPARE(QFileInfo(s.archivePath()).size(), 0);
        return;
    }
    QCOMPARE(s.takeMessage(), Inserted(m_profile));
    // Each expected byte run is checked in record 1 at its offset.
    for (const auto& [offset, bytes] : p.stored)
        QCOMPARE(s.stored(1, offset), bytes);
}

// Eleven digits are a VAT number; anything else, blank included, is checked
// as a fiscal code. The dialog gets the code and answers on its own.
void EditorTests::fiscalCodeButton_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("edit");
    QTest::newRow("eleven digits") << "01234567890" << "frmPartitaIva" << "txtPartitaIva";
    QTest::newRow("fiscal code") << "RSSMRA80A01H501U" << "frmCodFisc" << "txtCodFisc";
    QTest::newRow("empty") << "" << "frmCodFisc" << "txtCodFisc";
}

void EditorTests::fiscalCodeButton()
{
    // Skipped for profiles without a fiscal-code field, before fetching, for every row.
    if (m_profile.fiscalCodeField.isEmpty())
        QSKIP("no fiscal-code button");
    QFETCH(QString, code);
    QFETCH(QString, dialog);
    QFETCH(QString, edit);
    EditorSession s(m_profile);
    Type(s.editor(), m_profile.fiscalCodeField, code);
    // The dialog opened by btnCodFisc must show the code as typed in its edit.
    QCOMPARE(ClickAndReadDialog(s, QStringLiteral("btnCodFisc"), {edit}), QStringList({dialog, code}));
}

}  // namespace motrivo::test
