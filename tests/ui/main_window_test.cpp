// The main window: its controls, the calculators it opens, help, the clock and
// ending the program.
#include "app/application.h"
#include "app/main_window.h"
#include "controls/status_panel.h"
#include "ui_fixture.h"

#include <QAbstractEventDispatcher>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>

#include <cmath>

using namespace zp;
using namespace zp::test;

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double relativeLuminance(QColor colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double contrastRatio(QColor a, QColor b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of the area have: a panel's fill, whatever text stands on it.
QColor commonestColour(const QImage &image, QRect area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb commonest = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(commonest))
            commonest = it.key();
    return QColor(commonest);
}

// The pixel of the area that stands out most from the fill: the text's own colour
// where a stroke covers a whole pixel.
QColor strongestInk(const QImage &image, QRect area, QColor fill)
{
    QColor strongest = fill;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (contrastRatio(image.pixelColor(x, y), fill) > contrastRatio(strongest, fill))
                strongest = image.pixelColor(x, y);
    return strongest;
}

// A timer's owner as the checks name it: a timer object by its parent.
QString timerOwner(const QObject *object)
{
    const QObject *named = qobject_cast<const QTimer *>(object) && object->parent() ? object->parent() : object;
    return named->objectName().isEmpty() ? QString::fromLatin1(named->metaObject()->className()) : named->objectName();
}

// Every timer event the application delivers, whatever its receiver; the
// test fixture's own modal guard aside.
struct TimerEventLog : QObject {
    QStringList receivers;
    int events = 0;
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && receiver->objectName() != QLatin1String("modal guard")) {
            ++events;
            const QString owner = timerOwner(receiver);
            if (!receivers.contains(owner))
                receivers << owner;
        }
        return false;
    }
};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<Tzuvariop> under;
    std::unique_ptr<Tzuvariop> &window = under.window;
    RecordingPlatform &recorder() { return under.scope->recorder; }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(QString::fromLatin1(name)); }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_is_a_fixed_391_by_288_menu()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::Tzuvariop"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Zuvario Points 1.1"));
        QCOMPARE(window->size(), QSize(391, 288));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->property("HelpContext").toInt(), 10);
        auto *background = window->findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(background);
        QCOMPARE(background->geometry(), QRect(0, 0, 391, 269));
        QCOMPARE(background->pixmap().size(), QSize(395, 273));
        auto *status = window->findChild<StatusPanel32 *>(QStringLiteral("StatusPanel321"));
        QVERIFY(status);
        QCOMPARE(status->geometry(), QRect(0, 269, 391, 19));
    }

    void buttons_stand_where_the_layout_puts_them_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("helpNumber");
        QTest::newRow("Button2") << "Button2" << QRect(24, 96, 169, 25) << "Dvoupásmová 6dB" << 1;
        QTest::newRow("Button1") << "Button1" << QRect(24, 128, 169, 25) << "Třípásmová 6dB" << 2;
        QTest::newRow("Button3") << "Button3" << QRect(24, 160, 169, 25) << "Dvoupásmová 12dB" << 3;
        QTest::newRow("Button4") << "Button4" << QRect(24, 192, 169, 25) << "Třípásmová 12dB" << 4;
        QTest::newRow("Button5") << "Button5" << QRect(200, 96, 169, 25) << "Dvoupásmová 18db" << 5;
        QTest::newRow("Button6") << "Button6" << QRect(200, 128, 169, 25) << "Kompenzace indukčnosti" << 6;
        QTest::newRow("Button7") << "Button7" << QRect(200, 160, 169, 25) << "Snížení citlivosti" << 7;
        QTest::newRow("Button8") << "Button8" << QRect(200, 192, 169, 25) << "Návr tlumivky" << 8;
        QTest::newRow("BitBtn1") << "BitBtn1" << QRect(48, 232, 107, 25) << "&Nápověda" << 10;
        QTest::newRow("BitBtn2") << "BitBtn2" << QRect(160, 232, 75, 25) << "&Konec" << 10;
        QTest::newRow("BitBtn3") << "BitBtn3" << QRect(240, 232, 105, 25) << "&O programu" << 9;
    }
    void buttons_stand_where_the_layout_puts_them()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, helpNumber);
        QPushButton *b = button(name.toLatin1().constData());
        QVERIFY(b);
        QCOMPARE(b->geometry(), geometry);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->property("HelpContext").toInt(), helpNumber);
        QCOMPARE(b->font().family(), QStringLiteral("Arial CE"));
        QCOMPARE(b->font().pixelSize(), 11);
        QVERIFY(b->font().bold());
        QVERIFY(!b->autoDefault());
        QCOMPARE(b->icon().isNull(), name.startsWith(QLatin1String("Button")));
    }

    void tab_runs_through_the_buttons_in_order()
    {
        const QStringList expected{"Button2", "Button1", "Button3", "Button4", "Button5", "Button6",
                                   "Button7", "Button8", "BitBtn1", "BitBtn2", "BitBtn3", "Button2"};
        button("Button2")->setFocus(Qt::TabFocusReason);
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void the_about_window_opens_by_its_mnemonic_over_the_visible_main_window()
    {
        Application program;
        program.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowActive(&program.mainWindow()));
        bool seen = false, mainVisible = false;
        QTimer poll;
        poll.callOnTimeout([&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            seen = QString::fromLatin1(modal->metaObject()->className()) == QStringLiteral("zp::TAbout");
            mainVisible = program.mainWindow().isVisible();
            modal->close();
        });
        poll.start(10);
        // A mnemonic clicks its button a moment later, as a mouse click would.
        QTest::keyClick(&program.mainWindow(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(seen);
        QVERIFY(mainVisible);
    }

    void help_asks_for_the_topic_of_the_focused_button()
    {
        button("BitBtn1")->click();
        for (const char *name : {"Button2", "Button6", "Button7", "BitBtn3", "BitBtn2"}) {
            button(name)->setFocus();
            QTest::keyClick(button(name), Qt::Key_F1);
        }
        QCOMPARE(recorder().helpTopics, (std::vector<int>{10, 1, 6, 7, 9, 10}));
    }

    void the_status_bar_shows_the_copyright_line_and_a_ticking_clock()
    {
        auto *status = window->findChild<StatusPanel32 *>(QStringLiteral("StatusPanel321"));
        QCOMPARE(status->textPanel()->text(), QStringLiteral(" © 1997 Vývojový tým Zuvario Points"));
        QCOMPARE(status->textPanel()->width(), 290);
        QVERIFY(status->clockPanel()->width() >= 95);
        const QRegularExpression form(QStringLiteral("^(0[1-9]|1[0-2])\\D(\\d\\d)\\D(\\d\\d) \\S+"));
        const QString first = status->clockPanel()->text();
        QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
        QTRY_VERIFY_WITH_TIMEOUT(status->clockPanel()->text() != first, 2500);
    }

    void the_status_bar_text_stands_out_from_sunken_panels_data()
    {
        QTest::addColumn<int>("panel");
        QTest::newRow("copyright") << 0;
        QTest::newRow("clock") << 4;
    }
    void the_status_bar_text_stands_out_from_sunken_panels()
    {
        QFETCH(int, panel);
        auto *status = window->findChild<StatusPanel32 *>(QStringLiteral("StatusPanel321"));
        QLabel *label = panel == 0 ? status->textPanel() : status->clockPanel();
        const QImage image = status->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), status->size());
        const QRect box = label->geometry();
        const QRect inside = box.adjusted(1, 1, -1, -1);

        const QColor fill = commonestColour(image, inside);
        const QColor ink = strongestInk(image, inside, fill);
        QCOMPARE(ink, QColor(Qt::white));
        const double contrast = contrastRatio(ink, fill);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("white text on %1: %2 : 1").arg(fill.name()).arg(contrast)));

        // Sunken: the upper edge is darker than the fill, the lower edge lighter.
        const int middle = inside.center().x();
        QVERIFY(relativeLuminance(image.pixelColor(middle, box.top())) < relativeLuminance(fill));
        QVERIFY(relativeLuminance(image.pixelColor(middle, box.bottom())) > relativeLuminance(fill));
    }

    void the_clock_reads_twelve_hours_with_the_locale_designator_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("Czech afternoon") << QLocale(QLocale::Czech, QLocale::Czechia) << QTime(14, 10, 32) << "02:10:32 odp.";
        QTest::newRow("Czech morning") << QLocale(QLocale::Czech, QLocale::Czechia) << QTime(9, 5, 7) << "09:05:07 dop.";
        QTest::newRow("midnight") << QLocale::c() << QTime(0, 0, 0) << "12:00:00 AM";
        QTest::newRow("noon") << QLocale::c() << QTime(12, 0, 59) << "12:00:59 PM";
        QTest::newRow("last second") << QLocale::c() << QTime(23, 59, 59) << "11:59:59 PM";
    }
    void the_clock_reads_twelve_hours_with_the_locale_designator()
    {
        QFETCH(QLocale, locale);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(StatusPanel32::clockText(time, locale), text);
    }

    void closing_the_main_window_ends_the_program_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Konec") << "Konec";
        QTest::newRow("Alt+K") << "Alt+K";
        QTest::newRow("close box") << "close";
    }
    void closing_the_main_window_ends_the_program()
    {
        QFETCH(QString, how);
        QTimer::singleShot(0, this, [&] {
            if (how == QLatin1String("Konec"))
                button("BitBtn2")->click();
            else if (how == QLatin1String("Alt+K"))
                QTest::keyClick(window.get(), Qt::Key_K, Qt::AltModifier);
            else
                window->close();
        });
        QTimer failsafe;
        failsafe.callOnTimeout([] { QCoreApplication::exit(3); });
        failsafe.start(5000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window->isVisible());
    }

    void the_help_viewer_is_told_to_quit_when_the_main_window_goes()
    {
        QCOMPARE(recorder().helpQuits, 0);
        window.reset();
        QCOMPARE(recorder().helpQuits, 1);
    }

    void the_program_makes_its_main_window_first_and_shows_only_it()
    {
        Application program;
        const std::vector<QWidget *> windows = program.windows();
        QStringList classes;
        for (QWidget *w : windows)
            classes << QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
        QCOMPARE(classes, (QStringList{"Tzuvariop", "Tzuvario1", "Tzuvario2", "Tzuvario3", "Tzuvario4", "TZuvario5",
                                       "Tzuvario6", "TZuvario7", "Tzuvario8", "Tzuvario888", "TAbout"}));
        QCOMPARE(windows.front(), &program.mainWindow());
        for (QWidget *w : windows)
            QVERIFY(!w->isVisible());
    }

    // Every timer of the running program, after each of its windows has been
    // shown and closed once: those registered by any object reachable from the
    // application object or from any top-level widget, and every timer event
    // delivered to any object at all over two ticks of the clock.
    void the_clock_is_the_only_timer_of_the_program()
    {
        window.reset(); // the fixture's own main window has a clock of its own
        Application program;
        program.mainWindow().show();
        QVERIFY(QTest::qWaitForWindowExposed(&program.mainWindow()));
        for (QWidget *shown : program.windows()) {
            if (shown == &program.mainWindow())
                continue;
            shown->show();
            QVERIFY(QTest::qWaitForWindowExposed(shown));
            shown->close();
        }
        QCoreApplication::processEvents();

        QList<QObject *> objects = qApp->findChildren<QObject *>();
        objects << qApp;
        for (QWidget *top : QApplication::topLevelWidgets())
            objects << top << top->findChildren<QObject *>();
        std::sort(objects.begin(), objects.end());
        objects.erase(std::unique(objects.begin(), objects.end()), objects.end());
        QStringList registered;
        for (QObject *object : std::as_const(objects))
            for (const QAbstractEventDispatcher::TimerInfo &timer :
                 QAbstractEventDispatcher::instance()->registeredTimers(object))
                registered << QStringLiteral("%1 every %2 ms").arg(timerOwner(object)).arg(timer.interval);
        QCOMPARE(registered, QStringList{QStringLiteral("StatusPanel321 every 1000 ms")});

        TimerEventLog log;
        qApp->installEventFilter(&log);
        QTest::qWait(2300);
        qApp->removeEventFilter(&log);
        QCOMPARE(log.receivers, QStringList{QStringLiteral("StatusPanel321")});
        QVERIFY2(log.events >= 2, qPrintable(QString::number(log.events)));
    }

    void the_program_s_buttons_open_its_calculators_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<bool>("mainHides");
        QTest::newRow("Dvoupásmová 6dB") << "Button2" << "zp::Tzuvario1" << true;
        QTest::newRow("Třípásmová 6dB") << "Button1" << "zp::Tzuvario2" << true;
        QTest::newRow("Dvoupásmová 12dB") << "Button3" << "zp::Tzuvario3" << true;
        QTest::newRow("Třípásmová 12dB") << "Button4" << "zp::Tzuvario4" << true;
        QTest::newRow("Dvoupásmová 18db") << "Button5" << "zp::TZuvario5" << true;
        QTest::newRow("Kompenzace indukčnosti") << "Button6" << "zp::TZuvario7" << true;
        QTest::newRow("Snížení citlivosti") << "Button7" << "zp::Tzuvario6" << true;
        QTest::newRow("Návr tlumivky") << "Button8" << "zp::Tzuvario8" << true;
        QTest::newRow("O programu: over the visible main window") << "BitBtn3" << "zp::TAbout" << false;
    }
    void the_program_s_buttons_open_its_calculators()
    {
        QFETCH(QString, button);
        QFETCH(QString, windowClass);
        QFETCH(bool, mainHides);
        Application program;
        program.mainWindow().show();
        QString opened;
        bool mainHidden = false;
        QTimer::singleShot(0, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            opened = modal ? QString::fromLatin1(modal->metaObject()->className()) : QString();
            mainHidden = !program.mainWindow().isVisible();
            if (modal)
                modal->close();
        });
        program.mainWindow().findChild<QPushButton *>(button)->click();
        QCOMPARE(opened, windowClass);
        QCOMPARE(mainHidden, mainHides);
        QVERIFY(program.mainWindow().isVisible());
    }
};

ZP_UI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
