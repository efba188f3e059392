#pragma once
// The frame of the tests of a year menu as a user meets it: a program folder
// of its own, the clock at 05/03/2026 10:00, the menu opened by its tile on
// the main menu, and the cases every year menu shares (a refused year, the
// close back to the main menu). A test class derives from it and adds its
// own cases.
#include "recordingseam.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>

namespace motrivo::test {

class YearMenuTests : public QObject {
    Q_OBJECT
public:
    struct Frame {
        QString tile;    // the main menu's picture that opens the menu
        QString window;  // the menu's registered name
        QString yearField;   // the first box's year and its Apri
        QString yearButton;
        QStringList opened;  // the windows the boxes open, by registered name
        std::function<void()> prepare = {};  // before the main menu opens the menu
    };
    explicit YearMenuTests(Frame frame) : m_frame(std::move(frame)) {}

protected:
    QWidget* menu() const;
    QWidget* mainMenu() const;
    // Where the menu's close goes: "avvio", the main menu.
    QString route() const;
    // The year in `field` refused: the one warning, the field focused again,
    // the menu in front on the main menu's route.
    void checkYearRefused(const QString& field) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    RecordingSeam* m_seam = nullptr;

private slots:
    void init();
    void cleanup();
    void closingReturnsToTheMainMenu_data();
    void closingReturnsToTheMainMenu();

private:
    Frame m_frame;
};

}  // namespace motrivo::test
