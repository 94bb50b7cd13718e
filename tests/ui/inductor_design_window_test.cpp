// The inductor design window, typed into as a user would, and the inductance
// check that its button "&Kontrola" opens over it.
#include "app/calculators/inductance_check_window.h"
#include "app/calculators/inductor_design_window.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"
#include "window_layout.h"

#include <QPushButton>

using namespace zp;
using namespace zp::test;

class InductorDesignWindowTest : public QObject {
    Q_OBJECT

    WindowUnderTest<Tzuvario8> under;
    std::unique_ptr<Tzuvario8> &window = under.window;
    std::unique_ptr<Tzuvario888> check;
    RecordingPlatform &recorder() { return under.scope->recorder; }
    QLineEdit *field(const char *name) { return window->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QPushButton *button(const char *name) { return window->findChild<QPushButton *>(QString::fromLatin1(name)); }
    QLineEdit *checkField(const char *name) { return check->findChild<QLineEdit *>(QString::fromLatin1(name)); }

    static void type(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void type(const char *name, const QString &text) { type(field(name), text); }
    QStringList results()
    {
        QStringList texts;
        for (const char *name : {"y", "z", "x", "r", "n", "d"})
            texts << field(name)->text();
        return texts;
    }

private slots:
    void init()
    {
        QVERIFY(under.open());
        check = makeWindow<Tzuvario888>();
        window->setOpenedCalculator(*check);
    }
    void cleanup()
    {
        check.reset();
        QVERIFY2(under.close(), "a modal window stayed open");
    }

    void the_window_is_laid_out_as_designed()
    {
        QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("zp::Tzuvario8"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Návrh tlumivky"));
        QCOMPARE(window->size(), QSize(329, 249));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(matchesLayout(window.get(), {
            {"GroupBox1", {8, 8, 225, 65}, "Základní údaje"},
            {"Label1", {8, 19, 102, 12}, "Indukčnost tlumivky :"},
            {"l", {112, 16, 73, 19}, "", 9},
            {"Label3", {192, 19, 17, 12}, "mH"},
            {"Label2", {8, 43, 126, 12}, "Impedance reproduktoru :"},
            {"rt", {136, 40, 49, 19}, "", 6},
            {"Label4", {193, 43, 24, 12}, "Ohm"},
            {"GroupBox2", {8, 80, 201, 161}, "Výpočet"},
            {"Label5", {8, 19, 58, 12}, "Rozměr Y ="},
            {"y", {72, 16, 97, 19}},
            {"Label11", {176, 19, 18, 12}, "mm"},
            {"Label6", {8, 43, 58, 12}, "Rozměr Z ="},
            {"z", {72, 40, 97, 19}},
            {"Label12", {176, 43, 18, 12}, "mm"},
            {"Label7", {8, 67, 61, 12}, "Poloměr X ="},
            {"x", {72, 64, 97, 19}},
            {"Label13", {176, 67, 18, 12}, "mm"},
            {"Label8", {8, 91, 57, 12}, "Poloměr r ="},
            {"r", {88, 88, 81, 19}},
            {"Label14", {176, 91, 18, 12}, "mm"},
            {"Label9", {8, 115, 69, 12}, "Počet závitů ="},
            {"n", {88, 112, 81, 19}},
            {"Label15", {176, 115, 9, 12}, "ot"},
            {"Label10", {8, 139, 74, 12}, "Průměr drátu ="},
            {"d", {88, 136, 81, 19}},
            {"Label16", {176, 139, 18, 12}, "mm"},
            {"LrsBmp1", {233, 16, 95, 125}},
            {"BitBtn2", {216, 152, 105, 25}, "&Popis "},
            {"BitBtn1", {216, 184, 105, 25}, "&Kontrola"},
            {"BitBtn3", {216, 216, 105, 25}, "&Konec "},
        }));
        QCOMPARE(tabOrder(field("l")), (QStringList{"l", "rt", "BitBtn2", "BitBtn1", "BitBtn3"}));
        QVERIFY(showOnly(window.get(), {"y", "z", "x", "r", "n", "d"}));
        QCOMPARE(window->property("HelpContext").toInt(), 8);
        QVERIFY(carryHelpNumber(window.get(), {"l", "rt", "BitBtn2", "BitBtn1", "BitBtn3"}, 8));
        QVERIFY(isSchematic(window.get(), "LrsBmp1", {95, 125}));
        // "&Kontrola" carries its own pictogram, normal and disabled.
        const QIcon glyph = button("BitBtn1")->icon();
        QVERIFY(!glyph.pixmap(16, 16, QIcon::Normal).isNull());
        QVERIFY(glyph.pixmap(16, 16, QIcon::Normal).toImage() != glyph.pixmap(16, 16, QIcon::Disabled).toImage());
    }

    void typing_the_worked_examples_shows_every_result()
    {
        const struct {
            const char *l, *rt;
            QStringList shown;
        } rows[] = {
            {"1", "8", {"17.170226", "15.453204", "25.755339", "17.170226", "147.866315", "1.170829"}},
            {"0.15", "8", {"6.650000", "5.985000", "9.975000", "6.650000", "92.022084", "0.574814"}},
            {"0.5", "4", {"17.170226", "15.453204", "25.755339", "17.170226", "104.557274", "1.392358"}},
        };
        for (const auto &row : rows) {
            type("l", row.l);
            type("rt", row.rt);
            QCOMPARE(results(), row.shown);
        }
        QCOMPARE(recorder().beeps, 0);
    }

    void empty_and_zero_inputs_empty_all_six_results()
    {
        const QStringList none{"", "", "", "", "", ""};
        type("l", "1");
        type("rt", "8");
        type("rt", "");
        QCOMPARE(results(), none);
        type("rt", "8");
        QCOMPARE(results()[5], QStringLiteral("1.170829"));
        type("l", "0");
        QCOMPARE(results(), none);
        type("l", ".");
        QCOMPARE(results(), none);
        QCOMPARE(recorder().beeps, 0);
        QVERIFY(recorder().faults.empty());
    }

    void alt_k_opens_the_check_modally_over_the_design_and_both_keep_their_texts()
    {
        type("l", "1");
        type("rt", "8");
        const QStringList design = results();
        bool seen = false, modalOverDesign = false, checkFocusedOnY = false;
        QStringList checked;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (!check->isVisible() || seen)
                return;
            seen = true;
            modalOverDesign = QApplication::activeModalWidget() == check.get() && window->isVisible() &&
                              check->windowHandle()->transientParent() == window->windowHandle();
            checkFocusedOnY = check->focusWidget() == checkField("y");
            type(checkField("y"), "17.170226");
            type(checkField("z"), "15.453204");
            type(checkField("x"), "25.755339");
            type(checkField("n"), "147.86631");
            checked = {checkField("Edit1")->text(), checkField("Edit2")->text()};
            check->close();
        });
        poll.start(10);
        // A mnemonic clicks its button a moment later, as a mouse click would.
        QTest::keyClick(window.get(), Qt::Key_K, Qt::AltModifier);
        QTRY_VERIFY(seen);
        QTRY_VERIFY(!check->isVisible());
        QVERIFY(modalOverDesign);
        QVERIFY(checkFocusedOnY);
        QCOMPARE(checked, (QStringList{"1.001113248", "1.170828652"}));
        // The design window is still open with its texts; the check keeps its own.
        QVERIFY(window->isVisible());
        QCOMPARE(results(), design);
        QCOMPARE(field("l")->text(), QStringLiteral("1"));
        QCOMPARE(checkField("Edit1")->text(), QStringLiteral("1.001113248"));
    }

    void a_click_on_kontrola_opens_the_check_and_a_second_opening_shows_its_texts()
    {
        QStringList seenTexts;
        int openings = 0;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (!check->isVisible())
                return;
            ++openings;
            if (openings == 1) {
                type(checkField("y"), "20");
                type(checkField("z"), "10");
                type(checkField("x"), "30");
                type(checkField("n"), "100");
            }
            seenTexts = QStringList{checkField("Edit1")->text(), checkField("Edit2")->text()};
            check->close();
        });
        poll.start(10);
        button("BitBtn1")->click();
        QCOMPARE(openings, 1);
        QCOMPARE(seenTexts, (QStringList{"0.626086957", "1.236077446"}));
        seenTexts.clear();
        button("BitBtn1")->click();
        QCOMPARE(openings, 2);
        QCOMPARE(seenTexts, (QStringList{"0.626086957", "1.236077446"}));
        QVERIFY(window->isVisible());
    }

    void alt_p_asks_for_help_8_and_the_close_button_closes()
    {
        QTest::keyClick(window.get(), Qt::Key_P, Qt::AltModifier);
        QTRY_COMPARE(recorder().helpTopics, (std::vector<int>{8}));
        field("rt")->setFocus();
        QTest::keyClick(field("rt"), Qt::Key_F1);
        QCOMPARE(recorder().helpTopics, (std::vector<int>{8, 8}));
        QVERIFY(!check->isVisible());
        button("BitBtn3")->click();
        QVERIFY(!window->isVisible());
    }
};

ZP_UI_TEST_MAIN(InductorDesignWindowTest)
#include "inductor_design_window_test.moc"
