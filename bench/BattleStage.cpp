/*
 * Assembles a battle scene from XML templates and fills it with fish until a triangle target is
 * met. The world and the interface go in first, then one fish is added and its cost read from the
 * renderer's statistics. That cost decides how many fish the stage needs, and the rest are laid
 * out on a grid sized for that number. The returned object holds just the two totals, while the
 * nodes themselves belong to the scene.
 */
#include "BattleStage.h"

#include <cmath>
#include <string>

#include "Swimmer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace {

/// The area of the arena that the match camera sees, in x and z.
constexpr float arenaHalfWidth = 7;
// Half extents: the grid in addFish spans x from -7 to 7 and z from -12 to 12, and the ratio of
// the two decides how many columns it gets.
constexpr float arenaHalfDepth = 12;

// The camera stands at y 26 and looks down on a floor at y -1.5, which puts the floor 27.5 away
// and inside the haze range of 20 to 60. Haze and clear colour are the same, so what fades blends
// into the background. The two bubble systems differ only in name, place and seed.
const char* const worldXml = R"(
<Node name="World">
  <Node name="MatchCamera" tag="MainCamera" component="Camera" at="0,26,0" rotation="90,0,0" clear="#1d6fa8"
        haze="#1d6fa8" hazeRange="20,60"/>
  <Node name="Floor" component="Model" model="Sample/Floor" at="0,-1.5,0"/>
  <Node name="Kelp1" component="Model" model="Sample/Kelp" at="-6,-1.5,-10"/>
  <Node name="Kelp2" component="Model" model="Sample/Kelp" at="6.5,-1.5,-3"/>
  <Node name="Kelp3" component="Model" model="Sample/Kelp" at="-6.5,-1.5,5"/>
  <Node name="Kelp4" component="Model" model="Sample/Kelp" at="5.5,-1.5,11"/>
  <Node name="Bubbles" at="-4,0,-6" component="ParticleSystem" picture="Particle/Bubble" rate="12" lifetime="2,3"
        speed="0.5,1" spread="20" startSize="0.2,0.5" radius="3" space="world" seed="3"
        colorOverLife="0:#ffffff00 0.1:#ffffffff 0.8:#ffffffff 1:#ffffff00"/>
  <Node name="MoreBubbles" at="4,0,7" component="ParticleSystem" picture="Particle/Bubble" rate="12" lifetime="2,3"
        speed="0.5,1" spread="20" startSize="0.2,0.5" radius="3" space="world" seed="4"
        colorOverLife="0:#ffffff00 0.1:#ffffffff 0.8:#ffffffff 1:#ffffff00"/>
  <Node name="Sparks" at="0,1,0" component="ParticleSystem" picture="Particle/Spark" mode="additive" rate="0"
        bursts="0:30" duration="1.5" lifetime="0.5,0.9" speed="1.5,3" spread="180" startSize="0.3,0.6" drag="0.85"
        colorOverLife="0:#ffffffff 0.6:#ffffffff 1:#ffffff00" seed="5"/>
</Node>)";

// Body and Tail are children of the root, and addFish puts the Swimmer on that root, so one
// movement carries both the model and its trail.
const char* const fishXml = R"(
<Node name="Fish">
  <Node name="Body" component="Model" model="Sample/Fish" shadow="1"><Add component="Animator" state="Swim"/></Node>
  <Node name="Tail" at="0,0,-1" component="Trail" time="0.5" width="0.4" widthOverLength="0:1 1:0"
        colorOverLength="0:#ffffffaa 1:#ffffff00" picture="Particle/Streak"/>
</Node>)";

/// A currency chip of the top bar.
std::string chip(const std::string& name, const std::string& icon, float x) {
    // std::to_string writes a float with six decimals, so -360 becomes "-360.000000" in the `at`
    // attribute. The names and picture paths go into the XML unescaped and must not contain quotes
    // or markup characters.
    return "<Node name=\"" + name + "\" component=\"Image\" picture=\"Theme/Pill\" anchor=\"top\" at=\"" +
           std::to_string(x) + ",-70\" size=\"300,90\">" + "<Node name=\"Icon\" component=\"Image\" picture=\"" + icon +
           "\" at=\"-120,0\" size=\"100,100\"/>" +
           "<Node name=\"Amount\" component=\"Label\" value=\"12,345\" size=\"190,70\" at=\"30,0\" fontSize=\"48\" "
           "outline=\"0.12\" outlineColor=\"#0b2a4a\"/>" +
           "<Node name=\"Plus\" component=\"Image\" picture=\"Theme/Plus\" at=\"130,0\" size=\"60,60\"/></Node>";
}

/// A row of the leaderboard at the side.
std::string rankRow(int rank) {
    // Rows are 84 apart and 78 high, which leaves a gap of 6. Rank 0 sits at -60, rank 1 at -144
    // and rank 5 at -480.
    const std::string y = std::to_string(-60 - rank * 84);
    // Node names count from 0 and the visible names from 1, so Row0 shows "Rival 1". Scores fall
    // by 850 a row, from 9000 to 4750 over the six rows.
    return "<Node name=\"Row" + std::to_string(rank) +
           "\" component=\"Image\" picture=\"Theme/Row\" anchor=\"top\" at=\"0," + y + "\" size=\"330,78\">" +
           "<Node name=\"Face\" component=\"Image\" picture=\"HeadInfo/RealPerson\" at=\"-125,0\" size=\"64,64\"/>" +
           "<Node name=\"Name\" component=\"Label\" value=\"Rival " + std::to_string(rank + 1) +
           "\" size=\"150,50\" at=\"-10,0\" fontSize=\"34\" align=\"left\" outline=\"0.1\" outlineColor=\"#0b2a4a\"/>" +
           "<Node name=\"Score\" component=\"Label\" value=\"" + std::to_string(9000 - rank * 850) +
           "\" size=\"90,50\" at=\"115,0\" fontSize=\"34\" outline=\"0.1\" outlineColor=\"#0b2a4a\"/></Node>";
}

// The raw strings are cut open at two places: after the Canvas tag for the chips, and inside Board
// for the rows. The rows have to land before Board's closing tag, as their positions are relative
// to that panel.
std::string interfaceXml() {
    std::string rows;
    for (int rank = 0; rank < 6; ++rank) rows += rankRow(rank);
    return R"(<Node name="HUD" component="Canvas">)" + chip("Gold", "Money/p_gold", -360) +
           chip("Gems", "Money/p_gem", -30) + R"(
  <Node name="Pause" component="Image" picture="Theme/RoundBlue" anchor="top-right" at="-90,-70" size="110,110">
    <Node name="Icon" component="Image" picture="Icon/ArrowLeft" size="60,60"/>
  </Node>
  <Node name="Timer" component="Image" picture="Theme/Tag" anchor="top" at="0,-190" size="260,90">
    <Node name="Time" component="Label" value="01:23" size="220,70" fontSize="56" outline="0.15" outlineColor="#0b2a4a"/>
  </Node>
  <Node name="Board" component="Image" picture="Theme/Panel" anchor="top-left" pivot="top-left" at="20,-250" size="350,600">
)" + rows + R"(
  </Node>
  <Node name="Growth" component="Image" picture="Theme/BarTrack" anchor="bottom" at="0,330" size="700,54">
    <Node name="Fill" component="Image" picture="Theme/BarGreen" anchor="fill" fill="horizontal" fillAmount="0.6"/>
    <Node name="Level" component="Label" value="Size 7" size="300,50" fontSize="40" outline="0.15" outlineColor="#0b2a4a"/>
  </Node>
  <Node name="Stick" component="Image" picture="Theme/Circle" anchor="bottom-left" at="220,220" size="300,300" color="#ffffff88">
    <Node name="Knob" component="Image" picture="Theme/Knob" at="40,30" size="140,140"/>
  </Node>
  <Node name="Sprint" component="Image" picture="Theme/RoundGold" anchor="bottom-right" at="-200,220" size="220,220">
    <Node name="Icon" component="Image" picture="Icon/Bolt" size="110,110"/>
    <Node name="Glow" component="ParticleSystem" picture="Particle/Spark" mode="additive" rate="8" lifetime="0.6,1"
          speed="80,160" spread="180" startSize="30,60" radius="60" colorOverLife="0:#ffffffff 1:#ffffff00" seed="6"/>
  </Node>
  <Node name="Popups">
    <Node name="Gain1" component="Label" value="+120" at="-150,300" size="300,80" fontSize="64" color="#ffe066" outline="0.15" outlineColor="#0b2a4a"/>
    <Node name="Gain2" component="Label" value="+45" at="200,100" size="300,80" fontSize="56" color="#ffe066" outline="0.15" outlineColor="#0b2a4a"/>
    <Node name="Combo" component="Label" value="Combo x3!" at="0,500" size="600,100" fontSize="72" outline="0.15" outlineColor="#0b2a4a"/>
    <Node name="Coins" component="ParticleSystem" picture="Particle/Coin" rate="6" lifetime="1.2" speed="400,700" spread="60"
          startSize="50,70" gravity="0,-1200,0" at="-150,300" seed="7"/>
  </Node>
</Node>)";
}

}  // namespace

// The order matters: trianglesOfOneFish compares two drawn frames, so everything but the fish must
// be in the scene before it is called.
BattleStage BattleStage::build() {
    buildWorld();
    buildInterface();
    BattleStage stage;
    const int perFish = trianglesOfOneFish();
    // Rounds up, so the total never falls short of the target. At 1500 triangles a fish, (20000 +
    // 1499) / 1500 gives 14 fish and 21000 triangles.
    stage.fishCount_ = (fishTriangleTarget + perFish - 1) / perFish;
    // Starts at 1 because fish 0 is already in the scene, left there by the measurement. It was
    // placed with a count of 1, a grid of a single cell, and so circles the middle of the arena.
    for (int index = 1; index < stage.fishCount_; ++index) addFish(index, stage.fishCount_);
    stage.fishTriangles_ = stage.fishCount_ * perFish;
    return stage;
}

void BattleStage::buildWorld() {
    Template::parse(worldXml, "bench world").instantiate();
}

void BattleStage::buildInterface() {
    Template::parse(interfaceXml(), "bench interface").instantiate();
}

/// The first fish, measured by what one more costs in a drawn frame.
int BattleStage::trianglesOfOneFish() {
    // The statistics describe what was last drawn, so a frame is run and captured before each
    // reading. The first number is copied into an int because the second capture renews the
    // statistics.
    Scene::runFrame(1.0 / 60);
    Renderer::capture();
    const int without = Renderer::stats().triangles;
    addFish(0, 1);
    Scene::runFrame(1.0 / 60);
    Renderer::capture();
    // At least 1, because build divides by this result.
    return std::max(Renderer::stats().triangles - without, 1);
}

/// Fish spread over a grid that covers the arena, each on a circle of its own.
void BattleStage::addFish(int index, int count) {
    // Picks the columns so that the cells come out nearly square. For 14 fish, sqrt(14 * 7 / 12)
    // is about 2.86 and rounds to 3 columns, which need 5 rows, with cells about 4.67 wide and 4.8
    // deep. The lower bound of 1 keeps the divisions below valid for small counts.
    const int columns = std::max(1, static_cast<int>(std::round(std::sqrt(count * arenaHalfWidth / arenaHalfDepth))));
    const int rows = (count + columns - 1) / columns;
    const int column = index % columns, row = index / columns;
    // The added half puts the fish in the middle of its cell rather than on the edge. With 3
    // columns and 5 rows, index 5 is column 2 of row 1, so x is about 4.67 and z is -4.8.
    const float x =
        -arenaHalfWidth + (static_cast<float>(column) + 0.5f) * (2 * arenaHalfWidth / static_cast<float>(columns));
    const float z =
        -arenaHalfDepth + (static_cast<float>(row) + 0.5f) * (2 * arenaHalfDepth / static_cast<float>(rows));
    Node& fish = Template::parse(fishXml, "bench fish").instantiate();
    // The third argument steps through 3, 3.4, 3.8, 4.2 and 4.6 and then repeats, and the fourth
    // is different for every index, so neighbours in a row do not get the same circle settings.
    fish.add<Swimmer>().setCircle({x, 1, z}, 0.8f, 3 + static_cast<float>(index % 5) * 0.4f, static_cast<float>(index));
}
