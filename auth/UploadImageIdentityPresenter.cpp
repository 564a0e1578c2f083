/*
 * Turns picked photos into PNG bytes on a background queue and uploads them with the screen kept
 * informed. Each photo side has its own byte slot, generation counter and pending ticket, all
 * reached through index. The counters and slots are changed on the main thread, while the
 * background job works on its own copies. After an upload the returned user is stored first, and
 * then the screen is told.
 */
#include "auth/UploadImageIdentityPresenter.h"

#include "auth/core/AppUser.h"
#include "net/NetworkService.h"
#include "net/UserRoutes.h"
#include "platform/Dispatch.h"
#include "ui/ImageExtensions.h"

#include <QBuffer>
#include <QPointer>

UploadImageIdentityPresenter::UploadImageIdentityPresenter(QObject* screen)
    : QObject(screen)
    , delegate(screen)
{
    // Runs during construction, so the screen's widgets must already exist.
    if (UploadImageIdentityPresenterDelegate* view = delegate.get())
        view->configureView(AppUser::shared().identityStatus());
}

// Maps a side to its place in generation and pending; -1 marks a type this presenter does not
// handle, and callers must test it before indexing.
int UploadImageIdentityPresenter::index(UploadImageType type) const
{
    switch (type) {
    case UploadImageType::front_identity:
        return 0;
    case UploadImageType::back_identity:
        return 1;
    default:
        return -1;
    }
}

std::optional<QByteArray>* UploadImageIdentityPresenter::slot(UploadImageType type)
{
    switch (index(type)) {
    case 0:
        return &frontImageData;
    case 1:
        return &backImageData;
    default:
        return nullptr;
    }
}

bool UploadImageIdentityPresenter::isPreparing(UploadImageType type) const
{
    const int i = index(type);
    // The zero test is needed because both numbers start at 0 and would otherwise match before any
    // photo was chosen.
    return i >= 0 && pending[i] == generation[i] && pending[i] != 0;
}

void UploadImageIdentityPresenter::prepareImage(const QImage& image, UploadImageType type)
{
    std::optional<QByteArray>* target = slot(type);
    if (!target || image.isNull())
        return;
    const int i = index(type);
    // The ticket identifies this request. If a first photo gets ticket 1 and a second is chosen
    // before it is done, the generation becomes 2; the first result still carries 1 and is
    // discarded.
    const quint64 ticket = ++generation[i];
    pending[i] = ticket;
    // Cleared right away, so that the previous photo cannot be sent while the new one is being
    // encoded.
    target->reset();
    QPointer<UploadImageIdentityPresenter> self(this);
    Dispatch::global([self, image, type, ticket] {
        // If resizing yields nothing, the image is encoded at its original size.
        const QImage scaled = ImageExtensions::resizedForUpload(image).value_or(image);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        const bool encoded = scaled.save(&buffer, "PNG");
        // Back on the main thread, where the presenter may be gone by now.
        Dispatch::main([self, type, ticket, png, encoded] {
            if (!self)
                return;
            const int i = self->index(type);
            if (self->generation[i] != ticket)
                return; // a newer photo or a delete came first
            // Pending ends even when encoding failed; the slot then stays empty.
            self->pending[i] = 0;
            if (encoded)
                *self->slot(type) = png;
        });
    });
}

void UploadImageIdentityPresenter::forgetImage(UploadImageType type)
{
    std::optional<QByteArray>* target = slot(type);
    if (!target)
        return;
    const int i = index(type);
    // Raising the generation makes a running encoding fail its ticket comparison, so it cannot
    // bring the deleted photo back.
    ++generation[i];
    pending[i] = 0;
    target->reset();
}

void UploadImageIdentityPresenter::upload(const UserRoutes& route, const QList<FileData>& files)
{
    delegate.feedback().showLoader();
    NetworkService::upload<UserModel>(
        route, {}, files, this,
        [this](const AnyModel& model) {
            UploadImageIdentityPresenterDelegate* view = delegate.get();
            if (view)
                delegate.feedback().dismissLoader();
            const std::optional<UserModel> user = model.as<UserModel>();
            if (!user)
                return;
            // Stored before the screen is notified, so identityUploaded already runs with the new
            // user data.
            AppUser::shared().setUserData(user);
            if (view)
                view->identityUploaded();
        },
        [this](const CustomAPIError& error) {
            delegate.feedback().dismissLoader();
            delegate.feedback().showErrorWithMessage(error.message());
        });
}
