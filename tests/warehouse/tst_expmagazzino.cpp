// The warehouse export against its golden file: every column in its place,
// amounts left as stored, escaped cells, the sheet and file names.
#include "fixtures.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "warehouse/magazzinooutputs.h"
#include "core/schedaarticolo.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

// Each test runs against a fresh RecordingSeam rooted in the temporary folder, which answers the
// message boxes and drives the modal dialogs in place of a user.
class TestExpMagazzino : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;

    // The answers are scripted in order: Yes to go ahead with the export, then No to the offer to
    // open the file. The modal handler presses cmdEsporta on the export dialog. The bytes returned
    // are those of the sheet written in the seam's folder.
    QByteArray exported()
    {
        m_seam->answers = {MsgAnswer::Yes, MsgAnswer::No};  // export, do not open
        m_seam->onModal([](QDialog* d) {
            Click(d, QStringLiteral("cmdEsporta"));
            return 0;
        });
        RunExport(nullptr, MagazzinoExport());
        return ReadFile(m_seam->folder + QStringLiteral("Magazzino.xls"));
    }

private slots:
    void init()
    {
        // Both files are removed so that an archive or sheet left by an earlier test cannot leak
        // into this one.
        m_seam = RecordingSeam::install(m_dir.path());
        QFile::remove(m_seam->folder + "Magazzino.pro");
        QFile::remove(m_seam->folder + "Magazzino.xls");
    }

    void cleanup() { ExpectScriptUsed(); }

    void goldenFile()
    {
        // Every field holds its own name, but for a few that show how
        // amounts and special characters are written.
        Record full(TSchedaArticolo());
        // Each field is filled with its own name, cut to the field's width so the value fits. This
        // way every column in the golden file shows which field it came from.
        for (const Field& f : TSchedaArticolo().fields())
            full.set(f.name, f.name.left(f.width));
        full.set("Costo", "2,5");
        full.set("PercIva", "22,00");
        // This covers angle brackets, ampersand, quotes, a CRLF line break and a non-ASCII euro
        // sign, all of which the sheet must escape or encode.
        full.set("Note", "Olio <5W30> & \"long life\"\r\n5 \u20AC");
        Record sparse(TSchedaArticolo());
        // The second record has only a padded code and a zero stock, so the golden file also shows
        // how blank fields are written.
        sparse.set("Codice", "  A2  ");
        sparse.set("Giacenza", "0");
        WriteFile(m_seam->folder + "Magazzino.pro",
                  TSchedaArticolo().encode(full) + TSchedaArticolo().encode(sparse));

        const QByteArray bytes = exported();
        QCOMPARE(m_seam->modals.first().name, QStringLiteral("frmExpMagazzino"));
        QCOMPARE(m_seam->modals.first().caption, QStringLiteral(" Esporta magazzino autoricambi in Microsoft Excel"));
        QCOMPARE(m_seam->lastMessage().text, MsgExportDone);
        const QString golden = QFINDTESTDATA("data/Magazzino.xls");
        // QFINDTESTDATA gives an empty path when the file is missing. This check makes that case
        // fail here rather than in a confusing byte comparison.
        QVERIFY(!golden.isEmpty());
        QCOMPARE(bytes, ReadFile(golden));
    }

    void gridHeadersDifferFromTitles()
    {
        const ExportDefinition d = MagazzinoExport();
        QCOMPARE(d.columns.size(), 23);
        QCOMPARE(QString::fromUtf8(d.columns[9].header), QStringLiteral("Estremi documento di acquisto"));
        QCOMPARE(QString::fromUtf8(d.columns[9].title), QStringLiteral("Estremi documento acquisto"));
        QCOMPARE(QString::fromUtf8(d.columns[4].field), QStringLiteral("Descrizione"));
        QCOMPARE(QString::fromUtf8(d.columns[5].field), QStringLiteral("Accessori"));
    }

    void emptyArchiveGivesTenEmptyRows()
    {
        const QByteArray bytes = exported();
        QVERIFY(QFile::exists(m_seam->folder + "Magazzino.pro"));
        // With no archive the export still creates Magazzino.pro. The 11 rows are one header row
        // plus ten empty rows.
        QCOMPARE(bytes.count("<tr>"), 11);
    }
};

QTEST_MAIN(TestExpMagazzino)
#include "tst_expmagazzino.moc"
