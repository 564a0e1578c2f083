/*
 * Creates the one ApiManager on first use and returns it.
 */
#include "net/ApiManager.h"

ApiManager& ApiManager::shared()
{
    static ApiManager instance;
    return instance;
}
