#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/data/rows/DShop.h"

class Node;

/// A diamond row of the shop: a pack of diamonds, tripled the first time it is taken, or the row of free diamonds for
/// a video, with today's videos left.
class ShopItem : public Component {
public:
    void fields(Fields& fields) override;
    /// Fills the row once with its offer; `press` gets the offer id.
    void setData(const DShop& row, std::function<void(int id)> press);
    /// The first-time badge and the videos left.
    void refresh();
    bool isVideoRow() const { return shopData.type == videoType; }

    static constexpr int videoType = 1;
    DShop shopData;

private:
    void showVideosLeft(int left);

    Handle<Node> shopBuff;
    Handle<Node> redPoint;
};
