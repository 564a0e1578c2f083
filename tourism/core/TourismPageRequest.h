#pragma once

#include "app/core/ScreenRef.h"
#include "net/EnvelopeResult.h"

#include <QList>
#include <functional>

// One page of a tourism list, which the server sends 30 rows at a time: the screen's
// loader runs until the answer; a page that decodes replaces the rows (page 0) or
// follows them, moves the counters on and calls loaded; a failure, and a reply whose
// rows do not decode (a broken record fails the whole list), go to failed. The rows and
// counters belong to the presenter, which is the request's context.
template <typename Row, typename Delegate>
void requestTourismPage(const URLRequestBuilder& route, int requested, QObject* presenter,
    ScreenRef<Delegate> screen, QList<Row>& rows, int& page, int& pageSize,
    std::function<void()> loaded, std::function<void(ErrorType)> failed)
{
    screen.feedback().showLoader();
    requestResult<QList<Row>>(
        route, presenter,
        [&, screen, requested, loaded = std::move(loaded), failed](const AnyModel& reply) {
            screen.feedback().dismissLoader();
            const std::optional<QList<Row>> list = reply.as<QList<Row>>();
            if (!list) {
                failed(ErrorType::internalServerError);
                return;
            }
            if (requested == 0)
                rows = *list;
            else
                rows.append(*list);
            page = requested + 1;
            pageSize += 30;
            loaded();
        },
        [failed](ErrorType kind, const std::optional<QString>&) { failed(kind); });
}
