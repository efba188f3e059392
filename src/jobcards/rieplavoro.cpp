/*
 * Defines the job-card period summary as a SummaryWindow configured by data, plus the hooks that
 * filter and label it. prepare reads the customer, plate and interval from the owning selection
 * window and throws ArchiveError if the interval dates do not parse. accepts then keeps each
 * record that matches the criteria and whose issue date lies within the interval. On close, done
 * hides the owner's wait notice.
 */
#include "rieplavoro.h"

#include "menurieplavoro.h"
#include "core/schedalavoro.h"
#include "trovalavoro.h"

#include "core/archive.h"
#include "ui/help.h"
#include "core/text.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QLabel>

namespace motrivo {
namespace {

constexpr SummaryTotal Totals[] = {
    {"TotFattura", "infTotKmPercorsi", "Totale importi fatturati:", "lblTotCosti",
     "TOTALE IMPORTI FATTURATI:  \u20AC "},
};

const SummaryConfig Config{
    .formName = "frmRiepLavoro",
    .title = "Riepilogo Schede di Lavoro",
    .layout = TSchedaLavoro,
    .line = JobCardLine,
    .totals = Totals,
    .criterionCaption = "Cliente selezionato:",
    .noCriterion = "- - -",
    .printButton = "Stampa riepilogo",
    .printTitle = "Riepilogo Schede di Lavoro - Cliente: ",
    .separator = "- - - - - - - - - - - - - - - -",
    .printEmpty = "Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.",
    .printConfirm = "Si vuole stampare il presente riepilogo?",
    .plainEmptyFind = true,
};

}  // namespace

// m_data holds the position of the "Data" column in the job-card layout, looked up once for
// accepts.
TfrmRiepLavoro::TfrmRiepLavoro(TfrmMenuRiepLavoro* owner)
    : SummaryWindow(Config, owner),
      m_menu(owner),
      m_conta(Named<QLabel>(this, "lblConta", QStringLiteral("0"))),
      m_intervallo(Named<QLabel>(this, "lblIntervallo", QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"))),
      m_data(TSchedaLavoro().indexOf(QStringLiteral("Data")))
{
    // Kept hidden; it only carries the count of filled criteria.
    m_conta->hide();
    grid()->addWidget(Named<QLabel>(this, "infIntervallo", QStringLiteral("Intervallo selezionato:")), kSectionRow, 0);
    grid()->addWidget(m_intervallo, kSectionRow, 1);
}

QString TfrmRiepLavoro::criterion() const
{
    return m_menu->customer();
}

QString TfrmRiepLavoro::archivePath() const
{
    return m_menu->archive();
}

void TfrmRiepLavoro::prepare()
{
    // The criteria as typed: a leading blank asks for a blank before the text.
    m_criteria.emplace(TSchedaLavoro());
    m_criteria->add(QStringLiteral("Cliente"), m_menu->customer());
    m_criteria->add(QStringLiteral("Targa"), m_menu->plate());
    m_conta->setText(QString::number(m_criteria->filledCount()));
    m_start = ParseDate(m_menu->startDate());
    m_end = ParseDate(m_menu->endDate());
    if (!m_start.isValid() || !m_end.isValid())
        throw ArchiveError("the interval does not read");
}

bool TfrmRiepLavoro::accepts(const Record& record)
{
    if (!m_criteria->matches(record))
        return false;
    // An unreadable issue date aborts the summary instead of dropping the card.
    const QDate issued = ParseDate(Trim(record.value(m_data)));
    if (!issued.isValid())
        throw ArchiveError("a card's date does not read");
    // Both ends are included: a card issued on the end date is kept.
    return issued >= m_start && issued <= m_end;
}

void TfrmRiepLavoro::filled(bool complete)
{
    // The interval label changes only when the fill completed.
    if (complete)
        m_intervallo->setText(QStringLiteral("Dal   ") + m_menu->startDate() + QStringLiteral("   al   ")
                              + m_menu->endDate());
}

QStringList TfrmRiepLavoro::trailer() const
{
    return {QStringLiteral("INTERVALLO SELEZIONATO:    ") + Trim(m_intervallo->text())};
}

void TfrmRiepLavoro::showHelp()
{
    ShowHelp(this, QStringLiteral("Riepilogo Schede di Lavoro."), HelpText("rieplavoro"));
}

// Hides the wait notice shown when the view button was pressed, whatever the result.
void TfrmRiepLavoro::done(int result)
{
    m_menu->hideWaiting();
    SummaryWindow::done(result);
}

}  // namespace motrivo
