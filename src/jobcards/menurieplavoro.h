#pragma once
// The job-card period summary selection: the year (the year menu writes it),
// an optional customer and plate, and an interval of days within the year.
// "Visualizza riepilogo" checks them, writes the interval dates and the
// archive path into hidden labels and opens the summary, which reads them
// from here.
#include "ui/windowkinds.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace motrivo {

class TfrmMenuRiepLavoro : public SectionWindow {
    Q_OBJECT
public:
    explicit TfrmMenuRiepLavoro(QWidget* parent = nullptr);

    // What the summary reads: the criteria as typed, the archive and the
    // interval as built by the last "Visualizza riepilogo".
    QString customer() const;
    QString plate() const;
    QString archive() const;
    QString startDate() const;
    QString endDate() const;
    void hideWaiting();

    void btnVisualizzaClick();
    void impCodTariffaClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The interval's date from a day and a month combo and the year label;
    // empty for a month that is none of the twelve.
    static QString BuildDate(const QComboBox* day, const QComboBox* month, const QLabel* year);
    void copyYear();
    // A check failed: its box, the focus where the Part says, no wait notice.
    void refuse(bool warning, const QString& text, QWidget* focus);

    QLineEdit* m_anno;
    QLabel* m_annoInizio;
    QLabel* m_annoFine;
    QLineEdit* m_cliente;
    QLineEdit* m_targa;
    QComboBox* m_giornoInizio;
    QComboBox* m_meseInizio;
    QComboBox* m_giornoFine;
    QComboBox* m_meseFine;
    QLabel* m_dataInizio;
    QLabel* m_dataFine;
    QLabel* m_file;
    QLabel* m_attendere;
    QPushButton* m_visualizza;
};

}  // namespace motrivo
