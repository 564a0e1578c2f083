#pragma once

#include "ui/PopupScreen.h"

#include <optional>

class QTextEdit;
class QToolButton;

// A card that shows a long text; its close button dismisses it.
class ReadMorePopupVC : public PopupScreen {
    Q_OBJECT
public:
    ReadMorePopupVC();

    // Stored before the view loads.
    std::optional<QString> text;
    QTextEdit* textView() const { return view_; }
    QToolButton* closeButton() const { return closer; }

protected:
    void viewDidLoad() override;

private:
    QTextEdit* view_ = nullptr;
    QToolButton* closer = nullptr;
};
