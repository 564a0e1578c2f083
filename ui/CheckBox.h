#pragma once

#include <QPixmap>
#include <QPushButton>

// An image radio button: "unselected-radio" or "selected-radio". Once wired
// (awakeFromNib), each click flips isChecked and swaps the picture; the owner reads
// isChecked.
class CheckBox : public QPushButton {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);

    QPixmap uncheckedImage;
    QPixmap checkedImage;
    bool isChecked = false;

    // What a layout file's loading does: wire the clicks, start unchecked.
    void awakeFromNib();
    void buttonClickedWithSender(QObject* sender);
};
