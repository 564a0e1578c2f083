#pragma once

class DevApi;

// Each area of the marketplace adds its routes in its own file (devserver/routes/).

void addAuthRoutes(DevApi& api);
void addMapsRoutes(DevApi& api);
void addWalletRoutes(DevApi& api);
void addCarsRoutes(DevApi& api);
void addChatRoutes(DevApi& api);
void addHomeRoutes(DevApi& api);
void addTripsRoutes(DevApi& api);
void addPrebookRoutes(DevApi& api);
void addCarpoolRoutes(DevApi& api);
void addRidesRoutes(DevApi& api);
void addCaptainRoutes(DevApi& api);
void addTourismRoutes(DevApi& api);
void addProfileRoutes(DevApi& api);
