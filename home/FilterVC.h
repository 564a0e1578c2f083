#pragma once

#include "home/FilterModel.h"
#include "home/FilterVCDelegate.h"
#include "home/QuestionFilterPopupDelegate.h"
#include "ui/DropDownViewDelegate.h"
#include "ui/ScreenBase.h"

#include <QPointer>
#include <optional>

class DropDownView;
class QPushButton;
class QuestionFilterPopupVC;

// A list filter in three drop-down fields (sort order, source and destination
// cities), each filled through the question popup. Reset reports the default filter;
// Apply reports the filter the fields hold.
class FilterVC : public ScreenBase,
                 public DropDownViewDelegate,
                 public QuestionFilterPopupDelegate {
    Q_OBJECT
public:
    FilterVC();

    std::optional<FilterModel> filter;
    NameModels cityNames;
    // "Newest" then "nearest"; the same two objects for the screen's life.
    const NameModels dateNames;
    // Held weakly: the QObject behind the delegate.
    void setDelegate(QObject* object, FilterVCDelegate* delegate);

    DropDownView* sortByView() const { return sortBy; }
    DropDownView* sourceView() const { return source; }
    DropDownView* destinationView() const { return destination; }
    QPushButton* applyButton() const { return apply; }
    QuestionFilterPopupVC* shownPopup() const { return popup; }

    void didTabOnResetIcon();
    void applyFilter();
    void openQuestionPopup(DropDownType type);
    // The filter the fields hold.
    FilterModel filterFromFields() const;

    void dropDownViewDidTap(std::optional<DropDownType> type) override;
    void didApplySelection(const NameModels& items, DropDownType type) override;

protected:
    void viewDidLoad() override;

private:
    void setupViews();
    void showFilter();
    void loadCities();
    DropDownView* viewFor(DropDownType type) const;
    FilterVCDelegate* target() const;

    DropDownView* sortBy = nullptr;
    DropDownView* source = nullptr;
    DropDownView* destination = nullptr;
    QPushButton* apply = nullptr;
    QPointer<QuestionFilterPopupVC> popup;
    QPointer<QObject> delegateObject;
    FilterVCDelegate* filterDelegate = nullptr;
};
