// Formations of MyGlobal: points on the plane of play around the origin.

#include <cmath>
#include <cstdlib>

#include "game/rules/MyGlobal.h"

namespace {

Vec3 onCircle(float degrees, float radius) {
    const float angle = glm::radians(degrees);
    return {std::cos(angle) * radius, 0, std::sin(angle) * radius};
}

/// x of point `k` of a row of `count`, spreading outwards from the middle, one side then the other.
float spreadX(int k, int count, float space) {
    if (count % 2 == 1) {
        const int step = (k + 1) / 2;
        return static_cast<float>(k % 2 == 1 ? -step : step) * space;
    }
    const int pair = k / 2;  // points come in pairs, one each side of the middle
    const float step = static_cast<float>(pair) + 0.5f;
    return (k % 2 == 0 ? -step : step) * space;
}

}  // namespace

std::vector<Vec3> MyGlobal::getRoundArrange(int sumNumber, float space) {
    std::vector<Vec3> points;
    if (sumNumber <= minRoundNumber) {
        for (int i = 0; i < sumNumber; ++i) points.push_back(onCircle(360.f / sumNumber * i, space));
        return points;
    }
    points.emplace_back(0);
    for (int i = 1; i < sumNumber; ++i) {
        const int ring = getCurrentRound(i);
        const int slots = 8 << ring;
        const int k = std::abs(maxRoundSums[ring] - slots - i);
        points.push_back(onCircle(360.f / slots * k, static_cast<float>(ring + 1) * space));
    }
    return points;
}

std::vector<Vec3> MyGlobal::getTriangleArrange(int sumNumber, float space) {
    std::vector<Vec3> points;
    if (sumNumber == 1) return {Vec3(0)};
    const int rows = getTriangleRow(sumNumber);
    const int middleRow = rows / 2;  // a whole row sits at z 0, so an even count of rows leans forwards
    for (int row = 1; row <= rows && std::ssize(points) < sumNumber; ++row) {
        const int count = std::min(row, sumNumber - static_cast<int>(points.size()));
        const float z = static_cast<float>(middleRow - row + 1) * space;
        for (int k = 0; k < count; ++k) points.emplace_back(spreadX(k, count, space), 0, z);
    }
    return points;
}

std::vector<Vec3> MyGlobal::getRectangleArrange(int sumNumber, float space) {
    std::vector<Vec3> points;
    const int perRow = std::max(getRectangleRow(sumNumber), 1);
    const int rows = (sumNumber + perRow - 1) / perRow;
    const int middleRow = rows / 2;  // as in the triangle, a whole row sits at z 0
    for (int i = 0; i < sumNumber; ++i) {
        const int row = i / perRow + 1;
        const float x = (static_cast<float>(i % perRow) - static_cast<float>(perRow - 1) / 2) * space;
        points.emplace_back(x, 0, static_cast<float>(middleRow - row + 1) * space);
    }
    return points;
}

int MyGlobal::getCurrentRound(int index) {
    for (std::size_t i = 0; i + 1 < maxRoundSums.size(); ++i) {
        if (maxRoundSums[i] < index && index <= maxRoundSums[i + 1]) return static_cast<int>(i) + 1;
    }
    return 0;
}

int MyGlobal::getTriangleRow(int sum) {
    int rows = 1;
    while (rows * (rows + 1) / 2 < sum) ++rows;
    return rows;
}

int MyGlobal::getRectangleRow(int sum) {
    return static_cast<int>(std::sqrt(static_cast<double>(std::max(sum, 0))));
}

int MyGlobal::getCurrentRowIndex(int sqrt, int id, int rowNumber) {
    return sqrt + id - sqrt * rowNumber - 1;
}
