// The customer and supplier pickers: their criteria and lines on the real
// records, and what a pick writes for each caller tag into stand-in targets.
#include "core/schede.h"
#include "registries/trovaclienti.h"
#include "registries/trovafornitori.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "ui/registry.h"

#include "fixtures.h"
#include "listsession.h"
#include "recordingseam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

using Values = QList<QPair<QString, QString>>;

// Appends one record built from field/value pairs in list order. If a field appears twice, the
// later value is the one kept.
void Append(const QString& path, const RecordLayout& layout, const Values& values)
{
    Record r(layout);
    for (const auto& [field, text] : values)
        r.set(field, text);
    Archive(path, layout).append(r);
}

// Several values carry blanks at the ends, such as "Rossi " and " Mario". The expected writes hold
// them trimmed: txtCognome gets "Rossi", txtCliente gets "Rossi Mario".
const Values kRossi = {
    {"Cognome", "Rossi "}, {"Nome", " Mario"}, {"Ditta", "Rossi Srl"}, {"Recapito", " 333 1234567 "},
    {"IndirizzoRes", "Via Roma 1"}, {"ProvRes", "TO"}, {"ComuneRes", "Torino"}, {"CapRes", "10100"},
    {"CodFisc", "RSSMRA80A01L219X"}, {"PartitaIva", "01234567890"}, {"Veicolo", "Autovettura"},
    {"Marca", "Fiat Panda"}, {"Colore", "ZFA123"}, {"Immatricolazione", "01/02/2015"},
    {"Alimentazione", "Benzina"}, {"Targa", "AB123CD"}, {"Note", "cliente storico"},
    {"Ricontatta", QStringLiteral("S\u00EC")}, {"File01", "foto.jpg"}, {"Desc01", "Foto"}};

// The same line as kRossi, another record: only fields past the line differ.
Values Twin(const Values& base, const QString& codFisc)
{
    Values v = base;
    for (auto& [field, text] : v)
        if (field == "CodFisc")
            text = codFisc;
    // The "No" is appended after kRossi's own "Sì", so Append sets it last and the twin ends up
    // unflagged.
    v.append(qMakePair(QStringLiteral("Ricontatta"), QStringLiteral("No")));
    return v;
}

const Values kAcme = {
    {"Ditta", "Acme Ricambi"}, {"Titolare", "Bianchi Luca"}, {"Recapito", "011 555"},
    {"Pagamento", "Bonifico 30 gg"}, {"Ordine", "Per e-mail"}, {"Note", "fornitore"}, {"CodFisc", "ACM01"}};

// Every control a picker can write, in every stand-in target.
const char* const kTargetControls[] = {
    "txtCognome", "txtNome", "txtDitta", "txtRecapito", "txtIndirizzoRes", "txtComuneRes", "txtCodFisc",
    "txtPartitaIva", "txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione",
    "txtTarga", "txtNote", "txtConducente", "txtCliente", "txtViaCliente", "txtCapCliente", "txtCittaCliente",
    "txtCodFiscCliente", "txtIvaCliente", "memVeicolo", "memMarca", "memColore", "memImmatricolazione",
    "memAlimentazione", "memTarga", "txtProprietario", "txtFornitore", "txtRecapiti", "txtOrdine",
    "txtTitolare", "txtPagamento", "lblFile01", "lblDesc01", "lblPosizione"};
// Every window a pick might write to. Each gets the same set of controls, so a tag that wrote into
// the wrong window would show up as a difference.
const char* const kTargetWindows[] = {"TfrmClienti", "TfrmFlotta", "TfrmLavoro", "TfrmPreventiviBrevi",
                                      "TfrmMenuRiepLavoro", "TfrmDDT", "TfrmFatture", "TfrmDepositoPne",
                                      "TfrmFornitori", "TfrmMagazzino", "TfrmAttrezzature"};
const QString kUntouched = QStringLiteral("untouched");

QStringList Names(std::span<const char* const> names)
{
    QStringList out;
    for (const char* n : names)
        out.append(QLatin1String(n));
    return out;
}

QWidget* StandIn()
{
    // Every control starts as kUntouched, so a write of an empty text still shows up as a change.
    QWidget* w = StandInWindow(Names(kTargetControls) + QStringList{"chkRicontatta"}, kUntouched);
    // The province control is an editable combo rather than a line edit, so it is added separately
    // and compared by its edit text.
    auto* provincia = new QComboBox(w);  // a combo edit of province codes
    provincia->setEditable(true);
    provincia->setObjectName("txtProvCliente");
    provincia->setEditText(kUntouched);
    return w;
}

QListWidget* List(QWidget* w) { return ControlAs<QListWidget>(w, "lstRecords"); }

}  // namespace

class TestTrovaClienti : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;

    template <class Open>
    void Pick(Open open, const QString& tag, const std::function<void(ListWindow*)>& session)
    {
        OnListWindow(m_seam, session);
        QWidget owner;
        // The open function takes the caller tag, which decides where a pick writes.
        open(&owner, tag);
    }

    // Picks the only record with the tag and checks every target's controls.
    template <class Open>
    void PickOnlyRecord(Open open, const QString& tag, const QString& window, const QStringList& writes)
    {
        Pick(open, tag, [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
            QVERIFY(!w->isVisible());
        });
        // Compares every target window against its starting state. Only the expected window may
        // change, and only in the controls listed, to the values listed; an empty window name
        // means no window may change.
        const QString difference = StandInDifference(Names(kTargetWindows),
                                                     QStringList{"txtProvCliente"} + Names(kTargetControls), window,
                                                     writes, kUntouched);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

private slots:
    void init()
    {
        m_seam = RecordingSeam::install(m_dir.path());
        windows().clear();
        // Each target window gets its own set of controls.
        for (const char* w : kTargetWindows)
            windows().put(QLatin1String(w), StandIn());
        QFile::remove(m_seam->folder + "Clienti.pro");
        QFile::remove(m_seam->folder + "Fornitori.pro");
    }
    void cleanup()
    {
        ExpectScriptUsed();
        windows().clear();
    }

    void customerPickerWindow()
    {
        Pick(OpenTrovaClienti, "clienti", [](ListWindow* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Trova clienti in archivio"));
            const QStringList criteria = {"txtCognome", "txtDitta", "txtPartitaIva", "txtCodFisc", "txtComuneRes",
                                          "txtMarca", "txtTarga", "txtCodiceDest", "txtQuestioni", "txtNote"};
            for (int i = 0; i < criteria.size(); ++i) {
                QVERIFY2(Control(w, criteria.at(i)), qPrintable(criteria.at(i)));
                // The ten criteria go with labels lblCampo01 to lblCampo10: i = 0 gives
                // TwoDigits(1), that is "lblCampo01".
                QVERIFY(Control(w, "lblCampo" + TwoDigits(i + 1)));
            }
            QCOMPARE(ControlText(w, "lblCampo06"), QStringLiteral("Marca e modello veicolo:"));
            QVERIFY(Control(w, "txtCognome")->hasFocus());
        });
        // The picker is shown modally under the name frmTrovaClienti.
        QCOMPARE(m_seam->modals.last().name, QStringLiteral("frmTrovaClienti"));
    }

    void customerLine()
    {
        const QString path = m_seam->folder + "Clienti.pro";
        Append(path, TSchedaCliente(), kRossi);
        Append(path, TSchedaCliente(), {{"Cognome", "Bartolomei-Casagrande"}, {"Nome", "Gianfranco"},
                                        {"Marca", "Alfa Romeo Giulietta Sprint"}, {"Note", " nota "}});
        Pick(OpenTrovaClienti, "clienti", [](ListWindow* w) {
            // The criterion "a" matches both makes, so both records are listed.
            Type(w, "txtMarca", "a");
            Click(w, "btnCerca");
            // The lines have fixed-width columns. The surname and first name are joined and cut to
            // 30 characters ("Bartolomei-Casagrande Gianfran"), the make is cut to 20 ("Alfa Romeo
            // Giulietta"), and the note is trimmed (" nota " becomes "nota"). Empty phone and
            // plate columns are padded with blanks.
            QCOMPARE(w->lines(),
                     (QStringList{"Bartolomei-Casagrande Gianfran  Tel.                   Alfa Romeo Giulietta  Targa:             nota",
                                  "Rossi Mario                     Tel. 333 1234567       Fiat Panda            Targa: AB123CD     cliente storico"}));
            QCOMPARE(ControlText(w, "lblTrovate"), QStringLiteral("Il presente riepilogo contiene 2 schede."));
        });
    }

    void pickingTheSecondOfTwoEqualLinesLoadsTheSecond()
    {
        const QString path = m_seam->folder + "Clienti.pro";
        // "Abate" does not match the criterion, so the two equal lines are records 2 and 3 of the
        // file.
        Append(path, TSchedaCliente(), {{"Cognome", "Abate"}});
        Append(path, TSchedaCliente(), Twin(kRossi, "FIRST"));
        Append(path, TSchedaCliente(), kRossi);
        Pick(OpenTrovaClienti, "clienti", [](ListWindow* w) {
            // The upper-case criterion still finds "Rossi", so the search ignores case.
            Type(w, "txtCognome", "ROSSI");
            Click(w, "btnCerca");
            QCOMPARE(List(w)->count(), 2);
            QCOMPARE(List(w)->item(0)->text(), List(w)->item(1)->text());
            DoubleClickRow(w, 1);
        });
        QWidget* editor = windows().get("TfrmClienti");
        // Row 1 loads record 3, the flagged kRossi. The second pick, of row 0, loads record 2, the
        // unflagged twin. The pick goes by row, never by the line's text.
        QCOMPARE(ControlText(editor, "lblPosizione"), QStringLiteral("3"));
        QCOMPARE(ControlText(editor, "txtCodFisc"), QStringLiteral("RSSMRA80A01L219X"));
        QVERIFY(ControlAs<QCheckBox>(editor, "chkRicontatta")->isChecked());

        Pick(OpenTrovaClienti, "clienti", [](ListWindow* w) {
            Type(w, "txtCognome", "ROSSI");
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        QCOMPARE(ControlText(editor, "lblPosizione"), QStringLiteral("2"));
        QCOMPARE(ControlText(editor, "txtCodFisc"), QStringLiteral("FIRST"));
        QVERIFY(!ControlAs<QCheckBox>(editor, "chkRicontatta")->isChecked());
    }

    void customerTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("writes");  // control=value
        // The customer block that the quote, delivery note and invoice windows share, with the
        // province written into the combo.
        const QStringList block = {"txtCliente=Rossi Mario", "txtViaCliente=Via Roma 1", "txtCapCliente=10100",
                                   "txtCittaCliente=Torino", "txtProvCliente=TO",
                                   "txtCodFiscCliente=RSSMRA80A01L219X", "txtIvaCliente=01234567890"};
        QTest::newRow("clienti: the whole record")
            << "clienti" << "TfrmClienti"
            << QStringList{"txtCognome=Rossi", "txtNome=Mario", "txtDitta=Rossi Srl", "txtRecapito=333 1234567",
                           "txtIndirizzoRes=Via Roma 1", "txtComuneRes=Torino", "txtCodFisc=RSSMRA80A01L219X",
                           "txtPartitaIva=01234567890", "txtVeicolo=Autovettura", "txtMarca=Fiat Panda",
                           "txtColore=ZFA123", "txtImmatricolazione=01/02/2015", "txtAlimentazione=Benzina",
                           "txtTarga=AB123CD", "txtNote=cliente storico", "lblFile01=foto.jpg",
                           "lblDesc01=Foto", "lblPosizione=1"};
        QTest::newRow("flotta")
            << "flotta" << "TfrmFlotta"
            << QStringList{"txtConducente=Rossi Mario", "txtCodFisc=RSSMRA80A01L219X", "txtRecapito=333 1234567"};
        QTest::newRow("lavoro")
            << "lavoro" << "TfrmLavoro"
            << QStringList{"txtCliente=Rossi Mario", "txtIndirizzoRes=Via Roma 1 Torino", "txtRecapito=333 1234567",
                           "txtCodFisc=RSSMRA80A01L219X", "txtVeicolo=Autovettura", "txtMarca=Fiat Panda",
                           "txtColore=ZFA123", "txtImmatricolazione=01/02/2015", "txtAlimentazione=Benzina",
                           "txtTarga=AB123CD"};
        // The blanks around the tag are ignored, but a change of case or an unknown or empty tag
        // writes nothing at all.
        QTest::newRow("lavoro with blanks around") << " lavoro  " << "TfrmLavoro"
            << QStringList{"txtCliente=Rossi Mario", "txtIndirizzoRes=Via Roma 1 Torino", "txtRecapito=333 1234567",
                           "txtCodFisc=RSSMRA80A01L219X", "txtVeicolo=Autovettura", "txtMarca=Fiat Panda",
                           "txtColore=ZFA123", "txtImmatricolazione=01/02/2015", "txtAlimentazione=Benzina",
                           "txtTarga=AB123CD"};
        QTest::newRow("preventivi_pb: block and vehicle labels")
            << "preventivi_pb" << "TfrmPreventiviBrevi"
            << block + QStringList{"memVeicolo=Autovettura", "memMarca=Fiat Panda", "memColore=ZFA123",
                                   "memImmatricolazione=01/02/2015", "memAlimentazione=Benzina", "memTarga=AB123CD"};
        QTest::newRow("riepilogo") << "riepilogo" << "TfrmMenuRiepLavoro"
                                   << QStringList{"txtCliente=Rossi Mario", "txtTarga=AB123CD"};
        QTest::newRow("ddt") << "ddt" << "TfrmDDT" << block;
        QTest::newRow("fatture") << "fatture" << "TfrmFatture" << block;
        QTest::newRow("depositopne")
            << "depositopne" << "TfrmDepositoPne"
            << QStringList{"txtProprietario=Rossi Mario", "txtCodFisc=RSSMRA80A01L219X", "txtRecapito=333 1234567"};
        QTest::newRow("capital letter writes nothing") << "Lavoro" << "" << QStringList{};
        QTest::newRow("unknown tag writes nothing") << "magazzino" << "" << QStringList{};
        QTest::newRow("empty tag writes nothing") << "" << "" << QStringList{};
    }
    void customerTags()
    {
        QFETCH(QString, tag);
        QFETCH(QString, window);
        QFETCH(QStringList, writes);
        Append(m_seam->folder + "Clienti.pro", TSchedaCliente(), kRossi);
        PickOnlyRecord(OpenTrovaClienti, tag, window, writes);
    }

    void emptyFirstNameAndVehicle()
    {
        // The quote's vehicle labels are emptied by a customer without a vehicle.
        Append(m_seam->folder + "Clienti.pro", TSchedaCliente(), {{"Cognome", "Neri"}});
        Pick(OpenTrovaClienti, "preventivi_pb", [](ListWindow* w) {
            Click(w, "btnCerca");
            QVERIFY(w->lines().first().startsWith("Neri                            Tel."));
            DoubleClickRow(w, 0);
        });
        QWidget* quote = windows().get("TfrmPreventiviBrevi");
        // With no first name, the joined name keeps its trailing blank here: "Neri ".
        QCOMPARE(ControlText(quote, "txtCliente"), QStringLiteral("Neri "));
        // A customer without a vehicle empties the vehicle labels, overwriting the kUntouched
        // text.
        QCOMPARE(ControlText(quote, "memVeicolo"), QString());
        QCOMPARE(ControlText(quote, "memTarga"), QString());
    }

    // The summary searches the cards by what its criterion holds: a name
    // without its second half is written without the joining blank, there
    // alone (the quote above keeps it).
    void summaryCriterionTrimsTheJoinedName()
    {
        Append(m_seam->folder + "Clienti.pro", TSchedaCliente(), {{"Cognome", "Neri"}, {"Targa", "ZZ999ZZ"}});
        Pick(OpenTrovaClienti, "riepilogo", [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        });
        QWidget* summary = windows().get("TfrmMenuRiepLavoro");
        // The same customer gives "Neri" with no trailing blank in the summary, unlike the quote's
        // "Neri ".
        QCOMPARE(ControlText(summary, "txtCliente"), QStringLiteral("Neri"));
        QCOMPARE(ControlText(summary, "txtTarga"), QStringLiteral("ZZ999ZZ"));
    }

    void supplierPickerWindow()
    {
        Append(m_seam->folder + "Fornitori.pro", TSchedaFornitore(), kAcme);
        Append(m_seam->folder + "Fornitori.pro", TSchedaFornitore(),
               {{"Ditta", "Officine Meccaniche Riunite del Nord"}, {"Titolare", "Verdi"}, {"Note", "x"}});
        Pick(OpenTrovaFornitori, "fornitori", [](ListWindow* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral(" Trova fornitori in archivio"));
            QCOMPARE(ControlText(w, "lblCampo06"), QStringLiteral("Citt\u00E0:"));
            QVERIFY(Control(w, "txtDitta")->hasFocus());
            // A blank-only criterion is not counted, so lblConta stays "0" and the search lists
            // both suppliers.
            Type(w, "txtOfferte", " ");  // blank alone: counted nowhere
            Click(w, "btnCerca");
            QCOMPARE(ControlText(w, "lblConta"), QStringLiteral("0"));
            // The company column is cut to 30 characters ("Officine Meccaniche Riunite de"), the
            // owner column is padded to 30, and an empty phone still leaves its "Tel." column.
            QCOMPARE(w->lines(),
                     (QStringList{"Acme Ricambi                    Bianchi Luca                    Tel. 011 555               fornitore",
                                  "Officine Meccaniche Riunite de  Verdi                           Tel.                       x"}));
            DoubleClickRow(w, 1);
        });
        // Row 1 loads record 2, and the editor gets the full company name, not the cut one shown
        // in the list.
        QCOMPARE(ControlText(windows().get("TfrmFornitori"), "lblPosizione"), QStringLiteral("2"));
        QCOMPARE(ControlText(windows().get("TfrmFornitori"), "txtDitta"),
                 QStringLiteral("Officine Meccaniche Riunite del Nord"));
    }

    void supplierTags_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("writes");
        // The whole-record pick also writes the fields the record leaves empty, so address, VAT
        // number and file labels are cleared from kUntouched to "".
        QTest::newRow("fornitori: the whole record")
            << "fornitori" << "TfrmFornitori"
            << QStringList{"txtDitta=Acme Ricambi", "txtTitolare=Bianchi Luca", "txtRecapito=011 555",
                           "txtPagamento=Bonifico 30 gg", "txtOrdine=Per e-mail", "txtNote=fornitore",
                           "txtCodFisc=ACM01", "txtIndirizzoRes=", "txtComuneRes=", "txtPartitaIva=",
                           "lblFile01=", "lblDesc01=", "lblPosizione=1"};
        QTest::newRow("magazzino")
            << "magazzino" << "TfrmMagazzino"
            << QStringList{"txtFornitore=Acme Ricambi", "txtRecapiti=011 555", "txtOrdine=Per e-mail"};
        QTest::newRow("attrezzature")
            << "attrezzature" << "TfrmAttrezzature"
            << QStringList{"txtDitta=Acme Ricambi", "txtTitolare=Bianchi Luca", "txtRecapito=011 555",
                           "txtPagamento=Bonifico 30 gg"};
        // A customer tag, or a supplier tag with a capital letter, writes nothing in any window.
        QTest::newRow("customer tag writes nothing") << "clienti" << "" << QStringList{};
        QTest::newRow("capital letter writes nothing") << "Magazzino" << "" << QStringList{};
    }
    void supplierTags()
    {
        QFETCH(QString, tag);
        QFETCH(QString, window);
        QFETCH(QStringList, writes);
        Append(m_seam->folder + "Fornitori.pro", TSchedaFornitore(), kAcme);
        PickOnlyRecord(OpenTrovaFornitori, tag, window, writes);
    }
};

QTEST_MAIN(TestTrovaClienti)
#include "tst_trovaclienti.moc"
