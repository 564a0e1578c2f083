#pragma once

#include "ui/DonePopupVCDelegate.h"
#include "ui/DoneTypes.h"
#include "ui/PopupScreen.h"

#include <QPointer>

class QLabel;
class QPushButton;

// The confirmation card that closes a multi-step action: title, description, picture
// and button caption come from its type. It never dismisses itself: the button only
// tells the delegate, which dismisses it. A touch outside the card does nothing.
class DonePopupVC : public PopupScreen {
    Q_OBJECT
public:
    explicit DonePopupVC(DoneTypes type = DoneTypes::tour_guide_trip_created_done);

    // Set once, before the view loads.
    DoneTypes type;
    // Held weakly.
    QPointer<QObject> delegate;
    DonePopupVCDelegate* doneDelegate() const
    {
        return dynamic_cast<DonePopupVCDelegate*>(delegate.data());
    }

    QLabel* titleLabel() const { return titleText; }
    QLabel* descLabel() const { return descText; }
    QPushButton* backButton() const { return button; }
    QLabel* doneImageView() const { return image; }
    // The asset the picture shows.
    QString imageName() const { return shownImage; }

    // The button's action.
    void back();

protected:
    void viewDidLoad() override;

private:
    QLabel* titleText = nullptr;
    QLabel* descText = nullptr;
    QPushButton* button = nullptr;
    QLabel* image = nullptr;
    QString shownImage;
};
