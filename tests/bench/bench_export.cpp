// Speed of the export and of the record PDF on a large archive:
// 20 000 customers read into the export grid and written as "Clienti.xls"
// (target: under 1 s together), and one record sheet written as PDF
// (target: under 200 ms). Run on demand: ./bench_export
#include "recordingseam.h"
#include "registries/schede.h"

#include "common/archive.h"
#include "common/exportwindow.h"
#include "common/recordprint.h"
#include "registries/registryoutputs.h"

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
    ExportDefinition m_definition = ClientiExport(TSchedaCliente());

private slots:
    void initTestCase()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        Archive archive(m_seam->folder + QStringLiteral("Clienti.pro"), kCustomer);
        for (int i = 1; i <= 20000; ++i) {
            Record r(kCustomer);
            for (int f = 0; f < kCustomer.fieldCount(); ++f) {
                const int width = kCustomer.field(f).width;
                r.set(f, QStringLiteral("%1 %2 città").arg(kCustomer.field(f).name).arg(i).left(width));
            }
            r.set(QStringLiteral("Note"), QStringLiteral("Cliente dal 2019 & <preferisce> il \"sabato\"; ") + QString(80, u'x'));
            archive.append(r);
        }
    }

    void fillTheGridAndWriteTheFile()
    {
        QBENCHMARK {
            m_seam->onModal([](QDialog* d) {
                QMetaObject::invokeMethod(d->findChild<QObject*>(QStringLiteral("cmdEsporta")), "click");
                return 0;
            });
            RunExport(nullptr, m_definition);
        }
        QVERIFY(QFileInfo(m_seam->folder + QStringLiteral("Clienti.xls")).size() > 20000 * 25 * 34);
    }

    void recordPdf()
    {
        QWidget editor;
        auto* layout = new QVBoxLayout(&editor);
        RecordPrintConfig config;
        config.title = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE");
        config.pdfFile = QStringLiteral("Cliente.pdf");
        for (int n = 1; n <= kRecordPrintRows; ++n) {
            auto* edit = new QLineEdit(QStringLiteral("Valore della riga %1 con un testo lungo").arg(n), &editor);
            edit->setObjectName(QStringLiteral("txtCampo%1").arg(n));
            layout->addWidget(edit);
        }
        static QVector<QByteArray> names;
        for (int n = 1; n <= kRecordPrintRows; ++n)
            names.append(QStringLiteral("txtCampo%1").arg(n).toLatin1());
        for (int n = 1; n <= kRecordPrintRows; ++n)
            config.rows.append({QStringLiteral("Campo %1:").arg(n), {Ctl(names.at(n - 1).constData())}});
        QBENCHMARK {
            RecordPdf(config, &editor);
        }
        QVERIFY(QFileInfo(m_seam->folder + QStringLiteral("Cliente.pdf")).size() > 1000);
    }
};

QTEST_MAIN(BenchExport)
#include "bench_export.moc"
