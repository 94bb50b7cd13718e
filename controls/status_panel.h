// A status bar of fixed-width panels with a clock that ticks every second.
#pragma once

#include <QFrame>
#include <QLocale>
#include <QTime>
#include <QTimer>

class QLabel;

namespace zp {

class StatusPanel32 : public QFrame {
    Q_OBJECT
public:
    explicit StatusPanel32(QWidget *parent = nullptr);

    // Five panels, left to right: the text panel, the Caps, Scroll and Num
    // Lock indicators (hidden at width 0 here) and the clock.
    void setPanelWidths(int text, int caps, int scroll, int num, int clock);
    void setText(const QString &text);

    QLabel *textPanel() const { return panels_[0]; }
    QLabel *clockPanel() const { return panels_[4]; }

    // "hh:nn:ss ampm": a 12-hour clock with leading zeros, the locale's time
    // separator and its morning or afternoon designator.
    static QString clockText(QTime time, const QLocale &locale);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void tick();
    void layoutPanels();

    QLabel *panels_[5];
    int widths_[5] = {290, 0, 0, 0, 95};
    QTimer clock_{this};
};

} // namespace zp
