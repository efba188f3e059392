#pragma once
// A user's session with a priced document editor (quote, DDT, invoice):
// the editor on its own program folder, shown and active, with the steps
// its tests take again and again.
#include "recordingseam.h"

#include "designs/documenteditor.h"
#include "core/record.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>

namespace motrivo::test {

// The five total labels, in the order DocumentTotals fills them.
extern const QStringList kPricedTotals;

class PricedSession {
public:
    using Factory = std::function<DocumentEditor*()>;
    // The files are written into the program folder before the editor is
    // made (an empty text writes nothing); prepare runs between making the
    // editor and showing it, as a year menu writes into it.
    PricedSession(const QDateTime& clock, const Factory& make,
                  const QList<std::pair<QString, QByteArray>>& files = {},
                  const std::function<void(DocumentEditor*)>& prepare = {});
    ~PricedSession();

    DocumentEditor* document() const { return m_editor.get(); }
    RecordingSeam* seam() const { return m_seam; }
    QString path(const QString& name) const { return m_seam->folder + name; }
    QString text(const QString& control) const;
    QStringList texts(const QStringList& controls) const;
    bool click(const QString& control);
    // Types over what the field holds and leaves it with Tab.
    void fill(const QString& control, const QString& typed);
    // Each box shown since the last call, as "kind: text", one a line.
    QString takeMessage();
    QString focused() const;
    // The item-line pages on view, "grpPage01".
    QString page() const;
    // Shows the editor again, active, as its year menu or main menu does.
    bool showAgain();

private:
    QTemporaryDir m_dir;
    RecordingSeam* m_seam;
    std::unique_ptr<DocumentEditor> m_editor;
    qsizetype m_seen = 0;
};

// The name of line n's control of a column: Line("txtQuant", 7) is txtQuant07.
QString Line(const char* column, int n);

}  // namespace motrivo::test
