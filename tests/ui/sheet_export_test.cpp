// The design sheet on paper: the page's contents, saving it as PDF through the
// sheet's button (and what a failed save leaves), printing it, and the file
// name a save proposes.
#include "app/calculator_window.h"
#include "app/calculators/calculators.h"
#include "app/sheet/design_sheet.h"
#include "app/sheet/plot_widget.h"
#include "app/sheet/sheet_document.h"
#include "app/sheet/sheet_source.h"
#include "file_size_limit.h"
#include "pdf_text.h"
#include "ui_fixture.h"
#include "worked_examples.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace zp;
using namespace zp::test;
using zp::test::FileSizeLimit;

namespace {

constexpr char kCaption[] = "Dvoupásmová výhybka prvního řádu (6dB)";

// The two-way 6 dB crossover at 3000 Hz with 8 Ohm drivers: Lx = 8 / (2π·3000)
// = 0.42441 mH, Cx = 1 / (2π·3000·8) = 6.63146 uF; E12 has 0.39 mH and 6.8 uF.
const QStringList kPageTexts{QStringLiteral("Zuvario Points"), QString::fromUtf8(kCaption), QStringLiteral("0.4244"),
                             QStringLiteral("6.6315"), QStringLiteral("0.39 mH"), QStringLiteral("6.8 uF"),
                             // The plots, drawn from the sheet with no widget: their names and legends.
                             QStringLiteral("Amplituda"), QStringLiteral("Výšky (E12)"), QStringLiteral("Impedance pro zesilovač")};

std::unique_ptr<CalculatorWindow> crossover(const QStringList &texts)
{
    const Calculator *row = calculatorOfClass("Tzuvario1");
    auto window = row->makeWindow(*row);
    for (int i = 0; i < texts.size(); ++i)
        window->inputFields()[std::size_t(i)]->setText(texts[i]);
    return window;
}

QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QPushButton *button(DesignSheet *sheet, const char *name)
{
    return sheet->findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class SheetExportTest : public QObject {
    Q_OBJECT

private slots:
    void saving_writes_the_page_to_the_chosen_file()
    {
        RecordingScope scope;
        QTemporaryDir dir;
        const auto window = crossover({"3000", "8", "8"});
        window->showDesignSheet();
        DesignSheet *sheet = window->designSheet();
        QVERIFY(QTest::qWaitForWindowExposed(sheet));
        std::vector<QSize> plotSizes;
        for (const PlotWidget *plot : sheet->findChildren<PlotWidget *>())
            plotSizes.push_back(plot->size());

        scope.recorder.saveAs = dir.filePath(QStringLiteral("list.pdf"));
        QPushButton *save = button(sheet, "savePdf");
        QVERIFY(save);
        QCOMPARE(save->text(), QStringLiteral("&Uložit jako PDF…"));
        save->click();

        const QString today = QDate::currentDate().toString(Qt::ISODate);
        QCOMPARE(scope.recorder.proposedFileNames,
                 std::vector<QString>{QDir::home().filePath(QStringLiteral("Dvoupasmova-vyhybka-prvniho-radu-6dB-") +
                                                            today + QStringLiteral(".pdf"))});
        QVERIFY(scope.recorder.faults.empty());
        const QByteArray pdf = contentsOf(scope.recorder.saveAs);
        QVERIFY(pdf.startsWith("%PDF"));
        const QString text = pdfText(pdf);
        QVERIFY2(!text.isNull(), "pdftotext is needed (scripts/bootstrap installs poppler-utils)");
        for (const QString &expected : kPageTexts + QStringList{today})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
        // Drawing the plots for the page leaves the sheet on screen as it was.
        std::vector<QSize> after;
        for (const PlotWidget *plot : sheet->findChildren<PlotWidget *>())
            after.push_back(plot->size());
        QCOMPARE(after, plotSizes);
        QVERIFY(!scope.guard.tripped);
    }

    // Tests run as root, who may write into a read-only folder: the failures
    // here are a folder that does not exist and a name that is a folder.
    void a_failed_save_leaves_no_file_and_says_which_file_and_why_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << QStringLiteral("chybí/list.pdf");
        QTest::newRow("name of a folder") << QStringLiteral("složka");
    }
    void a_failed_save_leaves_no_file_and_says_which_file_and_why()
    {
        QFETCH(QString, name);
        RecordingScope scope;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("složka")));
        const QStringList before = entriesOf(dir.path());
        const auto window = crossover({"3000", "8", "8"});
        window->showDesignSheet();
        scope.recorder.saveAs = dir.filePath(name);
        button(window->designSheet(), "savePdf")->click();

        QCOMPARE(scope.recorder.faults.size(), std::size_t(1));
        const QString prefix = QStringLiteral("Soubor „%1“ nelze uložit: ").arg(scope.recorder.saveAs);
        const QString &message = scope.recorder.faults.front();
        QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size() + 3, qPrintable(message));
        QCOMPARE(entriesOf(dir.path()), before);
        QCOMPARE(entriesOf(dir.filePath(QStringLiteral("složka"))), QStringList());
    }

    // Printing into a file fails the way a save does: said, with the old file
    // whole and a FIFO left a FIFO (a writer would block on it or replace it).
    void a_page_that_cannot_be_written_is_reported_and_changes_nothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("reason");
        for (const char *button : {"print", "savePdf"}) {
            QTest::addRow("%s into a FIFO", button) << button << "fifo" << "je to roura (FIFO), ne obyčejný soubor";
            QTest::addRow("%s over a file past the size limit", button)
                << button << "limit" << "soubor by byl větší, než systém dovoluje";
        }
    }
    void a_page_that_cannot_be_written_is_reported_and_changes_nothing()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(QString, reason);
        RecordingScope scope;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.pdf"));
        if (target == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        } else {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
        }
        const auto window = crossover({"3000", "8", "8"});
        window->showDesignSheet();
        scope.recorder.saveAs = scope.recorder.printTo = path;
        {
            FileSizeLimit limit(8 * 1024); // the page is some 70 kB
            ::button(window->designSheet(), qPrintable(button))->click();
        }
        QCOMPARE(scope.recorder.faults, std::vector<QString>{QStringLiteral("Soubor „%1“ nelze uložit: %2").arg(path, reason)});
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("list.pdf")});
        if (target == QLatin1String("fifo"))
            QVERIFY(QFileInfo(path).isFile() == false);
        else
            QCOMPARE(contentsOf(path), QByteArray("old"));
    }

    void cancelling_the_save_dialog_writes_nothing()
    {
        RecordingScope scope;
        const auto window = crossover({"3000", "8", "8"});
        window->showDesignSheet();
        button(window->designSheet(), "savePdf")->click();
        QCOMPARE(scope.recorder.proposedFileNames.size(), std::size_t(1));
        QVERIFY(scope.recorder.faults.empty());
    }

    void printing_puts_the_page_on_the_chosen_printer()
    {
        RecordingScope scope;
        QTemporaryDir dir;
        const auto window = crossover({"3000", "8", "8"});
        window->showDesignSheet();
        QPushButton *print = button(window->designSheet(), "print");
        QVERIFY(print);
        QCOMPARE(print->text(), QStringLiteral("&Tisk…"));

        print->click(); // cancelled: no printer set up
        QCOMPARE(scope.recorder.printerRequests, 1);
        QCOMPARE(entriesOf(dir.path()), QStringList());

        scope.recorder.printTo = dir.filePath(QStringLiteral("tisk.pdf"));
        print->click();
        QCOMPARE(scope.recorder.printerRequests, 2);
        const QString text = pdfText(contentsOf(scope.recorder.printTo));
        for (const QString &expected : kPageTexts)
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" not in:\n") + text));
        QVERIFY(scope.recorder.faults.empty());
    }

    void a_sheet_that_shows_nothing_says_so_on_the_page()
    {
        RecordingScope scope;
        const auto window = crossover({"3000", "", "8"});
        auto *sheet = new DesignSheet(*window, window->calculator(), window->design());
        QVERIFY(!sheet->statusText().isEmpty());
        const QString text = pdfText(sheetPdf(sheet->page(), QDate(2031, 5, 17)), true);
        QVERIFY2(text.contains(QStringLiteral("2031-05-17")), qPrintable(text));
        QVERIFY2(text.simplified().contains(QStringLiteral("List proto nic neukazuje.")), qPrintable(text));
        QVERIFY2(text.contains(QString::fromUtf8(kCaption)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Součástka")) && !text.contains(QStringLiteral("Amplituda")),
                 qPrintable(text));
    }

    void a_save_proposes_the_caption_in_plain_letters_and_the_date_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("expected");
        QTest::newRow("2-way 6 dB") << QString::fromUtf8(kCaption)
                                    << QStringLiteral("Dvoupasmova-vyhybka-prvniho-radu-6dB-2026-12-16.pdf");
        QTest::newRow("3-way 12 dB") << QStringLiteral("Třípásmová výhybka druhého řádu (12dB)")
                                     << QStringLiteral("Tripasmova-vyhybka-druheho-radu-12dB-2026-12-16.pdf");
        QTest::newRow("inductance") << QStringLiteral("Kontrola indukčnosti")
                                    << QStringLiteral("Kontrola-indukcnosti-2026-12-16.pdf");
        QTest::newRow("slashes and dots") << QStringLiteral("../a/b. c") << QStringLiteral("a-b-c-2026-12-16.pdf");
        QTest::newRow("nothing to keep") << QStringLiteral("–") << QStringLiteral("2026-12-16.pdf");
    }
    void a_save_proposes_the_caption_in_plain_letters_and_the_date()
    {
        QFETCH(QString, caption);
        QFETCH(QString, expected);
        QCOMPARE(proposedPdfName(caption, QDate(2026, 12, 16)), expected);
    }
};

ZP_UI_TEST_MAIN(SheetExportTest)
#include "sheet_export_test.moc"
