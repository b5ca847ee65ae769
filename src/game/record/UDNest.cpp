/*
 * Builds the board with nests counted from 1: index 0 holds FishNest_1 with nestId 1.
 */
#include <fmt/format.h>

#include "game/record/Entries.h"

std::vector<UDNest> UDNest::emptyBoard() {
    std::vector<UDNest> board(slots);
    for (int slot = 1; slot <= slots; ++slot) {
        board[slot - 1].key = fmt::format("FishNest_{}", slot);
        board[slot - 1].nestId = slot;
    }
    return board;
}
