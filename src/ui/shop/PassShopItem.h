#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Node;

/// A page of the battle-pass carousel: the offer of all three premium tracks (0) or of one track (1 to 3), drawn for
/// the current season.
class PassShopItem : public Component {
public:
    void fields(Fields& fields) override;
    /// Shows only the face of this offer.
    void prepare(int offer, bool notAll);

    int shopIndex = 1;
    bool isNotAll = false;
    int openBuyId = 0;

private:
    void wake() override;

    /// One face an offer: 0 all tracks, 1 to 3 a track.
    std::vector<Handle<Node>> showHowPass;
    /// One element a season for each face.
    std::vector<Handle<Node>> passCheck1;
    std::vector<Handle<Node>> passCheck2;
    std::vector<Handle<Node>> passCheck3;
    std::vector<Handle<Node>> passCheckAll;
};
