// The tyre-storage editor driven as a user: the shared editor sessions, the
// storage box stored as its own pair of texts, the date and notice fields,
// the combos, the three pickers writing exactly their controls and the
// windows its commands open.
#include "fleetfixture.h"
#include "listsession.h"
#include "tyrefixture.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "vehicles/depositopne.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The thirty fields of the chain in their tab order; the two check boxes are not in it, and the
// tab test puts them in separately.
const QStringList kChain = {
    "txtMarca",      "txtModello",  "txtStagionalita", "txtConsumo",       "txtAderenza",  "txtRumore",
    "txtOnde",       "txtPosizione", "txtMisure",      "txtBattistrada",   "txtCerchio",   "txtUbicazione",
    "txtDOT",        "txtSezione",  "txtSerie",        "txtCarico",        "txtVelocita",  "txtDataSca",
    "txtPreavviso",  "txtTipoInt",  "txtTipoVeicolo",  "txtMarcaVeicolo",  "txtTelaio",    "txtImmatricolazione",
    "txtAlimentazione", "txtTarga", "txtProprietario", "txtCodFisc",       "txtRecapito",  "txtNote",
};

// Built with fromUtf8 because the text holds an accented letter.
QString Required(const char* what)
{
    return QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare ") + QString::fromUtf8(what);
}

// One profile, built once, serves both the EditorTests base and each session here. In each sample
// row the first text is typed and the last is what the field holds on disk: "  Michelin " loses
// its blanks, "ab123cd" is upper-cased to "AB123CD", "Velocità W" stores its accent as one CP1252
// byte and "Cerchi 50€ " stores the euro as one byte and drops the trailing blank.
const EditorProfile& Tyres()
{
    using namespace tyre;
    static const EditorProfile profile{
        .make = [] { return new TfrmDepositoPne; },
        .form = "frmDepositoPne",
        .caption = " Motrivo 3.0 - Pneumatici in deposito",
        .commandColumn = {"cmdNuovo", "cmdDuplica", "cmdFile", "cmdSalva", "cmdTrova", "cmdStampa", "cmdScadenze",
                          "cmdScadute", "cmdEtichetta", "cmdEsporta", "cmdGuida", "cmdEsci"},
        .archive = "Pneumatici_in_Deposito.pro",
        .recordSize = kTyreSize,
        .chain = kChain,
        .sample = {
            {"txtMarca", "  Michelin ", Marca, "Michelin"},
            {"txtModello", "Pilot Sport 4", Modello, "Pilot Sport 4"},
            {"txtStagionalita", "Pneumatici invernali", Stagionalita, "Pneumatici invernali"},
            {"txtRumore", "72", Rumore, "72"},
            {"txtCerchio", "Lega & acciaio", Cerchio, "Lega & acciaio"},
            {"txtVelocita", QString::fromUtf8("Velocità W"), Velocita, "Velocit\xE0 W"},
            {"txtDataSca", "15/03/2027", DataSca, "15/03/2027"},
            {"txtPreavviso", "7", Preavviso, "7"},
            {"txtTipoInt", "Cambio stagionale", TipoInt, "Cambio stagionale"},
            {"txtMarcaVeicolo", "Fiat Panda", MarcaVeicolo, "Fiat Panda"},
            {"txtTarga", "ab123cd", Targa, "AB123CD"},
            {"txtProprietario", "Rossi Mario", Proprietario, "Rossi Mario"},
            {"txtCodFisc", "rssmra80a01h501u", CodFisc, "RSSMRA80A01H501U"},
            {"txtNote", QString::fromUtf8("Cerchi 50€ "), Note, "Cerchi 50\x80"},
        },
        .flag = EditorProfile::Flag{"chkEffettuata", Effettuata},
        .attachmentOffset = File01,
        .composed = {{Deposito, "Montato"}},
        .fixtureFields = {{MarcaVeicolo, "Fiat Panda"}, {Targa, "AB123CD"}, {Proprietario, "Rossi"},
                          {DataSca, "01/02/2027"}, {Preavviso, "3"}, {TipoInt, "Convergenza"}},
        .required = {
            {"txtMarca", Required("la marca dello pneumatico.")},
            {"txtModello", Required("il modello dello pneumatico.")},
            {"txtMarcaVeicolo", Required("marca e modello del veicolo.")},
            {"txtTarga", Required("la targa del veicolo.")},
            {"txtProprietario", Required("il proprietario del veicolo.")},
            {"txtDataSca", Required("la data di scadenza del prossimo intervento.")},
            {"txtPreavviso", Required("i giorni di preavviso sulla data del prossimo intervento.")},
            {"txtTipoInt", Required("il tipo di intervento da effettuare.")},
        },
        .hints = {
            {"cmdStampa", "Stampa la ricevuta di deposito o di montaggio dello pneumatico da consegnare al cliente."},
            {"cmdScadenze", "Visualizza l'elenco degli interventi in scadenza o scaduti e non assolti."},
            {"cmdScadute", "Visualizza l'elenco degli interventi scaduti e non assolti."},
            {"cmdEtichetta", "Stampa l'etichetta da apporre sullo pneumatico in magazzino."},
            {"cmdGuida", "Visualizza la guida in linea."},
            {"impMagazzino", "Importa i dati dello pneumatico dal magazzino."},
            {"impAutomezzo", "Importa i dati del veicolo e del proprietario dal parco automezzi."},
            {"impProprietario", "Importa i dati del proprietario del veicolo dall'archivio anagrafico dei clienti."},
            {"btnCodFisc", "Controlla il codice fiscale."},
            {"chkDeposito",
             QString::fromUtf8("Spunta questa casella per annotare che lo pneumatico è attualmente in deposito.")},
            {"chkEffettuata", "Spunta questa casella per non far apparire la scheda nell'elenco degli interventi in "
                              "scadenza o scaduti."},
        },
        .captions = {{"cmdScadute", "Scaduti"}, {"cmdEtichetta", "Etichetta"}},
        .unlimited = {"txtMarca", "txtModello", "txtMarcaVeicolo", "txtProprietario"},
        .enterOpensDialog = {"txtDataSca"},
        .typing = {
            {"plate upper-cased, dash and blank swallowed", "txtTarga", "ab-12 cd", "AB12CD"},
            {"fiscal code upper-cased, dash swallowed", "txtCodFisc", "rss-mra", "RSSMRA"},
            {"notice takes three digits only", "txtPreavviso", "1a23x4", "123"},
            {"ampersand passes in the make", "txtMarca", "A&B", "A&B"},
            {"combo takes any text", "txtPosizione", "Ruota di scorta", "Ruota di scorta"},
        },
        .fiscalCodeField = "txtCodFisc",
        .helpTitle = "Applicazione Pneumatici in deposito.",
        .helpParagraphs = 13,
    };
    return profile;
}

// Six of the eight required fields are typed; the date is filled through Fill because its field is
// read-only, and the notice keeps its "0".
const QList<std::pair<QString, QString>> kRequiredTyped = {
    {"txtMarca", "Pirelli"}, {"txtModello", "Cinturato"}, {"txtMarcaVeicolo", "Fiat Punto"},
    {"txtTarga", "AA000AA"}, {"txtProprietario", "Bianchi"}, {"txtTipoInt", "Montaggio"},
};

void FillRequired(EditorSession& s)
{
    for (const auto& [control, text] : kRequiredTyped)
        Type(s.editor(), control, text);
    Fill(s, "txtDataSca", "01/04/2027");
}

// Fails the test through ControlAs if the named control is not a check box.
QCheckBox* Box(EditorSession& s, const char* name)
{
    return ControlAs<QCheckBox>(s.editor(), QLatin1String(name));
}

// Every field and label the editor shows, by name.
QMap<QString, QString> Screen(EditorSession& s)
{
    QMap<QString, QString> shown;
    // The three labels are added to the chain so that a picker writing lblPosizione or the
    // attachment labels would show up in Changed.
    for (const QString& c : kChain + QStringList{"lblPosizione", "lblFile01", "lblDesc01"})
        shown.insert(c, s.text(c));
    return shown;
}

// The controls whose text a step changed.
QStringList Changed(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    // Both maps come from Screen and so have the same keys; walking the QMap yields them sorted,
    // which is why the expected lists are in alphabetical order.
    QStringList changed;
    for (auto it = before.begin(); it != before.end(); ++it)
        if (after.value(it.key()) != it.value())
            changed << it.key();
    return changed;
}

}  // namespace

class TestDepositoPne : public EditorTests {
    Q_OBJECT
public:
    // The base class receives the profile shared with every session built below.
    TestDepositoPne() : EditorTests(Tyres()) {}

private slots:
    void cleanup()
    {
        ExpectScriptUsed();
        // The window registry is emptied after each test, since pickersWriteTheirControls puts the
        // editor in it.
        windows().clear();
    }

    // The check boxes stand outside the chain; Tab reaches them in their frames.
    void tabOrderTakesTheBoxesInTheirPlace()
    {
        EditorSession s(Tyres());
        // chkEffettuata follows txtTipoInt and chkDeposito comes last, after txtNote; the walk is
        // bounded at 40 steps against the 32 stops expected.
        QStringList expected = kChain;
        expected.insert(expected.indexOf("txtTipoInt") + 1, "chkEffettuata");
        expected.append("chkDeposito");
        QCOMPARE(TabWalk(s, 40), expected);
    }

    // Only the eight required fields: the flags are stored "No" and
    // "Montato", every other field empty; ticking the box stores "Deposito"
    // and brings it back ticked.
    void onlyRequiredFieldsThenStored()
    {
        using namespace tyre;
        EditorSession s(Tyres());
        FillRequired(s);
        // The notice already reads "0" though nothing was typed in it.
        QCOMPARE(s.text("txtPreavviso"), QStringLiteral("0"));
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgRecordInserted);
        // The whole file must match one hand-built record byte for byte: Effettuata is "No" and
        // Deposito "Montato" with the box unticked.
        QCOMPARE(ReadFile(s.archivePath()),
                 TyreImage({{Marca, "Pirelli"}, {Modello, "Cinturato"}, {MarcaVeicolo, "Fiat Punto"},
                            {Targa, "AA000AA"}, {Proprietario, "Bianchi"}, {TipoInt, "Montaggio"},
                            {DataSca, "01/04/2027"}, {Preavviso, "0"}, {Effettuata, "No"}, {Deposito, "Montato"}}));

        // The second save changes the same first record, hence "changes saved" and not "inserted".
        s.click("chkDeposito");
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        QCOMPARE(s.stored(1, Deposito), QByteArray("Deposito"));
        // A new record clears the box; going back to the first record ticks it again, while
        // chkEffettuata stays unticked.
        s.click("cmdNuovo");
        QVERIFY(!Box(s, "chkDeposito")->isChecked());
        s.click("cmdPrimo");
        QVERIFY(Box(s, "chkDeposito")->isChecked());
        QVERIFY(!Box(s, "chkEffettuata")->isChecked());
    }

    void storageBoxOnLoading_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("in store") << "Deposito" << true;
        QTest::newRow("mounted") << "Montato" << false;
        // Blanks around "Deposito" still tick the box, while the other case, "Sì" and blank do
        // not: only the word itself, trimmed, counts.
        QTest::newRow("blanks around") << "  Deposito " << true;
        QTest::newRow("other case") << "deposito" << false;
        QTest::newRow("yes is not in store") << QString::fromUtf8("Sì") << false;
        QTest::newRow("blank") << "" << false;
    }

    // Any text but "Deposito" unticks: no tick carried from the record before.
    void storageBoxOnLoading()
    {
        QFETCH(QString, stored);
        QFETCH(bool, ticked);
        using namespace tyre;
        EditorSession s(Tyres());
        // The first record is ticked, so an unticked second one shows that no tick is carried over
        // when moving on.
        WriteFile(s.archivePath(), TyreImage({{Marca, "A"}, {Deposito, "Deposito"}})
                                       + TyreImage({{Marca, "B"}, {Deposito, stored}}));
        s.click("cmdPrimo");
        QVERIFY(Box(s, "chkDeposito")->isChecked());
        s.click("cmdAvanti");
        QCOMPARE(s.text("txtMarca"), QStringLiteral("B"));
        QCOMPARE(Box(s, "chkDeposito")->isChecked(), ticked);
    }

    // Backspace empties the read-only date and the save asks for it; any
    // other key, Enter included, opens the picker with its tag.
    void dateFieldKeys()
    {
        EditorSession s(Tyres());
        FillRequired(s);
        auto* date = ControlAs<QLineEdit>(s.editor(), "txtDataSca");
        QVERIFY(date->isReadOnly());
        date->setFocus();
        // Backspace is the only key that changes the read-only date, emptying it.
        QTest::keyClick(date, Qt::Key_Backspace);
        QCOMPARE(date->text(), QString());
        s.click("cmdSalva");
        // The failed save warns about the date and puts the focus back on it.
        QCOMPARE(s.takeMessage(), "warning: " + Required("la data di scadenza del prossimo intervento."));
        QCOMPARE(FocusedControl(), date);
        // Both Return and a digit open the date picker, tagged with "depositopne_datasca"; the
        // picker is rejected each time and the date stays empty.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_5}) {
            QStringList seen;
            s.seam()->onModal([&](QDialog* d) {
                seen << d->objectName() << ControlText(d, "lblMemory");
                return int(QDialog::Rejected);
            });
            QTest::keyClick(date, key);
            QCOMPARE(seen, QStringList({"frmCalendario", "depositopne_datasca"}));
        }
        QCOMPARE(date->text(), QString());
    }

    // An emptied notice stops the save; a paste that is not all digits is
    // refused whole, one of digits taken.
    void noticeDays()
    {
        EditorSession s(Tyres());
        FillRequired(s);
        auto* notice = ControlAs<QLineEdit>(s.editor(), "txtPreavviso");
        // Each of these pastes is refused whole, leaving the earlier "0"; the one with a leading
        // blank is refused too.
        for (const char* refused : {"1a", "-5", " 7"}) {
            notice->selectAll();
            Paste(s, "txtPreavviso", QLatin1String(refused));
            QCOMPARE(s.text("txtPreavviso"), QStringLiteral("0"));
        }
        notice->selectAll();
        Paste(s, "txtPreavviso", "15");
        QCOMPARE(s.text("txtPreavviso"), QStringLiteral("15"));
        notice->selectAll();
        // Selecting all and pressing Backspace empties the notice, which the save then refuses.
        QTest::keyClick(notice, Qt::Key_Backspace);
        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(),
                 "warning: " + Required("i giorni di preavviso sulla data del prossimo intervento."));
        QCOMPARE(FocusedControl(), notice);
        // The refused save never creates the archive.
        QVERIFY(!QFile::exists(s.archivePath()));
    }

    void combos_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("season") << "txtStagionalita"
                                << QStringList{"Pneumatici estivi", "Pneumatici invernali", "Pneumatici 4 stagioni"};
        QTest::newRow("fuel efficiency") << "txtConsumo" << QStringList{"A", "B", "C", "D", "E", "F", "G"};
        QTest::newRow("wet grip") << "txtAderenza" << QStringList{"A", "B", "C", "D", "E", "F", "G"};
        QTest::newRow("noise class") << "txtOnde" << QStringList{"1", "2", "3"};
        QTest::newRow("position")
            << "txtPosizione" << QStringList{"Anteriore SX", "Anteriore DX", "Posteriore SX", "Posteriore DX"};
    }

    // The selection goes as the combo takes the focus, the text stays.
    void combos()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, items);
        EditorSession s(Tyres());
        auto* combo = ControlAs<QComboBox>(s.editor(), control);
        QStringList offered;
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        QCOMPARE(offered, items);
        // The last item is picked, then the focus leaves and comes back: the index drops to -1
        // while the text stays.
        combo->setCurrentIndex(items.size() - 1);
        Control(s.editor(), "txtNote")->setFocus();
        combo->setFocus();
        QCOMPARE(combo->currentIndex(), -1);
        QCOMPARE(combo->currentText(), items.last());
    }

    void unitAfterNoise()
    {
        EditorSession s(Tyres());
        QCOMPARE(s.text("lblDopoRumore"), QStringLiteral("dB"));
    }

    // Each picker writes exactly its controls, lblPosizione kept; the texts
    // longer than their fields stay whole on screen and are cut on saving.
    void pickersWriteTheirControls()
    {
        EditorSession s(Tyres());
        // The editor is registered under its class name before any picker opens.
        windows().put("TfrmDepositoPne", s.editor());
        const QString folder = s.seam()->folder;
        // The 60-character make is longer than its 50-byte field: it shows whole and is cut to 50
        // on saving.
        const QString make = QString(60, 'M');
        WriteFile(folder + "Magazzino.pro",
                  RecordImage(4805, {{282, ToCp1252(make)}, {533, "Energy Saver"}, {2494, "B"}, {2507, "A"},
                                     {2520, "69"}, {2533, "2"}, {0, "ART1"}}));
        const QString vehicleMake = QString(45, 'V');
        WriteFile(folder + "Flotta_Automezzi.pro",
                  VehicleImage({{fleet::Veicolo, "Autovettura"}, {fleet::Marca, vehicleMake},
                                {fleet::Modello, "Tipo"}, {fleet::Telaio, "ZFA123"},
                                {fleet::Immatricolazione, "2019"}, {fleet::Alimentazione, "Diesel"},
                                {fleet::Targa, "GH456JK"}, {fleet::Conducente, "Verdi Anna"},
                                {fleet::CodFisc, "VRDNNA80A41H501Z"}, {fleet::Recapito, "06 123"},
                                {fleet::Colore, "Rosso"}}));
        // 48 letters plus " Carla" make 54 characters, again more than the 50 stored.
        const QString surname = QString(48, 'B');
        WriteFile(folder + "Clienti.pro", RecordImage(3011, {{0, ToCp1252(surname)}, {51, "Carla"},
                                                             {155, "333 1234567"}, {607, "BNCCRL70A41H501X"}}));
        // The fixture records are written and the last one, the third, is loaded, so lblPosizione
        // reads "3" throughout.
        s.writeFixture();
        s.click("cmdUltimo");
        // Each picker lists its archive with a search and takes the first row by double click.
        const auto pickFirst = [](ListWindow* w) {
            Click(w, "btnCerca");
            DoubleClickRow(w, 0);
        };

        QMap<QString, QString> before = Screen(s);
        OnListWindow(s.seam(), pickFirst);
        s.click("impMagazzino");
        // The article picker writes six controls only; the others, lblPosizione included, keep
        // their texts.
        QCOMPARE(Changed(before, Screen(s)), QStringList({"txtAderenza", "txtConsumo", "txtMarca", "txtModello",
                                                          "txtOnde", "txtRumore"}));
        QCOMPARE(s.text("txtMarca"), make);
        QCOMPARE(s.text("txtModello"), QStringLiteral("Energy Saver"));
        QCOMPARE(s.text("txtRumore"), QStringLiteral("69"));

        before = Screen(s);
        OnListWindow(s.seam(), pickFirst);
        s.click("impAutomezzo");
        QCOMPARE(Changed(before, Screen(s)),
                 QStringList({"txtAlimentazione", "txtCodFisc", "txtImmatricolazione", "txtMarcaVeicolo",
                              "txtProprietario", "txtRecapito", "txtTarga", "txtTelaio", "txtTipoVeicolo"}));
        // The vehicle's make and model are joined by a blank into one field.
        QCOMPARE(s.text("txtMarcaVeicolo"), vehicleMake + " Tipo");
        QCOMPARE(s.text("txtProprietario"), QStringLiteral("Verdi Anna"));

        before = Screen(s);
        OnListWindow(s.seam(), pickFirst);
        s.click("impProprietario");
        QCOMPARE(Changed(before, Screen(s)), QStringList({"txtCodFisc", "txtProprietario", "txtRecapito"}));
        // The customer's two name fields are joined by a blank as the owner.
        QCOMPARE(s.text("txtProprietario"), surname + " Carla");
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("3"));

        s.click("cmdSalva");
        QCOMPARE(s.takeMessage(), "information: " + MsgChangesSaved);
        // Saving overwrites the third record in place, so the file keeps three records.
        QCOMPARE(ReadFile(s.archivePath()).size(), 3 * kTyreSize);
        // The stored make is the first 50 characters of the 60 shown.
        QCOMPARE(s.stored(3, tyre::Marca), ToCp1252(make.left(50)));
        QCOMPARE(s.stored(3, tyre::MarcaVeicolo), ToCp1252((vehicleMake + " Tipo").left(50)));
        QCOMPARE(s.stored(3, tyre::Proprietario), ToCp1252((surname + " Carla").left(50)));
        QCOMPARE(s.stored(3, tyre::CodFisc), QByteArray("BNCCRL70A41H501X"));
        QCOMPARE(s.stored(3, tyre::Telaio), QByteArray("ZFA123"));
        QCOMPARE(s.stored(3, tyre::Consumo), QByteArray("B"));
    }

    void commandsOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tag");
        QTest::newRow("search") << "cmdTrova" << "frmTrovaPneumatici" << " Trova pneumatici in archivio"
                                << "depositopne";
        QTest::newRow("due list") << "cmdScadenze" << "frmScadenzePne"
                                  << " Riepilogo interventi in scadenza o scaduti" << "";
        QTest::newRow("overdue list") << "cmdScadute" << "frmScadutiPne"
                                      << " Riepilogo interventi scaduti e non assolti" << "";
        QTest::newRow("receipt") << "cmdStampa" << "frmStampaPne" << " Stampa scheda pneumatico" << "";
        QTest::newRow("label") << "cmdEtichetta" << "frmStampaEtichettaPne" << " Stampa etichetta pneumatico" << "";
        QTest::newRow("attachments") << "cmdFile" << "frmAllegaCartella" << " Allega file" << "depositopne";
        QTest::newRow("article picker") << "impMagazzino" << "frmTrovaMagazzino" << " Trova articoli in magazzino"
                                        << "depositopne";
        QTest::newRow("vehicle picker") << "impAutomezzo" << "frmTrovaFlotta" << " Trova automezzi in archivio"
                                        << "depositopne";
        QTest::newRow("customer picker") << "impProprietario" << "frmTrovaClienti" << " Trova clienti in archivio"
                                         << "depositopne";
    }

    void commandsOpenTheirWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, caption);
        QFETCH(QString, tag);
        EditorSession s(Tyres());
        QStringList seen;
        // The handler records the window's name, its caption and its lblMemory text, then rejects
        // it so nothing is changed.
        s.seam()->onModal([&](QDialog* d) {
            seen << d->objectName() << d->windowTitle() << ControlText(d, "lblMemory");
            return int(QDialog::Rejected);
        });
        s.click(command);
        // List and print windows carry no tag: their lblMemory is empty.
        QCOMPARE(seen, QStringList({window, caption, tag}));
        // Opening any of these windows raises no message.
        QCOMPARE(s.takeMessage(), QString());
    }
};

QTEST_MAIN(TestDepositoPne)
#include "tst_depositopne.moc"
