#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "framework/windows/UIWindow.h"

/// The party league's table: up to 50 rows, best first, with the player's own row pinned below them and the time left
/// in the league. Its rows are made once, when the window first initialises; rows past the end of the table hide.
class UIPartyRank : public UIWindow {
public:
    class Item;

    static constexpr int listRows = 50;

    UIPartyRank();
    ~UIPartyRank() override;

    void init() override;
    void show() override;
    void OnClickCloseButton();
    /// The time left in the league, as the party lobby gives it every second.
    void OnPartyShowTime(const std::string& time);

    /// The list rows, shown or not; row k shows place k + 1.
    Item& rankItem(int index) const;
    Item& userItem() const;

private:
    Handle<Item> userItem_;
    std::vector<Handle<Item>> rankItemList_;
};
