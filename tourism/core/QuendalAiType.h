#pragma once

// The two pages of the AI trip planner: a new trip, or the trips already planned.
enum class QuendalAiType { createTrip, myTrips };
