// A picture on its parent's surface, one colour of which can take the colour
// of its surroundings: a black-on-white schematic with white made transparent
// shows its lines drawn straight onto the window.
#pragma once

#include <QImage>
#include <QWidget>

namespace zp {

class TLrsBmp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap BitMap READ bitMapPixmap WRITE setBitMap)
    Q_PROPERTY(int TransparentColor READ transparentColor WRITE setTransparentColor)
    Q_PROPERTY(bool Stretch READ stretch WRITE setStretch)
public:
    explicit TLrsBmp(QWidget *parent = nullptr);

    // Copies the picture; the control takes its size (0 becomes 32) and repaints.
    void setBitMap(const QImage &picture);
    void setBitMap(const QPixmap &picture) { setBitMap(picture.toImage()); }
    const QImage &bitMap() const { return picture_; }
    QPixmap bitMapPixmap() const { return QPixmap::fromImage(picture_); }

    // A colour as 0x00BBGGRR; any negative value means none.
    void setTransparentColor(int color);
    int transparentColor() const { return transparentColor_; }

    void setStretch(bool stretch);
    bool stretch() const { return stretch_; }

    // The picture with every pixel of `color` (0x00BBGGRR) replaced by `face`.
    static QImage withColorReplaced(const QImage &picture, int color, QColor face);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The picture's size in the window's units.
    QSize pictureSize() const;


    QImage picture_;
    int transparentColor_ = -1;
    bool stretch_ = false;
};

} // namespace zp
