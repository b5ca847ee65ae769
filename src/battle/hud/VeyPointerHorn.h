#pragma once

#include "battle/hud/VeyPointer.h"

class Node;

/// The arrow towards a harpoon boss: no label, and an inactive boss has none.
class VeyPointerHorn : public VeyPointer {
public:
    void init();
    void updataPointer(const Node* boss);
};
