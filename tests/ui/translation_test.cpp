// Qt's own texts speak Czech like the rest of the program, whatever the
// user's language: the fields' context menu and the standard buttons.
#include "ui_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include <memory>

using namespace zp;

class TranslationTest : public QObject {
    Q_OBJECT

private slots:
    void a_field_context_menu_speaks_czech_data()
    {
        QTest::addColumn<QString>("czech");
        QTest::addColumn<QString>("english");
        QTest::newRow("undo") << "&Zpět" << "&Undo";
        QTest::newRow("redo") << "&Znovu" << "&Redo";
        QTest::newRow("cut") << "&Vyjmout" << "Cu&t";
        QTest::newRow("copy") << "&Kopírovat" << "&Copy";
        QTest::newRow("paste") << "&Vložit" << "&Paste";
        QTest::newRow("delete") << "Smazat" << "Delete";
        QTest::newRow("select all") << "Vybrat vše" << "Select All";
    }
    void a_field_context_menu_speaks_czech()
    {
        QFETCH(QString, czech);
        QFETCH(QString, english);
        QLineEdit field;
        const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts << action->text().section(QLatin1Char('\t'), 0, 0); // without the shortcut
        QVERIFY2(texts.contains(czech), qPrintable(texts.join(QLatin1String(" | "))));
        QVERIFY2(!texts.contains(english), qPrintable(texts.join(QLatin1String(" | "))));
    }

    void a_message_box_keeps_its_ok_and_names_cancel_in_czech()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Zuvario Points1.1"), QStringLiteral("x"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Zrušit"));
    }
};

ZP_UI_TEST_MAIN(TranslationTest)
#include "translation_test.moc"
