// The job card's own picks on hand-made year archives: a full card lands
// in every control of the editor, and of two equal lines the one clicked
// loads. What the job card's lists share with the documents' is checked in
// documents/tst_documentlists.
#include "editorlists.h"
#include "listsession.h"
#include "pricedlisttests.h"

#include "ui/controls.h"
#include "designs/listwindow.h"
#include "core/schedalavoro.h"

#include <QCheckBox>
#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

namespace {

// The control of the editor that shows a field of the card.
QString ControlOf(const QString& field)
{
    if (field == "Garanzia" || field == "Riconsegnato" || field.startsWith("Es"))
        return QStringLiteral("chk") + field;
    if (field.startsWith("File") || (field.startsWith("Desc") && !field.startsWith("Descrizione")))
        return QStringLiteral("lbl") + field;
    return QStringLiteral("txt") + field;
}

}  // namespace

class TestLavoroLists : public QObject {
    Q_OBJECT

private slots:
    // Every field of the card lands in its control, the item lines and the
    // attachments included, with the record number.
    void fullCardIntoEveryControl()
    {
        ListedSession s(JobCardList());
        FieldTexts fields;
        for (const Field& f : TSchedaLavoro().fields())
            fields += std::pair<QString, QString>(f.name, f.name.left(f.width));
        for (const char* flag : {"Garanzia", "Riconsegnato", "Es07"})
            fields += std::pair<QString, QString>(flag, kYes);
        fields += FieldTexts{{"Cliente", "Bianchi Anna Maria Clotilde Ferraresi"}, {"Riconsegnato", "No"}};
        s.write({s.record("1", "Primo", kYes), EncodedRecord(TSchedaLavoro(), fields)});
        ControlAs<QCheckBox>(s.editor(), "chkEs08")->setChecked(true);
        s.lists().list([](ListWindow* w) {
            QCOMPARE(w->lines().size(), 1);
            DoubleClickRow(w, 0);
        });
        QCOMPARE(s.text("lblPosizione"), QStringLiteral("2"));
        for (const Field& f : TSchedaLavoro().fields()) {
            const QString control = ControlOf(f.name);
            QWidget* w = s.editor()->findChild<QWidget*>(control);
            QVERIFY2(w, qPrintable(control));
            if (auto* box = qobject_cast<QCheckBox*>(w)) {
                // "Sì" ticks, "No" unticks, anything else unticks too.
                const bool ticked = f.name == "Garanzia" || f.name == "Es07";
                QVERIFY2(box->isChecked() == ticked, qPrintable(control));
            } else {
                const QString expected = f.name == "Cliente" ? "Bianchi Anna Maria Clotilde Ferraresi"
                                                             : f.name.left(f.width);
                QCOMPARE(s.text(control), expected);
            }
        }
    }

    // Equal lines: the double click loads the card of the line clicked.
    void identicalLinesLoadTheClickedOne_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 0;
        QTest::newRow("second") << 1;
    }

    void identicalLinesLoadTheClickedOne()
    {
        QFETCH(int, row);
        ListedSession s(JobCardList());
        s.write({s.record("7", "Rossi", "No", {{"Lavori", "primo"}}), s.record("7", "Rossi", "No", {{"Lavori", "secondo"}})});
        s.lists().search({}, [row](ListWindow* w) {
            QCOMPARE(w->lines()[0], w->lines()[1]);
            DoubleClickRow(w, row);
        });
        QCOMPARE(s.text("lblPosizione"), QString::number(row + 1));
        QCOMPARE(s.text("txtLavori"), row == 0 ? QStringLiteral("primo") : QStringLiteral("secondo"));
    }
};

QTEST_MAIN(TestLavoroLists)
#include "tst_lavorolists.moc"
