#pragma once
// The job-card period summary: the cards of the chosen year dated within the
// interval, for the customer and plate typed (all for none), with the total
// of their invoice amounts.
#include "core/listrules.h"
#include "designs/summarywindow.h"

#include <QDate>

#include <optional>

namespace motrivo {

class TfrmMenuRiepLavoro;

class TfrmRiepLavoro : public SummaryWindow {
    Q_OBJECT
public:
    // owner: the selection window, whose choices it lists.
    explicit TfrmRiepLavoro(TfrmMenuRiepLavoro* owner);

    void done(int result) override;

protected:
    QString criterion() const override;
    QString archivePath() const override;
    void prepare() override;
    bool accepts(const Record& record) override;
    void filled(bool complete) override;
    QStringList trailer() const override;
    void showHelp() override;

private:
    TfrmMenuRiepLavoro* m_menu;
    QLabel* m_conta;
    QLabel* m_intervallo;
    std::optional<Criteria> m_criteria;
    QDate m_start;
    QDate m_end;
    int m_data;
};

}  // namespace motrivo
