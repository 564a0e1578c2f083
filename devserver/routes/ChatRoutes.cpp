#include "devserver/DevApi.h"
#include "devserver/DevRoutes.h"

void addChatRoutes(DevApi& api)
{
    (void)api;
}
