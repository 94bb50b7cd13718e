#include "controls/status_panel.h"

#include <QLabel>
#include <QPalette>

namespace zp {

namespace {

// Dark sunken panels, so that the bar's white bold text reads well (7.5 : 1
// against the fill), lit from the upper left: a dark upper and left edge, a
// light lower and right one.
const QColor kPanelFill(0x55, 0x55, 0x55);
const QColor kPanelShadow(0x2b, 0x2b, 0x2b);
const QColor kPanelLight(0xa8, 0xa8, 0xa8);

} // namespace

StatusPanel32::StatusPanel32(QWidget *parent) : QFrame(parent)
{
    QPalette shades = palette();
    shades.setColor(QPalette::Window, kPanelFill);
    shades.setColor(QPalette::WindowText, Qt::white);
    shades.setColor(QPalette::Dark, kPanelShadow);
    shades.setColor(QPalette::Light, kPanelLight);
    setPalette(shades);
    setAutoFillBackground(true);
    for (int i = 0; i < 5; ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        panel->setAlignment((i >= 1 && i <= 3 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
        panels_[i] = panel;
    }
    panels_[1]->setText(QStringLiteral("CAPS"));
    panels_[2]->setText(QStringLiteral("SCRL"));
    panels_[3]->setText(QStringLiteral("NUM"));
    connect(&clock_, &QTimer::timeout, this, &StatusPanel32::tick);
    clock_.start(1000);
    tick();
}

void StatusPanel32::setPanelWidths(int text, int caps, int scroll, int num, int clock)
{
    const int widths[5] = {text, caps, scroll, num, clock};
    std::copy(std::begin(widths), std::end(widths), widths_);
    layoutPanels();
}

void StatusPanel32::setText(const QString &text) { panels_[0]->setText(text); }

QString StatusPanel32::clockText(QTime time, const QLocale &locale)
{
    // The separator is whatever stands between hours and minutes in the
    // locale's short time format.
    const QString format = locale.timeFormat(QLocale::ShortFormat);
    QString separator = QStringLiteral(":");
    const qsizetype hour = format.indexOf(QLatin1Char('h'), 0, Qt::CaseInsensitive);
    if (hour >= 0) {
        qsizetype i = hour;
        while (i < format.size() && format[i].toLower() == QLatin1Char('h'))
            ++i;
        qsizetype end = i;
        while (end < format.size() && format[end] != QLatin1Char('m'))
            ++end;
        if (end > i && end < format.size())
            separator = format.mid(i, end - i);
    }
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    auto twoDigits = [](int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); };
    return twoDigits(hour12) + separator + twoDigits(time.minute()) + separator + twoDigits(time.second()) +
           QLatin1Char(' ') + (time.hour() < 12 ? locale.amText() : locale.pmText());
}

void StatusPanel32::tick() { panels_[4]->setText(clockText(QTime::currentTime(), QLocale::system())); }

void StatusPanel32::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    layoutPanels();
}

void StatusPanel32::layoutPanels()
{
    int left = 0;
    for (int i = 0; i < 5; ++i) {
        const int w = i == 4 ? std::max(0, width() - left) : widths_[i];
        panels_[i]->setGeometry(left, 0, w, height());
        panels_[i]->setVisible(w > 0);
        left += w;
    }
}

} // namespace zp
