#pragma once
// The goods inventory: the articles of the category typed in the inventory
// window (all of them for none), with cost, stock and value, and the total
// value of the stock; searchable and printable.
#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;

namespace motrivo {

class TfrmRiepilogo : public QDialog {
    Q_OBJECT
public:
    // owner: the inventory window, whose category it lists.
    explicit TfrmRiepilogo(QWidget* owner);

    QStringList lines() const { return m_lines; }
    // The title of the print: "Inventario merce - Tipologia: " + the category.
    QString printTitle() const;
    // The print's lines: the list, the separator and the total.
    QStringList printLines() const;

    void fill();
    void btnTrovaClick();
    void btnStampaClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QListWidget* m_list;
    QLabel* m_titTipologia;
    QLabel* m_totale;
    QLabel* m_panInfo;
    QLineEdit* m_trova;
    QStringList m_lines;
    QString m_lastSearch;
};

}  // namespace motrivo
