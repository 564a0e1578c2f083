#pragma once

#include <cstdint>

// The kind of image asked for.
enum class UploadImageType : std::uint8_t {
    front_identity,
    back_identity,
    profile,
    driving_license,
    car_insurance,
    car_paper,
    car_photo
};
