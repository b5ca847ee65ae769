#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "ui/adorn/AdornRules.h"

struct DAdorn;
struct UdAdornInfo;

/// One adornment of the adornments window: its icon and name, and one of remove, equip, buy, go to where it is won,
/// or "cannot be had now". Tapping it does what the state says.
class AdornItem : public Component {
public:
    void initAdorn(const DAdorn& row);
    void RefreshType();
    void OnClickThis();

    const DAdorn* dAdorn() const { return dAdorn_; }
    AdornRules::CellState state() const { return state_; }

    /// The window's way out, run before the player is sent elsewhere.
    std::function<void()> AdornClose;

private:
    void findParts();
    void goToSource();

    const DAdorn* dAdorn_ = nullptr;
    UdAdornInfo* info_ = nullptr;
    AdornRules::CellState state_ = AdornRules::CellState::Go;
    bool found_ = false;
};
