// The main window: a menu of the calculators, the About window, help and exit,
// over the background picture, with the status bar and its clock.
#pragma once

#include <QtGlobal>
#include <QWidget>

#include <map>
#include <memory>

class QDialog;
class QMenu;
class QPushButton;
namespace Ui {
class Tzuvariop;
}

namespace zp {

// In the status bar, in the language installed.
inline constexpr char kCopyrightLine[] = QT_TRANSLATE_NOOP("zp::Tzuvariop", " © 1997 Vývojový tým Zuvario Points");

class Tzuvariop : public QWidget {
    Q_OBJECT
signals:
    // F3 or "Otevřít návrh…" in the right-click menu.
    void openDesignAsked();
    // A design chosen in the menu's "Nedávné návrhy".
    void recentDesignChosen(const QString &path);

public:
    explicit Tzuvariop(QWidget *parent = nullptr);
    ~Tzuvariop() override;

    // The calculator that the button of this name opens (each calculator's
    // row names its button), and the About window.
    void setCalculatorOf(const QString &button, QDialog &calculator);
    void setAboutWindow(QDialog &about) { about_ = &about; }

    // Runs a calculator modally with the main window hidden, then the one a
    // design opened meanwhile asked for (setNextCalculator), and shows the
    // main window again when none is left.
    void runCalculator(QDialog &calculator);
    // The calculator to run when the running one closes.
    void setNextCalculator(QDialog &calculator) { next_ = &calculator; }

    void Button2Click();
    void Button1Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void BitBtn3Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    // Another language: the form's texts, the background's and the status bar's.
    void changeEvent(QEvent *event) override;

private:
    // Hides the main window while the button's calculator runs modally.
    void openCalculatorOf(const QPushButton *button);
    // "Jazyk / Language": Čeština and English, the one spoken checked.
    void addLanguageMenu(QMenu &menu);
    void FormDestroy();

    std::unique_ptr<Ui::Tzuvariop> ui;
    std::map<const QPushButton *, QDialog *> calculators_;
    QDialog *about_ = nullptr;
    QDialog *next_ = nullptr;
};

} // namespace zp
