#include "ui/AppStyle.h"

#include "ui/AppColors.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {
// How long a scroll indicator stays after the content last moved.
constexpr qint64 indicatorShownMs = 900;
const char* const shownAtProperty = "tavroIndicatorShownAt";
const char* const fadePendingProperty = "tavroIndicatorFadePending";
// The colour a field's placeholder was given; the field's own drawing of it is made
// transparent so that this style can draw it clear of the caret.
const char* const placeholderColorProperty = "tavroPlaceholderColor";

// Qt draws the placeholder where the caret of an empty field stands (over the
// first letter in right-to-left text), so the style hides Qt's and draws its own.
void takePlaceholderColor(QLineEdit* field)
{
    QPalette palette = field->palette();
    const QColor colour = palette.color(QPalette::PlaceholderText);
    if (colour.alpha() == 0)
        return;
    field->setProperty(placeholderColorProperty, colour);
    palette.setColor(QPalette::PlaceholderText, Qt::transparent);
    field->setPalette(palette);
}

// Right-to-left text falls back to the Arabic face, whose line is taller than the
// Latin face's: Qt centres that taller line but sets the text on the shorter one's
// baseline, so it sits high. Led by the Arabic face, the field measures what it shows.
void leadWithArabicFace(QLineEdit* field)
{
    if (field->layoutDirection() != Qt::RightToLeft)
        return;
    QFont font = field->font();
    QStringList families = font.families();
    if (families.size() < 2 || families.constFirst().contains(QStringLiteral("Arabic")))
        return;
    for (qsizetype i = 1; i < families.size(); ++i) {
        if (families.at(i).contains(QStringLiteral("Arabic"))) {
            families.move(i, 0);
            font.setFamilies(families);
            field->setFont(font);
            return;
        }
    }
}

void drawPlaceholder(QLineEdit* field)
{
    const QString text = field->placeholderText();
    const QColor colour = field->property(placeholderColorProperty).value<QColor>();
    if (!field->text().isEmpty() || text.isEmpty() || !colour.isValid()
        || ((field->alignment() & Qt::AlignHCenter) && field->hasFocus()))
        return;
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth
        = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (field->isReadOnly())
        option.state |= QStyle::State_ReadOnly;
    // The same line as the field's own text: its contents less the text margins and
    // the field's 2 px inner margin.
    QRect line = field->style()
                     ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                     .marginsRemoved(field->textMargins())
                     .adjusted(2, 0, -2, 0);
    // The icons of the field's actions take room beside the text as Qt gives it: each
    // its own width (the icon and 6 px) and a quarter of the icon's size between them.
    for (const QToolButton* icon :
        field->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!icon->isVisible())
            continue;
        const int room = icon->width() + (icon->width() - 6) / 4;
        if (icon->geometry().center().x() < field->width() / 2)
            line.adjust(room, 0, 0, 0);
        else
            line.adjust(0, 0, -room, 0);
    }
    const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    const Qt::Alignment alignment = QStyle::visualAlignment(direction, field->alignment());
    // Only a focused field shows its caret; the others keep the whole line.
    const int gap = field->hasFocus() ? AppStyle::placeholderCaretGap : 0;
    if (alignment & Qt::AlignRight)
        line.adjust(0, 0, -gap, 0);
    else if (!(alignment & Qt::AlignHCenter))
        line.adjust(gap, 0, 0, 0);
    QPainter painter(field);
    painter.setClipRect(line);
    painter.setPen(colour);
    painter.setFont(field->font());
    const QString shown = field->fontMetrics().elidedText(text, Qt::ElideRight, line.width());
    painter.drawText(line, int((alignment & ~Qt::AlignVertical_Mask) | Qt::AlignVCenter), shown);
}

QPixmap chevron(int side, bool pointsLeft, qreal ratio)
{
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(AppColors::navy(), side / 9.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    const qreal tip = pointsLeft ? side * 0.36 : side * 0.64;
    const qreal tail = pointsLeft ? side * 0.62 : side * 0.38;
    QPainterPath path;
    path.moveTo(tail, side * 0.22);
    path.lineTo(tip, side * 0.5);
    path.lineTo(tail, side * 0.78);
    painter.drawPath(path);
    return pixmap;
}

QIcon chevronIcon(bool pointsLeft)
{
    QIcon icon;
    for (int side : { 16, 24, 32 }) {
        icon.addPixmap(chevron(side, pointsLeft, 1.0));
        icon.addPixmap(chevron(side, pointsLeft, 2.0));
    }
    return icon;
}
} // namespace

AppStyle::AppStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void AppStyle::install()
{
    if (!qApp || qobject_cast<AppStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new AppStyle);
}

int AppStyle::pixelMetric(
    PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_ScrollBarExtent:
    case PM_ScrollView_ScrollBarOverlap:
        return scrollIndicatorWidth;
    case PM_ScrollBarSliderMin:
        return 36;
    case PM_ScrollView_ScrollBarSpacing:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int AppStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const
{
    switch (hint) {
    case SH_ScrollBar_Transient:
        return 1;
    case SH_ScrollBar_ContextMenu:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
}

QRect AppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
    SubControl subControl, const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // No arrow buttons: the whole bar is track, and the thumb's length shows how much
    // of the content is in view.
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const QRect track = bar->rect;
    const int length = horizontal ? track.width() : track.height();
    const qint64 range = qint64(bar->maximum) - bar->minimum;
    int thumb = length;
    if (range > 0) {
        thumb = int(qint64(length) * bar->pageStep / (range + bar->pageStep));
        thumb = qBound(pixelMetric(PM_ScrollBarSliderMin, option, widget), thumb, length);
    }
    const int start = QStyle::sliderPositionFromValue(
        bar->minimum, bar->maximum, bar->sliderPosition, length - thumb, bar->upsideDown);
    const QRect slider = horizontal ? QRect(track.x() + start, track.y(), thumb, track.height())
                                    : QRect(track.x(), track.y() + start, track.width(), thumb);
    switch (subControl) {
    case SC_ScrollBarSlider:
        return visualRect(bar->direction, track, slider);
    case SC_ScrollBarGroove:
        return track;
    case SC_ScrollBarSubPage:
        return visualRect(bar->direction, track,
            horizontal ? QRect(track.x(), track.y(), start, track.height())
                       : QRect(track.x(), track.y(), track.width(), start));
    case SC_ScrollBarAddPage: {
        const int end = start + thumb;
        return visualRect(bar->direction, track,
            horizontal ? QRect(track.x() + end, track.y(), length - end, track.height())
                       : QRect(track.x(), track.y() + end, track.width(), length - end));
    }
    default:
        return {};
    }
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
    QPainter* painter, const QWidget* widget) const
{
    if (control != CC_ScrollBar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // An indicator, shown while the content moves and a moment after, then gone.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    auto* bar = const_cast<QWidget*>(widget);
    const bool active = option->state & (State_On | State_Sunken | State_MouseOver);
    if (bar && active) {
        bar->setProperty(shownAtProperty, now);
        // One pending repaint at a time lets the indicator go once the content rests.
        if (!bar->property(fadePendingProperty).toBool()) {
            bar->setProperty(fadePendingProperty, true);
            QTimer::singleShot(indicatorShownMs + 20, bar, [bar] {
                bar->setProperty(fadePendingProperty, false);
                bar->update();
            });
        }
    }
    const qint64 shownAt = bar ? bar->property(shownAtProperty).toLongLong() : now;
    if (!active && now - shownAt > indicatorShownMs)
        return;
    const QRect thumb
        = subControlRect(control, option, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
    if (thumb.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 110));
    const qreal radius = qMin(thumb.width(), thumb.height()) / 2.0;
    painter->drawRoundedRect(QRectF(thumb), radius, radius);
    painter->restore();
}

void AppStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        field->removeEventFilter(this);
        field->installEventFilter(this);
        takePlaceholderColor(field);
        leadWithArabicFace(field);
    }
}

void AppStyle::unpolish(QWidget* widget)
{
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

bool AppStyle::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (!field)
        return QProxyStyle::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::PaletteChange:
        takePlaceholderColor(field);
        break;
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange:
        leadWithArabicFace(field);
        break;
    case QEvent::Paint: {
        // The field paints first, through the filters after this one (which may draw
        // its box); its placeholder follows on top.
        static QLineEdit* painting = nullptr;
        if (painting == field)
            return false;
        QLineEdit* outer = std::exchange(painting, field);
        QCoreApplication::sendEvent(field, event);
        painting = outer;
        drawPlaceholder(field);
        return true;
    }
    default:
        break;
    }
    return QProxyStyle::eventFilter(watched, event);
}

QIcon AppStyle::standardIcon(
    StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const
{
    switch (pixmap) {
    case SP_ArrowLeft:
    case SP_ArrowBack:
        return chevronIcon(true);
    case SP_ArrowRight:
    case SP_ArrowForward:
        return chevronIcon(false);
    default:
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
}
