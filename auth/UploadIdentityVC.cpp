/*
 * Builds a screen with two faces, a photo form and a status view, and lets the presenter choose
 * between them through configureView. On the form, a tap on a box opens the image picker, the
 * chosen photo comes back through didSelect, is previewed in its box and goes on to the presenter
 * for encoding. The send button serves both faces: it uploads the two encoded photos from the form
 * and opens WhatsApp from the status view. UploadImageType ties a box, the picker's answer and the
 * presenter's bytes together.
 */
#include "auth/UploadIdentityVC.h"

#include "app/Helper.h"
#include "app/core/AppConstants.h"
#include "auth/EmptyView.h"
#include "auth/UploadImageIdentityPresenter.h"
#include "net/UserRoutes.h"
#include "platform/uikit/NavigationController.h"
#include "ui/ActivityLoader.h"
#include "ui/AppColors.h"
#include "ui/CustomButton.h"
#include "ui/ImagePicker.h"
#include "ui/Localization.h"
#include "ui/UploadImageView.h"

#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

UploadIdentityVC::UploadIdentityVC(const QString& titleKey, const QColor& statusColor)
    : ViewControllerWithTitle(titleKey, statusColor)
{
}

UploadIdentityVC::~UploadIdentityVC() = default;

void UploadIdentityVC::viewDidLoad()
{
    ViewControllerWithTitle::viewDidLoad();
    QWidget* root = view();
    auto* column = new QVBoxLayout(root);
    column->setContentsMargins(20, 20, 20, 24);
    column->setSpacing(16);
    uploadIdentityStackView = new QWidget(root);
    auto* form = new QVBoxLayout(uploadIdentityStackView);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(16);
    frontImageView = new UploadImageView(uploadIdentityStackView);
    frontImageView->setObjectName(QStringLiteral("frontImageView"));
    backImageView = new UploadImageView(uploadIdentityStackView);
    backImageView->setObjectName(QStringLiteral("backImageView"));
    form->addWidget(frontImageView, 1);
    form->addWidget(backImageView, 1);
    emptyView = new EmptyView(root);
    sendButton = new CustomButton(root);
    sendButton->setObjectName(QStringLiteral("sendButton"));
    sendButton->setButtonBackground(AppColors::main());
    column->addWidget(uploadIdentityStackView, 1);
    column->addWidget(emptyView, 1);
    column->addWidget(sendButton);
    connect(sendButton, &QPushButton::clicked, this, &UploadIdentityVC::didTapOnSend);
    // Has to stay last: the presenter's constructor calls configureView at once, and that uses the
    // widgets created above. The member is still unassigned during that call, so configureView
    // must not use it.
    presenter = new UploadImageIdentityPresenter(this);
}

// Switches between the two faces; didTapOnSend later reads the choice back from the visibility of
// emptyView.
void UploadIdentityVC::configureView(bool isUploaded)
{
    emptyView->setVisible(isUploaded);
    uploadIdentityStackView->setVisible(!isUploaded);
    // The status face returns early, so it sets up neither the box delegates nor an image picker.
    if (isUploaded) {
        emptyView->configure();
        sendButton->setText(L(QStringLiteral("call_us_button")));
        return;
    }
    // The type is set before configureTexts, and it is also what the box later passes to the
    // picker and the presenter.
    frontImageView->type = UploadImageType::front_identity;
    frontImageView->configureTexts();
    backImageView->type = UploadImageType::back_identity;
    backImageView->configureTexts();
    sendButton->setText(L(QStringLiteral("send_button_title")));
    for (UploadImageView* box : { frontImageView.data(), backImageView.data() }) {
        box->delegateObject = this;
        box->delegate = this;
    }
    // Replaces and destroys an earlier picker if the form is configured again.
    imagePicker = std::make_unique<ImagePicker>(this, this, this);
}

void UploadIdentityVC::showLoader()
{
    showActivityLoader(std::nullopt, loaderTimeoutSeconds);
}

void UploadIdentityVC::didTapOnSend()
{
    // isHidden tells whether the view itself was hidden explicitly. isVisible would also be false
    // while a parent is not shown, and so could not tell the two faces apart.
    if (emptyView->isHidden()) {
        // Both photos must be encoded before anything is sent. While one is missing or still being
        // encoded its bytes are null, and the tap does nothing.
        if (!presenter->frontImageData || !presenter->backImageData)
            return;
        const QList<FileData> files {
            { *presenter->frontImageData, UploadFileType::Image, QStringLiteral("file1"),
                QStringLiteral("file1.png") },
            { *presenter->backImageData, UploadFileType::Image, QStringLiteral("file2"),
                QStringLiteral("file2.png") },
        };
        presenter->upload(UserRoutes::uploadIdentityImage(), files);
        return;
    }
    // From here on the status face is showing. Without metadata or without a number in it, the tap
    // has no effect.
    const std::optional<MetaDataModel>& metadata = AppConstants::shared().appMetaData;
    if (metadata && metadata->whatsappNumber)
        Helper::openWhatsApp(*metadata->whatsappNumber, this);
}

void UploadIdentityVC::identityUploaded()
{
    // The message is requested before the screen is popped, since the pop takes this screen off
    // the stack.
    Helper::showMessageOnMain(L(QStringLiteral("Message")),
        L(QStringLiteral("your_identity_upload_succesfully")), ToastTheme::success);
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void UploadIdentityVC::uploadViewTapped(UploadImageView* box)
{
    // The picker exists only once the form has been configured. The box's type travels with the
    // request and tells didSelect which box the photo belongs to.
    if (imagePicker && box)
        imagePicker->present(view(), box->type);
}

void UploadIdentityVC::uploadViewImageDeleted(UploadImageView* box)
{
    if (box)
        presenter->forgetImage(box->type);
}

void UploadIdentityVC::didSelect(const QImage& image, const QUrl&, UploadImageType type)
{
    if (image.isNull())
        return;
    // Types other than the two identity sides give no box, and the photo is dropped below.
    UploadImageView* box = type == UploadImageType::front_identity ? frontImageView.data()
        : type == UploadImageType::back_identity                   ? backImageView.data()
                                                                   : nullptr;
    if (!box)
        return;
    // Only the preview is shrunk to the label's current size, keeping its proportions; the
    // presenter gets the image as it was picked.
    box->uploadedImageView()->setPixmap(QPixmap::fromImage(image).scaled(
        box->uploadedImageView()->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    box->uploadedImageView()->show();
    // The upload prompt gives way to the photo, and the delete button appears with it.
    box->uploadImageStackView()->hide();
    box->deleteButton()->show();
    presenter->prepareImage(image, type);
}
