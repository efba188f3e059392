// The DDT's own export cases on hand-made year archives: the columns the
// grid lets the user edit, "Città" twice in "DDT.xls", and one file for every
// year. What the DDT's lists share with the other documents' is checked in
// documents/tst_documentlists.
#include "editorlists.h"
#include "fixtures.h"
#include "pricedlisttests.h"

#include "ui/controls.h"
#include "designs/exportwindow.h"

#include <QTest>

using namespace motrivo;
using namespace motrivo::test;

class TestDdtLists : public QObject {
    Q_OBJECT

private slots:
    // The grid keeps column 19 for reading and lets column 20 be edited; the
    // file names two columns "Città".
    void exportColumns()
    {
        ListedSession s(TransportList());
        s.write({s.record("1", "Rossi", "No")});
        bool readOnly19 = false;
        bool editable20 = false;
        const QByteArray bytes = s.lists().exported(QStringLiteral("DDT.xls"), {MsgAnswer::Yes, MsgAnswer::No},
                                                    [&](TfrmExport* w) {
            readOnly19 = !(w->model()->flags(w->model()->index(0, 19)) & Qt::ItemIsEditable);
            editable20 = bool(w->model()->flags(w->model()->index(0, 20)) & Qt::ItemIsEditable);
        });
        QVERIFY(readOnly19);
        QVERIFY(editable20);
        QCOMPARE(bytes.count(">Citt\xE0<"), 2);
    }

    // One file for every year: the second export leaves the second year alone.
    void exportTwoYears()
    {
        ListedSession s(TransportList());
        const QString first = s.path(QStringLiteral("2024.ddt"));
        WriteFile(first, s.record("1", "Anno Primo", "No"));
        s.write({s.record("1", "Anno Secondo", "No")});
        SetControlText(s.editor(), "lblFile", first);
        QVERIFY(s.lists().exported(QStringLiteral("DDT.xls")).contains("Anno Primo"));
        SetControlText(s.editor(), "lblFile", s.archive());
        const QByteArray second = s.lists().exported(QStringLiteral("DDT.xls"));
        QVERIFY(second.contains("Anno Secondo"));
        QVERIFY(!second.contains("Anno Primo"));
    }
};

QTEST_MAIN(TestDdtLists)
#include "tst_ddtlists.moc"
