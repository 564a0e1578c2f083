/*
 * Converts a guide's profile between JSON and the struct, including the nested car, languages and
 * places. Both directions use the same keys, so a field added to one has to be added to the other.
 * userPreferences turns the separate yes/no flags into a list in a fixed order. It is derived on
 * each call and is not part of the JSON.
 */
#include "tourism/core/TourGuideModel.h"

#include "net/JsonReader.h"

// Fields are filled one by one into a local record, which is handed out only if the reader is
// still in order at the end.
std::optional<TourGuideModel> TourGuideModel::fromJson(const QJsonValue& value)
{
    JsonReader r = JsonReader::of(value);
    TourGuideModel out;
    out.isRequestAccepted = r.boolean(QStringLiteral("IsRequestAccepted"));
    out.bio = r.string(QStringLiteral("Bio"));
    out.creationDate = r.string(QStringLiteral("CreationDate"));
    // The car is an object of its own, parsed as a DriverCarModelCodable rather than read field by
    // field here.
    out.car = r.model<DriverCarModelCodable>(QStringLiteral("Car"));
    out.languages = r.list<LanguageModel>(QStringLiteral("Languages"));
    out.programUrl = r.string(QStringLiteral("ProgramUrl"));
    out.guideLicence = r.string(QStringLiteral("GuideLicence"));
    out.isActive = r.boolean(QStringLiteral("IsActive"));
    out.expertName = r.string(QStringLiteral("ExpertName"));
    // TourGuideDetailsPresenter copies this id into the booking request; if it is absent, the
    // request's guide id is absent too.
    out.userId = r.integer64(QStringLiteral("UserId"));
    // The order of this list matters: TourGuideDetailsPresenter picks the booked places by their
    // position in it.
    out.tourismRoutes = r.list<TourismRouteModel>(QStringLiteral("TourismRoutes"));
    // Rate and hour cost are floating-point so that values such as 4.5 keep their fraction,
    // whereas the years and order number are whole numbers.
    out.rate = r.number(QStringLiteral("Rate"));
    out.hourCost = r.number(QStringLiteral("HourCost"));
    out.profilePhoto = r.string(QStringLiteral("ProfilePhoto"));
    out.yearsOfExperienceCount = r.integer64(QStringLiteral("YearsOfExperienceCount"));
    out.orderNumber = r.integer64(QStringLiteral("OrderNumber"));
    out.tourismProgramFile = r.string(QStringLiteral("TourismProgramFile"));
    out.id = r.integer64(QStringLiteral("Id"));
    // These eight flags stay optional, so a missing answer can still be told from a plain false
    // until userPreferences merges the two.
    out.deliverPost = r.boolean(QStringLiteral("DeliverPost"));
    out.likeMusic = r.boolean(QStringLiteral("LikeMusic"));
    out.likePets = r.boolean(QStringLiteral("LikePets"));
    out.haveChargeMobile = r.boolean(QStringLiteral("HaveChargeMobile"));
    out.haveWifi = r.boolean(QStringLiteral("HaveWifi"));
    out.haveAirCondition = r.boolean(QStringLiteral("HaveAirCondition"));
    out.likeSmoking = r.boolean(QStringLiteral("LikeSmoking"));
    out.likeSpeaking = r.boolean(QStringLiteral("LikeSpeaking"));
    // A single check covers the fields above, so one failed read rejects the whole guide.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// Writes the stored optionals, not the defaults that userPreferences applies, so an absent flag is
// not turned into false on the way out.
QJsonObject TourGuideModel::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("IsRequestAccepted"), isRequestAccepted);
    w.put(QStringLiteral("Bio"), bio);
    w.put(QStringLiteral("CreationDate"), creationDate);
    w.put(QStringLiteral("Car"), car);
    // The car, languages and places are passed as whole models; their own fields are not spelled
    // out here.
    w.put(QStringLiteral("Languages"), languages);
    w.put(QStringLiteral("ProgramUrl"), programUrl);
    w.put(QStringLiteral("GuideLicence"), guideLicence);
    w.put(QStringLiteral("IsActive"), isActive);
    w.put(QStringLiteral("ExpertName"), expertName);
    w.put(QStringLiteral("UserId"), userId);
    w.put(QStringLiteral("TourismRoutes"), tourismRoutes);
    w.put(QStringLiteral("Rate"), rate);
    w.put(QStringLiteral("HourCost"), hourCost);
    w.put(QStringLiteral("ProfilePhoto"), profilePhoto);
    w.put(QStringLiteral("YearsOfExperienceCount"), yearsOfExperienceCount);
    w.put(QStringLiteral("OrderNumber"), orderNumber);
    w.put(QStringLiteral("TourismProgramFile"), tourismProgramFile);
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("DeliverPost"), deliverPost);
    w.put(QStringLiteral("LikeMusic"), likeMusic);
    w.put(QStringLiteral("LikePets"), likePets);
    w.put(QStringLiteral("HaveChargeMobile"), haveChargeMobile);
    w.put(QStringLiteral("HaveWifi"), haveWifi);
    w.put(QStringLiteral("HaveAirCondition"), haveAirCondition);
    w.put(QStringLiteral("LikeSmoking"), likeSmoking);
    w.put(QStringLiteral("LikeSpeaking"), likeSpeaking);
    return w.result();
}

// Each entry pairs a type with its flag, and both absent and false give an entry that is off, so
// the list has eight entries even for an empty profile. With only likePets set to true, the first
// entry is on and the other seven are off.
QList<UserPreference> TourGuideModel::userPreferences() const
{
    // The bag follows the pets flag, as in the app's other preference lists.
    return {
        { UserPreferenceType::travelBag, likePets.value_or(false) },
        { UserPreferenceType::smoke, likeSmoking.value_or(false) },
        { UserPreferenceType::music, likeMusic.value_or(false) },
        { UserPreferenceType::charger, haveChargeMobile.value_or(false) },
        { UserPreferenceType::airCondition, haveAirCondition.value_or(false) },
        { UserPreferenceType::speaking, likeSpeaking.value_or(false) },
        { UserPreferenceType::delivery, deliverPost.value_or(false) },
        { UserPreferenceType::wifi, haveWifi.value_or(false) },
    };
}
