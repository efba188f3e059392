// mkguida PATH: writes the user manual that the help windows' "Visualizza
// guida in formato PDF" opens. It is made at build time by the program's own
// report engine from the help texts the help windows show: a title page, a
// table of contents, then one chapter per section in the main menu's order,
// between the main menu's overview and the exports every section shares. The
// program itself never writes it.
#include "designs/exportwindow.h"
#include "ui/help.h"
#include "reports/report.h"
#include "reports/reportoutput.h"
#include "ui/resources.h"
#include "ui/windownames.h"
#include "shell/avvio.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace motrivo;

namespace {

struct Topic {
    QString title;  // as the help window shows it
    QString text;
};

struct Chapter {
    QString title;
    std::vector<Topic> topics;
};

struct SectionHelp {
    const char* window;  // the main menu tile that opens the section
    std::vector<std::pair<const char*, const char*>> topics;  // title, help text file
};

// Every help window a section shows, under the tile that opens it.
const SectionHelp kSectionHelp[] = {
    {kTfrmFlotta, {{"Applicazione Parco Automezzi.", "flotta"}}},
    {kTfrmClienti, {{"Applicazione Anagrafica Clienti.", "clienti"}}},
    {kTfrmFornitori, {{"Anagrafica Fornitori.", "fornitori"}}},
    {kTfrmPreventiviBrevi, {{"Emissione di preventivi.", "preventivi"}}},
    {kTfrmMenuLavoro,
     {{"Emissione Schede di Lavoro.", "menulavoro"}, {"Riepilogo Schede di Lavoro.", "rieplavoro"}}},
    {kTfrmMagazzino, {{"Applicazione Magazzino Autoricambi.", "magazzino"}}},
    {kTfrmMenuRiepilogo, {{"Visualizzazione inventario merce.", "menuriepilogo"}}},
    {kTfrmMenuDDT, {{"Applicazione Emissione DDT.", "ddt"}}},
    {kTfrmScadenzario, {{"Applicazione Scadenzario Manutenzioni.", "scadenzario"}}},
    {kTfrmMenuFatture,
     {{"Applicazione Emissione fatture proforma.", "fatture"},
      {"Riepiloghi fatture proforma emesse.", "riepfatture"},
      {"Grafici statistici incassi mensili.", "statistiche"}}},
    {kTfrmDepositoPne, {{"Applicazione Pneumatici in deposito.", "depositopne"}}},
    {kTfrmAttrezzature, {{"Applicazione Inventario Attrezzature.", "attrezzature"}}},
};

const QString kManualTitle = QStringLiteral("Guida all'utilizzo del software");
const QString kProgram = QStringLiteral("Motrivo 3.0");
const QString kParagraphBreak = QStringLiteral("\r\n\r\n");
constexpr double kWidth = 170;  // A4 less margins of 20 mm

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// The chapters in the order of the manual; false when a tile of the main
// menu has no help listed above (its chapter would be missing).
bool Chapters(std::vector<Chapter>& out)
{
    out.push_back({QStringLiteral("MENU PRINCIPALE"), {{QStringLiteral("Uno sguardo ad Motrivo 3.0."), HelpText("avvio")}}});
    for (const SectionTile& tile : SectionTiles) {
        const SectionHelp* help = nullptr;
        for (const SectionHelp& h : kSectionHelp) {
            if (std::strcmp(h.window, tile.window) == 0)
                help = &h;
        }
        if (!help) {
            std::fprintf(stderr, "mkguida: no help listed for the tile %s\n", tile.caption);
            return false;
        }
        Chapter chapter{Utf8(tile.caption), {}};
        for (const auto& [title, topic] : help->topics)
            chapter.topics.push_back({Utf8(title), HelpText(topic)});
        out.push_back(chapter);
    }
    out.push_back({QStringLiteral("ESPORTAZIONE IN MICROSOFT EXCEL"),
                   {{QStringLiteral("Esportazione degli archivi in Microsoft Excel."),
                     SharedExportHelp().join(kParagraphBreak)}}});
    return true;
}

ReportTemplate Page(const QString& name)
{
    ReportTemplate t;
    t.name = name;
    t.margins = QMarginsF(20, 15, 20, 15);
    return t;
}

TextStyle Style(double points, bool bold, const QColor& colour = Qt::black)
{
    TextStyle s;
    s.pointSize = points;
    s.bold = bold;
    s.colour = colour;
    return s;
}

// The page number of every page but the title page is filled in once the
// parts are joined.
const QString kPageNumber = QStringLiteral("NumeroPagina");

void AddPageFrame(ReportTemplate& t, const QString& right)
{
    ReportBand header{BandKind::PageHeader, QStringLiteral("Intestazione"), 12, false, {}, {}};
    TextStyle small = Style(8, false, Qt::darkGray);
    header.objects.append(ReportObject::Text(QStringLiteral("Programma"), QRectF(0, 0, kWidth / 2, 6),
                                             kProgram + QStringLiteral(" - ") + kManualTitle, small));
    small.alignment = Qt::AlignRight | Qt::AlignVCenter;
    header.objects.append(ReportObject::Text(QStringLiteral("Parte"), QRectF(kWidth / 2, 0, kWidth / 2, 6), right, small));
    header.objects.append(ReportObject::Line(QStringLiteral("Riga"), QPointF(0, 7), QPointF(kWidth, 7), Qt::darkGray));
    t.bands.append(header);

    ReportBand footer{BandKind::PageFooter, QStringLiteral("PiePagina"), 8, false, {}, {}};
    TextStyle centred = Style(9, false);
    centred.alignment = Qt::AlignCenter;
    footer.objects.append(ReportObject::Text(kPageNumber, QRectF(0, 2, kWidth, 6), QString(), centred));
    t.bands.append(footer);
}

QImage Picture(const QString& svg, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

PreparedReport TitlePage()
{
    ReportTemplate t = Page(QStringLiteral("Frontespizio"));
    ReportBand band{BandKind::MasterData, QStringLiteral("Frontespizio"), 200, false, {}, {}};
    band.objects.append(ReportObject::Picture(QStringLiteral("Logo"), QRectF(25, 50, 120, 27),
                                              Picture(QStringLiteral(":/icons/logo.svg"), QSize(1440, 320))));
    TextStyle title = Style(26, true, QColor(QStringLiteral("crimson")));
    title.alignment = Qt::AlignCenter;
    band.objects.append(ReportObject::Text(QStringLiteral("Titolo"), QRectF(0, 100, kWidth, 14), kManualTitle, title));
    TextStyle subtitle = Style(14, false);
    subtitle.alignment = Qt::AlignCenter;
    band.objects.append(ReportObject::Text(QStringLiteral("Sottotitolo"), QRectF(0, 118, kWidth, 10),
                                           kProgram + QStringLiteral(" - Gestionale per officine di autoriparazione"),
                                           subtitle));
    t.bands.append(band);
    return t.prepare();
}

struct Entry {
    QString text;
    bool chapter;
    int page;
};

PreparedReport Contents(const std::vector<Entry>& entries)
{
    ReportTemplate t = Page(QStringLiteral("Indice"));
    AddPageFrame(t, QStringLiteral("Indice"));
    ReportBand heading{BandKind::ReportTitle, QStringLiteral("Titolo"), 18, false, {}, {}};
    heading.objects.append(ReportObject::Text(QStringLiteral("Indice"), QRectF(0, 0, kWidth, 12), QStringLiteral("Indice"),
                                              Style(20, true, QColor(QStringLiteral("crimson")))));
    t.bands.append(heading);
    for (const Entry& e : entries) {
        // One band per entry: chapters bold, their topics indented beneath.
        const double indent = e.chapter ? 0 : 8;
        const double height = e.chapter ? 8 : 6;
        ReportBand line{BandKind::MasterData, QStringLiteral("Voce"), height, false, {}, {}};
        TextStyle style = Style(e.chapter ? 12 : 10, e.chapter);
        style.alignment = Qt::AlignLeft | Qt::AlignBottom;
        line.objects.append(
            ReportObject::Text(QStringLiteral("Voce"), QRectF(indent, 0, kWidth - 20 - indent, height), e.text, style));
        style.alignment = Qt::AlignRight | Qt::AlignBottom;
        line.objects.append(ReportObject::Text(QStringLiteral("Pagina"), QRectF(kWidth - 20, 0, 20, height),
                                               QString::number(e.page), style));
        t.bands.append(line);
    }
    return t.prepare();
}

PreparedReport ChapterPages(const Chapter& chapter)
{
    ReportTemplate t = Page(chapter.title);
    AddPageFrame(t, chapter.title);
    ReportBand heading{BandKind::ReportTitle, QStringLiteral("Capitolo"), 18, false, {}, {}};
    heading.objects.append(ReportObject::Text(QStringLiteral("Capitolo"), QRectF(0, 0, kWidth, 12), chapter.title,
                                              Style(20, true, QColor(QStringLiteral("crimson")))));
    t.bands.append(heading);
    for (const Topic& topic : chapter.topics) {
        // A topic runs on across pages, cut between two lines of its text.
        ReportBand band{BandKind::MasterData, QStringLiteral("Argomento"), 16, true, {}, {}};
        band.objects.append(
            ReportObject::Text(QStringLiteral("Argomento"), QRectF(0, 0, kWidth, 8), topic.title, Style(13, true)));
        TextStyle body = Style(11, false);
        body.wordWrap = true;
        body.alignment = Qt::AlignLeft | Qt::AlignTop;
        ReportObject text = ReportObject::Text(QStringLiteral("Testo"), QRectF(0, 10, kWidth, 1), topic.text, body);
        text.canGrow = true;
        band.objects.append(text);
        t.bands.append(band);
    }
    return t.prepare();
}

// The page, counted from 1 over the whole manual, where each topic's title
// lands within a chapter starting at firstPage.
std::vector<int> TopicPages(const PreparedReport& pages, int firstPage)
{
    std::vector<int> out;
    for (int i = 0; i < pages.pageCount(); ++i) {
        for (const PreparedObject* o : pages.pages.at(i).findAll(QStringLiteral("Argomento"))) {
            if (!o->lines.isEmpty())
                out.push_back(firstPage + i);
        }
    }
    return out;
}

PreparedReport Manual(const std::vector<Chapter>& chapters)
{
    std::vector<PreparedReport> parts;
    for (const Chapter& c : chapters)
        parts.push_back(ChapterPages(c));
    const PreparedReport title = TitlePage();

    // The contents' own length decides where the chapters start: laid out
    // once with the page numbers unknown, then with them.
    auto entries = [&](int contentsPages) {
        std::vector<Entry> out;
        int page = title.pageCount() + contentsPages + 1;
        for (size_t i = 0; i < chapters.size(); ++i) {
            out.push_back({chapters[i].title, true, page});
            const std::vector<int> topics = TopicPages(parts[i], page);
            for (size_t k = 0; k < chapters[i].topics.size() && k < topics.size(); ++k)
                out.push_back({chapters[i].topics[k].title, false, topics[k]});
            page += parts[i].pageCount();
        }
        return out;
    };
    const PreparedReport contents = Contents(entries(Contents(entries(1)).pageCount()));

    PreparedReport manual;
    manual.name = kManualTitle;
    manual.pdf = {kManualTitle, kManualTitle, QString(), kProgram};
    manual.pages += title.pages;
    manual.pages += contents.pages;
    for (const PreparedReport& part : parts)
        manual.pages += part.pages;
    for (int i = 0; i < manual.pageCount(); ++i) {
        for (PreparedObject& o : manual.pages[i].objects) {
            if (o.name == kPageNumber)
                o.lines = QStringList{QString::number(i + 1)};
        }
    }
    return manual;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkguida <path of Guida.pdf>\n");
        return 2;
    }
    InitResources();
    std::vector<Chapter> chapters;
    if (!Chapters(chapters))
        return 1;
    const QString path = QString::fromLocal8Bit(argv[1]);
    if (!WritePdf(Manual(chapters), path)) {
        std::fprintf(stderr, "mkguida: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
