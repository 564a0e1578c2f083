#pragma once

// The shape of a check box and its on/off animations; screens set them by their
// integer values.
namespace KVXCheckBoxTypes {
enum class BoxType { circle = 0, square = 1 };
enum class AnimationType {
    stroke = 0,
    grow = 1,
    bounce = 2,
    flatMorph = 3,
    strokeAndMorph = 4,
    fade = 5
};
} // namespace KVXCheckBoxTypes
