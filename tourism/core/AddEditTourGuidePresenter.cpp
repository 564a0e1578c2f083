/*
 * Fetches the picker lists for the guide application and uploads the form with its licence file.
 * The loader and error texts go through the screen's feedback, results through the weakly held
 * delegate. setLicence has to come before submitWithLicence, which opens the file only when
 * sending. On success the returned user replaces the stored one and a notification is posted.
 */
#include "tourism/core/AddEditTourGuidePresenter.h"

#include "app/core/AppNotificationNames.h"
#include "app/core/Localization.h"
#include "auth/core/AppUser.h"
#include "net/NetworkService.h"
#include "net/ReplyHandling.h"
#include "net/TourRoutes.h"
#include "platform/NotificationCenter.h"
#include "tourism/core/AddEditTourGuidePresenterDelegate.h"

#include <QFile>

AddEditTourGuidePresenter::AddEditTourGuidePresenter(QObject* screen, QObject* parent)
    : QObject(parent)
    , screen(screen)
{
}

AddEditTourGuidePresenterDelegate* AddEditTourGuidePresenter::target() const
{
    return screen.get();
}

void AddEditTourGuidePresenter::loadPickerList(bool isArea)
{
    screen.feedback().showLoader();
    // Areas and languages share one model, so isArea alone picks the route, the list and the
    // picker. loadPickerList(false) asks for GetLanguages, fills languages and ends in
    // showLanguagesPicker.
    requestModel<QList<AreaModel>>(
        isArea ? TourRoutes::GetTouristAreas() : TourRoutes::GetLanguages(), this,
        [this, isArea](const AnyModel& reply) {
            // The loader goes first, so a reply that does not decode can't leave it on the screen.
            screen.feedback().dismissLoader();
            const std::optional<QList<AreaModel>> list = reply.as<QList<AreaModel>>();
            if (!list)
                return;
            (isArea ? areas : languages) = *list;
            // The list is already stored here, so it is kept even when the screen has gone; only
            // the picker needs the screen.
            if (AddEditTourGuidePresenterDelegate* d = target()) {
                if (isArea)
                    d->showAreasPicker(*list);
                else
                    d->showLanguagesPicker(*list);
            }
        },
        [this](const CustomAPIError& error) {
            screen.feedback().dismissLoader();
            screen.feedback().showErrorWithMessage(error.message());
        });
}

void AddEditTourGuidePresenter::setLicence(const QString& name, const QUrl& url)
{
    localPdfName = name;
    localPdfUrl = url;
}

void AddEditTourGuidePresenter::submitWithLicence(const QMap<QString, QString>& params)
{
    // toLocalFile gives an empty string for an address that is not a local file, and QFile can't
    // open an empty name. So a missing licence, a remote address and a file deleted since it was
    // picked all end in the same hint.
    QFile file(localPdfUrl ? localPdfUrl->toLocalFile() : QString());
    if (!localPdfUrl || !file.open(QIODevice::ReadOnly)) {
        screen.feedback().showErrorWithMessage(L(QStringLiteral("guide_licence_hint")));
        return;
    }
    FileData licence;
    licence.data = file.readAll();
    licence.fileType = UploadFileType::File;
    licence.paramName = QStringLiteral("GuideLicence");
    licence.fileName = localPdfName.value_or(QString());
    screen.feedback().showLoader();
    NetworkService::upload<UserModel>(
        TourRoutes::AddTourismExpert(params), params, QList<FileData> { licence }, this,
        [this](const AnyModel& reply) {
            screen.feedback().dismissLoader();
            const std::optional<UserModel> user = reply.as<UserModel>();
            if (!user)
                return;
            // Stored without its tokens; the session's token stays in the keychain.
            AppUser::shared().setUserData(user);
            // The profile tab shows the way to the guide profile at once.
            NotificationCenter::shared().post(AppNotificationNames::profileDataUpdate);
            // The user is stored and the notification posted before this test, so both happen even
            // if the form has closed, and applicationSent finds the new user in place.
            if (AddEditTourGuidePresenterDelegate* d = target())
                d->applicationSent();
        },
        [this](const CustomAPIError& error) {
            // The reason is shown and the fields stay as they are, to send again.
            screen.feedback().dismissLoader();
            screen.feedback().showErrorWithMessage(error.message());
        });
}
