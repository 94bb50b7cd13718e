// The 3D label on a mid-grey parent: its light and dark copies checked on the
// pixels, its button behaviour and signals on the mouse.
#include "controls/Label3d.h"
#include "ui_fixture.h"

#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>
#include <vector>

using namespace zp;

namespace {

const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// Lets every pending update run.
void settle()
{
    QCoreApplication::sendPostedEvents();
    QTest::qWait(50);
}

// How a label is set up, apart from its Offset.
struct Look {
    QString caption;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wordWrap = false;
    bool showAccelChar = true;
};

struct Scene {
    QWidget parent;
    TLabel3D *label;
    explicit Scene(QSize size = {200, 60})
    {
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor(kGrey));
        parent.setPalette(palette);
        parent.setAutoFillBackground(true);
        parent.resize(size + QSize(40, 40));
        label = new TLabel3D(&parent);
        label->setGeometry(QRect(QPoint(20, 20), size));
        // Large and without smoothing, so every pixel is one of four colours.
        QFont font = label->font();
        font.setPixelSize(32);
        font.setStyleStrategy(QFont::NoAntialias);
        label->setFont(font);
        parent.show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&parent);
        settle();
    }
    // The label's area as shown on its parent.
    QImage shown() { return parent.grab(label->geometry()).toImage().convertToFormat(QImage::Format_RGB32); }
    QImage shown(const Look &look, int offset)
    {
        label->setCaption(look.caption);
        label->setAlignment(look.alignment);
        label->setWordWrap(look.wordWrap);
        label->setShowAccelChar(look.showAccelChar);
        label->setOffset(offset);
        return shown();
    }
};

// The pixels of one colour.
struct Mask {
    QSize size;
    std::vector<char> bits;
    Mask(const QImage &image, QRgb colour) : size(image.size()), bits(size_t(image.width()) * image.height())
    {
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                bits[size_t(y) * size.width() + x] = (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    }
    bool at(QPoint p) const
    {
        return p.x() >= 0 && p.y() >= 0 && p.x() < size.width() && p.y() < size.height()
            && bits[size_t(p.y()) * size.width() + p.x()];
    }
    int count() const { return int(std::count(bits.begin(), bits.end(), 1)); }
    QRect bounds() const
    {
        QRect r;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (at({x, y}))
                    r |= QRect(x, y, 1, 1);
        return r;
    }
    // Columns holding at least one pixel, as runs [first, last].
    std::vector<std::pair<int, int>> columnRuns() const
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < size.width(); ++x) {
            bool any = false;
            for (int y = 0; y < size.height() && !any; ++y)
                any = at({x, y});
            if (any && (runs.empty() || runs.back().second != x - 1))
                runs.push_back({x, x});
            else if (any)
                runs.back().second = x;
        }
        return runs;
    }
};

// What the face text covers: with Offset 0 the face lies on top of both copies.
Mask faceOf(Scene &scene, const Look &look) { return Mask(scene.shown(look, 0), kBlue); }

// What each copy covers: the face of a label that breaks words, takes "&" as a
// prefix and holds only the first 255 characters.
Mask copyOf(Scene &scene, Look look)
{
    look.caption = look.caption.left(255);
    look.wordWrap = true;
    look.showAccelChar = true;
    return faceOf(scene, look);
}

// The light copy at -offset, the dark one over it at +offset, the face over both,
// and the parent's grey wherever none of them is.
QImage composed(const Mask &face, const Mask &copy, int offset)
{
    QImage image(face.size, QImage::Format_RGB32);
    const QPoint shift(offset, offset);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QPoint p(x, y);
            image.setPixel(p, face.at(p) ? kBlue : copy.at(p - shift) ? kBlack : copy.at(p + shift) ? kWhite : kGrey);
        }
    return image;
}

QString differences(const QImage &image, const QImage &expected)
{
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

// 100 words "II", 300 characters: the 255th ends with the space after the 85th word.
QString longCaption() { return QStringLiteral("II ").repeated(100); }

} // namespace

Q_DECLARE_METATYPE(Look)

class Label3DTest : public QObject {
    Q_OBJECT

    int rowsWith(const QImage &image, QRgb colour, int fromRow)
    {
        int rows = 0;
        for (int y = fromRow; y < image.height(); ++y) {
            bool any = false;
            for (int x = 0; x < image.width() && !any; ++x)
                any = (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
            rows += any;
        }
        return rows;
    }

private slots:
    void initTestCase() { qRegisterMetaType<QMouseEvent *>(); }

    void a_new_label_is_raised_bold_blue_arial()
    {
        TLabel3D label;
        QCOMPARE(label.offset(), 1);
        QCOMPARE(label.labelStyle(), TLabel3D::lsRaised);
        QCOMPARE(label.asButton(), false);
        QCOMPARE(label.font().family(), QStringLiteral("Arial"));
        QCOMPARE(label.font().pointSize(), 12);
        QVERIFY(label.font().bold());
        QCOMPARE(label.fontColor(), QColor(0, 0, 255));
        QCOMPARE(label.showAccelChar(), true);
        QCOMPARE(label.wordWrap(), false);
        QCOMPARE(label.autoFillBackground(), false);
    }

    void white_lies_up_left_and_black_down_right_when_raised()
    {
        Scene scene;
        const Look look{QStringLiteral("I"), Qt::AlignHCenter};

        const QImage flat = scene.shown(look, 0);
        const Mask face(flat, kBlue);
        QVERIFY(face.count() > 50);
        QCOMPARE(Mask(flat, kWhite).count(), 0);
        QCOMPARE(Mask(flat, kBlack).count(), 0);

        // The bar of "I": its corners tell which copy lies where.
        const QRect bar = face.bounds();
        const QImage raised = scene.shown(look, 1);
        QCOMPARE(raised.pixel(bar.topLeft() - QPoint(1, 1)) & 0xFFFFFF, kWhite & 0xFFFFFF);
        QCOMPARE(raised.pixel(bar.bottomRight() + QPoint(1, 1)) & 0xFFFFFF, kBlack & 0xFFFFFF);
        QCOMPARE(Mask(raised, kWhite).bounds().topLeft(), bar.topLeft() - QPoint(1, 1));
        QCOMPARE(Mask(raised, kBlack).bounds().bottomRight(), bar.bottomRight() + QPoint(1, 1));
        QCOMPARE(Mask(raised, kBlue).bounds(), bar);

        const QImage pressed = scene.shown(look, -1);
        QCOMPARE(pressed.pixel(bar.topLeft() - QPoint(1, 1)) & 0xFFFFFF, kBlack & 0xFFFFFF);
        QCOMPARE(pressed.pixel(bar.bottomRight() + QPoint(1, 1)) & 0xFFFFFF, kWhite & 0xFFFFFF);
        // Nothing is filled: the corners of the label show the parent.
        QCOMPARE(pressed.pixel(0, pressed.height() - 1) & 0xFFFFFF, kGrey & 0xFFFFFF);
        QCOMPARE(pressed.pixel(pressed.width() - 1, 0) & 0xFFFFFF, kGrey & 0xFFFFFF);
    }

    void the_copies_are_the_caption_moved_by_the_offset_data()
    {
        QTest::addColumn<Look>("look");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QSize>("size");
        const QSize wide(200, 60);
        QTest::newRow("raised") << Look{QStringLiteral("I"), Qt::AlignHCenter} << 1 << wide;
        QTest::newRow("pressed") << Look{QStringLiteral("I"), Qt::AlignHCenter} << -1 << wide;
        QTest::newRow("offset 3, left") << Look{QStringLiteral("Ab")} << 3 << wide;
        QTest::newRow("offset -4, right") << Look{QStringLiteral("Ab"), Qt::AlignRight} << -4 << wide;
        QTest::newRow("centre") << Look{QStringLiteral("Wy"), Qt::AlignHCenter} << 1 << wide;
        QTest::newRow("copies break words") << Look{QStringLiteral("AAA BBB")} << 1 << QSize(100, 80);
        QTest::newRow("both break words") << Look{QStringLiteral("AAA BBB"), Qt::AlignLeft, true} << 1 << QSize(100, 80);
        QTest::newRow("centred breaks") << Look{QStringLiteral("AAA BBB"), Qt::AlignHCenter} << -1 << QSize(100, 80);
        QTest::newRow("tab") << Look{QStringLiteral("I\tI")} << 1 << wide;
        QTest::newRow("prefix") << Look{QStringLiteral("A&B")} << 1 << wide;
        QTest::newRow("face shows &") << Look{QStringLiteral("A&B"), Qt::AlignLeft, false, false} << 1 << wide;
        QTest::newRow("face shows &&") << Look{QStringLiteral("&&"), Qt::AlignLeft, false, false} << -1 << wide;
        QTest::newRow("255 characters") << Look{longCaption(), Qt::AlignLeft, true} << 1 << QSize(300, 480);
    }
    void the_copies_are_the_caption_moved_by_the_offset()
    {
        QFETCH(Look, look);
        QFETCH(int, offset);
        QFETCH(QSize, size);

        Scene scene(size);
        const Mask face = faceOf(scene, look);
        const Mask copy = copyOf(scene, look);
        QVERIFY(face.count() > 50);
        const QImage expected = composed(face, copy, offset);
        QVERIFY(Mask(expected, kWhite).count() > 10);
        QVERIFY(Mask(expected, kBlack).count() > 10);
        QCOMPARE(differences(scene.shown(look, offset), expected), QString());
    }

    void the_alignment_moves_face_and_copies()
    {
        Scene scene;
        const int width = scene.label->width();
        const QRect left = faceOf(scene, {QStringLiteral("Ab"), Qt::AlignLeft}).bounds();
        const QRect right = faceOf(scene, {QStringLiteral("Ab"), Qt::AlignRight}).bounds();
        const QRect centre = faceOf(scene, {QStringLiteral("Ab"), Qt::AlignHCenter}).bounds();
        QVERIFY2(left.left() < 6, qPrintable(QString::number(left.left())));
        QVERIFY2(right.right() > width - 6, qPrintable(QString::number(right.right())));
        QVERIFY2(qAbs(centre.center().x() - width / 2) <= 3, qPrintable(QString::number(centre.center().x())));
        QCOMPARE(right.width(), left.width());
        // The dark copy follows: its right edge one pixel right of the face's.
        const QImage shown = scene.shown({QStringLiteral("Ab"), Qt::AlignRight}, 1);
        QCOMPARE(Mask(shown, kBlack).bounds().right(), qMin(right.right() + 1, width - 1));
    }

    void the_copies_always_break_words_the_face_only_with_WordWrap()
    {
        Scene scene({100, 80});
        const Look oneLine{QStringLiteral("AAA BBB")};
        const QRect face = faceOf(scene, oneLine).bounds();
        const QRect copy = copyOf(scene, oneLine).bounds();
        QVERIFY2(face.height() < 32 && copy.height() > 50, qPrintable(QStringLiteral("%1 %2").arg(face.height()).arg(copy.height())));
        // Below the face's one line: the copies' second line, white and black only.
        const QImage shown = scene.shown(oneLine, 1);
        const int below = face.bottom() + 3;
        QCOMPARE(rowsWith(shown, kBlue, below), 0);
        QVERIFY(rowsWith(shown, kWhite, below) > 10);
        QVERIFY(rowsWith(shown, kBlack, below) > 10);

        Look wrapped = oneLine;
        wrapped.wordWrap = true;
        QCOMPARE(faceOf(scene, wrapped).bounds(), copy);
    }

    void tabs_go_to_the_next_tab_stop()
    {
        Scene scene;
        const auto spaced = faceOf(scene, {QStringLiteral("I I")}).columnRuns();
        const auto tabbed = faceOf(scene, {QStringLiteral("I\tI")}).columnRuns();
        QCOMPARE(spaced.size(), size_t(2));
        QCOMPARE(tabbed.size(), size_t(2));
        QVERIFY2(tabbed[1].first > 2 * spaced[1].first,
                 qPrintable(QStringLiteral("%1 %2").arg(tabbed[1].first).arg(spaced[1].first)));
        // The copies expand it too.
        const auto darkRuns = Mask(scene.shown({QStringLiteral("I\tI")}, 1), kBlack).columnRuns();
        QCOMPARE(darkRuns.back().second, tabbed[1].second + 1);
    }

    void the_copies_take_the_prefix_the_face_only_with_ShowAccelChar()
    {
        Scene scene;
        const QRect ab = faceOf(scene, {QStringLiteral("AB")}).bounds();
        const QRect prefixed = faceOf(scene, {QStringLiteral("A&B")}).bounds();
        const QRect literal = faceOf(scene, {QStringLiteral("A&B"), Qt::AlignLeft, false, false}).bounds();
        // "&B" shows an underlined B: as wide as "AB", a little lower.
        QCOMPARE(prefixed.left(), ab.left());
        QVERIFY2(qAbs(prefixed.right() - ab.right()) <= 3, qPrintable(QStringLiteral("%1 %2").arg(prefixed.right()).arg(ab.right())));
        QVERIFY2(literal.right() > ab.right() + 10, qPrintable(QStringLiteral("%1 %2").arg(literal.right()).arg(ab.right())));

        // With ShowAccelChar off the copies still show "AB": the dark copy ends
        // one pixel right of where "AB" ends, well inside the face "A&B".
        const QImage shown = scene.shown({QStringLiteral("A&B"), Qt::AlignLeft, false, false}, 1);
        QCOMPARE(Mask(shown, kBlue).bounds(), literal);
        QCOMPARE(Mask(shown, kBlack).bounds().right(), prefixed.right() + 1);

        const QRect one = faceOf(scene, {QStringLiteral("&&")}).bounds();
        const QRect two = faceOf(scene, {QStringLiteral("&&"), Qt::AlignLeft, false, false}).bounds();
        QVERIFY2(two.width() > one.width() * 3 / 2, qPrintable(QStringLiteral("%1 %2").arg(two.width()).arg(one.width())));
    }

    void the_copies_stop_after_255_characters()
    {
        Scene scene({300, 480});
        const Look look{longCaption(), Qt::AlignLeft, true};
        const QRect face = faceOf(scene, look).bounds();
        const QRect copy = copyOf(scene, look).bounds();
        QVERIFY2(face.bottom() > copy.bottom() + 20, qPrintable(QStringLiteral("%1 %2").arg(face.bottom()).arg(copy.bottom())));
        const QImage shown = scene.shown(look, 1);
        const int below = copy.bottom() + 3;
        QVERIFY(rowsWith(shown, kBlue, below) > 10);
        QCOMPARE(rowsWith(shown, kWhite, below), 0);
        QCOMPARE(rowsWith(shown, kBlack, below), 0);
        QVERIFY(rowsWith(shown, kWhite, 0) > 100);
    }

    void every_change_of_LabelStyle_reverses_Offset()
    {
        TLabel3D label;
        label.setLabelStyle(TLabel3D::lsLowered);
        QCOMPARE(label.offset(), -1);
        label.setLabelStyle(TLabel3D::lsLowered);
        QCOMPARE(label.offset(), -1);
        label.setLabelStyle(TLabel3D::lsRaised);
        QCOMPARE(label.offset(), 1);
        QCOMPARE(label.labelStyle(), TLabel3D::lsRaised);

        label.setOffset(5);
        label.setLabelStyle(TLabel3D::lsLowered);
        QCOMPARE(label.offset(), -5);
        label.setLabelStyle(TLabel3D::lsRaised);
        QCOMPARE(label.offset(), 5);

        // The calculator titles: Offset -1, then the style they already have.
        TLabel3D title;
        title.setOffset(-1);
        title.setLabelStyle(TLabel3D::lsRaised);
        QCOMPARE(title.offset(), -1);
        QCOMPARE(title.labelStyle(), TLabel3D::lsRaised);
    }

    void AsButton_raises_a_lowered_label()
    {
        TLabel3D label;
        label.setLabelStyle(TLabel3D::lsLowered);
        QCOMPARE(label.offset(), -1);
        label.setAsButton(true);
        QVERIFY(label.asButton());
        QCOMPARE(label.labelStyle(), TLabel3D::lsRaised);
        QCOMPARE(label.offset(), 1);
        label.setAsButton(true);
        QCOMPARE(label.offset(), 1);

        // Switched on for a raised label, or off again: Offset stays.
        TLabel3D raised;
        raised.setOffset(-2);
        raised.setAsButton(true);
        QCOMPARE(raised.offset(), -2);
        raised.setLabelStyle(TLabel3D::lsLowered);
        raised.setAsButton(false);
        QCOMPARE(raised.offset(), 2);
        QCOMPARE(raised.labelStyle(), TLabel3D::lsLowered);
    }

    void only_a_changed_Offset_repaints()
    {
        Scene scene;
        scene.label->setCaption(QStringLiteral("I"));
        settle();
        int paints = 0;
        struct Counter : QObject {
            int *paints;
            explicit Counter(int *p) : paints(p) {}
            bool eventFilter(QObject *, QEvent *event) override
            {
                *paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter(&paints);
        scene.label->installEventFilter(&counter);
        scene.label->setOffset(1);
        scene.label->setLabelStyle(TLabel3D::lsRaised);
        settle();
        QCOMPARE(paints, 0);
        scene.label->setOffset(2);
        QTRY_VERIFY(paints > 0);
        paints = 0;
        scene.label->setLabelStyle(TLabel3D::lsLowered);
        QTRY_VERIFY(paints > 0);
    }

    // The press table: left lowers an enabled label; other buttons do nothing.
    void pressing_the_left_button_lowers_a_button_label()
    {
        Scene scene({100, 40});
        TLabel3D *label = scene.label;
        label->setCaption(QStringLiteral("Knopf"));
        label->setAsButton(true);

        QTest::mousePress(label, Qt::RightButton, {}, {5, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsRaised);
        QTest::mouseRelease(label, Qt::RightButton, {}, {5, 5});
        QTest::mousePress(label, Qt::MiddleButton, {}, {5, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsRaised);
        QTest::mouseRelease(label, Qt::MiddleButton, {}, {5, 5});

        QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsLowered);
        QCOMPARE(label->offset(), -1);
        QTest::mouseRelease(label, Qt::LeftButton, {}, {5, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsRaised);
        QCOMPARE(label->offset(), 1);

        // Offset 0: lowered, but nothing to see.
        label->setOffset(0);
        QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsLowered);
        QCOMPARE(label->offset(), 0);
        QTest::mouseRelease(label, Qt::LeftButton, {}, {5, 5});
    }

    void a_disabled_label_does_not_lower()
    {
        Scene scene({100, 40});
        scene.label->setAsButton(true);
        scene.label->setEnabled(false);
        QTest::mousePress(scene.label, Qt::LeftButton, {}, {5, 5});
        QCOMPARE(scene.label->labelStyle(), TLabel3D::lsRaised);
        QCOMPARE(scene.label->offset(), 1);
        QTest::mouseRelease(scene.label, Qt::LeftButton, {}, {5, 5});
    }

    void dragging_out_raises_and_back_in_lowers()
    {
        Scene scene({100, 40});
        TLabel3D *label = scene.label;
        label->setAsButton(true);
        QSignalSpy clicked(label, &TLabel3D::clicked);

        QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
        const struct {
            QPoint at;
            TLabel3D::LabelStyle style;
            int offset;
        } moves[] = {
            {{100, 20}, TLabel3D::lsRaised, 1},   // x = width is outside
            {{99, 39}, TLabel3D::lsLowered, -1},  // the last inside pixel
            {{50, 40}, TLabel3D::lsRaised, 1},    // y = height is outside
            {{50, 41}, TLabel3D::lsRaised, 1},
            {{0, 1}, TLabel3D::lsLowered, -1},
            {{-1, 20}, TLabel3D::lsRaised, 1},
            {{20, -1}, TLabel3D::lsRaised, 1},
        };
        for (const auto &move : moves) {
            QTest::mouseMove(label, move.at);
            QCOMPARE(label->labelStyle(), move.style);
            QCOMPARE(label->offset(), move.offset);
        }
        // Released outside: it stays as it is, and it was no click.
        QTest::mouseRelease(label, Qt::LeftButton, {}, {20, -1});
        QCOMPARE(label->labelStyle(), TLabel3D::lsRaised);
        QCOMPARE(label->offset(), 1);
        QCOMPARE(clicked.count(), 0);

        // Pressed, then released outside without a move: still lowered.
        QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
        QTest::mouseRelease(label, Qt::LeftButton, {}, {150, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsLowered);
        QCOMPARE(label->offset(), -1);
        QCOMPARE(clicked.count(), 0);
    }

    void moving_with_more_than_the_left_button_changes_nothing()
    {
        Scene scene({100, 40});
        TLabel3D *label = scene.label;
        label->setAsButton(true);

        QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
        QTest::mouseEvent(QTest::MouseMove, label, Qt::NoButton, Qt::ShiftModifier, {150, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsLowered);
        QTest::mouseEvent(QTest::MouseMove, label, Qt::NoButton, Qt::ControlModifier, {150, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsLowered);
        QTest::mousePress(label, Qt::RightButton, {}, {5, 5});
        QTest::mouseMove(label, {150, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsLowered);
        QTest::mouseRelease(label, Qt::RightButton, {}, {150, 5});
        QTest::mouseMove(label, {150, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsRaised);
        QTest::mouseEvent(QTest::MouseMove, label, Qt::NoButton, Qt::ShiftModifier, {5, 5});
        QCOMPARE(label->labelStyle(), TLabel3D::lsRaised);
        QTest::mouseRelease(label, Qt::LeftButton, {}, {150, 5});
        QCOMPARE(label->offset(), 1);
    }

    void a_release_inside_raises_whichever_button()
    {
        Scene scene({100, 40});
        TLabel3D *label = scene.label;
        label->setAsButton(true);
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
            label->setLabelStyle(TLabel3D::lsLowered);
            QCOMPARE(label->offset(), -1);
            QTest::mousePress(label, button, {}, {99, 39});
            QTest::mouseRelease(label, button, {}, {99, 39});
            QCOMPARE(label->labelStyle(), TLabel3D::lsRaised);
            QCOMPARE(label->offset(), 1);
        }
    }

    void the_mouse_signals_only_while_not_a_button_data()
    {
        QTest::addColumn<bool>("asButton");
        QTest::newRow("plain label") << false;
        QTest::newRow("button") << true;
    }
    void the_mouse_signals_only_while_not_a_button()
    {
        QFETCH(bool, asButton);
        Scene scene({100, 40});
        TLabel3D *label = scene.label;
        label->setAsButton(asButton);
        QSignalSpy clicked(label, &TLabel3D::clicked);
        QSignalSpy doubleClicked(label, &TLabel3D::doubleClicked);
        QSignalSpy down(label, &TLabel3D::mouseDown);
        QSignalSpy moved(label, &TLabel3D::mouseMove);
        QSignalSpy up(label, &TLabel3D::mouseUp);

        QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
        QTest::mouseMove(label, {10, 6});
        QTest::mouseRelease(label, Qt::LeftButton, {}, {10, 6});
        QCOMPARE(clicked.count(), 1);
        const int raisedEach = asButton ? 0 : 1;
        QCOMPARE(down.count(), raisedEach);
        QCOMPARE(moved.count(), raisedEach);
        QCOMPARE(up.count(), raisedEach);

        // The mouse passing over the label, no button held.
        QTest::mouseMove(label, {30, 20});
        QTest::mouseMove(label, {40, 21});
        QCOMPARE(moved.count() > raisedEach, !asButton);

        // Not a click: the right button, or a left release outside.
        QTest::mouseClick(label, Qt::RightButton, {}, {5, 5});
        QTest::mousePress(label, Qt::LeftButton, {}, {5, 5});
        QTest::mouseRelease(label, Qt::LeftButton, {}, {5, 45});
        QCOMPARE(clicked.count(), 1);

        QTest::mouseDClick(label, Qt::LeftButton, {}, {5, 5});
        QTest::mouseRelease(label, Qt::LeftButton, {}, {5, 5});
        QCOMPARE(doubleClicked.count(), 1);
        QCOMPARE(label->labelStyle(), TLabel3D::lsRaised);
    }

    // The forms create the label through uic, which calls these setters by name.
    void the_forms_can_set_it_up()
    {
        Scene scene;
        TLabel3D *label = scene.label;
        QFont font;
        font.setFamily(QStringLiteral("Arial CE"));
        font.setPixelSize(29);
        font.setBold(true);
        font.setStyleStrategy(QFont::NoAntialias);
        label->setFont(font);
        label->setCaption(QString::fromUtf8("Zuvario Points 2.0"));
        label->setOffset(-1);
        label->setFontColor(QColor(192, 192, 192));
        label->setLabelStyle(TLabel3D::lsRaised);
        label->setAsButton(false);

        QCOMPARE(label->property("Caption").toString(), QStringLiteral("Zuvario Points 2.0"));
        QCOMPARE(label->property("Offset").toInt(), -1);
        QCOMPARE(label->property("FontColor").value<QColor>(), QColor(192, 192, 192));
        QCOMPARE(label->property("LabelStyle").value<TLabel3D::LabelStyle>(), TLabel3D::lsRaised);
        QCOMPARE(label->property("AsButton").toBool(), false);
        QVERIFY(label->setProperty("AsButton", true));
        QVERIFY(label->asButton());
        QCOMPARE(label->font().pixelSize(), 29);

        const QImage shown = scene.shown();
        QVERIFY(Mask(shown, qRgb(192, 192, 192)).count() > 100);
        QCOMPARE(Mask(shown, kBlue).count(), 0);
        QVERIFY(Mask(shown, kWhite).count() > 20);
        QVERIFY(Mask(shown, kBlack).count() > 20);
    }
};

ZP_UI_TEST_MAIN(Label3DTest)
#include "label3d_test.moc"
