// The customer and supplier record prints ("Cliente.pdf", "Fornitore.pdf")
// and exports ("Clienti.xls", "Fornitori.xls") on stand-in editors.
#include "printingseam.h"
#include "fixtures.h"
#include "core/schede.h"

#include "core/archive.h"
#include "ui/controls.h"
#include "core/messages.h"
#include "registries/registryoutputs.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace motrivo;
using namespace motrivo::test;

namespace {

bool Printed(const QString& field)
{
    return field != QLatin1String("Ricontatta") && !field.startsWith(QLatin1String("File"))
           && !field.startsWith(QLatin1String("Desc"));
}

// An editor with one edit per text field (txt + field), the call-back box
// and the print commands, shown as the user sees them; every edit holds its
// field's name between blanks.
std::unique_ptr<QWidget> StandIn(const RecordLayout& layout)
{
    auto editor = std::make_unique<QWidget>();
    for (const Field& f : layout.fields()) {
        if (!Printed(f.name))
            continue;
        // Each edit holds its field name with two blanks before and one after. The expected prints
        // show the bare name, so the print must trim that padding.
        auto* edit = new QLineEdit(QStringLiteral("  ") + f.name + QStringLiteral(" "), editor.get());
        edit->setObjectName(QStringLiteral("txt") + f.name);
    }
    new QCheckBox(editor.get());
    editor->findChild<QCheckBox*>()->setObjectName(QStringLiteral("chkRicontatta"));
    for (const char* name : {"cmdStampa", "cmdAnteprima", "cmdPDF"})
        (new QToolButton(editor.get()))->setObjectName(QLatin1String(name));
    editor->show();
    return editor;
}

// Reads the printed text of rows 1 to kRecordPrintRows, named prefix plus a two-digit number (row
// 3 of "titCampo" is "titCampo03"). The expected lists below hold 24 rows each, so they match only
// when kRecordPrintRows is 24.
QStringList Rows(const PreparedReport& r, const char* prefix)
{
    QStringList out;
    for (int n = 1; n <= kRecordPrintRows; ++n)
        out << r.pages.first().find(QLatin1String(prefix) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')))->text();
    return out;
}

// A header cell for the expected export: its caption and the width written into the HTML.
struct Title {
    const char* text;
    int width;
};

// Builds the expected header row byte for byte: one bold, left-aligned cell per title, each with
// its width attribute.
QByteArray TitleRow(std::initializer_list<Title> titles)
{
    QByteArray row = "<tr>";
    for (const Title& t : titles)
        row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(t.width) + ">"
               + QByteArray(t.text) + "</td>";
    return row + "</tr>";
}

// Builds the expected data row. Cells are encoded as Latin-1, the same encoding the titles use for
// accented letters such as "\xE0".
QByteArray DataRow(const QStringList& cells)
{
    QByteArray row = "<tr>";
    for (const QString& c : cells)
        row += "<td style=\"text-align: left;\">" + c.toLatin1() + "</td>";
    return row + "</tr>";
}

}  // namespace

class TestRegistryOutputs : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    PrintingSeam* m_seam = nullptr;

    // One record whose every printed field holds its own name; ProvRes empty.
    void writeOne(const QString& archive, const RecordLayout& layout)
    {
        Record r(layout);
        for (const Field& f : layout.fields())
            r.set(f.name, Printed(f.name) && f.name != QLatin1String("ProvRes") ? f.name.left(f.width) : QString());
        // The record is appended to the archive in the seam's folder, which is where the export
        // reads from.
        Archive(m_seam->folder + archive, layout).append(r);
    }

    // The queued handler presses Export inside the export window, so RunExport produces its file
    // without user input. The result is read back from the seam folder under the definition's file
    // name.
    QByteArray exported(const ExportDefinition& definition)
    {
        m_seam->onModal([](QDialog* d) {
            Click(d, QStringLiteral("cmdEsporta"));
            return 0;
        });
        RunExport(nullptr, definition);
        return ReadFile(m_seam->folder + definition.fileName);
    }

private slots:
    void init()
    {
        // The folder is emptied and recreated before every test, and the seam reinstalled, so no
        // archive or PDF left by an earlier test can satisfy a later check.
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
        m_seam = PrintingSeam::install(m_dir.path());
    }

    void cleanup() { ExpectScriptUsed(); }

    void customerSheet()
    {
        auto editor = StandIn(TSchedaCliente());
        const PreparedReport r = PrepareRecordPrint(ClientePrint(), editor.get());
        QCOMPARE(r.pages.first().find(QStringLiteral("txtTitolo"))->text(), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
        QCOMPARE(Rows(r, "titCampo"),
                 (QStringList{"Cognome e nome:", "Data di nascita:", "Comune di nascita:", "Codice Destinatario:",
                              "Telefono preferenziale:", "Indirizzo di residenza:", "Comune di residenza:",
                              "Denominazione Ditta:", "Tel. casa:", "Tel. ufficio:", "Tel. cellulare:",
                              "Indirizzo PEC:", "E-mail:", "Codice fiscale:", "Partita IVA:", "Carta di credito:",
                              "IBAN:", "Tipo veicolo:", "Marca e modello:", "Targa:", "Data immatricolazione:",
                              "Alimentazione:", "Questioni in sospeso:", "Note:"}));
        // Some rows join several fields. Surname and name, town and province, and registration
        // year with frame number each appear as one row. The card row gets an "N." prefix and a
        // "Scadenza:" suffix joined with " - ".
        QCOMPARE(Rows(r, "txtCampo"),
                 (QStringList{"Cognome Nome", "DataNasc", "ComuneNasc ProvNasc", "CodiceDest", "Recapito",
                              "IndirizzoRes", "ComuneRes ProvRes", "Ditta", "TelCasa", "TelUff", "TelCel", "Pec",
                              "Email", "CodFisc", "PartitaIva", "N. Carta  -  Scadenza: ScadeCarta", "Iban",
                              "Veicolo", "Marca", "Targa", "Immatricolazione  -  Telaio: Colore", "Alimentazione",
                              "Questioni", "Note"}));
        QCOMPARE(r.pages.first().find(QStringLiteral("txtCalce"))->text(),
                 QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 09:30:00"));

        ConnectRecordPrint(editor.get(), ClientePrint());
        Click(editor.get(), QStringLiteral("cmdPDF"));
        const QString pdf = m_seam->folder + QStringLiteral("Cliente.pdf");
        QCOMPARE(m_seam->opened, QStringList{pdf});
        // simplified() collapses the double blanks around " - ", so the single-spaced phrase below
        // matches the row text.
        const QString text = PdfText(pdf).simplified();
        QVERIFY(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));
        QVERIFY(text.contains(QStringLiteral("Data immatricolazione: Immatricolazione - Telaio: Colore")));
    }

    // Row 23 of the supplier sheet shows the call-back box as "Sì" or "No" rather than as a field
    // value.
    void supplierSheet_data()
    {
        QTest::addColumn<bool>("callBack");
        QTest::addColumn<QString>("row23");
        QTest::newRow("ticked prints Sì") << true << QStringLiteral("Sì");
        QTest::newRow("unticked prints No") << false << QStringLiteral("No");
    }
    void supplierSheet()
    {
        QFETCH(bool, callBack);
        QFETCH(QString, row23);
        auto editor = StandIn(TSchedaFornitore());
        ControlAs<QCheckBox>(editor.get(), QStringLiteral("chkRicontatta"))->setChecked(callBack);
        const PreparedReport r = PrepareRecordPrint(FornitorePrint(), editor.get());
        QCOMPARE(r.pages.first().find(QStringLiteral("txtTitolo"))->text(),
                 QStringLiteral("SCHEDA ANAGRAFICA FORNITORE"));
        QCOMPARE(Rows(r, "titCampo"),
                 (QStringList{"Denominazione Ditta:", "Titolare o responsabile:", "Recapito preferenziale:",
                              "Indirizzo:", "Città:", "Provincia:", "CAP:", "Modalità pagamento:", "Tel. casa:",
                              "Tel. ufficio:", "Tel. cellulare:", "Fax:", "E-mail:", "Codice fiscale:",
                              "Partita IVA:", "Carta di credito n.", "Scadenza carta di credito:", "IBAN:",
                              "Articoli forniti:", "Offerte e sconti:", "Modalità di ordine merce:",
                              "Questioni in sospeso:", "Da ricontattare:", "Note:"}));
        QCOMPARE(Rows(r, "txtCampo"),
                 (QStringList{"Ditta", "Titolare", "Recapito", "IndirizzoRes", "ComuneRes", "ProvRes", "CapRes",
                              "Pagamento", "TelCasa", "TelUff", "TelCel", "Fax", "Email", "CodFisc", "PartitaIva",
                              "Carta", "ScadeCarta", "Iban", "Articoli", "Offerte", "Ordine", "Questioni", row23,
                              "Note"}));

        ConnectRecordPrint(editor.get(), FornitorePrint());
        // With "No" queued as the answer to the question asked after writing, the PDF is still
        // written but not opened.
        m_seam->answers.push_back(MsgAnswer::No);
        Click(editor.get(), QStringLiteral("cmdPDF"));
        QVERIFY(m_seam->opened.isEmpty());
        QVERIFY(PdfText(m_seam->folder + QStringLiteral("Fornitore.pdf")).contains(QStringLiteral("SCHEDA ANAGRAFICA FORNITORE")));
    }

    // The grid of each export window: name, header, width and whether the
    // user may type into the column ("RO" read-only, "RW" editable).
    void exportGrids_data()
    {
        QTest::addColumn<bool>("customers");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QString>("people");
        QTest::newRow("customers")
            << true
            << QStringList{"colCliente|Cognome e nome cliente|250|RO", "colDitta|Denominazione Ditta|250|RO",
                           "colSesso|Sesso|100|RO", "colRecapito|Telefono preferenziale|200|RO",
                           "colIndirizzoRes|Indirizzo di residenza|250|RO", "colComuneRes|Comune di residenza|250|RW",
                           "colCap|CAP|100|RO", "colTelCasa|Tel. casa|200|RO", "colTelUff|Tel. ufficio|200|RO",
                           "colTelCel|Tel. cellulare|200|RO", "colPec|Indirizzo PEC|250|RO", "colEmail|E-mail|250|RO",
                           "colCodFisc|Codice fiscale|150|RO", "colPartitaIva|Partita IVA|150|RW",
                           "colCarta|Carta di credito n.|250|RO", "colIban|IBAN|250|RW",
                           "colVeicolo|Tipo veicolo|250|RW", "colMarca|Marca e modello|250|RW",
                           "colColore|Telaio|250|RO", "colImmatricolazione|Data immatricolazione|200|RW",
                           "colAlimentazione|Alimentazione|250|RO", "colTarga|Targa|150|RO",
                           "colQuestioni|Questioni in sospeso|300|RW", "colNote|Note|350|RW",
                           "colCodiceDest|Codice Destinatario|160|RW"}
            << "clienti";
        QTest::newRow("suppliers")
            << false
            << QStringList{"colDitta|Denominazione Ditta|250|RO", "colTitolare|Titolare o responsabile|250|RO",
                           "colRecapito|Recapito preferenziale|200|RO", "colIndirizzoRes|Indirizzo|250|RO",
                           "colComuneRes|Citt\u00E0|250|RW", "colCapRes|CAP|100|RW",
                           "colPagamento|Modalit\u00E0 di pagamento|250|RO", "colTelCasa|Tel. casa|200|RO",
                           "colTelUff|Tel. ufficio|200|RO", "colTelCel|Tel. cellulare|200|RO", "colFax|Fax|200|RO",
                           "colEmail|E-mail|250|RO", "colCodFisc|Codice fiscale|150|RO",
                           "colPartitaIva|Partita IVA|150|RW", "colCarta|Carta di credito n.|250|RO",
                           "colScadeCarta|Scadenza|160|RW", "colIban|IBAN|250|RW",
                           "colArticoli|Articoli forniti|300|RW", "colOfferte|Offerte e sconti|300|RW",
                           "colOrdine|Modalit\u00E0 di ordine merce|250|RO",
                           "colQuestioni|Questioni in sospeso|300|RW", "colNote|Note|350|RW"}
            << "fornitori";
    }
    void exportGrids()
    {
        QFETCH(bool, customers);
        QFETCH(QStringList, columns);
        QFETCH(QString, people);
        // Each definition is built from its own record layout, so column lists come from the same
        // layout the archive uses.
        const ExportDefinition definition =
            customers ? ClientiExport(TSchedaCliente()) : FornitoriExport(TSchedaFornitore());
        const auto inspect = [&columns](TfrmExport* w) {
            ExportGridModel* m = w->model();
            QCOMPARE(m->columnCount(), int(columns.size()) + 1);
            QCOMPARE(m->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("N."));
            QCOMPARE(w->grid()->columnWidth(0), 60);
            QVERIFY(!(m->flags(m->index(0, 0)) & Qt::ItemIsEditable));
            for (int i = 0; i < columns.size(); ++i) {
                const QStringList c = columns.at(i).split(u'|');
                // w->column looks up a grid column by object name. Each must sit at its list
                // position plus one, past the number column.
                QCOMPARE(w->column(c.at(0)), i + 1);
                QCOMPARE(m->headerData(i + 1, Qt::Horizontal, Qt::DisplayRole).toString(), c.at(1));
                QCOMPARE(w->grid()->columnWidth(i + 1), c.at(2).toInt());
                QCOMPARE(bool(m->flags(m->index(0, i + 1)) & Qt::ItemIsEditable), c.at(3) == QLatin1String("RW"));
            }
            QCOMPARE(ControlText(w, QStringLiteral("panInfo")), QStringLiteral("Esportazione archivio in Microsoft Excel."));
        };
        m_seam->onModal([&inspect](QDialog* d) {
            inspect(qobject_cast<TfrmExport*>(d));
            return 0;
        });
        RunExport(nullptr, definition);
        // One export window must open per run, with nothing else shown modally.
        QCOMPARE(m_seam->modals.size(), 1);
        // The help title and introduction differ only in the people word ("clienti" or
        // "fornitori"), spliced into otherwise fixed text.
        QCOMPARE(definition.helpTitle, "Esportazione archivio " + people + " in Microsoft Excel.");
        QCOMPARE(definition.helpIntro,
                 "Il pulsante Esporta archivio consente di esportare i dati anagrafici di tutti i " + people
                     + QStringLiteral(" in un foglio di lavoro di Microsoft Excel, che potr\u00E0 essere aperto con "
                                      "qualsiasi software in grado di gestire i file in formato XLS (ad esempio, con "
                                      "Open Office, Libre Office o Microsoft Office)."));
    }

    void customerExport()
    {
        writeOne(QStringLiteral("Clienti.pro"), TSchedaCliente());
        const ExportDefinition definition = ClientiExport(TSchedaCliente());
        const QByteArray bytes = exported(definition);
        QVERIFY(bytes.contains("<x:Name>Riepilogo Clienti</x:Name>"));
        QCOMPARE(m_seam->modals.first().name, QStringLiteral("frmExpClienti"));
        QCOMPARE(m_seam->modals.first().caption, QStringLiteral(" Esporta archivio clienti in Microsoft Excel"));
        QCOMPARE(definition.helpTitle, QStringLiteral("Esportazione archivio clienti in Microsoft Excel."));
        // The export's header widths are set separately from the grid's: "Sesso" is 100 in the
        // grid but 150 here. The registration column is titled "Anno immatricolazione" instead of
        // the grid's "Data immatricolazione".
        const QByteArray titles = TitleRow({
            {"Cognome e nome cliente", 250}, {"Denominazione Ditta", 250}, {"Sesso", 150},
            {"Telefono preferenziale", 250}, {"Indirizzo di residenza", 300}, {"Comune di residenza", 250},
            {"CAP", 180}, {"Tel. casa", 250}, {"Tel. ufficio", 250}, {"Tel. cellulare", 250}, {"Indirizzo PEC", 250},
            {"E-mail", 250}, {"Codice fiscale", 250}, {"Partita IVA", 250}, {"Carta di credito n.", 300},
            {"IBAN", 300}, {"Tipo veicolo", 250}, {"Marca e modello", 250}, {"Telaio", 250},
            {"Anno immatricolazione", 200}, {"Alimentazione", 250}, {"Targa", 200}, {"Questioni in sospeso", 300},
            {"Note", 300}, {"Codice Destinatario", 200},
        });
        // The town cell is "ComuneRes" alone because writeOne left ProvRes empty. The single "S"
        // shows that the sex field holds one character.
        const QByteArray data = DataRow({"Cognome Nome", "Ditta", "S", "Recapito", "IndirizzoRes", "ComuneRes",
                                         "CapRe", "TelCasa", "TelUff", "TelCel", "Pec", "Email", "CodFisc",
                                         "PartitaIva", "Carta", "Iban", "Veicolo", "Marca", "Colore",
                                         "Immatricolazione", "Alimentazione", "Targa", "Questioni", "Note",
                                         "CodiceD"});
        // The file must end with the table: one header row and one data row for the single record
        // written.
        QVERIFY(bytes.endsWith("<table x:str>" + titles + data + "</table></body></html>"));
    }

    void supplierExport()
    {
        writeOne(QStringLiteral("Fornitori.pro"), TSchedaFornitore());
        const QByteArray bytes = exported(FornitoriExport(TSchedaFornitore()));
        QVERIFY(bytes.contains("<x:Name>Riepilogo Fornitori</x:Name>"));
        QCOMPARE(m_seam->modals.first().caption, QStringLiteral(" Esporta archivio fornitori in Microsoft Excel"));
        const QByteArray titles = TitleRow({
            {"Denominazione Ditta", 250}, {"Titolare o responsabile", 250}, {"Recapito preferenziale", 250},
            {"Indirizzo", 300}, {"Citt\xE0", 250}, {"CAP", 150}, {"Modalit\xE0 di pagamento", 250},
            {"Tel. casa", 250}, {"Tel. ufficio", 250}, {"Tel. cellulare", 250}, {"Fax", 250}, {"E-mail", 250},
            {"Codice fiscale", 250}, {"Partita IVA", 250}, {"Carta di credito n.", 300}, {"Scadenza", 150},
            {"IBAN", 300}, {"Articoli forniti", 300}, {"Offerte e sconti", 300},
            {"Modalit\xE0 di ordine merce", 300}, {"Questioni in sospeso", 300}, {"Note", 300},
        });
        // The town without a province: the grid's trailing blank is trimmed away.
        const QByteArray data = DataRow({"Ditta", "Titolare", "Recapito", "IndirizzoRes", "ComuneRes", "CapRe",
                                         "Pagamento", "TelCasa", "TelUff", "TelCel", "Fax", "Email", "CodFisc",
                                         "PartitaIva", "Carta", "ScadeCarta", "Iban", "Articoli", "Offerte",
                                         "Ordine", "Questioni", "Note"});
        QVERIFY(bytes.endsWith("<table x:str>" + titles + data + "</table></body></html>"));
        // A finished export ends with the export-done message as the last one shown.
        QCOMPARE(m_seam->messages.last().text, MsgExportDone);
    }
};

QTEST_MAIN(TestRegistryOutputs)
#include "tst_registryoutputs.moc"
