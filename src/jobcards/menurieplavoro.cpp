/*
 * Builds the job-card summary selection window and checks its entries before opening the summary.
 * The constructor lays out the year, customer and plate fields and two day/month combo groups
 * whose year labels mirror the year field; key filters and leave rules keep the combos to list
 * values. Pressing the view button shows a wait notice, btnVisualizzaClick validates in a fixed
 * order, writes the interval dates and archive path into hidden labels, then runs the summary
 * modally. The summary reads those labels through the getters and hides the notice when it closes.
 */
#include "menurieplavoro.h"

#include "rieplavoro.h"

#include "ui/fonts.h"
#include "ui/keyrules.h"
#include "core/messages.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"
#include "core/yearrule.h"
#include "registries/trovaclienti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

namespace motrivo {
namespace {

// Lower-case month names in calendar order; MonthNumber compares against them and the constructor
// capitalises them for the lists, so index plus one is the month number.
constexpr const char* Months[] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                  "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};

struct FixedText {
    const char* name;
    const char* text;
};
// Three wrapped instruction labels, each spanning the grid's four columns on rows 0 to 2.
const FixedText Instructions[] = {
    {"lblCampo01", "Indicare l'anno solare di interesse, il cognome e nome del cliente e la targa del suo automezzo."},
    {"lblCampo02", "Per ottenere il riepilogo di tutte le Schede di Lavoro, lasciare in bianco i campi di testo."},
    {"lblCampo03", "Indicare l'intervallo di tempo relativo al periodo da riepilogare in base alla data di emissione "
                   "delle Schede di Lavoro."},
};

const QString kDateMissing = QStringLiteral("Per poter visualizzare il riepilogo \u00E8 necessario indicare una data valida.");

// 1 to 12 for a month name in any case of A-Z, blanks around; 0 for none.
int MonthNumber(const QString& text)
{
    // Lowering first, then trimming, so " MARZO " matches "marzo" and gives 3; anything else, an
    // empty text included, gives 0.
    const QString lowered = Trim(LowerAZ(text));
    for (int m = 0; m < 12; ++m)
        if (lowered == QLatin1String(Months[m]))
            return m + 1;
    return 0;
}

// Leave rule for a day combo: the text is kept only when, blanks aside, it is exactly two digits
// from 01 to 31; "7" and "32" both give an empty string.
QString DayLeave(const QString& text)
{
    const QString day = Trim(text);
    const int n = day.size() == 2 && day[0].isDigit() && day[1].isDigit() ? day.toInt() : 0;
    // The untrimmed text comes back, so blanks around a valid day survive.
    return n >= 1 && n <= 31 ? text : QString();
}

// Leave rule for a month combo: keeps any text MonthNumber recognises and gives an empty string
// for the rest.
QString MonthLeave(const QString& text)
{
    return MonthNumber(text) ? text : QString();
}

// A day or month is chosen from the list or emptied, never typed: Backspace
// and Delete empty the whole text, the arrows Left and Right move, every
// other key is swallowed. Enter and Tab go on to the field rules.
class PickOnlyKeys : public QObject {
public:
    // Parented to the combo, so the filter is deleted with it; installed on both the combo and its
    // line edit because an editable combo's keys reach the line edit.
    explicit PickOnlyKeys(QComboBox* combo) : QObject(combo), m_combo(combo)
    {
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // The list selection goes as the combo takes the focus; the text stays.
            const QString text = m_combo->currentText();
            // Index -1 drops the selection and blanks the text, hence the saved text is written
            // back.
            m_combo->setCurrentIndex(-1);
            m_combo->setEditText(text);
            // Returning false lets the focus event carry on to the combo.
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            m_combo->clearEditText();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            return true;
        }
    }

private:
    QComboBox* m_combo;
};

}  // namespace

TfrmMenuRiepLavoro::TfrmMenuRiepLavoro(QWidget* parent)
    : SectionWindow(QStringLiteral("frmMenuRiepLavoro"), SectionCaption(QStringLiteral("Riepilogo Schede di Lavoro")),
                    parent)
{
    OpenMaximised(this);
    const QFont fieldFont = MappedFont(QStringLiteral("Verdana"), 12, true);
    const QFont yearFont = MappedFont(QStringLiteral("Verdana"), 18, true);
    auto* grid = new QGridLayout(this);
    int row = 0;
    for (const FixedText& t : Instructions) {
        QLabel* l = Named<QLabel>(this, QLatin1String(t.name), QString::fromUtf8(t.text));
        l->setWordWrap(true);
        grid->addWidget(l, row++, 0, 1, 4);
    }
    const auto edit = [&](const char* name, int limit) {
        auto* e = Named<QLineEdit>(this, QLatin1String(name));
        e->setMaxLength(limit);
        e->setFont(fieldFont);
        return e;
    };
    // The year takes at most four characters, digits only.
    m_anno = edit("txtAnno", 4);
    SetKeyRule(m_anno, KeyRule::Digits);
    m_cliente = edit("txtCliente", 50);
    m_targa = edit("txtTarga", 30);
    auto* picker = MakePicture(this, QStringLiteral("impCodTariffa"), QStringLiteral(":/icons/clienti.svg"), {}, 32);
    picker->setCursor(Qt::PointingHandCursor);
    grid->addWidget(Named<QLabel>(this, QStringLiteral("titAnno"), QStringLiteral("Anno:")), row, 0);
    grid->addWidget(m_anno, row++, 1);
    grid->addWidget(Named<QLabel>(this, QStringLiteral("titEsecutore"), QStringLiteral("Cognome e nome cliente:")), row, 0);
    grid->addWidget(m_cliente, row++, 1, 1, 2);
    grid->addWidget(Named<QLabel>(this, QStringLiteral("lblCodFisc"), QStringLiteral("Targa automezzo:")), row, 0);
    // Plate and customer picker share row 5: rows 0 to 2 hold the instructions, 3 the year, 4 the
    // customer.
    grid->addWidget(m_targa, row, 1);
    grid->addWidget(picker, row++, 2);

    QStringList days;
    for (int d = 1; d <= 31; ++d)
        days << TwoDigits(d);
    QStringList months;
    for (const char* m : Months)
        months << QString::fromLatin1(m).replace(0, 1, QChar(m[0]).toUpper());
    const auto combo = [&](const char* name, const QStringList& items, int limit) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(items);
        c->lineEdit()->setMaxLength(limit);
        c->setFont(fieldFont);
        return c;
    };
    const auto group = [&](const char* name, const char* title, const char* dayTitle, const char* monthTitle,
                           QComboBox* day, QComboBox* month, QLabel* year) {
        auto* box = new QGroupBox(QString::fromUtf8(title), this);
        box->setObjectName(QLatin1String(name));
        auto* g = new QGridLayout(box);
        g->addWidget(Named<QLabel>(box, QLatin1String(dayTitle), QStringLiteral("Giorno:")), 0, 0);
        g->addWidget(day, 0, 1);
        g->addWidget(Named<QLabel>(box, QLatin1String(monthTitle), QStringLiteral("Mese:")), 0, 2);
        g->addWidget(month, 0, 3);
        year->setFont(yearFont);
        g->addWidget(year, 0, 4);
        return box;
    };
    m_giornoInizio = combo("txtGiornoInizio", days, 2);
    // Nine characters fit "settembre", the longest month name; days take two.
    m_meseInizio = combo("txtMeseInizio", months, 9);
    m_giornoFine = combo("txtGiornoFine", days, 2);
    m_meseFine = combo("txtMeseFine", months, 9);
    // The year labels read "ANNO" until copyYear writes the year field into them.
    m_annoInizio = Named<QLabel>(this, QStringLiteral("lblAnnoInizio"), QStringLiteral("ANNO"));
    m_annoFine = Named<QLabel>(this, QStringLiteral("lblAnnoFine"), QStringLiteral("ANNO"));
    grid->addWidget(group("grpDataInizio", " Data inizio intervallo: ", "titGiornoInizio", "titMeseInizio",
                          m_giornoInizio, m_meseInizio, m_annoInizio),
                    row++, 0, 1, 4);
    grid->addWidget(group("grpDataFine", " Data fine intervallo: ", "titGiornoFine", "titMeseFine", m_giornoFine,
                          m_meseFine, m_annoFine),
                    row++, 0, 1, 4);

    // Hidden carriers for the summary: the interval dates and the archive path, written by
    // btnVisualizzaClick and read through the getters.
    m_dataInizio = Named<QLabel>(this, QStringLiteral("lblDataInizio"));
    m_dataFine = Named<QLabel>(this, QStringLiteral("lblDataFine"));
    m_file = Named<QLabel>(this, QStringLiteral("lblFile"), QStringLiteral("FilePath"));
    for (QLabel* hidden : {m_dataInizio, m_dataFine, m_file})
        hidden->hide();
    // Shown the moment the view button is pressed, hidden by refuse or when the summary closes.
    m_attendere = Named<QLabel>(this, QStringLiteral("lblAttendere"),
                                QStringLiteral("Caricamento riepilogo in corso. Attendere..."));
    m_attendere->hide();
    m_visualizza = CommandButton(this, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
    QPushButton* esci = CommandButton(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    for (QPushButton* b : {m_visualizza, esci})
        b->setCursor(Qt::PointingHandCursor);
    auto* commands = new QHBoxLayout;
    commands->addWidget(m_attendere);
    commands->addStretch();
    commands->addWidget(m_visualizza);
    commands->addWidget(esci);
    // Commands go on row 8; row 9 takes the spare height.
    grid->addLayout(commands, row++, 0, 1, 4);
    grid->setRowStretch(row, 1);

    // Enter walks the fields by its own road; Tab leaves the plate for last.
    SetEnterChain({m_anno, m_cliente, m_targa, m_giornoInizio, m_meseInizio, m_giornoFine, m_meseFine});
    // From the last month combo Enter moves on to the view button.
    SetEnterNext(m_meseFine, m_visualizza);
    // Each neighbouring pair is chained, so Tab runs year, customer, the four combos, the two
    // buttons and only then the plate.
    QWidget* tabOrder[] = {m_anno, m_cliente, m_giornoInizio, m_meseInizio, m_giornoFine, m_meseFine,
                           m_visualizza, esci, m_targa};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // The leave rules answer with an empty string for any day or month text that is off the list.
    for (QComboBox* c : {m_giornoInizio, m_giornoFine})
        SetLeaveRule(c, DayLeave);
    for (QComboBox* c : {m_meseInizio, m_meseFine})
        SetLeaveRule(c, MonthLeave);
    for (QComboBox* c : {m_giornoInizio, m_meseInizio, m_giornoFine, m_meseFine})
        new PickOnlyKeys(c);

    // The labels follow the year whoever writes it: typed, pasted or by the
    // year menu (which writes the same year into both anyway).
    connect(m_anno, &QLineEdit::textChanged, this, &TfrmMenuRiepLavoro::copyYear);
    // Capitals as typed; blanks stay where the user put them.
    connect(m_targa, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited fires only on user edits, so this setText does not re-enter the handler; the
        // cursor is put back because setText moves it to the end.
        const int pos = m_targa->cursorPosition();
        m_targa->setText(UpperAZ(text));
        m_targa->setCursorPosition(pos);
    });
    connect(picker, &QToolButton::clicked, this, &TfrmMenuRiepLavoro::impCodTariffaClick);
    // pressed comes before clicked, so the wait notice is visible before the checks and the modal
    // summary start.
    connect(m_visualizza, &QPushButton::pressed, m_attendere, &QWidget::show);
    connect(m_visualizza, &QPushButton::clicked, this, &TfrmMenuRiepLavoro::btnVisualizzaClick);
    connect(esci, &QPushButton::clicked, this, &QWidget::close);
}

QString TfrmMenuRiepLavoro::customer() const
{
    return m_cliente->text();
}

QString TfrmMenuRiepLavoro::plate() const
{
    return m_targa->text();
}

QString TfrmMenuRiepLavoro::archive() const
{
    return Trim(m_file->text());
}

// Cleared at the start of every view, then set to the built start date.
QString TfrmMenuRiepLavoro::startDate() const
{
    return Trim(m_dataInizio->text());
}

QString TfrmMenuRiepLavoro::endDate() const
{
    return Trim(m_dataFine->text());
}

void TfrmMenuRiepLavoro::hideWaiting()
{
    m_attendere->hide();
}

// Both labels get the trimmed year, so BuildDate uses the same year for start and end.
void TfrmMenuRiepLavoro::copyYear()
{
    const QString year = Trim(m_anno->text());
    m_annoInizio->setText(year);
    m_annoFine->setText(year);
}

void TfrmMenuRiepLavoro::showEvent(QShowEvent* event)
{
    // Only a show the program asks for resets the fields; a spontaneous show from the window
    // system, such as restoring the window, keeps what was entered.
    if (!event->spontaneous()) {
        m_cliente->clear();
        m_targa->clear();
        for (QComboBox* c : {m_giornoInizio, m_meseInizio, m_giornoFine, m_meseFine}) {
            c->setCurrentIndex(-1);
            c->clearEditText();
        }
        // The year field is left alone; copyYear only refreshes the labels from it.
        copyYear();
        m_cliente->setFocus(Qt::OtherFocusReason);
    }
    SectionWindow::showEvent(event);
}

QString TfrmMenuRiepLavoro::BuildDate(const QComboBox* day, const QComboBox* month, const QLabel* year)
{
    const int m = MonthNumber(month->currentText());
    if (!m)
        return QString();
    // Day "05" with month "Marzo" and year label Y gives "05/03/Y"; the day is not checked here,
    // IsValidDate checks it afterwards.
    return Trim(day->currentText()) + u'/' + TwoDigits(m) + u'/' + Trim(year->text());
}

void TfrmMenuRiepLavoro::refuse(bool warning, const QString& text, QWidget* focus)
{
    if (warning)
        MessageDlg(MsgType::Warning, text);
    else
        ShowMessage(text);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    // Every refusal ends with the wait notice hidden, since no summary will open to hide it.
    m_attendere->hide();
}

void TfrmMenuRiepLavoro::btnVisualizzaClick()
{
    // Cleared first so dates from an earlier view do not carry over into this one.
    m_dataInizio->clear();
    m_dataFine->clear();
    // Four ASCII digits, however the text got there: the year names a file.
    if (!IsYearText(m_anno->text()))
        return refuse(true, MsgYearFourDigits, m_anno);
    // Checked in this order; the first empty combo gets the message and the focus.
    const struct {
        QComboBox* combo;
        const char* what;
    } Required[] = {
        {m_giornoInizio, "il giorno di inizio"},
        {m_meseInizio, "il mese di inizio"},
        {m_giornoFine, "il giorno di fine"},
        {m_meseFine, "il mese di fine"},
    };
    for (const auto& r : Required)
        if (Trim(r.combo->currentText()).isEmpty())
            return refuse(true,
                          QStringLiteral("Attenzione: indicare ") + QLatin1String(r.what)
                              + QStringLiteral(" intervallo selezionandolo dall'elenco a cascata."),
                          r.combo);
    // Written into the label before the check, so the message can quote it through startDate().
    m_dataInizio->setText(BuildDate(m_giornoInizio, m_meseInizio, m_annoInizio));
    // A day picked from the list can still be impossible for the month: "31" with "Febbraio" fails
    // here and the focus returns to the start day.
    if (!IsValidDate(m_dataInizio->text()))
        return refuse(false,
                      QStringLiteral("Attenzione: la data ") + startDate()
                          + QStringLiteral(" di inizio intervallo non esiste.\n\r\n\r") + kDateMissing,
                      m_giornoInizio);
    m_dataFine->setText(BuildDate(m_giornoFine, m_meseFine, m_annoFine));
    if (!IsValidDate(m_dataFine->text()))
        return refuse(false,
                      QStringLiteral("Attenzione: la data ") + endDate()
                          + QStringLiteral(" di fine intervallo non esiste.\n\r\n\r") + kDateMissing,
                      m_giornoFine);
    // Equal dates pass, giving a one-day interval; a reversed interval is refused with the focus
    // left where it is.
    if (ParseDate(startDate()) > ParseDate(endDate()))
        return refuse(false,
                      QStringLiteral("Attenzione: la data di fine intervallo (") + endDate()
                          + QStringLiteral(") non pu\u00F2 essere anteriore a quella di inizio intervallo (")
                          + startDate()
                          + QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo \u00E8 necessario indicare "
                                           "un intervallo di tempo valido."),
                      nullptr);
    // Reached only when every check passed; the path is built from the program folder, the trimmed
    // year and ".lav".
    m_file->setText(YearArchivePath(ProgramFolder(), Trim(m_anno->text()), QStringLiteral(".lav")));
    // The wait notice stays until the summary closes: the summary hides it.
    TfrmRiepLavoro summary(this);
    // Blocks until the summary closes; the summary lives on the stack and reads this window
    // through its getters.
    RunModal(&summary);
}

void TfrmMenuRiepLavoro::impCodTariffaClick()
{
    OpenTrovaClienti(this, QStringLiteral("riepilogo"));
}

}  // namespace motrivo
