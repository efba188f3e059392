// The list and search windows and the exports on twenty years of generated
// data, each beside a plain sequential read and decode of the same archive
// in the same run. MOTRIVO_BENCH_SCALE (default 1) shrinks the folder.
#include "datagen.h"
#include "fixtures.h"
#include "recordingseam.h"

#include "common/archive.h"
#include "common/controls.h"
#include "common/exportwindow.h"
#include "common/listwindow.h"
#include "jobcards/lavoro.h"
#include "jobcards/schedalavoro.h"
#include "jobcards/trovalavoro.h"
#include "registries/registryoutputs.h"
#include "registries/ricontatta.h"
#include "registries/schede.h"
#include "registries/trovaclienti.h"
#include "registries/trovafornitori.h"
#include "vehicles/disponibili.h"
#include "vehicles/schedaautomezzo.h"
#include "vehicles/trovaflotta.h"
#include "warehouse/attrezzatureoutputs.h"
#include "warehouse/magazzinooutputs.h"
#include "warehouse/scadenze.h"
#include "warehouse/scadute.h"
#include "warehouse/schedaarticolo.h"
#include "warehouse/schedaattrezzatura.h"
#include "warehouse/sottoscorta.h"
#include "warehouse/trovaattrezzature.h"
#include "warehouse/trovamagazzino.h"
#include "warehouse/valoretotale.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace motrivo;

namespace {

// The best of a few runs, in milliseconds: the figure least disturbed by
// the other work of the machine.
template <typename Run>
double BestOf(int runs, Run run)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

double ReadFloor(const QString& path, const RecordLayout& layout)
{
    return BestOf(3, [&] {
        int n = 0;
        Archive(path, layout).forEach([&n](int, const Record& r) { n += r.values().isEmpty() ? 0 : 1; });
    });
}

struct ListCase {
    const char* name;
    const char* file;  // "%1" stands for the last year
    const RecordLayout& (*layout)();
    std::function<ListWindow*(QWidget* owner)> make;
};

template <typename W>
std::function<ListWindow*(QWidget*)> Make()
{
    return [](QWidget* owner) { return new W(owner); };
}

const QVector<ListCase>& ListCases()
{
    static const QVector<ListCase> cases = {
        {"customer search", ClientiArchive, &TSchedaCliente, Make<TfrmTrovaClienti>()},
        {"customer call-backs", ClientiArchive, &TSchedaCliente, Make<TfrmRicontatta>()},
        {"supplier search", FornitoriArchive, &TSchedaFornitore, Make<TfrmTrovaFornitori>()},
        {"supplier call-backs", FornitoriArchive, &TSchedaFornitore, Make<TfrmRicontattaFor>()},
        {"article search", MagazzinoArchive, &TSchedaArticolo, Make<TfrmTrovaMagazzino>()},
        {"low stock", MagazzinoArchive, &TSchedaArticolo, Make<TfrmSottoscorta>()},
        {"equipment search", AttrezzatureArchive, &TSchedaAttrezzatura, Make<TfrmTrovaAttrezzature>()},
        {"inspections due", AttrezzatureArchive, &TSchedaAttrezzatura, Make<TfrmScadenze>()},
        {"inspections overdue", AttrezzatureArchive, &TSchedaAttrezzatura, Make<TfrmScadute>()},
        {"equipment value", AttrezzatureArchive, &TSchedaAttrezzatura, Make<TfrmValoreTotale>()},
        {"fleet search", FlottaArchive, &TSchedaAutomezzo, Make<TfrmTrovaFlotta>()},
        {"vehicles for sale", FlottaArchive, &TSchedaAutomezzo, Make<TfrmDisponibili>()},
        {"job-card search", "%1.lav", &TSchedaLavoro, Make<TfrmTrovaLavoro>()},
        {"job cards not returned", "%1.lav", &TSchedaLavoro, Make<TfrmDaRiconsegnare>()},
    };
    return cases;
}

}  // namespace

class BenchScale : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    DataGenOptions m_options;
    RecordingSeam* m_seam = nullptr;

    // The job-card lists read the year of the editor that opens them.
    std::unique_ptr<QWidget> jobCardEditor() const
    {
        auto editor = std::make_unique<TfrmLavoro>();
        SetControlText(editor.get(), QStringLiteral("lblFile"), pathOf("%1.lav"));
        return editor;
    }

    QString pathOf(const char* file) const
    {
        const QString name = QString::fromLatin1(file);
        return m_dir.path() + u'/' + (name.contains(u'%') ? name.arg(m_options.lastYear) : name);
    }

private slots:
    void initTestCase()
    {
        m_options.folder = m_dir.path();
        m_options.scale = qEnvironmentVariableIsSet("MOTRIVO_BENCH_SCALE")
            ? qEnvironmentVariable("MOTRIVO_BENCH_SCALE").toDouble()
            : 1.0;
        QElapsedTimer timer;
        timer.start();
        GenerateData(m_options);
        qInfo("generated at scale %g in %.1f s", m_options.scale, timer.elapsed() / 1000.0);
        m_seam = RecordingSeam::install(m_dir.path());
    }

    void lists_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < ListCases().size(); ++i)
            QTest::newRow(ListCases()[i].name) << i;
    }

    // A search with no criteria lists every record; a list form fills.
    void lists()
    {
        QFETCH(int, index);
        const ListCase& c = ListCases()[index];
        const std::unique_ptr<QWidget> owner = jobCardEditor();
        std::unique_ptr<ListWindow> window(c.make(owner.get()));
        QBENCHMARK
        {
            window->isSearchForm() ? window->search() : window->fill();
        }
        m_seam->messages.clear();
    }

    // Every list beside the read floor of its archive, as one table.
    void listsAgainstTheReadFloor()
    {
        for (const ListCase& c : ListCases()) {
            const QString path = pathOf(c.file);
            const std::unique_ptr<QWidget> owner = jobCardEditor();
            std::unique_ptr<ListWindow> window(c.make(owner.get()));
            const double floor = ReadFloor(path, c.layout());
            const double took = BestOf(3, [&] { window->isSearchForm() ? window->search() : window->fill(); });
            qInfo("%-24s %6d lines  %8.1f ms  floor %8.1f ms  ratio %.2f", c.name, int(window->lines().size()), took,
                  floor, took / floor);
        }
        m_seam->messages.clear();
    }

    void exports_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("which");
        QTest::newRow("customers") << QString::fromLatin1(ClientiArchive) << 0;
        QTest::newRow("suppliers") << QString::fromLatin1(FornitoriArchive) << 1;
        QTest::newRow("articles") << QString::fromLatin1(MagazzinoArchive) << 2;
        QTest::newRow("equipment") << QString::fromLatin1(AttrezzatureArchive) << 3;
    }

    // The export window filled from the archive and written, answered as
    // the user would.
    void exports()
    {
        QFETCH(QString, file);
        QFETCH(int, which);
        const ExportDefinition definitions[] = {ClientiExport(TSchedaCliente()), FornitoriExport(TSchedaFornitore()),
                                                MagazzinoExport(), AttrezzatureExport()};
        const RecordLayout* layouts[] = {&TSchedaCliente(), &TSchedaFornitore(), &TSchedaArticolo(),
                                         &TSchedaAttrezzatura()};
        const auto run = [&] {
            m_seam->onModal([](QDialog* d) {
                test::Click(d, QStringLiteral("cmdEsporta"));
                return 0;
            });
            m_seam->answers.push_back(MsgAnswer::Yes);
            m_seam->answers.push_back(MsgAnswer::No);
            RunExport(nullptr, definitions[which]);
        };
        const double floor = ReadFloor(m_dir.path() + u'/' + file, *layouts[which]);
        const double took = BestOf(1, run);
        qInfo("%-24s %8.1f ms  floor %8.1f ms  ratio %.2f", qPrintable(file), took, floor, took / floor);
        m_seam->messages.clear();
    }
};

QTEST_MAIN(BenchScale)
#include "bench_scale.moc"
