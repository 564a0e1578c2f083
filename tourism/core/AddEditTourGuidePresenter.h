#pragma once

#include "app/core/ScreenRef.h"
#include "tourism/core/AreaModel.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>
#include <optional>

class AddEditTourGuidePresenterDelegate;

// The guide application: the area and language lists, the licence file and the
// multipart upload.
class AddEditTourGuidePresenter : public QObject {
    Q_OBJECT
public:
    // The screen is held weakly.
    AddEditTourGuidePresenter(QObject* screen, QObject* parent = nullptr);

    QList<AreaModel> areas;
    QList<AreaModel> languages;
    std::optional<QUrl> localPdfUrl;
    std::optional<QString> localPdfName;

    void loadPickerList(bool isArea);
    void setLicence(const QString& name, const QUrl& url);
    // Nothing is sent without a readable licence.
    void submitWithLicence(const QMap<QString, QString>& params);

private:
    AddEditTourGuidePresenterDelegate* target() const;

    ScreenRef<AddEditTourGuidePresenterDelegate> screen;
};
