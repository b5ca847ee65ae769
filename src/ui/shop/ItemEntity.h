#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

class Image;
class Label;

/// A small reward cell, an icon and an amount, as the sign-in days show them. Gold is counted in minutes of income, so
/// 600 reads "10h"; speed-up and luck read in minutes.
class ItemEntity : public Component {
public:
    void fields(Fields& fields) override;
    /// Special fish (items 8 and 9) leave the cell as it is.
    void SetData(int id, int amount);

private:
    Handle<Image> imgIcon;
    Handle<Label> txtAmount;
};
