// What a calculator's form says of its fields, read from the form itself
// (resources/forms/*.ui, embedded in the program) rather than from a built
// window: the printed page and the command line need no widget for them.
#pragma once

#include <QPoint>
#include <QString>

#include <span>
#include <vector>

namespace zp {

struct Calculator;

struct FieldFacts {
    QString name;    // the control's name in the form: "fd", "Edit1"
    QString caption; // the text of the label whose buddy the field is, as the label holds it
    QString unit;    // the field's accessibleDescription: "Hz", "Ohm"; empty when none
    int maxLength;   // as the field takes it; Qt's 32767 where the form gives none
    QPoint position; // its top left corner in the window, through the group boxes it lies in
};

struct FormFacts {
    QString caption;                 // the form's windowTitle
    std::vector<FieldFacts> inputs;  // in the row's field order (Calculator::inputs)
    std::vector<FieldFacts> results; // in the row's writing order (Calculator::results)
    QString picture;                 // resource path of the schematic; empty when none
};

// The facts of a calculator's form in the language installed (its title,
// captions and units as the window shows them), read from it once per run
// and language. A row naming a form or a field that is not there is a fault
// of the program: it stops.
const FormFacts &formFacts(const Calculator &row);

// A sorted copy of the fields, in the order the window shows them: top to
// bottom, then left to right; fields in the same place keep their order.
std::vector<FieldFacts> sortedOnScreen(std::span<const FieldFacts> fields);

} // namespace zp
