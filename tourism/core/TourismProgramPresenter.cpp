#include "tourism/core/TourismProgramPresenter.h"

#include "app/core/LoaderErrorDelegate.h"
#include "net/EnvelopeResult.h"
#include "net/TourRoutes.h"
#include "tourism/core/TourismPageRequest.h"
#include "tourism/core/TourismProgramPresenterDelegate.h"

TourismProgramPresenter::TourismProgramPresenter(
    QObject* screen, const AreaModel& area, QObject* parent)
    : QObject(parent)
    , area(area)
    , screen(screen)
{
}

TourismProgramPresenterDelegate* TourismProgramPresenter::target() const
{
    return screen.get();
}

void TourismProgramPresenter::reset()
{
    page = 0;
    pageSize = 0;
    programs.clear();
}

void TourismProgramPresenter::getPrograms(int requested)
{
    if (!area.id)
        return;
    requestTourismPage(
        TourRoutes::GetTourismProgramsByAreaId(*area.id, requested), requested, this, screen,
        programs, page, pageSize,
        [this] {
            if (TourismProgramPresenterDelegate* d = target())
                d->reloadPrograms(int(programs.size()));
        },
        [this](ErrorType kind) {
            if (TourismProgramPresenterDelegate* d = target()) {
                screen.feedback().dismissLoader();
                d->showError(kind);
            }
        });
}

void TourismProgramPresenter::openProgram(int index)
{
    if (index < 0 || index >= programs.size())
        return;
    const TourismProgramModel& program = programs.at(index);
    if (!program.programURL || !program.id)
        return;
    visitProgram(*program.id, *program.programURL);
}

void TourismProgramPresenter::visitProgram(qint64 id, const QString& address)
{
    screen.feedback().showLoader();
    auto done = [this, address] {
        if (TourismProgramPresenterDelegate* d = target()) {
            screen.feedback().dismissLoader();
            d->openProgramURL(address);
        }
    };
    requestResult<bool>(
        TourRoutes::VisitTourismProgram(id), this, [done](const AnyModel&) { done(); },
        [done](ErrorType, const std::optional<QString>&) { done(); });
}
