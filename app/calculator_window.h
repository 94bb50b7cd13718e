// The window every calculator is: input fields whose every change recomputes
// every result, result fields that only show text, help and close buttons.
#pragma once

#include "recalculation.h"

#include <QDialog>

#include <vector>

class QLineEdit;

namespace zp {

class CalculatorWindow : public QDialog {
    Q_OBJECT
public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

    // Recomputes every result from the input texts (the recalculation cycle).
    void recalculate();

    // The input fields in field order, the result fields in writing order.
    const std::vector<QLineEdit *> &inputFields() const { return inputs_; }
    const std::vector<QLineEdit *> &resultFields() const { return results_; }
    Recalculation recalculation() const { return recalculation_; }

protected:
    // Called by a window once its form is set up: its input fields in field
    // order, its result fields in the order the recalculation writes them.
    void setUpCalculator(std::vector<QLineEdit *> inputs, std::vector<QLineEdit *> results,
                         Recalculation recalculation);

    // Focus and a full selection in the first input field.
    void FormShow();

    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;

private:
    std::vector<QLineEdit *> inputs_;
    std::vector<QLineEdit *> results_;
    Recalculation recalculation_ = nullptr;
    bool focusOnActivation_ = false;
    bool dressed_ = false;
};

// The key filter of every input field: only typed characters that pass the
// numeric key filter reach the field; others are swallowed with a beep.
class NumericKeyFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace zp
