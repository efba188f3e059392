#pragma once
// The frame of the tests of a section's list and search windows: a program
// folder printing into PDF files, the clock at 10/12/2026 08:15, the
// section's archive gone before each case, and a stand-in for the editor the
// picks write into. A test class derives from it and adds its cases.
#include "fixtures.h"
#include "listsession.h"
#include "printingseam.h"

#include "core/messages.h"
#include "designs/listwindow.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>

namespace motrivo::test {

class ListTests : public QObject {
    Q_OBJECT
public:
    struct Frame {
        QString archive;      // file name in the program folder
        QString editor;       // class name of the window the picks write into
        QStringList controls;  // the stand-in's controls
        std::function<void(QWidget*)> prepare = {};  // the stand-in made more like the editor
    };
    explicit ListTests(Frame frame) : m_frame(std::move(frame)) {}

protected:
    QString archive() const { return m_seam->folder + m_frame.archive; }

    // Opens a window the way its command does and plays the user's part in it.
    template <class Window>
    void run(const std::function<void(ListWindow*)>& session, const QString& tag = QString())
    {
        OnListWindow(m_seam, session);
        QWidget owner;
        OpenListWindow<Window>(&owner, tag);
    }
    template <class Window>
    QStringList listed()
    {
        QStringList lines;
        run<Window>([&](ListWindow* w) { lines = w->lines(); });
        return lines;
    }
    // The due and overdue lists on the archive as it stands: how many lines
    // each shows, -1 for a list that stops on the archive-access message
    // instead; no other message is shown.
    template <class Due, class Overdue>
    void checkDueLists(int due, int overdue)
    {
        QCOMPARE(int(listed<Due>().size()), qMax(due, 0));
        QCOMPARE(int(listed<Overdue>().size()), qMax(overdue, 0));
        QCOMPARE(messageTexts(), QStringList(int(due < 0) + int(overdue < 0), MsgArchiveAccess));
    }
    // The archive made of the records, each turned into its bytes by image.
    template <class Records, class Image>
    void writeArchive(const Records& records, Image image)
    {
        QByteArray bytes;
        for (const auto& r : records)
            bytes += image(r);
        WriteFile(archive(), bytes);
    }
    // The windows opened so far, by object name and caption, in order.
    QList<std::pair<QString, QString>> opened() const;
    // The texts of the messages shown so far.
    QStringList messageTexts() const;

    PrintingSeam* m_seam = nullptr;
    QWidget* m_editor = nullptr;

private slots:
    void init();
    void cleanup();

private:
    QTemporaryDir m_dir;
    Frame m_frame;
};

}  // namespace motrivo::test
