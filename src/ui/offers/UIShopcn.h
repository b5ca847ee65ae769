#pragma once

#include <array>
#include <string>

#include "framework/windows/UIWindow.h"

/// A regional gift window with three free gifts: the first two are earned by watched adverts, the third by time
/// online. A claimed gift is marked and moves to the end of the list; a claimable one is lit. The window itself adds
/// nothing to either count: a finished video only refreshes it.
class UIShopcn : public UIWindow {
public:
    static constexpr int gifts = 3;
    /// The gift rows below "Window/giftContent", in the order of the design table's rows.
    static constexpr std::array<const char*, gifts> rowNames{"One", "Two", "Three"};

    void show() override;
    /// Gift 1 to 3.
    void refreshGift(int gift);
    void OnClickGift(int gift);

    /// The number after ":" of the row's limit; 0 when the row is missing or malformed.
    static int condition(const std::string& limit);

protected:
    void init() override;

private:
    bool claimed(int gift) const;
    void setClaimed(int gift);
    int progress(int gift) const;
    std::string row(int gift) const;
    void mark(int gift, bool over, bool effect, bool get, bool des);

    std::array<int, gifts> conditions_{};
};
