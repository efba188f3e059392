#pragma once
// The maintenance schedule: one archive of appointments per calendar year
// ("<yyyy>.sca"). The window opens on its start panel (the year to open, the
// calendar and the alert of imminent appointments, with its sound); Apri
// shows the editor on the chosen year's archive.
#include "designs/recordeditor.h"

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace motrivo {

class TfrmScadenzario : public RecordEditor {
    Q_OBJECT
public:
    explicit TfrmScadenzario(QWidget* parent = nullptr);

    // Trim(lblFile): the year chosen with Apri.
    QString archivePath() const override;

    void btnApriClick();
    void cmdImportaClick();
    void btnCodFiscClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    // The grids of the start panel and the editor's Esporta.
    void btnOKClick();
    void btnGiornoClick();
    void btnMeseClick();

protected:
    void search() override;
    void startSave() override;
    bool prepareSave() override;
    void startPanelShown() override;
    const RecordPrintConfig* recordPrint() const override;
    void exportArchive() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildStartPanel();
    void groupDateAndTime();
    void showAlert(bool imminent);

    QComboBox* m_txtGiorno;
    QComboBox* m_txtMese;
    QComboBox* m_txtOreApp;
    QComboBox* m_txtMinutiApp;
    QLineEdit* m_txtCosto;
    QLineEdit* m_txtCodFisc;
    QLabel* m_lblFile = nullptr;
    QLabel* m_lblAnno = nullptr;
    QLabel* m_lblData = nullptr;
    QLabel* m_lblOra = nullptr;
    QLineEdit* m_txtAnno = nullptr;
    QPushButton* m_btnApri = nullptr;
    QPushButton* m_btnOK = nullptr;
    QLabel* m_imgPresenti = nullptr;
    QLabel* m_imgAssenti = nullptr;
    QCalendarWidget* m_calAppuntamenti = nullptr;
};

// The cost as leaving its field makes it: the equipment value's rounding to
// four decimals, a blank or unreadable cost "0,00".
QString NormalizeCost(const QString& text);

// The due month's number, 1 to 12, from its name compared lower-cased and
// trimmed ("marzo", " Marzo "); 0 for a text that names no month.
int MonthNumber(const QString& name);

// "SCHEDA SCADENZA MANUTENZIONE": rows 1 to 20 from the editor, 21 to 24 blank; print only.
const RecordPrintConfig& ScadenzaPrint();

}  // namespace motrivo
