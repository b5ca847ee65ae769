#pragma once

#include <string>

/// For tools and tests, before the game starts: lays the members of a JSON object over the stored player record, or
/// over a new one with the tutorial finished, and marks the first-run match as played. Loads the tables if need be.
/// Throws a Fault, and stores nothing, when the text is no object or a member is unknown or of the wrong type.
void overlayStoredRecord(const std::string& json);
