// The About window: its controls and texts, no help, closing by the platform.
#include "controls/Label3d.h"
#include "app/about_window.h"
#include "app/application.h"
#include "app/main_window.h"
#include "ui_fixture.h"
#include "window_layout.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

#include <cmath>

using namespace zp;
using namespace zp::test;

class AboutWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<TAbout> under;
    std::unique_ptr<TAbout> &window = under.window;
    RecordingPlatform &recorder() { return under.scope->recorder; }
    template <class T>
    T *control(const char *name) { return window->findChild<T *>(QString::fromLatin1(name)); }

private slots:
    void init() { QVERIFY(under.open()); }
    void cleanup() { QVERIFY2(under.close(), "a modal window stayed open"); }

    void the_window_shows_its_texts_where_the_layout_puts_them()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::TAbout"));
        QCOMPARE(window->windowTitle(), QStringLiteral("O programu"));
        QCOMPARE(window->size(), QSize(305, 169));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(matchesLayout(window.get(), {
            {"Bevel1", {8, 8, 289, 153}},
            {"Image1", {16, 16, 32, 32}},
            {"Label3D1", {59, 16, 188, 32}},
            {"Image3", {256, 16, 32, 32}},
            // each caption a pixel or two wider than its text: room for its dark copy
            {"Label3D2", {16, 56, 38, 14}},
            {"Label3D3", {16, 72, 39, 14}},
            {"Label3D4", {16, 88, 43, 14}},
            {"Label3D5", {16, 104, 37, 14}},
            {"Bevel2", {232, 80, 52, 67}},
            {"Image2", {233, 81, 50, 65}},
        }));
        const std::pair<const char *, const char *> captions[] = {
            {"Label3D1", "Zuvario Points"}, {"Label3D2", "Popis :"}, {"Label3D3", "Verze :"},
            {"Label3D4", "Datum :"},        {"Label3D5", "Autor :"},
        };
        for (const auto &[name, text] : captions) {
            QCOMPARE(control<TLabel3D>(name)->caption(), QString::fromUtf8(text));
            QCOMPARE(control<TLabel3D>(name)->labelStyle(), TLabel3D::lsRaised);
            QCOMPARE(control<TLabel3D>(name)->offset(), 1);
        }
        QCOMPARE(control<TLabel3D>("Label3D1")->fontColor(), QColor(Qt::blue));
        QCOMPARE(control<TLabel3D>("Label3D2")->fontColor(), QColor(Qt::red));
        const std::pair<const char *, const char *> values[] = {
            {"Label1", "Program na návrh repro výhybek"}, {"Label2", "2.0"}, {"Label3", "11.11.1997"},
            {"Label4", "Vývojový tým Zuvario Points"},    {"Label5", "Česká republika"}, {"Label6", "tel. neuvedeno"},
        };
        int top = 56;
        for (const auto &[name, text] : values) {
            QLabel *label = control<QLabel>(name);
            QCOMPARE(label->text(), QString::fromUtf8(text));
            QCOMPARE(label->pos(), QPoint(64, top));
            QVERIFY2(label->width() >= label->sizeHint().width(), name); // never cut
            top += 16;
        }
        QCOMPARE(control<QFrame>("Bevel1")->frameShadow(), QFrame::Sunken);
        QCOMPARE(control<QFrame>("Bevel2")->frameShadow(), QFrame::Sunken);
        QVERIFY(!control<QLabel>("Image1")->pixmap().isNull());
        QCOMPARE(control<QLabel>("Image2")->pixmap().size(), QSize(100, 129)); // the portrait, scaled to 50 × 65
        QVERIFY(control<QLabel>("Image2")->hasScaledContents());
        QVERIFY(!window->windowIcon().isNull());
    }

    void the_title_fits_between_the_icons()
    {
        TLabel3D *title = control<TLabel3D>("Label3D1");
        QVERIFY(QFontMetrics(title->font()).horizontalAdvance(title->caption()) <= title->width());
        QCOMPARE(title->font().pixelSize(), 29);
        QVERIFY(title->font().bold());
    }

    void the_captions_keep_their_copies_on_one_line_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Popis") << "Label3D2";
        QTest::newRow("Verze") << "Label3D3";
        QTest::newRow("Datum") << "Label3D4";
        QTest::newRow("Autor") << "Label3D5";
    }
    void the_captions_keep_their_copies_on_one_line()
    {
        QFETCH(QString, name);
        const auto *caption = window->findChild<TLabel3D *>(name);
        // The copies break words at the label's width, on the text's exact
        // (fractional) advance, and the dark one stands one offset further right:
        // the whole caption, colon and all, needs that room.
        const int needed = int(std::ceil(QFontMetricsF(caption->font()).horizontalAdvance(caption->caption()))) +
                           std::abs(caption->offset());
        QVERIFY2(needed <= caption->width(), qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3")
                                                            .arg(caption->caption())
                                                            .arg(needed)
                                                            .arg(caption->width())));
        // and stays clear of the values at x = 64
        QVERIFY(caption->geometry().right() < 64);
    }

    void f1_asks_for_no_help()
    {
        QTest::keyClick(window.get(), Qt::Key_F1);
        QVERIFY(recorder().helpTopics.empty());
    }

    // The close box (or Alt+F4) sends a close request: it must end the modal
    // run through the dialog's own end, rejected, with the window hidden.
    void a_close_request_ends_its_modal_run_rejected()
    {
        window->hide();
        QSignalSpy finished(window.get(), &QDialog::finished);
        bool runningModally = false;
        QTimer::singleShot(0, window.get(), [this, &runningModally] {
            runningModally = window->isVisible() && QApplication::activeModalWidget() == window.get();
            window->close();
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(window->exec(), int(QDialog::Rejected));
        QVERIFY(runningModally);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
        QCOMPARE(window->result(), int(QDialog::Rejected));
        QVERIFY(!window->isVisible());
        QVERIFY(clock.elapsed() < 3000); // ended by the close, not by the fixture's guard
    }

    // Over the visible main window: while it runs, it is the modal window that
    // takes all input; once it is closed, nothing blocks the main window.
    void the_main_window_takes_input_again_only_after_it_closes()
    {
        window.reset();
        Application program;
        Tzuvariop &main = program.mainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QString modalClass, modalWindowClass;
        bool mainVisible = false;
        QTimer::singleShot(0, &main, [&] {
            QWidget *about = QApplication::activeModalWidget();
            modalClass = about ? QString::fromLatin1(about->metaObject()->className()) : QString();
            mainVisible = main.isVisible();
            // The window system routes input to the modal window only.
            QWindow *modal = QGuiApplication::modalWindow();
            modalWindowClass = modal && about && modal == about->windowHandle() ? modalClass : QString();
            if (about)
                about->close();
        });
        main.findChild<QPushButton *>(QStringLiteral("BitBtn3"))->click();
        QCOMPARE(modalClass, QStringLiteral("zp::TAbout"));
        QVERIFY(mainVisible);
        QCOMPARE(modalWindowClass, QStringLiteral("zp::TAbout"));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(QGuiApplication::modalWindow(), nullptr); // nothing blocks the main window now
        QVERIFY(main.isVisible());
        QVERIFY(main.isEnabled());
        for (QWidget *w : program.windows())
            if (w != &main)
                QVERIFY2(!w->isVisible(), w->metaObject()->className());
    }
};

ZP_UI_TEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
