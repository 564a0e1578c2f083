#pragma once

class QPainter;
class QRectF;

// What the page control asks of its drawer.
class AdvancedPageControlDraw {
public:
    virtual ~AdvancedPageControlDraw() = default;
    virtual double currentItem() const = 0;
    virtual void setCurrentItem(double item) = 0;
    virtual double size() const = 0;
    virtual void setSize(double size) = 0;
    virtual int numberOfPages() const = 0;
    virtual void setNumberOfPages(int count) = 0;
    // Draws the whole control into rect.
    virtual void draw(QPainter& painter, const QRectF& rect) const = 0;
};
