/*
 * Configures the equipment search and provides EquipmentList, the builder that the inspection and
 * value lists use. Both kinds of window read the equipment archive with its record layout. The
 * search adds ten criteria and a count line, and its pick goes to the equipment editor under the
 * caller tag "attrezzature". Lists built by EquipmentList take a per-record filter and use the
 * untagged target instead.
 */
#include "trovaattrezzature.h"

#include "core/schedaattrezzatura.h"

#include "ui/windownames.h"

namespace motrivo {
namespace {

// Each pair is a record field and its caption; the Marca field is captioned for both make and
// model.
const CriterionSpec SearchCriteria[] = {
    {"Codice", "Codice attrezzatura:"},
    {"Tipologia", "Tipologia:"},
    {"Marca", "Marca e modello:"},
    {"Descrizione", "Descrizione:"},
    {"Matricola", "Matricola n."},
    {"Persona", "Persona di contatto:"},
    {"Ditta", "Ditta fornitrice:"},
    {"Titolare", "Titolare o responsabile:"},
    {"Documento", "Documento di acquisto:"},
    {"Note", "Note:"},
};

const PickTarget SearchTargets[] = {{"attrezzature", kTfrmAttrezzature, {}, true}};
// The lists have no caller tag: their pick always goes to the editor.
const PickTarget EditorTargets[] = {{"", kTfrmAttrezzature, {}, true}};

}  // namespace

// The caption gets a leading space and the print title keeps the bare title: "Riepilogo revisioni
// scadute" becomes the caption " Riepilogo revisioni scadute".
ListConfig EquipmentList(const char* formName, const QString& title, std::span<const LinePart> line,
                         std::function<bool(const Record&)> filter)
{
    return ListConfig{
        .formName = QLatin1String(formName),
        .caption = QStringLiteral(" ") + title,
        .fileName = QLatin1String(AttrezzatureArchive),
        .layout = &TSchedaAttrezzatura(),
        .line = line,
        .printTitle = title,
        .filter = std::move(filter),
        .targets = EditorTargets,
    };
}

const ListConfig& TfrmTrovaAttrezzature::Config()
{
    // Built on the first call and shared by every search window afterwards.
    static const ListConfig config{
        .formName = QStringLiteral("frmTrovaAttrezzature"),
        .caption = QStringLiteral(" Trova attrezzature in inventario"),
        .fileName = QLatin1String(AttrezzatureArchive),
        .layout = &TSchedaAttrezzatura(),
        .criteria = SearchCriteria,
        .line = EquipmentLine,
        .countPrefix = QStringLiteral("Il presente riepilogo contiene "),
        .printTitle = QStringLiteral("Riepilogo attrezzature in inventario"),
        .targets = SearchTargets,
    };
    return config;
}

TfrmTrovaAttrezzature::TfrmTrovaAttrezzature(QWidget* owner)
    : ListWindow(Config(), owner)
{
}

// The caller tag is passed on so that a pick matches the "attrezzature" target.
void OpenTrovaAttrezzature(QWidget* owner, const QString& callerTag)
{
    OpenListWindow<TfrmTrovaAttrezzature>(owner, callerTag);
}

}  // namespace motrivo
