/*
 * Lets the user add a quantity to, or subtract it from, the editor's stock and write the result
 * back. OpenGiacenza seeds the dialog from the editor's txtGiacenza and stores the chosen
 * operation as the lblAggiunta caption. calcolaTotale reads that caption back to pick the sign,
 * parses both fields, fills txtTotale and records the signed change; applica recomputes and copies
 * the total into the editor. QuantityKeys and WholeOnLeaving govern typing in the two input
 * fields, and a user edit of the current stock turns the result into a count rather than a change.
 */
#include "giacenza.h"

#include "ui/controls.h"
#include "ui/keyrules.h"
#include "core/numbers.h"
#include "ui/seam.h"
#include "core/text.h"
#include "ui/widgets.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace motrivo {
namespace {

const QString kAdding = QStringLiteral("Quantit\u00E0 da aggiungere:");
const QString kSubtracting = QStringLiteral("Quantit\u00E0 da sottrarre:");
const QString kBadValues = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente la giacenza e la quantit\u00E0 prima di "
    "calcolare il totale.");
// Length beyond which the next ordinary key empties a field: a 15-character text is kept, a
// 16-character one is cleared.
constexpr int kFieldLimit = 15;

// Enter moves on to the next control; any other key but the editing ones,
// pressed on a field already longer than the limit, first empties it.
class QuantityKeys : public QObject {
public:
    // Parented to the edit, so the filter is deleted with it and the constructor's callers need
    // not keep the pointer.
    QuantityKeys(QLineEdit* edit, QWidget* next) : QObject(edit), m_edit(edit), m_next(next)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FocusAsTab(m_next);
            return true;
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            // Returning false still delivers the key after clearing, so on an over-long field the
            // typed key starts a fresh entry instead of being appended.
            if (m_edit->text().size() > kFieldLimit)
                m_edit->clear();
            return false;
        }
    }

private:
    QLineEdit* m_edit;
    QWidget* m_next;
};

// Leaving a field rounds it to a whole number; a blank one becomes "0". A
// text that does not read stays as it is, so that the total warns about it
// instead of counting it as no stock at all.
QString WholeOnLeaving(const QString& text)
{
    double v = 0;
    const QString t = Trim(text);
    if (!t.isEmpty() && t != u',' && !ParseNumber(t, &v))
        return text;
    return NormalizeIntegerText(t, QStringLiteral("0"), IntegerComma::Default);
}

}  // namespace

TfrmGiacenza::TfrmGiacenza(QWidget* owner)
    : FixedDialog(QStringLiteral("frmGiacenza"), QStringLiteral(" Aggiornamento giacenza"), owner)
{
    auto* grid = new QGridLayout(this);
    auto* lblGiacenza = Named<QLabel>(this, "lblGiacenza", QStringLiteral("Giacenza attuale:"));
    auto* lblAggiunta = Named<QLabel>(this, "lblAggiunta");
    m_giacenza = Named<QLineEdit>(this, "txtGiacenza", QStringLiteral("0"));
    m_aggiunta = Named<QLineEdit>(this, "txtAggiunta", QStringLiteral("0"));
    m_totale = Named<QLineEdit>(this, "txtTotale", QStringLiteral("0"));
    m_totale->setReadOnly(true);
    m_totale->setStyleSheet(QStringLiteral("color: crimson;"));
    QPushButton* btnTotale = CommandButton(this, QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"));
    QPushButton* btnAggiorna = CommandButton(this, QStringLiteral("btnAggiorna"), QStringLiteral("Applica e chiudi"));
    QPushButton* btnChiudi = CommandButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Annulla"));

    grid->addWidget(lblGiacenza, 0, 0);
    grid->addWidget(m_giacenza, 0, 1);
    grid->addWidget(lblAggiunta, 1, 0);
    grid->addWidget(m_aggiunta, 1, 1);
    grid->addWidget(btnTotale, 2, 0);
    grid->addWidget(m_totale, 2, 1);
    grid->addWidget(btnAggiorna, 3, 0);
    grid->addWidget(btnChiudi, 3, 1);

    for (QLineEdit* edit : {m_giacenza, m_aggiunta}) {
        SetKeyRule(edit, KeyRule::Digits);
        SetLeaveRule(edit, &WholeOnLeaving);
    }
    // Enter moves from the stock to the quantity, then from the quantity to Calcola totale.
    new QuantityKeys(m_giacenza, m_aggiunta);
    new QuantityKeys(m_aggiunta, btnTotale);

    // The current stock typed or pasted is the user's count; prefilled from
    // the editor, it is the stock the quantity changes.
    connect(m_giacenza, &QLineEdit::textEdited, this, [this] { m_counted = true; });
    connect(btnTotale, &QPushButton::clicked, this, &TfrmGiacenza::calcolaTotale);
    connect(btnAggiorna, &QPushButton::clicked, this, &TfrmGiacenza::applica);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmGiacenza::calcolaTotale()
{
    // The operation is read back from the caption OpenGiacenza set, so a caption matching neither
    // constant leaves txtTotale untouched and the change 0.
    const QString operation = Trim(ControlText(this, QStringLiteral("lblAggiunta")));
    auto filled = [](QLineEdit* e) { return Trim(e->text()).isEmpty() ? QStringLiteral("0") : e->text(); };
    double stock = 0;
    double quantity = 0;
    // Blank fields count as 0, but a failed parse returns before anything is written, so the user
    // still sees exactly what they typed.
    if (!ParseNumber(filled(m_giacenza), &stock) || !ParseNumber(filled(m_aggiunta), &quantity)) {
        MessageDlg(MsgType::Warning, kBadValues);
        return false;
    }
    // Blanks become "0" on screen only at this point; text that is not blank stays as typed.
    for (QLineEdit* e : {m_giacenza, m_aggiunta, m_totale})
        e->setText(filled(e));
    // Adding 3 to a stock of 10 gives 13, subtracting gives 7; the arithmetic is done in long
    // double before formatting.
    if (operation == kAdding)
        m_totale->setText(FormatGeneral(static_cast<long double>(stock) + quantity));
    else if (operation == kSubtracting)
        m_totale->setText(FormatGeneral(static_cast<long double>(stock) - quantity));
    // Signed so that applied() can report the change: subtracting 3 stores -3.
    m_change = operation == kAdding ? quantity : operation == kSubtracting ? -quantity : 0;
    return true;
}

void TfrmGiacenza::applica()
{
    // A stock that cannot be computed keeps the dialog open and the
    // editor's stock as it was.
    if (!calcolaTotale())
        return;
    SetControlText(parentWidget(), QStringLiteral("txtGiacenza"), Trim(m_totale->text()));
    accept();
}

std::optional<StockEdit> OpenGiacenza(QWidget* editor, bool adding)
{
    QString stock = Trim(ControlText(editor, QStringLiteral("txtGiacenza")));
    // A blank stock in the editor is set to "0" there as well, so the editor shows a number even
    // if the dialog is then cancelled.
    if (stock.isEmpty()) {
        stock = QStringLiteral("0");
        SetControlText(editor, QStringLiteral("txtGiacenza"), stock);
    }
    TfrmGiacenza dialog(editor);
    SetControlText(&dialog, QStringLiteral("lblAggiunta"), adding ? kAdding : kSubtracting);
    SetControlText(&dialog, QStringLiteral("txtGiacenza"), stock);
    SetControlText(&dialog, QStringLiteral("txtAggiunta"), QStringLiteral("0"));
    SetControlText(&dialog, QStringLiteral("txtTotale"), stock);
    if (RunModal(&dialog) != QDialog::Accepted)
        return std::nullopt;
    // Reached only on Accepted, which applica grants only after a total has been computed.
    return dialog.applied();
}

}  // namespace motrivo
