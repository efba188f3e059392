#include "importamagazzinodoc.h"

#include "magazzino.h"
#include "core/schedaarticolo.h"
#include "trovamagazzino.h"

#include "core/archive.h"
#include "core/callertag.h"
#include "ui/controls.h"
#include "ui/keyrules.h"
#include "core/messages.h"
#include "core/numbers.h"
#include "ui/registry.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "ui/windownames.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>
#include <deque>
#include <vector>

namespace motrivo {
namespace {

constexpr ImportLineFamily LineFamilies[] = {
    {"lav_art_", 20, kTfrmLavoro, "txtCodice", "txtDescrizione", "txtPrezzo"},
    {"ddt_art_", 30, kTfrmDDT, "txtCodice", "txtDesc", "txtPrezzo"},
    {"pre_art_", 30, kTfrmPreventiviBrevi, "txtCodice", "txtDesc", "txtPrezzo", "frmImportaMagazzino_PB"},
    {"fat_art_", 30, kTfrmFatture, "txtCodice", "txtDesc", "txtPrezzo", "frmImportaMagazzino"},
};

// One row per tag of every family, so that tags resolve as every caller tag
// does: trimmed, exactly, case counting.
struct LineTag {
    const char* tag;
    const ImportLineFamily* family;
    int line;
};

const std::vector<LineTag>& LineTags()
{
    static const std::deque<QByteArray> names = [] {
        std::deque<QByteArray> all;
        for (const ImportLineFamily& f : LineFamilies)
            for (int line = 1; line <= f.lines; ++line)
                all.push_back(QByteArray(f.prefix) + TwoDigits(line).toLatin1());
        return all;
    }();
    static const std::vector<LineTag> tags = [] {
        std::vector<LineTag> all;
        auto name = names.begin();
        for (const ImportLineFamily& f : LineFamilies)
            for (int line = 1; line <= f.lines; ++line)
                all.push_back({(name++)->constData(), &f, line});
        return all;
    }();
    return tags;
}

const QString kBadValues = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nControllare la quantit\u00E0 da scaricare e la giacenza "
    "dell'articolo.");

// The strip under the list: a title and the bold label it names, top to
// bottom; the quantity edit follows the last title.
struct StripRow {
    const char* titleName;
    const char* title;
    const char* label;
};
const StripRow Strip[] = {
    {"lblTitCodice", "Codice articolo:", "lblCodice"},
    {"lblTitDescrizione", "Descrizione:", "lblDescrizione"},
    {"lblTitGiacenza", "Giacenza attuale:", "lblGiacenza"},
};
const char* const kQuantityTitle = "Quantit\u00E0 da scaricare:";

QLabel* StripLabel(QWidget* parent, const char* name, const char* text = "")
{
    QLabel* label = Named<QLabel>(parent, QLatin1String(name), QLatin1String(text));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* HiddenLabel(QWidget* parent, const char* name)
{
    QLabel* label = Named<QLabel>(parent, QLatin1String(name), QStringLiteral("0"));
    label->hide();
    return label;
}

// The record's own bytes with the given fields written anew: whatever the
// other fields hold, past their text included, is written back untouched.
void PatchFields(QByteArray& stored, const Record& changed, std::initializer_list<const char*> names)
{
    const RecordLayout& layout = changed.layout();
    const QByteArray encoded = layout.encode(changed);
    for (const char* name : names) {
        const Field& f = layout.field(layout.indexOf(QLatin1String(name)));
        std::memcpy(stored.data() + f.offset, encoded.constData() + f.offset, size_t(f.width) + 1);
    }
}

}  // namespace

std::optional<ImportLine> ResolveImportLine(const QString& tag)
{
    const LineTag* row = ResolveTag(tag, std::span<const LineTag>(LineTags()));
    if (!row)
        return std::nullopt;
    const QString digits = TwoDigits(row->line);
    return ImportLine{
        .form = QLatin1String(row->family->form),
        .window = QLatin1String(row->family->window),
        .code = QLatin1String(row->family->code) + digits,
        .description = QLatin1String(row->family->description) + digits,
        .price = QLatin1String(row->family->price) + digits,
    };
}

QStringList ImportTargetWindows()
{
    return TargetWindows(std::span<const ImportLineFamily>(LineFamilies));
}

QString NormalizeQuantityText(const QString& text)
{
    if (Trim(text).isEmpty())
        return text;
    const QString number = NormalizeDecimalText(text, 4);
    return number.isEmpty() ? QStringLiteral("0") : number;
}

Withdrawal WithdrawStock(QByteArray& stored, const QString& quantity)
{
    Record article = TSchedaArticolo().decode(stored);
    double q = 0;
    double stock = 0;
    // A blank stock or quantity is refused like one that does not read:
    // counting it as 0 would rewrite the stock from nothing.
    if (!ParseNumber(quantity, &q) || !ParseNumber(Trim(article.value("Giacenza")), &stock))
        return Withdrawal::BadValues;
    if (q > stock)
        return Withdrawal::OverStock;
    // What is left is stored as its value: a stock or a value that no
    // number can hold is refused like one that does not read.
    const std::optional<QString> left = StockLeft(stock, q);
    const std::optional<QString> value = left ? StockValueText(Trim(article.value("Costo")), *left) : std::nullopt;
    if (!value)
        return Withdrawal::BadValues;
    article.set("Giacenza", *left);
    article.set("Valore", *value);
    PatchFields(stored, article, {"Giacenza", "Valore"});
    return Withdrawal::Done;
}

Withdrawal WithdrawFromArchive(const QString& path, int number, const QString& quantity, QByteArray& stored)
{
    Withdrawal outcome = Withdrawal::BadValues;
    RecordFile(path, TSchedaArticolo().size()).update(number, [&](QByteArray& bytes) {
        outcome = WithdrawStock(bytes, quantity);
        stored = bytes;
        return outcome == Withdrawal::Done;
    });
    return outcome;
}

const ListConfig& TfrmImportaMagazzinoDoc::Config()
{
    static const ListConfig config = [] {
        ListConfig c = ArticleSearch(QStringLiteral("frmImportaMagazzinoDoc"),
                                     QStringLiteral(" Importa articoli da magazzino"), ImportArticleLine);
        c.singleClick = true;
        c.pick = [](QWidget* window, const Record& article, int number) {
            static_cast<TfrmImportaMagazzinoDoc*>(window)->showArticle(article, number);
        };
        return c;
    }();
    return config;
}

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget* owner)
    : ListWindow(Config(), owner)
{
    setFixedSize(862, 660);
    QWidget* panel = resultPanel();
    auto* strip = new QGridLayout;
    QList<QLabel*> shown;
    for (const StripRow& row : Strip) {
        const int at = int(shown.size());
        strip->addWidget(Named<QLabel>(panel, QLatin1String(row.titleName), QString::fromUtf8(row.title)), at, 0);
        shown << StripLabel(panel, row.label);
        strip->addWidget(shown.last(), at, 1, Qt::AlignLeft);
    }
    m_codice = shown[0];
    m_descrizione = shown[1];
    m_giacenza = shown[2];
    m_giacenza->setAlignment(Qt::AlignCenter);
    m_giacenza->setFixedWidth(90);
    m_quant = Named<QLineEdit>(panel, QStringLiteral("txtQuant"), QStringLiteral("0"));
    m_quant->setFont(m_codice->font());
    m_quant->setAlignment(Qt::AlignCenter);
    // The opener's quantity stays whole, however long: only typing stops at 6.
    LimitTyping(m_quant, 6);
    m_quant->setFixedWidth(90);
    const int last = int(shown.size());
    strip->addWidget(Named<QLabel>(panel, QStringLiteral("lblTitQuant"), QString::fromUtf8(kQuantityTitle)), last, 0);
    strip->addWidget(m_quant, last, 1, Qt::AlignLeft);
    strip->setColumnStretch(1, 1);
    m_costo = HiddenLabel(panel, "lblCosto");
    m_valore = HiddenLabel(panel, "lblValore");
    m_posizione = HiddenLabel(panel, "lblPosizione");

    QPushButton* nonAggiornare = CommandButton(panel, QStringLiteral("btnNonAggiornare"),
                                               QStringLiteral("Importa articolo senza aggiornare giacenza"));
    QPushButton* aggiorna =
        CommandButton(panel, QStringLiteral("btnAggiorna"), QStringLiteral("Importa articolo e aggiorna giacenza"));
    QPushButton* valore = CommandButton(panel, QStringLiteral("btnValore"), QString());
    valore->hide();
    auto* imports = new QHBoxLayout;
    imports->addStretch();
    imports->addWidget(nonAggiornare);
    imports->addWidget(aggiorna);

    // Under the list and its count, above the find box.
    auto* box = static_cast<QVBoxLayout*>(panel->layout());
    box->insertLayout(2, strip);
    box->insertLayout(3, imports);

    SetKeyRule(m_quant, KeyRule::Amount);
    SetLeaveRule(m_quant, &NormalizeQuantityText);
    AddFocusFrame(m_quant);
    SetEnterNext(m_quant, aggiorna);

    connect(aggiorna, &QPushButton::clicked, this, &TfrmImportaMagazzinoDoc::ScaricaGiacenza);
    connect(nonAggiornare, &QPushButton::clicked, this, &TfrmImportaMagazzinoDoc::btnNonAggiornareClick);
    connect(valore, &QPushButton::clicked, this, &TfrmImportaMagazzinoDoc::btnValoreClick);
    // Only a click loads the strip (through the pick): a line reached with
    // the keys or found by Trova leaves it on the article clicked last.
}

void TfrmImportaMagazzinoDoc::showArticle(const Record& article, int number)
{
    m_codice->setText(Trim(article.value("Codice")));
    m_descrizione->setText(Trim(article.value("Descrizione")));
    m_giacenza->setText(Trim(article.value("Giacenza")));
    m_costo->setText(Trim(article.value("Costo")));
    m_valore->setText(Trim(article.value("Valore")));
    m_posizione->setText(QString::number(number));
}

int TfrmImportaMagazzinoDoc::chosenRecord()
{
    const int number = recordOf(selectedRow());
    if (number <= 0)
        MessageDlg(MsgType::Warning, MsgSelectArticle);
    return number;
}

void TfrmImportaMagazzinoDoc::copyIntoLine(const Record& article)
{
    const std::optional<ImportLine> line = ResolveImportLine(ControlText(this, QStringLiteral("lblMemory")));
    if (!line)
        return;
    QWidget* editor = windows().get(line->window);
    if (!editor)
        return;
    // Whole, as the article holds them: the editor cuts them to its widths
    // when it saves.
    SetControlText(editor, line->code, Trim(article.value("Codice")));
    SetControlText(editor, line->description, Trim(article.value("Descrizione")));
    SetControlText(editor, line->price, Trim(article.value("Prezzo")));
}

void TfrmImportaMagazzinoDoc::ScaricaGiacenza()
{
    const int number = chosenRecord();
    if (number <= 0)
        return;
    // The record the selected line was read from, by its number: two
    // articles with the same line are never mistaken for each other.
    QByteArray stored;
    Withdrawal outcome = Withdrawal::BadValues;
    try {
        outcome = WithdrawFromArchive(archivePath(), number, m_quant->text(), stored);
    } catch (const std::exception&) {
        // Nothing was written; the user may try again or close.
        ShowMessage(MsgArchiveAccess);
        return;
    }
    // The strip describes the article the withdrawal tested, whichever
    // line was clicked last.
    const Record article = TSchedaArticolo().decode(stored);
    showArticle(article, number);
    switch (outcome) {
    case Withdrawal::BadValues:
        MessageDlg(MsgType::Warning, kBadValues);
        return;
    case Withdrawal::OverStock:
        MessageDlg(MsgType::Warning, MsgQuantityOverStock);
        return;
    case Withdrawal::Done:
        break;
    }
    copyIntoLine(article);
    accept();
}

void TfrmImportaMagazzinoDoc::btnNonAggiornareClick()
{
    const int number = chosenRecord();
    if (number <= 0)
        return;
    std::optional<Record> article;
    try {
        article = Archive(archivePath(), TSchedaArticolo()).read(number);
    } catch (const std::exception&) {
        ShowMessage(MsgArchiveAccess);
        return;
    }
    copyIntoLine(*article);
    accept();
}

void TfrmImportaMagazzinoDoc::btnValoreClick()
{
    // A value beyond a number's range is never shown as 0,00.
    if (const std::optional<QString> value = StockValueText(m_costo->text(), m_giacenza->text()))
        m_valore->setText(*value);
}

std::unique_ptr<TfrmImportaMagazzinoDoc> MakeImportaMagazzinoDoc(QWidget* owner, const QString& lineTag)
{
    auto dialog = std::make_unique<TfrmImportaMagazzinoDoc>(owner);
    if (const std::optional<ImportLine> line = ResolveImportLine(lineTag))
        dialog->setObjectName(line->form);
    return dialog;
}

void OpenImportaMagazzinoDoc(QWidget* owner, const QString& lineTag, const QString& quantity)
{
    const std::unique_ptr<TfrmImportaMagazzinoDoc> dialog = MakeImportaMagazzinoDoc(owner, lineTag);
    SetControlText(dialog.get(), QStringLiteral("lblMemory"), lineTag);
    if (const QString q = Trim(quantity); !q.isEmpty())
        SetControlText(dialog.get(), QStringLiteral("txtQuant"), q);
    RunModal(dialog.get());
}

}  // namespace motrivo
