// The record print "Scheda informativa" on a stand-in editor: the 24 rows
// read from the editor's controls, the footer, and the three commands.
#include "printingseam.h"
#include "fixtures.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "reports/recordprint.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace motrivo;
using namespace motrivo::test;

namespace {

const char* const kEdits[] = {"txtCognome", "txtNome",  "txtComune", "txtProv",  "txtCarta",
                              "txtScade",   "txtTelefono", "txtNote"};

// A small registry editor: a few edits, one check box and the three commands.
class StandInEditor : public QWidget {
public:
    StandInEditor()
    {
        auto* layout = new QVBoxLayout(this);
        for (const char* name : kEdits) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QLatin1String(name));
            layout->addWidget(edit);
        }
        auto* flag = new QCheckBox(QStringLiteral("Da ricontattare"), this);
        flag->setObjectName(QStringLiteral("chkRicontatta"));
        layout->addWidget(flag);
        for (const char* name : {"cmdStampa", "cmdAnteprima", "cmdPDF"}) {
            auto* b = new QToolButton(this);
            b->setObjectName(QLatin1String(name));
            layout->addWidget(b);
        }
    }
};

// 24 rows: joined values, fixed texts around values, a flag, plain values.
RecordPrintConfig Config(RecordOutputs outputs = RecordOutputs(RecordOutput::Print) | RecordOutput::Preview
                                                 | RecordOutput::Pdf)
{
    RecordPrintConfig c;
    c.title = QStringLiteral("SCHEDA DI PROVA");
    c.pdfFile = QStringLiteral("Prova.pdf");
    c.outputs = outputs;
    c.rows = {
        {QStringLiteral("Cognome e nome:"), {Ctl("txtCognome"), Lit(" "), Ctl("txtNome")}},
        {QStringLiteral("Comune:"), {Ctl("txtComune"), Lit(" "), Ctl("txtProv")}},
        {QStringLiteral("Carta di credito:"), {Lit("N. "), Ctl("txtCarta"), Lit("  -  Scadenza: "), Ctl("txtScade")}},
        {QStringLiteral("Da ricontattare:"), {FlagOf("chkRicontatta")}},
        {QStringLiteral("Telefono:"), {Ctl("txtTelefono")}},
    };
    for (int n = 6; n <= 23; ++n)
        c.rows.append({QStringLiteral("Riga %1:").arg(n), {Ctl("txtTelefono")}});
    c.rows.append({QStringLiteral("Note:"), {Ctl("txtNote")}});
    return c;
}

const QString kFooter = QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 09:30:00");

}  // namespace

class TestRecordPrint : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;
    std::unique_ptr<StandInEditor> m_editor;

    QString value(const PreparedReport& r, int row) const
    {
        return r.pages.first().find(QStringLiteral("txtCampo%1").arg(row, 2, 10, QLatin1Char('0')))->text();
    }

private slots:
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_seam = PrintingSeam::install(m_dir.path());
        m_editor = std::make_unique<StandInEditor>();
        m_editor->show();
    }

    void cleanup() { ExpectScriptUsed(); }

    void theSheetHoldsTheRowsTheTitleAndTheFooter()
    {
        Type(m_editor.get(), QStringLiteral("txtCognome"), QStringLiteral("  Rossi "));
        Type(m_editor.get(), QStringLiteral("txtNome"), QStringLiteral("Mario"));
        // Accented letters are not typed key by key: the test keyboard has none.
        SetControlText(m_editor.get(), QStringLiteral("txtComune"), QStringLiteral(" Città di Castello "));
        Type(m_editor.get(), QStringLiteral("txtProv"), QStringLiteral("PG"));
        Type(m_editor.get(), QStringLiteral("txtCarta"), QStringLiteral("4111111111111111"));
        Type(m_editor.get(), QStringLiteral("txtScade"), QStringLiteral("10/28"));
        Type(m_editor.get(), QStringLiteral("txtTelefono"), QStringLiteral("075 123456"));
        Type(m_editor.get(), QStringLiteral("txtNote"), QStringLiteral("[urgente] & <presto>"));
        ControlAs<QCheckBox>(m_editor.get(), QStringLiteral("chkRicontatta"))->setChecked(true);

        const RecordPrintConfig config = Config();
        const PreparedReport r = PrepareRecordPrint(config, m_editor.get());
        QCOMPARE(r.pageCount(), 1);
        const PreparedPage& page = r.pages.first();
        QCOMPARE(page.orientation, QPageLayout::Portrait);
        QCOMPARE(page.find(QStringLiteral("txtTitolo"))->text(), QStringLiteral("SCHEDA DI PROVA"));
        for (int n = 1; n <= 24; ++n)
            QCOMPARE(page.find(QStringLiteral("titCampo%1").arg(n, 2, 10, QLatin1Char('0')))->text(),
                     config.rows.at(n - 1).title);
        QCOMPARE(value(r, 1), QStringLiteral("Rossi Mario"));
        QCOMPARE(value(r, 2), QStringLiteral("Città di Castello PG"));
        QCOMPARE(value(r, 3), QStringLiteral("N. 4111111111111111  -  Scadenza: 10/28"));
        QCOMPARE(value(r, 4), QStringLiteral("Sì"));
        for (int n = 5; n <= 23; ++n)
            QCOMPARE(value(r, n), QStringLiteral("075 123456"));
        QCOMPARE(value(r, 24), QStringLiteral("[urgente] & <presto>"));
        QCOMPARE(page.find(QStringLiteral("txtCalce"))->text(), kFooter);
        // Row n lies 10 mm below row n - 1, from 24 mm.
        QCOMPARE(page.find(QStringLiteral("txtCampo24"))->rect, QRectF(60, 254, 128, 6));
        QCOMPARE(page.find(QStringLiteral("titCampo01"))->rect, QRectF(3, 24, 52, 6));
    }

    void aBlankEditorPrintsOnlyTheFixedTexts()
    {
        const PreparedReport r = PrepareRecordPrint(Config(), m_editor.get());
        QCOMPARE(value(r, 1), QStringLiteral(" "));
        QCOMPARE(value(r, 3), QStringLiteral("N.   -  Scadenza: "));
        QCOMPARE(value(r, 4), QStringLiteral("No"));
        QCOMPARE(value(r, 24), QString());
        // The design texts never reach paper.
        for (const QString& design : {QStringLiteral("Campo 1"), QStringLiteral("Titolo Scheda"),
                                      QStringLiteral("Termine scheda")}) {
            for (const PreparedObject& o : r.pages.first().objects)
                QVERIFY2(o.text() != design, qPrintable(o.name));
        }
    }

    void aLongValueIsCutAtTheRowsEdge()
    {
        const QString longNote = QString(250, u'M');
        Type(m_editor.get(), QStringLiteral("txtNote"), longNote);
        const QString printed = value(PrepareRecordPrint(Config(), m_editor.get()), 24);
        QVERIFY(printed.size() < 60);
        QVERIFY(longNote.startsWith(printed));
    }

    void pdfCommandWritesTheSheet()
    {
        const RecordPrintConfig config = Config();
        ConnectRecordPrint(m_editor.get(), config);
        Type(m_editor.get(), QStringLiteral("txtCognome"), QStringLiteral("Bianchi"));
        Type(m_editor.get(), QStringLiteral("txtNome"), QStringLiteral("Anna"));
        Type(m_editor.get(), QStringLiteral("txtNote"), QStringLiteral("Cliente [storico]"));
        Click(m_editor.get(), QStringLiteral("cmdPDF"));
        const QString pdf = m_seam->folder + QStringLiteral("Prova.pdf");
        QCOMPARE(m_seam->lastMessage().text, MsgPdfDone);
        QCOMPARE(m_seam->opened, QStringList{pdf});
        // Text extraction turns runs of blanks into one.
        const QString text = PdfText(pdf).simplified();
        for (const QString& expected :
             {QStringLiteral("SCHEDA DI PROVA"), QStringLiteral("Cognome e nome:"), QStringLiteral("Bianchi Anna"),
              QStringLiteral("N.   -  Scadenza:"), QStringLiteral("Cliente [storico]"), kFooter})
            QVERIFY2(text.contains(expected.simplified()), qPrintable(expected));

        // Again, answered No: replaced without a question, not opened.
        Type(m_editor.get(), QStringLiteral("txtNome"), QStringLiteral("lisa"));
        m_seam->answers.push_back(MsgAnswer::No);
        Click(m_editor.get(), QStringLiteral("cmdPDF"));
        QCOMPARE(m_seam->opened.size(), 1);
        QVERIFY(PdfText(pdf).contains(QStringLiteral("Bianchi Annalisa")));
    }

    void printAndPreviewCommandsGoThroughTheSeam()
    {
        const RecordPrintConfig config = Config();
        ConnectRecordPrint(m_editor.get(), config);
        Type(m_editor.get(), QStringLiteral("txtCognome"), QStringLiteral("Verdi"));

        m_seam->printAnswers.push_back(false);
        Click(m_editor.get(), QStringLiteral("cmdStampa"));
        QCOMPARE(m_seam->lastMessage().kind, MessageKind::PrintDialog);
        QVERIFY(!QFileInfo::exists(m_seam->printTo));

        Click(m_editor.get(), QStringLiteral("cmdStampa"));
        QCOMPARE(m_seam->messages.size(), 2);
        QVERIFY(PdfText(m_seam->printTo).contains(QStringLiteral("Verdi")));

        Click(m_editor.get(), QStringLiteral("cmdAnteprima"));
        QCOMPARE(m_seam->previews, 1);
        QCOMPARE(m_seam->messages.size(), 2);
        QVERIFY(PdfText(m_seam->previewTo).contains(QStringLiteral("Verdi")));
    }

    void onlyTheOfferedCommandsAreConnected()
    {
        const RecordPrintConfig config = Config(RecordOutputs(RecordOutput::Print) | RecordOutput::Preview);
        ConnectRecordPrint(m_editor.get(), config);
        Click(m_editor.get(), QStringLiteral("cmdPDF"));
        QVERIFY(m_seam->messages.isEmpty());
        QVERIFY(!QFileInfo::exists(m_seam->folder + QStringLiteral("Prova.pdf")));
        Click(m_editor.get(), QStringLiteral("cmdAnteprima"));
        QCOMPARE(m_seam->previews, 1);
    }
};

QTEST_MAIN(TestRecordPrint)
#include "tst_recordprint.moc"
