/*
 * Loads the tourism seed files into memory and answers lookups by area, guide, user and programme
 * from them. The constructor runs reset, which fills the lists, so lookups have data from the
 * start. Seeds tie guides to languages, areas and places by ids in keys starting with __; lookups
 * that return objects resolve those ids through byId and place and drop the ones that match
 * nothing. Guides go out through publicGuide, while guideAccounts builds profile objects of its
 * own.
 */
#include "devserver/DevTourism.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

// A file that does not open or does not hold a JSON array gives an empty array, so a missing seed
// leaves an empty list instead of stopping the load.
QJsonArray readArray(const QString& dir, const char* name)
{
    QFile file(QDir(dir).filePath(QString::fromLatin1(name)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).array();
}

std::optional<QJsonObject> byId(const QJsonArray& list, qint64 id)
{
    for (const QJsonValue& item : list) {
        const QJsonValue value = item.toObject().value(QStringLiteral("Id"));
        // Without the isDouble test an item lacking a numeric Id would read as 0 and match a
        // search for id 0.
        if (value.isDouble() && value.toInteger() == id)
            return item.toObject();
    }
    return std::nullopt;
}

bool worksIn(const QJsonObject& guide, qint64 areaId)
{
    for (const QJsonValue& id : guide.value(QStringLiteral("__Areas")).toArray()) {
        if (id.toInteger() == areaId)
            return true;
    }
    return false;
}

} // namespace

DevTourism::DevTourism(const QString& seedDir)
    : seeds(seedDir)
{
    reset();
}

void DevTourism::reset()
{
    areaList = readArray(seeds, "areas.json");
    languageList = readArray(seeds, "languages.json");
    programList = readArray(seeds, "programs.json");
    guides.clear();
    for (const QJsonValue& g : readArray(seeds, "guides.json"))
        guides.append(g.toObject());
    places.clear();
    for (const QJsonValue& p : readArray(seeds, "places.json"))
        places.append(p.toObject());
    visits.clear();
    licences.clear();
    // Both counters are raised before use, so after a reset the first area entry id is 501 and the
    // first profile id 101.
    areaEntryCounter = 500;
    profileCounter = 100;
}

std::optional<QJsonObject> DevTourism::area(qint64 areaId) const
{
    return byId(areaList, areaId);
}

std::optional<QJsonObject> DevTourism::language(qint64 languageId) const
{
    return byId(languageList, languageId);
}

// Copies the seed without its __ keys, then adds Languages as full language objects in the order
// of __Languages.
QJsonObject DevTourism::publicGuide(const QJsonObject& seed) const
{
    QJsonObject out;
    for (auto it = seed.constBegin(); it != seed.constEnd(); ++it) {
        if (!it.key().startsWith(QStringLiteral("__")))
            out.insert(it.key(), it.value());
    }
    QJsonArray languages;
    for (const QJsonValue& id : seed.value(QStringLiteral("__Languages")).toArray()) {
        if (const std::optional<QJsonObject> language = byId(languageList, id.toInteger()))
            languages.append(*language);
    }
    out.insert(QStringLiteral("Languages"), languages);
    return out;
}

QJsonArray DevTourism::guidesInArea(qint64 areaId) const
{
    QJsonArray out;
    for (const QJsonObject& guide : guides) {
        if (worksIn(guide, areaId))
            out.append(publicGuide(guide));
    }
    return out;
}

std::optional<QJsonObject> DevTourism::guideDetails(qint64 guideId, qint64 areaId) const
{
    for (const QJsonObject& guide : guides) {
        if (guide.value(QStringLiteral("Id")).toInteger() != guideId || !worksIn(guide, areaId))
            continue;
        QJsonObject out = publicGuide(guide);
        // This flag leaves TourismRoutes out altogether; a guide without places in the area gets
        // the key with an empty array.
        if (guide.value(QStringLiteral("__NoRoutesInDetails")).toBool())
            return out;
        QJsonArray routes;
        for (const QJsonValue& id : guide.value(QStringLiteral("__Places")).toArray()) {
            const std::optional<QJsonObject> found = place(id.toInteger());
            // A guide may have places in several areas: with places in areas 1 and 2, only those
            // of area 1 are added when areaId is 1.
            if (found && found->value(QStringLiteral("TouristAreaId")).toInteger() == areaId)
                routes.append(*found);
        }
        out.insert(QStringLiteral("TourismRoutes"), routes);
        return out;
    }
    return std::nullopt;
}

std::optional<QJsonObject> DevTourism::guideByUser(qint64 userId) const
{
    for (const QJsonObject& guide : guides) {
        if (guide.value(QStringLiteral("UserId")).toInteger() == userId)
            return publicGuide(guide);
    }
    return std::nullopt;
}

// Gives the ids as the seed has them, without checking that a place exists, so place may return
// nothing for one of them.
QList<qint64> DevTourism::placesOf(qint64 userId) const
{
    QList<qint64> out;
    for (const QJsonObject& guide : guides) {
        if (guide.value(QStringLiteral("UserId")).toInteger() != userId)
            continue;
        for (const QJsonValue& id : guide.value(QStringLiteral("__Places")).toArray())
            out.append(id.toInteger());
    }
    return out;
}

std::optional<QJsonObject> DevTourism::place(qint64 placeId) const
{
    for (const QJsonObject& p : places) {
        if (p.value(QStringLiteral("Id")).toInteger() == placeId)
            return p;
    }
    return std::nullopt;
}

QJsonArray DevTourism::programs(qint64 areaId) const
{
    QJsonArray out;
    for (const QJsonValue& p : programList) {
        if (p.toObject().value(QStringLiteral("TouristAreaId")).toInteger() == areaId)
            out.append(p);
    }
    return out;
}

bool DevTourism::hasProgram(qint64 programId) const
{
    return byId(programList, programId).has_value();
}

QList<DevTourism::GuideAccount> DevTourism::guideAccounts() const
{
    QList<GuideAccount> out;
    // The count starts afresh on each call, so repeated calls give the same ids while the seed is
    // unchanged. The first entry gets 401, and up to 100 entries stay within 500, below the ids
    // from nextAreaEntryId.
    qint64 entryId = 400;
    for (const QJsonObject& guide : guides) {
        GuideAccount account;
        account.userId = guide.value(QStringLiteral("UserId")).toInt();
        account.phone = guide.value(QStringLiteral("__Phone")).toString();
        account.name = guide.value(QStringLiteral("ExpertName")).toString();
        const qint64 guideId = guide.value(QStringLiteral("Id")).toInteger();
        QJsonArray languages;
        for (const QJsonValue& id : guide.value(QStringLiteral("__Languages")).toArray()) {
            const std::optional<QJsonObject> l = byId(languageList, id.toInteger());
            if (!l)
                continue;
            languages.append(QJsonObject { { "Id", l->value("Id") },
                { "LanguageName", l->value("Name") }, { "LanguageNameLT", l->value("NameLT") },
                { "LanguageIcon", l->value("LanguageIcon") } });
        }
        QJsonArray areas;
        for (const QJsonValue& id : guide.value(QStringLiteral("__Areas")).toArray()) {
            const std::optional<QJsonObject> a = byId(areaList, id.toInteger());
            if (!a)
                continue;
            // Unknown areas were skipped above, so they use up no id. Both names go into one arg
            // call so that a % followed by a digit in the guide's name is not taken for a
            // placeholder.
            QJsonObject entry { { "Id", ++entryId }, { "TouristAreaId", a->value("Id") },
                { "TourismExpertId", guideId }, { "TouristAreaName", a->value("Name") },
                { "TourismProgram",
                    QStringLiteral("A day with %1 in %2.")
                        .arg(account.name, a->value("Name").toString()) } };
            if (a->contains("NameLT"))
                entry.insert("TouristAreaNameLT", a->value("NameLT"));
            areas.append(entry);
        }
        // Id and ExpertId are both the guide's profile id, not his user id, which is in
        // account.userId. Values the seed lacks are undefined, and QJsonObject leaves such keys
        // out.
        account.profile = QJsonObject {
            { "Id", guideId },
            { "ExpertId", guideId },
            { "HourCost", guide.value("HourCost") },
            { "YearsOfExperienceCount", guide.value("YearsOfExperienceCount") },
            { "Bio", guide.value("Bio") },
            { "IsRequestAccepted", true },
            { "IsActive", true },
            { "TourismExpertLanguagesData", languages },
            { "TourismExpertAreasData", areas },
        };
        out.append(account);
    }
    return out;
}
