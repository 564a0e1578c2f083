/*
 * Replaces all chips whenever a new list arrives and lets a flow layout wrap them, so the view's
 * height follows its width. reloadSelection stores the items, fixes each chip's size with itemSize
 * and, after a short delay, makes the host's layout run again; the height it then finds comes from
 * the flow through heightForWidth.
 */
#include "home/TagsView.h"

#include "home/ServiceTagCollectionViewCell.h"
#include "platform/Clock.h"
#include "ui/AppFont.h"
#include "ui/LeftAlignedCollectionViewFlowLayout.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QVBoxLayout>

TagsView::TagsView(QWidget* parent)
    : QWidget(parent)
    , contentView(new QWidget(this))
    , flow(new LeftAlignedCollectionViewFlowLayout)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(contentView);
    flow->setMinimumLineSpacing(spacing);
    flow->setMinimumInteritemSpacing(spacing);
    flow->setContentsMargins(0, 0, 0, 0);
    contentView->setLayout(flow);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize TagsView::itemSize(const QString& name)
{
    // Must be the font the chip's label uses, or the measured width would not fit the drawn text.
    const QFontMetricsF metrics(
        AppFont::font(AppFont::Weight::regular, 14, AppFont::Family::alexandria));
    const double text = std::ceil(metrics.horizontalAdvance(name));
    // A name 60 wide gives max(84, 50) + 20 = 104; one 10 wide falls to the minimum, max(34, 50) +
    // 20 = 70.
    return QSize(int(std::max(text + 24, 50.0) + 20), chipHeight);
}

void TagsView::reloadSelection(const QList<AnyPickerItem>& list)
{
    items = list;
    selectedSet = QSet<AnyPickerItem>(list.begin(), list.end());
    qDeleteAll(cells);
    cells.clear();
    for (const AnyPickerItem& item : std::as_const(items)) {
        auto* chip = new ServiceTagCollectionViewCell(contentView);
        chip->tagNameLabel()->setText(item.name());
        const QSize size = itemSize(item.name());
        chip->setFixedSize(size);
        flow->addWidget(chip);
        chip->show();
        cells.append(chip);
    }
    flow->invalidate();
    // The host picks up the new height once the chips are laid out.
    Clock::shared().schedule(relayoutDelayMs, this, [this] {
        updateGeometry();
        if (QWidget* host = parentWidget()) {
            if (host->layout())
                host->layout()->activate();
        }
    });
}

QSize TagsView::sizeHint() const
{
    return QSize(width(), heightForWidth(width()));
}

int TagsView::heightForWidth(int width) const
{
    // An empty selection takes no height at all, whatever the flow would answer for an empty row.
    if (cells.isEmpty())
        return 0;
    return flow->heightForWidth(width);
}
