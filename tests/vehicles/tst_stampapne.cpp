// The tyre receipt and label as the user meets them: the page models with
// every memo's text, the logo and its stand-in, the label's frame, what
// lands on paper, and the dialogs closing after Stampa whatever the answer.
#include "fixtures.h"
#include "printingseam.h"
#include "printsession.h"

#include "ui/companylogo.h"
#include "ui/controls.h"
#include "ui/registry.h"
#include "vehicles/depositopne.h"
#include "vehicles/stampapne.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QTest>


using namespace motrivo;
using namespace motrivo::test;

namespace {

// The editor's fields as a user leaves them, not saved: each holds its own
// name without the prefix, between blanks.
const QStringList kFields = {
    "txtMarca",  "txtModello",  "txtStagionalita", "txtConsumo",  "txtAderenza",    "txtRumore",
    "txtOnde",   "txtPosizione", "txtMisure",      "txtBattistrada", "txtCerchio",   "txtUbicazione",
    "txtDOT",    "txtSezione",  "txtSerie",        "txtCarico",   "txtVelocita",    "txtDataSca",
    "txtPreavviso", "txtTipoInt", "txtTipoVeicolo", "txtMarcaVeicolo", "txtTelaio", "txtImmatricolazione",
    "txtAlimentazione", "txtTarga", "txtProprietario", "txtCodFisc", "txtRecapito", "txtNote",
};

// Opens the tyre editor TfrmDepositoPne through its factory, fixes the seam's clock and fills
// every field in kFields, so each case starts from the same unsaved screen.
class Session : public DocumentPrintSession {
public:
    Session() : DocumentPrintSession("TfrmDepositoPne", [] { return new TfrmDepositoPne; })
    {
        // A fixed clock makes the printed time line deterministic; this is the moment kPrinted
        // spells out, with hours and seconds zero-padded.
        seam()->clock = QDateTime(QDate(2026, 12, 12), QTime(9, 30, 5));
        // Each field gets two blanks, its name without txt, and one blank, e.g. txtMarca holds '
        // Marca '. The expectations below therefore also prove that the reports trim.
        for (const QString& c : kFields)
            set(c, "  " + c.mid(3) + " ");
    }

    void set(const QString& control, const QString& text) { SetControlText(editor(), control, text); }
    // Ticks or clears the storage box, which decides the receipt's state line.
    void tick(bool ticked) { ControlAs<QCheckBox>(editor(), "chkDeposito")->setChecked(ticked); }
};

const QString kPrinted = QStringLiteral("Stampato e sottoscritto in data 12/12/2026 alle ore 09:30:05");

}  // namespace

class TestStampaPne : public QObject {
    Q_OBJECT

private slots:
    // Emptying the window registry after each case keeps an editor from one case out of the next.
    void cleanup() { windows().clear(); }

    // Ticked storage with a date gives the in-store line. Unticked with no date gives the mounted
    // line, plus a date line that ends after its two blanks.
    void receipt_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("dateLine");
        QTest::addColumn<QString>("state");
        QTest::newRow("in store") << true << "15/03/2027" << "Data prossimo intervento:  15/03/2027"
                                  << "Stato attuale:  Pneumatico in deposito";
        QTest::newRow("mounted, no date") << false << "" << "Data prossimo intervento:  "
                                          << "Stato attuale:  Pneumatico montato su veicolo";
    }

    // Every memo of the receipt from the screen as it stands.
    void receipt()
    {
        QFETCH(bool, stored);
        QFETCH(QString, date);
        QFETCH(QString, dateLine);
        QFETCH(QString, state);
        Session s;
        s.tick(stored);
        s.set("txtDataSca", date);
        // model builds the prepared report for the command without printing, so the memos can be
        // read one by one.
        const PreparedReport r = s.model("cmdStampa");
        QCOMPARE(r.pageCount(), 1);
        QCOMPARE(PreparedText(r, "txtDataSca"), dateLine);
        QCOMPARE(PreparedText(r, "txtTipoInt"), QStringLiteral("Tipo intervento:  TipoInt"));
        QCOMPARE(PreparedText(r, "txtDeposito"), state);
        QCOMPARE(PreparedText(r, "txtOraStampa"), kPrinted);
        QCOMPARE(PreparedText(r, "txtTipoDocumento"), QStringLiteral("RICEVUTA DEPOSITO / MONTAGGIO PNEUMATICO"));
        for (const QString& c : kFields) {
            // These three memos do not carry the bare field text: the date and the type get a
            // label prefix, and the notice days are checked separately below.
            if (c == "txtDataSca" || c == "txtTipoInt" || c == "txtPreavviso")
                continue;
            QCOMPARE(PreparedText(r, c), c.mid(3));
        }
        // The notice days are not on the receipt.
        QCOMPARE(PreparedText(r, "txtPreavviso"), QStringLiteral("<missing txtPreavviso>"));
    }

    // Positions in millimetres from the printable corner.
    void receiptPage()
    {
        Session s;
        const PreparedReport r = s.model("cmdStampa");
        // The receipt is a single portrait page with 10 mm margins on every side.
        const PreparedPage& page = r.pages.first();
        QCOMPARE(page.orientation, QPageLayout::Portrait);
        QCOMPARE(page.margins, QMarginsF(10, 10, 10, 10));
        QCOMPARE(page.find("imgLogo")->rect, QRectF(2, 10, 79, 39));
        QCOMPARE(page.find("txtTipoDocumento")->rect, QRectF(1, 1, 188, 6.8));
        const std::tuple<const char*, double, double, double> boxes[] = {
            {"txtDataSca", 83, 10, 106},      {"txtTipoInt", 83, 21, 106},     {"txtDeposito", 83, 41, 106},
            {"txtProprietario", 1, 61, 188},  {"txtRecapito", 97, 75, 92},     {"txtDOT", 53, 129, 40},
            {"txtOnde", 144, 143, 45},        {"txtTelaio", 50, 212, 43},      {"txtUbicazione", 1, 229, 188},
        };
        // Left edge and width must match exactly, but vertically each box need only lie in a 14 mm
        // band starting at its y, e.g. txtDOT anywhere between 129 and 143.
        for (const auto& [name, x, y, width] : boxes) {
            const QRectF rect = page.find(QLatin1String(name))->rect;
            QVERIFY2(qFuzzyCompare(rect.left(), x) && qFuzzyCompare(rect.width(), width), name);
            QVERIFY2(rect.top() >= y && rect.bottom() <= y + 14, name);
        }
        const PreparedObject* privacy = page.find("titPrivacy");
        QCOMPARE(privacy->text(), QStringLiteral("I dati del Cliente saranno trattati nel rispetto della normativa "
                                                 "vigente sulla privacy e non saranno forniti a terzi."));
        // The privacy note sits at 266 mm in 8 point, like the location memo and one point below
        // the 9-point field memos.
        QCOMPARE(privacy->rect.top(), 266.0);
        QCOMPARE(privacy->style.pointSize, 8.0);
        QCOMPARE(page.find("txtMarca")->style.pointSize, 9.0);
        QCOMPARE(page.find("txtUbicazione")->style.pointSize, 8.0);
    }

    // The label title is the make, one blank, then the trimmed model. A padded model gives both
    // words; an empty model leaves the make with its trailing blank.
    void label_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("title");
        QTest::newRow("make and model") << " Cinturato " << "Marca Cinturato";
        QTest::newRow("no model: the make and one blank") << "" << "Marca ";
    }

    void label()
    {
        QFETCH(QString, model);
        QFETCH(QString, title);
        Session s;
        s.set("txtModello", model);
        const PreparedReport r = s.model("cmdEtichetta");
        const PreparedPage& page = r.pages.first();
        QCOMPARE(PreparedText(r, "txtMarca"), title);
        const std::pair<const char*, const char*> values[] = {
            {"txtDataSca", "DataSca"},   {"txtTipoInt", "TipoInt"},   {"txtProprietario", "Proprietario"},
            {"txtRecapito", "Recapito"}, {"txtPosizione", "Posizione"}, {"txtMisure", "Misure"},
            {"txtMarcaVeicolo", "MarcaVeicolo"}, {"txtTarga", "Targa"},
        };
        for (const auto& [memo, text] : values)
            QCOMPARE(PreparedText(r, memo), QLatin1String(text));
        // The tag at the printable corner, everything inside it, no logo.
        QCOMPARE(page.find("shpEtichetta")->rect, QRectF(0, 0, 86, 54));
        QVERIFY(!page.find("imgLogo"));
        // Every object, not only the listed memos, must fit inside the 86 by 54 mm tag, so a new
        // memo placed outside fails here with its name and text.
        for (const PreparedObject& o : page.objects)
            QVERIFY2(QRectF(0, 0, 86, 54).contains(o.rect), qPrintable(o.name + ": " + o.text()));
        QCOMPARE(page.find("txtMarca")->rect, QRectF(1, 1, 84, 6.8));
        QCOMPARE(page.find("txtTarga")->rect.left(), 56.0);
    }

    // A company logo on the receipt, the stand-in when the file is missing
    // or broken, never a message; the label loads no logo at all.
    void logo_data() { AddLogoCases(); }

    // Each logo case installs a logo file through PlaceLogo, which returns the image the receipt
    // should show; comparing as RGB32 ignores the image format the report keeps. The label
    // dialog's logo must be DefaultLogo in every case, and no message may be raised even for a bad
    // file.
    void logo()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, own);
        Session s;
        const QImage expected = PlaceLogo(file, own);
        const QImage printed = s.model("cmdStampa").pages.first().find("imgLogo")->picture;
        QCOMPARE(printed.convertToFormat(QImage::Format_RGB32), expected);
        QImage labelLogo;
        s.open("cmdEtichetta", [&](DocumentPrintDialog* d) { labelLogo = d->logo(); });
        QCOMPARE(labelLogo, DefaultLogo());
        QVERIFY(s.seam()->messages.isEmpty());
    }

    // Each row names the command, the dialog caption with its leading blank, and the texts that
    // must appear on paper once blanks are collapsed.
    void printed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("receipt") << "cmdStampa" << " Stampa scheda pneumatico"
                                 << QStringList{"RICEVUTA DEPOSITO / MONTAGGIO PNEUMATICO",
                                                "Data prossimo intervento: DataSca",
                                                "Stato attuale: Pneumatico montato su veicolo",
                                                "COGNOME E NOME CLIENTE:", "Proprietario", "FIRMA DEL GOMMISTA:",
                                                "UBICAZIONE PNEUMATICO IN MAGAZZINO:", "Ubicazione",
                                                "Stampato e sottoscritto in data 12/12/2026 alle ore 09:30:05"};
        QTest::newRow("label") << "cmdEtichetta" << " Stampa etichetta pneumatico"
                               << QStringList{"Marca Modello", "MISURE", "Misure", "PREVISTO IN DATA", "DataSca",
                                              "PROSSIMO INTERVENTO", "TipoInt", "Targa"};
    }

    // Stampa goes through the print dialog and closes whatever the answer;
    // Annulla prints nothing.
    void printed()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QStringList, texts);
        Session s;
        QString shownCaption;
        // open returns the dialog's result. Pressing Annulla must give Rejected and leave no
        // output file at the seam's print path.
        QCOMPARE(s.open(command, [&](DocumentPrintDialog* d) {
            shownCaption = d->windowTitle();
            Click(d, "btnAnnulla");
        }), int(QDialog::Rejected));
        QCOMPARE(shownCaption, caption);
        QVERIFY(!QFileInfo::exists(s.seam()->printTo));

        // pdftotext gives two blanks between words as one.
        const QString paper = PrintedAfterCancel(s, command).simplified();
        for (const QString& t : texts)
            QVERIFY2(paper.contains(t), qPrintable(t + " in " + paper));
        QVERIFY(!paper.contains("Stampa eseguita"));
        // The two Stampa went through the print dialog, nothing else was asked.
        QCOMPARE(s.seam()->messages.size(), 2);
        // Both recorded messages must be print dialogs, so an extra confirmation or error box
        // fails either the count or this kind check.
        for (const RecordingSeam::Message& m : s.seam()->messages)
            QCOMPARE(m.kind, MessageKind::PrintDialog);
    }
};

QTEST_MAIN(TestStampaPne)
#include "tst_stampapne.moc"
