// A label whose caption has a light and a dark copy offset behind it, so the
// text looks raised from or pressed into the surface; optionally it behaves
// like a push button whose text sinks while the mouse button is held on it.
#pragma once

#include <QWidget>

namespace zp {

class TLabel3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int Offset READ offset WRITE setOffset)
    Q_PROPERTY(LabelStyle LabelStyle READ labelStyle WRITE setLabelStyle)
    Q_PROPERTY(bool AsButton READ asButton WRITE setAsButton)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool ShowAccelChar READ showAccelChar WRITE setShowAccelChar)
    Q_PROPERTY(QColor FontColor READ fontColor WRITE setFontColor)
public:
    enum LabelStyle { lsRaised, lsLowered };
    Q_ENUM(LabelStyle)

    explicit TLabel3D(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    int offset() const { return offset_; }
    void setOffset(int offset);
    LabelStyle labelStyle() const { return style_; }
    // Every change reverses the sign of Offset; it never sets it.
    void setLabelStyle(LabelStyle style);
    bool asButton() const { return asButton_; }
    void setAsButton(bool asButton);
    Qt::Alignment alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wordWrap);
    bool showAccelChar() const { return showAccelChar_; }
    void setShowAccelChar(bool show);
    QColor fontColor() const { return fontColor_; }
    void setFontColor(const QColor &color);

signals:
    void clicked();
    void doubleClicked();
    // Raised only while the label is not a button.
    void mouseDown(QMouseEvent *event);
    void mouseMove(QMouseEvent *event);
    void mouseUp(QMouseEvent *event);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString caption_;
    int offset_ = 1;
    LabelStyle style_ = lsRaised;
    bool asButton_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool wordWrap_ = false;
    bool showAccelChar_ = true;
    QColor fontColor_ = Qt::blue;
    bool pressedInside_ = false;
};

} // namespace zp
