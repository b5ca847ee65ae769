#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Label;
class Node;

/// A page of the pass-token exchange: a special fish for pass tokens, or its owned mark.
class PassToKenItem : public Component {
public:
    void fields(Fields& fields) override;
    void showOwned();

    int shopIndex = 1;
    int fishId = -8;
    int buyCostNumber = 36;

private:
    void wake() override;

    Handle<Node> noHave;
    Handle<Node> alreadyHave;
    Handle<Label> showCostText;
};
