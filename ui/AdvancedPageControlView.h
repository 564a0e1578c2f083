#pragma once

#include "platform/Clock.h"
#include "ui/AdvancedPageControlDraw.h"

#include <QWidget>
#include <memory>

// The page indicator: it keeps a drawer and, on a page change, moves the drawer's
// position linearly to the new page over animDuration, redrawn on the refresh clock.
class AdvancedPageControlView : public QWidget {
    Q_OBJECT
public:
    static constexpr int refreshMs = 16;

    explicit AdvancedPageControlView(QWidget* parent = nullptr);

    double animDuration = 0.2;
    double mustGoCurrentItem = 0;
    double previuscurrentItem = 0;
    // Clock milliseconds at which the current move started.
    qint64 startTime = 0;

    int numberOfPages() const;
    void setNumberOfPages(int count);
    AdvancedPageControlDraw* drawer() const { return draw.get(); }
    // Does not redraw by itself.
    void setDrawer(std::unique_ptr<AdvancedPageControlDraw> drawer);

    void setPage(int page);
    void setPageOffset(double offset);
    bool isAnimating() const { return displayLink.isPending(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restartDisplayLink();
    void stopDisplayLink();
    void displayLinkDidFire();

    std::unique_ptr<AdvancedPageControlDraw> draw;
    Clock::Handle displayLink;
};
