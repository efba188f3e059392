// The list and search windows, the exports, the period summaries, the documents'
// PDFs, the editors' navigation and the peak memory on twenty years of
// generated data, each list beside a plain sequential read and decode of the
// same archive in the same run. MOTRIVO_BENCH_SCALE (default 1) shrinks the folder;
// MOTRIVO_BENCH_FOLDER names a folder to generate into and keep, and to
// reuse as it is when it already holds the data of a previous run.
#include "datagen.h"
#include "fixtures.h"
#include "recordingseam.h"

#include "core/archive.h"
#include "designs/documenteditor.h"
#include "reports/documentprint.h"
#include "core/schedadocumento.h"
#include "designs/recordeditor.h"
#include "ui/controls.h"
#include "designs/exportwindow.h"
#include "designs/listwindow.h"
#include "invoices/expfatture.h"
#include "invoices/fatture.h"
#include "invoices/importadocumenti.h"
#include "invoices/riepiloghi.h"
#include "invoices/stampafatture.h"
#include "invoices/statistiche.h"
#include "invoices/trovafatture.h"
#include "jobcards/explavoro.h"
#include "jobcards/lavoro.h"
#include "jobcards/menurieplavoro.h"
#include "jobcards/rieplavoro.h"
#include "core/schedalavoro.h"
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
#include "core/schede.h"
#include "registries/trovaclienti.h"
#include "registries/trovafornitori.h"
#include "transport/ddt.h"
#include "transport/expddt.h"
#include "transport/stampaddt.h"
#include "transport/trovaddt.h"
#include "vehicles/depositopne.h"
#include "vehicles/disponibili.h"
#include "vehicles/expflotta.h"
#include "vehicles/expscadenze.h"
#include "vehicles/flotta.h"
#include "vehicles/scadenzario.h"
#include "vehicles/scadenzepne.h"
#include "core/schedaautomezzo.h"
#include "core/schedapneumatico.h"
#include "core/schedascadenza.h"
#include "vehicles/trovaflotta.h"
#include "vehicles/trovapneumatici.h"
#include "vehicles/trovascadenzario.h"
#include "warehouse/attrezzature.h"
#include "warehouse/attrezzatureoutputs.h"
#include "warehouse/menuriepilogo.h"
#include "warehouse/riepilogo.h"
#include "warehouse/magazzinooutputs.h"
#include "warehouse/scadenze.h"
#include "warehouse/scadute.h"
#include "core/schedaarticolo.h"
#include "core/schedaattrezzatura.h"
#include "warehouse/magazzino.h"
#include "warehouse/sottoscorta.h"
#include "warehouse/trovaattrezzature.h"
#include "warehouse/trovamagazzino.h"
#include "warehouse/valoretotale.h"

#include "ui/registry.h"
#include "ui/windownames.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>


using namespace motrivo;

namespace {

// The best of a few runs, in milliseconds: the figure least disturbed by
// the other work of the machine.
template <typename Run>
double BestOf(int runs, Run run)
{
    // 1e300 starts above any real time, so the first run always replaces it; with no runs at all
    // the function returns 1e300.
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        // nsecsElapsed over 1e6 keeps fractions of a millisecond: a run of 2 500 000 ns counts as
        // 2.5 ms, where elapsed() would give only whole milliseconds.
        best = qMin(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// The floor each list, export and summary is set against: three whole reads of the archive through
// its layout, the best of them in milliseconds. Fetching each record's values is what makes every
// field decode, since records decode lazily; the count itself is never returned.
double ReadFloor(const QString& path, const RecordLayout& layout)
{
    return BestOf(3, [&] {
        int n = 0;
        Archive(path, layout).forEach([&n](int, const Record& r) { n += r.values().isEmpty() ? 0 : 1; });
    });
}

// The archive a table row names in the folder: "%1" stands for the last
// year; none for a row that names none.
QString PathOf(const QString& folder, int year, const char* file)
{
    // A null file gives a null QString, and DocumentOn takes that emptiness to mean an editor with
    // no year archive.
    if (!file)
        return QString();
    const QString name = QString::fromLatin1(file);
    // Only a name with '%' receives the year: "%1.fat" with year 2024 becomes "<folder>/2024.fat",
    // while a fixed archive name is joined unchanged and is never passed to arg().
    return folder + u'/' + (name.contains(u'%') ? name.arg(year) : name);
}

// The editors whose year archive (lblFile) their lists, exports and prints read.
template <typename E>
std::unique_ptr<E> EditorOn(const QString& archive)
{
    auto editor = std::make_unique<E>();
    // Only the label is set; the editor is neither shown nor loaded, so callers show it or move it
    // themselves where they need to.
    SetControlText(editor.get(), QStringLiteral("lblFile"), archive);
    return editor;
}

using OwnerMaker = std::unique_ptr<QWidget> (*)(const QString& archive);

// Wraps EditorOn so that every editor type fits the one OwnerMaker signature, the typed unique_ptr
// converting to one of QWidget.
template <typename E>
std::unique_ptr<QWidget> OwnerOn(const QString& archive)
{
    return EditorOn<E>(archive);
}

// The windows of a fixed archive need no editor behind them.
std::unique_ptr<QWidget> NoOwner(const QString&)
{
    // The null owner becomes the parent of the list window, or is passed to export definitions
    // that ignore it.
    return nullptr;
}

// One row of the list table. The window takes its owner as parent, so callers declare the owner
// before the window and the window is destroyed first; the reverse order would delete the window
// twice.
struct ListCase {
    const char* name;
    const char* file;
    const RecordLayout& (*layout)();
    std::function<ListWindow*(QWidget* owner)> make;
    OwnerMaker owner = &NoOwner;
};

// Turns a window type into a factory, so windows of different types can sit in one table behind
// ListWindow*; the caller owns what it returns.
template <typename W>
std::function<ListWindow*(QWidget*)> Make()
{
    return [](QWidget* owner) { return new W(owner); };
}

const QVector<ListCase>& ListCases()
{
    // A function-local static built on first use and shared by lists_data, lists, the read-floor
    // table and the memory child; the indices handed to QTest point into it, so its order must not
    // change within a run.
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
        {"tyre search", PneumaticiArchive, &TSchedaPneumatico, Make<TfrmTrovaPneumatici>()},
        {"tyres due", PneumaticiArchive, &TSchedaPneumatico, Make<TfrmScadenzePne>()},
        {"tyres overdue", PneumaticiArchive, &TSchedaPneumatico, Make<TfrmScadutiPne>()},
        {"job-card search", "%1.lav", &TSchedaLavoro, Make<TfrmTrovaLavoro>(), &OwnerOn<TfrmLavoro>},
        {"job cards not returned", "%1.lav", &TSchedaLavoro, Make<TfrmDaRiconsegnare>(), &OwnerOn<TfrmLavoro>},
        {"quote search", kQuoteArchive, &TSchedaDocumento, Make<TfrmTrovaPreventivi_PB>()},
        {"pending quotes", kQuoteArchive, &TSchedaDocumento, Make<TfrmSospesi_PB>()},
        {"DDT search", "%1.ddt", &TSchedaDDT, Make<TfrmTrovaDDT>(), &OwnerOn<TfrmDDT>},
        {"DDT undelivered", "%1.ddt", &TSchedaDDT, Make<TfrmSospesiDDT>(), &OwnerOn<TfrmDDT>},
        {"invoice search", "%1.fat", &TSchedaDocumento, Make<TfrmTrovaFatture>(), &OwnerOn<TfrmFatture>},
        {"unpaid invoices", "%1.fat", &TSchedaDocumento, Make<TfrmSospese>(), &OwnerOn<TfrmFatture>},
        {"invoice quote import", kQuoteArchive, &TSchedaDocumento, Make<TfrmImportaPreventivi>()},
        {"invoice DDT import", "%1.ddt", &TSchedaDDT, Make<TfrmImportaDDT>()},
        {"schedule search", "%1.sca", &TSchedaScadenza, Make<TfrmTrovaScadenzario>(), &OwnerOn<TfrmScadenzario>},
        {"schedule still to do", "%1.sca", &TSchedaScadenza, Make<TfrmConfermati>(), &OwnerOn<TfrmScadenzario>},
        {"schedule done", "%1.sca", &TSchedaScadenza, Make<TfrmNonConfermati>(), &OwnerOn<TfrmScadenzario>},
        {"schedule to confirm", "%1.sca", &TSchedaScadenza, Make<TfrmDaConfermare>(), &OwnerOn<TfrmScadenzario>},
    };
    return cases;
}

// The window of a list case on its owner; one that asks for its year first
// has the year typed and opened, as the user does before searching.
std::unique_ptr<ListWindow> OpenList(const ListCase& c, QWidget* owner, int year)
{
    // The factory's raw pointer is taken into ownership at once.
    std::unique_ptr<ListWindow> window(c.make(owner));
    // A year-panel window holds nothing until a year is opened, so its year is typed and btnApri
    // clicked through the button's own click before any run.
    if (window->config().yearPanel) {
        SetControlText(window.get(), QStringLiteral("txtAnno"), QString::number(year));
        ControlAs<QPushButton>(window.get(), QStringLiteral("btnApri"))->click();
    }
    return window;
}

// A search with no criteria lists every record; a list form fills.
void RunList(ListWindow& window)
{
    // The window's own kind decides: a search form runs search() with its criteria left empty,
    // every other list runs fill().
    window.isSearchForm() ? window.search() : window.fill();
}

// One row of the export table. The definition gets both the owner and the archive path, since the
// DDT and invoice exports need their editor and the whole-year schedule export needs its archive.
struct ExportCase {
    const char* name;
    const char* file;
    const RecordLayout& (*layout)();
    std::function<ExportDefinition(QWidget* owner, const QString& archive)> definition;
    OwnerMaker owner = &NoOwner;
};

const QVector<ExportCase>& ExportCases()
{
    static const QVector<ExportCase> cases = {
        {"customers", ClientiArchive, &TSchedaCliente,
         [](QWidget*, const QString&) { return ClientiExport(TSchedaCliente()); }},
        {"suppliers", FornitoriArchive, &TSchedaFornitore,
         [](QWidget*, const QString&) { return FornitoriExport(TSchedaFornitore()); }},
        {"articles", MagazzinoArchive, &TSchedaArticolo, [](QWidget*, const QString&) { return MagazzinoExport(); }},
        {"equipment", AttrezzatureArchive, &TSchedaAttrezzatura,
         [](QWidget*, const QString&) { return AttrezzatureExport(); }},
        {"fleet", FlottaArchive, &TSchedaAutomezzo, [](QWidget*, const QString&) { return FlottaExport(); }},
        {"tyres", PneumaticiArchive, &TSchedaPneumatico, [](QWidget*, const QString&) { return PneumaticiExport(); }},
        {"quotes", kQuoteArchive, &TSchedaDocumento, [](QWidget*, const QString&) { return PreventiviExport(); }},
        {"DDT, one year", "%1.ddt", &TSchedaDDT,
         [](QWidget* editor, const QString&) { return DDTExport(qobject_cast<DocumentEditor*>(editor)); },
         &OwnerOn<TfrmDDT>},
        {"invoices, one year", "%1.fat", &TSchedaDocumento,
         [](QWidget* editor, const QString&) { return FattureExport(*qobject_cast<TfrmFatture*>(editor)); },
         &OwnerOn<TfrmFatture>},
        // The schedule's grids of today, its day and its month read the
        // clock's year, the last one of the folder.
        {"schedule, imminent", "%1.sca", &TSchedaScadenza,
         [](QWidget*, const QString&) { return ImminentiExport(Today()); }},
        {"schedule, one day", "%1.sca", &TSchedaScadenza,
         [](QWidget*, const QString&) { return GiornaliereExport(Today()); }},
        {"schedule, one month", "%1.sca", &TSchedaScadenza,
         [](QWidget*, const QString&) { return MensiliExport(Today()); }},
        {"schedule, whole year", "%1.sca", &TSchedaScadenza,
         [](QWidget*, const QString& archive) { return ScadenzarioExport(archive); }},
    };
    return cases;
}

// A summary window on its owner, and the fill that gives the lines it shows.
// The window goes before its owner.
struct OpenSummary {
    // Members are destroyed in reverse order of declaration, so declaring owner first is what
    // makes the window go before it.
    std::unique_ptr<QWidget> owner;
    std::unique_ptr<QWidget> window;
    // Holds the window's raw pointer, so it is valid only while this struct keeps the window
    // alive.
    std::function<int()> fill;
};

template <typename W>
std::function<int()> FillOf(W* window)
{
    // The pointer is captured by value; the window stays owned by OpenSummary, and moving that
    // unique_ptr leaves the pointer valid.
    return [window] {
        window->fill();
        return int(window->lines().size());
    };
}

// The job-card period summary over the whole of a year, as its selection
// window leaves its choices for it.
std::unique_ptr<TfrmMenuRiepLavoro> JobCardSummaryMenu(const QString& archive, int year)
{
    auto menu = std::make_unique<TfrmMenuRiepLavoro>();
    SetControlText(menu.get(), QStringLiteral("lblFile"), archive);
    // The whole year: for 2024 the range runs from "01/01/2024" to "31/12/2024".
    SetControlText(menu.get(), QStringLiteral("lblDataInizio"), QStringLiteral("01/01/%1").arg(year));
    SetControlText(menu.get(), QStringLiteral("lblDataFine"), QStringLiteral("31/12/%1").arg(year));
    return menu;
}

OpenSummary Inventory(const QString&, int)
{
    // The archive and year are unused; the window is built on a fresh TfrmMenuRiepilogo, which
    // owns nothing else here.
    auto menu = std::make_unique<TfrmMenuRiepilogo>();
    auto window = std::make_unique<TfrmRiepilogo>(menu.get());
    // Taken before the moves below; moving a unique_ptr does not move the window, so the captured
    // pointer still holds.
    auto fill = FillOf(window.get());
    return {std::move(menu), std::move(window), fill};
}

OpenSummary JobCardSummary(const QString& archive, int year)
{
    auto menu = JobCardSummaryMenu(archive, year);
    auto window = std::make_unique<TfrmRiepLavoro>(menu.get());
    auto fill = FillOf(window.get());
    return {std::move(menu), std::move(window), fill};
}

// An invoice summary of the editor's year, on the first month or quarter
// of its choice.
template <typename S>
OpenSummary InvoiceSummaryOf(const QString& archive, int year)
{
    auto editor = EditorOn<TfrmFatture>(archive);
    SetControlText(editor.get(), QStringLiteral("lblAnno"), QString::number(year));
    // The summary takes the editor by reference, so the editor is returned as owner to outlive it.
    auto window = std::make_unique<S>(*editor);
    SetControlText(window.get(), QStringLiteral("lblAnno"), QString::number(year));
    // A window without cboSelezione is left as it opens; index 0 picks the first month or quarter.
    if (auto* choice = ControlAs<QComboBox>(window.get(), QStringLiteral("cboSelezione")))
        choice->setCurrentIndex(0);
    auto fill = FillOf(window.get());
    return {std::move(editor), std::move(window), fill};
}

// The revenue chart's "Apri" on the year: twelve monthly sums.
OpenSummary RevenueChart(const QString&, int year)
{
    // No owner: the chart opens its year from its own txtAnno.
    auto window = std::make_unique<TfrmStatistiche>();
    SetControlText(window.get(), QStringLiteral("txtAnno"), QString::number(year));
    auto* apri = ControlAs<QPushButton>(window.get(), QStringLiteral("btnApri"));
    // The button pointer lives as long as the window held in the struct; the 12 is fixed, one sum
    // per month, not counted from the chart.
    return {nullptr, std::move(window), [apri] {
                apri->click();
                return 12;
            }};
}

// One row of the summary table: open builds the window and its owner on the archive and year, each
// case using what it needs of them.
struct SummaryCase {
    const char* name;
    const char* file;
    const RecordLayout& (*layout)();
    OpenSummary (*open)(const QString& archive, int year);
};

const QVector<SummaryCase>& SummaryCases()
{
    static const QVector<SummaryCase> cases = {
        {"inventory", MagazzinoArchive, &TSchedaArticolo, &Inventory},
        {"job-card summary", "%1.lav", &TSchedaLavoro, &JobCardSummary},
        {"invoices of a month", "%1.fat", &TSchedaDocumento, &InvoiceSummaryOf<TfrmRiepMensile>},
        {"invoices of a quarter", "%1.fat", &TSchedaDocumento, &InvoiceSummaryOf<TfrmRiepTrimestrale>},
        {"invoices of the year", "%1.fat", &TSchedaDocumento, &InvoiceSummaryOf<TfrmRiepAnnuale>},
        {"revenue chart", "%1.fat", &TSchedaDocumento, &RevenueChart},
    };
    return cases;
}

// One row of the PDF table: the editor is built on its year archive (or with none), then the print
// dialog on that editor.
struct PdfCase {
    const char* name;
    const char* window;  // its name in windows()
    const char* pdf;
    const char* file;  // the editor's year archive; none for a fixed one
    std::unique_ptr<DocumentEditor> (*editor)(const QString& archive);
    std::unique_ptr<DocumentPrintDialog> (*dialog)(QWidget* editor);
};

template <typename E>
std::unique_ptr<DocumentEditor> DocumentOn(const QString& archive)
{
    // An empty path, from a null file as in the quote row, gives an editor whose lblFile is left
    // as it opens.
    if (archive.isEmpty())
        return std::make_unique<E>();
    return EditorOn<E>(archive);
}

template <typename D>
std::unique_ptr<DocumentPrintDialog> DialogOn(QWidget* editor)
{
    return std::make_unique<D>(editor);
}

const QVector<PdfCase>& PdfCases()
{
    static const QVector<PdfCase> cases = {
        {"job card", kTfrmLavoro, "Scheda_di_Lavoro.pdf", "%1.lav", &DocumentOn<TfrmLavoro>,
         &DialogOn<TfrmCrea_PDF_Lav>},
        {"quote", kTfrmPreventiviBrevi, "Preventivo.pdf", nullptr, &DocumentOn<TfrmPreventiviBrevi>,
         &DialogOn<TfrmCrea_PDF_Prev_PB>},
        {"invoice", kTfrmFatture, "Fattura.pdf", "%1.fat", &DocumentOn<TfrmFatture>, &DialogOn<TfrmCrea_PDF_Fat>},
        {"DDT", kTfrmDDT, "DDT.pdf", "%1.ddt", &DocumentOn<TfrmDDT>, &DialogOn<TfrmCrea_PDF_DDT>},
    };
    return cases;
}

// The first argument that turns this same executable into the memory child in main; ChildPeakKb
// passes it, then the folder, then "bare" for the empty window.
const char* const kMemoryChild = "--memory-child";
// 150 MB as kilobytes: 150 × 1024 = 153 600, the bound the full program's peak must stay under.
constexpr long kMemoryBudgetKb = 150 * 1024;

// The process's own high-water mark (VmHWM): getrusage's ru_maxrss would
// carry over the parent's peak through fork and exec.
long PeakKb()
{
    // Returns -1 when /proc/self/status cannot be opened, as on systems without procfs.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    // Also -1 when no VmHWM line is found.
    return -1;
}

// A fresh process that opens every section's editor on the folder and runs
// every list, export and summary of it, then prints its peak resident size
// in kilobytes; with "bare" it shows one empty window only, the least any
// Qt program takes.
int MemoryChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    // main has already checked argc >= 3, so argv[2] is the folder.
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const bool bare = argc > 3 && std::strcmp(argv[3], "bare") == 0;
    // Both runs show this window, so the bare figure counts one shown widget as the full run does.
    QWidget window;
    window.show();
    if (!bare) {
        RecordingSeam::install(folder);
        QString lastYear;
        // Names are sorted, so the last *.lav seen gives the last year: of 2005.lav to 2024.lav,
        // lastYear ends as "2024"; with no such file the year is 0.
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.lav")}, QDir::Files, QDir::Name))
            lastYear = name.left(4);
        const int year = lastYear.toInt();
        const auto path = [&](const char* file) { return PathOf(folder, year, file); };
        // Every editor stays alive to the end, so the peak counts all of them open together.
        std::vector<std::unique_ptr<QWidget>> editors;
        editors.push_back(std::make_unique<TfrmClienti>());
        editors.push_back(std::make_unique<TfrmFornitori>());
        editors.push_back(std::make_unique<TfrmMagazzino>());
        editors.push_back(std::make_unique<TfrmAttrezzature>());
        editors.push_back(std::make_unique<TfrmFlotta>());
        editors.push_back(std::make_unique<TfrmDepositoPne>());
        editors.push_back(EditorOn<TfrmScadenzario>(path("%1.sca")));
        for (const PdfCase& c : PdfCases())
            editors.push_back(c.editor(path(c.file)));
        // Each editor is shown and, when it is a RecordEditor or a DocumentEditor, moved to its
        // last record; the others are only shown.
        for (const auto& e : editors) {
            e->show();
            if (auto* editor = qobject_cast<RecordEditor*>(e.get()))
                editor->cmdUltimoClick();
            else if (auto* document = qobject_cast<DocumentEditor*>(e.get()))
                document->cmdUltimoClick();
        }
        for (const ListCase& c : ListCases()) {
            // Each owner lives only for its own list, being freed before the next row.
            const std::unique_ptr<QWidget> owner = c.owner(path(c.file));
            RunList(*OpenList(c, owner.get(), year));
        }
        for (const ExportCase& c : ExportCases()) {
            const std::unique_ptr<QWidget> owner = c.owner(path(c.file));
            const ExportDefinition definition = c.definition(owner.get(), path(c.file));
            // The export grid is filled but never written, so no file is produced here.
            TfrmExport exportWindow(definition, nullptr);
            exportWindow.fill();
        }
        for (const SummaryCase& c : SummaryCases())
            c.open(path(c.file), year).fill();
    }
    // ChildPeakKb reads all of standard output as one number, so any other text printed there
    // would turn the result into 0.
    std::printf("%ld\n", PeakKb());
    return 0;
}

long ChildPeakKb(const QString& folder, bool bare)
{
    QProcess child;
    // The child's standard error, with its Qt messages, goes to this process's own, keeping
    // standard output for the number alone.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QLatin1String(kMemoryChild), folder};
    if (bare)
        arguments << QStringLiteral("bare");
    // The test binary reruns itself; main sees kMemoryChild first and runs MemoryChild instead of
    // the tests.
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // Five minutes at most; a timeout, crash or non-zero exit ends the whole run through qFatal.
    if (!child.waitForFinished(300000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("the memory child did not finish cleanly");
    return child.readAllStandardOutput().trimmed().toLong();
}

}  // namespace

// Slots run in declaration order and share the seam installed on the folder: each that leaves
// messages clears them before summaries checks for none, and navigationIsFlat swaps in its own
// seam and reinstalls this one.
class BenchScale : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Folder and scale are set in initTestCase; pathOf and the year panels read lastYear from it.
    DataGenOptions m_options;
    RecordingSeam* m_seam = nullptr;

    QString pathOf(const char* file) const
    {
        return PathOf(m_options.folder, m_options.lastYear, file);
    }

private slots:
    void initTestCase()
    {
        // A relative MOTRIVO_BENCH_FOLDER is made absolute against the current directory before
        // any path is built on it.
        m_options.folder = qEnvironmentVariableIsSet("MOTRIVO_BENCH_FOLDER")
            ? QDir(qEnvironmentVariable("MOTRIVO_BENCH_FOLDER")).absolutePath()
            : m_dir.path();
        m_options.scale = qEnvironmentVariableIsSet("MOTRIVO_BENCH_SCALE")
            ? qEnvironmentVariable("MOTRIVO_BENCH_SCALE").toDouble()
            : 1.0;
        // Numerazione.ini marks a generated folder: when it is there nothing is generated and the
        // earlier data is used as it stands.
        if (QFile::exists(m_options.folder + QStringLiteral("/Numerazione.ini"))) {
            qInfo("reusing the folder %s", qPrintable(m_options.folder));
        } else {
            QElapsedTimer timer;
            timer.start();
            GenerateData(m_options);
            qInfo("generated at scale %g in %.1f s", m_options.scale, timer.elapsed() / 1000.0);
        }
        // Installed only after generation, on whichever folder was chosen.
        m_seam = RecordingSeam::install(m_options.folder);
    }

    void lists_data()
    {
        // Rows carry only the index into ListCases(), named after the case.
        QTest::addColumn<int>("index");
        for (int i = 0; i < ListCases().size(); ++i)
            QTest::newRow(ListCases()[i].name) << i;
    }

    void lists()
    {
        QFETCH(int, index);
        const ListCase& c = ListCases()[index];
        // The owner is declared before the window, so the window is destroyed first.
        const std::unique_ptr<QWidget> owner = c.owner(pathOf(c.file));
        const std::unique_ptr<ListWindow> window = OpenList(c, owner.get(), m_options.lastYear);
        // The window is opened once outside; only the search or fill is repeated and timed.
        QBENCHMARK
        {
            RunList(*window);
        }
        QVERIFY(!window->lines().isEmpty());
        // Messages left by the list are dropped, so the summaries' check for none starts clean.
        m_seam->messages.clear();
    }

    // Every list beside the read floor of its archive, as one table.
    void listsAgainstTheReadFloor()
    {
        for (const ListCase& c : ListCases()) {
            const QString path = pathOf(c.file);
            const std::unique_ptr<QWidget> owner = c.owner(path);
            const std::unique_ptr<ListWindow> window = OpenList(c, owner.get(), m_options.lastYear);
            // The floor is measured just before the list on the same archive, both the best of
            // three.
            const double floor = ReadFloor(path, c.layout());
            const double took = BestOf(3, [&] { RunList(*window); });
            // The ratio is took over floor: a list of 45 ms on a floor of 15 ms logs 3.00, the
            // bound the single benches hold to.
            qInfo("%-24s %6d lines  %8.1f ms  floor %8.1f ms  ratio %.2f", c.name, int(window->lines().size()), took,
                  floor, took / floor);
        }
        m_seam->messages.clear();
    }

    void exports_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < ExportCases().size(); ++i)
            QTest::newRow(ExportCases()[i].name) << i;
    }

    // The export window filled from the archive and written, answered as
    // the user would.
    void exports()
    {
        QFETCH(int, index);
        const ExportCase& c = ExportCases()[index];
        const QString path = pathOf(c.file);
        const std::unique_ptr<QWidget> owner = c.owner(path);
        const ExportDefinition definition = c.definition(owner.get(), path);
        int rows = 0;
        // Each run queues its own modal handler and its two answers, Yes then No, for the message
        // boxes the export raises.
        const auto run = [&] {
            m_seam->onModal([&rows](QDialog* d) {
                // Only a TfrmExport dialog gives a row count; any other modal just receives the
                // click on cmdEsporta.
                if (const auto* window = qobject_cast<TfrmExport*>(d))
                    rows = window->model()->rowCount();
                test::Click(d, QStringLiteral("cmdEsporta"));
                return 0;
            });
            m_seam->answers.push_back(MsgAnswer::Yes);
            m_seam->answers.push_back(MsgAnswer::No);
            RunExport(owner.get(), definition);
        };
        const double floor = ReadFloor(path, c.layout());
        const double took = BestOf(3, run);
        // The file is the one the definition names, in the folder.
        QVERIFY(QFileInfo(m_options.folder + u'/' + definition.fileName).size() > 0);
        qInfo("%-24s %6d rows  %8.1f ms  floor %8.1f ms  ratio %.2f", c.name, rows, took, floor, took / floor);
        m_seam->messages.clear();
    }

    // The period summaries and the revenue chart's sums over the whole
    // last year, beside the read floor of their archives.
    void summaries()
    {
        for (const SummaryCase& c : SummaryCases()) {
            const QString path = pathOf(c.file);
            // Opened once; only its fill is timed, three times.
            const OpenSummary summary = c.open(path, m_options.lastYear);
            int lines = 0;
            const double floor = ReadFloor(path, c.layout());
            // lines keeps the count from the last of the three runs.
            const double took = BestOf(3, [&] { lines = summary.fill(); });
            QVERIFY2(lines > 0, c.name);
            qInfo("%-24s %6d lines  %8.1f ms  floor %8.1f ms  ratio %.2f", c.name, lines, took, floor, took / floor);
        }
        // Checked once for all rows: no summary may raise a message.
        QVERIFY(m_seam->messages.isEmpty());
    }

    void documentPdfs_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < PdfCases().size(); ++i)
            QTest::newRow(PdfCases()[i].name) << i;
    }

    // "Crea PDF" of the last document of its archive (the last year's for
    // the year archives), loaded in its editor.
    void documentPdfs()
    {
        QFETCH(int, index);
        const PdfCase& c = PdfCases()[index];
        const std::unique_ptr<DocumentEditor> editor = c.editor(pathOf(c.file));
        // Registered in windows() while the dialog lives, and cleared only after the dialog is
        // reset below.
        windows().put(QLatin1String(c.window), editor.get());
        editor->show();
        editor->cmdUltimoClick();
        std::unique_ptr<DocumentPrintDialog> dialog = c.dialog(editor.get());
        dialog->show();
        // Each of the five runs queues its own No, so every run finds an answer for its question.
        const double took = BestOf(5, [&] {
            m_seam->answers.push_back(MsgAnswer::No);
            dialog->btnStampaClick();
        });
        QVERIFY(QFileInfo(m_options.folder + u'/' + QLatin1String(c.pdf)).size() > 0);
        qInfo("%s PDF %8.1f ms (target 200 ms)", c.name, took);
        dialog.reset();
        windows().put(QLatin1String(c.window), nullptr);
        m_seam->messages.clear();
    }

    // The customer editor's first, next, last and previous over archives of
    // 50 to 50 000 customers (the generated ones over and over): each reads
    // the one record it shows, so the time stays flat.
    void navigationIsFlat()
    {
        // The generated customers as raw bytes, reused to build archives of any size.
        const QByteArray customers = test::ReadFile(pathOf(ClientiArchive));
        const int size = TSchedaCliente().size();
        QTemporaryDir folder;
        // A fresh seam on a scratch folder, so the editor reads only the archive built here; the
        // folder's seam is reinstalled at the end.
        RecordingSeam* seam = RecordingSeam::install(folder.path());
        for (const int count : {50, 500, 5000, 50000}) {
            QByteArray bytes;
            bytes.reserve(qsizetype(count) * size);
            // Whole copies are appended and the last one cut short until the file holds exactly
            // count records: with 2 000 generated customers and count 5 000, two full copies and 1
            // 000 records.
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
            // First, next, last, previous leaves the editor one before the last: position 4 999
            // for 5 000 records.
            QCOMPARE(ControlText(&editor, QStringLiteral("lblPosizione")), QString::number(count - 1));
            qInfo("navigation over %6d records: %6.2f ms for first, next, last, previous", count, took);
        }
        QVERIFY(seam->messages.isEmpty());
        // m_seam is pointed back at the folder's seam for the slots after this one.
        m_seam = RecordingSeam::install(m_options.folder);
    }

    // Peak resident memory of a fresh process that opens every section on
    // the folder, beside one that shows a bare window.
    void peakMemory()
    {
        // The bare window is measured first; it only goes to the log, and the budget applies to
        // the full program alone.
        const long bare = ChildPeakKb(m_options.folder, true);
        const long program = ChildPeakKb(m_options.folder, false);
        qInfo("peak memory: every section %.1f MB, a bare window %.1f MB (budget %.0f MB)", program / 1024.0,
              bare / 1024.0, kMemoryBudgetKb / 1024.0);
        QVERIFY2(program < kMemoryBudgetKb, qPrintable(QString::number(program)));
    }
};

int main(int argc, char** argv)
{
    // Handled before QTest starts, so QTest never parses the child's arguments.
    if (argc >= 3 && std::strcmp(argv[1], kMemoryChild) == 0)
        return MemoryChild(argc, argv);
    QApplication app(argc, argv);
    BenchScale bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_scale.moc"
