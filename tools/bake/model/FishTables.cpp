#include "bake/model/FishTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bake::fishTables {
namespace {

using nlohmann::ordered_json;

constexpr int headdress = 1;
constexpr int pendant = 2;
/// The box a fish fills in the lobby, in units: between the side buttons and above the mode buttons, whether the
/// fish is long and slim or short and tall.
constexpr float showcaseLength = 2.4f;
constexpr float showcaseHeight = 1.7f;
/// The box's middle lies left of the showcase object, midway between the lobby's side buttons; the adornment window
/// poses its fish about the object itself.
constexpr float showcaseMiddle = -0.85f;
/// How long a fish is shown in the adornment window and the harpoon trophy, in units.
constexpr float dressingLength = 2.4f;
constexpr float trophyLength = 2;
/// The carnival boss has a capsule of its own, last in the table, near the size of an ordinary fish.
constexpr int bossLike = 20;
constexpr int mouthLevels = 9;
/// Degrees that turn a fish facing +z to face +x, to the right of the screen.
constexpr float facingRight = 90;

int hundredths(float value) {
    return int(std::lround(value * 100));
}

/// Three decimals are plenty, and keep the tables readable.
double rounded(float value) {
    return std::round(double(value) * 1000) / 1000 + 0.0;  // and never -0
}

std::string vector3(glm::vec3 value) {
    const auto tidy = [](float number) {
        const double tidy = rounded(number);
        return fmt::format("{}", tidy == 0 ? 0.0 : tidy);
    };
    return tidy(value.x) + "," + tidy(value.y) + "," + tidy(value.z);
}

glm::vec3 jointAt(const Model& model, std::string_view name) {
    const auto joint = std::ranges::find(model.joints, name, &Joint::name);
    if (joint == model.joints.end()) throw std::runtime_error(fmt::format("a fish has no joint {}", name));
    return joint->position;
}

/// Counted from 1, as the role's list of skeleton joints is: the model's joints in order.
int boneOf(const Model& model, std::string_view name) {
    return int(std::ranges::find(model.joints, name, &Joint::name) - model.joints.begin()) + 1;
}

/// The body's half thickness: the wider of its half height and half width where it is thickest, fins left out.
float bodyRadius(const Model& model) {
    const glm::vec3 seat = jointAt(model, "Harpoon1"), side = jointAt(model, "Harpoon2");
    return std::max(seat.y, std::abs(side.x));
}

class TableWriter {
public:
    explicit TableWriter(std::string name) : name_(std::move(name)) {}

    ordered_json& add() {
        ordered_json& row = rows_.emplace_back();
        row["id"] = rows_.size();
        return row;
    }

    void write(Job& job) const {
        std::string text = fmt::format("{{\"tableName\":\"{}\",\"dataArray\":[\n", name_);
        for (size_t i = 0; i < rows_.size(); ++i) text += rows_[i].dump() + (i + 1 < rows_.size() ? ",\n" : "\n");
        job.generate("tables/" + name_ + ".json", text + "]}\n");
    }

private:
    std::string name_;
    std::vector<ordered_json> rows_;
};

void addPose(ordered_json& row, float scale, glm::vec3 position, glm::vec3 degrees) {
    row["scale"] = hundredths(scale);
    row["Px"] = hundredths(position.x);
    row["Py"] = hundredths(position.y);
    row["Pz"] = hundredths(position.z);
    row["Rx"] = hundredths(degrees.x);
    row["Ry"] = hundredths(degrees.y);
    row["Rz"] = hundredths(degrees.z);
}

/// Scaled to `length` and centred, facing right.
void addShowPose(ordered_json& row, const Model& model, float length, float lift, float yaw) {
    const Bounds bounds = model.bounds();
    const float scale = length / bounds.size().z;
    addPose(row, scale, {0, lift - bounds.centre().y * scale, 0}, {0, yaw, 0});
}

/// Scaled to fit the lobby's box and centred on it both ways, facing right. A fish facing right has its length
/// along x, so the middle of its length goes to the box's middle there.
void addShowcasePose(ordered_json& row, const Model& model) {
    const Bounds bounds = model.bounds();
    const glm::vec3 size = bounds.size(), centre = bounds.centre();
    const float scale = std::min(showcaseLength / size.z, showcaseHeight / size.y);
    addPose(row, scale, {showcaseMiddle - centre.z * scale, -centre.y * scale, 0}, {0, facingRight, 0});
}

void addSwing(ordered_json& row) {
    row["autoRotSpeed"] = 8.0;
    row["autoAngleLeft"] = 15.0;
    row["autoRotTime"] = 3.0;
    row["autoAngleRight"] = -15.0;
}

void addSpeeds(ordered_json& row) {
    row["turnDelay"] = 0.5;
    for (const char* speed : {"RunSpeed", "AtkSpeed", "WrestleSpeed", "TurnSpeed"}) row[speed] = 1.0;
}

void addCapsule(ordered_json& row, const Model& model) {
    const Bounds bounds = model.bounds();
    const float radius = bodyRadius(model), length = bounds.size().z;
    row["colliderCenter"] = vector3({0, 0, bounds.centre().z});
    row["colliderRadius"] = rounded(radius);
    row["colliderHeight"] = rounded(length);
    // The mouth reaches ahead of the nose, and a little further at each level.
    const glm::vec3 mouth = jointAt(model, "Mouth");
    for (int level = 1; level <= mouthLevels; ++level) {
        const float growth = 1 + 0.04f * float(level - 1);
        const float reach = std::max(radius * 0.9f, 0.3f) * growth;
        row[fmt::format("levelInfo_{}", level)] =
            fmt::format("{}:{}:{}", vector3({0, mouth.y, mouth.z + reach * 0.5f}), rounded(reach),
                        rounded(std::max(length * 0.35f, 0.6f) * growth));
    }
}

std::string seats(const Model& model, const std::vector<int>& numbers, const char* seat, float size) {
    std::string cell;
    for (const int number : numbers) {
        if (!cell.empty()) cell += "#";
        cell += fmt::format("{}:{}:0,0,0:0,0,0:{}", number, vector3(glm::vec3(size)), boneOf(model, seat));
    }
    return cell.empty() ? "0" : cell;
}

}  // namespace

void write(Job& job, const std::vector<Fish>& fish, const std::map<int, std::vector<int>>& adornments) {
    TableWriter timing("DAniTiming"), adornSeats("DAdornSeat"), fishSeats("DFishSeat"), offsets("DFishOffset"),
        special("DSpecialFish"), adornOffsets("DAdornOffset"), harpoons("DFishHarpoon");
    std::vector<const Fish*> ordinary, specials, all;
    for (const Fish& one : fish) (one.id > 0 ? ordinary : specials).push_back(&one);
    std::ranges::sort(ordinary, {}, &Fish::id);
    std::ranges::sort(specials, std::greater{}, &Fish::id);
    all = ordinary;
    all.insert(all.end(), specials.begin(), specials.end());

    const auto adornmentsOf = [&](int type) {
        const auto found = adornments.find(type);
        return found == adornments.end() ? std::vector<int>{} : found->second;
    };
    for (const Fish* one : all) {
        const Model& model = one->model;
        ordered_json& capsule = timing.add();
        capsule["fishId"] = one->id;
        addCapsule(capsule, model);

        // Adornments are made for a fish one unit thick; they grow with the head they sit on.
        const float headSize = std::clamp(bodyRadius(model) * 2, 0.4f, 3.0f);
        ordered_json& seat = adornSeats.add();
        seat["fishId"] = one->id;
        seat["headdressInfo"] = seats(model, adornmentsOf(headdress), "HeadSeat", headSize);
        seat["pendantInfo"] = seats(model, adornmentsOf(pendant), "PendantSeat", headSize);

        ordered_json& dressing = adornOffsets.add();
        dressing["preId"] = one->id;
        addShowPose(dressing, model, dressingLength, 1, facingRight - 20);

        ordered_json& trophy = harpoons.add();
        trophy["preId"] = one->id;
        const float scale = trophyLength / model.bounds().size().z;
        trophy["scale"] = rounded(scale);
        for (const char* column : {"Px", "Py", "Pz", "Rx", "Rz"}) trophy[column] = 0.0;
        trophy["Py"] = rounded(-model.bounds().centre().y * scale);
        trophy["Ry"] = facingRight;
    }
    for (const Fish* one : ordinary) {
        ordered_json& seat = fishSeats.add();
        // The merge windows show the fish's icon, which is drawn to fill its frame whatever the fish.
        seat["position"] = "0,0,0";
        seat["dbPosition"] = "0,0,0";
        seat["scale"] = 1.0;
        seat["dbScale"] = 1.0;
        ordered_json& offset = offsets.add();
        addShowcasePose(offset, one->model);
        addSwing(offset);
    }
    for (const Fish* one : specials) {
        ordered_json& row = special.add();
        addShowcasePose(row, one->model);
        addSwing(row);
        addSpeeds(row);
        row["preId"] = one->id;
    }
    const auto boss = std::ranges::find(ordinary, bossLike, &Fish::id);
    if (boss != ordinary.end()) {
        ordered_json& row = timing.add();
        row["fishId"] = int(all.size()) + 1;
        addCapsule(row, (*boss)->model);
    }
    for (const TableWriter* table : {&timing, &adornSeats, &fishSeats, &offsets, &special, &adornOffsets, &harpoons})
        table->write(job);
}

}  // namespace bake::fishTables
