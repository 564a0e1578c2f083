/*
 * Loads the programmes of one area into a list the screen reads, and reports each result through a
 * weakly held delegate. A tap goes through openProgram, which checks the row and its data, to
 * visitProgram, which opens the address after the reply.
 */
#include "tourism/TourismProgramPresenter.h"

#include "net/EnvelopeResult.h"
#include "net/TourRoutes.h"
#include "tourism/TourismPageRequest.h"
#include "tourism/TourismProgramPresenterDelegate.h"
#include "ui/ScreenBase.h"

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
    // These three go together: requestTourismPage is handed all of them, so a stale page number
    // would describe rows that are gone.
    page = 0;
    pageSize = 0;
    programs.clear();
}

void TourismProgramPresenter::getPrograms(int requested)
{
    if (!area.id)
        return;
    requestTourismPage(
        TourRoutes::GetTourismProgramsByAreaId(*area.id, requested), requested, this,
        screen.object(), programs, page, pageSize,
        [this] {
            if (TourismProgramPresenterDelegate* d = target())
                d->reloadPrograms(int(programs.size()));
        },
        [this](ErrorType kind) {
            if (TourismProgramPresenterDelegate* d = target()) {
                dismissScreenLoader(screen.object());
                d->showError(kind);
            }
        });
}

void TourismProgramPresenter::openProgram(int index)
{
    if (index < 0 || index >= programs.size())
        return;
    const TourismProgramModel& program = programs.at(index);
    // The id is needed to record the visit and the address to open the page, so a programme
    // lacking either ignores the tap.
    if (!program.programURL || !program.id)
        return;
    visitProgram(*program.id, *program.programURL);
}

void TourismProgramPresenter::visitProgram(qint64 id, const QString& address)
{
    showScreenLoader(screen.object());
    // The address is captured by copy: the reference points into programs, which a refresh can
    // clear before the reply arrives.
    auto done = [this, address] {
        if (TourismProgramPresenterDelegate* d = target()) {
            dismissScreenLoader(screen.object());
            d->openProgramURL(address);
        }
    };
    requestResult<bool>(
        TourRoutes::VisitTourismProgram(id), this, [done](const AnyModel&) { done(); },
        [done](ErrorType, const std::optional<QString>&) { done(); });
}
