#pragma once

#include "platform/uikit/ViewController.h"
#include "ui/PickerConfig.h"

#include <QPointer>
#include <QSet>
#include <functional>
#include <optional>

class CustomButton;
class PickerCell;
class QLabel;
class QListWidget;

// The one popup for choosing server items: a dimmed backdrop with a card holding the
// heading of the list's type, a row per item with a box, and an apply button that
// reports the chosen items and closes. A touch on the backdrop closes it without a
// report. Set config before the view loads; present it over the full screen.
class ListPickerPopup : public ViewController {
    Q_OBJECT
public:
    ListPickerPopup();

    QPointer<QListWidget> sortTableView;
    QPointer<CustomButton> applyButton;
    QPointer<QLabel> headerLabel;
    std::function<void(const QList<AnyPickerItem>&)> onApplySelection;
    std::optional<PickerConfig> config;
    QSet<AnyPickerItem> selectedItems;

    // The row widget at index i (after the view has loaded).
    PickerCell* cellAt(int row) const;
    QWidget* card() const { return cardView; }

    void didSelectRow(int row);
    void applyTapped();

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void reloadData();
    QPointer<QWidget> cardView;
    QList<QPointer<PickerCell>> cells;
};
