#include "tourism/core/TourismExpertProfile.h"

#include "net/JsonReader.h"

#include <QJsonArray>

namespace {

template <typename T>
std::optional<QList<std::shared_ptr<T>>> sharedList(JsonReader& r, const QString& key)
{
    const std::optional<QList<T>> values = r.list<T>(key);
    if (!values)
        return std::nullopt;
    QList<std::shared_ptr<T>> out;
    out.reserve(values->size());
    for (const T& v : *values)
        out.append(std::make_shared<T>(v));
    return out;
}

template <typename T>
void putShared(
    JsonWriter& w, const QString& key, const std::optional<QList<std::shared_ptr<T>>>& list)
{
    if (!list)
        return;
    QJsonArray array;
    for (const std::shared_ptr<T>& item : *list)
        array.append(item ? item->toJson() : QJsonObject());
    w.put(key, array);
}

template <typename T>
bool sameItems(const std::optional<QList<std::shared_ptr<T>>>& a,
    const std::optional<QList<std::shared_ptr<T>>>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    if (a->size() != b->size())
        return false;
    for (qsizetype i = 0; i < a->size(); ++i) {
        const std::shared_ptr<T>& x = a->at(i);
        const std::shared_ptr<T>& y = b->at(i);
        if (x != y && (!x || !y || !(*x == *y)))
            return false;
    }
    return true;
}

} // namespace

std::optional<TourismExpertProfile> TourismExpertProfile::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TourismExpertProfile out;
    out.id = r.integer64(QStringLiteral("Id"));
    out.expertId = r.integer64(QStringLiteral("ExpertId"));
    out.programUrl = r.string(QStringLiteral("ProgramUrl"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    out.orderNumber = r.integer64(QStringLiteral("OrderNumber"));
    out.isActive = r.boolean(QStringLiteral("IsActive"));
    out.hourCost = r.number(QStringLiteral("HourCost"));
    out.yearsOfExperienceCount = r.integer64(QStringLiteral("YearsOfExperienceCount"));
    out.guideLicence = r.string(QStringLiteral("GuideLicence"));
    out.tourismProgramFile = r.string(QStringLiteral("TourismProgramFile"));
    out.bio = r.string(QStringLiteral("Bio"));
    out.isRequestAccepted = r.boolean(QStringLiteral("IsRequestAccepted"));
    out.tourismExpertAreas = r.string(QStringLiteral("TourismExpertAreas"));
    out.tourismExpertLanguages
        = sharedList<TourismExpertLanguages>(r, QStringLiteral("TourismExpertLanguagesData"));
    out.tourismExpertAreasData
        = sharedList<TourismExpertAreasData>(r, QStringLiteral("TourismExpertAreasData"));
    if (!r.ok())
        return std::nullopt;
    return out;
}

QJsonObject TourismExpertProfile::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("ExpertId"), expertId);
    w.put(QStringLiteral("ProgramUrl"), programUrl);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("OrderNumber"), orderNumber);
    w.put(QStringLiteral("IsActive"), isActive);
    w.put(QStringLiteral("HourCost"), hourCost);
    w.put(QStringLiteral("YearsOfExperienceCount"), yearsOfExperienceCount);
    w.put(QStringLiteral("GuideLicence"), guideLicence);
    w.put(QStringLiteral("TourismProgramFile"), tourismProgramFile);
    w.put(QStringLiteral("Bio"), bio);
    w.put(QStringLiteral("IsRequestAccepted"), isRequestAccepted);
    w.put(QStringLiteral("TourismExpertAreas"), tourismExpertAreas);
    putShared(w, QStringLiteral("TourismExpertLanguagesData"), tourismExpertLanguages);
    putShared(w, QStringLiteral("TourismExpertAreasData"), tourismExpertAreasData);
    return w.result();
}

bool TourismExpertProfile::operator==(const TourismExpertProfile& o) const
{
    return id == o.id && expertId == o.expertId && programUrl == o.programUrl
        && creationDate == o.creationDate && orderNumber == o.orderNumber && isActive == o.isActive
        && hourCost == o.hourCost && yearsOfExperienceCount == o.yearsOfExperienceCount
        && guideLicence == o.guideLicence && tourismProgramFile == o.tourismProgramFile
        && bio == o.bio && isRequestAccepted == o.isRequestAccepted
        && tourismExpertAreas == o.tourismExpertAreas
        && sameItems(tourismExpertLanguages, o.tourismExpertLanguages)
        && sameItems(tourismExpertAreasData, o.tourismExpertAreasData);
}
