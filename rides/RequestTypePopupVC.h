#pragma once

#include "app/BasePopupWithoutDismissVC.h"
#include "home/FilterModel.h"
#include "home/FilterVCDelegate.h"
#include "home/QuestionFilterPopupDelegate.h"
#include "ui/DropDownViewDelegate.h"

#include <QPointer>
#include <QRect>
#include <optional>

class DropDownView;
class OptionCellView;
class QPushButton;
class TitleHeaderView;
class QuestionFilterPopupVC;

// The requests tab's filter: current or previous requests and, for prebooking, source
// and destination cities, in a card at the bottom that a downward drag past half its
// height dismisses.
class RequestTypePopupVC : public BasePopupWithoutDismissVC,
                           public DropDownViewDelegate,
                           public QuestionFilterPopupDelegate {
    Q_OBJECT
public:
    explicit RequestTypePopupVC(const FilterModel& filter);

    FilterModel filter;
    // Held weakly; a FilterVCDelegate.
    QPointer<QObject> delegate;
    QPointer<QWidget> containerView;
    QPointer<TitleHeaderView> headerView;
    QPointer<QWidget> tableView;
    QList<OptionCellView*> rows;
    QPointer<DropDownView> sourceView;
    QPointer<DropDownView> destinationView;
    QPointer<QPushButton> applyButton;
    QPointer<QPushButton> resetButton;
    QPointer<QuestionFilterPopupVC> questionPopup;
    bool isObserving = false;
    int itemsTableViewHeightConstraint = 0;

    void selectRow(int row);
    void applyButtonTapped();
    void resetFilter();
    void closeButtonTapped();
    // The drag of the card: translation down from where it started; ended on release.
    void handlePanGesture(int translationY, bool ended);

    void dropDownViewDidTap(std::optional<DropDownType> type) override;
    void didApplySelection(const NameModels& items, DropDownType type) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FilterVCDelegate* target() const;
    void placeContainer();
    std::optional<QRect> panStartFrame;
    int pressY = 0;
};
