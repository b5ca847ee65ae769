#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/canvas/PointerHandlers.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class CarouselItem;
class Image;
class Node;

/// The store's strip of shop offers: five pages 880 units apart that turn one to the left every 3 s, or one either
/// way by a swipe; a tap opens the shop on the page in the centre. The dot of the centred page lights up.
///
/// A page that leaves one end is put back at the other, so the strip never runs out. Hidden, it stands still.
class CarouselPanel : public Component, public PressHandler {
public:
    static constexpr int pages = 5;
    static constexpr float pageWidth = 880;
    static constexpr float turnSeconds = 1;
    static constexpr float autoSeconds = 3;
    /// A release further than this from the press, in pixels, is a swipe; a shorter one a tap.
    static constexpr float swipePixels = 100;
    /// A page within this squared distance of the centre mark is centred.
    static constexpr float centredSquared = 5;
    static constexpr std::array<float, pages> startX{0, pageWidth, 2 * pageWidth, -2 * pageWidth, -pageWidth};
    static constexpr std::array<int, pages> startOrder{2, 3, 4, 0, 1};

    /// The offer ids of the five pages, by the player's gifts and passes.
    static std::array<int, pages> offerIds();

    void fields(Fields& fields) override;

    /// Lays the pages out afresh with their offers and starts turning.
    void Show();
    /// Turns one page: -1 to the left, 1 to the right.
    void turn(int direction);
    /// The offer of the page in the centre, or -1.
    int centreOffer() const;
    /// The page whose dot is lit.
    int litDot() const;
    bool isAutoPlay = false;

    /// Offers above this one are battle-pass offers, which the shop shows on its pass page.
    static constexpr int lastGiftOffer = 4;

    /// Opens the shop on an offer, saying whether it is a pass offer; the store sets it.
    std::function<void(int offerId, bool isPassOffer)> openShop;

private:
    void onDisable() override;
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void startAuto();
    void stopAuto();
    void endTurn(int direction);
    void colourDots();
    CarouselItem* centred() const;

    Handle<Node> CarouselParentNode;
    Handle<Node> CarouselPoints;
    Handle<Node> CenterPoint;
    std::vector<Handle<CarouselItem>> carouselItems;
    Color getColor{1, 228 / 255.0f, 34 / 255.0f, 1};
    float downPosX = 0;
    float upPosX = 0;
    bool restartAfterTurn_ = false;
};
