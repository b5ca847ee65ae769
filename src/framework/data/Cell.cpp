/*
 * Splits the cell afresh on every call and moves out the wanted piece, after checking the index.
 */
#include "framework/data/Cell.h"

#include "engine/core/Fault.h"

std::string cellPiece(std::string_view text, char separator, int index) {
    std::vector<std::string> pieces = split(text, separator);
    if (index < 0 || index >= std::ssize(pieces)) fail("the cell \"{}\" has no piece {}", text, index);
    return std::move(pieces[index]);
}
