// Speed of the export and of the record PDF on a large archive:
// 20 000 customers, vehicles or stored tyres read into the export grid and
// written as the export's file (target: under 1 s together), and one record sheet written as PDF
// (target: under 200 ms). Run on demand: ./bench_export
#include "recordingseam.h"
#include "core/schede.h"

#include "core/archive.h"
#include "designs/exportwindow.h"
#include "reports/recordprint.h"
#include "registries/registryoutputs.h"
#include "vehicles/expflotta.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>


using namespace motrivo;

namespace {

const RecordLayout& kCustomer = TSchedaCliente();

}  // namespace

class BenchExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;
    // Kept as a member because ClientiExport returns a value: the data rows and the loop in
    // initTestCase pass its address, so it must outlive every row, while FlottaExport and
    // PneumaticiExport are taken by address as they are.
    ExportDefinition m_definition = ClientiExport(TSchedaCliente());

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        // Each definition brings its own layout and path, so the three archives of 20 000 records
        // each are written where the export will look for them.
        for (const ExportDefinition* d : {static_cast<const ExportDefinition*>(&m_definition), &FlottaExport(),
                                          &PneumaticiExport()}) {
            const RecordLayout& layout = *d->layout;
            Archive archive(d->path(), layout);
            for (int i = 1; i <= 20000; ++i) {
                Record r(layout);
                for (int f = 0; f < layout.fieldCount(); ++f) {
                    const int width = layout.field(f).width;
                    // Each field gets its name, the record number and "città", cut to the field's
                    // width; for record 12 a field "Nome" of width 8 holds "Nome 12 ".
                    r.set(f, QStringLiteral("%1 %2 città").arg(layout.field(f).name).arg(i).left(width));
                }
                // Note is set again with &, <, > and quotes plus 80 'x', so every exported row
                // carries text the writer has to handle.
                r.set(QStringLiteral("Note"),
                      QStringLiteral("Cliente dal 2019 & <preferisce> il \"sabato\"; ") + QString(80, u'x'));
                archive.append(r);
            }
        }
    }

    void fillTheGridAndWriteTheFile_data()
    {
        QTest::addColumn<const ExportDefinition*>("definition");
        QTest::newRow("customers") << static_cast<const ExportDefinition*>(&m_definition);
        QTest::newRow("fleet") << &FlottaExport();
        QTest::newRow("tyres") << &PneumaticiExport();
    }

    void fillTheGridAndWriteTheFile()
    {
        QFETCH(const ExportDefinition*, definition);
        // The answers and the modal handler are set inside the benchmark, so each run starts with
        // the same two queued answers and a handler that presses cmdEsporta.
        QBENCHMARK {
            m_seam->answers = {MsgAnswer::Yes, MsgAnswer::No};
            m_seam->onModal([](QDialog* d) {
                // The button is pressed through the meta-object by name, so only its object name
                // and a "click" slot are needed.
                QMetaObject::invokeMethod(d->findChild<QObject*>(QStringLiteral("cmdEsporta")), "click");
                return 0;
            });
            RunExport(nullptr, *definition);
        }
        // Lower bound of 34 bytes per cell: with 10 columns the file must exceed 20 000 × 10 × 34
        // = 6 800 000 bytes.
        QVERIFY(QFileInfo(m_seam->folder + definition->fileName).size()
                > 20000 * qint64(definition->columns.size()) * 34);
    }

    void recordPdf()
    {
        QWidget editor;
        auto* layout = new QVBoxLayout(&editor);
        RecordPrintConfig config;
        config.title = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE");
        config.pdfFile = QStringLiteral("Cliente.pdf");
        // Each row of the print has its own line edit, named txtCampo1, txtCampo2 and so on, so
        // that the config can name its control.
        for (int n = 1; n <= kRecordPrintRows; ++n) {
            auto* edit = new QLineEdit(QStringLiteral("Valore della riga %1 con un testo lungo").arg(n), &editor);
            edit->setObjectName(QStringLiteral("txtCampo%1").arg(n));
            layout->addWidget(edit);
        }
        // Static, so the byte arrays behind the pointers handed to Ctl live on after this function
        // returns; each call appends more, but the lookup only reads the first kRecordPrintRows
        // entries, which are the same every time.
        static QVector<QByteArray> names;
        for (int n = 1; n <= kRecordPrintRows; ++n)
            names.append(QStringLiteral("txtCampo%1").arg(n).toLatin1());
        for (int n = 1; n <= kRecordPrintRows; ++n)
            config.rows.append({QStringLiteral("Campo %1:").arg(n), {Ctl(names.at(n - 1).constData())}});
        QBENCHMARK {
            RecordPdf(config, &editor);
        }
        // The config names the file without a folder; the check looks for it in the seam's folder.
        QVERIFY(QFileInfo(m_seam->folder + QStringLiteral("Cliente.pdf")).size() > 1000);
    }
};

QTEST_MAIN(BenchExport)
#include "bench_export.moc"
