#include "app/main_window.h"

#include "app/language.h"
#include "app/recent_designs.h"
#include "app/platform.h"
#include "ui_main_window.h"
#include "app/window_setup.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QActionGroup>
#include <QMenu>
#include <QShortcut>

#include <utility>

namespace zp {

Tzuvariop::Tzuvariop(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(std::make_unique<Ui::Tzuvariop>())
{
    ui->setupUi(this);
    dressWindow(this);
    setUpWindow(this);

    ui->StatusPanel321->setPanelWidths(290, 0, 0, 0, 95);
    ui->StatusPanel321->setText(tr(kCopyrightLine));
    QPalette whiteText = ui->StatusPanel321->palette();
    whiteText.setColor(QPalette::WindowText, Qt::white);
    ui->StatusPanel321->setPalette(whiteText);

    connect(ui->Button2, &QPushButton::clicked, this, &Tzuvariop::Button2Click);
    connect(ui->Button1, &QPushButton::clicked, this, &Tzuvariop::Button1Click);
    connect(ui->Button3, &QPushButton::clicked, this, &Tzuvariop::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &Tzuvariop::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &Tzuvariop::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &Tzuvariop::Button6Click);
    connect(ui->Button7, &QPushButton::clicked, this, &Tzuvariop::Button7Click);
    connect(ui->Button8, &QPushButton::clicked, this, &Tzuvariop::Button8Click);
    connect(ui->BitBtn3, &QPushButton::clicked, this, &Tzuvariop::BitBtn3Click);

    // F3 types nothing that a button takes: it opens a design, as in every calculator.
    auto *openKey = new QShortcut(QKeySequence(Qt::Key_F3), this);
    connect(openKey, &QShortcut::activated, this, &Tzuvariop::openDesignAsked);

    centreOnScreen(this);
}

Tzuvariop::~Tzuvariop() { FormDestroy(); }

void Tzuvariop::FormDestroy() { platform().quitHelp(); }

void Tzuvariop::setCalculatorOf(const QString &button, QDialog &calculator)
{
    auto *found = findChild<QPushButton *>(button);
    if (!found)
        qFatal("the main window has no button %s", qPrintable(button));
    calculators_[found] = &calculator;
}

void Tzuvariop::openCalculatorOf(const QPushButton *button) { runCalculator(*calculators_.at(button)); }

void Tzuvariop::runCalculator(QDialog &calculator)
{
    hide();
    for (QDialog *running = &calculator; running; running = std::exchange(next_, nullptr))
        running->exec();
    show();
}

void Tzuvariop::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("Otevřít návrh…\tF3"), this, &Tzuvariop::openDesignAsked);
    QMenu *recent = menu.addMenu(tr("Nedávné návrhy"));
    const QStringList paths = recentDesigns();
    recent->setEnabled(!paths.isEmpty());
    for (qsizetype i = 0; i < paths.size(); ++i) {
        // The name first, where the eye looks; the folder after it tells two of a name apart.
        const QFileInfo file(paths[i]);
        QString folder = QDir::toNativeSeparators(file.absolutePath());
        if (const QString home = QDir::homePath(); folder == home || folder.startsWith(home + QLatin1Char('/')))
            folder = QLatin1Char('~') + folder.mid(home.size());
        QAction *entry = recent->addAction(QStringLiteral("&%1 %2 (%3)").arg(i + 1).arg(QString(file.fileName()).replace(QLatin1Char('&'), QStringLiteral("&&")),
                                                                                  QString(folder).replace(QLatin1Char('&'), QStringLiteral("&&"))));
        connect(entry, &QAction::triggered, this, [this, path = paths[i]] { emit recentDesignChosen(path); });
    }
    addLanguageMenu(menu);
    menu.exec(event->globalPos());
}

void Tzuvariop::addLanguageMenu(QMenu &menu)
{
    // Named in both languages, so that either reader finds it, and each
    // language by its own name. The choice holds for the runs after this one
    // too; every window of the program changes language at once.
    QMenu *languages = menu.addMenu(QStringLiteral("Jazyk / Language"));
    auto *group = new QActionGroup(languages);
    for (const auto &[language, name] : {std::pair{Language::Czech, QStringLiteral("Čeština")},
                                         std::pair{Language::English, QStringLiteral("English")}}) {
        QAction *entry = languages->addAction(name, this, [chosen = language] {
            rememberLanguage(chosen);
            if (chosen != installedLanguage())
                installLanguage(chosen);
        });
        entry->setCheckable(true);
        entry->setChecked(language == installedLanguage());
        group->addAction(entry);
    }
}

void Tzuvariop::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        loadPictures(this);
        ui->StatusPanel321->setText(tr(kCopyrightLine));
    }
    QWidget::changeEvent(event);
}

void Tzuvariop::BitBtn3Click() { about_->exec(); }

void Tzuvariop::Button2Click() { openCalculatorOf(ui->Button2); }
void Tzuvariop::Button1Click() { openCalculatorOf(ui->Button1); }
void Tzuvariop::Button3Click() { openCalculatorOf(ui->Button3); }
void Tzuvariop::Button4Click() { openCalculatorOf(ui->Button4); }
void Tzuvariop::Button5Click() { openCalculatorOf(ui->Button5); }
void Tzuvariop::Button6Click() { openCalculatorOf(ui->Button6); }
void Tzuvariop::Button7Click() { openCalculatorOf(ui->Button7); }
void Tzuvariop::Button8Click() { openCalculatorOf(ui->Button8); }

void Tzuvariop::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    QCoreApplication::quit();
}

} // namespace zp
