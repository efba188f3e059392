#pragma once
// The goods inventory: the articles of the category typed in the inventory
// window (all of them for none), with cost, stock and value, and the total
// value of the stock; searchable and printable.
#include "designs/summarywindow.h"

namespace motrivo {

class TfrmRiepilogo : public SummaryWindow {
    Q_OBJECT
public:
    // owner: the inventory window, whose category it lists.
    explicit TfrmRiepilogo(QWidget* owner);

protected:
    QString criterion() const override;
    QString archivePath() const override;
    void prepare() override;
    bool accepts(const Record& record) override;
    void showHelp() override;

private:
    int m_tipologia;
    QString m_lowered;
};

}  // namespace motrivo
