#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "framework/localization/TextFormat.h"
#include "framework/numbers/BigInt.h"

class Camera;
class Canvas;
class Node;
struct DCountryName;

/// Small functions shared by the whole game: money and timer texts, spawn places, rival names, the toast.
///
/// The spawn places that stay inside the arena, the rivals' name list and the growth animations need the match
/// settings; they are defined where those are.
class MyTools {
public:
    /// Slots on spawn ring 1 and ring 2.
    static constexpr std::array<int, 2> circleSumArray{5, 10};

    /// Money as the player sees it, such as "12.3K": whole coins, cut to `rl` characters, then the suffix.
    static std::string GetUnitText(const MaybeBigInt& bigInt, int rl = 4);
    /// The same as number and suffix; there is no suffix below a thousand.
    static std::pair<std::string, std::optional<std::string>> GetBigIntOrder(const MaybeBigInt& bigInt, int rl = 4);

    // Timer texts. Every number is at least two digits; a time that is over, or was never set, shows as 0.
    /// "MM:SS", the minutes not capped at 59.
    static std::string showFenSec(int countTime);
    /// "HH:MM:SS", or "HH : MM : SS" with `space`.
    static std::string showHourFenSec(int countTime, bool space = false);
    /// "HH:MM:SS" below a day, else "DD:HH:MM:SS", or only "DD" with `showDay`.
    static std::string GetDayHourMinuteSecond(int countTime, bool showDay = false);
    /// Seconds with hundredths as "MM:SS:hh", for survival times.
    static std::string getFenMiaoLi(float time);

    /// Slot `fishCount` + 1 of a ring of ten around `sp`; y is kept with `isCanY`, else 0. Not clamped.
    static Vec3 getCallFishPosition(Vec3 sp, int fishCount, float radiuses, bool isCanY);

    /// Entry `createId` of a list of ids joined by ",", or its first entry when the list is shorter.
    static int GetRobotAiIdByString(int createId, const std::string& str);

    /// `count` different rival names, drawn at random. The table must hold at least that many.
    static std::vector<const DCountryName*> GetDCountryNames(int count);

    /// "x,y,z"; zero unless exactly three numbers.
    static Vec3 GetVectorByString(const std::string& str);
    /// "x:y"; zero unless exactly two numbers.
    static Vec2 GetVector2ByString(const std::string& str);
    /// Points "x,y,z" joined by ";".
    static std::vector<Vec3> getMoveLine(const std::string& str);

    // Defined with the match settings, which hold the arena's bounds and diagonals.
    /// Slot `fishCount` of ring `index` (1 or 2) at `index` x `minRadiuses` around `sp`, clamped to the arena.
    static Vec3 getCirclePosition(Vec3 sp, int fishCount, int index, float minRadiuses);
    /// `radiuses` ahead of the node, turned by up to 29 degrees to either side, clamped to the arena.
    static Vec3 getForwordSemicirclePosition(const Node& ts, float radiuses);
    /// The arena diagonal nearest the role's heading, times `radius`.
    static Vec3 getOneDirPosition(Vec3 roleDir, float radius);
    /// Behind the player near the far edge, ahead of it near the near edge, else along a diagonal. Not clamped.
    static Vec3 GetLiveBossCreatePositon(Vec3 rolePos, Vec3 roleDir, float limit, float radius);
    /// Forgets the rival names of the last match, keeping their places.
    static void ClearCountryName();
    /// The scales of the growth animation of a battle row; none when the match has not filled them in.
    static std::vector<float> getRoleScaleAni(int id);
    static std::vector<float> getRoleScaleHornAni(int id);

    /// The canvas the windows live on and the camera it is seen through; the root object sets them as it starts.
    static inline Handle<Canvas> MainCanvas;
    static inline Handle<Camera> UICamera;
    /// A world point as a point of the main canvas, seen through the UI camera.
    static Vec3 worldToUi(Vec3 sp);
    /// A UI element's own world position as a point of the main canvas.
    static Vec3 screenToUi(Vec3 sp);

    /// The toast, with a text key and its arguments; nothing before the scene has placed one.
    static void sendGaomeTips(const std::string& key, const std::vector<TextParam>& args = {});
};
