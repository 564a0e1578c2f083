#pragma once

#include <QProxyStyle>

// The phone's look over the desktop style: thin scroll indicators laid over the
// content instead of bars with arrow buttons, and navy chevrons for the platform's
// arrows.
class AppStyle : public QProxyStyle {
    Q_OBJECT
public:
    AppStyle();

    // Makes this the application's style (once; later calls do nothing).
    static void install();

    static constexpr int scrollIndicatorWidth = 6;

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr, QStyleHintReturn* returnData = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
        SubControl subControl, const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget = nullptr) const override;
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;
};
