#pragma once

#include "ui/DropDownType.h"
#include "ui/NameModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;

// A titled field that looks like a text field but never edits: a tap tells the host
// which drop-down it was; the host chooses and the field shows the chosen names.
class DropDownView : public QWidget {
    Q_OBJECT
public:
    explicit DropDownView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QLabel> titleLabel;
    QPointer<QLineEdit> dropDownTextField;
    // Held weakly; a DropDownViewDelegate.
    QPointer<QObject> delegate;
    std::optional<NameModels> items;
    std::optional<DropDownType> dropDownType;

    // Title and placeholder from the type; both empty without one.
    void configureTitle();
    // The names of items joined by "," (an entry without a name leaves an empty place).
    void updateSelectedText();
    // The text field's should-begin-editing: reports the tap, always refuses.
    bool textFieldShouldBeginEditing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
