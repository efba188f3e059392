#pragma once
// The job-card editor: one job card of the year archive that the year menu
// named in lblFile, its twenty item lines on the panel panDettagli.
#include "designs/documenteditor.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace motrivo {

class TfrmLavoro : public DocumentEditor {
    Q_OBJECT
public:
    explicit TfrmLavoro(QWidget* parent = nullptr);

    void btnDettagliClick();
    void btnChiudiClick();
    void btnCodFiscClick();
    void btnFocusClick();
    void cmdImportaClick();
    void cmdNumerazioneClick();
    void cmdStampaClick();
    void cmdAnteprimaClick();
    void cmdPDFClick();
    void btnStampaClick();
    void cmdTrovaClick();
    void cmdRiconsegnatiClick();
    void cmdEsportaClick();
    void impMagClick(int line) override;

protected:
    void showHeader() override;
    bool prepareSave() override;
    virtual void openNumbering();
    virtual void openArticleImport(int line);

private:
    void holdLinesInScroller();

    struct Line {
        QLineEdit* quant;
        QLineEdit* codice;
        QLineEdit* descrizione;
        QLineEdit* prezzo;
        QLineEdit* sconto;
        QCheckBox* es;
    };
    std::array<Line, 20> m_lines;
    QLineEdit* m_total;
    QLineEdit* m_codFisc;
    QAbstractButton* m_dettagli;
    QScrollArea* m_scroller = nullptr;  // holds the item panel
};

}  // namespace motrivo
