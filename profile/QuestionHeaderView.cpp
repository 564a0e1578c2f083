/*
 * Lays out a question beside a small arrow and lets its owner swap the arrow by asset name. The
 * view does not handle taps or track whether its section is open; it shows the last arrow it was
 * given.
 */
#include "profile/QuestionHeaderView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppFont.h"
#include "ui/ImageView.h"

#include <QHBoxLayout>
#include <QLabel>

QuestionHeaderView::QuestionHeaderView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("questionHeader"));
    setStyleSheet(QStringLiteral("#questionHeader { background: white; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    questionLabel = new QLabel(this);
    questionLabel->setTextFormat(Qt::PlainText);
    questionLabel->setWordWrap(true);
    questionLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    // The stretch gives the question all the spare width, so long text wraps before the fixed
    // arrow.
    row->addWidget(questionLabel, 1);
    userImageView = new ImageView(this);
    userImageView->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    userImageView->setFixedSize(20, 20);
    row->addWidget(userImageView, 0, Qt::AlignVCenter);
    // What the header shows before its first toggle.
    setArrowImage(QStringLiteral("right-arrow"));
}

// The name is kept beside the picture so that the current arrow can be read back, which the image
// alone would not allow.
void QuestionHeaderView::setArrowImage(const QString& name)
{
    arrowImageName = name;
    userImageView->setImage(ImageAssets::image(name, QSize(20, 20)));
}
