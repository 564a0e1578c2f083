#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addAuthRoutes(DevApi& api)
{
    (void)api;
}
