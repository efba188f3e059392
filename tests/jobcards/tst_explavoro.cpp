// The job-card export run from the editor's Esporta: the golden file of a
// year, the joined invoice column, the year the editor works on and a year
// without an archive.
#include "fixtures.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "designs/exportwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "ui/windownames.h"
#include "jobcards/lavoro.h"
#include "core/schedalavoro.h"

#include <QDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Builds one encoded job card through the codec with only the given fields set; every other field
// keeps the value a fresh Record gives it. Cards are concatenated to form a year archive.
QByteArray Card(const QList<std::pair<const char*, QString>>& fields)
{
    Record r(TSchedaLavoro());
    for (const auto& [field, text] : fields)
        r.set(QLatin1String(field), text);
    return TSchedaLavoro().encode(r);
}

}  // namespace

class TestExpLavoro : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Set anew by each init(), so it is only valid between init() and cleanup().
    RecordingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmLavoro> m_editor;

    // The year archive's path, for example folder + "2024" + ".lav"; the same path that workOn
    // puts into lblFile.
    QString year(const QString& y) const { return m_seam->folder + y + QStringLiteral(".lav"); }
    // The blanks around the path mean the editor has to trim lblFile before it opens the archive.
    void workOn(const QString& y) { SetControlText(m_editor.get(), QStringLiteral("lblFile"), " " + year(y) + " "); }

    // Esporta in the editor, then Esporta archivio in the window; the grid's
    // cell of row 1 in the given column is handed back too.
    QByteArray exported(const QString& gridColumn = QString(), QString* gridCell = nullptr)
    {
        // Taken in order: Yes to the export, then No to opening the file it produced.
        m_seam->answers = {MsgAnswer::Yes, MsgAnswer::No};  // export, do not open
        // The export window is modal, so the test works on it from this handler. The grid cell is
        // read before cmdEsporta is clicked. That way it shows what the grid held, whatever the
        // file ends up with.
        m_seam->onModal([&](QDialog* d) {
            if (gridCell) {
                auto* w = qobject_cast<TfrmExport*>(d);
                *gridCell = w->model()->cell(0, w->column(gridColumn));
            }
            Click(d, QStringLiteral("cmdEsporta"));
            return 0;
        });
        Click(m_editor.get(), QStringLiteral("cmdEsporta"));
        // The output name is fixed: Schede_di_Lavoro.xls in the program folder.
        return ReadFile(m_seam->folder + QStringLiteral("Schede_di_Lavoro.xls"));
    }

private slots:
    void init()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        // m_dir lives as long as the test object, so files from an earlier test function would
        // still be there; they are deleted first.
        for (const char* f : {"2023.lav", "2024.lav", "2025.lav", "Schede_di_Lavoro.xls"})
            QFile::remove(m_seam->folder + QLatin1String(f));
        m_editor = std::make_unique<TfrmLavoro>();
        // The editor is registered under its window name for the length of the test function;
        // cleanup() clears the entry.
        windows().put(QLatin1String(kTfrmLavoro), m_editor.get());
        m_editor->show();
        workOn("2024");
    }

    void cleanup()
    {
        ExpectScriptUsed();
        // The registry entry is cleared before reset() destroys the editor, so it never names a
        // deleted window.
        windows().put(QLatin1String(kTfrmLavoro), nullptr);
        m_editor.reset();
    }

    void goldenFile()
    {
        // Every field holds its own name, but for those that show the joined
        // column and the escaping.
        Record full(TSchedaLavoro());
        // Each field is filled with its own name, cut to the field's width so that nothing is cut
        // on encoding.
        for (const Field& f : TSchedaLavoro().fields())
            full.set(f.name, f.name.left(f.width));
        // Angle brackets, an ampersand, quotes and a CR LF pair, so the golden file pins how each
        // of them is escaped.
        full.set("Lavori", "Freni <ant.> & \"dischi\"\r\nnuovi");
        full.set("Fattura", "Fatt. 12/A");
        full.set("TotFattura", "120,50");
        // Three cards: a full one, one with a zero total and no invoice, and one with nothing but
        // its number.
        const QByteArray noInvoice = Card({{"NumScheda", "2"}, {"Fattura", ""}, {"TotFattura", "0,00"}});
        const QByteArray nothing = Card({{"NumScheda", "3"}});
        WriteFile(year("2024"), TSchedaLavoro().encode(full) + noInvoice + nothing);

        const QByteArray bytes = exported();
        QCOMPARE(m_seam->modals.first().name, QStringLiteral("frmExpLavoro"));
        QCOMPARE(m_seam->modals.first().caption, QStringLiteral(" Esporta archivio Schede di Lavoro in Microsoft Excel"));
        QCOMPARE(m_seam->lastMessage().text, MsgExportDone);
        const QString golden = QFINDTESTDATA("data/Schede_di_Lavoro.xls");
        QVERIFY(!golden.isEmpty());
        // A byte-for-byte comparison, so any change to the markup, the encoding or the row order
        // needs a new golden file.
        QCOMPARE(bytes, ReadFile(golden));
    }

    // The grid keeps the joined text whole; the file trims it.
    void joinedInvoiceColumn_data()
    {
        QTest::addColumn<QString>("fattura");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QByteArray>("cell");
        // The grid shows the euro sign; the file holds byte 0x80 in its place. Example from the
        // "no invoice" row: the grid's " € 0,00" is written without its leading blank.
        QTest::newRow("both") << "Ric. 5" << "10,00" << "Ric. 5 \u20AC 10,00" << QByteArray("Ric. 5 \x80 10,00");
        QTest::newRow("no invoice") << "" << "0,00" << " \u20AC 0,00" << QByteArray("\x80 0,00");
        // With both fields empty the file cell is trimmed down to the 0x80 byte, followed directly
        // by the tag that closes it.
        QTest::newRow("neither") << "" << "" << " \u20AC " << QByteArray("\x80<");
    }

    void joinedInvoiceColumn()
    {
        QFETCH(QString, fattura);
        QFETCH(QString, total);
        QFETCH(QString, grid);
        QFETCH(QByteArray, cell);
        WriteFile(year("2024"), Card({{"NumScheda", "1"}, {"Fattura", fattura}, {"TotFattura", total}}));
        QString shown;
        const QByteArray bytes = exported(QStringLiteral("colFattura"), &shown);
        QCOMPARE(shown, grid);
        // The leading ">" anchors the cell to the end of a tag, so the trimmed start is checked as
        // well.
        QVERIFY2(bytes.contains(">" + cell), bytes.constData());
    }

    // The file name is the same whichever year: each export replaces the last.
    void followsTheEditorsYear()
    {
        WriteFile(year("2023"), Card({{"NumScheda", "1"}, {"Cliente", "Anno Vecchio"}}));
        WriteFile(year("2024"), Card({{"NumScheda", "1"}, {"Cliente", "Anno Nuovo"}}));
        // The same fixed file name is written both times; the second export must replace the
        // first.
        workOn("2023");
        QVERIFY(exported().contains("Anno Vecchio"));
        workOn("2024");
        const QByteArray bytes = exported();
        QVERIFY(bytes.contains("Anno Nuovo"));
        QVERIFY(!bytes.contains("Anno Vecchio"));
    }

    void help()
    {
        QStringList seen;
        m_seam->onModal([&](QDialog* d) {
            // A second handler for the help window that the export window opens; it is set before
            // cmdGuida is clicked.
            m_seam->onModal([&seen](QDialog* help) {
                seen = ControlText(help, "txtGuida").split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
                // The title comes first, then the guide's paragraphs, split on runs of CR and LF
                // with empty pieces dropped.
                seen.prepend(ControlText(help, "lblTitolo"));
                return 0;
            });
            Click(d, QStringLiteral("cmdGuida"));
            return 0;
        });
        Click(m_editor.get(), QStringLiteral("cmdEsporta"));
        QCOMPARE(seen.size(), 4);
        QCOMPARE(seen[0], QStringLiteral("Esportazione archivio Schede di Lavoro in Microsoft Excel."));
        QCOMPARE(seen[1], QStringLiteral("Il pulsante Esporta archivio consente di esportare tutte le Schede di Lavoro "
                                         "emesse in un anno solare in un foglio di lavoro di Microsoft Excel, che "
                                         "potr\u00E0 essere aperto con qualsiasi software in grado di gestire i file in "
                                         "formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office)."));
    }

    void missingArchiveGivesTenEmptyRows()
    {
        workOn("2025");
        const QByteArray bytes = exported();
        QVERIFY(QFile::exists(year("2025")));
        // Eleven <tr> rows: the header row "Scheda n." and ten empty rows. The export still writes
        // them when the year had no archive, and it creates the archive file itself.
        QCOMPARE(bytes.count("<tr>"), 11);
        QVERIFY(bytes.contains("<td>Scheda n.</td>") || bytes.contains(">Scheda n.<"));
    }
};

QTEST_MAIN(TestExpLavoro)
#include "tst_explavoro.moc"
