// The About window: the program's name, description, version, date and makers.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAbout;
}

namespace zp {

class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget *parent = nullptr);
    ~TAbout() override;

protected:
    void showEvent(QShowEvent *event) override;
    // Another language: the form's texts, each label fitted to its own.
    void changeEvent(QEvent *event) override;

private:
    // Fonts, pictures and the sizes that follow from them, on first showing.
    void dress();
    // The value labels as wide as their texts, the title narrowed to fit.
    void fitTexts();

    std::unique_ptr<Ui::TAbout> ui;
    bool dressed_ = false;
};

} // namespace zp
