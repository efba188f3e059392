#pragma once
// The year menus of the document sections: boxes side by side, each opening
// a long-lived window, most of them on the archive of the year typed in the
// box. The menu opens no file: it writes the archive path, the year and a
// caption into its target, sets its route tag and closes, and closing shows
// the window the route tag names. A section's menu is a table of boxes.
#include "ui/widgets.h"
#include "ui/windowkinds.h"

#include <QString>

#include <span>
#include <vector>

class QCloseEvent;
class QLineEdit;
class QShowEvent;

namespace motrivo {

// The route tag of a menu nobody has opened a box of: closing goes back to
// the main menu.
extern const QString kStartRoute;  // "avvio"

// One box of a year menu. Rows that set optional columns use designated
// initialisers.
struct YearBox {
    const char* tag;          // route tag a successful "Apri" writes ("lavoro")
    const char* window;       // the window it opens (windownames.h)
    const char* heading;      // the box's heading label ("intAnnoLavoro")
    const char* headingText;  // "Archivio Schede di Lavoro:"
    const char* button;       // its "Apri" button ("btnApriLavoro")
    // The box's year field and the "Anno:" label in front of it; a box
    // without one opens its window without a year.
    const char* yearField = nullptr;
    const char* yearLabel = nullptr;
    const char* extension = nullptr;    // the target's lblFile := ProgramFolder + year + extension
    const char* caption = nullptr;      // the target's caption, the year after it
    const char* yearInto = nullptr;     // the target's controls that take the year, blank-separated, in order
    const char* yearOnClose = nullptr;  // the target's control the closing route writes the year into again
};

struct YearMenuConfig {
    const char* form;         // instance name ("frmMenuLavoro")
    const char* title;        // caption after the product name
    const char* information;  // lblInformazioni
    std::span<const YearBox> boxes;
    const char* helpTitle;  // the help window's title
    const char* helpTopic;  // resources/help/<topic>.txt
    bool logoLink = false;  // "Imposta logo Ditta" (lnkWeb and imgEmail)
    // The title band across the top, its pictures left to right, and the
    // illustration above the boxes; decoration only.
    std::span<const Decoration> band = {};
    Decoration illustration = {};
};

// A year field: four characters at most, digits only, typed or pasted (a
// paste holding anything else is refused whole). The year menus and the
// year panels use it.
QLineEdit* MakeYearField(QWidget* parent, const QString& name);

class YearMenu : public SectionWindow {
    Q_OBJECT
public:
    YearMenu(const YearMenuConfig& config, QWidget* parent = nullptr);

    const YearMenuConfig& config() const { return m_config; }
    // The route tag (lblMemory).
    QString route() const;

protected:
    // "Imposta logo Ditta": the section opens the logo dialog (which lives
    // outside common).
    virtual void lnkWebClick() {}

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Box {
        const YearBox* spec;
        QLineEdit* year;  // nullptr for a box without a year
        QPushButton* apri;
    };
    void apriClick(const Box& box);
    void imgGuidaClick();

    const YearMenuConfig& m_config;
    QLabel* m_memory;
    std::vector<Box> m_boxes;
};

}  // namespace motrivo
