#pragma once

// What the captain does on a passenger row of his trip.
enum class DriverActionOnPassenger {
    call = 0,
    accept = 1,
    reject = 2,
    rate = 3,
    chat = 4,
};
