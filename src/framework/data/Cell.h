#pragma once

#include "engine/core/Strings.h"

/// One piece of a text cell, counted from 0. Cells are trusted: one that is too short is a Fault, never a fallback.
std::string cellPiece(std::string_view text, char separator, int index);
