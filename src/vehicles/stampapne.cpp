/*
 * Lays out the two tyre prints in millimetres and says how each named memo is filled from the
 * editor's controls. SchedaPneumatico and EtichettaPneumatico append text, picture, line and box
 * objects to a ReportTemplate through the small Add helpers. ReceiptRows and LabelRows give the
 * matching DocumentFillTable rows. A memo and its fill row meet only by name, so renaming one side
 * alone leaves that memo unfilled. Each dialog pairs one DocumentPrintConfig with a template built
 * afresh in its constructor.
 */
#include "stampapne.h"

#include "ui/companylogo.h"

namespace motrivo {

namespace {

// Fill colour of the three status memos beside the logo and of the storage location box.
const QColor kBeige(0xF5, 0xF5, 0xDC);

// A value memo in its bordered box, with its caption just above it; the
// positions are millimetres from the top left of the printable area.
struct CaptionedBox {
    // Static text printed above the box, as an object with an empty name.
    const char* caption;
    // Object name of the value box, which is also its placeholder text and the key its fill row
    // must use.
    const char* memo;
    // The left edge is shared by caption and box; y is the caption's top, and the box starts
    // captionHeight lower.
    double x;
    double y;
    // Shared by the caption and its box.
    double width;
};

// The sizes of one template's captions and boxes.
struct BoxLook {
    // Font size of the captions; captionHeight is both their height in millimetres and the box's
    // offset below y.
    double captionPoints;
    double captionHeight;
    // Font size inside the boxes, whose height is boxHeight millimetres.
    double valuePoints;
    double boxHeight;
};

// A receipt row takes 4.5 + 7 = 11.5 mm, and rows 14 mm apart (y 61, 75, 89) leave 2.5 mm between
// them. A label row takes 3.2 + 5.6 = 8.8 mm, in rows 10.6 mm apart (10, 20.6, 31.8, 42.4), and
// ends at 51.2 inside the 54 mm tag.
constexpr BoxLook kReceiptLook{9, 4.5, 9, 7};
constexpr BoxLook kLabelLook{7, 3.2, 9, 5.6};

// Text is left-aligned and vertically centred unless told otherwise; fill stays a
// default-constructed QColor when none is given.
TextStyle Style(double points, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, const QColor& fill = {})
{
    TextStyle s;
    s.pointSize = points;
    s.alignment = alignment;
    s.fill = fill;
    return s;
}

// Every bordered object passes through here: the text object is built, then given a black frame,
// then appended.
void AddFramed(ReportTemplate& t, const QString& name, const QRectF& rect, const QString& text, const TextStyle& style)
{
    ReportObject o = ReportObject::Text(name, rect, text, style);
    o.frame = Qt::black;
    t.objects.append(o);
}

// A bordered memo showing its own name until it is filled.
void AddValue(ReportTemplate& t, const char* memo, const QRectF& rect, const TextStyle& style)
{
    AddFramed(t, QLatin1String(memo), rect, QLatin1String(memo), style);
}

// Each box becomes two objects in array order: its caption, then its framed value. For txtCodFisc
// at (1, 75) with width 92 on the receipt, the caption covers x 1..93 and y 75..79.5, and the
// value covers y 79.5..86.5.
void AddBoxes(ReportTemplate& t, std::span<const CaptionedBox> boxes, const BoxLook& look)
{
    for (const CaptionedBox& b : boxes) {
        const QPointF at(b.x, b.y);
        t.objects.append(ReportObject::Text(QString(), QRectF(at, QSizeF(b.width, look.captionHeight)),
                                            QString::fromUtf8(b.caption), Style(look.captionPoints)));
        AddValue(t, b.memo, QRectF(at + QPointF(0, look.captionHeight), QSizeF(b.width, look.boxHeight)),
                 Style(look.valuePoints));
    }
}

// A lavender band with its text centred; named when the fill writes it.
void AddBand(ReportTemplate& t, const QRectF& rect, const char* name, const char* text, double points)
{
    // An empty name leaves the band a plain heading that no fill row can reach.
    AddFramed(t, QLatin1String(name), rect, QString::fromUtf8(text),
              Style(points, Qt::AlignCenter, ColourOf(BarColour::Lavender)));
}

// Full-width boxes span x 1..189, and halves span 1..93 and 97..189 with a 4 mm gutter; quarters
// split each half again and end at 93 and 189. The rows at y 89 and 171 end at 100.5 and 182.5,
// which leaves room for the bands at 106 and 188.
constexpr CaptionedBox ReceiptBoxes[] = {
    {"COGNOME E NOME CLIENTE:", "txtProprietario", 1, 61, 188},
    {"CODICE FISCALE:", "txtCodFisc", 1, 75, 92},
    {"TELEFONO PREFERENZIALE:", "txtRecapito", 97, 75, 92},
    {"NOTE:", "txtNote", 1, 89, 188},
    {"MARCA:", "txtMarca", 1, 115, 92},
    {"MODELLO:", "txtModello", 97, 115, 92},
    {"STAGIONALITA':", "txtStagionalita", 1, 129, 49},
    {"DOT:", "txtDOT", 53, 129, 40},
    {"POSIZIONE SUL VEICOLO:", "txtPosizione", 97, 129, 92},
    {"CONSUMO:", "txtConsumo", 1, 143, 49},
    {"ADERENZA:", "txtAderenza", 53, 143, 40},
    {"RUMOROSITA':", "txtRumore", 97, 143, 44},
    {"ONDE NERE:", "txtOnde", 144, 143, 45},
    {"MISURE:", "txtMisure", 1, 157, 92},
    {"BATTISTRADA (mm):", "txtBattistrada", 97, 157, 44},
    {"CERCHIO:", "txtCerchio", 144, 157, 45},
    {"SEZIONE:", "txtSezione", 1, 171, 49},
    {"SERIE:", "txtSerie", 53, 171, 40},
    {"CARICO:", "txtCarico", 97, 171, 44},
    {"VELOCITA':", "txtVelocita", 144, 171, 45},
    {"TIPO VEICOLO:", "txtTipoVeicolo", 1, 198, 92},
    {"MARCA E MODELLO:", "txtMarcaVeicolo", 97, 198, 92},
    {"IMMATRICOLAZIONE:", "txtImmatricolazione", 1, 212, 46},
    {"TELAIO N.", "txtTelaio", 50, 212, 43},
    {"ALIMENTAZIONE:", "txtAlimentazione", 97, 212, 44},
    {"TARGA:", "txtTarga", 144, 212, 45},
};

// Next intervention, its kind and where the tyre is, beside the logo.
constexpr std::pair<const char*, double> ReceiptStatus[] = {{"txtDataSca", 10}, {"txtTipoInt", 21},
                                                             {"txtDeposito", 41}};

// Everything sits inside the 86 x 54 mm tag: the left column runs from x 2 to 54 (or 44), the
// right column ends at 84 or 83.6, and the first row starts below the make band, which ends at
// 7.8.
constexpr CaptionedBox LabelBoxes[] = {
    {"MISURE", "txtMisure", 2, 10, 42},
    {"POSIZIONE SUL VEICOLO", "txtPosizione", 46, 10, 38},
    {"CLIENTE", "txtProprietario", 2, 20.6, 52},
    {"TELEFONO", "txtRecapito", 56, 20.6, 27.6},
    {"VEICOLO", "txtMarcaVeicolo", 2, 31.8, 52},
    {"TARGA", "txtTarga", 56, 31.8, 27.6},
    {"PROSSIMO INTERVENTO", "txtTipoInt", 2, 42.4, 52},
    {"PREVISTO IN DATA", "txtDataSca", 56, 42.4, 27.6},
};

// Printed framed and centred across the foot of the receipt, from y 266 to 272.
const QString kPrivacy = QStringLiteral("I dati del Cliente saranno trattati nel rispetto della normativa vigente sulla "
                                        "privacy e non saranno forniti a terzi.");

// The plain values of the receipt, each the trimmed text of the editor's
// control of the same name.
constexpr const char* ReceiptValues[] = {
    "txtProprietario", "txtCodFisc", "txtRecapito", "txtNote", "txtMarca", "txtModello", "txtStagionalita",
    "txtDOT", "txtPosizione", "txtConsumo", "txtAderenza", "txtRumore", "txtOnde", "txtMisure",
    "txtBattistrada", "txtCerchio", "txtSezione", "txtSerie", "txtCarico", "txtVelocita", "txtTipoVeicolo",
    "txtMarcaVeicolo", "txtImmatricolazione", "txtTelaio", "txtAlimentazione", "txtTarga", "txtUbicazione",
};
// txtMarca is absent here because LabelRows gives it its own row that joins make and model.
constexpr const char* LabelValues[] = {
    "txtDataSca", "txtTipoInt", "txtProprietario", "txtRecapito", "txtPosizione", "txtMisure", "txtMarcaVeicolo",
    "txtTarga",
};

// The three status rows put a fixed label before their value; txtDeposito takes one of two texts
// through FlagOf on chkDeposito. The plain values follow, then the print moment.
std::vector<DocumentFill> ReceiptRows()
{
    std::vector<DocumentFill> rows{
        {"txtDataSca", {Lit("Data prossimo intervento:  "), Ctl("txtDataSca")}},
        {"txtTipoInt", {Lit("Tipo intervento:  "), Ctl("txtTipoInt")}},
        {"txtDeposito",
         {Lit("Stato attuale:  "), FlagOf("chkDeposito", "Pneumatico in deposito", "Pneumatico montato su veicolo")}},
    };
    // The list includes txtUbicazione, whose box SchedaPneumatico adds separately from
    // ReceiptBoxes.
    for (const char* control : ReceiptValues)
        rows.push_back({control, {Ctl(control)}});
    // Fills the txtOraStampa memo that SchedaPneumatico names for this row.
    rows.push_back({"txtOraStampa", {MomentOf("Stampato e sottoscritto in data ")}});
    return rows;
}

std::vector<DocumentFill> LabelRows()
{
    // A tyre without model shows its make and one blank.
    std::vector<DocumentFill> rows{{"txtMarca", {Ctl("txtMarca"), Lit(" "), Ctl("txtModello")}}};
    // The other label memos, each filled by Ctl on the control of the same name.
    for (const char* control : LabelValues)
        rows.push_back({control, {Ctl(control)}});
    return rows;
}

// The receipt dialog's setup: form name, caption, print-only output and the receipt fill table.
const DocumentPrintConfig StampaPne{"frmStampaPne", " Stampa scheda pneumatico", ReportOutput::Print,
                                    TyreReceiptFill};
// The label carries no logo.
const DocumentPrintConfig StampaEtichettaPne{"frmStampaEtichettaPne", " Stampa etichetta pneumatico",
                                             ReportOutput::Print, TyreLabelFill, nullptr, false};

}  // namespace

// Built from ReceiptRows when the program's statics are initialized.
const DocumentFillTable TyreReceiptFill{.head = ReceiptRows()};
const DocumentFillTable TyreLabelFill{.head = LabelRows()};

// Objects are appended top to bottom: the title band at y 1..7.8, the logo at y 10..49 on the
// left, status memos at x 83 with tops 10, 21 and 41, rules at 52 and 58 around the print moment,
// the captioned boxes from 61, three section bands, the location box, the signatures, and the
// privacy note ending at 272.
ReportTemplate SchedaPneumatico()
{
    ReportTemplate t;
    t.name = QStringLiteral("Scheda Pneumatico");
    AddBand(t, QRectF(1, 1, 188, 6.8), "txtTipoDocumento", "RICEVUTA DEPOSITO / MONTAGGIO PNEUMATICO", 11);
    t.objects.append(ReportObject::Picture(QStringLiteral("imgLogo"), QRectF(2, 10, 79, 39), DefaultLogo()));
    for (const auto& [memo, y] : ReceiptStatus)
        AddValue(t, memo, QRectF(83, y, 106, 8), Style(9, Qt::AlignLeft | Qt::AlignVCenter, kBeige));
    t.objects.append(ReportObject::Line(QString(), QPointF(1, 52), QPointF(189, 52)));
    // Named so that its fill row can replace the placeholder text.
    t.objects.append(ReportObject::Text(QStringLiteral("txtOraStampa"), QRectF(1, 52.5, 188, 5),
                                        QStringLiteral("Stampato e sottoscritto in data [DATE] alle ore [TIME]"),
                                        Style(9, Qt::AlignCenter)));
    t.objects.append(ReportObject::Line(QString(), QPointF(1, 58), QPointF(189, 58)));
    AddBoxes(t, ReceiptBoxes, kReceiptLook);
    AddBand(t, QRectF(1, 106, 188, 6.8), "", "DATI PNEUMATICO", 9);
    AddBand(t, QRectF(1, 188, 188, 6.8), "", "DATI VEICOLO", 9);
    AddBand(t, QRectF(1, 229, 188, 6.8), "", "UBICAZIONE PNEUMATICO IN MAGAZZINO:", 9);
    AddValue(t, "txtUbicazione", QRectF(1, 235.8, 188, 6), Style(8, Qt::AlignCenter, kBeige));
    // Each signature column is 80 mm wide (x 4..84 and 106..186), with 19 mm between the caption
    // top at 243 and the signing line at 262.
    const std::pair<const char*, double> Signatures[] = {{"FIRMA DEL CLIENTE:", 4}, {"FIRMA DEL GOMMISTA:", 106}};
    for (const auto& [caption, x] : Signatures) {
        t.objects.append(ReportObject::Text(QString(), QRectF(x, 243, 80, 5), QString::fromUtf8(caption), Style(9)));
        t.objects.append(ReportObject::Line(QString(), QPointF(x, 262), QPointF(x + 80, 262)));
    }
    AddFramed(t, QStringLiteral("titPrivacy"), QRectF(1, 266, 188, 6), kPrivacy, Style(8, Qt::AlignCenter));
    return t;
}

ReportTemplate EtichettaPneumatico()
{
    ReportTemplate t;
    t.name = QStringLiteral("Etichetta Pneumatico");
    // The tag to cut out, at the corner of the printable area.
    t.objects.append(ReportObject::Box(QStringLiteral("shpEtichetta"), QRectF(0, 0, 86, 54), Qt::black, Qt::white));
    // Named txtMarca to match the fill row that joins make and model, and it shows that name until
    // it is filled.
    AddBand(t, QRectF(1, 1, 84, 6.8), "txtMarca", "txtMarca", 9);
    AddBoxes(t, LabelBoxes, kLabelLook);
    return t;
}

// Each dialog gets a freshly built template.
TfrmStampaPne::TfrmStampaPne(QWidget* editor) : DocumentPrintDialog(editor, StampaPne, SchedaPneumatico()) {}

TfrmStampaEtichettaPne::TfrmStampaEtichettaPne(QWidget* editor)
    : DocumentPrintDialog(editor, StampaEtichettaPne, EtichettaPneumatico())
{
}

}  // namespace motrivo
