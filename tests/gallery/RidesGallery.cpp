// Rides: the driver search popup.
#include "tests/gallery/Gallery.h"

#include "rides/SearchDriverPopupVC.h"

TAVRO_GALLERY({ "SearchDriverPopupVC", [](GalleryContext& gallery) {
                   gallery.signIn(1, /*captain*/ false);
                   return new SearchDriverPopupVC;
               } });
