#pragma once

// Which end of a trip is being chosen.
enum class LocationType { pickup, dropOff };
