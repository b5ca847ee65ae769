#pragma once

#include <string>
#include <string_view>

/// The buttons of a reward pop-up, read from the `Button` text of its DPopup row.
///
/// The text is pieces joined by ","; how many there are picks the layout. The first piece is always the free button,
/// "type:label key"; in a layout of three the second is the cost button, "cost type:amount". A layout of one has no
/// skip button, so such a pop-up can only be left by its free action. Pieces past those read are not looked at.
/// The free speed-up (popup 18) shows the plain free button alone, whatever its row says, while one is left today.
struct PopupButtons {
    /// What the free button does.
    enum FreeType : int { FreeAction = 1, Video = 3, UnlockConfirm = 5 };
    /// Which face the free button wears: the plain one, the one with the video icons, or as it was.
    enum class Face { Unchanged, Plain, Advert };

    static constexpr int gemCost = 4;
    static constexpr int freeSpeedUpPopup = 18;

    int freeType = 0;
    std::string freeLabel;
    int costType = 0;
    int costNumber = 0;
    bool showCost = false;
    bool showSkip = false;
    Face face = Face::Unchanged;

    /// A Fault naming the popup when a piece that is read is not made of whole numbers where they belong.
    static PopupButtons read(std::string_view text, int popupId, bool freeSpeedUpLeft);

    bool operator==(const PopupButtons&) const = default;
};
