#pragma once
// The one seam between the program and everything a test cannot click:
// message boxes, input queries, file and print dialogs, modal dialogs,
// handing files and links to the desktop, sound, the clock and the program's
// own folder. The program uses QtSeam; tests install a recording seam.
#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QPrinter;
class QUrl;
class QWidget;

namespace motrivo {

enum class MsgType { Warning, Error, Information, Confirmation };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class Seam {
public:
    virtual ~Seam() = default;

    // Warning, error and information boxes carry OK and Cancel; a
    // confirmation carries Yes and No.
    virtual MsgAnswer messageDlg(MsgType type, const QString& text) = 0;
    // A plain box with OK.
    virtual void showMessage(const QString& text) = 0;
    // False when the user cancels; *value holds the answer otherwise.
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString* value) = 0;
    // The chosen file's path, empty when cancelled.
    virtual QString openFileName(const QString& caption, const QString& filter) = 0;
    // Runs a dialog modally and returns its result code.
    virtual int execModal(QDialog* dialog) = 0;
    // Hands a file, web address or mail draft to the desktop; the outcome is not examined.
    virtual void openUrl(const QUrl& target) = 0;
    // The print dialog: true when the user chose to print.
    virtual bool printDialog(QPrinter* printer) = 0;
    // The print preview window; paint draws the pages on the printer it is given.
    virtual void printPreview(QPrinter* printer, const std::function<void(QPrinter*)>& paint) = 0;
    virtual void playSound(const QString& path) = 0;
    virtual void stopSound() = 0;
    virtual QDateTime now() = 0;
    // The executable's folder with its trailing separator.
    virtual QString programFolder() = 0;
    // Ends the program.
    virtual void quit() = 0;
};

Seam& seam();
// Installs a seam for the rest of the run (or until the next call).
void installSeam(std::unique_ptr<Seam> seam);

// The routines the windows call, named as the system names them.
inline MsgAnswer MessageDlg(MsgType type, const QString& text) { return seam().messageDlg(type, text); }
inline void ShowMessage(const QString& text) { seam().showMessage(text); }
inline int RunModal(QDialog* dialog) { return seam().execModal(dialog); }
inline QString ProgramFolder() { return seam().programFolder(); }
inline QDate Today() { return seam().now().date(); }
inline QDateTime Now() { return seam().now(); }

}  // namespace motrivo
