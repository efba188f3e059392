#pragma once
// The equipment search and what the three inspection and value lists share
// with it: the list line and the pick that loads a record into the
// equipment editor.
#include "designs/listwindow.h"

#include <array>

namespace motrivo {

// Code, make and model, next inspection, assistance telephone, then the
// notes: so the lists are in order of code.
inline constexpr std::array<LinePart, 10> EquipmentLine = {
    LineLabel("Cod. "),        LineColumn("Codice", 25),  LineLabel("  "),       LineColumn("Marca", 30),
    LineLabel("  Scad. "),     LineColumn("DataSca", 10), LineLabel("  Tel. ass. "), LineColumn("TelAss", 15),
    LineLabel(" Note: "),      LineTail("Note"),
};

// A list of equipment records that fills itself when shown, each line
// loading its record into TfrmAttrezzature: " " + title is the caption, the
// title is its print's.
ListConfig EquipmentList(const char* formName, const QString& title, std::span<const LinePart> line,
                         std::function<bool(const Record&)> filter);

class TfrmTrovaAttrezzature : public ListWindow {
    Q_OBJECT
public:
    explicit TfrmTrovaAttrezzature(QWidget* owner);
    static const ListConfig& Config();
};

// The editor's cmdTrova, caller tag "attrezzature".
void OpenTrovaAttrezzature(QWidget* owner, const QString& callerTag);

}  // namespace motrivo
