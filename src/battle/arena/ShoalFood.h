#pragma once

#include <functional>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

class FlockAgent;
struct DFood;

/// A fish of a school. Any mouth may swallow it, once: it leaves the flock, darts into the mouth and is gone until the
/// map is loaded again. A match that ends meanwhile drops the dart without its ending, as the mouth may be gone.
class ShoalFood : public Component {
public:
    static constexpr float SwallowSeconds = 0.2f;

    void fields(Fields& fields) override;

    /// The callback hears true once the fish is swallowed, or false at once when another mouth was first.
    void BeEaten(Node& mouthTs, bool isPlayer, std::function<void(bool)> callBack);
    int getExp() const;
    /// Life gained by eating it, in the current mode.
    int getBlood() const;
    bool isBeEaten() const { return isBeEaten_; }

    int fishId = 0;

protected:
    void wake() override;
    void start() override;

private:
    void swallowed(bool isPlayer, const std::function<void(bool)>& callBack);
    const DFood& food() const;

    const DFood* dFood_ = nullptr;
    bool isBeEaten_ = false;
    Tween swallow_;
};
