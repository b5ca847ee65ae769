#pragma once

#include "engine/scene/Component.h"

class GridLayout;

/// Sizes a grid's cells so that `num` fit in a row, keeping their shape.
class ContentSelfAdaption : public Component {
public:
    void fields(Fields& fields) override;

    int num = 1;
    bool isCentre = false;
    Handle<GridLayout> grid;

protected:
    /// A frame later, once the rectangle has its size.
    void start() override;

private:
    void fit();
};
