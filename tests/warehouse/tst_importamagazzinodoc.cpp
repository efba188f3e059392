// The documents' article import on a hand-made "Magazzino.pro": the strip, the
// quantity, the stock withdrawal as bytes on disk, the refusals that leave
// the archive alone, identical lines and the line tags, with stand-ins for
// the job-card and transport-document editors.
#include "articlefixture.h"
#include "fixtures.h"
#include "listsession.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "core/text.h"
#include "ui/windownames.h"
#include "warehouse/importamagazzinodoc.h"
#include "warehouse/magazzino.h"
#include "core/schedaarticolo.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The exact warning shown when the quantity or the stock cannot be read. Tests compare it text for
// text.
const QString kBadValues = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nControllare la quantit\u00E0 da scaricare e la giacenza "
    "dell'articolo.");

QStringList LineControls(const char* code, const char* description, int lines)
{
    QStringList names;
    for (int i = 1; i <= lines; ++i)
        for (const char* prefix : {code, description, "txtPrezzo", "txtQuant"})
            names << QLatin1String(prefix) + TwoDigits(i);
    return names;
}

// The three texts of one document line: code, description, price.
QStringList LineTexts(QWidget* editor, const char* description, int line)
{
    const QString n = TwoDigits(line);
    return {ControlText(editor, "txtCodice" + n), ControlText(editor, QLatin1String(description) + n),
            ControlText(editor, "txtPrezzo" + n)};
}

// Every editor control starts with the text "old", so a line whose three texts still read "old"
// was not written by the import.
const QStringList kUntouched = {"old", "old", "old"};

// Replaces the proposed quantity as the user would, and leaves the edit with
// Enter, which hands the focus to "Importa articolo e aggiorna giacenza".
void TypeQuantity(ListWindow* w, const QString& quantity, bool leave = true)
{
    // The cursor goes to the end, then one Backspace is sent per character. The edit is emptied
    // through key events, the way a user would empty it, before the new text is typed.
    auto* edit = ControlAs<QLineEdit>(w, "txtQuant");
    edit->setFocus();
    edit->end(false);
    for (qsizetype i = edit->text().size(); i > 0; --i)
        QTest::keyClick(edit, Qt::Key_Backspace);
    TypeKeys(edit, quantity);
    // With leave false the focus stays in the edit, so no exit-time normalisation runs. The raw
    // text is what the buttons then read.
    if (leave)
        QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

// The two editor windows are registered under kTfrmLavoro and kTfrmDDT; the import fills one of
// their lines according to its tag.
class TestImportaMagazzinoDoc : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;
    QWidget* m_lavoro = nullptr;
    QWidget* m_ddt = nullptr;

    QString path() const { return m_seam->folder + "Magazzino.pro"; }

    void writeArchive(const QList<Article>& articles)
    {
        QByteArray bytes;
        for (const Article& a : articles)
            bytes += Image(a);
        WriteFile(path(), bytes);
    }

    // Records are 1-based and of fixed size. Record 2 is bytes size to 2*size-1 of the file.
    QByteArray record(int n) const
    {
        const int size = TSchedaArticolo().size();
        return ReadFile(path()).mid((n - 1) * size, size);
    }

    // Opens the import from the job-card editor's line 07 and plays the user.
    void Import(const std::function<void(ListWindow*)>& session, const QString& tag = "lav_art_07",
                const QString& lineQuantity = QString())
    {
        // The session is registered before the window is opened, because the next call opens it.
        // The tag picks the editor and line to fill. lineQuantity is the quantity text the line
        // already holds.
        OnListWindow(m_seam, session);
        OpenImportaMagazzinoDoc(m_lavoro, tag, lineQuantity);
    }

    static void Search(ListWindow* w, const QString& code = QString())
    {
        Type(w, "txtCodice", code);
        Click(w, "btnCerca");
    }

private slots:
    void init()
    {
        // The registry is cleared so that only this test's two editors are found: the job card has
        // 20 lines and the transport document 30. The archive holds FLT-01 with stock 10 and
        // PST-02 with stock 3.
        m_seam = RecordingSeam::install(m_dir.path());
        windows().clear();
        m_lavoro = StandInWindow(LineControls("txtCodice", "txtDescrizione", 20), "old");
        m_ddt = StandInWindow(LineControls("txtCodice", "txtDesc", 30), "old");
        windows().put(kTfrmLavoro, m_lavoro);
        windows().put(kTfrmDDT, m_ddt);
        writeArchive({{"FLT-01", "Filtro olio motore", "12,50", "4,00", "10"},
                      {"PST-02", "Pastiglie freno anteriori", "45,00", "20,00", "3"}});
    }

    void cleanup()
    {
        ExpectScriptUsed();
        // The registry is cleared again so that no test's editor windows stay registered once the
        // test has finished.
        windows().clear();
    }

    void searchListsTheImportLine()
    {
        Import([](ListWindow* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Importa articoli da magazzino"));
            QCOMPARE(w->config().printTitle, QStringLiteral("Riepilogo articoli in magazzino"));
            QCOMPARE(ControlText(w, "lblRigo03"),
                     QStringLiteral("Richiamare i dati di una scheda selezionandola con un clic."));
            Search(w, "0");
            // Each list line shows the code, description, price and stock at fixed column widths.
            QCOMPARE(w->lines(),
                     (QStringList{"FLT-01                          Filtro olio motore            "
                                  "                 Prezzo: 12,50            Giacenza: 10",
                                  "PST-02                          Pastiglie freno anteriori     "
                                  "                 Prezzo: 45,00            Giacenza: 3"}));
            QCOMPARE(ControlText(w, "lblTrovate"), QStringLiteral("Il presente elenco contiene 2 schede."));
            // The criteria are the article picker's: the description searched too.
            QVERIFY(ControlAs<QLineEdit>(w, "txtNote"));
            Click(w, "btnChiudi");
        });
        QCOMPARE(LineTexts(m_lavoro, "txtDescrizione", 7), kUntouched);
    }

    // Only a click loads the strip: a line reached with the arrow keys or
    // found by Trova leaves it on the article clicked last.
    void onlyAClickLoadsTheStrip()
    {
        Import([](ListWindow* w) {
            Search(w);
            // After a search no article is loaded yet: the strip is empty and its position reads
            // 0.
            QCOMPARE(ControlText(w, "lblCodice"), QString());
            QCOMPARE(ControlText(w, "lblPosizione"), QStringLiteral("0"));
            ClickRow(w, 1);
            QVERIFY(w->isVisible());  // a click shows, it does not import
            QCOMPARE(ControlText(w, "lblCodice"), QStringLiteral("PST-02"));
            QCOMPARE(ControlText(w, "lblDescrizione"), QStringLiteral("Pastiglie freno anteriori"));
            QCOMPARE(ControlText(w, "lblGiacenza"), QStringLiteral("3"));
            QCOMPARE(ControlText(w, "lblCosto"), QStringLiteral("20,00"));
            QCOMPARE(ControlText(w, "lblPosizione"), QStringLiteral("2"));
            auto* list = ControlAs<QListWidget>(w, "lstRecords");
            // The arrow key moves the current row to 0, but the strip keeps PST-02 at position 2.
            QTest::keyClick(list, Qt::Key_Up);
            QCOMPARE(list->currentRow(), 0);
            QCOMPARE(ControlText(w, "lblCodice"), QStringLiteral("PST-02"));
            QCOMPARE(ControlText(w, "lblGiacenza"), QStringLiteral("3"));
            QCOMPARE(ControlText(w, "lblPosizione"), QStringLiteral("2"));
            ClickRow(w, 0);
            QCOMPARE(ControlText(w, "lblCodice"), QStringLiteral("FLT-01"));
            Type(w, "txtTrova", "pastiglie");
            Click(w, "btnTrova");
            // Trova moves the current row to PST-02, yet the strip stays on FLT-01, the article
            // clicked last.
            QCOMPARE(list->currentRow(), 1);
            QCOMPARE(ControlText(w, "lblCodice"), QStringLiteral("FLT-01"));
            QCOMPARE(ControlText(w, "lblDescrizione"), QStringLiteral("Filtro olio motore"));
            QCOMPARE(ControlText(w, "lblPosizione"), QStringLiteral("1"));
            // The hidden value button works on the article shown.
            static_cast<TfrmImportaMagazzinoDoc*>(w)->btnValoreClick();
            // 40,00 is FLT-01's cost 4,00 times its stock 10. PST-02, the current row, would give
            // 60,00.
            QCOMPARE(ControlText(w, "lblValore"), QStringLiteral("40,00"));
            Click(w, "btnChiudi");
        });
    }

    // A line found by Trova and never clicked: the withdrawal tests and
    // rewrites that line's article, and the strip then shows it.
    void withdrawalTakesTheSelectedLine()
    {
        const QByteArray before = ReadFile(path());
        QString refusedShows;
        Import([&](ListWindow* w) {
            Search(w);
            ClickRow(w, 0);
            Type(w, "txtTrova", "pastiglie");
            Click(w, "btnTrova");
            // The strip shows FLT-01, but the selected line is PST-02. Withdrawing 5 is refused
            // only because PST-02 holds just 3, which proves the check used the selected line.
            TypeQuantity(w, "5");  // FLT-01 holds 10, PST-02 only 3
            Click(w, "btnAggiorna");
            QCOMPARE(m_seam->lastMessage().text, MsgQuantityOverStock);
            refusedShows = ControlText(w, "lblCodice") + u' ' + ControlText(w, "lblGiacenza") + u' '
                           + ControlText(w, "lblPosizione");
            TypeQuantity(w, "2");
            Click(w, "btnAggiorna");
            QVERIFY(!w->isVisible());
        });
        // After the refusal the strip shows PST-02 with stock 3 at position 2.
        QCOMPARE(refusedShows, QStringLiteral("PST-02 3 2"));
        QCOMPARE(record(1), before.left(TSchedaArticolo().size()));
        // Withdrawing 2 from PST-02's stock of 3 leaves 1. Record 1 must be byte for byte what it
        // was before.
        QCOMPARE(FieldOf(record(2), "Giacenza"), QStringLiteral("1"));
        QCOMPARE(LineTexts(m_lavoro, "txtDescrizione", 7),
                 (QStringList{"PST-02", "Pastiglie freno anteriori", "45,00"}));
    }

    void withdrawal_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("newStock");
        QTest::addColumn<QString>("newValue");
        // 10 - 2,5 = 7,5, and 7,5 x 4,00 = 30,00 as the new value.
        QTest::newRow("10 - 2,5 at 4,00") << "10" << "4,00" << "2,5" << "7,5" << "30,00";
        QTest::newRow("quantity equal to the stock") << "3" << "4,00" << "3" << "0" << "0,00";
        // A zero quantity still rewrites the record. Stock 10,00 is written back as 10, and the
        // value becomes 10 x 1,5 = 15,00.
        QTest::newRow("0 rewrites the stock") << "10,00" << "1,5" << "0" << "10" << "15,00";
        // ,00005 becomes 0,0001 when the edit is left. Then 5 - 0,0001 = 4,9999, and 4,9999 x 2 =
        // 9,9998, shown as 10,00.
        QTest::newRow("quantity rounded to 4 decimals on leaving") << "5" << "2" << ",00005" << "4,9999" << "10,00";
        QTest::newRow("blank cost counts as 0,00") << "4" << "" << "1" << "3" << "0,00";
        QTest::newRow("unreadable cost: the stock is still withdrawn") << "4" << "n.d." << "1" << "3" << "0,00";
        // The blanks are ignored, so the stock reads as 8. Then 8 - 5 = 3, and 3 x 0,333 = 0,999,
        // shown as 1,00.
        QTest::newRow("stock padded with blanks") << " 8 " << "0,333" << "5" << "3" << "1,00";
        // 9,99999999999989E-5 left whole, not cut to a stock of almost 10.
        QTest::newRow("1 less 0,9999 leaves 0,0001") << "1" << "4,00" << "0,9999" << "0,0001" << "0,00";
        // 0,3 - 0,1 in floating point is just under 0,2. Rounding to 4 decimals writes 0,2, and
        // 0,2 x 10 = 2,00.
        QTest::newRow("what is left rounded to 4 decimals") << "0,3" << "10" << "0,1" << "0,2" << "2,00";
    }

    void withdrawal()
    {
        QFETCH(QString, stock);
        QFETCH(QString, cost);
        QFETCH(QString, quantity);
        QFETCH(QString, newStock);
        QFETCH(QString, newValue);
        writeArchive({{"FLT-01", "Filtro olio motore", "12,50", cost, stock, "99,00", "scaffale 3"},
                      {"PST-02", "Pastiglie freno anteriori", "45,00", "20,00", "3"}});
        const QByteArray before = ReadFile(path());
        // The job card's line already holds quantity 2. The check at the end shows the import
        // leaves that quantity alone.
        SetControlText(m_lavoro, "txtQuant07", "2");
        Import([&](ListWindow* w) {
            Search(w);
            ClickRow(w, 0);
            TypeQuantity(w, quantity);
            // Enter only moves the focus to the withdrawal button; the button is pressed by the
            // click that follows.
            QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("btnAggiorna"));
            QVERIFY(w->isVisible());  // Enter moves on, it does not press
            Click(w, "btnAggiorna");
            QVERIFY(!w->isVisible());
        });
        QVERIFY(m_seam->messages.isEmpty());
        QCOMPARE(FieldOf(record(1), "Giacenza"), newStock);
        QCOMPARE(FieldOf(record(1), "Valore"), newValue);
        // Only the stock and value fields of the chosen record may change. The rest of that
        // record, and the whole second record, must keep their bytes.
        QCOMPARE(OutsideStockAndValue(record(1)), OutsideStockAndValue(before.left(TSchedaArticolo().size())));
        QCOMPARE(record(2), before.mid(TSchedaArticolo().size()));
        QCOMPARE(LineTexts(m_lavoro, "txtDescrizione", 7),
                 (QStringList{"FLT-01", "Filtro olio motore", "12,50"}));
        QCOMPARE(ControlText(m_lavoro, "txtQuant07"), QStringLiteral("2"));
    }

    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QString>("message");
        QTest::newRow("over the stock") << "2" << "2,5" << true << MsgQuantityOverStock;
        // A stock of -1 is below any quantity, even 0, so the withdrawal is refused as over the
        // stock.
        QTest::newRow("a negative stock has nothing to give") << "-1" << "0" << true << MsgQuantityOverStock;
        QTest::newRow("blank quantity") << "10" << "" << true << kBadValues;
        QTest::newRow("quantity not left, does not read") << "10" << "1,2,3" << false << kBadValues;
        QTest::newRow("blank stock") << "" << "1" << true << kBadValues;
        QTest::newRow("stock does not read") << "dieci" << "1" << true << kBadValues;
        // Stock 1E308 times cost 4,00 is beyond a number's range. It must be refused, never turned
        // into a value of 0,00.
        QTest::newRow("a value beyond a number's range, never 0,00") << "1E308" << "1" << true << kBadValues;
    }

    void refusalsWriteNothing()
    {
        QFETCH(QString, stock);
        QFETCH(QString, quantity);
        QFETCH(bool, leave);
        QFETCH(QString, message);
        writeArchive({{"FLT-01", "Filtro olio motore", "12,50", "4,00", stock}});
        const QByteArray before = ReadFile(path());
        Import([&](ListWindow* w) {
            Search(w);
            ClickRow(w, 0);
            TypeQuantity(w, quantity, leave);
            Click(w, "btnAggiorna");
            QCOMPARE(m_seam->lastMessage().kind, MessageKind::Warning);
            QCOMPARE(m_seam->lastMessage().text, message);
            // The dialog stays as it was: the user may correct and try again.
            QVERIFY(w->isVisible());
            // A quantity that was left shows its normalised text; one never left shows exactly
            // what was typed.
            QCOMPARE(ControlText(w, "txtQuant"), leave ? NormalizeQuantityText(quantity) : quantity);
            QCOMPARE(ControlText(w, "lblCodice"), QStringLiteral("FLT-01"));
            Click(w, "btnChiudi");
        });
        // A refusal leaves the archive byte for byte as it was, and the document line untouched.
        QCOMPARE(ReadFile(path()), before);
        QCOMPARE(LineTexts(m_lavoro, "txtDescrizione", 7), kUntouched);
    }

    void archiveFailureKeepsTheDialog_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("with withdrawal") << "btnAggiorna";
        QTest::newRow("without withdrawal") << "btnNonAggiornare";
    }

    void archiveFailureKeepsTheDialog()
    {
        QFETCH(QString, button);
        Import([&](ListWindow* w) {
            Search(w);
            ClickRow(w, 0);
            QVERIFY(QFile::remove(path()));
            // With a folder in place of the archive file, the archive can be neither read nor
            // written. Both buttons then report MsgArchiveAccess and keep the dialog open.
            QVERIFY(QDir().mkdir(path()));  // a folder where the archive was
            Click(w, button);
            QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
            QVERIFY(w->isVisible());
            Click(w, "btnChiudi");
        });
        // The folder is removed at the end. This also checks that the failed attempt did not
        // replace it.
        QVERIFY(QDir().rmdir(path()));
        QCOMPARE(LineTexts(m_lavoro, "txtDescrizione", 7), kUntouched);
    }

    void nothingSelected_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("with withdrawal") << "btnAggiorna";
        QTest::newRow("without withdrawal") << "btnNonAggiornare";
    }

    void nothingSelected()
    {
        QFETCH(QString, button);
        const QByteArray before = ReadFile(path());
        Import([&](ListWindow* w) {
            Search(w);
            // No row was clicked, so no article is loaded. Both buttons warn MsgSelectArticle and
            // write nothing.
            Click(w, button);
            QCOMPARE(m_seam->lastMessage().kind, MessageKind::Warning);
            QCOMPARE(m_seam->lastMessage().text, MsgSelectArticle);
            QVERIFY(w->isVisible());
            Click(w, "btnChiudi");
        });
        QCOMPARE(ReadFile(path()), before);
        QCOMPARE(LineTexts(m_lavoro, "txtDescrizione", 7), kUntouched);
    }

    // Same code, description, price and stock: one line twice. Each line
    // acts on its own record, never on the last one with that text.
    void identicalLinesActOnTheChosenOne_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first line") << 0;
        QTest::newRow("second line") << 1;
    }

    void identicalLinesActOnTheChosenOne()
    {
        QFETCH(int, row);
        // The two records differ only in cost and in the note, so the list lines are identical,
        // while the written value shows which record was changed.
        writeArchive({{"FLT-01", "Filtro olio", "12,50", "4,00", "10", "", "lotto A"},
                      {"FLT-01", "Filtro olio", "12,50", "5,00", "10", "", "lotto B"}});
        const QByteArray before = ReadFile(path());
        const int size = TSchedaArticolo().size();
        Import([&](ListWindow* w) {
            Search(w);
            QCOMPARE(w->lines()[0], w->lines()[1]);
            ClickRow(w, row);
            QCOMPARE(ControlText(w, "lblPosizione"), QString::number(row + 1));
            TypeQuantity(w, "1");
            Click(w, "btnAggiorna");
        });
        const int chosen = row + 1;
        // For row 0 the chosen record is 1 and the other is 2; for row 1 it is the reverse.
        const int other = 2 - row;
        QCOMPARE(FieldOf(record(chosen), "Giacenza"), QStringLiteral("9"));
        // The new stock is 9. Record 1 costs 4,00, giving 9 x 4,00 = 36,00; record 2 costs 5,00,
        // giving 45,00.
        QCOMPARE(FieldOf(record(chosen), "Valore"), row == 0 ? QStringLiteral("36,00") : QStringLiteral("45,00"));
        QCOMPARE(record(other), before.mid((other - 1) * size, size));
    }

    void lineTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("line");
        QTest::newRow("lav_art_07 fills line 07") << "lav_art_07" << "lavoro" << 7;
        QTest::newRow("lav_art_20, the last job-card line") << "lav_art_20" << "lavoro" << 20;
        QTest::newRow("tag trimmed") << " lav_art_01 " << "lavoro" << 1;
        QTest::newRow("ddt_art_30 fills txtDesc30") << "ddt_art_30" << "ddt" << 30;
        QTest::newRow("case counts") << "LAV_ART_07" << "" << 0;
        QTest::newRow("past the job card's lines") << "lav_art_21" << "" << 0;
        QTest::newRow("one digit") << "lav_art_7" << "" << 0;
    }

    void lineTags()
    {
        QFETCH(QString, tag);
        QFETCH(QString, editor);
        QFETCH(int, line);
        Import(
            [](ListWindow* w) {
                Search(w);
                ClickRow(w, 0);
                TypeQuantity(w, "1");
                Click(w, "btnAggiorna");
            },
            tag);
        // Whatever the tag, the stock is withdrawn.
        QCOMPARE(FieldOf(record(1), "Giacenza"), QStringLiteral("9"));
        const QStringList imported = {"FLT-01", "Filtro olio motore", "12,50"};
        // Every line of both editors is checked. Only the tag's line may hold the imported texts;
        // all others keep "old".
        for (const auto& [name, window, desc, lines] :
             {std::tuple{"lavoro", m_lavoro, "txtDescrizione", 20}, std::tuple{"ddt", m_ddt, "txtDesc", 30}}) {
            for (int i = 1; i <= lines; ++i) {
                const bool filled = editor == QLatin1String(name) && i == line;
                QCOMPARE(LineTexts(window, desc, i), filled ? imported : kUntouched);
            }
        }
    }

    void importWithoutWithdrawal()
    {
        const QByteArray before = ReadFile(path());
        Import(
            [](ListWindow* w) {
                Search(w);
                ClickRow(w, 1);
                TypeQuantity(w, "2");
                Click(w, "btnNonAggiornare");
                QVERIFY(!w->isVisible());
            },
            "ddt_art_12");
        QCOMPARE(ReadFile(path()), before);
        QCOMPARE(LineTexts(m_ddt, "txtDesc", 12), (QStringList{"PST-02", "Pastiglie freno anteriori", "45,00"}));
    }

    void theLineQuantityIsProposed_data()
    {
        QTest::addColumn<QString>("lineQuantity");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("blank line keeps 0") << "" << "0";
        QTest::newRow("blanks only keep 0") << "   " << "0";
        QTest::newRow("trimmed") << " 2,5 " << "2,5";
        // The 6-character limit applies only to typing: a longer quantity already on the line is
        // proposed whole.
        QTest::newRow("longer than typing allows, whole") << "1000000,00" << "1000000,00";
    }

    void theLineQuantityIsProposed()
    {
        QFETCH(QString, lineQuantity);
        QFETCH(QString, proposed);
        Import([&](ListWindow* w) {
            QCOMPARE(ControlText(w, "txtQuant"), proposed);
            Click(w, "btnAnnulla");
        }, "lav_art_07", lineQuantity);
    }

    void quantityOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << "2" << "2";
        QTest::newRow("no decimals forced") << "2,50" << "2,5";
        QTest::newRow("4 decimals") << "0,1234" << "0,1234";
        QTest::newRow("cut to 6 characters") << "1234567" << "123456";
        QTest::newRow("rounded to 4 decimals") << ",00005" << "0,0001";
        QTest::newRow("blank stays blank") << "" << "";
        // Text that cannot be read becomes 0, while letters mixed with digits are dropped, so "3a"
        // shows 3.
        QTest::newRow("does not read") << "1,2,3" << "0";
        QTest::newRow("letters are swallowed") << "3a" << "3";
        QTest::newRow("leading comma") << ",5" << "0,5";
    }

    void quantityOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Import([&](ListWindow* w) {
            Search(w);
            TypeQuantity(w, typed);
            QCOMPARE(ControlText(w, "txtQuant"), shown);
            Click(w, "btnChiudi");
        });
    }

    void stockValue_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("value");
        QTest::newRow("4 x 7,5") << "4" << "7,5" << "30,00";
        QTest::newRow("1,1 x 1") << "1,1" << "1" << "1,10";
        QTest::newRow("0,333 x 3") << "0,333" << "3" << "1,00";
        QTest::newRow("blank cost") << "" << "3" << "0,00";
        QTest::newRow("blank stock") << "4,00" << "" << "0,00";
        QTest::newRow("cost does not read") << "4,0,0" << "3" << "0,00";
        // 1,25 x -2,5 = -3,125, which rounds half away from zero to -3,13.
        QTest::newRow("negative stock, half away from zero") << "1,25" << "-2,5" << "-3,13";
        QTest::newRow("negative whole stock") << "5" << "-1" << "-5,00";
        // 1,5E300 x 1E10 is beyond a number's range, so StockValueText gives no text at all.
        // value_or shows that case as "none".
        QTest::newRow("beyond a number's range") << "1,5E300" << "10000000000" << "none";
    }

    void stockValue()
    {
        QFETCH(QString, cost);
        QFETCH(QString, stock);
        QFETCH(QString, value);
        QCOMPARE(StockValueText(cost, stock).value_or(QStringLiteral("none")), value);
    }
};

QTEST_MAIN(TestImportaMagazzinoDoc)
#include "tst_importamagazzinodoc.moc"
