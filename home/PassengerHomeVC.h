/*
 * Declares the view side of the passenger home. Taps go to the presenter, which answers through
 * the delegate overrides, while the private layout methods place widgets that are all created in
 * viewDidLoad. Until then the widget pointers are null, and the accessors return them as they are.
 */
#pragma once

#include "app/BaseVCWithNavItems.h"
#include "home/PassengerHomePresenterDelegate.h"
#include "platform/Location.h"
#include "platform/mapview/MapViewDelegate.h"

#include <QList>
#include <QPointer>
#include <optional>

#include "platform/uikit/BarButtonItem.h"
class HomeCollectionViewCell;
class MapView;
class ImageSliderVC;
class LeftNavView;
class PassengerHomePresenter;
class QAbstractScrollArea;
struct Notification;
class SearchCollectionReusableView;

// The passenger home tab: a map centred on the passenger and, over it, the search
// header that opens the ride request, the service boxes and the advertisement slider.
// On load it starts the trip hub and the location service and checks for a running
// ride and the advertisements.
class PassengerHomeVC : public BaseVCWithNavItems,
                        public PassengerHomePresenterDelegate,
                        public MapViewDelegate {
    Q_OBJECT
public:
    // The gap left under the search header, under the boxes and under the slider alike.
    static constexpr int sectionFooterHeight = 10;
    // A minimum: the header grows when its content needs more height.
    static constexpr int searchHeaderHeight = 60;
    // Used both between rows and between the boxes of a row.
    static constexpr int lineSpacing = 15;
    // Kept free on both sides, so the content is 40 narrower than the list.
    static constexpr int contentInset = 20;

    explicit PassengerHomeVC(const QColor& statusColor);
    ~PassengerHomeVC() override;

    // boxSide divides by it and layoutContent takes row and column from it, so it must not be 0.
    const int itemsPerRow = 3;
    // Empty until the first fix; later fixes overwrite it.
    std::optional<Location> lastUserLocation;

    PassengerHomePresenter* presenter() const { return homePresenter; }
    QAbstractScrollArea* collectionView() const { return collection; }
    MapView* mapView() const { return map; }
    ImageSliderVC* sliderVC() const { return slider; }
    BarButtonItem* welcomeBarItem() const { return welcomeItem; }
    LeftNavView* welcomeView() const;
    SearchCollectionReusableView* searchHeader() const { return search; }
    QList<HomeCollectionViewCell*> boxes() const { return boxCells; }
    QWidget* sliderHeader() const { return sliderContainer; }
    // The side of a service box at the collection's width.
    int contentWidth() const;
    // A fraction in general; layoutContent rounds only when it sets each geometry, so rounding
    // errors do not add up along a row.
    double boxSide() const;

    void refresh();
    void profileButtonTapped();
    void prebookingTripCreated();
    void handleFindCarpoolingTripNotification(const Notification& notification);
    void centerMapOnUserLocation(const Location& location);
    bool didTapMyLocationButton();
    void didTapSearchHeader();

    // PassengerHomePresenterDelegate
    void openLiveRide(const TripDetailsCodableModel& trip) override;
    void openRideRequest(const TripDetailsCodableModel& trip) override;
    void openService(ServiceType type) override;
    void openParcelContact(const QString& contact) override;
    void showSendParcelConfirmation() override;
    void showNote(const QString& text) override;
    void showPostDeliveryNote() override;
    void showParcelSentMessage() override;
    void showApiError(const CustomAPIError& error) override;
    void updateEmptyState(const std::optional<CustomAPIError>& error) override;

    // MapViewDelegate: the home answers the my-location button itself.
    bool mapViewDidTapMyLocationButton(MapView* map) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void setupCollectionView();
    void installWelcomeItem();
    void startLocation();
    void reloadData();
    void layoutContent();
    void fitList();
    void refreshAnswered();
    void markDrawnWhenShown();
    QString postDeliveryText() const;

    // A child of the home, deleted with it.
    PassengerHomePresenter* homePresenter = nullptr;
    MapView* map = nullptr;
    // Covers the map only as far down as its content, except while a failure is shown.
    QAbstractScrollArea* collection = nullptr;
    // Holds the header, the boxes and the slider container, and is sized by hand in layoutContent.
    QWidget* content = nullptr;
    SearchCollectionReusableView* search = nullptr;
    QList<HomeCollectionViewCell*> boxCells;
    QWidget* sliderContainer = nullptr;
    // Created by the first reloadData, so it is null for a while after loading.
    ImageSliderVC* slider = nullptr;
    // Owned by the navigation item, hence guarded.
    QPointer<BarButtonItem> welcomeItem;
    // Answers still awaited by a pull to refresh; 0 when none is running.
    int pendingRefreshReplies = 0;
};
