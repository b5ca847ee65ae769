#include "engine/text/DistanceField.h"

#include <gmock/gmock.h>

namespace {

/// A disc drawn with soft edges, as a font renderer would: each pixel covered by the share of it inside.
std::vector<std::uint8_t> disc(glm::ivec2 size, Vec2 centre, float radius) {
    constexpr int samples = 16;
    std::vector<std::uint8_t> pixels(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            int inside = 0;
            for (int i = 0; i < samples * samples; ++i) {
                const Vec2 point = Vec2(x, y) + (Vec2(i % samples, i / samples) + 0.5f) / float(samples);
                inside += glm::distance(point, centre) <= radius;
            }
            pixels[y * size.x + x] = static_cast<std::uint8_t>(inside * 255 / (samples * samples));
        }
    }
    return pixels;
}

}  // namespace

TEST(DistanceField, MeasuresFromTheEdgeToAFractionOfAPixel) {
    const glm::ivec2 size{40, 30};
    const Vec2 centre{17.3f, 14.6f};
    const float radius = 9.4f;
    const int reach = 8;
    const std::vector<std::uint8_t> field = distanceField(disc(size, centre, radius), size, reach);
    const glm::ivec2 padded = size + 2 * reach;
    ASSERT_EQ(field.size(), size_t(padded.x * padded.y));

    float worst = 0;
    float total = 0;
    int counted = 0;
    for (int y = 0; y < padded.y; ++y) {
        for (int x = 0; x < padded.x; ++x) {
            const Vec2 point = Vec2(x - reach, y - reach) + 0.5f;
            const float truth = std::clamp(radius - glm::distance(point, centre), float(-reach), float(reach));
            const float found = (field[y * padded.x + x] - 127.5f) * reach / 127.5f;
            worst = std::max(worst, std::abs(found - truth));
            if (std::abs(truth) < reach) {
                total += std::abs(found - truth);
                ++counted;
            }
        }
    }
    // Letters are drawn from fields of about 50 pixels to the em, so a third of a pixel cannot be seen.
    EXPECT_LT(worst, 0.35f);
    EXPECT_LT(total / float(counted), 0.05f);
    // Far outside it is empty; the middle is deep inside.
    EXPECT_EQ(field[0], 0);
    EXPECT_EQ(field[(int(centre.y) + reach) * padded.x + int(centre.x) + reach], 255);
}
