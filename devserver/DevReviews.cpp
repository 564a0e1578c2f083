/*
 * Builds the list of ratings a user received and the average and per-star counts drawn from it.
 * Each call walks the ratings stored in the state backwards and appends a history computed from
 * the user id alone; nothing is cached, so a newly stored rating shows in the next call. The
 * summary is computed from that same list, so both agree as long as the state does not change in
 * between.
 */
#include "devserver/DevReviews.h"

#include "devserver/DevState.h"

#include <QJsonArray>
#include <QMap>
#include <algorithm>

namespace {

const char* const names[] = { "Nora Al-Otaibi", "Khalid Al-Shehri", "Reem Al-Dosari",
    "Omar Al-Zahrani", "Lama Al-Ghamdi" };
const char* const comments[] = { "Very punctual and polite.", "Clean car, smooth ride.",
    "Great conversation on the way.", "A little late at pickup.", "", "Would ride again." };

QList<QJsonObject> seeded(int userId)
{
    const int count = userId == 1 ? 45 : userId == 2 ? 4 : 0;
    static const int stars[] = { 5, 4, 5, 3, 5, 4, 2, 5, 1, 4 };
    QList<QJsonObject> rows;
    for (int i = 0; i < count; ++i) {
        const int value = stars[i % 10];
        // Ids fall as the rows go on, in keeping with newest first: user 1 gets 1045 down to 1001,
        // user 2 gets 2004 down to 2001.
        QJsonObject row {
            { "Id", userId * 1000 + count - i },
            { "ReservationId", 7000 + userId * 100 + i },
            { "Name", names[i % 5] },
            { "ProfilePhoto", "" },
            { "IsRateForDriver", userId == 2 },
            { "RateFactorId", 10 + value },
            { "Value", double(value) },
        };
        // An empty text leaves the "Comment" key out of the row altogether.
        if (const char* comment = comments[i % 6]; *comment)
            row.insert("Comment", comment);
        rows << row;
    }
    return rows;
}

} // namespace

QList<QJsonObject> DevReviews::of(const DevState& state, int userId)
{
    QList<QJsonObject> rows;
    const QJsonArray& given = state.trips.ratings;
    // New ratings are appended to the array, so reading from its end gives the newest first.
    for (qsizetype i = given.size() - 1; i >= 0; --i) {
        QJsonObject rating = given.at(i).toObject();
        if (rating.value("RatedId").toInteger() != userId)
            continue;
        rating.remove("RaterId");
        rating.remove("RatedId");
        rows << rating;
    }
    rows << seeded(userId);
    return rows;
}

QJsonObject DevReviews::summary(const DevState& state, int userId)
{
    const QList<QJsonObject> rows = of(state, userId);
    QMap<int, int> counts;
    double total = 0;
    for (const QJsonObject& row : rows) {
        const double value = row.value("Value").toDouble();
        total += value;
        counts[int(value)] += 1;
    }
    QJsonArray perStar;
    // The map is ordered by rising key; walking back from its end lists the highest value first. A
    // value nobody gave has no entry.
    for (auto it = counts.constEnd(); it != counts.constBegin();) {
        --it;
        perStar.append(QJsonObject { { "Value", it.key() }, { "Count", it.value() } });
    }
    // Two decimals: the seeded rows of user 2 are 5, 4, 5 and 3, so 17 / 4 gives 4.25. An empty
    // list answers 0 instead of dividing by zero.
    const double average = rows.isEmpty() ? 0 : qRound(total / double(rows.size()) * 100) / 100.0;
    return QJsonObject {
        { "TotalRate",
            QJsonObject { { "TotalValue", average }, { "TotalCount", qint64(rows.size()) } } },
        { "RateSummary", perStar },
    };
}
