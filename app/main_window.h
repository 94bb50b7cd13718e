// The main window: a menu of the calculators, the About window, help and exit,
// over the background picture, with the status bar and its clock.
#pragma once

#include <QWidget>

#include <memory>

class QDialog;
namespace Ui {
class Tzuvariop;
}

namespace zp {

// The windows that the main window's buttons open; one not built is null and
// its button does nothing.
struct OpenedWindows {
    QDialog *zuvario1 = nullptr;   // two-way 6 dB
    QDialog *zuvario2 = nullptr;   // three-way 6 dB
    QDialog *zuvario3 = nullptr;   // two-way 12 dB
    QDialog *zuvario4 = nullptr;   // three-way 12 dB
    QDialog *zuvario5 = nullptr;   // two-way 18 dB
    QDialog *zuvario6 = nullptr;   // sensitivity reduction
    QDialog *zuvario7 = nullptr;   // inductance compensation
    QDialog *zuvario8 = nullptr;   // inductor design
    QDialog *about = nullptr;
};

inline constexpr char kCopyrightLine[] = " © 1997 Vývojový tým Zuvario Points";

class Tzuvariop : public QWidget {
    Q_OBJECT
public:
    explicit Tzuvariop(QWidget *parent = nullptr);
    ~Tzuvariop() override;

    void setOpenedWindows(const OpenedWindows &windows) { windows_ = windows; }

    void Button2Click() { openCalculator(windows_.zuvario1); }
    void Button1Click() { openCalculator(windows_.zuvario2); }
    void Button3Click() { openCalculator(windows_.zuvario3); }
    void Button4Click() { openCalculator(windows_.zuvario4); }
    void Button5Click() { openCalculator(windows_.zuvario5); }
    void Button6Click() { openCalculator(windows_.zuvario7); }
    void Button7Click() { openCalculator(windows_.zuvario6); }
    void Button8Click() { openCalculator(windows_.zuvario8); }
    void BitBtn3Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Hides the main window while the calculator runs modally.
    void openCalculator(QDialog *calculator);
    void FormDestroy();

    std::unique_ptr<Ui::Tzuvariop> ui;
    OpenedWindows windows_;
};

} // namespace zp
