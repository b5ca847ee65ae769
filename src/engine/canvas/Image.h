#pragma once

#include <string_view>

#include "engine/canvas/Graphic.h"

struct Picture;

/// Where the filled part of an image starts: unset, the left or the bottom. A radial fill sweeps round from that side,
/// or from the top like a clock hand.
enum class FillOrigin { Left, Right, Bottom, Top };
inline const char* fieldNames(FillOrigin) {
    return "left right bottom top";
}

enum class FillMode { None, Horizontal, Vertical, Radial };
inline const char* fieldNames(FillMode) {
    return "none horizontal vertical radial";
}

/// A picture stretched over the node's rectangle, nine-sliced if it has borders; without one, a plain rectangle.
/// A node left at size zero takes the picture's own size.
class Image : public Graphic {
public:
    void fields(Fields& fields) override;
    void paint(Painter& painter) override;

    const Picture* picture() const { return picture_; }
    void setPicture(const Picture* picture);
    /// By its path, such as "Item/2".
    void setPicture(std::string_view path);
    /// Gives the node the picture's own size.
    void setNativeSize();
    void setKeepAspect(bool keep) { keepAspect_ = keep; }

    /// From 0 to 1. An image without a fill mode fills from the left.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }
    void setFill(FillMode mode, std::optional<FillOrigin> origin = {}, bool clockwise = true);

    /// Draws the picture's silhouette in the colour instead of multiplying by it.
    bool flat() const { return flat_; }
    void setFlat(bool flat) { flat_ = flat; }
    bool grey() const { return grey_; }

protected:
    void wake() override;

private:
    void sizeIfUnsized();
    Rect drawnRect() const;
    Rect filledPart(Rect whole) const;
    void paintSliced(Painter& painter, Rect rect, Rect shown) const;
    void paintRadial(Painter& painter, Rect rect) const;

    const Picture* picture_ = nullptr;
    bool keepAspect_ = false;
    float borderScale_ = 1;
    FillMode fill_ = FillMode::None;
    std::optional<FillOrigin> fillOrigin_;
    bool clockwise_ = true;
    float fillAmount_ = 1;
    bool flat_ = false;
    bool grey_ = false;
};
