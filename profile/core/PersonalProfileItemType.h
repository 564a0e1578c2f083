#pragma once

// The rows of the personal profile.
enum class PersonalProfileItemType { edit_profile, rates, favorites, identity, verifications };
