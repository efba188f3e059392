#pragma once
// The two kinds of window of the program and their small building blocks.
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

class QScrollArea;

namespace motrivo {

// The product name and version that every caption starts with.
extern const QString kProduct;  // "Motrivo 3.0"
// " Motrivo 3.0 - " + title
QString SectionCaption(const QString& title);

// A long-lived window: created once, shown and hidden for the whole run,
// ordinary title-bar buttons. Closing it shows the window named by
// returnTo() (the main menu unless a subclass says otherwise) and hides it.
class SectionWindow : public QWidget {
    Q_OBJECT
public:
    SectionWindow(const QString& formName, const QString& caption, QWidget* parent = nullptr);

protected:
    virtual QString returnTo() const;
    void closeEvent(QCloseEvent* event) override;
};

// An on-demand dialog: fixed border and fixed size, no title-bar buttons,
// centred; only its own buttons close it.
class FixedDialog : public QDialog {
    Q_OBJECT
public:
    FixedDialog(const QString& formName, const QString& caption, QWidget* owner);

    // Showing fixes the size of a dialog that has not fixed its own.
    void setVisible(bool visible) override;

protected:
    // A dialog that writes its texts or shows its parts as it is shown calls
    // this last: it lays them out before they are first painted.
    void showEvent(QShowEvent* event) override;
    // The "Chiudi" button (btnChiudi) that closes the dialog.
    QPushButton* makeChiudi();
    // The foot of a dialog that changes something: "Applica e chiudi"
    // (btnApplica), for the dialog to connect, and "Annulla" (btnAnnulla),
    // which rejects, on the right of their row.
    struct ApplyButtons {
        QHBoxLayout* row;
        QPushButton* applica;
        QPushButton* annulla;
    };
    ApplyButtons makeApplyButtons();
    // Escape does not close it: only its own buttons do.
    void keyPressEvent(QKeyEvent* event) override;
};

// Opens a window maximised. Restored, it fits a 1366 x 768 screen less a
// taskbar and a title bar, the most common office screen.
void OpenMaximised(QWidget* window);

// Lays out now whatever waits to be laid out again: texts and parts that a
// window's showing wrote after Qt laid it out for showing, which would
// otherwise stand in the room of what they replaced until the event loop
// gets there (on X11, after the window may have been painted or read).
void LayOutPending();

// Places a top-level window in the middle of its screen.
void CentreOnScreen(QWidget* window);

// Lays out a section window whose controls stand in a panel of a designed
// size, with the status strip along its foot. Where the window has room,
// the panel keeps that size in the middle of the space above the strip; in
// a window less tall (maximised above a taskbar on a screen of 768 lines)
// it takes the height there is, down to what its controls need, and below
// that the window scrolls, following the focus. The strip always stands
// under the panel, never over it. Returns the background the panels lie
// on; further panels of the same size (a start panel shown in the editor
// panel's place) go there with AddPanel.
QWidget* PlacePanel(QWidget* window, QWidget* panel, QSize designed, QWidget* strip);
// A frameless scroll area around content, as wide as its parent gives it:
// it never takes the focus itself, and brings into view, with its focus
// frame, whichever control of the content takes the focus, by Tab, by
// Enter or from the program.
QScrollArea* MakeScroller(QWidget* parent, QWidget* content);
void AddPanel(QWidget* background, QWidget* panel, QSize designed);

// An underlined dark-blue link: orange while a mouse button is pressed on it
// or on its icon, dark blue again on release; a left click on either turns
// it dark blue and emits clicked().
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    LinkLabel(const QString& name, const QString& text, QWidget* parent);
    // The icon beside the link behaves exactly as the link (a clickable
    // picture keeps its own click, which clicks the link).
    void addTwin(QWidget* icon);
    QColor colour() const;

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate();
    void setColour(const QColor& colour);
};

}  // namespace motrivo
