#pragma once
// The header, item lines and header buttons of a priced document: the
// quote, the DDT and the invoice show the same fields in the same places
// and differ only in a few words and rules, which PricedDocument gathers.
// Each editor builds its tables from its own PricedDocument and hands them
// to the document editor.
#include "documenteditor.h"
#include "core/messages.h"
#include "core/provinces.h"

#include <array>

namespace motrivo {

// A quantity, discount or rate keeps the decimals it needs; a price shows two to four.
QString FigureLeave(const QString& text);
QString PriceLeave(const QString& text);

// What one priced document says in its own words.
struct PricedDocument {
    const char* numberCaption;   // txtNumFatt: "Preventivo n.", "DDT n.", "Proforma n."
    const char* numberRequired;  // the save's warnings for an empty number and an empty date
    const char* dateRequired;
    const char* totalCaption;    // txtTotFattura: "TOTALE PREVENTIVO:", "TOTALE DDT:", "TOTALE:"
    const char* settledCaption;  // chkSaldata: "In sospeso", "Consegnato", "Saldata"
    const char* settledHint;
    const char* customerHint;  // impCliente
    // The button beside txtRiferimenti that opens the dialog of the hidden
    // block (cmdDatiComputer "Dati veicolo", cmdDatiTrasporto "Dati
    // trasporto"); the section wires it to its own command.
    const char* blockButton;
    const char* blockCaption;
    const char* blockHint;
    int numberLength = 0;                // 0: the record field's width; the DDT's number takes 10
    KeyRule numberRule = KeyRule::None;  // the DDT's: Alphanumeric, upper-cased as typed
    TypingRules numberTyping = {};
    int dateLength = 0;  // the DDT's date takes 10
    KeyRule descriptionRule = KeyRule::Description;
    const char* customerCaption = "Cognome e nome o ragione sociale cliente:";
    const char* lineHint = "Importa i dati dell'articolo dal magazzino.";  // impMagNN
};

// The tables a priced document's DocumentConfig points at; the parts that
// never change are shared, the rest is built from its PricedDocument.
// Defined constexpr, so that an editor's static_assert can check them.
class PricedTables {
public:
    static constexpr int kLines = 30;

    constexpr explicit PricedTables(const PricedDocument& d)
        : m_fields{{
              Text("txtDitta", "Ditta emittente:"),
              Text("txtViaDitta", "Via e numero civico:"),
              Text("txtCapDitta", "CAP:"),
              Text("txtCittaDitta", "Città:"),
              Province("txtProvDitta", UpperOnKey | ClearListOnFocus),
              Code("txtIvaDitta", kVatNumber, {}, KeyRule::Digits, kVatDigits),
              Code("txtCodFiscDitta", kFiscalCode, UpperOnKey, KeyRule::None, kShownWhole),
              Text("txtLibero01", "Campo libero 1:"),
              Text("txtLibero02", "Campo libero 2:"),
              Text("txtCliente", d.customerCaption),
              Text("txtViaCliente", "Via e numero civico:"),
              Text("txtCapCliente", "CAP:"),
              Text("txtCittaCliente", "Città:"),
              Province("txtProvCliente", UpperOnKey | ClearListOnFocus | UpperOnLeave | TrimOnLeave),
              Code("txtIvaCliente", kVatNumber, {}, KeyRule::Digits, kVatDigits),
              Code("txtCodFiscCliente", kFiscalCode, UpperOnKey, KeyRule::None, kShownWhole),
              Text("txtRiferimenti", "Riferimenti:"),
              Text("txtNumFatt", d.numberCaption, d.numberTyping, d.numberRule, d.numberLength),
              Text("txtData", "Data emissione:", {}, KeyRule::None, d.dateLength),
              Text("txtPagamento", "Pagamento:"),
              Text("txtBanca", "Banca d'appoggio:"),
              Text("txtIban", "IBAN:", UpperOnKey),
              Text("txtNote", "NOTE:"),
              {.control = "txtPercIva", .caption = "IVA:", .rule = KeyRule::Amount,
               .limit = LengthLimit::WholeInsertions, .suffix = "%", .onLeave = FigureLeave},
              Total("txtTotImponibile", "Tot. imponibile:"),
              Total("txtTotImposta", "Tot. imposta:"),
              Total("txtTotIva", "Tot. IVA inclusa:"),
              Total("txtTotEsente", "Tot. esente:"),
              Total("txtTotFattura", d.totalCaption),
              {.control = "chkSaldata", .caption = d.settledCaption, .kind = FieldKind::Check, .hint = d.settledHint},
          }},
          // The description the widest, where a line's article is read;
          // quantity and discount centred, price and amount to the right.
          m_columns{{
              {.control = "txtQuant", .caption = "Quant.", .rule = KeyRule::Amount,
               .limit = LengthLimit::WholeInsertions, .onLeave = FigureLeave, .align = Qt::AlignCenter,
               .columnWidth = 54},
              {.control = "txtCodice", .caption = "Codice articolo:", .limit = LengthLimit::WholeInsertions,
               .columnWidth = 142},
              {.control = "txtDesc", .caption = "Descrizione:", .rule = d.descriptionRule,
               .limit = LengthLimit::WholeInsertions, .columnWidth = 300},
              {.control = "txtPrezzo", .caption = "Prezzo:", .rule = KeyRule::Amount,
               .limit = LengthLimit::WholeInsertions, .onLeave = PriceLeave, .align = Qt::AlignRight,
               .columnWidth = 108},
              {.control = "txtPercSconto", .caption = "% Sc.", .rule = KeyRule::Amount,
               .limit = LengthLimit::WholeInsertions, .onLeave = FigureLeave, .align = Qt::AlignCenter,
               .columnWidth = 54},
              {.control = "txtImporto", .caption = "Importo tot.", .kind = FieldKind::Label,
               .limit = LengthLimit::Unlimited, .align = Qt::AlignRight, .columnWidth = 100},
              {.control = "chkEs", .caption = "Es.", .kind = FieldKind::Check,
               .hint = "Contrassegna come articolo esente da IVA.", .columnWidth = 26},
          }},
          m_buttons{{
              {"btnCancDitta", "txtDitta", "cancella", nullptr, "Cancella i dati della Ditta emittente.",
               ButtonKind::Picture},
              {"btnLogo", "txtDitta", "logo_ditta", nullptr, "Carica il logo della Ditta emittente.",
               ButtonKind::Picture},
              {"btnIvaDitta", "txtIvaDitta", "controlla", nullptr, kCheckVat, ButtonKind::Picture},
              {"btnCodFiscDitta", "txtCodFiscDitta", "controlla", nullptr, kCheckCode, ButtonKind::Picture},
              {"impCliente", "txtCliente", "clienti", nullptr, d.customerHint, ButtonKind::Picture},
              {"btnIvaCliente", "txtIvaCliente", "controlla", nullptr, kCheckVat, ButtonKind::Picture},
              {"btnCodFiscCliente", "txtCodFiscCliente", "controlla", nullptr, kCheckCode, ButtonKind::Picture},
              {d.blockButton, "txtRiferimenti", "", d.blockCaption, d.blockHint},
              {"impOggi", "txtData", "calendario", nullptr, "Inserisci la data corrente.", ButtonKind::Picture},
              {"cmdCalcola", "txtTotFattura", "", "Calcola", "Effettua il calcolo dei totali."},
          }},
          m_tabOrder{{
              "txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
              "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtCliente", "txtViaCliente", "txtCapCliente",
              "txtCittaCliente", "txtProvCliente", "txtIvaCliente", "txtCodFiscCliente", "txtRiferimenti",
              d.blockButton, "txtNumFatt", "txtData", "txtPagamento", "txtBanca", "txtIban", "txtPercIva",
              "cmdCalcola", "txtNote", "chkSaldata",
          }},
          m_required{{
              {"txtCliente", kMsgCustomerRequired},
              {"txtNumFatt", d.numberRequired},
              {"txtData", d.dateRequired},
          }},
          m_lines{.panel = "panArticoli", .count = kLines, .columns = m_columns,
                  .button = {"impMag", "magazzino", nullptr, d.lineHint}, .perPage = 5,
                  .nextHint = "Visualizza i prossimi cinque articoli.",
                  .backHint = "Visualizza i cinque articoli precedenti.", .row = 1, .shape = "shpSezione01",
                  .numberWidth = 30, .pictureSize = 22, .pitch = 32}
    {
    }
    PricedTables(const PricedTables&) = delete;  // the spans point into it

    // For a static_assert next to the editor's tables: every header field,
    // required field and line column names a field of the record.
    template <std::size_t N>
    constexpr bool namesFieldsOf(const std::array<FieldSpec, N>& layout) const
    {
        return DocumentNamesFields(fields(), required(), m_lines.columns, kLines, layout);
    }

    // The header in the order of the Enter ring: issuer, customer,
    // references, number, date, terms, note and back to the issuer; the VAT
    // rate stands outside it (aside).
    constexpr std::span<const EditorField> fields() const { return m_fields; }
    constexpr std::span<const EditorButton> buttons() const { return m_buttons; }
    constexpr std::span<const char* const> tabOrder() const { return m_tabOrder; }
    // In the order the save tests them.
    constexpr std::span<const RequiredField> required() const { return m_required; }
    constexpr const ItemLines& lines() const { return m_lines; }
    // The toolbar of every priced document from its eleven pictures: new,
    // save, search and list; preview, print and PDF; the arrows; numbering
    // and export; help and exit.
    static constexpr std::array<ToolGroup, 5> toolbar(std::span<const PictureCommand, 11> pictures)
    {
        return {{{"shpNuovo", pictures.subspan(0, 4)},
                 {"shpStampa", pictures.subspan(4, 3)},
                 {"shpRecord"},
                 {"shpNumerazione", pictures.subspan(7, 2)},
                 {"shpEsci", pictures.subspan(9, 2)}}};
    }
    // The editor's configuration with what every priced document shares
    // filled in from these tables: header, sections, buttons, stamps, Tab
    // order, required fields and lines, the Enter aside, the fields a blank
    // document keeps, number and date, the start label, the first focus,
    // the calculation, the issuer block and the panel.
    DocumentConfig configure(DocumentConfig own) const;
    static std::span<const DocumentSection> sections();
    static std::span<const EnterAside> aside();
    static std::span<const Stamp> stamps();
    // The issuer and the terms carry over from one document to the next.
    static std::span<const char* const> kept();

private:
    static constexpr TypingRule UpperOnKey = TypingRule::UpperOnKey;
    static constexpr TypingRule UpperOnLeave = TypingRule::UpperOnLeave;
    static constexpr TypingRule TrimOnLeave = TypingRule::TrimOnLeave;
    static constexpr TypingRule ClearListOnFocus = TypingRule::ClearListOnFocus;
    static constexpr const char* kVatNumber = "Partita IVA:";
    static constexpr const char* kFiscalCode = "Codice fiscale:";
    static constexpr int kVatDigits = 11;
    static constexpr const char* kCheckVat = "Controlla il numero di partita IVA.";
    static constexpr const char* kCheckCode = "Controlla il codice fiscale.";

    // Typing or pasting stops short of the field's width, and text the
    // program writes (a picker, a normalised price) stays whole until the
    // save cuts it.
    static constexpr EditorField Text(const char* control, const char* caption, TypingRules typing = {},
                                      KeyRule rule = KeyRule::None, int length = 0)
    {
        return {.control = control, .caption = caption, .rule = rule, .typing = typing,
                .limit = LengthLimit::WholeInsertions, .length = length};
    }
    // A VAT number or a fiscal code in a field of 30: wide enough for the
    // whole of one.
    static constexpr EditorField Code(const char* control, const char* caption, TypingRules typing, KeyRule rule,
                                      int shown)
    {
        EditorField f = Text(control, caption, typing, rule);
        f.shownWhole = shown;
        return f;
    }
    static constexpr EditorField Province(const char* control, TypingRules typing)
    {
        return {.control = control, .caption = "Prov.", .kind = FieldKind::Combo, .typing = typing,
                .limit = LengthLimit::WholeInsertions, .items = ProvinceCodes};
    }
    // A line amount or a total: only the calculation and a loaded document write it.
    static constexpr EditorField Total(const char* control, const char* caption)
    {
        return {.control = control, .caption = caption, .kind = FieldKind::Label, .limit = LengthLimit::Unlimited};
    }

    std::array<EditorField, 30> m_fields;
    std::array<EditorField, 7> m_columns;
    std::array<EditorButton, 10> m_buttons;
    std::array<const char*, 27> m_tabOrder;
    std::array<RequiredField, 3> m_required;
    ItemLines m_lines;
};

}  // namespace motrivo
