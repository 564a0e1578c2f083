#include "tourism/TourismProgramPresenter.h"

#include "net/EnvelopeResult.h"
#include "net/TourRoutes.h"
#include "tourism/TourismProgramPresenterDelegate.h"
#include "ui/ScreenBase.h"

namespace {

// The loader and error banner of the screen, while it lives.
void showLoader(QObject* screen)
{
    if (LoaderErrorDelegate* s = loaderErrorDelegate(screen))
        s->showLoader();
}

void dismissLoader(QObject* screen)
{
    if (LoaderErrorDelegate* s = loaderErrorDelegate(screen))
        s->dismissLoader();
}

} // namespace

TourismProgramPresenter::TourismProgramPresenter(QObject* screen,
    TourismProgramPresenterDelegate* delegate, const AreaModel& area, QObject* parent)
    : QObject(parent)
    , area(area)
    , screen(screen)
    , delegate(delegate)
{
}

TourismProgramPresenterDelegate* TourismProgramPresenter::target() const
{
    return screen ? delegate : nullptr;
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
    showLoader(screen);
    requestResult<QList<TourismProgramModel>>(
        TourRoutes::GetTourismProgramsByAreaId(*area.id, requested), this,
        [this, requested](const AnyModel& reply) {
            dismissLoader(screen);
            const std::optional<QList<TourismProgramModel>> list
                = reply.as<QList<TourismProgramModel>>();
            if (!list)
                return;
            if (requested == 0)
                programs = *list;
            else
                programs.append(*list);
            page = requested + 1;
            pageSize += 30;
            if (TourismProgramPresenterDelegate* d = target())
                d->reloadPrograms(int(programs.size()));
        },
        [this](ErrorType kind, const std::optional<QString>&) {
            TourismProgramPresenterDelegate* d = target();
            if (!d)
                return;
            dismissLoader(screen);
            d->showError(kind);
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
    showLoader(screen);
    auto done = [this, address] {
        if (TourismProgramPresenterDelegate* d = target()) {
            dismissLoader(screen);
            d->openProgramURL(address);
        }
    };
    requestResult<bool>(
        TourRoutes::VisitTourismProgram(id), this, [done](const AnyModel&) { done(); },
        [done](ErrorType, const std::optional<QString>&) { done(); });
}
