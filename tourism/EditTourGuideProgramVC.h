#pragma once

#include "tourism/core/TourismExpertAreasData.h"
#include "ui/PopupScreen.h"

#include <QPointer>
#include <functional>
#include <memory>

class QKeyEvent;
class QPushButton;
class QTextEdit;

// Edits the guide's programme text of one of his areas and saves it on the server. Like
// the app's popups, a touch outside the card (or Escape) closes it without saving.
class EditTourGuideProgramVC : public PopupScreen {
    Q_OBJECT
public:
    explicit EditTourGuideProgramVC(std::shared_ptr<TourismExpertAreasData> program);

    QPointer<QTextEdit> textView;
    QPointer<QPushButton> doneButton;
    const std::shared_ptr<TourismExpertAreasData> program;
    // Set by the presenting screen; run after a successful save.
    std::function<void()> handlingClosure;

    // Nothing without the entry's id; a blank text says why it is not saved; else the
    // update request.
    void save();

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void saved(const QString& text);
};
