// The invoice export, opened from the invoice editor on hand-made year
// archives: "Fatture.xls" against its golden copy, the read-only grid, the
// year the editor names, an empty or unreadable archive, the answers that
// write nothing, and the help.
#include "editorlists.h"
#include "exporttests.h"
#include "fixtures.h"
#include "printingseam.h"

#include "ui/controls.h"
#include "designs/exportwindow.h"
#include "core/messages.h"
#include "core/schedadocumento.h"
#include "invoices/fatture.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;
using namespace motrivo::test;

namespace {

const QString kPaid = QString::fromUtf8("S\u00EC");

QByteArray Invoice(const FieldTexts& fields)
{
    return EncodedRecord(TSchedaDocumento(), fields);
}

// Every field holding its own name (cut to its width), with texts to
// escape and to trim, paid.
QByteArray FullInvoice()
{
    Record full(TSchedaDocumento());
    for (const Field& f : TSchedaDocumento().fields())
        full.set(f.name, f.name.left(f.width));
    full.set("Cliente", "A&B <x> \"srl\"");
    full.set("Note", "consegna < 10 giorni\r\nritiro in sede");
    full.set("TotImponibile", "  1.000,00 ");
    full.set("Saldata", kPaid);
    return TSchedaDocumento().encode(full);
}

}  // namespace

class TestExpFatture : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<TfrmFatture> m_editor;

    QString path(const QString& name) const { return m_seam->folder + name; }
    QString archive(int year = 2026) const { return path(QString::number(year) + QStringLiteral(".fat")); }

    QByteArray exported(std::deque<MsgAnswer> answers = {MsgAnswer::Yes, MsgAnswer::No},
                        const std::function<void(TfrmExport*)>& look = {})
    {
        return ExportFromEditor(m_seam, m_editor.get(), QStringLiteral("Fatture.xls"), std::move(answers), look);
    }

private slots:
    // The editor as the year menu leaves it for 2026.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_seam = PrintingSeam::install(m_dir.path());
        m_editor = std::make_unique<TfrmFatture>();
        SetControlText(m_editor.get(), "lblFile", archive());
        m_editor->show();
    }

    void cleanup()
    {
        ExpectScriptUsed();
        m_editor.reset();
    }

    // Three invoices against the golden file: 25 columns with the file's
    // own titles, "Città" twice, the six amounts to the right, trimmed and
    // escaped cells, the row numbers left out; nothing can be retouched.
    void goldenFile()
    {
        WriteFile(archive(), FullInvoice()
                                 + Invoice({{"NumFatt", "2/2026"}, {"Data", "05/03/2026"}, {"Cliente", " Rossi "},
                                            {"TotFattura", "1.234,50"}, {"Saldata", "No"}})
                                 + Invoice({}));
        QString header7;
        QString number3;
        QStringList paid;
        int rows = -1;
        int columns = -1;
        int editable = 0;
        const QByteArray bytes = exported({MsgAnswer::Yes, MsgAnswer::No}, [&](TfrmExport* w) {
            ExportGridModel* m = w->model();
            header7 = m->headerData(w->column("colCliente"), Qt::Horizontal, Qt::DisplayRole).toString();
            rows = m->rowCount();
            columns = m->columnCount();
            number3 = m->data(m->index(2, 0), Qt::DisplayRole).toString();
            for (int r = 0; r < rows; ++r) {
                paid << m->cell(r, w->column("colSaldata"));
                for (int c = 1; c < columns; ++c)
                    editable += bool(m->flags(m->index(r, c)) & Qt::ItemIsEditable);
            }
        });
        QCOMPARE(m_seam->modals.first().name, QStringLiteral("frmExpFatture"));
        QCOMPARE(m_seam->modals.first().caption,
                 QStringLiteral(" Esporta archivio fatture proforma in Microsoft Excel"));
        QCOMPARE(header7, QStringLiteral("Cognome e nome o ragione sociale Cliente"));
        QCOMPARE(rows, 3);
        QCOMPARE(columns, 26);
        QCOMPARE(number3, QStringLiteral("3"));
        QCOMPARE(paid, QStringList({kPaid, "No", ""}));
        QCOMPARE(editable, 0);
        QCOMPARE(m_seam->lastMessage().text, MsgExportDone);
        QVERIFY(m_seam->opened.isEmpty());
        QCOMPARE(bytes.count(">Citt\xE0<"), 2);
        QCOMPARE(bytes.count("<td style=\"text-align: right;\">"), 3 * 6);
        const QString golden = QFINDTESTDATA("data/Fatture.xls");
        QVERIFY(!golden.isEmpty());
        QCOMPARE(bytes, ReadFile(golden));
    }

    // A year without invoices, its archive missing: created empty, a grid
    // without rows, a file of titles alone that the user may open.
    void emptyYear()
    {
        int rows = -1;
        const QByteArray bytes = exported({MsgAnswer::Yes, MsgAnswer::Yes},
                                          [&](TfrmExport* w) { rows = w->model()->rowCount(); });
        QCOMPARE(rows, 0);
        QVERIFY(QFile::exists(archive()));
        QCOMPARE(QFileInfo(archive()).size(), 0);
        QCOMPARE(bytes.count("<tr"), 1);
        QCOMPARE(bytes.count("<td"), 25);
        QVERIFY(bytes.contains("<x:Name>Riepilogo annuale fatture</x:Name>"));
        QCOMPARE(m_seam->opened, QStringList{path("Fatture.xls")});
    }

    // The year the editor names when Esporta is clicked, its label trimmed;
    // one file for every year.
    void theEditorsYear()
    {
        WriteFile(archive(2025), Invoice({{"Cliente", "Anno Primo"}}));
        WriteFile(archive(2026), Invoice({{"Cliente", "Anno Secondo"}}));
        SetControlText(m_editor.get(), "lblFile", QStringLiteral("  ") + archive(2025) + QStringLiteral(" "));
        QVERIFY(exported().contains(">Anno Primo<"));
        SetControlText(m_editor.get(), "lblFile", archive(2026));
        const QByteArray second = exported();
        QVERIFY(second.contains(">Anno Secondo<"));
        QVERIFY(!second.contains("Anno Primo"));
    }

    // No to the first question writes nothing; a folder where the file goes
    // keeps what it holds and says so.
    void refusals()
    {
        WriteFile(archive(), Invoice({{"Cliente", "Rossi"}}));
        EditorLists lists({m_seam, m_editor.get(), archive(), {}, {}, {}});
        lists.checkExportRefusals(QStringLiteral("Fatture.xls"));
    }

    // An archive that cannot be read: the message, and nothing opens.
    void unreadableArchive()
    {
        QDir().mkpath(archive());
        Click(m_editor.get(), QStringLiteral("cmdEsporta"));
        QVERIFY(m_seam->modals.isEmpty());
        QCOMPARE(m_seam->messages.size(), 1);
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::Error);
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
        QVERIFY(!QFile::exists(path("Fatture.xls")));
    }

    // The invoices' own second paragraph names the format with its dot.
    void help()
    {
        HelpShown shown;
        m_seam->onModal([&](QDialog* d) {
            shown = ClickForHelp(d, QStringLiteral("cmdGuida"));
            return 0;
        });
        Click(m_editor.get(), QStringLiteral("cmdEsporta"));
        QCOMPARE(shown.title, QStringLiteral("Esportazione archivio fatture proforma in Microsoft Excel."));
        QCOMPARE(shown.paragraphs.size(), 3);
        QVERIFY(shown.paragraphs.at(0).contains(QStringLiteral("tutte le fatture proforma emesse in un anno solare")));
        QVERIFY(shown.paragraphs.at(1).contains(QStringLiteral("un file in formato .XLS contenente le schede")));
        QVERIFY(shown.paragraphs.at(2).startsWith(QStringLiteral("A questo punto")));
    }
};

QTEST_MAIN(TestExpFatture)
#include "tst_expfatture.moc"
