#pragma once

#include "app/core/AnyPickerItem.h"

#include <QList>
#include <QSet>
#include <QWidget>

class LeftAlignedCollectionViewFlowLayout;
class ServiceTagCollectionViewCell;

// The chosen items of a form as left-aligned, wrapping chips; its natural size is
// the chips' content size, so a host held to it grows and shrinks with them. Taps on
// chips do nothing.
class TagsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;
    static constexpr int chipHeight = 32;
    static constexpr int relayoutDelayMs = 100;

    explicit TagsView(QWidget* parent = nullptr);

    QList<AnyPickerItem> items;
    QSet<AnyPickerItem> selectedSet;

    // Shows exactly these items, all chosen.
    void reloadSelection(const QList<AnyPickerItem>& list);
    // A chip's size for a name: (max(text width + 24, 50) + 20) x 32.
    static QSize itemSize(const QString& name);
    QList<ServiceTagCollectionViewCell*> chips() const { return cells; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    QWidget* contentView;
    LeftAlignedCollectionViewFlowLayout* flow;
    QList<ServiceTagCollectionViewCell*> cells;
};
