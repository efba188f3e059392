#pragma once
// Status hints: the pointer entering a command writes its hint into the
// window's status text panInfo; entering the background empties it.
// (Entering, not moving: a move over a command also reaches its background;
// a background also takes the moves made straight over it.)
#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

namespace motrivo {

class StatusHints : public QObject {
public:
    explicit StatusHints(QLabel* panInfo);

    void add(QWidget* control, const QString& hint);
    // Background widgets: the pointer over them empties the status text.
    void clearOn(QWidget* background);
    QString hintOf(const QWidget* control) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLabel> m_panel;
};

}  // namespace motrivo
