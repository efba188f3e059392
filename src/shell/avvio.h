#pragma once
// The main menu: twelve section tiles, about, splash, help, the maker's site
// and the exit.
#include <QString>
#include <QWidget>

namespace motrivo {

struct SectionTile {
    const char* caption;
    const char* picture;  // imgXxx; the caption picture is btnXxx
    const char* icon;
    const char* window;   // class name of the long-lived window it shows
};
extern const SectionTile SectionTiles[12];

class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void openSection(const QString& window);
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();
};

}  // namespace motrivo
