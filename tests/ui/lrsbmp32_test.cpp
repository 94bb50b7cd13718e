// The transparent bitmap control on a parent of a known face colour, checked
// on the pixels it shows and on the repaints it asks for.
#include "controls/lrsbmp32.h"
#include "ui_fixture.h"

#include <QPainter>

#include <climits>
#include <vector>

using namespace zp;

namespace {

const QColor kFace(0x40, 0x80, 0xC0);

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Lets every pending update run.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QTest::qWait(50);
}

struct Scene {
    QWidget parent;
    TLrsBmp *control;
    Scene()
    {
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, kFace);
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        parent.resize(320, 220);
        control = new TLrsBmp(&parent);
        control->move(10, 10);
        parent.show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&parent);
        settle();
    }
    // What the control shows, in its own coordinates.
    QImage shown() { return parent.grab(control->geometry()).toImage().convertToFormat(QImage::Format_RGB32); }
};

// One pixel per colour on the first row, the same colours reversed on the second.
QImage pictureOf(const std::vector<QRgb> &colours)
{
    const int n = int(colours.size());
    QImage picture(n, 2, QImage::Format_RGB32);
    for (int x = 0; x < n; ++x) {
        picture.setPixel(x, 0, colours[x]);
        picture.setPixel(n - 1 - x, 1, colours[x]);
    }
    return picture;
}

// Four 20 × 20 blocks: white, black / red, green.
QImage quarters()
{
    QImage picture(40, 40, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 20, 20, Qt::white);
    painter.fillRect(20, 0, 20, 20, Qt::black);
    painter.fillRect(0, 20, 20, 20, QColor(255, 0, 0));
    painter.fillRect(20, 20, 20, 20, QColor(0, 255, 0));
    return picture;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Pixels where `image` differs from `expected`, with the first such pixel described.
QString differences(const QImage &image, const QImage &expected)
{
    if (image.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(image.width()).arg(image.height()).arg(expected.width()).arg(expected.height());
    int count = 0;
    QString first;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF) && count++ == 0)
                first = QStringLiteral(" first at (%1,%2): %3, expected %4")
                            .arg(x).arg(y)
                            .arg(image.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                            .arg(expected.pixel(x, y) & 0xFFFFFF, 6, 16, QLatin1Char('0'));
    return count == 0 ? QString() : QStringLiteral("%1 pixels differ;").arg(count) + first;
}

} // namespace

class LrsBmp32Test : public QObject {
    Q_OBJECT

private slots:
    void a_new_control_is_an_empty_32_square()
    {
        TLrsBmp control;
        QCOMPARE(control.size(), QSize(32, 32));
        QCOMPARE(control.transparentColor(), -1);
        QCOMPARE(control.stretch(), false);
        QVERIFY(control.bitMap().isNull());
        QVERIFY(control.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void without_a_picture_every_pixel_is_white()
    {
        Scene scene;
        QImage white(32, 32, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(differences(scene.shown(), white), QString());

        // No picture means no size to return to: a new size stays, still white.
        scene.control->resize(57, 19);
        settle();
        QCOMPARE(scene.control->size(), QSize(57, 19));
        white = QImage(57, 19, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(differences(scene.shown(), white), QString());
    }

    void a_picture_gives_its_size_and_a_size_set_later_is_undone()
    {
        Scene scene;
        QImage picture(95, 125, QImage::Format_RGB32);
        picture.fill(QColor(10, 20, 30));
        scene.control->setBitMap(picture);
        QCOMPARE(scene.control->size(), QSize(95, 125));

        scene.control->resize(200, 125);
        QCOMPARE(scene.control->width(), 200);
        settle();
        QCOMPARE(scene.control->size(), QSize(95, 125));
        QCOMPARE(differences(scene.shown(), picture), QString());

        scene.control->setGeometry(10, 10, 30, 300);
        settle();
        QCOMPARE(scene.control->size(), QSize(95, 125));

        // An empty picture leaves the default size and the white rectangle.
        scene.control->setBitMap(QImage());
        QCOMPARE(scene.control->size(), QSize(32, 32));
        settle();
        QImage white(32, 32, QImage::Format_RGB32);
        white.fill(Qt::white);
        QCOMPARE(differences(scene.shown(), white), QString());
    }

    void the_picture_is_a_copy()
    {
        Scene scene;
        QImage picture(3, 2, QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 255));
        const QImage original = picture.copy();
        scene.control->setBitMap(picture);
        picture.fill(Qt::black);
        picture.setPixel(0, 0, qRgb(1, 2, 3));
        settle();
        QCOMPARE(differences(scene.shown(), original), QString());
    }

    void pixels_of_the_transparent_colour_show_the_face_data()
    {
        QTest::addColumn<int>("transparent");
        QTest::addColumn<QRgb>("replaced"); // as 0xRRGGBB; 0x1000000 for none

        constexpr QRgb none = 0x1000000;
        // TransparentColor is 0x00BBGGRR; the table's pixels are 0xRRGGBB.
        QTest::newRow("clWhite") << 0xFFFFFF << QRgb(0xFFFFFF);
        QTest::newRow("red 0x0000FF") << 0x0000FF << QRgb(0xFF0000);
        QTest::newRow("blue 0xFF0000") << 0xFF0000 << QRgb(0x0000FF);
        QTest::newRow("black 0 is a colour") << 0 << QRgb(0x000000);
        QTest::newRow("dark red 0x00000F") << 0x00000F << QRgb(0x0F0000);
        QTest::newRow("-1 none") << -1 << none;
        QTest::newRow("clBtnFace 0x8000000F none") << int(0x8000000Fu) << none;
        QTest::newRow("0x80FFFFFF none") << int(0x80FFFFFFu) << none;
        QTest::newRow("most negative none") << INT_MIN << none;
    }
    void pixels_of_the_transparent_colour_show_the_face()
    {
        QFETCH(int, transparent);
        QFETCH(QRgb, replaced);

        // Each colour with its near misses one unit off in every channel.
        const std::vector<QRgb> colours = {
            0xFFFFFF, 0xFEFFFF, 0xFFFEFF, 0xFFFFFE, 0x000000, 0x010000, 0x000100, 0x000001,
            0xFF0000, 0xFE0000, 0xFF0100, 0xFF0001, 0x0000FF, 0x0100FF, 0x0001FF, 0x0000FE,
            0x0F0000, 0x0E0000, 0x0F0100, 0x0F0001, 0x808080};
        const QImage picture = pictureOf(colours);
        QImage expected = picture.copy();
        int replacedPixels = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if ((expected.pixel(x, y) & 0xFFFFFF) == replaced) {
                    expected.setPixel(x, y, kFace.rgb());
                    ++replacedPixels;
                }
        QCOMPARE(replacedPixels, replaced == 0x1000000 ? 0 : 2);

        Scene scene;
        scene.control->setTransparentColor(transparent);
        scene.control->setBitMap(picture);
        settle();
        QCOMPARE(scene.control->size(), picture.size());
        QCOMPARE(differences(scene.shown(), expected), QString());
    }

    void a_black_on_white_drawing_shows_black_lines_on_the_face()
    {
        QImage drawing(24, 16, QImage::Format_Mono);
        drawing.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
        drawing.fill(0);
        for (int x = 2; x < 22; ++x)
            drawing.setPixel(x, 8, 1);
        QImage onFace(24, 16, QImage::Format_RGB32);
        onFace.fill(kFace);
        QImage onWhite(24, 16, QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        for (int x = 2; x < 22; ++x) {
            onFace.setPixel(x, 8, qRgb(0, 0, 0));
            onWhite.setPixel(x, 8, qRgb(0, 0, 0));
        }

        Scene scene;
        scene.control->setBitMap(drawing);
        scene.control->setTransparentColor(0xFFFFFF);
        settle();
        QCOMPARE(differences(scene.shown(), onFace), QString());
        scene.control->setTransparentColor(-1);
        settle();
        QCOMPARE(differences(scene.shown(), onWhite), QString());
    }

    void stretched_the_whole_picture_fills_any_size_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("transparent");
        QTest::newRow("larger") << QSize(200, 100) << 0xFFFFFF;
        QTest::newRow("smaller") << QSize(16, 12) << 0xFFFFFF;
        QTest::newRow("narrow and tall") << QSize(30, 90) << 0xFFFFFF;
        QTest::newRow("larger, none transparent") << QSize(200, 100) << -1;
    }
    void stretched_the_whole_picture_fills_any_size()
    {
        QFETCH(QSize, size);
        QFETCH(int, transparent);

        Scene scene;
        scene.control->setStretch(true);
        scene.control->setTransparentColor(transparent);
        scene.control->setBitMap(quarters());
        QCOMPARE(scene.control->size(), QSize(40, 40));
        scene.control->resize(size);
        settle();
        QCOMPARE(scene.control->size(), size);

        // The middle of each quarter, where any scaling filter gives the block's colour.
        const QImage shown = scene.shown();
        const int w = size.width(), h = size.height();
        const QRgb topLeft = transparent < 0 ? qRgb(255, 255, 255) : kFace.rgb();
        const struct {
            QPoint at;
            QRgb colour;
        } blocks[] = {{{w / 4, h / 4}, topLeft},
                      {{3 * w / 4, h / 4}, qRgb(0, 0, 0)},
                      {{w / 4, 3 * h / 4}, qRgb(255, 0, 0)},
                      {{3 * w / 4, 3 * h / 4}, qRgb(0, 255, 0)}};
        for (const auto &block : blocks)
            QVERIFY2(near(shown.pixel(block.at), block.colour, 8),
                     qPrintable(QStringLiteral("at (%1,%2): %3").arg(block.at.x()).arg(block.at.y())
                                    .arg(shown.pixel(block.at) & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        // Stretch off again: back to the picture's size at the next paint.
        scene.control->setStretch(false);
        settle();
        QCOMPARE(scene.control->size(), QSize(40, 40));
    }

    void only_changes_repaint_while_a_new_picture_always_does()
    {
        Scene scene;
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::black);
        scene.control->setBitMap(picture);
        scene.control->setTransparentColor(0xFFFFFF);
        settle();

        PaintCounter counter;
        scene.control->installEventFilter(&counter);
        scene.control->setTransparentColor(0xFFFFFF);
        scene.control->setStretch(false);
        settle();
        QCOMPARE(counter.paints, 0);

        scene.control->setTransparentColor(0x00FF00);
        QTRY_VERIFY(counter.paints > 0);
        counter.paints = 0;
        scene.control->setStretch(true);
        QTRY_VERIFY(counter.paints > 0);
        counter.paints = 0;
        settle();
        scene.control->setStretch(true);
        scene.control->setTransparentColor(0x00FF00);
        settle();
        QCOMPARE(counter.paints, 0);

        // The same size, even the same pixels: still repainted.
        scene.control->setBitMap(picture);
        QTRY_VERIFY(counter.paints > 0);
    }
};

ZP_UI_TEST_MAIN(LrsBmp32Test)
#include "lrsbmp32_test.moc"
