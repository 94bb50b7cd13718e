// The help viewer: the program's own help document, one topic per help number.
#include "app/help_viewer.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QFile>

using namespace zp;
using namespace zp::test;

namespace {

HelpViewer *openViewer()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *viewer = qobject_cast<HelpViewer *>(w); viewer && viewer->isVisible())
            return viewer;
    return nullptr;
}

} // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

private slots:
    void the_document_has_a_topic_for_every_help_number()
    {
        QFile file(QStringLiteral(ZUVARIO_HELP_DOCUMENT));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto topics = HelpViewer::parse(QString::fromUtf8(file.readAll()));
        QCOMPARE(topics.size(), std::size_t{10});
        for (int number = 1; number <= 10; ++number) {
            const auto found = topics.find(number);
            QVERIFY2(found != topics.end(), qPrintable(QString::number(number)));
            QVERIFY(!found->second.title.isEmpty());
            QVERIFY(found->second.html.size() > 200);
        }
        QVERIFY(topics.at(7).title.contains(QStringLiteral("Snížení citlivosti")));
        QVERIFY(topics.at(6).title.contains(QStringLiteral("Kompenzace indukčnosti")));
    }

    void a_document_is_read_as_titled_topics_of_paragraphs_and_bullets()
    {
        const auto topics = HelpViewer::parse(QStringLiteral("# a comment\n"
                                                             "[2] Druhé téma\n"
                                                             "První řádek\n"
                                                             "pokračuje <zde>.\n"
                                                             "\n"
                                                             "- bod jedna\n"
                                                             "- bod dva\n"
                                                             "Závěr.\n"
                                                             "[x] not a topic header\n"
                                                             "[10] Desáté\n"
                                                             "Text.\n"));
        QCOMPARE(topics.size(), std::size_t{2});
        QCOMPARE(topics.at(2).title, QStringLiteral("Druhé téma"));
        QCOMPARE(topics.at(2).html, QStringLiteral("<p>První řádek pokračuje &lt;zde&gt;.</p>"
                                                   "<ul><li>bod jedna</li><li>bod dva</li></ul>"
                                                   "<p>Závěr. [x] not a topic header</p>"));
        QCOMPARE(topics.at(10).html, QStringLiteral("<p>Text.</p>"));
    }

    void a_topic_opens_in_a_modal_help_window()
    {
        HelpViewer viewer(QStringLiteral(ZUVARIO_HELP_DOCUMENT));
        QVERIFY(viewer.showTopic(1));
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowModality(), Qt::ApplicationModal);
        QVERIFY(viewer.shownText().startsWith(QStringLiteral("Dvoupásmová výhybka 6 dB")));
        QVERIFY(viewer.showTopic(42));
        QCOMPARE(viewer.shownText(), QStringLiteral("Téma nápovědy č. 42 v souboru nápovědy není."));
    }

    void a_missing_document_shows_nothing_and_is_explained()
    {
        HelpViewer viewer(QStringLiteral("/nonexistent/ZUVARIO.HLP"));
        QVERIFY(!viewer.showTopic(1));
        QVERIFY(!viewer.isVisible());
        const QString text = HelpViewer::missingDocumentText(viewer.documentPath());
        QVERIFY(text.contains(QStringLiteral("ZUVARIO.HLP")));
        QVERIFY(text.contains(QStringLiteral("/nonexistent/")));
    }

    void the_desktop_shows_the_topic_beside_the_program_and_quits_it()
    {
        setPlatform(nullptr);
        platform().showHelpTopic(8);
        HelpViewer *viewer = openViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->shownText().contains(QStringLiteral("tlumivk"), Qt::CaseInsensitive));
        platform().quitHelp();
        QVERIFY(!openViewer());
        platform().quitHelp(); // a second quit, with nothing open, is harmless
    }
};

ZP_UI_TEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
