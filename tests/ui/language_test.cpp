// Which language the program speaks: the desktop session's, the one chosen
// in the main window's menu (remembered), or --lang for one run; and how a
// choice reaches every window at once and leaves Czech exactly as it was.
#include "app/application.h"
#include "app/command_line.h"
#include "app/language.h"
#include "app/program_names.h"
#include "controls/Label3d.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <vector>

using namespace zp;
using namespace zp::test;

namespace {

struct Run {
    int status = -1;
    QString out, err;
};

// The built program without a display, as the command line runs it.
Run runProgram(const QStringList &arguments, const QString &runtimeDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZUVARIO_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A picture as a number: the same pixels give the same number.
QString pictureKey(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    return QString::number(qHash(QByteArray(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes())));
}

// Every text a window shows or names, control by control, and its pictures.
QStringList textsOf(const QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (const QWidget *w : window->findChildren<const QWidget *>()) {
        QStringList text{w->objectName(), w->accessibleName(), w->accessibleDescription()};
        if (auto *label = qobject_cast<const QLabel *>(w))
            text << label->text() << pictureKey(label->pixmap().toImage());
        if (auto *button = qobject_cast<const QAbstractButton *>(w))
            text << button->text() << button->shortcut().toString();
        if (auto *box = qobject_cast<const QGroupBox *>(w))
            text << box->title();
        if (auto *caption = qobject_cast<const TLabel3D *>(w))
            text << caption->caption();
        if (auto *bitmap = qobject_cast<const TLrsBmp *>(w))
            text << pictureKey(bitmap->bitMap());
        texts << text.join(QLatin1Char('|'));
    }
    return texts;
}

// The entries of the main window's "Jazyk / Language" submenu; `choose`
// triggers the entry of that name, if any.
QStringList languageMenu(QWidget *mainWindow, const QString &choose = {})
{
    QStringList entries;
    QTimer::singleShot(0, mainWindow, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            if (action->menu() && action->text() == QStringLiteral("Jazyk / Language")) {
                QAction *chosen = nullptr;
                for (QAction *entry : action->menu()->actions()) {
                    entries << entry->text() + (entry->isChecked() ? QStringLiteral(" ✓") : QString());
                    if (entry->text() == choose)
                        chosen = entry;
                }
                if (chosen)
                    chosen->trigger();
            }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), mainWindow->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(mainWindow, &event);
    return entries;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;

private slots:
    void cleanup()
    {
        QSettings(QString::fromLatin1(kSettingsName), QString::fromLatin1(kSettingsName)).remove(QStringLiteral("language"));
        installLanguage(Language::Czech);
    }

    void the_session_s_language_is_read_as_gettext_reads_it_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("english");
        // "-" leaves the variable unset; "" sets it empty.
        QTest::newRow("nothing set") << "-" << "-" << "-" << "-" << false;
        QTest::newRow("LANG en_US.UTF-8") << "-" << "-" << "-" << "en_US.UTF-8" << true;
        QTest::newRow("LANG en_GB") << "-" << "-" << "-" << "en_GB" << true;
        QTest::newRow("LANG en") << "-" << "-" << "-" << "en" << true;
        QTest::newRow("LANG en@quot") << "-" << "-" << "-" << "en@quot" << true;
        QTest::newRow("LANG cs_CZ.UTF-8") << "-" << "-" << "-" << "cs_CZ.UTF-8" << false;
        QTest::newRow("LANG C.UTF-8") << "-" << "-" << "-" << "C.UTF-8" << false;
        QTest::newRow("LANG POSIX") << "-" << "-" << "-" << "POSIX" << false;
        QTest::newRow("LANG de_DE") << "-" << "-" << "-" << "de_DE.UTF-8" << false;
        QTest::newRow("LANG enx is no English") << "-" << "-" << "-" << "enx_US" << false;
        QTest::newRow("LC_MESSAGES over LANG") << "-" << "-" << "en_US.UTF-8" << "cs_CZ.UTF-8" << true;
        QTest::newRow("LC_MESSAGES Czech over English LANG") << "-" << "-" << "cs_CZ.UTF-8" << "en_US.UTF-8" << false;
        QTest::newRow("LC_ALL over LC_MESSAGES") << "-" << "cs_CZ.UTF-8" << "en_US.UTF-8" << "en_US.UTF-8" << false;
        QTest::newRow("LC_ALL English") << "-" << "en_GB.UTF-8" << "cs_CZ.UTF-8" << "cs_CZ.UTF-8" << true;
        QTest::newRow("LANGUAGE over LC_ALL") << "en_GB:cs" << "cs_CZ.UTF-8" << "-" << "-" << true;
        QTest::newRow("LANGUAGE's first entry decides") << "cs:en" << "-" << "-" << "en_US.UTF-8" << false;
        QTest::newRow("LANGUAGE German first") << "de:en" << "en_US.UTF-8" << "-" << "-" << false;
        QTest::newRow("empty LANGUAGE passes on") << "" << "-" << "-" << "en_US.UTF-8" << true;
        QTest::newRow("empty LC_ALL passes on") << "-" << "" << "" << "en_US.UTF-8" << true;
        QTest::newRow("LANGUAGE of empty entries passes on") << "::" << "-" << "-" << "en_US.UTF-8" << true;
    }
    void the_session_s_language_is_read_as_gettext_reads_it()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(bool, english);
        QProcessEnvironment environment;
        const std::pair<const char *, QString> variables[] = {
            {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
        for (const auto &[name, value] : variables)
            if (value != QLatin1String("-"))
                environment.insert(QString::fromLatin1(name), value);
        QCOMPARE(languageOfSession(environment), english ? Language::English : Language::Czech);
    }

    void a_chosen_language_is_remembered_and_wins_over_the_session_s()
    {
        const QByteArray session = qgetenv("LANGUAGE");
        qputenv("LANGUAGE", "en_US");
        QCOMPARE(rememberedLanguage(), std::nullopt);
        QCOMPARE(startingLanguage(std::nullopt), Language::English); // the session's
        rememberLanguage(Language::Czech);
        QCOMPARE(startingLanguage(std::nullopt), Language::Czech);
        // Written where the next run reads it.
        QCOMPARE(QSettings(QString::fromLatin1(kSettingsName), QString::fromLatin1(kSettingsName)).value(QStringLiteral("language")).toString(),
                 QStringLiteral("cs"));
        rememberLanguage(Language::English);
        qputenv("LANGUAGE", "cs");
        QCOMPARE(rememberedLanguage(), Language::English);
        QCOMPARE(startingLanguage(std::nullopt), Language::English);
        // --lang holds for its run, over the remembered choice.
        QCOMPARE(startingLanguage(Language::Czech), Language::Czech);
        // A value the program does not know is no choice: the session's holds.
        QSettings(QString::fromLatin1(kSettingsName), QString::fromLatin1(kSettingsName)).setValue(QStringLiteral("language"), QStringLiteral("de"));
        QCOMPARE(rememberedLanguage(), std::nullopt);
        QCOMPARE(startingLanguage(std::nullopt), Language::Czech);
        qputenv("LANGUAGE", session);
    }

    void lang_gives_the_run_s_language_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("language"); // -1 none, 0 Czech, 1 English
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("error");
        using A = CommandLine::Action;
        QTest::newRow("English, windows") << QStringList{"--lang", "en"} << 1 << int(A::Start) << QString();
        QTest::newRow("Czech, windows") << QStringList{"--lang", "cs"} << 0 << int(A::Start) << QString();
        QTest::newRow("before a design") << QStringList{"--lang", "en", "a.zuv"} << 1 << int(A::Open) << QString();
        QTest::newRow("after a design") << QStringList{"a.zuv", "--lang", "en"} << 1 << int(A::Open) << QString();
        QTest::newRow("before the usage") << QStringList{"--lang", "en", "--help"} << 1 << int(A::Help) << QString();
        QTest::newRow("among a sheet's options")
            << QStringList{"--sheet", "Tzuvario1", "fd=3000", "--lang", "en", "rv=8", "rh=8", "--pdf", "a.pdf"} << 1
            << int(A::Sheet) << QString();
        QTest::newRow("none") << QStringList{"--help"} << -1 << int(A::Help) << QString();
        QTest::newRow("a language not spoken") << QStringList{"--lang", "de"} << -1 << int(A::Error)
                                               << QStringLiteral("zuvario: neznámý jazyk „de“ (--lang cs nebo --lang en)");
        QTest::newRow("a locale for a code") << QStringList{"--lang", "en_US"} << -1 << int(A::Error)
                                             << QStringLiteral("zuvario: neznámý jazyk „en_US“ (--lang cs nebo --lang en)");
        QTest::newRow("no language") << QStringList{"--help", "--lang"} << -1 << int(A::Error)
                                     << QStringLiteral("zuvario: za --lang chybí jazyk (cs nebo en)");
        QTest::newRow("twice") << QStringList{"--lang", "en", "--lang", "cs"} << -1 << int(A::Error)
                               << QStringLiteral("zuvario: --lang je zadáno dvakrát");
    }
    void lang_gives_the_run_s_language()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, language);
        QFETCH(int, action);
        QFETCH(QString, error);
        const std::optional<Language> given = languageOption(arguments);
        QCOMPARE(given ? int(*given == Language::English) : -1, language);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(int(line.action), action);
        QCOMPARE(line.error, error);
        if (line.action == CommandLine::Action::Open)
            QCOMPARE(line.openPath, QStringLiteral("a.zuv"));
        if (line.action == CommandLine::Action::Sheet)
            QCOMPARE(line.fields.size(), std::size_t(3));
    }

    void lang_in_front_leaves_the_windows_to_what_follows_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("own");
        QTest::newRow("the windows in English") << QStringList{"--lang", "en"} << false;
        QTest::newRow("a design in Czech") << QStringList{"--lang", "cs", "a.zuv"} << false;
        QTest::newRow("Qt's option after it") << QStringList{"--lang", "en", "-platform", "xcb"} << false;
        QTest::newRow("the usage") << QStringList{"--lang", "en", "--help"} << true;
        QTest::newRow("a language not spoken: its refusal") << QStringList{"--lang", "de"} << true;
        QTest::newRow("no language: its refusal") << QStringList{"--lang"} << true;
    }
    void lang_in_front_leaves_the_windows_to_what_follows()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, own);
        std::vector<QByteArray> bytes{"zuvario"};
        for (const QString &argument : arguments)
            bytes.push_back(argument.toLocal8Bit());
        std::vector<const char *> argv;
        for (const QByteArray &argument : bytes)
            argv.push_back(argument.constData());
        QCOMPARE(hasOwnArguments(int(argv.size()), argv.data()), own);
    }

    void the_program_refuses_a_language_it_does_not_speak_in_one_czech_line_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("line");
        QTest::newRow("de") << QStringList{"--lang", "de"} << QStringLiteral("zuvario: neznámý jazyk „de“ (--lang cs nebo --lang en)\n");
        QTest::newRow("missing") << QStringList{"--lang"} << QStringLiteral("zuvario: za --lang chybí jazyk (cs nebo en)\n");
        QTest::newRow("with a sheet")
            << QStringList{"--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--pdf", "x.pdf", "--lang", "EN"}
            << QStringLiteral("zuvario: neznámý jazyk „EN“ (--lang cs nebo --lang en)\n");
    }
    void the_program_refuses_a_language_it_does_not_speak_in_one_czech_line()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, line);
        const QTemporaryDir folder;
        QDir::setCurrent(folder.path());
        const Run run = runProgram(arguments, runtime_.path());
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, line);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("x.pdf"))));
    }

    void the_usage_names_lang()
    {
        const Run run = runProgram({"--lang", "en", "--help"}, runtime_.path());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains(QStringLiteral("\n  zuvario --lang cs|en ")), qPrintable(run.out));
    }

    void the_program_writes_a_sheet_with_lang_given()
    {
        const QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
        const Run run = runProgram({"--lang", "en", "--sheet", "Tzuvario1", "fd=3000", "rv=8", "rh=8", "--pdf", pdf}, runtime_.path());
        QCOMPARE(run.err, QString());
        QCOMPARE(run.status, 0);
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void the_main_window_s_menu_switches_every_window_and_back_to_czech_exactly()
    {
        RecordingScope scope;
        Application program;
        // Each window once shown: its fonts and pictures are then in place.
        for (QWidget *window : program.windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            window->hide();
        }
        std::vector<QStringList> czech;
        for (const QWidget *window : program.windows())
            czech.push_back(textsOf(window));
        Tzuvariop &main = program.mainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        QCOMPARE(languageMenu(&main), (QStringList{"Čeština ✓", "English"}));
        QCOMPARE(languageMenu(&main, QStringLiteral("English")), (QStringList{"Čeština ✓", "English"}));
        QCOMPARE(installedLanguage(), Language::English);
        QCOMPARE(rememberedLanguage(), Language::English);
        QCOMPARE(languageMenu(&main), (QStringList{"Čeština", "English ✓"}));

        // Every window speaks English, the hidden ones too, once the event loop has told them.
        QTRY_COMPARE(main.findChild<QPushButton *>(QStringLiteral("Button2"))->text(), QStringLiteral("Two-way 6dB"));
        QCOMPARE(main.findChild<QPushButton *>(QStringLiteral("BitBtn2"))->text(), QStringLiteral("E&xit"));
        CalculatorWindow *first = program.calculator("Tzuvario1");
        QCOMPARE(first->windowTitle(), QStringLiteral("Two-way first-order crossover (6dB)"));
        QCOMPARE(first->captionOf(first->inputFields()[0]), QStringLiteral("Crossover freq.:"));
        QCOMPARE(first->inputFields()[0]->accessibleName(), QStringLiteral("Crossover freq.:"));
        QCOMPARE(program.windows().back()->windowTitle(), QStringLiteral("About"));
        // A picture with words is its English twin.
        const auto *schematic = program.calculator("Tzuvario4")->findChild<TLrsBmp *>();
        QVERIFY(schematic);
        QCOMPARE(schematic->bitMap().convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(":/pictures/schematic_crossover_3way_12db.en.png")).convertToFormat(QImage::Format_ARGB32));
        // The inductor design's close button keeps its own mnemonic in English.
        CalculatorWindow *coil = program.calculator("Tzuvario8");
        QCOMPARE(coil->findChild<QPushButton *>(QStringLiteral("BitBtn3"))->shortcut(), QKeySequence(QStringLiteral("Alt+L")));

        QCOMPARE(languageMenu(&main, QStringLiteral("Čeština")), (QStringList{"Čeština", "English ✓"}));
        QCOMPARE(installedLanguage(), Language::Czech);
        QCOMPARE(rememberedLanguage(), Language::Czech);
        // The windows are told through the event loop.
        QTRY_COMPARE(main.findChild<QPushButton *>(QStringLiteral("Button2"))->text(), QStringLiteral("Dvoupásmová 6dB"));
        for (std::size_t i = 0; i < czech.size(); ++i)
            QCOMPARE(textsOf(program.windows()[i]), czech[i]);
        QVERIFY(coil->findChild<QPushButton *>(QStringLiteral("BitBtn3"))->shortcut().isEmpty());
        QVERIFY(!scope.guard.tripped);
    }
};

ZP_UI_TEST_MAIN(LanguageTest)
#include "language_test.moc"
