#include "ui/LabelFit.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>

LabelFit::LabelFit(QLabel* label, int smallestPixelSize)
    : QObject(label)
    , target(label)
    , smallest(smallestPixelSize)
    , largest(QFontInfo(label->font()).pixelSize())
{
}

void LabelFit::shrinkToOneLine(QLabel* label, int smallestPixelSize)
{
    if (!label || label->findChild<LabelFit*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto* fit = new LabelFit(label, smallestPixelSize);
    // Wrapping lets a layout give the label less than its whole line; the fit then
    // decides whether it needs more than one.
    label->setWordWrap(true);
    label->installEventFilter(fit);
}

bool LabelFit::eventFilter(QObject* watched, QEvent* event)
{
    // The text may have changed since the last paint; the width since the last resize.
    if (watched == target && (event->type() == QEvent::Resize || event->type() == QEvent::Paint))
        fit();
    return false;
}

void LabelFit::fit()
{
    if (fitting || target->width() <= 0)
        return;
    fitting = true;
    QFont font = target->font();
    const int room = target->contentsRect().width() - 2 * target->margin();
    int size = largest;
    while (size > smallest) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(target->text()) <= room)
            break;
        --size;
    }
    font.setPixelSize(size);
    if (QFontInfo(target->font()).pixelSize() != size)
        target->setFont(font);
    fitting = false;
}
