#pragma once

#include <QProxyStyle>

// The phone's look over the desktop style: thin scroll indicators laid over the
// content instead of bars with arrow buttons, navy chevrons for the platform's
// arrows, and single-line fields whose caret keeps clear of the placeholder and
// whose right-to-left text sits on the box's centre line.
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
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    // Space between an empty field's caret and the first letter of its placeholder.
    static constexpr int placeholderCaretGap = 4;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
