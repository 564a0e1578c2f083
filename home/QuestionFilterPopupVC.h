#pragma once

#include "home/QuestionFilterPopupDelegate.h"
#include "ui/DropDownType.h"
#include "ui/NameModel.h"
#include "ui/PopupScreen.h"

#include <QPointer>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class SortTableViewCell;

// A card over the dimmed screen to pick values for one filter field: one sort order,
// or several cities (fetched once and cached app-wide). Apply hands the chosen
// items, the caller's own objects, to the delegate, which dismisses the popup; a tap
// on the dimmed area closes it without a word.
class QuestionFilterPopupVC : public PopupScreen {
    Q_OBJECT
public:
    static constexpr int dimAlpha40 = 102; // black at 40 %
    static constexpr double maximumHeightShare = 0.65;

    QuestionFilterPopupVC();

    // Set before the popup is shown.
    std::optional<DropDownType> downType;
    NameModels filters;
    bool isObserving = false;
    // Held weakly: the QObject behind the delegate.
    void setDelegate(QObject* object, QuestionFilterPopupDelegate* delegate);

    QListWidget* sortTableView() const { return table; }
    QLabel* headerLabel() const { return header; }
    QPushButton* applyButton() const { return apply; }
    SortTableViewCell* row(int index) const;
    // The list's height; 0 until its content first sized it.
    int sortTableViewHeightConstraint() const { return listHeight; }

    void reloadTableOnMain();
    void applySelection();
    // The list's content grew or shrank to this height.
    void updateTableHeight(double contentHeight);

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void loadCities();
    void reloadTable();
    void selectionChanged();
    double contentHeight() const;
    QuestionFilterPopupDelegate* target() const;

    QLabel* header = nullptr;
    QListWidget* table = nullptr;
    QPushButton* apply = nullptr;
    int listHeight = 0;
    QPointer<QObject> delegateObject;
    QuestionFilterPopupDelegate* popupDelegate = nullptr;
};
