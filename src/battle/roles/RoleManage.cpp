/*
 * Carries a match from set-up to clearing. `wake` gathers the scene's roles and subscribes to the
 * game events; `init` then has to run before each match, since it resets the ending flag and
 * refills `RoleControls`, the list behind ranking and odds queries. During play, drops go into
 * `allFoods`, `allMeats` and `obstacles`, which `onGameOver` parks and empties, while kills and
 * the player's death compete for the single ending. Mode flags in `GameConfig` pick the branch at
 * nearly every step, and `isBossMode` is tested before the match type where both matter.
 */
#include "battle/roles/RoleManage.h"

#include <fmt/format.h>
#include <algorithm>

#include "battle/arena/Boss.h"
#include "battle/arena/DiamondFish.h"
#include "battle/roles/ArenaContacts.h"
#include "battle/roles/EnemyBase.h"
#include "battle/roles/HornBossBase.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleBase.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "framework/core/MyTools.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DBattle.h"
#include "framework/data/rows/DBehavior.h"
#include "framework/data/rows/DCountryName.h"
#include "framework/data/rows/DHarpoonBattle.h"
#include "framework/data/rows/DSegment.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/ShowHeadFrame.h"
#include "game/GameConfig.h"
#include "game/Screens.h"
#include "game/record/UserData.h"
#include "game/rules/MyGlobal.h"

REGISTER_COMPONENT(RoleManage);

namespace {

// What `getPlayerRank` answers when the player is not in the sorted list, as in boss mode, where
// the ranking leaves the player out.
constexpr int notRanked = 8;
/// The rivals' real-person portraits.
constexpr int firstRivalFace = 1001;
constexpr int lastRivalFace = 1200;
/// Spreads the seeds of the rivals' looks from match to match.
constexpr std::uint64_t lookSeedStep = 7919;
constexpr int hornBossFirstSecond = 30;
constexpr int hornBossSecondSecond = 60;

// Left squared to spare the root, so whatever a caller compares it with counts in squared units
// too.
float distanceSquared(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

// The test shared by the neighbour queries that take an asker: `selfCreateId` keeps a role from
// finding itself, and dead or hidden roles never match.
bool candidate(const RoleControl* role, int selfCreateId) {
    return role && role->createId != selfCreateId && role->life() > 0 && role->node().active();
}

// Goes on to the next root when a "GameScenes" root lacks the path, so more than one root of that
// name may be loaded. An empty path gives the first such root itself.
Node* findGameScenes(std::string_view path) {
    for (Node* root : Scene::roots()) {
        if (root->name() != "GameScenes") continue;
        if (path.empty()) return root;
        if (Node* found = root->find(path)) return found;
    }
    return nullptr;
}

/// The roaming boss and the gem fish are made once, on first need, under the props holder, which lasts the whole run,
/// and serve every later battle.
template <class T>
T* keptUnderProps(Handle<Node>& kept, Node* holder, const Template* look) {
    // An empty handle is the only reason to make the node, so later battles get the same one back.
    // With no holder to keep it, the node is marked persistent instead. The result is null when
    // there is no template or the node has no `T`.
    if (!kept) {
        if (!look) return nullptr;
        Node& made = look->instantiate(holder);
        if (!holder) made.setPersistent();
        kept = made;
    }
    return kept->tryGet<T>();
}

}  // namespace

// `init` clears the flag for the next match. A delayed result closes the gate at once, so a second
// ending that comes during the delay opens nothing.
bool RoleManage::decideEnding() {
    if (GameConfig::OnGameOver) return false;
    GameConfig::OnGameOver = true;
    return true;
}

// Roles are found before the subscriptions, so a handler already has its lists when the first
// event arrives.
void RoleManage::wake() {
    findRoles();
    buildScaleTables();
    GameEvents::OnRoleBeKilled.subscribe(this,
                                         [this](RoleControl* actor, bool isFood) { OnRoleBeKilled(actor, isFood); });
    GameEvents::OnGameOver.subscribe(this, [this] { onGameOver(); });
    GameEvents::OnGamePauseRecovery.subscribe(this, [this](int timer) { OnGamePauseRecovery(timer); });
    GameEvents::OnAddBattleTime.subscribe(this, [this] { OnAddBattleTime(); });
}

// Child order matters here: a bot's place in `AllAiRoles` gives it its number, name and avatar in
// `initEnemy`, and a boss's place in `hornBossRoles` decides when `CreateHornBoss` releases it.
// Children without the wanted component are skipped, and the lists are emptied first, so a second
// call does not double them.
void RoleManage::findRoles() {
    enemyParent = findGameScenes("Enemys");
    fishParent = findGameScenes("Roles");
    obstaclesParent = findGameScenes("Obstacles");
    Node* player = findGameScenes("Roles/Player");
    MyControlPlayer = player ? player->tryGet<PlayerBase>() : nullptr;
    AllAiRoles.clear();
    if (enemyParent) {
        for (Node* child : enemyParent->children()) {
            if (EnemyBase* bot = child->tryGet<EnemyBase>()) AllAiRoles.push_back(bot);
        }
    }
    hornBossRoles.clear();
    if (Node* bosses = findGameScenes("HornBoss")) {
        for (Node* child : bosses->children()) {
            if (RoleControl* boss = child->tryGet<RoleControl>()) hornBossRoles.push_back(boss);
        }
    }
}

// The tables live in `GameConfig` and are filled once: a table that already has entries is left
// alone. Rows store scales in tenths, so 15 becomes 1.5.
void RoleManage::buildScaleTables() {
    const auto build = [](std::map<int, std::vector<float>>& table, const auto* rows) {
        if (!table.empty() || !rows) return;
        for (const auto& [id, row] : *rows) {
            std::vector<float> scales;
            for (int tenth : row.getScale()) scales.push_back(static_cast<float>(tenth) / 10);
            table[id] = scales;
        }
    };
    build(GameConfig::roleScaleAniDic, DataManage::Instance().getTable<DBattle>());
    build(GameConfig::roleScaleHornAniDic, DataManage::Instance().getTable<DHarpoonBattle>());
}

void RoleManage::init() {
    // Looks again when the player was not there at creation.
    if (!MyControlPlayer) findRoles();
    GameConfig::OnGameOver = false;
    // The ranking sorts this list in place. A new match lists the player and the bots in their order again, so the
    // last match's final order does not rank the equal scores of the start.
    RoleControls.clear();
    // Has to come before `initEnemy`, which appends the bots behind the player.
    initPlayer();
    thisGameHaveBoss = false;
    if (GameConfig::gameType == MatchType::Survival) {
        // Survival has no rivals: the bots are hidden and never join `RoleControls`, so the list
        // holds the player alone.
        GameEvents::OnLivePlayerLife.raise(MyControlPlayer.get());
        for (EnemyBase* bot : AllAiRoles) bot->node().setActive(false);
    } else {
        GameConfig::isFirstBlood = false;
        initEnemy();
        if (GameConfig::gameType == MatchType::Battle) {
            initBoss();
            initDiamondFish();
        }
        if (GameConfig::gameType == MatchType::Party) {
            for (RoleControl* boss : hornBossRoles) {
                if (auto* hornBoss = dynamic_cast<HornBossBase*>(boss)) hornBoss->InitRole();
            }
        }
        enenmyNumbers = static_cast<int>(AllAiRoles.size());
        deathEnemysCount = 0;
        // Raised only after both set-ups, so listeners get the player and the bots together, in
        // set-up order.
        GameEvents::OnBoundNamePlate.raise(RoleControls);
        GameEvents::OnBattleForFishSchool.raise(0, true);
    }
    // Each match starts with no added time; pauses and clock props raise this during play, and the
    // early-end limit moves with it.
    GameConfig::recoveryTime = 0;
    // Must stay behind `initEnemy`, which takes its rivals' names from this list.
    if (!GameConfig::dCountryNames.empty()) MyTools::ClearCountryName();
}

void RoleManage::initPlayer() {
    PlayerBase* player = MyControlPlayer.get();
    if (!player) return;
    const bool survival = GameConfig::gameType == MatchType::Survival;
    // The first creation point is the player's; survival, or a match without points, starts at the
    // origin.
    player->node().setPosition(survival || GameConfig::thisGameEnemyCreatePoints.empty()
                                   ? Vec3(0)
                                   : GameConfig::thisGameEnemyCreatePoints.front());
    player->InitRole(UserData::Manage().currentRoleId());
    if (std::ranges::find(RoleControls, player) == RoleControls.end())
        RoleControls.insert(RoleControls.begin(), player);
    if (!GameConfig::isDfishAbOpen) {
        const UserData& user = UserData::Manage();
        // The assignment below replaces the handle, so the last match's widget has to go first,
        // while it can still be reached here.
        if (GameConfig::curThisGamePlayer) GameConfig::curThisGamePlayer->destroy();
        GameConfig::curThisGamePlayer = makeAvatar(user.curHeadFrameIcon(), user.curHeadInfoIcon());
    }
}

// Gives back a widget that is hidden and has no parent; whoever keeps the handle has to place or
// destroy it. An unknown frame gives an empty handle, which callers must expect.
Handle<Node> RoleManage::makeAvatar(int frameId, int avatarId) {
    const Template* look = Res::getHeadFramePre(frameId);
    if (!look) return {};
    // Made with no parent, the widget's stretched pictures would find no size and take their own, which then sticks
    // out of whatever holder the widget is moved into later (the kill feed's is small). A sized stand-in parent
    // keeps them stretched while they are shown and woken, so they fill the holder they end in.
    constexpr float standInSide = 100.f;
    Node& standIn = Node::create("AvatarStandIn");
    standIn.setSize(Vec2(standInSide));
    Node& widget = look->instantiate(&standIn);
    widget.get<ShowHeadFrame>().showHeadInfo(avatarId, true);
    widget.setActive(false);
    widget.setParent(nullptr);
    standIn.destroy();
    return Handle<Node>(&widget);
}

// The first rule that fits wins: party harpoon mode by the party difficulty, then the hard bar,
// then the easy bar, and last the segment's own string. A party difficulty of 7, for example,
// draws a row from 99 to 108, whatever the two bars say.
int RoleManage::getDifficultyId(int index, const std::string& difficultys) const {
    // `Random::range` leaves out its upper bound; the added 1 makes both ends possible.
    const auto between = [](int low, int high) { return Random::range(low, high + 1); };
    if (GameConfig::isPartyHarpoonsModel) {
        const int difficulty = UserData::Manage().partyDifficulty();
        if (difficulty <= 5) return between(89, 98);
        if (difficulty <= 11) return between(99, 108);
        return between(109, 118);
    }
    if (GameConfig::aiHardBar >= 100) return GameConfig::aiHardIndex < 2 ? between(59, 68) : between(69, 78);
    if (GameConfig::easyAiBar >= 2) return between(1, 9);
    return MyTools::GetRobotAiIdByString(index, difficultys);
}

void RoleManage::initEnemy() {
    if (GameConfig::UnlockedHeadFrames.empty()) MyGlobal::OnPreLoadEnmeys();
    std::vector<const DCountryName*> names = GameConfig::dCountryNames;
    // One null entry spoils the whole list: it is drawn anew rather than patched. The fresh names
    // stay in the local copy and are not written back to `GameConfig`.
    const bool fresh = names.empty() || std::ranges::find(names, nullptr) != names.end();
    if (fresh) names = MyTools::GetDCountryNames(GameConfig::rivalCount);
    const DSegment* segment = DataManage::Instance().getData<DSegment>(MyGlobal::getSegmentLevel());
    const std::string difficulties = segment ? segment->robotID : "1";
    // Raised once per match and before any bot asks for its row, so all bots of a match share one
    // tier. From 0 it becomes 1 and `getDifficultyId` draws 59 to 68; in the next such match it is
    // 2 and the rows are 69 to 78.
    if (GameConfig::aiHardBar >= 100) ++GameConfig::aiHardIndex;
    GameConfig::curThisGameAis.clear();
    // Rivals up to this number wear a real person's face; the others show their fish. The faces and frames are only
    // for show, so they come from a stream of their own and never change how a match plays.
    const int withFaces = Random::range(4, 9);
    // With 5 faces in game number 12 the seed is 5 * 7919 + 12 = 39607. The step keeps
    // neighbouring face counts far apart, so that adding the game number does not soon lead to the
    // same seed.
    RandomStream looks(static_cast<std::uint64_t>(withFaces) * lookSeedStep + UserData::Manage().playGameNumber());
    // Stops at the shorter list, since each bot set up here needs a name of its own.
    for (int i = 0; i < static_cast<int>(AllAiRoles.size()) && i < static_cast<int>(names.size()); ++i) {
        // Boss mode skips the difficulty rules and draws from 79 to 88.
        const int behaviour = GameConfig::isBossMode ? Random::range(79, 89) : getDifficultyId(i, difficulties);
        // The default fish, which the behaviour row may replace below. The remainder keeps the
        // index below `rivalCount` when there are more bots than that.
        int fish = GameConfig::matchingRoleIds[i % GameConfig::rivalCount];
        int skin = 0;
        if (const DBehavior* row = DataManage::Instance().getData<DBehavior>(behaviour)) {
            const int special = row->getSpecialProbability();
            // The draw runs from 1 to 99 and has to be below the value, so 30 passes on 29 of the
            // 99 draws. A row's special fish comes first and keeps skin 0; the skin roll happens
            // only when the special one fails or the row has none.
            if (special != 0 && Random::range(1, 100) < special) {
                fish = row->getSpecialId();
            } else if (const std::optional<FishSkinInfo> info = MyGlobal::getFishSkinInfo(row->fishSkin)) {
                if (Random::range(1, 100) < info->probability && !info->skins.empty()) {
                    fish = info->fishId;
                    // The emptiness test above protects this draw, which needs at least one skin
                    // to choose from.
                    skin = info->skins[Random::range(0, static_cast<int>(info->skins.size()))];
                }
            }
        }
        EnemyBase* bot = AllAiRoles[i];
        bot->InitRole(i + 1, fish, skin, behaviour, names[i]);
        bot->node().setActive(true);
        // Keeps a bot from being ranked twice should it already be listed.
        if (std::ranges::find(RoleControls, bot) == RoleControls.end()) RoleControls.push_back(bot);
        const std::vector<int>& frames = GameConfig::UnlockedHeadFrames;
        if (!GameConfig::isDfishAbOpen && !frames.empty()) {
            const int frame = frames[looks.range(0, static_cast<int>(frames.size()))];
            // With 5 faces, bots 1 to 5 get a portrait and the rest the picture of `fish`, which
            // by now is the special or skinned fish if one was drawn.
            const int avatar = i + 1 <= withFaces ? looks.range(firstRivalFace, lastRivalFace + 1) : fish;
            // An empty handle is pushed as well, so entry `i` keeps matching bot `i`; `onGameOver`
            // skips the empty ones.
            GameConfig::curThisGameAis.push_back(makeAvatar(frame, avatar));
        }
    }
}

void RoleManage::initBoss() {
    // A battle turned away here does not use up one of the guaranteed bosses.
    if (UserData::Manage().playGameNumber() < 2 || GameConfig::isBossMode || !UserData::Manage().alreadyCarnival()) {
        return;
    }
    if (inevitableBoss > 0) {
        // Not reset by `init`, so the count runs down over the matches for as long as this manager
        // lives.
        --inevitableBoss;
        thisGameHaveBoss = true;
        createBoss();
        return;
    }
    constexpr int bossOdds = 51;
    // Draws 0 to 99, of which 51 to 99 bring the boss: 49 in 100. `thisGameHaveBoss` stays false
    // on this path, so `getBossTransform` does not report a boss that came by chance.
    if (Random::range(0, 100) >= bossOdds) createBoss();
}

void RoleManage::createBoss() {
    if (Boss* boss = keptUnderProps<Boss>(gameBoss, obstaclesParent.get(), Res::getBossPrefab())) {
        boss->initBoss(birthPoints);
    }
}

void RoleManage::initDiamondFish() {
    // Hidden and waiting: the prop schedule's gem fish prop sets it off.
    if (DiamondFish* fish =
            keptUnderProps<DiamondFish>(diamondFish, obstaclesParent.get(), Res::getDiamondFishPrefab())) {
        fish->init(true);
    }
}

// The stick's y becomes the world's z, as the fish swim on the flat plane with y at 0. Input is
// dropped before the match runs and once the player is dead.
void RoleManage::onMove(Vec2 vec) {
    PlayerBase* player = MyControlPlayer.get();
    if (!GameConfig::GameOngoing || !player || player->life() <= 0) return;
    player->MovingInDirection(Vec3(vec.x, 0, vec.y));
    updateRolePosition();
}

void RoleManage::updateRolePosition() {
    PlayerBase* player = MyControlPlayer.get();
    if (!player || player->life() <= 0 || GameConfig::gameType == MatchType::Survival) return;
    GameEvents::OnEnemyDisChange.raise(AllAiRoles);
    GameEvents::OnHornBossDisChange.raise(allHornBosss);
}

// The less important key is sorted first, and the stable second sort keeps its order among equal
// lives. Roles with (life, score) of (10, 5), (10, 9) and (30, 1) end as (30, 1), (10, 9), (10,
// 5). Outside boss mode this reorders `RoleControls` itself, so its first entry need not be the
// player any more; boss mode sorts a copy without the player. The caller gets a copy either way.
std::vector<RoleControl*> RoleManage::refreshRanking(bool isVolume) {
    std::vector<RoleControl*> ranking;
    if (GameConfig::isBossMode) {
        for (RoleControl* role : RoleControls) {
            if (!role->isPlayer) ranking.push_back(role);
        }
    }
    std::vector<RoleControl*>& list = GameConfig::isBossMode ? ranking : RoleControls;
    std::ranges::stable_sort(list, [](RoleControl* a, RoleControl* b) { return a->volume() > b->volume(); });
    if (!isVolume) {
        std::ranges::stable_sort(list, [](RoleControl* a, RoleControl* b) { return a->life() > b->life(); });
    }
    return list;
}

int RoleManage::getPlayerRank(bool isVolume) {
    const std::vector<RoleControl*> ranking = refreshRanking(isVolume);
    for (std::size_t i = 0; i < ranking.size(); ++i) {
        if (ranking[i] == MyControlPlayer.get()) return static_cast<int>(i) + 1;
    }
    return notRanked;
}

void RoleManage::OnRoleBeKilled(RoleControl* /*actor*/, bool isFood) {
    // Food kills do not count towards the bots' deaths and can never end a match.
    if (isFood) return;
    ++deathEnemysCount;
    // The limit moves with the time added: after one clock prop of 10 seconds,
    // `battleThisGameTime` may be up to 95 instead of 85.
    const bool inTime = GameConfig::battleThisGameTime <= GameConfig::recoveryTime + earlyEndSeconds;
    // Passes the gate first, then leaves battle mode at once but holds the result back for
    // `resultDelay`. A call that loses the gate neither whistles nor opens anything.
    const auto finish = [this](std::function<void()> open, bool whistle) {
        if (!decideEnding()) return;
        Screens::current().showBattleMode(false);
        if (whistle) SoundManager::Manage().playEffect(SoundName::Whistle);
        after(resultDelay, std::move(open));
    };
    if (GameConfig::isBossMode) {
        // The death was counted above, so with 7 bots the sixth kill leaves 1 and ends the match:
        // one bot may survive here, while a plain battle needs all of them dead.
        if (getBattleLiveRole() <= 1 && inTime) finish([] { Screens::current().showCarnivalResult(); }, true);
        return;
    }
    if (GameConfig::gameType == MatchType::Battle) {
        if (deathEnemysCount >= enenmyNumbers && inTime)
            finish([] { Screens::current().showSettlement(1, 1, 0); }, true);
        return;
    }
    // Party has no time limit: the last bot's death ends it whenever it happens.
    if (GameConfig::gameType == MatchType::Party && deathEnemysCount >= enenmyNumbers) {
        finish([] { Screens::current().showPartyResult(); }, false);
    }
}

// Opens the result straight away, without the delay of `OnRoleBeKilled`. Survival and party return
// early, so `gameOverRank` is written only for the settlement.
void RoleManage::OnPlayerDie(bool isOver) {
    if (!decideEnding()) return;
    Screens::current().showBattleMode(false);
    if (GameConfig::gameType == MatchType::Survival) {
        Screens::current().showSurvivalResult();
        return;
    }
    if (GameConfig::gameType == MatchType::Party) {
        Screens::current().showPartyResult();
        return;
    }
    // `isOver` also picks the order: true ranks by score alone, false puts life before score,
    // which drops a dead player below the living.
    GameConfig::gameOverRank = getPlayerRank(isOver);
    Screens::current().showSettlement(isOver ? 1 : 2, GameConfig::gameOverRank, 0);
}

void RoleManage::OnPlayerRevive() {
    if (MyControlPlayer) MyControlPlayer->onRevive();
}

void RoleManage::onGamePause(bool /*pause*/) {
    // Raised for pausing and resuming alike.
    GameEvents::OnHideBattleTips.raise();
}

void RoleManage::OnGamePauseRecovery(int timer) {
    GameConfig::recoveryTime += timer;
}

void RoleManage::OnAddBattleTime() {
    constexpr int clockSeconds = 10;
    GameConfig::recoveryTime += clockSeconds;
}

void RoleManage::CreateHornBoss(int time) {
    // The first boss of the list comes at the first release second, the second at the other, alive or not.
    if (time != hornBossFirstSecond && time != hornBossSecondSecond) return;
    const std::size_t index = time == hornBossFirstSecond ? 0 : 1;
    if (index >= hornBossRoles.size()) return;
    if (auto* boss = dynamic_cast<HornBossBase*>(hornBossRoles[index])) boss->SetBossMove(true);
}

void RoleManage::ShowAllRoleTrailing() {
    if (MyControlPlayer) MyControlPlayer->ShowTrailing();
    for (EnemyBase* bot : AllAiRoles) bot->ShowTrailing();
}

void RoleManage::createFood(Vec3 position, int blood) {
    // The maker is a hook that may be unset; then no food is made.
    if (!ArenaContacts::makeFood) return;
    // Harpoon mode keys its food by amount, "Food_30" for 30 blood, while other modes share the
    // one key and pass the amount alongside.
    const std::string key = RoleControl::isHarpoonMode() ? fmt::format("Food_{}", blood) : std::string("Food");
    Node* food = ArenaContacts::makeFood(key, blood);
    if (!food) return;
    if (enemyParent) food->setParent(enemyParent.get());
    // Placed after it has its parent and before it is shown, so it never appears at its former
    // spot.
    food->setPosition(position);
    food->setActive(true);
    allFoods.emplace_back(food);
    for (Node* chunk : food->children()) {
        // A food node handed out a second time in a match brings chunks that are listed already;
        // without the test a bot would meet the same chunk twice in `allMeats`.
        const bool known = std::ranges::any_of(allMeats, [chunk](const Handle<Node>& meat) { return meat == chunk; });
        if (!known) allMeats.emplace_back(chunk);
    }
}

void RoleManage::dropProp(int obType, float scale, Vec3 position) {
    if (!ArenaContacts::makeProp) return;
    Node* prop = ArenaContacts::makeProp(obType);
    if (!prop) return;
    if (obstaclesParent) prop->setParent(obstaclesParent.get());
    prop->setLocalScale(scale);
    // An all-zero position means "choose a spot", so the exact origin cannot be asked for. Only
    // then is a birth point used up.
    prop->setPosition(position == Vec3(0) ? getDropPosition() : position);
    prop->setActive(true);
    obstacles.emplace_back(prop);
}

void RoleManage::addObstacle(bool isStar) {
    const UserData& user = UserData::Manage();
    constexpr float starScale = 2.5f;
    if (isStar && user.alreadyStar()) dropProp(4, starScale, Vec3(0));
    if (!isStar && user.alreadySpeedUp()) dropProp(5, 1, Vec3(0));
}

// The schedule's ids and the kinds that `dropProp` takes are two separate numberings:
// `SpeedUpProp` is 1 but drops kind 5, while id 5 is the gem fish, which drops nothing. An id
// without a case is ignored, and so is a prop the user data does not yet allow.
void RoleManage::addPropInSecne(int propId, Vec3 position) {
    const UserData& user = UserData::Manage();
    switch (propId) {
        case SpeedUpProp:
            if (user.alreadySpeedUp()) dropProp(5, 1, position);
            break;
        case StarProp:
            if (user.alreadyStar()) dropProp(4, 2.5f, position);
            break;
        case MagnetProp:
            if (user.alreadyMagnet()) dropProp(8, 1, position);
            break;
        case ClockProp:
            if (user.alreadyClock()) dropProp(7, 1, position);
            break;
        case FestivalProp:
            if (GameConfig::IsHaveFestival && GameConfig::gameType != MatchType::Survival &&
                user.curremtMaxRoleId() >= GameConfig::passCheckUnlockLevel) {
                dropProp(9, 1, position);
            }
            break;
        case GemFishProp:
            // No prop is placed: the fish that `initDiamondFish` left waiting is started from a
            // drop spot, with the player's present position as its second argument. `position`
            // plays no part.
            if (GameConfig::gameType == MatchType::Battle && diamondFish && MyControlPlayer)
                diamondFish->get<DiamondFish>().startMove(getDropPosition(), MyControlPlayer->node().position());
            break;
        default: break;
    }
}

// Takes the first unused birth point 20 to 40 units from the player and marks it used until
// `onGameOver`, so two drops of a match do not share one. Calling it therefore changes state, even
// if the result is thrown away.
Vec3 RoleManage::getDropPosition() {
    const Vec3 player = MyControlPlayer ? MyControlPlayer->node().position() : Vec3(0);
    constexpr float nearest = 20;
    constexpr float farthest = 40;
    for (Vec3 point : birthPoints) {
        const float distance = glm::length(point - player);
        if (distance < nearest || distance > farthest) continue;
        // Exact comparison of floats works here, because the used points are unchanged copies of
        // entries of `birthPoints`.
        if (std::ranges::find(dropCreatePostion, point) != dropCreatePostion.end()) continue;
        dropCreatePostion.push_back(point);
        return point;
    }
    const Vec3 local = MyControlPlayer ? MyControlPlayer->node().localPosition() : Vec3(0);
    const float r = static_cast<float>(Random::range(20, 40));
    // The fallback once no birth point fits: 20 to 39 units along x from the player, held inside
    // the arena. Near the upper x limit the clamp can bring it closer than 20; at x = 90 with a
    // limit of 100, a draw of 30 lands on 100.
    return {std::clamp(local.x + r, GameConfig::boundaryLimitMinX, GameConfig::boundaryLimitMaxX), 0,
            std::clamp(local.z, GameConfig::boundaryLimitMinZ, GameConfig::boundaryLimitMaxZ)};
}

// The first bot in list order that is within reach wins; distances are not compared between bots,
// so a closer one further down the list is passed over.
EnemyBase* RoleManage::getNearestRole(Vec3 selfPos, float distance, float _sacle) const {
    for (EnemyBase* bot : AllAiRoles) {
        if (bot->life() <= 0 || !bot->node().active()) continue;
        // The limit grows with both sizes and is measured against a squared distance. With
        // `distance` 10, `_sacle` 1 and a bot of scale 2 it is 10 + 20 = 30, a reach of about 5.5
        // units.
        if (distanceSquared(selfPos, bot->node().position()) <=
            distance * _sacle + distance * bot->node().localScale().x) {
            return bot;
        }
    }
    return nullptr;
}

EnemyBase* RoleManage::getNearbyActor(int selfCreateId, Vec3 vec, float distance, float _sacle) const {
    for (EnemyBase* bot : AllAiRoles) {
        if (!candidate(bot, selfCreateId)) continue;
        if (distanceSquared(vec, bot->node().position()) <= distance * _sacle + distance * bot->node().localScale().x) {
            return bot;
        }
    }
    return nullptr;
}

RoleControl* RoleManage::GetNearbyActorForOdds(int selfCreateId, Vec3 vec, int odds, float distance,
                                               float _sacle) const {
    // Walks the ranked list, so the player can be found too, and after a sort the leaders are
    // tried first.
    for (RoleControl* role : RoleControls) {
        if (!candidate(role, selfCreateId)) continue;
        if (distanceSquared(vec, role->node().position()) >
            distance * _sacle + distance * role->node().localScale().x) {
            continue;
        }
        // Each role in reach gets a draw of its own from 0 to 99; a failed one moves on to the
        // next role. Odds of 30 pass on 31 of the 100 values, and 99 or more always passes.
        if (Random::range(0, 100) <= odds) return role;
    }
    return nullptr;
}

EnemyBase* RoleManage::GetNearbyActorForLevel(int selfCreateId, int lvl, int lvlLess, Vec3 vec, bool isLess,
                                              float distance, float _sacle) const {
    for (EnemyBase* bot : AllAiRoles) {
        if (!candidate(bot, selfCreateId) || !bot->MyBattleData) continue;
        // Bounds the gap on one side only. With `isLess`, `lvl` 5 and `lvlLess` 2, a level 3 bot
        // passes (2), a level 2 bot does not (3), and a level 9 bot passes with -4.
        const int gap = isLess ? lvl - bot->currentLevel() : bot->currentLevel() - lvl;
        if (gap > lvlLess) continue;
        if (distanceSquared(vec, bot->node().position()) <= distance * _sacle + distance * bot->MyBattleData->scale) {
            return bot;
        }
    }
    return nullptr;
}

EnemyBase* RoleManage::GetNearbyActorForHp(int selfCreateId, float hp, float hpLess, Vec3 vec, float distance,
                                           float _sacle) const {
    for (EnemyBase* bot : AllAiRoles) {
        // The bot must be at least `hpLess` weaker: with `hp` 100 and `hpLess` 20 it may have 80
        // life at most. The size comes from the battle row here, not from the node, hence the test
        // for a missing row.
        if (!candidate(bot, selfCreateId) || !bot->MyBattleData || hp - bot->life() < hpLess) continue;
        if (distanceSquared(vec, bot->node().position()) <= distance * _sacle + distance * bot->MyBattleData->scale) {
            return bot;
        }
    }
    return nullptr;
}

Node* RoleManage::GetNearbyObstacle(Vec3 vec, float distance) const {
    for (const Handle<Node>& prop : obstacles) {
        // `distance` is compared as it stands with the squared distance, so 25 reaches 5 units.
        // Emptied handles and hidden props are passed over.
        if (prop && prop->active() && distanceSquared(vec, prop->position()) <= distance) return prop.get();
    }
    return nullptr;
}

void RoleManage::IsGameFirstBlood() {
    // Sets the flag and answers nothing; `init` clears it for every mode but survival.
    if (GameConfig::gameType != MatchType::Survival) GameConfig::isFirstBlood = true;
}

Node* RoleManage::getBossTransform() const {
    // In boss mode the player is the boss the bots have to deal with.
    if (GameConfig::isBossMode) return MyControlPlayer ? &MyControlPlayer->node() : nullptr;
    if (thisGameHaveBoss && gameBoss) return gameBoss.get();
    return nullptr;
}

std::vector<Node*> RoleManage::getBossesTransform() const {
    std::vector<Node*> bosses;
    if (!GameConfig::isPartyHarpoonsModel) return bosses;
    for (RoleControl* boss : hornBossRoles) bosses.push_back(&boss->node());
    return bosses;
}

RoleBase* RoleManage::GetLoadRole(const std::string& roleId, int skinId, bool isBoss, bool isPlayer) {
    // The player's skin comes from the user data and `skinId` is ignored. `roleId` must then begin
    // with a number, as `std::stoi` throws otherwise.
    int skin = isPlayer ? UserData::Manage().getUseSkinIdForFishId(std::stoi(roleId)) : skinId;
    // Skins count from 1 in the paths, so the 0 that `initEnemy` gives a bot without a special
    // skin becomes 1: fish 12 loads "Roles/12_1".
    skin = std::max(skin, 1);
    const std::string path =
        isBoss && GameConfig::isBossMode ? std::string("Roles/Role_Boss") : fmt::format("Roles/{}_{}", roleId, skin);
    const Template* made = Template::load(path);
    if (!made) return nullptr;
    return made->instantiate().tryGet<RoleBase>();
}

void RoleManage::CheckAllAi() {
    if (MyControlPlayer) MyControlPlayer->DestroyAllRole();
    for (EnemyBase* bot : AllAiRoles) bot->DestroyAllRole();
    for (RoleControl* boss : hornBossRoles) boss->node().setActive(false);
}

// Runs on the `GameEvents::OnGameOver` event, not when `decideEnding` sets the flag of the same
// name, so the arena stays filled until that event is raised.
void RoleManage::onGameOver() {
    if (MyControlPlayer) MyControlPlayer->DestroyAllRole();
    for (EnemyBase* bot : AllAiRoles) bot->DestroyAllRole();
    for (const Handle<Node>& food : allFoods) {
        // Food and props are parked, not destroyed, and this must happen before the lists are
        // emptied. The meat chunks need no step of their own, being children of the food nodes.
        if (food && ArenaContacts::park) ArenaContacts::park(*food);
    }
    for (const Handle<Node>& prop : obstacles) {
        if (prop && ArenaContacts::park) ArenaContacts::park(*prop);
    }
    allFoods.clear();
    allMeats.clear();
    obstacles.clear();
    if (gameBoss) {
        // The boss and the gem fish are only put away; their handles stay filled, so
        // `keptUnderProps` finds them again next battle.
        if (Boss* boss = gameBoss->tryGet<Boss>()) boss->hideBoss();
    }
    if (diamondFish) {
        if (DiamondFish* fish = diamondFish->tryGet<DiamondFish>()) fish->init(true);
    }
    for (RoleControl* boss : hornBossRoles) boss->node().setActive(false);
    for (const Handle<Node>& frame : GameConfig::curThisGameAis) {
        if (frame) frame->destroy();
    }
    GameConfig::curThisGameAis.clear();
    // Frees every birth point for the next match's drops.
    dropCreatePostion.clear();
}
