// The record and document editors on a workshop's screen of 1366 x 768. In
// a maximised window above a taskbar (a client area of 1366 x 700) every
// control of the panel stands whole above the status line, which covers
// none; a window with room keeps the panel of 995 x 692 in its middle; a
// window shorter than the panel's controls scrolls to the one that takes
// the focus. The fiscal codes, the VAT numbers and every short field show
// their whole text, and the toolbars of the document editors every
// caption and the record number.
#include "fixtures.h"
#include "recordingseam.h"

#include "invoices/fatture.h"
#include "jobcards/lavoro.h"
#include "quotes/preventivibrevi.h"
#include "registries/clienti.h"
#include "registries/fornitori.h"
#include "transport/ddt.h"
#include "ui/controls.h"
#include "vehicles/depositopne.h"
#include "vehicles/flotta.h"
#include "vehicles/scadenzario.h"
#include "warehouse/attrezzature.h"
#include "warehouse/magazzino.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <vector>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The office screen, and a larger one beside it.
constexpr const char* kScreens = R"({"screens": [
    {"name": "office", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96},
    {"name": "large", "x": 1366, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96}]})";
const QSize kAboveTaskbar(1366, 700);
const QSize kPanel(995, 692);

// A fiscal code of wide letters, and a VAT number.
const QString kWideCode = QStringLiteral("MWMWMW99M99W999M");
const QString kVatNumber = QStringLiteral("12345678901");

const QStringList kRecordBottom{"cmdPrimo", "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo", "txtNote"};
const QStringList kDocumentBottom{"panNote", "txtNote", "chkSaldata"};
const QStringList kDocumentCodes{"txtCodFiscDitta", "txtCodFiscCliente"};
const QStringList kDocumentVat{"txtIvaDitta", "txtIvaCliente"};

struct Editor {
    QString form;
    std::function<QWidget*()> make;
    QStringList bottom;      // the bottom row of controls
    QStringList codes = {};  // fiscal codes
    QStringList vatNumbers = {};
    bool opensYear = false;  // a start panel gives way to the editor when a year is opened
    bool panel = true;       // a panel of 995 x 692; otherwise the window is the panel
};

const std::vector<Editor>& Editors()
{
    static const std::vector<Editor> editors{
        {"frmClienti", [] { return new TfrmClienti; }, kRecordBottom, {"txtCodFisc"}, {"txtPartitaIva"}},
        {"frmFornitori", [] { return new TfrmFornitori; }, kRecordBottom, {"txtCodFisc"}, {"txtPartitaIva"}},
        {"frmMagazzino", [] { return new TfrmMagazzino; }, kRecordBottom},
        {"frmAttrezzature", [] { return new TfrmAttrezzature; }, kRecordBottom},
        {"frmFlotta", [] { return new TfrmFlotta; }, kRecordBottom, {"txtCodFisc"}},
        {"frmDepositoPne", [] { return new TfrmDepositoPne; }, kRecordBottom, {"txtCodFisc"}},
        {"frmScadenzario", [] { return new TfrmScadenzario; }, kRecordBottom, {"txtCodFisc"}, {}, true},
        {"frmPreventiviBrevi", [] { return new TfrmPreventiviBrevi; }, kDocumentBottom, kDocumentCodes, kDocumentVat},
        {"frmDDT", [] { return new TfrmDDT; }, kDocumentBottom, kDocumentCodes, kDocumentVat},
        {"frmFatture", [] { return new TfrmFatture; }, kDocumentBottom, kDocumentCodes, kDocumentVat},
        {"frmLavoro", [] { return new TfrmLavoro; }, {}, {"txtCodFisc"}, {}, false, false},
    };
    return editors;
}

const Editor& EditorNamed(const QString& form)
{
    for (const Editor& e : Editors())
        if (e.form == form)
            return e;
    qFatal("no editor %s", qPrintable(form));
}

QScreen* Screen(const char* name)
{
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name))
            return s;
    qFatal("no screen %s", name);
}

// The editor as the program shows it on the screen: maximised, or (with a
// size) in a window of that client area, as a maximised window on a
// screen with a taskbar has.
std::unique_ptr<QWidget> Show(const Editor& e, QScreen* screen, QSize client = {})
{
    std::unique_ptr<QWidget> w(e.make());
    w->setScreen(screen);
    w->move(screen->geometry().topLeft());
    w->showMaximized();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("%s was not exposed", qPrintable(e.form));
    if (!client.isEmpty()) {
        w->setWindowState(Qt::WindowNoState);
        w->resize(client);
    }
    if (e.opensYear) {
        Type(w.get(), "txtAnno", "2026");
        Click(w.get(), "btnApri");
    }
    QApplication::processEvents();
    return w;
}

QRect InWindow(const QWidget* w)
{
    return QRect(w->mapTo(w->window(), QPoint()), w->size());
}

// The part of a control the user sees: what every widget it lies in leaves
// of it, in the window's coordinates.
QRect Seen(const QWidget* control)
{
    QRect seen = InWindow(control);
    for (const QWidget* p = control->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        seen &= InWindow(p);
    return seen & control->window()->rect();
}

// What stands on the panel for the user: buttons, fields, lists and the
// labels that show something.
QList<QWidget*> Controls(const QWidget* panel)
{
    QList<QWidget*> controls;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->size().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        if ((label && (!label->text().isEmpty() || !label->pixmap().isNull())) || qobject_cast<QAbstractButton*>(w)
            || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w))
            controls.append(w);
    }
    return controls;
}

QString Describe(const QWidget* w)
{
    const QRect r = InWindow(w);
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// Whether an edit shows its whole text at once: with the cursor after the
// last character the text has not scrolled, as it must when the edit is
// narrower than its text.
bool ShowsWhole(QLineEdit* edit)
{
    const auto cursorAt = [edit](int position) {
        edit->setCursorPosition(position);
        edit->grab();  // a painting scrolls the text to the cursor
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    };
    const int end = cursorAt(int(edit->text().size()));
    const int start = cursorAt(0);
    return qAbs(end - start - edit->fontMetrics().horizontalAdvance(edit->text())) <= 1;
}

void AddRows(bool (*wanted)(const Editor&))
{
    QTest::addColumn<QString>("form");
    for (const Editor& e : Editors())
        if (wanted(e))
            QTest::newRow(qPrintable(e.form)) << e.form;
}

}  // namespace

class TestEditorScreen : public QObject {
    Q_OBJECT

private slots:
    void init() { RecordingSeam::install(m_dir.path()); }

    // Above a taskbar every control of the panel, the bottom row with the
    // arrows, the counter, the note and the paid flag included, is whole
    // above the status line, and nothing needs scrolling to be seen.
    void aboveTaskbarEveryControlIsSeen_data()
    {
        AddRows([](const Editor& e) { return e.panel; });
    }
    void aboveTaskbarEveryControlIsSeen()
    {
        QFETCH(QString, form);
        const Editor& e = EditorNamed(form);
        const auto w = Show(e, Screen("office"), kAboveTaskbar);
        QCOMPARE(w->size(), kAboveTaskbar);
        const QWidget* strip = Control(w.get(), "shpInfo");
        QVERIFY(strip->isVisible());
        QCOMPARE(InWindow(strip).bottom(), w->rect().bottom());
        const QWidget* panel = Control(w.get(), "panContainer");
        QList<QWidget*> controls = Controls(panel);
        for (const QString& name : e.bottom) {
            QWidget* c = Control(w.get(), name);
            QVERIFY2(c && c->isVisible() && panel->isAncestorOf(c), qPrintable(name));
            controls.append(c);
        }
        for (const QWidget* c : controls) {
            QVERIFY2(Seen(c) == InWindow(c), qPrintable(Describe(c) + " is cut off"));
            QVERIFY2(!InWindow(c).intersects(InWindow(strip)), qPrintable(Describe(c) + " is under the status line"));
        }
        for (const QString& a : e.bottom) {
            for (const QString& b : e.bottom) {
                const QWidget* one = Control(w.get(), a);
                const QWidget* other = Control(w.get(), b);
                if (one != other && !one->isAncestorOf(other) && !other->isAncestorOf(one))
                    QVERIFY2(!InWindow(one).intersects(InWindow(other)), qPrintable(a + " overlaps " + b));
            }
        }
    }

    // A screen with room keeps the panel at 995 x 692 in the middle of the
    // space above the status line.
    void roomyScreenKeepsCentredPanel_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"office", "large"})
            for (const Editor& e : Editors())
                if (e.panel)
                    QTest::addRow("%s on %s", qPrintable(e.form), screen) << e.form << QString::fromLatin1(screen);
    }
    void roomyScreenKeepsCentredPanel()
    {
        QFETCH(QString, form);
        QFETCH(QString, screen);
        QScreen* on = Screen(qPrintable(screen));
        const auto w = Show(EditorNamed(form), on);
        QVERIFY(w->isMaximized());
        QCOMPARE(w->screen(), on);
        QVERIFY(w->height() > on->availableGeometry().height() - 10);
        const QWidget* panel = Control(w.get(), "panContainer");
        const QWidget* strip = Control(w.get(), "shpInfo");
        QCOMPARE(panel->size(), kPanel);
        const QRect above(0, 0, w->width(), InWindow(strip).top());
        const QPoint off = InWindow(panel).center() - above.center();
        QVERIFY2(qAbs(off.x()) <= 1 && qAbs(off.y()) <= 1,
                 qPrintable(QStringLiteral("the panel is %1,%2 off the middle").arg(off.x()).arg(off.y())));
        QCOMPARE(InWindow(strip).bottom(), w->rect().bottom());
    }

    // A window shorter than what the panel's controls need scrolls: the
    // last field of the panel comes into view as it takes the focus, and
    // the first again after it.
    void shortWindowScrollsToTheFocus_data()
    {
        AddRows([](const Editor& e) { return e.panel; });
    }
    void shortWindowScrollsToTheFocus()
    {
        QFETCH(QString, form);
        const auto w = Show(EditorNamed(form), Screen("office"), QSize(1100, 420));
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QWidget* first = QApplication::focusWidget();
        QVERIFY(first && w->isAncestorOf(first));
        auto* note = ControlAs<QLineEdit>(w.get(), "txtNote");
        QVERIFY(Seen(note) != InWindow(note));
        note->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(Seen(note), InWindow(note));
        QVERIFY(!InWindow(note).intersects(InWindow(Control(w.get(), "shpInfo"))));
        first->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(Seen(first), InWindow(first));
    }

    // A fiscal code of wide letters and a VAT number, typed, show whole.
    void codesShowWhole_data()
    {
        AddRows([](const Editor& e) { return !e.codes.isEmpty() || !e.vatNumbers.isEmpty(); });
    }
    void codesShowWhole()
    {
        QFETCH(QString, form);
        const Editor& e = EditorNamed(form);
        const auto w = Show(e, Screen("office"), kAboveTaskbar);
        for (const auto& [fields, text] : {std::pair{e.codes, kWideCode}, std::pair{e.vatNumbers, kVatNumber}}) {
            for (const QString& name : fields) {
                auto* edit = ControlAs<QLineEdit>(w.get(), name);
                QVERIFY2(edit, qPrintable(name));
                QVERIFY(Type(w.get(), name, text));
                QCOMPARE(edit->text(), text);
                QVERIFY2(ShowsWhole(edit),
                         qPrintable(QStringLiteral("%1 (%2 px) cuts %3").arg(name).arg(edit->width()).arg(text)));
            }
        }
    }

    // Every field of up to sixteen characters shows as many figures whole.
    void shortFieldsShowWhole_data()
    {
        AddRows([](const Editor&) { return true; });
    }
    void shortFieldsShowWhole()
    {
        QFETCH(QString, form);
        const auto w = Show(EditorNamed(form), Screen("office"), kAboveTaskbar);
        for (QLineEdit* edit : Control(w.get(), "panContainer")->findChildren<QLineEdit*>()) {
            if (!edit->isVisible() || edit->maxLength() > 16 || qobject_cast<QComboBox*>(edit->parentWidget()))
                continue;
            edit->setText(QString(edit->maxLength(), u'0'));
            QVERIFY2(ShowsWhole(edit),
                     qPrintable(QStringLiteral("%1 (%2 px) cuts %3 figures")
                                    .arg(edit->objectName())
                                    .arg(edit->width())
                                    .arg(edit->maxLength())));
        }
    }

    // The toolbar of every document editor, maximised and above a taskbar:
    // each caption whole under its picture, the pictures side by side, and
    // a five-figure record number clear of its arrows.
    void toolbarReadsWhole_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QSize>("client");
        for (const char* form : {"frmLavoro", "frmPreventiviBrevi", "frmDDT", "frmFatture"}) {
            QTest::addRow("%s maximised", form) << QString::fromLatin1(form) << QSize();
            QTest::addRow("%s above a taskbar", form) << QString::fromLatin1(form) << kAboveTaskbar;
        }
    }
    void toolbarReadsWhole()
    {
        QFETCH(QString, form);
        QFETCH(QSize, client);
        const auto w = Show(EditorNamed(form), Screen("office"), client);
        const QWidget* panel = Control(w.get(), "panContainer");
        auto* position = ControlAs<QLabel>(w.get(), "lblPosizione");
        position->setText(QStringLiteral("12345"));
        QList<QWidget*> bar{position};
        for (QToolButton* b : panel->findChildren<QToolButton*>()) {
            if (!b->isVisible() || b->toolButtonStyle() != Qt::ToolButtonTextUnderIcon)
                continue;
            bar.append(b);
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) <= b->width(),
                     qPrintable(QStringLiteral("\"%1\" in %2 px").arg(b->text()).arg(b->width())));
        }
        QVERIFY(bar.size() >= 12);
        for (const char* arrow : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"})
            bar.append(Control(w.get(), QLatin1String(arrow)));
        QVERIFY(position->fontMetrics().horizontalAdvance(position->text()) <= position->width());
        for (const QWidget* a : bar) {
            QVERIFY2(Seen(a) == InWindow(a), qPrintable(Describe(a) + " is cut off"));
            for (const QWidget* b : bar)
                if (a != b)
                    QVERIFY2(!InWindow(a).intersects(InWindow(b)),
                             qPrintable(Describe(a) + " overlaps " + Describe(b)));
        }
    }

private:
    QTemporaryDir m_dir;
};

// The test runs on the screens above, whatever platform plugin it is given.
int main(int argc, char** argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(kScreens) < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestEditorScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorscreen.moc"
