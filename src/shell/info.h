#pragma once
// The about and splash windows of the main menu.
#include "ui/windowkinds.h"

#include <QUrl>

namespace motrivo {

extern const QString kMakerSite;   // the maker's web site
extern const QString kMakerEmail;  // the maker's e-mail address

// The design both share: a picture, a link with its icon beside it, which
// hands `target` to the desktop, and "Chiudi".
class LinkWindow : public FixedDialog {
    Q_OBJECT
public:
    struct Design {
        const char* form;
        const char* caption;
        const char* picture;  // SVG of imgLogo
        QSize pictureSize;
        const char* iconName;  // the icon beside the link
        const char* icon;
    };
    LinkWindow(const Design& design, const QString& linkText, const QUrl& target, QWidget* owner);
};

class TfrmInfo : public LinkWindow {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner);
    // The mail draft handed to the desktop.
    static QUrl MailDraft();
};

class TfrmSplash : public LinkWindow {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner);
};

}  // namespace motrivo
