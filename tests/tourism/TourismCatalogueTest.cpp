/*
 * Drives the tourism read routes against the test server and checks that the seeded replies decode
 * into the app's models. The fixture stores a passenger session before each test, fetch turns an
 * asynchronous request into a return value by waiting for either callback, and list adds the check
 * that a list really decoded. The first test walks from areas to guides to details, feeding ids
 * from one reply into the next request. The second covers refusals, one through fetch and one
 * through a bare network manager.
 */
#include "net/ReplyHandling.h"
#include "net/TourRoutes.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/shell/AppDelegateFixture.h"
#include "tourism/core/AreaModel.h"
#include "tourism/core/TourGuideModel.h"
#include "tourism/core/TourismProgramModel.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

namespace {

struct TourismCatalogueTest : AppDelegateFixture {
    void SetUp() override
    {
        AppDelegateFixture::SetUp();
        storeSession(1, UserType::passenger);
    }

    // The decoded model of one request, or the failure's case.
    template <typename T>
    std::variant<std::optional<T>, CustomAPIError> fetch(const TourRoutes& route)
    {
        // Keeps three outcomes apart: a decoded model, an empty inner optional, and an error. If
        // neither callback runs in time, out stays empty, the expectation below fails and the
        // caller gets NetworkError.
        std::optional<std::variant<std::optional<T>, CustomAPIError>> out;
        QObject context;
        requestModel<T>(
            route, &context, [&](const AnyModel& reply) { out = reply.as<T>(); },
            [&](const CustomAPIError& error) { out = error; });
        EXPECT_TRUE(waitFor([&] { return out.has_value(); }));
        return out.value_or(CustomAPIError(CustomAPIError::NetworkError));
    }

    // Every seed reply decodes: a list reply that fails decoding arrives as nothing.
    template <typename T> QList<T> list(const TourRoutes& route)
    {
        const auto reply = fetch<QList<T>>(route);
        // get_if gives null when fetch returned an error, so the pointer is tested before the
        // optional inside it. On failure the caller still gets an empty list and can go on.
        const auto* decoded = std::get_if<std::optional<QList<T>>>(&reply);
        EXPECT_TRUE(decoded && decoded->has_value());
        return decoded && *decoded ? **decoded : QList<T>();
    }
};

} // namespace

TEST_F(TourismCatalogueTest, ReadRoutesServeDecodableSeed)
{
    const QList<AreaModel> areas = list<AreaModel>(TourRoutes::GetTouristAreas());
    ASSERT_EQ(areas.size(), 4);
    EXPECT_FALSE(areas.last().id.has_value());
    EXPECT_EQ(list<AreaModel>(TourRoutes::GetLanguages()).size(), 5);

    int withoutRoutes = 0;
    for (const AreaModel& area : areas) {
        if (!area.id)
            continue;
        const QList<TourGuideModel> guides
            = list<TourGuideModel>(TourRoutes::GetTourismExperts(*area.id, 0));
        for (const TourGuideModel& guide : guides) {
            EXPECT_NE(guide.id, guide.userId);
            const auto details
                = fetch<TourGuideModel>(TourRoutes::GetTourismExpertDetails(*guide.id, *area.id));
            const auto* model = std::get_if<std::optional<TourGuideModel>>(&details);
            ASSERT_TRUE(model && model->has_value());
            // Counts once per area and guide, so a guide listed in two areas would count twice.
            if (!(*model)->tourismRoutes)
                ++withoutRoutes;
            for (const TourismRouteModel& place :
                (*model)->tourismRoutes.value_or(QList<TourismRouteModel>()))
                EXPECT_EQ(place.touristAreaId, area.id);
            // The guide's own account holds a profile with area entries that have ids.
            const std::optional<UserModel> account
                = UserModel::fromJson(server.state().accounts.userJson(int(*guide.userId)));
            ASSERT_TRUE(account && account->tourismExpertProfile);
            for (const auto& entry : *account->tourismExpertProfile->tourismExpertAreasData)
                EXPECT_TRUE(entry->id.has_value());
        }
        // The result is dropped on purpose: list itself fails the test when the reply does not
        // decode.
        list<TourismProgramModel>(TourRoutes::GetTourismProgramsByAreaId(*area.id, 0));
    }
    EXPECT_EQ(withoutRoutes, 1);
    EXPECT_TRUE(list<TourGuideModel>(TourRoutes::GetTourismExperts(99, 0)).isEmpty());
}

TEST_F(TourismCatalogueTest, UnknownGuideAndMissingBearerAreRefused)
{
    // Guide 9 works in Riyadh only.
    const auto outside = fetch<TourGuideModel>(TourRoutes::GetTourismExpertDetails(9, 2));
    // std::get throws on the wrong alternative, so this check has to stop the test first.
    ASSERT_TRUE(std::holds_alternative<CustomAPIError>(outside));
    EXPECT_EQ(std::get<CustomAPIError>(outside), CustomAPIError::tourismExpertNotAvailable);

    // A bare manager does not go through requestModel, and no authorization header is set on the
    // request.
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(server.origin() + "/api/GetTouristAreas"));
    QNetworkReply* reply = manager.get(request);
    ASSERT_TRUE(waitFor([&] { return reply->isFinished(); }));
    EXPECT_EQ(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 401);
    reply->deleteLater();
}
