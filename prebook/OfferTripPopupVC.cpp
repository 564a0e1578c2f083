/*
 * Shows a list of trip offers in a centred card and keeps its rows in step with the presenter's
 * list. The presenter holds the offers; reloadOffers rebuilds the rows from them, and
 * fitTableHeight then sizes the card. Taps travel from a cell to this class, which finds the row's
 * index and asks the presenter to accept or reject. Because the index is the only link between a
 * cell and its offer, the rows must be rebuilt after each change to the list.
 */
#include "prebook/OfferTripPopupVC.h"

#include "platform/uikit/Animations.h"
#include "ui/AppColors.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr int margin = 16;
} // namespace

OfferTripPopupVC::OfferTripPopupVC(const QList<OfferTripCodableModel>& offers)
    : BasePopupWithoutDismissVC()
    , presenter(new OfferTripsPresenter(offers, this))
{
    // The timer runs from construction, before the view is loaded; there are no rows until
    // viewDidLoad builds the column.
    presenter->startTimer();
}

void OfferTripPopupVC::viewDidLoad()
{
    BasePopupWithoutDismissVC::viewDidLoad();
    presenter->setDelegate(this);
    card = new QWidget(view());
    card->setObjectName(QStringLiteral("offerTripCard"));
    card->setAttribute(Qt::WA_StyledBackground, true);
    card->setStyleSheet(
        QStringLiteral("#offerTripCard { background: white; border-radius: 16px; }"));
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(0, 0, 0, 0);
    tableView = new QScrollArea(card);
    tableView->setFrameShape(QFrame::NoFrame);
    tableView->setWidgetResizable(true);
    tableView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tableView->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    tableView->viewport()->setAutoFillBackground(false);
    // Created without a parent because setWidget below makes the scroll area its owner.
    content = new QWidget;
    content->setObjectName(QStringLiteral("offerTripRows"));
    content->setAttribute(Qt::WA_StyledBackground, true);
    content->setStyleSheet(QStringLiteral("#offerTripRows { background: white; }"));
    column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    tableView->setWidget(content);
    cardLayout->addWidget(tableView);
    // Comes last because it needs the column; the offers given to the constructor get their rows
    // here.
    reloadOffers();
}

void OfferTripPopupVC::viewDidAppear(bool animated)
{
    BasePopupWithoutDismissVC::viewDidAppear(animated);
    // Fits the card once per showing: viewWillDisappear clears the flag, so a later appearance
    // fits it again.
    if (!isObserving) {
        isObserving = true;
        fitTableHeight();
    }
}

void OfferTripPopupVC::viewWillDisappear(bool animated)
{
    BasePopupWithoutDismissVC::viewWillDisappear(animated);
    isObserving = false;
    // The expiry check ends with the popup's showing and is not started again.
    presenter->stopTimer();
}

void OfferTripPopupVC::viewDidLayoutSubviews()
{
    BasePopupWithoutDismissVC::viewDidLayoutSubviews();
    fitTableHeight();
}

void OfferTripPopupVC::fitTableHeight()
{
    // A layout pass can come before viewDidLoad has built the card.
    if (!card || !content)
        return;
    const QRect area = view()->rect().adjusted(margin, margin, -margin, -margin);
    content->setFixedWidth(area.width());
    content->adjustSize();
    const int contentHeight = column->sizeHint().height();
    // As tall as the rows, never taller than the popup (then the rows scroll).
    const int height = std::min(contentHeight, area.height());
    tableView->setFixedHeight(height);
    // Centres the card in the area inside the margins. In a 400 by 800 view the area is 368 by
    // 768: rows 300 high put the card at y = 16 + 234 = 250, and rows 900 high are cut to 768 at y
    // = 16.
    card->setGeometry(area.x(), area.y() + (area.height() - height) / 2, area.width(), height);
}

// The list grows at once but the rows follow in a later pass of the event loop, so until then rows
// and presenter->offers can differ in length.
void OfferTripPopupVC::update(const QList<OfferTripCodableModel>& more)
{
    presenter->addOffers(more);
    QPointer<OfferTripPopupVC> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->reloadOffers();
        },
        Qt::QueuedConnection);
}

void OfferTripPopupVC::reloadOffers()
{
    if (!column)
        return;
    // Deleting a cell also takes it out of the column, so the loop below meets what is left, the
    // separators. Clearing rows here keeps no pointer to a deleted cell.
    for (OfferTripCell* cell : std::as_const(rows))
        delete cell;
    rows.clear();
    while (QLayoutItem* item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Row i shows offer i, which the tap handlers rely on. Separators go into the column but not
    // into rows: three offers make five widgets in the column and three entries in rows.
    for (int i = 0; i < presenter->offers.size(); ++i) {
        if (i > 0) {
            auto* separator = new QFrame(content);
            separator->setFixedHeight(1);
            separator->setStyleSheet(QStringLiteral("background: #CECECE;"));
            column->addWidget(separator);
        }
        auto* cell = new OfferTripCell(content);
        cell->configure(presenter->offers.at(i));
        cell->delegate = this;
        column->addWidget(cell);
        rows.append(cell);
    }
    fitTableHeight();
}

void OfferTripPopupVC::removeOfferRow(int index)
{
    if (index < 0 || index >= rows.size())
        return;
    // The rows follow the presenter's list, which no longer holds the offer, at once;
    // a picture of the removed row slides out to the left over them.
    OfferTripCell* leaving = rows.at(index);
    // The picture must be taken before reloadOffers, which deletes the leaving cell. It is a child
    // of content but not in the column, so the rebuild leaves it alone.
    auto* picture = new QLabel(content);
    picture->setPixmap(leaving->grab());
    picture->setGeometry(leaving->geometry());
    // Clicks pass through the sliding picture to the rows beneath it.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    reloadOffers();
    picture->show();
    picture->raise();
    auto* slide = new QPropertyAnimation(picture, "pos");
    slide->setDuration(Animations::slideMs);
    slide->setEasingCurve(QEasingCurve::InQuad);
    slide->setStartValue(picture->pos());
    // Ends one full width left of the content's edge: a picture 368 wide stops at x = -368, out of
    // sight.
    slide->setEndValue(QPoint(-picture->width(), picture->y()));
    // If the popup goes away during the slide, content deletes the picture first and the pointer
    // is null when the animation ends.
    QPointer<QLabel> gone(picture);
    Animations::run(slide, [gone] {
        if (gone)
            gone->deleteLater();
    });
}

void OfferTripPopupVC::dismissPopup()
{
    close();
}

void OfferTripPopupVC::didAcceptOffer(const TripDetailsCodableModel& trip)
{
    if (OfferTripPopupVCDelegate* d = offerDelegate())
        d->offerTripPopupDidAccept(trip);
}

void OfferTripPopupVC::offerCellDidTapAccept(OfferTripCell* cell)
{
    // indexOf gives -1 for a cell that is not among the current rows, and the tap is then ignored.
    const int index = int(rows.indexOf(cell));
    if (index >= 0)
        presenter->acceptOffer(index);
}

void OfferTripPopupVC::offerCellDidTapReject(OfferTripCell* cell)
{
    const int index = int(rows.indexOf(cell));
    if (index < 0 || index >= presenter->offers.size())
        return;
    // Rejecting goes by the offer's id, not its index; an offer without an id is left as it is.
    if (const std::optional<qint64> id = presenter->offers.at(index).id)
        presenter->rejectOffer(*id);
}
