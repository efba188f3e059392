// Speed of the export and of the record PDF on a large archive:
// 20 000 customers read into the export grid and written as "Clienti.xls"
// (target: under 1 s together), and one record sheet written as PDF
// (target: under 200 ms). Run on demand: ./bench_export
#include "recordingseam.h"

#include "common/archive.h"
#include "common/exportwindow.h"
#include "common/recordprint.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <array>

using namespace motrivo;

namespace {

// A customer-sized record: 38 fields, 3011 bytes.
constexpr std::array<FieldSpec, 32> kFields = {{
    {"Cognome", 50}, {"Nome", 50}, {"Ditta", 50}, {"Sesso", 1}, {"Recapito", 50}, {"IndirizzoRes", 50},
    {"ProvRes", 2}, {"ComuneRes", 50}, {"CapRes", 5}, {"DataNasc", 30}, {"ComuneNasc", 50}, {"ProvNasc", 2},
    {"TelCasa", 30}, {"TelUff", 30}, {"TelCel", 30}, {"Pec", 60}, {"Email", 50}, {"CodFisc", 16},
    {"Carta", 30}, {"ScadeCarta", 30}, {"PartitaIva", 11}, {"Iban", 27}, {"Veicolo", 50}, {"Marca", 50},
    {"Colore", 50}, {"Immatricolazione", 30}, {"Alimentazione", 50}, {"Targa", 30}, {"Questioni", 250},
    {"Note", 250}, {"CodiceDest", 7}, {"Ricontatta", 2},
}};
constexpr std::array<FieldSpec, 2> kAttachments = {{{"File", 250, 3}, {"Desc", 250, 3}}};
constexpr std::array<FieldSpec, 34> Joined()
{
    std::array<FieldSpec, 34> all{};
    for (std::size_t i = 0; i < kFields.size(); ++i)
        all[i] = kFields[i];
    all[32] = kAttachments[0];
    all[33] = kAttachments[1];
    return all;
}
constexpr auto kCustomerFields = Joined();
static_assert(RecordSize(kCustomerFields) == 3011 && FieldCount(kCustomerFields) == 38);
const RecordLayout kCustomer(kCustomerFields);

ExportDefinition Definition()
{
    ExportDefinition d;
    d.formName = QStringLiteral("TfrmExpClienti");
    d.layout = &kCustomer;
    d.archiveFile = QStringLiteral("Clienti.pro");
    d.fileName = QStringLiteral("Clienti.xls");
    d.sheetName = QStringLiteral("Riepilogo Clienti");
    const char* const single[] = {"Ditta", "Sesso", "Recapito", "IndirizzoRes", "CapRes", "TelCasa", "TelUff",
                                  "TelCel", "Pec", "Email", "CodFisc", "PartitaIva", "Carta", "Iban", "Veicolo",
                                  "Marca", "Colore", "Immatricolazione", "Alimentazione", "Targa", "Questioni",
                                  "Note", "CodiceDest"};
    d.columns.append({"colCliente", "Cliente", 250, true, "Cliente", 250, "Cognome", "Nome"});
    d.columns.append({"colComuneRes", "Comune", 250, false, "Comune", 250, "ComuneRes", "ProvRes"});
    for (const char* f : single)
        d.columns.append({f, f, 200, true, f, 250, f});
    return d;
}

}  // namespace

class BenchExport : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;
    ExportDefinition m_definition = Definition();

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
