#pragma once

#include "tourism/core/TourismExpertAreasData.h"
#include "ui/ScreenBase.h"

#include <QPointer>
#include <functional>
#include <memory>

class QPushButton;
class QTextEdit;

// Edits the guide's programme text of one of his areas and saves it on the server.
class EditTourGuideProgramVC : public ScreenBase {
    Q_OBJECT
public:
    explicit EditTourGuideProgramVC(std::shared_ptr<TourismExpertAreasData> program);

    QPointer<QTextEdit> textView;
    QPointer<QPushButton> doneButton;
    const std::shared_ptr<TourismExpertAreasData> program;
    // Set by the presenting screen; run after a successful save.
    std::function<void()> handlingClosure;

    // Nothing without the entry's id or with a blank text; else the update request.
    void save();

protected:
    void viewDidLoad() override;

private:
    void saved(const QString& text);
};
