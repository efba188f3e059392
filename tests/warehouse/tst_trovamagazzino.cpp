// The article picker and the low-stock list on hand-made archives: their
// lines, criteria and filter, and what a pick writes where.
#include "editortests.h"
#include "fixtures.h"
#include "recordingseam.h"

#include "ui/controls.h"
#include "core/messages.h"
#include "ui/registry.h"
#include "warehouse/magazzino.h"
#include "core/schedaarticolo.h"
#include "warehouse/sottoscorta.h"
#include "warehouse/trovamagazzino.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// Brace lists fill the members in this order; consumo and rumore have defaults so that seven-value
// lists leave them empty.
struct Article {
    QString codice, marca, modello, costo, giacenza, sottoscorta, note;
    QString consumo = {}, rumore = {};
};

// Encodes one article record with only these nine fields set; every other field stays as a new
// Record has it.
QByteArray Image(const Article& a)
{
    Record r(TSchedaArticolo());
    const std::pair<const char*, QString> fields[] = {
        {"Codice", a.codice},     {"Marca", a.marca},     {"Modello", a.modello},
        {"Costo", a.costo},       {"Giacenza", a.giacenza}, {"Sottoscorta", a.sottoscorta},
        {"Note", a.note},         {"Consumo", a.consumo}, {"Rumore", a.rumore},
    };
    for (const auto& [field, text] : fields)
        r.set(QLatin1String(field), text);
    return TSchedaArticolo().encode(r);
}

// The tyre-storage editor is another section's: a stand-in with its fields.
class TyreStorageStandIn : public QWidget {
public:
    // Each line edit starts with "old", so a field the pick does not write still reads "old"
    // afterwards.
    TyreStorageStandIn()
    {
        for (const char* name : {"txtMarca", "txtModello", "txtConsumo", "txtAderenza", "txtRumore", "txtOnde"}) {
            auto* e = new QLineEdit(QStringLiteral("old"), this);
            e->setObjectName(QLatin1String(name));
        }
    }
};

}  // namespace

class TestTrovaMagazzino : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    RecordingSeam* m_seam = nullptr;

    // Replaces the archive with the given articles in order; the editor's position counts records
    // from 1 in this order.
    void writeArchive(const QList<Article>& articles)
    {
        QByteArray bytes;
        for (const Article& a : articles)
            bytes += Image(a);
        WriteFile(m_seam->folder + "Magazzino.pro", bytes);
    }

    // Searches with the code criterion and returns the window's lines.
    QStringList search(TfrmTrovaMagazzino& picker, const QString& code)
    {
        picker.show();
        SetControlText(&picker, "txtCodice", code);
        Click(&picker, "btnCerca");
        return picker.lines();
    }

private slots:
    void init()
    {
        // A fresh seam per test, rooted in the temporary folder.
        m_seam = RecordingSeam::install(m_dir.path());
        QFile::remove(m_seam->folder + "Magazzino.pro");
    }

    void cleanup()
    {
        ExpectScriptUsed();
        // Empties the window registry so a window registered in one test cannot be reached from
        // the next.
        windows().clear();
    }

    void linesAndCodeCriterion()
    {
        writeArchive({{"FLT-OLIO-1", "Bosch", "P 7001", "2,5", "3", "1", " filtro olio "},
                      {"PAST-02", "Brembo", "", "15", "0", "0", ""},
                      {"X-OLIO", "", "Mann", "1", "1", "1", "n"}});
        TfrmTrovaMagazzino picker(nullptr);
        QCOMPARE(picker.windowTitle(), QStringLiteral(" Trova articoli in magazzino"));
        // The criterion matches "olio" in the code regardless of case, so FLT-OLIO-1 and X-OLIO
        // are listed and PAST-02 is not.
        const QStringList lines = search(picker, "olio");
        // Sorted by code; cost as stored, padded; an empty make leaves a leading blank.
        QCOMPARE(lines, (QStringList{
                            "FLT-OLIO-1                      Bosch P 7001                              Costo: 2,5"
                            "           Giacenza: 3             Note: filtro olio",
                            "X-OLIO                           Mann                                     Costo: 1  "
                            "           Giacenza: 1             Note: n",
                        }));
        // The note label begins at character 117, after the fixed-width stock column; the stored
        // note " filtro olio " is shown trimmed.
        QCOMPARE(lines[0].indexOf("  Note: "), 124 - 8 + 1);
        QCOMPARE(ControlText(&picker, "lblTrovate"), QStringLiteral("Il presente elenco contiene 2 schede."));
    }

    void pickLoadsTheWholeArticleIntoTheEditor()
    {
        // The two records are the same except for Consumo and Rumore, which only the second has.
        writeArchive({{"A1", "Bosch", "", "1", "5", "0", "primo"},
                      {"A1", "Bosch", "", "1", "5", "0", "primo", "C", "70"}});
        TfrmMagazzino editor;
        windows().put("TfrmMagazzino", &editor);
        TfrmTrovaMagazzino picker(&editor);
        // lblMemory names where a pick is written; "magazzino" sends it to the registered article
        // editor.
        SetControlText(&picker, "lblMemory", "magazzino");
        const QStringList lines = search(picker, "");
        QCOMPARE(lines.size(), 2);
        // Equal lines: each pick loads exactly the record its line came from.
        picker.pickRow(1);
        // Position 2 and Consumo "C" show the second record was loaded, not the first, which lists
        // identically.
        QCOMPARE(ControlText(&editor, "lblPosizione"), QStringLiteral("2"));
        QCOMPARE(ControlText(&editor, "memConsumo"), QStringLiteral("C"));
        QCOMPARE(ControlText(&editor, "txtGiacenza"), QStringLiteral("5"));
        QCOMPARE(ControlText(&editor, "txtNote"), QStringLiteral("primo"));
        windows().put("TfrmMagazzino", nullptr);
    }

    void pickForTheTyreStorage_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("written");
        // The six values follow the editor's field order; Aderenza and Onde were never set in the
        // archive, so they are written empty.
        QTest::newRow("depositopne") << "depositopne" << QStringList{"Michelin", "Alpin 6", "B", "", "71", ""};
        QTest::newRow("tag is trimmed") << " depositopne " << QStringList{"Michelin", "Alpin 6", "B", "", "71", ""};
        // The tag is trimmed before matching but compared with its case, so "DepositoPne" reaches
        // no window and every field keeps "old".
        QTest::newRow("case counts") << "DepositoPne" << QStringList{"old", "old", "old", "old", "old", "old"};
    }

    void pickForTheTyreStorage()
    {
        QFETCH(QString, tag);
        QFETCH(QStringList, written);
        writeArchive({{"PN-1", "Michelin", "Alpin 6", "80", "4", "2", "", "B", "71"}});
        TyreStorageStandIn tyres;
        windows().put("TfrmDepositoPne", &tyres);
        TfrmTrovaMagazzino picker(nullptr);
        SetControlText(&picker, "lblMemory", tag);
        search(picker, "");
        picker.pickRow(0);
        QStringList seen;
        for (const char* name : {"txtMarca", "txtModello", "txtConsumo", "txtAderenza", "txtRumore", "txtOnde"})
            seen << ControlText(&tyres, name);
        QCOMPARE(seen, written);
        windows().put("TfrmDepositoPne", nullptr);
    }

    void lowStockFilter_data()
    {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<bool>("listed");
        // An article is listed when its stock is at or below its minimum, compared as numbers with
        // a decimal comma: compared as text, "10" would come before "9".
        QTest::newRow("0 at minimum 0") << "0" << "0" << true;
        QTest::newRow("5 above 4") << "5" << "4" << false;
        QTest::newRow("4 at 4") << "4" << "4" << true;
        QTest::newRow("2,5 below 3") << "2,5" << "3" << true;
        QTest::newRow("10 above 9, compared as numbers") << "10" << "9" << false;
        QTest::newRow("negative stock") << "-2" << "0" << true;
    }

    void lowStockFilter()
    {
        QFETCH(QString, stock);
        QFETCH(QString, minimum);
        QFETCH(bool, listed);
        Record r(TSchedaArticolo());
        r.set("Giacenza", stock);
        r.set("Sottoscorta", minimum);
        // The record has only stock and minimum set; every other field is empty.
        QCOMPARE(IsLowStock(r), listed);
    }

    void lowStockListAndPick()
    {
        writeArchive({{"B2", "Fiat", "", "1", "10", "9", ""},
                      {"A1", "Bosch", "", "1", "2,5", "3", "riordinare"},
                      {"C3", "", "", "1", "4", "4", ""}});
        TfrmMagazzino editor;
        windows().put("TfrmMagazzino", &editor);
        TfrmSottoscorta list(&editor);
        QCOMPARE(list.windowTitle(), QStringLiteral(" Materiali in esaurimento"));
        list.show();
        // B2, with 10 over 9, is left out; A1 (2,5 under 3) and C3 (4 at 4) remain, listed by code
        // even though A1 is second in the file.
        QCOMPARE(list.lines().size(), 2);
        QVERIFY(list.lines()[0].startsWith("A1 "));
        QVERIFY(list.lines()[1].startsWith("C3 "));
        QCOMPARE(ControlText(&list, "lblTrovate"), QStringLiteral("Il presente elenco contiene 2 schede."));
        // Row 1 is C3, the third record in the file, hence position 3.
        list.pickRow(1);
        QCOMPARE(ControlText(&editor, "txtCodice"), QStringLiteral("C3"));
        QCOMPARE(ControlText(&editor, "lblPosizione"), QStringLiteral("3"));
        QVERIFY(m_seam->messages.isEmpty());
        windows().put("TfrmMagazzino", nullptr);
    }

    void lowStockListWithABadRecordSaysSo()
    {
        // B2's empty stock is not a number, so the whole list is dropped and the archive message
        // shown, although A1 and C3 would qualify.
        writeArchive({{"A1", "", "", "1", "0", "1", ""}, {"B2", "", "", "1", "", "1", ""},
                      {"C3", "", "", "1", "0", "1", ""}});
        TfrmSottoscorta list(nullptr);
        list.show();
        QVERIFY(list.lines().isEmpty());
        QCOMPARE(m_seam->lastMessage().text, MsgArchiveAccess);
    }
};

QTEST_MAIN(TestTrovaMagazzino)
#include "tst_trovamagazzino.moc"
