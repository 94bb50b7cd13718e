#include "controls/Label3d.h"

#include <QMouseEvent>
#include <QPainter>

namespace zp {

namespace {
// The light and dark copies show at most this much of the caption.
constexpr int kCopyLength = 255;
} // namespace

TLabel3D::TLabel3D(QWidget *parent) : QWidget(parent)
{
    // Always transparent: it fills no background, so the parent's surface
    // shows between the letters.
    setAutoFillBackground(false);
    // mouseMove is raised for every move over the label, not only while a
    // button is held.
    setMouseTracking(true);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    setFont(font);
}

void TLabel3D::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    update();
}

void TLabel3D::setOffset(int offset)
{
    if (offset == offset_)
        return;
    offset_ = offset;
    update();
}

void TLabel3D::setLabelStyle(LabelStyle style)
{
    if (style == style_)
        return;
    setOffset(-offset_);
    style_ = style;
}

void TLabel3D::setAsButton(bool asButton)
{
    if (asButton == asButton_)
        return;
    if (asButton && style_ == lsLowered)
        setLabelStyle(lsRaised);
    asButton_ = asButton;
}

void TLabel3D::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void TLabel3D::setWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    update();
}

void TLabel3D::setShowAccelChar(bool show)
{
    showAccelChar_ = show;
    update();
}

void TLabel3D::setFontColor(const QColor &color)
{
    fontColor_ = color;
    update();
}

void TLabel3D::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const int horizontal = int(alignment_ & Qt::AlignHorizontal_Mask);
    // The copies always break words and take "&" as a prefix, and never grey.
    const int copyFlags = Qt::AlignTop | horizontal | Qt::TextExpandTabs | Qt::TextWordWrap | Qt::TextShowMnemonic;
    const QString copy = caption_.left(kCopyLength);
    painter.setPen(Qt::white);
    painter.drawText(rect().translated(-offset_, -offset_), copyFlags, copy);
    painter.setPen(Qt::black);
    painter.drawText(rect().translated(offset_, offset_), copyFlags, copy);

    // The face text follows the label's own settings, greyed when disabled.
    int faceFlags = Qt::AlignTop | horizontal | Qt::TextExpandTabs;
    if (wordWrap_)
        faceFlags |= Qt::TextWordWrap;
    if (showAccelChar_)
        faceFlags |= Qt::TextShowMnemonic;
    painter.setPen(isEnabled() ? fontColor_ : palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect(), faceFlags, caption_);
}

void TLabel3D::mousePressEvent(QMouseEvent *event)
{
    pressedInside_ = rect().contains(event->position().toPoint());
    if (!asButton_) {
        emit mouseDown(event);
        return;
    }
    if (event->button() == Qt::LeftButton && style_ != lsLowered && isEnabled())
        setLabelStyle(lsLowered);
}

void TLabel3D::mouseMoveEvent(QMouseEvent *event)
{
    if (!asButton_) {
        emit mouseMove(event);
        return;
    }
    // Only with the left button held and no other button or key.
    if (event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier)
        return;
    const LabelStyle wanted = rect().contains(event->position().toPoint()) ? lsLowered : lsRaised;
    if (wanted != style_)
        setLabelStyle(wanted);
}

void TLabel3D::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    if (!asButton_)
        emit mouseUp(event);
    else if (inside)
        setLabelStyle(lsRaised);
    if (inside && pressedInside_ && event->button() == Qt::LeftButton)
        emit clicked();
    pressedInside_ = false;
}

void TLabel3D::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

} // namespace zp
