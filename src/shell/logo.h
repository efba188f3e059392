#pragma once
// The company logo dialog, the only writer of "Logo.bmp" in the program's
// folder, and the blank logo it offers beside the default one.
#include "ui/companylogo.h"
#include "ui/windowkinds.h"

#include <QImage>

namespace motrivo {

// The blank logo: 2 by 2 white.
QImage BlankLogo();

class TfrmLogo : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget* owner);
    // The picture "Applica e chiudi" would save, at its own size.
    const QImage& picture() const { return m_picture; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void setPicture(const QImage& picture);
    void btnSfogliaClick();
    void btnApplicaClick();

    QImage m_picture;
    QLabel* imgLogo;
};

}  // namespace motrivo
