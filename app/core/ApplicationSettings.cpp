/*
 * Reads the application-wide settings from a JSON node and writes them back under the same
 * nineteen keys. fromJson fills a local record through one reader and releases it once the reader
 * has reported success; toJson mirrors it. A new setting needs a field, a read and a write, or it
 * is lost on a round trip.
 */
#include "app/core/ApplicationSettings.h"

#include "net/JsonReader.h"

std::optional<ApplicationSettings> ApplicationSettings::fromJson(const JsonNode& value)
{
    JsonReader r = JsonReader::of(value);
    ApplicationSettings out;
    out.id = r.integer64(QStringLiteral("Id"));
    // Keys are matched letter for letter, so spellings such as "Zoone", "Persentage" and "Captin"
    // have to stay as they are in both methods; a changed key would find no value. The two radii
    // are read as decimals, so 2.5 is kept.
    out.prebookingZooneRadiusInKM = r.number(QStringLiteral("PrebookingZooneRadiusInKM"));
    out.offerTripZooneRadiusInKM = r.number(QStringLiteral("OfferTripZooneRadiusInKM"));
    out.prebookingMaxPersentageForPutOffer
        = r.integer64(QStringLiteral("PrebookingMaxPersentageForPutOffer"));
    out.minAmountInWalletToMakeTripsForDrivers
        = r.integer64(QStringLiteral("MinAmountInWalletToMakeTripsForDrivers"));
    out.minAmountInWalletToMakeReservTripsForPassngers
        = r.integer64(QStringLiteral("MinAmountInWalletToMakeReservTripsForPassngers"));
    out.maxRealCostAmountForSystemAdminReport
        = r.integer64(QStringLiteral("MaxRealCostAmountForSystemAdminReport"));
    out.enableFakeLocationMode = r.boolean(QStringLiteral("EnableFakeLocationMode"));
    out.smsMessageForNewUser = r.string(QStringLiteral("SmsMessageForNewUser"));
    out.smsMessageForRegisterUser = r.string(QStringLiteral("SmsMessageForRegisterUser"));
    out.offerTRipSearchTimeInMinutes = r.integer64(QStringLiteral("OfferTRipSearchTimeInMinutes"));
    out.captinWatingTimeAfterArrivalInMinutes
        = r.integer64(QStringLiteral("CaptinWatingTimeAfterArrivalInMinutes"));
    out.oneLinkURL = r.string(QStringLiteral("OneLinkURL"));
    // Read as a decimal, unlike the percentage for put offers above, which is read as a whole
    // number.
    out.rideSharingMinPersentageForReducePrice
        = r.number(QStringLiteral("RideSharingMinPersentageForReducePrice"));
    out.obligationsURL = r.string(QStringLiteral("ObligationsURL"));
    // AppConstants::prebookingMinutesDelay uses this value and turns an absent one into 10, so
    // leaving the key out does not mean the same as sending 0.
    out.prebookingMinutesDelay = r.integer64(QStringLiteral("PrebookingMinutesDelay"));
    // Phone contacts are kept as text, so a leading plus sign or zero survives.
    out.contactPhone = r.string(QStringLiteral("ContactPhone"));
    out.contactWhatsapp = r.string(QStringLiteral("ContactWhatsapp"));
    out.contactEmail = r.string(QStringLiteral("ContactEmail"));
    // One setting that the reader rejects discards the whole record, so a caller gets no settings
    // at all instead of a partly filled set.
    if (!r.ok())
        return std::nullopt;
    return out;
}

// Passes each optional on as it is: the writer leaves absent fields out, so settings read without
// ContactEmail are written without that key.
QJsonObject ApplicationSettings::toJson() const
{
    JsonWriter w;
    w.put(QStringLiteral("Id"), id);
    w.put(QStringLiteral("PrebookingZooneRadiusInKM"), prebookingZooneRadiusInKM);
    w.put(QStringLiteral("OfferTripZooneRadiusInKM"), offerTripZooneRadiusInKM);
    w.put(QStringLiteral("PrebookingMaxPersentageForPutOffer"), prebookingMaxPersentageForPutOffer);
    w.put(QStringLiteral("MinAmountInWalletToMakeTripsForDrivers"),
        minAmountInWalletToMakeTripsForDrivers);
    w.put(QStringLiteral("MinAmountInWalletToMakeReservTripsForPassngers"),
        minAmountInWalletToMakeReservTripsForPassngers);
    w.put(QStringLiteral("MaxRealCostAmountForSystemAdminReport"),
        maxRealCostAmountForSystemAdminReport);
    w.put(QStringLiteral("EnableFakeLocationMode"), enableFakeLocationMode);
    w.put(QStringLiteral("SmsMessageForNewUser"), smsMessageForNewUser);
    w.put(QStringLiteral("SmsMessageForRegisterUser"), smsMessageForRegisterUser);
    w.put(QStringLiteral("OfferTRipSearchTimeInMinutes"), offerTRipSearchTimeInMinutes);
    w.put(QStringLiteral("CaptinWatingTimeAfterArrivalInMinutes"),
        captinWatingTimeAfterArrivalInMinutes);
    w.put(QStringLiteral("OneLinkURL"), oneLinkURL);
    w.put(QStringLiteral("RideSharingMinPersentageForReducePrice"),
        rideSharingMinPersentageForReducePrice);
    w.put(QStringLiteral("ObligationsURL"), obligationsURL);
    w.put(QStringLiteral("PrebookingMinutesDelay"), prebookingMinutesDelay);
    w.put(QStringLiteral("ContactPhone"), contactPhone);
    w.put(QStringLiteral("ContactWhatsapp"), contactWhatsapp);
    w.put(QStringLiteral("ContactEmail"), contactEmail);
    return w.result();
}
