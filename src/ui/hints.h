#pragma once
// Status hints: the pointer entering a command writes its hint into the
// window's status text panInfo; entering the background empties it.
// (Entering, not moving: a move over a command also reaches its background;
// a background also takes the moves made straight over it.)
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <optional>

class QFrame;
class QLabel;
class QWidget;

namespace motrivo {

class StatusHints : public QObject {
public:
    explicit StatusHints(QLabel* panInfo);

    void add(QWidget* control, const QString& hint);
    // Background widgets: the pointer over them empties the status text.
    void clearOn(QWidget* background);
    // The hint a control writes, empty for a background or an unhinted control.
    static QString hintOf(const QWidget* control);
    // The status text stays as it is until the pointer moves: a window that
    // appears under a still pointer gets Enter events from the desktop that
    // no move of the user's made.
    void holdUntilPointerMoves();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool pointerStill(const QEvent* event);

    QPointer<QLabel> m_panel;
    std::optional<QPoint> m_still;  // where the pointer rests while the text is held
};

// The blue status strip shpInfo along the bottom of an editor, with its
// text panInfo and the hints that write into it.
class StatusStrip {
public:
    StatusStrip(QWidget* window, const QString& text);

    QFrame* frame() const { return m_frame; }
    StatusHints* hints() const { return m_hints; }

private:
    QFrame* m_frame;
    StatusHints* m_hints;
};

}  // namespace motrivo
