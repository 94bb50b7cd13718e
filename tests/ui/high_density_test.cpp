// Every window on a screen of device pixel ratio 2: the layout stays as the
// forms give it, and every picture is shown from its twin drawn at twice the
// density ("name@2x.png"), so schematics stay crisp black on the face colour.
#include "app/application.h"
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QXmlStreamReader>

#include <map>

using namespace zp;
using namespace zp::test;

namespace {

// The pictures that have no twin: the desktop's icons, each a size of its own.
const QStringList kWithoutTwin = {QStringLiteral("icon_48.png"), QStringLiteral("icon_64.png"),
                                  QStringLiteral("icon_128.png"), QStringLiteral("icon_256.png")};

// The about box's value labels take the width of their texts (on every
// screen); of these only the place and the height come from the form.
const QStringList kSizedByText = {QStringLiteral("TAbout.Label1"), QStringLiteral("TAbout.Label2"),
                                  QStringLiteral("TAbout.Label3"), QStringLiteral("TAbout.Label4"),
                                  QStringLiteral("TAbout.Label5"), QStringLiteral("TAbout.Label6")};

// Each control's geometry as its form gives it, by form class and control name.
using FormGeometries = std::map<QString, std::map<QString, QRect>>;

FormGeometries readForms(const QDir &forms)
{
    FormGeometries all;
    for (const QString &file : forms.entryList({QStringLiteral("*.ui")})) {
        QFile f(forms.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&f);
        QString formClass;
        QStringList widgets; // the names of the open <widget> elements
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"class" && formClass.isEmpty())
                formClass = xml.readElementText();
            else if (xml.isStartElement() && xml.name() == u"widget")
                widgets << xml.attributes().value(QLatin1String("name")).toString();
            else if (xml.isEndElement() && xml.name() == u"widget")
                widgets.removeLast();
            else if (xml.isStartElement() && xml.name() == u"property" &&
                     xml.attributes().value(QLatin1String("name")) == u"geometry" && !widgets.isEmpty()) {
                QRect r;
                while (!(xml.isEndElement() && xml.name() == u"property") && !xml.atEnd()) {
                    xml.readNext();
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == u"x")
                        r.moveLeft(xml.readElementText().toInt());
                    else if (xml.name() == u"y")
                        r.moveTop(xml.readElementText().toInt());
                    else if (xml.name() == u"width")
                        r.setWidth(xml.readElementText().toInt());
                    else if (xml.name() == u"height")
                        r.setHeight(xml.readElementText().toInt());
                }
                all[formClass][widgets.last()] = r;
            }
        }
    }
    return all;
}

QString classOf(const QWidget *window)
{
    return QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
}

QString denseName(const QString &name)
{
    return QString(name).insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
}

} // namespace

class HighDensityTest : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingScope> scope;
    std::unique_ptr<Application> program;

    std::vector<TLrsBmp *> bitmaps() const
    {
        std::vector<TLrsBmp *> found;
        for (QWidget *w : program->windows())
            for (TLrsBmp *b : w->findChildren<TLrsBmp *>())
                found.push_back(b);
        return found;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        scope = std::make_unique<RecordingScope>();
        program = std::make_unique<Application>();
        // Each window takes its fonts and pictures when it is first shown.
        for (QWidget *w : program->windows()) {
            w->show();
            w->hide();
        }
    }
    void cleanupTestCase()
    {
        program.reset();
        scope.reset();
    }

    void windows_keep_their_sizes_data()
    {
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QSize>("size");
        // The client sizes the forms give.
        QTest::newRow("Tzuvariop") << "Tzuvariop" << QSize(391, 288);
        QTest::newRow("Tzuvario1") << "Tzuvario1" << QSize(377, 177);
        QTest::newRow("Tzuvario2") << "Tzuvario2" << QSize(401, 273);
        QTest::newRow("Tzuvario3") << "Tzuvario3" << QSize(401, 225);
        QTest::newRow("Tzuvario4") << "Tzuvario4" << QSize(627, 225);
        QTest::newRow("TZuvario5") << "TZuvario5" << QSize(602, 177);
        QTest::newRow("Tzuvario6") << "Tzuvario6" << QSize(361, 153);
        QTest::newRow("TZuvario7") << "TZuvario7" << QSize(369, 153);
        QTest::newRow("Tzuvario8") << "Tzuvario8" << QSize(329, 249);
        QTest::newRow("Tzuvario888") << "Tzuvario888" << QSize(385, 129);
        QTest::newRow("TAbout") << "TAbout" << QSize(305, 169);
    }
    void windows_keep_their_sizes()
    {
        QFETCH(QString, windowClass);
        QFETCH(QSize, size);
        int found = 0;
        for (QWidget *w : program->windows()) {
            if (classOf(w) != windowClass)
                continue;
            ++found;
            QCOMPARE(w->size(), size);
            QCOMPARE(w->minimumSize(), size);
            QCOMPARE(w->maximumSize(), size);
        }
        QCOMPARE(found, 1);
    }

    // Every control of every window stands where its form puts it, in the
    // same logical units as on a plain screen.
    void controls_keep_their_form_geometry()
    {
        const QDir forms(QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../../resources/forms"));
        const FormGeometries geometries = readForms(forms);
        QCOMPARE(int(geometries.size()), int(program->windows().size()));
        int compared = 0;
        for (QWidget *window : program->windows()) {
            const auto form = geometries.find(classOf(window));
            QVERIFY2(form != geometries.end(), qPrintable(classOf(window)));
            for (const auto &[name, rect] : form->second) {
                if (name == window->objectName()) {
                    QCOMPARE(window->size(), rect.size());
                    continue;
                }
                const QString where = classOf(window) + QLatin1Char('.') + name;
                const QWidget *control = window->findChild<QWidget *>(name);
                QVERIFY2(control, qPrintable(where));
                const QRect expected = kSizedByText.contains(where) ? QRect(rect.topLeft(), QSize(control->width(), rect.height())) : rect;
                QVERIFY2(control->geometry() == expected,
                         qPrintable(QStringLiteral("%1.%2 at %3,%4 %5x%6").arg(classOf(window), name)
                                        .arg(control->x()).arg(control->y())
                                        .arg(control->width()).arg(control->height())));
                ++compared;
            }
        }
        QVERIFY(compared > 100);
    }

    // A schematic control holds the twin: device pixel ratio 2, twice its
    // size in pixels, and it keeps the plain picture's size on the window.
    void schematic_controls_hold_dense_pictures()
    {
        QCOMPARE(int(bitmaps().size()), 8);
        for (TLrsBmp *b : bitmaps()) {
            const QString path = b->property("Picture").toString();
            QVERIFY2(path.contains(QLatin1String("schematic_")), qPrintable(path));
            QCOMPARE(b->bitMap().devicePixelRatio(), 2.0);
            QCOMPARE(b->bitMap().size(), 2 * b->size());
            QCOMPARE(b->size(), QImage(path).size());
        }
    }

    // Pictures in labels (the main window's background, the about box's
    // icon and portrait) come from their twins too.
    void label_pictures_are_dense()
    {
        int labels = 0;
        for (QWidget *window : program->windows())
            for (QLabel *label : window->findChildren<QLabel *>()) {
                const QString path = label->property("Picture").toString();
                if (path.isEmpty())
                    continue;
                ++labels;
                QCOMPARE(label->pixmap().devicePixelRatio(), 2.0);
                QCOMPARE(label->pixmap().size(), 2 * QImage(path).size());
            }
        QCOMPARE(labels, 4);
    }

    // Drawn on the window, a schematic is black on the face colour, without
    // the greys of a picture enlarged by smoothing.
    void schematics_show_only_black_and_the_face_colour()
    {
        for (TLrsBmp *b : bitmaps()) {
            const QPixmap shot = b->grab();
            QCOMPARE(shot.devicePixelRatio(), 2.0);
            QCOMPARE(shot.size(), 2 * b->size());
            const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
            const QRgb face = b->parentWidget()->palette().color(QPalette::Window).rgb() | 0xFF000000;
            const QRgb black = qRgb(0, 0, 0);
            int blacks = 0, others = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y) | 0xFF000000;
                    blacks += c == black;
                    others += c != black && c != face;
                }
            QVERIFY2(others == 0, qPrintable(b->property("Picture").toString()));
            QVERIFY(blacks > 500);
        }
    }

    // Tzuvario1's lower input line runs along y = 120 from x = 8 to 93: at
    // ratio 2 it covers device rows 240 and 241, with the face colour above
    // and below (checked away from the terminal and the junctions at 52 and 93).
    void a_one_pixel_wire_becomes_two_device_rows()
    {
        TLrsBmp *schematic = nullptr;
        for (QWidget *w : program->windows())
            if (classOf(w) == QLatin1String("Tzuvario1"))
                schematic = w->findChild<TLrsBmp *>(QStringLiteral("LrsBmp1"));
        QVERIFY(schematic);
        const QImage image = schematic->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb face = schematic->parentWidget()->palette().color(QPalette::Window).rgb() | 0xFF000000;
        QVERIFY(face != qRgb(0, 0, 0));
        for (int x = 10; x <= 90; ++x) {
            if (x >= 50 && x <= 54)
                continue;
            for (int dx : {0, 1}) {
                const int column = 2 * x + dx;
                QCOMPARE(image.pixel(column, 239) | 0xFF000000, face);
                QCOMPARE(image.pixel(column, 240) | 0xFF000000, qRgb(0, 0, 0));
                QCOMPARE(image.pixel(column, 241) | 0xFF000000, qRgb(0, 0, 0));
                QCOMPARE(image.pixel(column, 242) | 0xFF000000, face);
            }
        }
    }

    // Every picture has a twin of exactly twice its size, but for the
    // desktop's icons.
    void every_picture_has_a_twin_of_twice_its_size()
    {
        const QDir pictures(QStringLiteral(":/pictures"));
        const QStringList names = pictures.entryList({QStringLiteral("*.png")});
        QVERIFY(names.size() > 20);
        int twins = 0;
        for (const QString &name : names) {
            if (name.contains(QLatin1String("@2x"))) {
                QVERIFY2(names.contains(QString(name).remove(QStringLiteral("@2x"))), qPrintable(name));
                continue;
            }
            const QImage plain(pictures.filePath(name));
            const QImage dense(pictures.filePath(denseName(name)));
            QVERIFY2(!plain.isNull(), qPrintable(name));
            if (dense.isNull()) {
                QVERIFY2(kWithoutTwin.contains(name), qPrintable(name + QStringLiteral(" has no twin")));
                continue;
            }
            QCOMPARE(dense.size(), 2 * plain.size());
            ++twins;
        }
        QVERIFY(twins >= 15); // the background, the icon, the portrait, 4 glyphs, 8 schematics
    }

    // A 16 × 16 glyph is drawn from the 32 × 32 half of its twin, pixel for
    // pixel, olive cut out.
    void glyphs_come_from_their_twins()
    {
        const QPixmap pixmap = glyphIcon(QStringLiteral(":/pictures/glyph_help.png")).pixmap(16, 16);
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(pixmap.size(), QSize(32, 32));
        const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage strip(QStringLiteral(":/pictures/glyph_help@2x.png"));
        QCOMPARE(strip.size(), QSize(64, 32));
        const QRgb olive = qRgb(128, 128, 0);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb drawn = strip.pixel(x, y) | 0xFF000000;
                if (drawn == olive)
                    QCOMPARE(qAlpha(shown.pixel(x, y)), 0);
                else
                    QCOMPARE(shown.pixel(x, y), drawn);
            }
        QCOMPARE(QApplication::windowIcon().pixmap(32, 32).size(), QSize(64, 64));
    }
};

int main(int argc, char *argv[])
{
    // The denser screen has to be chosen before the application exists.
    qputenv("QT_SCALE_FACTOR", "2");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    prepareApplication();
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "high_density_test.moc"
