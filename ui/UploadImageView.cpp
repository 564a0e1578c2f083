#include "ui/UploadImageView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/UploadedImageViewDelegate.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
struct BoxTexts {
    const char* title;
    const char* description;
};

BoxTexts textsFor(UploadImageType type)
{
    switch (type) {
    case UploadImageType::front_identity:
        return { "front_image_title", "front_image_desc" };
    case UploadImageType::back_identity:
        return { "back_image_title", "back_image_desc" };
    case UploadImageType::profile:
        return { nullptr, nullptr };
    case UploadImageType::driving_license:
        return { "driving_license", "attach_driving_license" };
    case UploadImageType::car_insurance:
        return { "car_insurance", "attach_car_insurance" };
    case UploadImageType::car_paper:
        return { "car_paper", "attach_car_paper" };
    case UploadImageType::car_photo:
        return { "car_photo", "attach_car_photo" };
    }
    return { nullptr, nullptr };
}

QString localized(const char* key)
{
    return key ? L(QString::fromLatin1(key)) : QString();
}
} // namespace

UploadImageView::UploadImageView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    content = new QWidget(this);
    outer->addWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    title = new QLabel(content);
    title->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    layout->addWidget(title);

    // The image area: the picture (with its dashed outline), the prompt over it and
    // the delete button in its corner.
    auto* area = new QWidget(content);
    area->setMinimumHeight(150);
    auto* stack = new QGridLayout(area);
    stack->setContentsMargins(0, 0, 0, 0);
    uploaded = new QLabel(area);
    uploaded->setObjectName(QStringLiteral("uploadedImage"));
    uploaded->setAlignment(Qt::AlignCenter);
    uploaded->setScaledContents(true);
    uploaded->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    uploaded->setStyleSheet(QStringLiteral(
        "#uploadedImage { border: 1px dashed #CECECE; border-radius: 10px; background: white; }"));
    stack->addWidget(uploaded, 0, 0);

    prompt = new QWidget(area);
    prompt->setCursor(Qt::PointingHandCursor);
    auto* promptLayout = new QVBoxLayout(prompt);
    promptLayout->setAlignment(Qt::AlignCenter);
    auto* icon = new QLabel(prompt);
    icon->setPixmap(ImageAssets::pixmap(QStringLiteral("upload_icon"), QSize(36, 36)));
    icon->setAlignment(Qt::AlignCenter);
    uploadText = new QLabel(prompt);
    uploadText->setAlignment(Qt::AlignCenter);
    uploadText->setFont(AppFont::font(AppFont::Weight::medium, 15));
    uploadText->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    promptLayout->addWidget(icon);
    promptLayout->addWidget(uploadText);
    prompt->installEventFilter(this);
    stack->addWidget(prompt, 0, 0);

    remover = new QToolButton(area);
    remover->setIcon(ImageAssets::icon(QStringLiteral("dismiss-button")));
    // A light disc keeps the cross readable on any photo, away from its edge; the
    // margin leaves a finger's size around it.
    remover->setIconSize(QSize(20, 20));
    remover->setFixedSize(48, 48);
    remover->setStyleSheet(QStringLiteral("QToolButton { margin: 8px; border: none;"
                                          " border-radius: 16px;"
                                          " background: rgba(255, 255, 255, 230); }"));
    remover->setAccessibleName(L(QStringLiteral("delete")));
    remover->hide();
    stack->addWidget(remover, 0, 0, Qt::AlignTop | Qt::AlignTrailing);
    connect(remover, &QToolButton::clicked, this, &UploadImageView::deletePhoto);
    layout->addWidget(area, 1);

    desc = new QLabel(content);
    desc->setWordWrap(true);
    desc->setFont(AppFont::font(AppFont::Weight::regular, 14));
    desc->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::secondaryText().name()));
    layout->addWidget(desc);
}

UploadedImageViewDelegate* UploadImageView::target() const
{
    return delegateObject ? delegate : nullptr;
}

void UploadImageView::configureTexts()
{
    const BoxTexts texts = textsFor(type);
    title->setText(localized(texts.title));
    desc->setText(localized(texts.description));
    uploadText->setText(L(QStringLiteral("upload_image")));
}

void UploadImageView::deletePhoto()
{
    uploaded->setPixmap(QPixmap());
    prompt->show();
    remover->hide();
    if (UploadedImageViewDelegate* listener = target())
        listener->uploadViewImageDeleted(this);
}

bool UploadImageView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == prompt && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton
            && prompt->rect().contains(mouse->position().toPoint())) {
            if (UploadedImageViewDelegate* listener = target())
                listener->uploadViewTapped(this);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
