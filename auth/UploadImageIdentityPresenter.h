#pragma once

#include "app/core/ScreenRef.h"
#include "app/core/UploadImageType.h"
#include "auth/UploadImageIdentityPresenterDelegate.h"
#include "net/FileData.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QObject>
#include <optional>

class UserRoutes;

// Keeps the PNG encodings of the two identity photos and sends them in one upload.
class UploadImageIdentityPresenter : public QObject {
    Q_OBJECT
public:
    // Tells the screen at once which face to show.
    explicit UploadImageIdentityPresenter(QObject* screen);

    std::optional<QByteArray> frontImageData;
    std::optional<QByteArray> backImageData;

    // Scales and encodes the photo off the main thread, then keeps it for its box.
    // Until then the box has no bytes: what is sent is always what is shown, and an
    // older encoding that finishes late is dropped.
    void prepareImage(const QImage& image, UploadImageType type);
    // The box's photo was deleted: its bytes go, and any encoding still running for it
    // is dropped.
    void forgetImage(UploadImageType type);
    // Whether an encoding for the box is still running.
    bool isPreparing(UploadImageType type) const;

    void upload(const UserRoutes& route, const QList<FileData>& files);

private:
    std::optional<QByteArray>* slot(UploadImageType type);
    int index(UploadImageType type) const;

    ScreenRef<UploadImageIdentityPresenterDelegate> delegate;
    quint64 generation[2] = { 0, 0 };
    quint64 pending[2] = { 0, 0 };
};
