#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// The tourism catalogue behind the tourism routes: areas, languages, guides with their
// places per area, and programmes, seeded from fixtures/tourism/*.json. Keys starting
// with "__" in the guide seed are the server's own and never reach a reply.
class DevTourism {
public:
    explicit DevTourism(const QString& seedDir);

    // Back to the seed.
    void reset();

    QJsonArray areas() const { return areaList; }
    QJsonArray languages() const { return languageList; }
    std::optional<QJsonObject> area(qint64 areaId) const;
    std::optional<QJsonObject> language(qint64 languageId) const;
    // The guides working in the area, as the list shows them.
    QJsonArray guidesInArea(qint64 areaId) const;
    // The guide with profile id guideId with his places in the area; nothing when he is
    // unknown or does not work there.
    std::optional<QJsonObject> guideDetails(qint64 guideId, qint64 areaId) const;
    // The guide whose user account is userId, as the list shows him.
    std::optional<QJsonObject> guideByUser(qint64 userId) const;
    // The ids of the guide's places (any area).
    QList<qint64> placesOf(qint64 userId) const;
    std::optional<QJsonObject> place(qint64 placeId) const;
    QJsonArray programs(qint64 areaId) const;
    bool hasProgram(qint64 programId) const;

    // The seeded guides' own accounts: user id, phone, name and the user record's
    // "TourismExpertProfile" (areas-data entries with ids of their own).
    struct GuideAccount {
        int userId = 0;
        QString phone;
        QString name;
        QJsonObject profile;
    };
    QList<GuideAccount> guideAccounts() const;
    // A fresh id for a guide's area entry.
    qint64 nextAreaEntryId() { return ++areaEntryCounter; }

    // Visits recorded per programme id.
    QHash<qint64, int> visits;
    // The licence files of guide applications, by user; kept in memory only.
    QHash<int, QByteArray> licences;
    // A fresh id for a guide profile made by an application.
    qint64 nextProfileId() { return ++profileCounter; }

private:
    QJsonObject publicGuide(const QJsonObject& seed) const;

    QString seeds;
    QJsonArray areaList;
    QJsonArray languageList;
    QList<QJsonObject> guides;
    QList<QJsonObject> places;
    QJsonArray programList;
    qint64 areaEntryCounter = 0;
    qint64 profileCounter = 0;
};
