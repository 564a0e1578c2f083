/*
 * Keeps a label's text on the reading side by filtering that label's own events. The constructor
 * marks the label, installs the filter and aligns once; later shows, resizes and direction changes
 * align again. The object is a child of its label, so the two end together.
 */
#include "ui/MirroringLabel.h"

#include "platform/uikit/ViewTag.h"

#include <QEvent>
#include <QLabel>

namespace {
const char* mirroringProperty = "tavroMirroringLabel";
}

MirroringLabel::MirroringLabel(QLabel* target)
    : QObject(target)
    , label(target)
{
    target->setProperty(mirroringProperty, true);
    target->installEventFilter(this);
    layoutSubviews();
}

bool MirroringLabel::isMirroring(const QLabel* label)
{
    return label && label->property(mirroringProperty).toBool();
}

void MirroringLabel::layoutSubviews()
{
    if (!label || viewTag(label) >= 0)
        return;
    // AlignAbsolute stops Qt from swapping left and right by itself, which would turn AlignRight
    // back to the left in a right-to-left label.
    const Qt::Alignment side = Qt::AlignAbsolute
        | (label->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const Qt::Alignment current = label->alignment();
    const Qt::Alignment wanted = (current & Qt::AlignVertical_Mask) | side;
    if (current != wanted)
        label->setAlignment(wanted);
}

bool MirroringLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Resize:
        case QEvent::LayoutDirectionChange:
            layoutSubviews();
            break;
        default:
            break;
        }
    }
    return false;
}
