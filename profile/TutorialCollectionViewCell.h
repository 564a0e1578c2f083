/*
 * Declares a page cell that keeps its model beside the widgets showing it, so the model can be
 * read back and shown again.
 */
#pragma once

#include "app/core/TutorialPageModel.h"
#include "ui/BaseCollectionViewCell.h"

#include <optional>

class ImageView;
class QLabel;

// One tutorial page: its picture, title and text in the layout's language.
class TutorialCollectionViewCell : public BaseCollectionViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("TutorialCollectionViewCell");

    explicit TutorialCollectionViewCell(QWidget* parent = nullptr);

    void setPage(const std::optional<TutorialPageModel>& page);
    const std::optional<TutorialPageModel>& page() const { return shown; }
    void configure();

    ImageView* iconImageView() const { return icon; }
    QLabel* headerLabel() const { return header; }
    QLabel* subtitleLabel() const { return subtitle; }

private:
    std::optional<TutorialPageModel> shown;
    // These plain pointers are not deleted here: the widgets become children of the cell, which
    // destroys them with itself.
    ImageView* icon;
    QLabel* header;
    QLabel* subtitle;
};
