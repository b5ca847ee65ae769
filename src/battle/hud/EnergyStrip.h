#pragma once

#include "engine/scene/Component.h"

class Image;

/// The sprint energy bar of party harpoon matches. It keeps the reserve in `GameConfig::EnergyTotalTimeValue`, between
/// nothing and `fullReserve` whatever it is told, applies every change raised through `GameEvents::OnEnergyChange`
/// (meat adds, the sprint button spends) and fills its bar by the share left. Running dry silences the sprint.
class EnergyStrip : public Component {
public:
    static constexpr float fullReserve = 3.5f;

    /// A full reserve; the battle screen calls it when a party match shows and when it resumes after a pause.
    void initStrip();
    void OnEnergyChange(float value);
    void showOrHideEnergy(bool isShow);

    /// The full reserve the bar measures against, from the template; expected to be `fullReserve`.
    float EnergyTotalTime = fullReserve;
    Handle<Image> EnergyBar;

    void fields(Fields& fields) override;

protected:
    void wake() override;

private:
    void showLevel();
};
