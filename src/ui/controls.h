#pragma once
// Windows are read and written through their controls' names, as the
// dialogs and pickers of every section do. A field named "Cognome" lives in
// the control txtCognome, chkCognome, lblCognome or memCognome.
#include "core/record.h"

#include <QString>
#include <QVector>
#include <QWidget>

class QCheckBox;

namespace motrivo {

// The named descendant of window, or nullptr.
QWidget* Control(const QWidget* window, const QString& name);
template <class T>
T* ControlAs(const QWidget* window, const QString& name) { return qobject_cast<T*>(Control(window, name)); }

// Text of an edit, combo edit, label, memo or button; empty when missing.
QString ControlText(const QWidget* window, const QString& name);
// Sets the text of an edit, combo edit (its text only), label, memo or button.
// Returns false when the window has no such control.
bool SetControlText(QWidget* window, const QString& name, const QString& text);
QString WidgetText(const QWidget* control);
void SetWidgetText(QWidget* control, const QString& text);

// Yes/No flags: "Sì" ticks; any other text unticks.
extern const QString kYes;  // "Sì"
extern const QString kNo;   // "No"
// A check box stored as a pair of texts of its own ("Deposito"/"Montato")
// instead of "Sì"/"No"; the same rule: any text but the ticked one unticks.
void SetFlagTexts(QCheckBox* box, const QString& ticked, const QString& unticked);
void SetFlag(QCheckBox* box, const QString& stored);
QString FlagText(const QCheckBox* box);

// The control holding a record field, by kind prefix.
QWidget* FieldControl(const QWidget* window, const QString& field);

// The control of each field of the layout, at the field's index; nullptr
// for a field without one. A window that shows and collects many records
// looks them up once: a look-up by name walks every control of the window.
QVector<QWidget*> FieldControls(const QWidget* window, const RecordLayout& layout);

// Every field, trimmed, into its control; check boxes by the flag rule.
// Fields without a control are left alone.
void ShowRecord(QWidget* window, const Record& record);
void ShowRecord(const QVector<QWidget*>& controls, const Record& record);
// Every control's text, trimmed, into its field; a box gives its flag text.
// Cutting to width happens when the record is encoded.
Record CollectRecord(const QWidget* window, const RecordLayout& layout);
Record CollectRecord(const QVector<QWidget*>& controls, const RecordLayout& layout);

}  // namespace motrivo
