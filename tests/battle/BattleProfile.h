/*
 * Puts the global state of a running battle in place so that role code can be tested without
 * loading a map. The constructor resets the match flags and caches small tables, after which a
 * test makes its roles through makePlayer and makeBot. Neither registers the role as the
 * controlled player or in the list of bots; tests that need this do it themselves.
 */
#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "battle/roles/EnemyBase.h"
#include "battle/roles/PlayerBase.h"
#include "battle/roles/RoleManage.h"
#include "engine/core/Random.h"
#include "engine/physics/Trigger.h"
#include "framework/data/DataManage.h"
#include "framework/data/rows/DAction.h"
#include "framework/data/rows/DAniSpeed.h"
#include "framework/data/rows/DBattle.h"
#include "framework/data/rows/DBehavior.h"
#include "framework/data/rows/DHarpoonBattle.h"
#include "framework/data/rows/DRole.h"
#include "game/GameConfig.h"
#include "game/rules/MyGlobal.h"
#include "support/RecordProfile.h"
#include "support/RecordingScreens.h"

/// A running battle after the player's first match, with three battle levels (needing 10, 20 and 30 experience, 100,
/// 120 and 140 life) and roles made on the spot: the player's fish and bots on their own nodes, without models.
class BattleProfile : public RecordProfile {
protected:
    // These settings are static and survive from one test to the next, so each one a battle
    // changes is set again here. The tables are cached before any role can be made.
    BattleProfile() {
        user.Init();
        user.setPlayGameNumber(5);
        Random::seed(7);
        cacheBattleTables();
        GameConfig::gameType = MatchType::Battle;
        GameConfig::isBossMode = false;
        GameConfig::isPartyHarpoonsModel = false;
        GameConfig::isCanEvolutionLoad = false;
        GameConfig::GameOngoing = true;
        GameConfig::OnGameOver = false;
        GameConfig::battleThisGameTime = 0;
        GameConfig::recoveryTime = 0;
        // One cap for all three buffs: three seconds of any of them are 3/8 of its bar.
        GameConfig::playerInvincibleTimeMaxTime = GameConfig::playerAccelerateMaxTime =
            GameConfig::playerMagnetMaxTime = 8;
        MyGlobal::evolutionCount = 0;
        MyGlobal::evolutionEatNumber = 0;
    }

    /// A party harpoon match with one harpoon level: cruising at 5, sprinting at 12.
    static void startHarpoonMatch() {
        std::vector<DHarpoonBattle> rows(1);
        rows[0].id = 1;
        rows[0].battlespeed = 5;
        rows[0].sprintspeed = 12;
        rows[0].fishscale = 1;
        DataManage::Instance().cacheTable("DHarpoonBattle", rows);
        // Replaces the Battle type that the constructor set, so call this after construction and
        // before making the roles that should see a harpoon match.
        GameConfig::gameType = MatchType::Party;
        GameConfig::isPartyHarpoonsModel = true;
    }

    // Fields not named here keep their defaults, so a test that depends on another column must
    // cache its own table.
    static void cacheBattleTables() {
        DataManage& data = DataManage::Instance();
        std::vector<DBattle> levels(3);
        for (int i = 0; i < 3; ++i) {
            levels[i].id = i + 1;
            levels[i].maxBlood = 100 + 20 * i;
            levels[i].attack = 10 + i;
            levels[i].needExp = 10 * (i + 1);
            levels[i].battlespeed = 6;
            levels[i].attackInterval = 0.6f;
            levels[i].dieExp = 7;
            levels[i].meat = 14;
            levels[i].scale = 1;
            levels[i].scaleAni = "10,12,9,11,10,10,10";
        }
        data.cacheTable("DBattle", levels);
        std::vector<DRole> fish(10);
        // Ids count from 1 while the vector counts from 0. Both ten-row tables cover the same ids.
        for (int i = 0; i < 10; ++i) fish[i].id = i + 1;
        data.cacheTable("DRole", fish);
        std::vector<DAniSpeed> speeds(10);
        for (int i = 0; i < 10; ++i) speeds[i].id = i + 1;
        data.cacheTable("DAniSpeed", speeds);
    }

    PlayerBase& makePlayer() {
        PlayerBase& player = Node::create("Player").add<PlayerBase>();
        // Set before InitControl, so that the set-up already knows this role is the player's.
        player.isPlayer = true;
        player.InitControl(nullptr);
        return player;
    }

    EnemyBase& makeBot(int createId, Vec3 at) {
        EnemyBase& bot = Node::create("Bot").add<EnemyBase>();
        // The id goes in before InitControl and the position after it, so the place asked for is
        // the one that stays.
        bot.createId = createId;
        bot.InitControl(nullptr);
        bot.node().setPosition(at);
        return bot;
    }

    RecordingScreens screens;
};
