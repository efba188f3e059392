// The list and search windows, the exports, the period summaries, the documents'
// PDFs, the editors' navigation and the peak memory on twenty years of
// generated data, each list beside a plain sequential read and decode of the
// same archive in the same run. MOTRIVO_BENCH_SCALE (default 1) shrinks the folder;
// MOTRIVO_BENCH_FOLDER names a folder to generate into and keep, and to
// reuse as it is when it already holds the data of a previous run.
#include "datagen.h"
#include "fixtures.h"
#include "recordingseam.h"

#include "common/archive.h"
#include "common/documenteditor.h"
#include "common/documentprint.h"
#include "common/schedadocumento.h"
#include "common/recordeditor.h"
#include "common/controls.h"
#include "common/exportwindow.h"
#include "common/listwindow.h"
#include "invoices/fatture.h"
#include "invoices/stampafatture.h"
#include "jobcards/explavoro.h"
#include "jobcards/lavoro.h"
#include "jobcards/menurieplavoro.h"
#include "jobcards/rieplavoro.h"
#include "jobcards/schedalavoro.h"
#include "jobcards/stampalavoro.h"
#include "jobcards/trovalavoro.h"
#include "quotes/exppreventivi.h"
#include "quotes/preventivibrevi.h"
#include "quotes/stampapreventivi.h"
#include "quotes/trovapreventivi.h"
#include "registries/clienti.h"
#include "registries/fornitori.h"
#include "registries/registryoutputs.h"
#include "registries/ricontatta.h"
#include "registries/schede.h"
#include "registries/trovaclienti.h"
#include "registries/trovafornitori.h"
#include "vehicles/disponibili.h"
#include "vehicles/flotta.h"
#include "vehicles/schedaautomezzo.h"
#include "vehicles/trovaflotta.h"
#include "warehouse/attrezzature.h"
#include "warehouse/attrezzatureoutputs.h"
#include "warehouse/menuriepilogo.h"
#include "warehouse/riepilogo.h"
#include "warehouse/magazzinooutputs.h"
#include "warehouse/scadenze.h"
#include "warehouse/scadute.h"
#include "warehouse/schedaarticolo.h"
#include "warehouse/schedaattrezzatura.h"
#include "warehouse/magazzino.h"
#include "warehouse/sottoscorta.h"
#include "warehouse/trovaattrezzature.h"
#include "warehouse/trovamagazzino.h"
#include "warehouse/valoretotale.h"

#include "common/registry.h"
#include "common/windownames.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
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
        {"quote search", kQuoteArchive, &TSchedaDocumento, Make<TfrmTrovaPreventivi_PB>()},
        {"pending quotes", kQuoteArchive, &TSchedaDocumento, Make<TfrmSospesi_PB>()},
    };
    return cases;
}

const char* const kMemoryChild = "--memory-child";
constexpr long kMemoryBudgetKb = 150 * 1024;

// The job-card lists, summary and print read the year of an editor.
std::unique_ptr<TfrmLavoro> JobCardEditor(const QString& archive)
{
    auto editor = std::make_unique<TfrmLavoro>();
    SetControlText(editor.get(), QStringLiteral("lblFile"), archive);
    return editor;
}

// The job-card period summary over the whole of a year, as its selection
// window leaves its choices for it.
std::unique_ptr<TfrmMenuRiepLavoro> JobCardSummaryMenu(const QString& archive, int year)
{
    auto menu = std::make_unique<TfrmMenuRiepLavoro>();
    SetControlText(menu.get(), QStringLiteral("lblFile"), archive);
    SetControlText(menu.get(), QStringLiteral("lblDataInizio"), QStringLiteral("01/01/%1").arg(year));
    SetControlText(menu.get(), QStringLiteral("lblDataFine"), QStringLiteral("31/12/%1").arg(year));
    return menu;
}

// The process's own high-water mark (VmHWM): getrusage's ru_maxrss would
// carry over the parent's peak through fork and exec.
long PeakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// A fresh process that opens every section's editor on the folder and runs
// every list, export and summary of it, then prints its peak resident size
// in kilobytes; with "bare" it shows one empty window only, the least any
// Qt program takes.
int MemoryChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const bool bare = argc > 3 && std::strcmp(argv[3], "bare") == 0;
    QWidget window;
    window.show();
    if (!bare) {
        RecordingSeam::install(folder);
        QString lastYear;
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.lav")}, QDir::Files, QDir::Name))
            lastYear = name.left(4);
        const QString cards = folder + u'/' + lastYear + QStringLiteral(".lav");
        std::vector<std::unique_ptr<QWidget>> editors;
        editors.push_back(std::make_unique<TfrmClienti>());
        editors.push_back(std::make_unique<TfrmFornitori>());
        editors.push_back(std::make_unique<TfrmMagazzino>());
        editors.push_back(std::make_unique<TfrmAttrezzature>());
        editors.push_back(std::make_unique<TfrmFlotta>());
        editors.push_back(std::make_unique<TfrmPreventiviBrevi>());
        editors.push_back(JobCardEditor(cards));
        for (const auto& e : editors) {
            e->show();
            if (auto* editor = qobject_cast<RecordEditor*>(e.get()))
                editor->cmdUltimoClick();
            else if (auto* document = qobject_cast<DocumentEditor*>(e.get()))
                document->cmdUltimoClick();
        }
        for (const ListCase& c : ListCases()) {
            std::unique_ptr<ListWindow> list(c.make(editors.back().get()));
            list->isSearchForm() ? list->search() : list->fill();
        }
        for (const ExportDefinition& d : {ClientiExport(TSchedaCliente()), FornitoriExport(TSchedaFornitore()),
                                          MagazzinoExport(), AttrezzatureExport(), PreventiviExport()}) {
            TfrmExport exportWindow(d, nullptr);
            exportWindow.fill();
        }
        TfrmMenuRiepilogo inventoryMenu;
        TfrmRiepilogo(&inventoryMenu).fill();
        const auto summaryMenu = JobCardSummaryMenu(cards, lastYear.toInt());
        TfrmRiepLavoro(summaryMenu.get()).fill();
    }
    std::printf("%ld\n", PeakKb());
    return 0;
}

long ChildPeakKb(const QString& folder, bool bare)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QLatin1String(kMemoryChild), folder};
    if (bare)
        arguments << QStringLiteral("bare");
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("the memory child did not finish cleanly");
    return child.readAllStandardOutput().trimmed().toLong();
}

}  // namespace

class BenchScale : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    DataGenOptions m_options;
    RecordingSeam* m_seam = nullptr;

    // The job-card lists read the year of the editor that opens them.
    std::unique_ptr<QWidget> jobCardEditor() const { return JobCardEditor(pathOf("%1.lav")); }

    QString pathOf(const char* file) const
    {
        const QString name = QString::fromLatin1(file);
        return m_options.folder + u'/' + (name.contains(u'%') ? name.arg(m_options.lastYear) : name);
    }

private slots:
    void initTestCase()
    {
        m_options.folder = qEnvironmentVariableIsSet("MOTRIVO_BENCH_FOLDER")
            ? QDir(qEnvironmentVariable("MOTRIVO_BENCH_FOLDER")).absolutePath()
            : m_dir.path();
        m_options.scale = qEnvironmentVariableIsSet("MOTRIVO_BENCH_SCALE")
            ? qEnvironmentVariable("MOTRIVO_BENCH_SCALE").toDouble()
            : 1.0;
        if (QFile::exists(m_options.folder + QStringLiteral("/Numerazione.ini"))) {
            qInfo("reusing the folder %s", qPrintable(m_options.folder));
        } else {
            QElapsedTimer timer;
            timer.start();
            GenerateData(m_options);
            qInfo("generated at scale %g in %.1f s", m_options.scale, timer.elapsed() / 1000.0);
        }
        m_seam = RecordingSeam::install(m_options.folder);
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
        QTest::newRow("quotes") << QString::fromLatin1(kQuoteArchive) << 4;
    }

    // The export window filled from the archive and written, answered as
    // the user would.
    void exports()
    {
        QFETCH(QString, file);
        QFETCH(int, which);
        const ExportDefinition definitions[] = {ClientiExport(TSchedaCliente()), FornitoriExport(TSchedaFornitore()),
                                                MagazzinoExport(), AttrezzatureExport(), PreventiviExport()};
        const RecordLayout* layouts[] = {&TSchedaCliente(), &TSchedaFornitore(), &TSchedaArticolo(),
                                         &TSchedaAttrezzatura(), &TSchedaDocumento()};
        const auto run = [&] {
            m_seam->onModal([](QDialog* d) {
                test::Click(d, QStringLiteral("cmdEsporta"));
                return 0;
            });
            m_seam->answers.push_back(MsgAnswer::Yes);
            m_seam->answers.push_back(MsgAnswer::No);
            RunExport(nullptr, definitions[which]);
        };
        const double floor = ReadFloor(m_options.folder + u'/' + file, *layouts[which]);
        const double took = BestOf(3, run);
        qInfo("%-24s %8.1f ms  floor %8.1f ms  ratio %.2f", qPrintable(file), took, floor, took / floor);
        m_seam->messages.clear();
    }

    // The inventory of every article and the job-card summary of the whole
    // last year, beside the read floor of their archives.
    void summaries()
    {
        TfrmMenuRiepilogo inventoryMenu;
        TfrmRiepilogo inventory(&inventoryMenu);
        const auto summaryMenu = JobCardSummaryMenu(pathOf("%1.lav"), m_options.lastYear);
        TfrmRiepLavoro cards(summaryMenu.get());
        const struct {
            const char* name;
            SummaryWindow* window;
            QString file;
            const RecordLayout& layout;
        } cases[] = {
            {"inventory", &inventory, pathOf(MagazzinoArchive), TSchedaArticolo()},
            {"job-card summary", &cards, pathOf("%1.lav"), TSchedaLavoro()},
        };
        for (const auto& c : cases) {
            const double floor = ReadFloor(c.file, c.layout);
            const double took = BestOf(3, [&] { c.window->fill(); });
            QVERIFY(!c.window->lines().isEmpty());
            qInfo("%-24s %6d lines  %8.1f ms  floor %8.1f ms  ratio %.2f", c.name, int(c.window->lines().size()),
                  took, floor, took / floor);
        }
        QVERIFY(m_seam->messages.isEmpty());
    }

    void documentPdfs_data()
    {
        QTest::addColumn<int>("document");
        QTest::newRow("job card") << 0;
        QTest::newRow("quote") << 1;
        QTest::newRow("invoice") << 2;
    }

    // "Crea PDF" of the last document of its archive (the job cards' and the
    // invoices' last year), loaded in its editor.
    void documentPdfs()
    {
        QFETCH(int, document);
        const struct {
            const char* window;
            const char* pdf;
        } documents[] = {{kTfrmLavoro, "Scheda_di_Lavoro.pdf"}, {kTfrmPreventiviBrevi, "Preventivo.pdf"},
                         {kTfrmFatture, "Fattura.pdf"}};
        const auto& [name, pdf] = documents[document];
        std::unique_ptr<DocumentEditor> editor;
        std::unique_ptr<DocumentPrintDialog> dialog;
        switch (document) {
        case 0:
            editor = JobCardEditor(pathOf("%1.lav"));
            dialog = std::make_unique<TfrmCrea_PDF_Lav>(editor.get());
            break;
        case 1:
            editor = std::make_unique<TfrmPreventiviBrevi>();
            dialog = std::make_unique<TfrmCrea_PDF_Prev_PB>(editor.get());
            break;
        default:
            editor = std::make_unique<TfrmFatture>();
            SetControlText(editor.get(), QStringLiteral("lblFile"), pathOf("%1.fat"));
            dialog = std::make_unique<TfrmCrea_PDF_Fat>(editor.get());
            break;
        }
        windows().put(QLatin1String(name), editor.get());
        editor->show();
        editor->cmdUltimoClick();
        dialog->show();
        const double took = BestOf(5, [&] {
            m_seam->answers.push_back(MsgAnswer::No);
            dialog->btnStampaClick();
        });
        QVERIFY(QFileInfo(m_options.folder + u'/' + QLatin1String(pdf)).size() > 0);
        qInfo("%s PDF %8.1f ms (target 200 ms)", QTest::currentDataTag(), took);
        dialog.reset();
        windows().put(QLatin1String(name), nullptr);
        m_seam->messages.clear();
    }

    // The customer editor's first, next, last and previous over archives of
    // 50 to 50 000 customers (the generated ones over and over): each reads
    // the one record it shows, so the time stays flat.
    void navigationIsFlat()
    {
        const QByteArray customers = test::ReadFile(pathOf(ClientiArchive));
        const int size = TSchedaCliente().size();
        QTemporaryDir folder;
        RecordingSeam* seam = RecordingSeam::install(folder.path());
        for (const int count : {50, 500, 5000, 50000}) {
            QByteArray bytes;
            bytes.reserve(qsizetype(count) * size);
            while (bytes.size() < qsizetype(count) * size)
                bytes += customers.left(qsizetype(count) * size - bytes.size());
            test::WriteFile(folder.path() + u'/' + QLatin1String(ClientiArchive), bytes);
            TfrmClienti editor;
            editor.show();
            const double took = BestOf(20, [&] {
                editor.cmdPrimoClick();
                editor.cmdAvantiClick();
                editor.cmdUltimoClick();
                editor.cmdIndietroClick();
            });
            QCOMPARE(ControlText(&editor, QStringLiteral("lblPosizione")), QString::number(count - 1));
            qInfo("navigation over %6d records: %6.2f ms for first, next, last, previous", count, took);
        }
        QVERIFY(seam->messages.isEmpty());
        m_seam = RecordingSeam::install(m_options.folder);
    }

    // Peak resident memory of a fresh process that opens every section on
    // the folder, beside one that shows a bare window.
    void peakMemory()
    {
        const long bare = ChildPeakKb(m_options.folder, true);
        const long program = ChildPeakKb(m_options.folder, false);
        qInfo("peak memory: every section %.1f MB, a bare window %.1f MB (budget %.0f MB)", program / 1024.0,
              bare / 1024.0, kMemoryBudgetKb / 1024.0);
        QVERIFY2(program < kMemoryBudgetKb, qPrintable(QString::number(program)));
    }
};

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], kMemoryChild) == 0)
        return MemoryChild(argc, argv);
    QApplication app(argc, argv);
    BenchScale bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_scale.moc"
