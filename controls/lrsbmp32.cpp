#include "controls/lrsbmp32.h"

#include <QPainter>

namespace zp {

namespace {
constexpr int kDefaultSide = 32;

QRgb rgbOfColorRef(int color)
{
    return qRgb(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}
} // namespace

TLrsBmp::TLrsBmp(QWidget *parent) : QWidget(parent)
{
    resize(kDefaultSide, kDefaultSide);
    // Every pixel of the area is painted: nothing under it needs erasing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TLrsBmp::setBitMap(const QImage &picture)
{
    picture_ = picture.copy();
    const QSize size = pictureSize();
    resize(size.width() == 0 ? kDefaultSide : size.width(), size.height() == 0 ? kDefaultSide : size.height());
    update();
}

QSize TLrsBmp::pictureSize() const
{
    // A picture drawn for a denser screen (device pixel ratio 2) covers the
    // same area as its plain twin.
    return picture_.deviceIndependentSize().toSize();
}

void TLrsBmp::setTransparentColor(int color)
{
    if (color == transparentColor_)
        return;
    transparentColor_ = color;
    update();
}

void TLrsBmp::setStretch(bool stretch)
{
    if (stretch == stretch_)
        return;
    stretch_ = stretch;
    update();
}

QImage TLrsBmp::withColorReplaced(const QImage &picture, int color, QColor face)
{
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb key = rgbOfColorRef(color);
    const QRgb replacement = face.rgb();
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                line[x] = replacement;
    }
    return result;
}

void TLrsBmp::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (picture_.height() <= 0) {
        painter.fillRect(0, 0, width(), height(), Qt::white);
        return;
    }
    // Unstretched, the control always has the picture's size: sizes set from
    // outside are undone here.
    if (!stretch_ && size() != pictureSize())
        resize(pictureSize());
    const QRect target = stretch_ ? QRect(0, 0, width(), height()) : QRect(QPoint(0, 0), pictureSize());

    if (transparentColor_ < 0) {
        painter.drawImage(target, picture_);
        return;
    }
    // The control's own colour is its parent's face colour.
    const QColor face = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                       : palette().color(QPalette::Window);
    const QImage shown = withColorReplaced(picture_, transparentColor_, face);
    painter.drawImage(target, shown);
}

} // namespace zp
