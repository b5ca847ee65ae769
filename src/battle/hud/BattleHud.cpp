/*
 * Shows the running state of a match by listening to game events. wake finds the widgets,
 * subscribes and clears the display; startMatch clears it again and picks the parts that suit the
 * mode. Most totals live in GameConfig, and labels are rewritten from them rather than added to,
 * though kills, survival gems and the remaining buff seconds are also written from here. Tweens
 * carry the timed parts, so they are killed before their widgets are reset. Every change to the
 * arrows ends in arrangePointers, which lays out both sets together.
 */
#include "battle/hud/BattleHud.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/arena/Obstacle.h"
#include "battle/hud/KillStreakTips.h"
#include "battle/hud/PointerLayout.h"
#include "battle/hud/VeyPointer.h"
#include "battle/hud/VeyPointerHorn.h"
#include "battle/roles/EnemyBase.h"
#include "battle/roles/HornBossBase.h"
#include "battle/roles/RoleControl.h"
#include "battle/roles/RoleManage.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/motion/Animation.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/resources/Res.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundName.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/windows/UIWindow.h"
#include "game/GameConfig.h"
#include "game/record/UserData.h"

REGISTER_COMPONENT(BattleHud);

namespace {

// Ties one buff to its widgets, to the GameConfig counters it reads and writes, and to the event
// that starts and ends it.
struct BuffPlace {
    const char* widget;
    const char* bar;
    int* seconds;
    /// The cap the last buff was given: a revive's 3 s bar starts full.
    int* maximum;
    Event<bool, int, bool>* event;
};

// The table is indexed by the Buff value, so its rows must stay in the enum's order. It is static
// because the countdown callbacks in OnBuff keep references to its rows.
const BuffPlace& buffPlace(BattleHud::Buff buff) {
    static const BuffPlace places[BattleHud::buffCount] = {
        {"PropTimer/BuffSpeedUp", "SpeedUpBar", &GameConfig::playerAccelerateTime, &GameConfig::playerAccelerateMaxTime,
         &GameEvents::OnPlayerSpeedUp},
        {"PropTimer/BuffStar", "StarBar", &GameConfig::playerInvincibleTime, &GameConfig::playerInvincibleTimeMaxTime,
         &GameEvents::OnPlayerInvincible},
        {"PropTimer/BuffMagnet", "MagnetBar", &GameConfig::playerMagnetTime, &GameConfig::playerMagnetMaxTime,
         &GameEvents::OnPlayerMagnet},
    };
    return places[buff];
}

/// One colour a rival's arrow, by its slot.
constexpr unsigned pointerColors[] = {0xff3030, 0xffa500, 0xffd700, 0xadff2f, 0x7fffd4,
                                      0x00bfff, 0x9932cc, 0xff3030, 0xffd700};

/// The player's name stands out on the board.
constexpr Color ownRowColour = Color::rgb(0xffe45e);

std::string counted(int number) {
    return fmt::format("x{}", number);
}

/// The HUD's own panels that the arrows keep off.
constexpr const char* ownPanels[] = {"Ranking",
                                     "Ranking/RankingPlayer",
                                     "EatNumber",
                                     "KillNumber",
                                     "BossCensus",
                                     "LiveHud/GemGold",
                                     "KillAnimation/KillFeed",
                                     "PropTimer/BuffSpeedUp",
                                     "PropTimer/BuffStar",
                                     "PropTimer/BuffMagnet"};
/// And those of the screen the HUD is part of: the clocks, the back button, the sprint button and its bar.
constexpr const char* screenPanels[] = {"FightScene/TimeNumber", "LiveScene/LiveTime", "BackBtn",
                                        "EnergyTank/EnergyStrip", "EnergyTank/EnergyRelease"};

}  // namespace

void BattleHud::wake() {
    eatNumber_ = &node().child<Label>("EatNumber/Number");
    killNumber_ = &node().child<Label>("KillNumber/Number");
    feed_ = &node().child("KillAnimation/KillFeed");
    for (int buff = 0; buff < buffCount; ++buff) {
        const BuffPlace& place = buffPlace(static_cast<Buff>(buff));
        bars_[buff].widget = &node().child(place.widget);
        bars_[buff].fill = &bars_[buff].widget->child<Image>(place.bar);
        place.event->subscribe(this, [this, buff](bool isShow, int surplusTime, bool) {
            OnBuff(static_cast<Buff>(buff), isShow, surplusTime);
        });
    }
    GameEvents::OnSomeActorVolumeChange.subscribe(this, &BattleHud::OnSomeActorVolumeChange);
    GameEvents::OnPlayerKilledRole.subscribe(this, &BattleHud::OnPlayerKilledRole);
    GameEvents::OnPartyScoreChange.subscribe(this, &BattleHud::OnPartyScoreChange);
    GameEvents::OnKilledRole.subscribe(this, &BattleHud::OnKilledRole);
    GameEvents::OnGameOver.subscribe(this, &BattleHud::onGameOver);
    // The parts from here on are looked up with find and may be absent, so their users test for
    // them.
    if (Node* pointers = node().find("SPointers")) {
        for (Node* child : pointers->children()) {
            if (VeyPointer* pointer = child->tryGet<VeyPointer>()) {
                // The slot counts arrows, not children, and is also the index of the rival that
                // the arrow will follow. Colours repeat after nine: slot 9 takes the first one
                // again.
                const size_t slot = enemyPointers_.size();
                pointer->init(Color::rgb(pointerColors[slot % std::size(pointerColors)]));
                enemyPointers_.emplace_back(pointer);
            }
        }
    }
    if (Node* pointers = node().find("HornBossPointers")) {
        for (Node* child : pointers->children()) {
            if (VeyPointerHorn* pointer = child->tryGet<VeyPointerHorn>()) {
                pointer->init();
                hornPointers_.emplace_back(pointer);
            }
        }
    }
    if (Node* tips = node().find("KillTips")) killTips_ = &tips->get<KillStreakTips>();
    if (Node* bite = node().find("BiteEffects")) bite_ = &bite->get<Animation>();
    if ((bossCensus_ = node().find("BossCensus"))) {
        bossGold_ = &bossCensus_->child<Label>("GoldNumber");
        bossGem_ = &bossCensus_->child<Label>("GemNumber");
    }
    if ((liveHud_ = node().find("LiveHud"))) liveGems_ = &liveHud_->child<Label>("GemGold/GemIcon/GemNumber");
    GameEvents::OnEnemyDisChange.subscribe(this, &BattleHud::OnEnemyDisChange);
    GameEvents::OnBossDisChange.subscribe(this, &BattleHud::OnBossDisChange);
    GameEvents::OnHornBossDisChange.subscribe(this, &BattleHud::OnHornBossDisChange);
    GameEvents::OnInGameBiteTips.subscribe(this, &BattleHud::OnInGameBiteTips);
    GameEvents::OnLiveGetAni.subscribe(this, &BattleHud::OnLiveGetAni);
    // Last, because it touches the widgets and arrows gathered above.
    resetHud();
}

bool BattleHud::eatCounterShown() {
    return GameConfig::gameType != MatchType::Survival && !GameConfig::isBossMode && !GameConfig::isPartyHarpoonsModel;
}

// Clears first and chooses visibility afterwards, since resetHud writes texts and hides rows
// without regard to the mode. GameConfig must already hold the new match's type and flags.
void BattleHud::startMatch() {
    resetHud();
    const bool survival = GameConfig::gameType == MatchType::Survival;
    for (const char* fightPart : {"Ranking", "KillNumber"}) {
        if (Node* part = node().find(fightPart)) part->setActive(!survival);
    }
    if (Node* eat = node().find("EatNumber")) {
        eat->setActive(eatCounterShown());
        // A party counts score, not meals.
        if (auto* icon = eat->find("Icon")) {
            if (auto* states = icon->tryGet<VeyImageState>()) {
                states->setStateIndexNoSetNative(GameConfig::gameType == MatchType::Party ? 1 : 0);
            }
        }
    }
    if (liveHud_) liveHud_->setActive(survival);
    if (bossCensus_) bossCensus_->setActive(!survival && GameConfig::isBossMode);
}

// Resets the display only; the match totals in GameConfig are left as they are. Each tween is
// killed before its widget is reset, or a leftover countdown would go on writing buff seconds and
// a leftover pulse would go on scaling its label.
void BattleHud::resetHud() {
    feedTween_.kill();
    hideFeed();
    for (Bar& bar : bars_) {
        bar.tween.kill();
        bar.widget->setActive(false);
    }
    eatNumber_->setText(counted(0));
    killNumber_->setText(counted(0));
    // The player's own row stays hidden until a ranking puts the player below third place.
    if (Node* own = node().find("Ranking/RankingPlayer")) own->setActive(false);
    for (Handle<VeyPointer>& pointer : enemyPointers_) pointer->node().setActive(false);
    for (Handle<VeyPointerHorn>& pointer : hornPointers_) pointer->node().setActive(false);
    if (killTips_) killTips_->reset();
    if (bite_) {
        bite_->stop();
        bite_->node().setActive(false);
    }
    bossGoldPulse_.kill();
    bossGemPulse_.kill();
    if (bossGold_) {
        bossGold_->setText("0");
        bossGold_->node().setLocalScale(1);
    }
    if (bossGem_) {
        bossGem_->setText("0");
        bossGem_->node().setLocalScale(1);
    }
    gemFlight_.kill();
    if (liveGems_) liveGems_->setText(counted(0));
    if (liveHud_) {
        for (const char* banner : {"LiveEffects/boss_chuxian", "LiveEffects/shouji"}) {
            liveHud_->child(banner).setActive(false);
        }
    }
}

void BattleHud::OnInGameBiteTips(float scale, bool isShow) {
    if (!bite_) return;
    Node& effect = bite_->node();
    if (!isShow) {
        effect.setActive(false);
        return;
    }
    if (effect.localScale().x != scale) effect.setLocalScale(scale);
    effect.setActive(true);
    // A bite that lands while the jaws are still closing lets them finish rather than start over.
    if (bite_->isPlaying() && bite_->current() == "Bite") return;
    bite_->play("Bite", [this] { bite_->node().setActive(false); });
}

// Needs the survival layer to exist, which OnLiveGetAni ensures by testing liveGems_, found only
// beneath it. A new gem cancels the flight of the one before, but the label is written from the
// total: after two quick gems the second landing shows x2.
void BattleHud::flyGem() {
    Node& gem = liveHud_->child("FlyGem");
    Node& target = liveHud_->child("GemGold/GemIcon");
    gemFlight_.kill();
    // The player's fish is in the middle of the screen, which is where the survival layer's centre is.
    gem.setPosition(liveHud_->position());
    gem.setActive(true);
    gemFlight_ = Tween::move(gem, target.position(), gemFlightSeconds).ease(Ease::OutQuad).onComplete([this, &gem] {
        gem.setActive(false);
        liveGems_->setText(counted(GameConfig::liveThisGameGetGem));
        SoundManager::Manage().playEffect(SoundName::GetGold);
    });
}

void BattleHud::playBanner(const char* path, const char* clip) {
    if (!liveHud_) return;
    Node& banner = liveHud_->child(path);
    banner.setActive(true);
    // The callback keeps a reference to the banner, so the node has to outlive the clip.
    banner.get<Animation>().play(clip, [&banner] { banner.setActive(false); });
}

void BattleHud::OnLiveGetAni(int type) {
    if (type == 1) {
        playBanner("LiveEffects/shouji", "fish_shouji");
    } else if (type == 2) {
        playBanner("LiveEffects/boss_chuxian", "fish_hengfu");
    } else if (type == 3 && liveGems_) {
        // Counted before the flight starts, because the label is read from this total when the gem
        // lands.
        ++GameConfig::liveThisGameGetGem;
        flyGem();
    }
}

// Jumps to the enlarged scale and eases back to 1. The old tween is killed first, so two quick
// changes do not pull the label's scale in different directions.
void BattleHud::pulse(Label& label, Tween& tween) {
    tween.kill();
    label.node().setLocalScale(pulseScale);
    tween = Tween::scale(label.node(), 1, pulseSeconds).ease(Ease::OutBack);
}

void BattleHud::playBossGoldChange() {
    if (!bossGold_) return;
    // Worked out afresh from the totals on each change: an income of 250 per second and 12 meals
    // give 3000.
    const BigInt gold = GameConfig::allPerSecondIncome * GameConfig::thisGameEatFoodNumber;
    bossGold_->setText(MyTools::GetUnitText(gold, 4));
    pulse(*bossGold_, bossGoldPulse_);
}

void BattleHud::playBossGemChange() {
    if (!bossGem_) return;
    bossGem_->setText(std::to_string(GameConfig::thisGameKillEnemyNumber * gemsPerBossKill));
    pulse(*bossGem_, bossGemPulse_);
}

// Arrow k follows entry k of the list, so a rival keeps its colour only while it keeps its index.
// Slots beyond the list, and those whose rival is dead or has no life left, are handed null; with
// nine arrows and six rivals, slots 6 to 8 get null.
void BattleHud::OnEnemyDisChange(const std::vector<EnemyBase*>& enemys) {
    for (size_t k = 0; k < enemyPointers_.size(); ++k) {
        const EnemyBase* bot = k < enemys.size() ? enemys[k] : nullptr;
        const bool alive = bot && bot->life() > 0 && !bot->isDeath;
        enemyPointers_[k]->updataPointer(alive ? bot : nullptr);
    }
    arrangePointers();
}

void BattleHud::OnBossDisChange(Obstacle* obstacle) {
    if (enemyPointers_.empty()) return;
    const bool shown = obstacle && obstacle->node().active();
    // The boss borrows the first rival arrow, so this event and OnEnemyDisChange write to the same
    // slot and the later one wins.
    enemyPointers_.front()->updataPointerToBoss(shown ? obstacle : nullptr);
    arrangePointers();
}

// Collects the visible panels as rectangles in the coordinates of SPointers, the frame in which
// the arrows are placed. Inactive panels are left out, which frees their room for arrows. Without
// that frame the list is empty.
std::vector<Rect> BattleHud::pointerPanels() const {
    std::vector<Rect> panels;
    const Node* frame = node().find("SPointers");
    if (!frame) return panels;
    const auto add = [&](const Node* panel) {
        if (!panel || !panel->active()) return;
        const Rect local = panel->rect();
        // Starts inside out, so the first corner sets both bounds. All four corners are converted
        // because a rotated panel's extremes need not be its local min and max.
        Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const Vec2 corner :
             {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
            const Vec2 seen = frame->toLocal(panel->toWorld(Vec3(corner, 0)));
            bounds = {glm::min(bounds.min, seen), glm::max(bounds.max, seen)};
        }
        panels.push_back(bounds);
    };
    for (const char* path : ownPanels) add(node().find(path));
    const Node* screen = &node();
    while (screen && !screen->tryGet<UIWindow>()) screen = screen->parent();
    // The walk up the parents stops at the nearest UIWindow; if there is none, only the HUD's own
    // panels are avoided.
    if (screen) {
        for (const char* path : screenPanels) add(screen->find(path));
    }
    return panels;
}

// Gathers the arrows that are switched on, asks PointerLayout for places that take the panels into
// account, and moves them there. It has to run after the arrows were updated, as it relies on
// their active state and their aims.
void BattleHud::arrangePointers() {
    // Both sets of arrows hang from parents at the middle of the screen, so one frame serves them all.
    std::vector<VeyPointer*> shown;
    for (const Handle<VeyPointer>& pointer : enemyPointers_) {
        if (pointer && pointer->node().activeSelf()) shown.push_back(pointer.get());
    }
    for (const Handle<VeyPointerHorn>& pointer : hornPointers_) {
        if (pointer && pointer->node().activeSelf()) shown.push_back(pointer.get());
    }
    if (shown.empty()) return;
    PointerLayout layout;
    // A box centred on the frame's origin; the first shown arrow's limit stands for them all.
    layout.area = {-shown.front()->limit, shown.front()->limit};
    layout.panels = pointerPanels();
    std::vector<Vec2> aims;
    aims.reserve(shown.size());
    for (const VeyPointer* pointer : shown) aims.push_back(pointer->aim());
    const std::vector<Vec2> places = layout.place(aims);
    // Places are matched to arrows by index, so shown and aims must keep the same order.
    for (size_t k = 0; k < shown.size(); ++k) shown[k]->node().setLocalPosition(Vec3(places[k], 0));
}

void BattleHud::OnHornBossDisChange(const std::vector<HornBossBase*>& bosses) {
    for (size_t k = 0; k < hornPointers_.size(); ++k) {
        const HornBossBase* boss = k < bosses.size() ? bosses[k] : nullptr;
        // A boss gets an arrow only once it may move, and only while it is alive and active in the
        // scene.
        const bool released = boss && boss->isCanMove && !boss->isDeath && boss->node().active();
        if (hornPointers_[k]) hornPointers_[k]->updataPointer(released ? &boss->node() : nullptr);
    }
    arrangePointers();
}

// Killing the bars' tweens stops the countdowns without raising the buffs' end events. The feed's
// tween would have hidden the avatars on completion, so the player's is switched off here
// directly.
void BattleHud::onGameOver() {
    feedTween_.kill();
    for (Bar& bar : bars_) bar.tween.kill();
    hideFeed();
    if (GameConfig::curThisGamePlayer) GameConfig::curThisGamePlayer->setActive(false);
}

// Lifts the battleTipsing_ lock that keeps further kills out of the feed, so whoever kills the
// feed's tween must call this, or the feed stays shut. The avatars are only forgotten here; a
// caller that wants them hidden must do so first.
void BattleHud::hideFeed() {
    battleTipsing_ = false;
    feed_->setActive(false);
    feedKiller_ = nullptr;
    feedKilled_ = nullptr;
}

void BattleHud::OnSomeActorVolumeChange(bool isPlayer) {
    if (GameConfig::gameType == MatchType::Survival) return;
    if (isPlayer && GameConfig::gameType == MatchType::Battle) {
        eatNumber_->setText(counted(GameConfig::thisGameEatFoodNumber));
        if (GameConfig::isBossMode) {
            playBossGoldChange();
            // In boss mode the player's own meals do not refresh the ranking; changes of other
            // actors still reach it below.
            return;
        }
    }
    if (RoleManage* roles = RoleManage::Instance()) updateRanking(roles->refreshRanking(true));
}

// Expects the roles in ranking order, leader first. The first three fill the fixed rows; a player
// further down gets the separate own row, so index 4 is shown there as rank 5. Crowns are handed
// out only after crownSecond, while roles below third place are told to drop theirs at any time.
void BattleHud::updateRanking(const std::vector<RoleControl*>& ranked) {
    if (ranked.empty()) return;
    Node* own = node().find("Ranking/RankingPlayer");
    const bool crowns = GameConfig::battleThisGameTime > crownSecond;
    for (size_t i = 0; i < ranked.size(); ++i) {
        RoleControl& role = *ranked[i];
        const int rank = static_cast<int>(i);
        if (i < 3) {
            if (Node* row = node().find(fmt::format("Ranking/Row_{}", i + 1))) showRow(*row, rank, role);
            if (crowns) role.crownShowOrHide(rank, true);
            if (role.isPlayer && own) own->setActive(false);
        } else {
            if (role.isPlayer && own) {
                own->setActive(true);
                showRow(*own, rank, role);
            }
            role.crownShowOrHide(rank, false);
        }
    }
}

void BattleHud::showRow(Node& row, int rank, const RoleControl& role) {
    row.setActive(true);
    row.child<Label>("Rank").setText(std::to_string(rank + 1));
    Label& name = row.child<Label>("Name");
    name.setText(role.getRoleName());
    name.setColor(role.isPlayer ? ownRowColour : Color::white());
    row.child<Label>("Number").setText(counted(role.volume()));
    const int head = role.curUseHeadId;
    // The flag is true only for a rival whose head id is above 1000: 1001 sets it, 1000 does not,
    // and the player never does.
    row.child<Image>("Icon").setPicture(Res::getHeadInfoIcon(head, !role.isPlayer && head > 1000));
}

void BattleHud::OnPlayerKilledRole() {
    const bool harpoons = GameConfig::isPartyHarpoonsModel;
    // In harpoon mode the total is shown as it stands and not raised here.
    if (!harpoons) ++GameConfig::thisGameKillEnemyNumber;
    const int kills = GameConfig::thisGameKillEnemyNumber;
    // A first kill is cheered only when nobody drew first blood before it.
    if (kills > 1 || !GameConfig::isFirstBlood) {
        if (killTips_) killTips_->show(kills);
    }
    // Set after the test above, which needs to know whether first blood had been drawn before this
    // kill.
    if (kills <= 1) GameConfig::isFirstBlood = true;
    killNumber_->setText(counted(kills));
    if (harpoons) return;
    if (GameConfig::gameType == MatchType::Party) {
        if (RoleManage* roles = RoleManage::Instance()) updateRanking(roles->refreshRanking(true));
    } else if (GameConfig::isBossMode) {
        playBossGemChange();
    }
}

void BattleHud::OnPartyScoreChange() {
    if (GameConfig::gameType != MatchType::Party) return;
    // Two kills, one prop and seven meals make (2 + 1) * 10 + 7 = 37.
    const int score = (GameConfig::thisGameKillEnemyNumber + GameConfig::thisGameKillPropNumber) * 10 +
                      GameConfig::thisGameEatFoodNumber;
    eatNumber_->setText(counted(score));
}

Node* BattleHud::avatarOf(const RoleControl& role) const {
    if (role.isPlayer) return GameConfig::curThisGamePlayer.get();
    // Rivals' createId counts from 1, so id 1 is entry 0 of the list; an id outside it yields no
    // avatar.
    const int index = role.createId - 1;
    if (index < 0 || index >= static_cast<int>(GameConfig::curThisGameAis.size())) return nullptr;
    return GameConfig::curThisGameAis[index].get();
}

void BattleHud::placeAvatar(const RoleControl& role, const char* holder) {
    Node* avatar = avatarOf(role);
    // The holder's first letter picks the handle: KillMan is the killer and anything else the
    // victim, so renaming these nodes can break the choice. A missing avatar is stored as null,
    // which clears the handle.
    Handle<Node>& shown = holder[0] == 'K' ? feedKiller_ : feedKilled_;
    shown = avatar;
    if (!avatar) return;
    avatar->setParent(&feed_->child(holder));
    avatar->setLocalPosition(Vec3(0));
    avatar->setActive(true);
}

// Shows one kill at a time: a kill that comes while the feed is sliding is dropped, not queued.
// Kills by or of a horn boss are left out.
void BattleHud::OnKilledRole(RoleControl* killMan, RoleControl* killedMan) {
    if (!killMan || !killedMan || killMan->isHornBoss || killedMan->isHornBoss || battleTipsing_) return;
    battleTipsing_ = true;
    feedTween_.kill();
    // The last slide left the feed at its end position, so it goes back to the start first.
    feed_->setLocalPosition(Vec3(0));
    feed_->child<Label>("Kill").setText(killMan->isPlayer ? std::string(UserData::Manage().Name())
                                                          : killMan->getRoleName());
    feed_->child<Label>("BeKill").setText(killedMan->getRoleName());
    placeAvatar(*killMan, "KillMan");
    placeAvatar(*killedMan, "BeKilled");
    feed_->setActive(true);
    feedTween_ = Tween::localMove(*feed_, Axis::X, feedSlide, feedSeconds).ease(Ease::OutExpo).onComplete([this] {
        // Hidden before hideFeed, which clears these handles.
        for (Handle<Node>* avatar : {&feedKiller_, &feedKilled_}) {
            if (*avatar) (*avatar)->setActive(false);
        }
        hideFeed();
    });
}

// The bar is the buff's clock as well as its picture: its fill runs down in real time and the
// seconds left are derived from it. A renewed buff kills the old countdown first, so the old
// ending cannot cut the new one short. An end event, or one with no time left, zeroes the seconds
// and hides the bar.
void BattleHud::OnBuff(Buff buff, bool isShow, int surplusTime) {
    Bar& bar = bars_[buff];
    const BuffPlace& place = buffPlace(buff);
    bar.tween.kill();
    if (!isShow || surplusTime <= 0) {
        *place.seconds = 0;
        bar.widget->setActive(false);
        return;
    }
    bar.widget->setActive(true);
    // The floor of 1 keeps an unset maximum from dividing by zero.
    bar.fill->setFillAmount(static_cast<float>(surplusTime) / std::max(1, *place.maximum));
    Image* fill = bar.fill.get();
    // With 5 seconds left of 10 the fill starts at 0.5 and falls evenly to 0 in 5 seconds; at 0.25
    // the 2.5 seconds left are stored as 2. On completion the raised event comes back to OnBuff
    // through the subscription in wake, which sets the seconds to 0.
    bar.tween =
        Tween::fill(*fill, 0, static_cast<float>(surplusTime))
            .ease(Ease::Linear)
            .onUpdate([fill, &place] { *place.seconds = static_cast<int>(fill->fillAmount() * *place.maximum); })
            .onComplete([this, buff, &place] {
                bars_[buff].widget->setActive(false);
                place.event->raise(false, *place.seconds, false);
            });
}
