#pragma once
// The documents' article import: a search over "Magazzino.pro" whose click
// shows an article in the strip under the list. Its two commands copy the
// article's code, description and price into the document line that the line
// tag names; one of them first withdraws the quantity from the article's stock
// (ScaricaGiacenza), the only write to the warehouse outside its editor.
#include "designs/listwindow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;

namespace motrivo {

// The article line of the imports: code, description and price, then the stock.
inline constexpr std::array<LinePart, 7> ImportArticleLine = {
    LineColumn("Codice", 30),  LineLabel("  "),          LineColumn("Descrizione", 45), LineLabel("  Prezzo: "),
    LineColumn("Prezzo", 15), LineLabel("  Giacenza: "), LineTail("Giacenza"),
};

// A family of line tags: prefix + "01" to the line count names a line of the
// window, whose three controls end in the same two digits.
struct ImportLineFamily {
    const char* prefix;  // "lav_art_"
    int lines;
    const char* window;
    const char* code;
    const char* description;
    const char* price;
    // The dialog's window name while it serves this family.
    const char* form = "frmImportaMagazzinoDoc";
};

// The line a tag names: its window and controls. Nothing for an unknown tag.
struct ImportLine {
    QString form;
    QString window;
    QString code;
    QString description;
    QString price;
};
std::optional<ImportLine> ResolveImportLine(const QString& tag);
// Every window an import writes into.
QStringList ImportTargetWindows();

// The quantity on leaving its edit: rounded to 4 decimals in the general
// format; blank stays blank, a text that does not read becomes "0".
QString NormalizeQuantityText(const QString& text);

// ScaricaGiacenza on one stored article: the new stock (stock - quantity in
// the general format) and the value at the article's cost replace Giacenza
// and Valore in the record's own bytes, every other byte as it was.
enum class Withdrawal { Done, BadValues, OverStock };
Withdrawal WithdrawStock(QByteArray& stored, const QString& quantity);
// The withdrawal on the archive: article `number` of the file at `path` is
// read, checked and rewritten under one exclusive lock, so that a withdrawal
// another desk makes at the same moment is never lost. `stored` receives the
// record as written, or as read when the withdrawal is refused; nothing is
// written then. An archive out of reach throws ArchiveError.
Withdrawal WithdrawFromArchive(const QString& path, int number, const QString& quantity, QByteArray& stored);

class TfrmImportaMagazzinoDoc : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmImportaMagazzinoDoc(QWidget* owner);
    static const ListConfig& Config();

    // btnAggiorna: withdraws the quantity from the selected article, then
    // copies it into the line and closes.
    void ScaricaGiacenza();
    // btnNonAggiornare: copies the selected article into the line and closes.
    void btnNonAggiornareClick();
    // btnValore: lblValore from lblCosto and lblGiacenza.
    void btnValoreClick();

private:
    // The strip shows the article a click loaded, or the one an import
    // with withdrawal read.
    void showArticle(const Record& article, int number);
    // The selected line's record number; 0, with the warning, when none.
    int chosenRecord();
    void copyIntoLine(const Record& article);

    QLabel* m_codice;
    QLabel* m_descrizione;
    QLabel* m_giacenza;
    QLabel* m_costo;
    QLabel* m_valore;
    QLabel* m_posizione;
    QLineEdit* m_quant;
};

// The dialog named as it serves the family of the line tag. The line tag
// and the quantity are the opener's to write; the dialog reads them when it
// acts, so an opener may write them after this.
std::unique_ptr<TfrmImportaMagazzinoDoc> MakeImportaMagazzinoDoc(QWidget* owner, const QString& lineTag);
// impMagNN of the document editors: the line tag, and the line's own
// quantity proposed when it is not blank.
void OpenImportaMagazzinoDoc(QWidget* owner, const QString& lineTag, const QString& quantity);

}  // namespace motrivo
