#pragma once

#include "engine/scene/Component.h"

/// What the sample scene's buttons do: the close button puts the dialog away and leaves the fish in view, Open brings
/// it back, and Collect says so in a toast for a moment. It sits on the canvas.
class SampleScene : public Component {
public:
    static constexpr float toastSeconds = 2;

protected:
    void wake() override;

private:
    void onClick(std::string_view button, std::function<void()> call);
    void setDialogShown(bool shown);
    void showToast();

    Handle<Node> dialog_;
    Handle<Node> reopen_;
    Handle<Node> toast_;
};
