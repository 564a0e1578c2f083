/*
 * Fetches the area and language lists for the tour-guide form and uploads the finished application
 * with its licence file. Lists that arrive are kept in areas and languages, and a licence given to
 * setLicence is held until submitWithLicence reads it from disk. Results go to the delegate
 * returned by target(), while the loader and error messages go to the screen itself through
 * screenOf(). Both are looked up anew at each use and checked for null, so a reply may come after
 * the screen is gone.
 */
#include "tourism/AddEditTourGuidePresenter.h"

#include "app/core/AppNotificationNames.h"
#include "auth/core/AppUser.h"
#include "net/NetworkService.h"
#include "net/ReplyHandling.h"
#include "net/TourRoutes.h"
#include "platform/NotificationCenter.h"
#include "tourism/AddEditTourGuidePresenterDelegate.h"
#include "ui/Localization.h"
#include "ui/ScreenBase.h"

#include <QFile>

namespace {

LoaderErrorDelegate* screenOf(QObject* screen)
{
    return loaderErrorDelegate(screen);
}

} // namespace

AddEditTourGuidePresenter::AddEditTourGuidePresenter(QObject* screen, QObject* parent)
    : QObject(parent)
    , screen(screen)
{
}

AddEditTourGuidePresenterDelegate* AddEditTourGuidePresenter::target() const
{
    return screen.get();
}

// isArea picks the route, the list that is filled and the picker that opens. Both replies are read
// as AreaModel, so one method serves areas and languages alike.
void AddEditTourGuidePresenter::loadPickerList(bool isArea)
{
    if (LoaderErrorDelegate* s = screenOf(screen.object()))
        s->showLoader();
    requestModel<QList<AreaModel>>(
        isArea ? TourRoutes::GetTouristAreas() : TourRoutes::GetLanguages(), this,
        [this, isArea](const AnyModel& reply) {
            if (LoaderErrorDelegate* s = screenOf(screen.object()))
                s->dismissLoader();
            const std::optional<QList<AreaModel>> list = reply.as<QList<AreaModel>>();
            // A reply that does not convert ends here with the loader already dismissed: the kept
            // list stays as it was and no picker opens.
            if (!list)
                return;
            (isArea ? areas : languages) = *list;
            if (AddEditTourGuidePresenterDelegate* d = target()) {
                if (isArea)
                    d->showAreasPicker(*list);
                else
                    d->showLanguagesPicker(*list);
            }
        },
        [this](const CustomAPIError& error) {
            if (LoaderErrorDelegate* s = screenOf(screen.object())) {
                s->dismissLoader();
                s->showErrorWithMessage(error.message());
            }
        });
}

void AddEditTourGuidePresenter::setLicence(const QString& name, const QUrl& url)
{
    localPdfName = name;
    localPdfUrl = url;
}

void AddEditTourGuidePresenter::submitWithLicence(const QMap<QString, QString>& params)
{
    QFile file(localPdfUrl ? localPdfUrl->toLocalFile() : QString());
    // The optional is tested first, so no open is tried without a licence. A missing licence and a
    // file that cannot be read give the same hint, and nothing is sent.
    if (!localPdfUrl || !file.open(QIODevice::ReadOnly)) {
        if (LoaderErrorDelegate* s = screenOf(screen.object()))
            s->showErrorWithMessage(L(QStringLiteral("guide_licence_hint")));
        return;
    }
    FileData licence;
    // The whole file is read into memory before the upload starts.
    licence.data = file.readAll();
    licence.fileType = UploadFileType::File;
    licence.paramName = QStringLiteral("GuideLicence");
    licence.fileName = localPdfName.value_or(QString());
    if (LoaderErrorDelegate* s = screenOf(screen.object()))
        s->showLoader();
    NetworkService::upload<UserModel>(
        TourRoutes::AddTourismExpert(params), params, QList<FileData> { licence }, this,
        [this](const AnyModel& reply) {
            if (LoaderErrorDelegate* s = screenOf(screen.object()))
                s->dismissLoader();
            const std::optional<UserModel> user = reply.as<UserModel>();
            if (!user)
                return;
            // Stored without its tokens; the session's token stays in the keychain.
            AppUser::shared().setUserData(user);
            // The profile tab shows the way to the guide profile at once.
            NotificationCenter::shared().post(AppNotificationNames::profileDataUpdate);
            // The delegate is told last, when the new user data is already stored and announced.
            if (AddEditTourGuidePresenterDelegate* d = target())
                d->applicationSent();
        },
        [this](const CustomAPIError& error) {
            // The reason is shown and the fields stay as they are, to send again.
            if (LoaderErrorDelegate* s = screenOf(screen.object())) {
                s->dismissLoader();
                s->showErrorWithMessage(error.message());
            }
        });
}
