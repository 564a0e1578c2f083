#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"
#include "devserver/DevState.h"

void addCarsRoutes(DevApi& api)
{
    DevState& state = api.devState();
    api.add("GET", "getAllCars",
        [&state](DevCall& call) { return DevApi::model(state.cars(*call.userId)); });
}
