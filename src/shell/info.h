#pragma once
// The about and splash windows of the main menu.
#include "common/windowkinds.h"

namespace motrivo {

extern const QString kMakerSite;   // the maker's web site
extern const QString kMakerEmail;  // the maker's e-mail address

class TfrmInfo : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(QWidget* owner);
    // The quoted mail draft handed to the desktop.
    static QString MailDraft();
};

class TfrmSplash : public FixedDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(QWidget* owner);
};

}  // namespace motrivo
