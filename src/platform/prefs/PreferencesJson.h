#pragma once

#include "platform/prefs/PreferenceStore.h"

#include <string>

namespace engine {

// Every key of the store as one JSON object, keys sorted, on one line: integers as integers, reals as reals
// (always with a point or an exponent, so 1.0f shows as 1.0), strings as strings. Stored documents are
// strings, so they appear as escaped JSON text.
std::string dumpPreferencesJson(const PreferenceStore& store);

}  // namespace engine
