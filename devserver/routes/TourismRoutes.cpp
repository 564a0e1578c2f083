#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

#include <QJsonArray>

namespace {

// A whole-number query value; nothing when it is missing or not a number.
std::optional<qint64> queryId(const DevCall& call, const QString& key)
{
    bool ok = false;
    const qint64 value = call.query.queryItemValue(key).toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

DevReply invalidParameters()
{
    return DevApi::error(400, 48, QStringLiteral("Result_error_invalid_Parameters"));
}

} // namespace

void addTourismRoutes(DevApi& api)
{
    DevState& state = api.devState();
    api.add("GET", "GetTouristAreas",
        [&state](DevCall&) { return DevApi::model(state.tourism.areas()); });
    api.add("GET", "GetLanguages",
        [&state](DevCall&) { return DevApi::model(state.tourism.languages()); });
    api.add("GET", "GetTourismExpertsByAreaId", [&state](DevCall& call) {
        const std::optional<qint64> area = queryId(call, QStringLiteral("TouristAreaId"));
        if (!area)
            return invalidParameters();
        return DevApi::model(state.tourism.guidesInArea(*area));
    });
    api.add("GET", "GetTourismExpertDetails", [&state](DevCall& call) {
        const std::optional<qint64> guide = queryId(call, QStringLiteral("Id"));
        const std::optional<qint64> area = queryId(call, QStringLiteral("TouristAreaId"));
        if (!guide || !area)
            return invalidParameters();
        const std::optional<QJsonObject> details = state.tourism.guideDetails(*guide, *area);
        if (!details)
            return DevApi::error(400, 66, QStringLiteral("tourism_expert_not_available"));
        return DevApi::model(*details);
    });
    api.add("GET", "GetTourismProgramsByAreaId", [&state](DevCall& call) {
        const std::optional<qint64> area = queryId(call, QStringLiteral("TouristAreaId"));
        if (!area)
            return invalidParameters();
        return DevApi::model(state.tourism.programs(*area));
    });
    api.add("POST", "VisitTourismProgram", [&state](DevCall& call) {
        const QJsonValue id = call.body.value(QStringLiteral("TourismProgramId"));
        if (!id.isDouble() || !state.tourism.hasProgram(id.toInteger()))
            return DevApi::error(400, 48, QStringLiteral("Program not found"));
        ++state.tourism.visits[id.toInteger()];
        return DevApi::model(true);
    });
}
