// A calculator window that exists only for the tests: two input fields in a
// group box, two result fields, a help and a close button, built on the
// shared calculator window like every real one.
#pragma once

#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "probe_calculation.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace zp::test {

// The probe's row, as the table of calculators would hold it.
inline const Calculator &probeCalculator()
{
    static constexpr std::string_view inputs[] = {"a", "b"};
    static constexpr std::string_view results[] = {"Edit1", "Edit2"};
    static constexpr int lengths[] = {9, 6};
    static constexpr std::string_view units[] = {"", ""};
    static const Calculator row{{"ProbeWindow", "probe", &probe::recalculate, inputs, lengths, results, units, nullptr, {}, {}},
                                3, "", "", nullptr};
    return row;
}

class ProbeWindow : public CalculatorWindow {
    Q_OBJECT
public:
    ProbeWindow() : CalculatorWindow(probeCalculator())
    {
        setObjectName("ProbeWindow");
        setWindowTitle(QStringLiteral("Zkušební kalkulátor"));
        setProperty("HelpContext", 3);
        resize(300, 160);
        auto *inputs = new QGroupBox(QStringLiteral("Základní údaje"), this);
        inputs->setGeometry(8, 8, 140, 80);
        a = field(inputs, "a", 16, 9);
        b = field(inputs, "b", 40, 6);
        b->setProperty("HelpContext", 4);
        product = field(this, "Edit1", 100, 0);
        quotient = field(this, "Edit2", 124, 0);
        help = button("BitBtn2", 160, "bkHelp");
        help->setProperty("HelpContext", 5);
        closer = button("BitBtn1", 200, "bkClose");
        setUpCalculator();
    }

    QLineEdit *a, *b, *product, *quotient;
    QPushButton *help, *closer;

private:
    QLineEdit *field(QWidget *parent, const char *name, int top, int maxLength)
    {
        auto *edit = new QLineEdit(parent);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(8, top, 120, 19);
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        return edit;
    }
    QPushButton *button(const char *name, int left, const char *kind)
    {
        auto *pushButton = new QPushButton(QString::fromLatin1(name), this);
        pushButton->setObjectName(QString::fromLatin1(name));
        pushButton->setGeometry(left, 130, 35, 25);
        pushButton->setProperty("Kind", QString::fromLatin1(kind));
        return pushButton;
    }
};

} // namespace zp::test
