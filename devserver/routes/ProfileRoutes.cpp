#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addProfileRoutes(DevApi& api)
{
    (void)api;
}
