#pragma once
// The inventory window of the main menu's Inventario tile: the user types a
// category (or nothing) and "Visualizza" opens the goods inventory.
#include "ui/windowkinds.h"

class QLineEdit;

namespace motrivo {

// The help of the inventory and of its menu.
void ShowInventoryHelp(QWidget* owner);

class TfrmMenuRiepilogo : public SectionWindow {
    Q_OBJECT
public:
    explicit TfrmMenuRiepilogo(QWidget* parent = nullptr);

    // The category as typed.
    QString category() const;
    void btnVisualizzaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* m_tipologia;
    QLabel* m_attendere;
};

}  // namespace motrivo
