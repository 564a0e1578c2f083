#pragma once

#include "ui/BaseTableViewCell.h"

#include <QPointer>

class ImageView;
class QLabel;
class QPushButton;

// The language row of the More menu: its title and a button naming the current language.
// The button takes no touches, so a tap anywhere selects the row.
class LanguageTableViewCell : public BaseTableViewCell {
    Q_OBJECT
public:
    explicit LanguageTableViewCell(QWidget* parent = nullptr);

    QPointer<QPushButton> languageButton;
    QPointer<QLabel> languageTitleLabel;
    QPointer<ImageView> iconImageView;
};
