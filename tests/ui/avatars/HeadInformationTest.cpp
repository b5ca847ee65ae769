/*
 * Checks the window where avatars and head frames are chosen, bought or claimed, along with the
 * widget that draws them, the rules that sort and source them, and the reward pop-up. Most tests
 * put the player record into some state, open the window with ShowHead, select an entry by raising
 * the event the window listens to, and then read which button is offered or press it. A press that
 * claims or buys is checked in the record, since it closes the window, and a test that needs the
 * window again has to call ShowHead once more.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/data/rows/DAvatar.h"
#include "framework/data/rows/DFestival.h"
#include "framework/data/rows/DFrame.h"
#include "framework/resources/Res.h"
#include "framework/widgets/ShowHeadFrame.h"
#include "game/record/Entries.h"
#include "game/rules/MyGlobal.h"
#include "ui/avatars/Destinations.h"
#include "ui/avatars/HeadRules.h"
#include "ui/avatars/UIHeadInformation.h"
#include "ui/avatars/UIHeadReward.h"
#include "ui/popups/PopupFixture.h"

namespace {

constexpr int diamondFrame = 6;  // 200 diamonds in the shipped table.
constexpr int hiddenFrame = 9;
constexpr int festivalFrame = 5;
constexpr int roadFrame = 12;
constexpr int passFrame = 13;
// Serves both as the avatar's id and as the id of the fish that unlocks it, so the tests pass it
// to fish and avatar calls alike.
constexpr int fishAvatar = 5;
constexpr const char* info = "Window/Bg/ButtonInformation/";

class HeadInformationTest : public PopupFixture {
protected:
    HeadInformationTest() {
        Destinations::openShop = [this](int panel) { shopPanels.push_back(panel); };
    }
    // The hook captures this, so it is cleared before shopPanels is destroyed.
    ~HeadInformationTest() override { Destinations::openShop = {}; }

    // A star is worth 100 points of segment experience, so 38 stars are stored as 3800.
    void setStars(int stars) { user.setSegmentExp(stars * 100); }
    /// The one part of the information area on show, by its name, or "" for none.
    std::string offerShown() const {
        // Des is left out because it is a hint that can stand beside a button or alone; the tests
        // check it separately.
        for (const char* part : {"InUse", "Choice", "UnlockNotGet", "Locked", "NeedBuy", "Get"})
            if (shown(head, std::string(info) + part)) return part;
        return "";
    }
    void selectFrame(int id) { GameEvents::OnHeadFrameUIChange.raise(user.GetUdHeadFrame(id)); }
    void selectAvatar(int id) { GameEvents::OnHeadInfoUIChange.raise(user.GetUdHeadInfo(id)); }

    UIHeadInformation& head = window<UIHeadInformation>();
    std::vector<int> shopPanels;
};

// An id one past the avatar table's row count stands for a real person. Such a picture goes to
// RealFrameIcon, while HeadInfoIcon and the scale must stay as they were.
TEST_F(HeadInformationTest, ARealPersonSitsInTheRealFrameAndKeepsTheNormalPictureAndScale) {
    ShowHeadFrame& widget = Res::getHeadFramePre(1)->instantiate(canvas).get<ShowHeadFrame>();
    widget.showHeadInfo(fishAvatar, true);
    const Picture* normal = widget.HeadInfoIcon->picture();
    // Hiding leaves the widget at scale 2. Without this step the scale would not tell "kept" from
    // "set to 1", which is what an ordinary avatar does at the end.
    widget.HideHeadInfo();
    EXPECT_EQ(widget.node().localScale(), Vec3(2));
    widget.showHeadInfo(DataManage::count<DAvatar>() + 1, true);
    EXPECT_TRUE(widget.RealFrame->activeSelf());
    EXPECT_FALSE(widget.DefaultFrame->activeSelf());
    EXPECT_EQ(widget.HeadInfoIcon->picture(), normal);
    EXPECT_EQ(widget.node().localScale(), Vec3(2));
    EXPECT_EQ(widget.RealFrameIcon->picture(), Res::getHeadInfoIcon(DataManage::count<DAvatar>() + 1, true));
    widget.showHeadInfo(fishAvatar, true);
    EXPECT_FALSE(widget.RealFrame->activeSelf());
    EXPECT_EQ(widget.node().localScale(), Vec3(1));
}

TEST_F(HeadInformationTest, AFramesGlowHidesWhileALobbyWindowCoversIt) {
    ShowHeadFrame& glowing = Res::getHeadFramePre(passFrame)->instantiate(canvas).get<ShowHeadFrame>();
    ASSERT_TRUE(glowing.isHaveHeadEffect);
    // front() on an empty vector is undefined, so the test has to stop here if there are no
    // effects.
    ASSERT_FALSE(glowing.HeadEffects.empty());
    GameEvents::OnOpenRoad.raise(false);
    EXPECT_FALSE(glowing.HeadEffects.front()->activeSelf());
    GameEvents::OnOpenRoad.raise(true);
    EXPECT_TRUE(glowing.HeadEffects.front()->activeSelf());
}

// A new player already owns entry 1. With frame 12 added the order is 1, 12, then 2 as the first
// unowned one; the avatars give 1, 5, 2 in the same way.
TEST_F(HeadInformationTest, TheListsPutOwnedEntriesFirstInTableOrder) {
    user.SetUdHeadFrame(roadFrame, true, 0, true);
    user.SetUdHeadInfo(fishAvatar, true, 0);
    const std::vector<UDHeadFrame*> frames = HeadRules::sortedFrames();
    ASSERT_EQ(frames.size(), DataManage::count<DFrame>());
    EXPECT_EQ(frames[0]->toDataId, 1);
    EXPECT_EQ(frames[1]->toDataId, roadFrame);
    EXPECT_EQ(frames[2]->toDataId, 2);
    const std::vector<UDHeadInfo*> avatars = HeadRules::sortedAvatars();
    EXPECT_EQ(avatars[0]->toDataId, 1);
    EXPECT_EQ(avatars[1]->toDataId, fishAvatar);
    EXPECT_EQ(avatars[2]->toDataId, 2);
}

TEST_F(HeadInformationTest, EachAvatarStateOffersItsOneButton) {
    user.addFishData(UserData::fishKey(fishAvatar), fishAvatar, true);
    head.ShowHead();
    EXPECT_EQ(offerShown(), "InUse");
    struct Case {
        const char* what;
        std::function<void()> setUp;
        const char* offer;
        bool hint;
    };
    // The cases build on each other and must run in this order: the fish is owned from the start,
    // then its reward becomes claimable, then the avatar itself is owned.
    const Case cases[] = {
        {"reward not reached", [] {}, "UnlockNotGet", true},
        {"reward to claim", [this] { user.setFishRewardIsGet(fishAvatar, 0, "0"); }, "Get", false},
        {"owned", [this] { user.SetUdHeadInfo(fishAvatar, true, 0); }, "Choice", false},
    };
    for (const Case& c : cases) {
        c.setUp();
        selectAvatar(fishAvatar);
        EXPECT_EQ(offerShown(), c.offer) << c.what;
        EXPECT_EQ(shown(head, std::string(info) + "Des"), c.hint) << c.what;
    }
    // No fish 6 was added to the record, so its avatar is locked outright instead of waiting for a
    // reward.
    selectAvatar(fishAvatar + 1);
    EXPECT_EQ(offerShown(), "Locked");
}

TEST_F(HeadInformationTest, EachFrameKindOffersItsOneButtonWithItsHint) {
    // With no festival running, the festival frame offers no button, just its hint. The flag is
    // static, so it is set back to true at the end.
    GameConfig::IsHaveFestival = false;
    head.ShowHead();
    struct Case {
        int frame;
        int stars;
        const char* offer;
    };
    // The road frame turns claimable at exactly 38 stars. Stars are set in each case, zero
    // included, so that none carry over from the one before.
    for (const Case& c : {Case{diamondFrame, 0, "NeedBuy"}, Case{hiddenFrame, 0, ""}, Case{festivalFrame, 0, ""},
                          Case{roadFrame, 37, "UnlockNotGet"}, Case{roadFrame, 38, "Get"}}) {
        setStars(c.stars);
        selectFrame(c.frame);
        EXPECT_EQ(offerShown(), c.offer) << c.frame;
        EXPECT_TRUE(shown(head, std::string(info) + "Des")) << c.frame;
    }
    // Closing step 38 by hand does not give the frame, but it does take the claim away, although
    // the stars still suffice.
    user.setRoadOfEvolution(38, true);
    selectFrame(roadFrame);
    EXPECT_EQ(offerShown(), "UnlockNotGet");
    GameConfig::IsHaveFestival = true;
}

TEST_F(HeadInformationTest, ADiamondFrameOneDiamondShortOpensTheShopAndWithThePriceIsWorn) {
    const int price = DataManage::row<DFrame>(diamondFrame).avatarConsume;
    // With the price at 200, the first round has 199 diamonds and goes to the shop, and the second
    // has 200, buys the frame and ends at 0. The single entry in shopPanels shows that the second
    // round did not open the shop.
    for (int diamonds : {price - 1, price}) {
        user.setDiamonds(diamonds);
        head.ShowHead();
        selectFrame(diamondFrame);
        EXPECT_EQ(head.child<Label>(std::string(info) + "NeedBuy/Btn/Price").text(), std::to_string(price));
        press(head, std::string(info) + "NeedBuy/Btn");
        EXPECT_FALSE(head.IsShow());
    }
    EXPECT_THAT(shopPanels, testing::ElementsAre(4));
    EXPECT_EQ(user.diamonds(), 0);
    EXPECT_TRUE(user.GetUdHeadFrame(diamondFrame).isHave);
    EXPECT_EQ(user.curHeadFrameIcon(), diamondFrame);
}

TEST_F(HeadInformationTest, TheWindowCoversTheLobbyWhileOpenAndGivesItBackOnTheWayOut) {
    std::vector<bool> road;
    GameEvents::OnOpenRoad.subscribe(canvas, [&road](bool open) { road.push_back(open); });
    struct Exit {
        const char* what;
        std::function<void()> setUp;
        std::string button;
    };
    const Exit exits[] = {
        {"close", [] {}, "Window/Bg/Brow/closeBtn"},
        {"buy short of diamonds", [this] { selectFrame(diamondFrame); }, std::string(info) + "NeedBuy/Btn"},
    };
    // The exact lists also catch a signal sent twice: each way out must raise one false on opening
    // and one true on closing.
    for (const Exit& exit : exits) {
        road.clear();
        head.ShowHead();
        EXPECT_THAT(road, testing::ElementsAre(false)) << exit.what;
        exit.setUp();
        press(head, exit.button);
        EXPECT_FALSE(head.IsShow()) << exit.what;
        EXPECT_THAT(road, testing::ElementsAre(false, true)) << exit.what;
    }
    GameEvents::OnOpenRoad.unsubscribe(canvas);
}

TEST_F(HeadInformationTest, GettingAFishAvatarOrAFestivalFrameOwnsAndWearsItAndAFrameCostsItsPoints) {
    user.addFishData(UserData::fishKey(fishAvatar), fishAvatar, true);
    user.setFishRewardIsGet(fishAvatar, 0, "0");
    head.ShowHead();
    selectAvatar(fishAvatar);
    ASSERT_EQ(offerShown(), "Get");
    press(head, std::string(info) + "Get/Btn");
    EXPECT_FALSE(head.IsShow());
    EXPECT_TRUE(user.GetUdHeadInfo(fishAvatar).isHave);
    EXPECT_EQ(user.curHeadInfoIcon(), fishAvatar);
    EXPECT_EQ(user.getFishRewardIsGet(fishAvatar, 0), 1);

    const DFrame& frame = DataManage::row<DFrame>(festivalFrame);
    const int festival = frame.festivalId;
    // What is charged is the festival's use, while the balance is set from the frame's
    // avatarConsume. If these were 300 and 500, the player would start with 550 points and keep
    // 250.
    const int price = DataManage::row<DFestival>(festival).use;
    GameConfig::IsHaveFestival = true;
    user.setCurrentFestivalNumber(frame.avatarConsume + 50);
    // Read beforehand, so the check holds whatever count the record starts with.
    const int bought = user.getBuyNumberForFestival(festival);
    head.ShowHead();
    selectFrame(festivalFrame);
    ASSERT_EQ(offerShown(), "Get");
    press(head, std::string(info) + "Get/Btn");
    EXPECT_TRUE(user.GetUdHeadFrame(festivalFrame).isHave);
    EXPECT_EQ(user.curHeadFrameIcon(), festivalFrame);
    EXPECT_EQ(user.getCurrentFestivalNumber(), frame.avatarConsume + 50 - price);
    EXPECT_EQ(user.getBuyNumberForFestival(festival), bought + 1);
}

TEST(HeadSourcesTest, EachFrameAndAvatarLeadsWhereItIsWon) {
    using Kind = HeadRules::Source::Kind;
    const auto frameTo = [](int isTurn) {
        DFrame row;
        row.isTurn = isTurn;
        const HeadRules::Source source = HeadRules::frameSource(row);
        return std::pair(source.kind, source.value);
    };
    EXPECT_EQ(frameTo(2).first, Kind::Road);
    EXPECT_EQ(frameTo(4), std::pair(Kind::Shop, 0));
    EXPECT_EQ(frameTo(5), std::pair(Kind::Shop, 1));
    EXPECT_EQ(frameTo(7), std::pair(Kind::Shop, 10));
    EXPECT_EQ(frameTo(9), std::pair(Kind::Shop, 3));
    for (int nowhere : {0, 1, 3, 8}) EXPECT_EQ(frameTo(nowhere).first, Kind::Nothing) << nowhere;

    // avatarConsume and avatarId differ on purpose, so the value shows which field was read: type
    // 8 leads to 14, type 5 to 30. With isTurn at 0 the avatar leads nowhere, whatever its type.
    DAvatar skin;
    skin.isTurn = 1;
    skin.getType = 8;
    skin.avatarConsume = 14;
    skin.avatarId = 30;
    EXPECT_EQ(HeadRules::avatarSource(skin).kind, Kind::FishSkin);
    EXPECT_EQ(HeadRules::avatarSource(skin).value, 14);
    DAvatar fish = skin;
    fish.getType = 5;
    EXPECT_EQ(HeadRules::avatarSource(fish).value, 30);
    fish.isTurn = 0;
    EXPECT_EQ(HeadRules::avatarSource(fish).kind, Kind::Nothing);
}

// The red point on the frames tab depends on the road step, so claiming must finish step 38 as
// well as hand over the frame. The window is shown again to draw the tab from the changed record.
TEST_F(HeadInformationTest, GettingTheRoadFrameClosesItsRoadStepAndTheTabsRedPoint) {
    setStars(38);
    head.ShowHead();
    EXPECT_TRUE(shown(head, "Window/Bg/TypeOps/RightBtn/RedPoint"));
    selectFrame(roadFrame);
    press(head, std::string(info) + "Get/Btn");
    EXPECT_TRUE(user.roadOfEvolutionIsFinish(38));
    EXPECT_EQ(user.curHeadFrameIcon(), roadFrame);
    head.ShowHead();
    EXPECT_FALSE(shown(head, "Window/Bg/TypeOps/RightBtn/RedPoint"));
}

TEST_F(HeadInformationTest, APassAvatarWithAMalformedTrackNeverShowsARedPoint) {
    DAvatar pass;
    pass.getType = HeadRules::passAvatar;
    // The season matches the current one, so a false result below comes from the track text and
    // not from the season. A valid track is three numbers split by commas; the bad ones have one,
    // two or four parts, or a part that is no number.
    pass.howPassCheck = user.curPassCheckSeason();
    for (const char* malformed : {"0", "2,1", "2,x,1", "1,1,1,1"}) {
        pass.moreConsume = malformed;
        EXPECT_FALSE(HeadRules::avatarRedPoint(pass)) << malformed;
    }
    pass.moreConsume = "1,0,1";
    // The expected value is worked out from the player's own pass level, so the test does not fix
    // what a new player starts with.
    EXPECT_EQ(HeadRules::avatarRedPoint(pass), user.getLevelForPasscheck(1) >= 1);
}

TEST_F(HeadInformationTest, TheRewardPopUpShowsAFrameAtDoubleSizeOrAnAvatarAndMovesTheQueueOn) {
    UIHeadReward& reward = window<UIHeadReward>();
    reward.ShowHead(roadFrame, false);
    // The next line dereferences the frame, so a missing one must end the test here.
    ASSERT_NE(reward.shownFrame(), nullptr);
    EXPECT_EQ(reward.shownFrame()->node().localScale(), Vec3(2));
    EXPECT_FALSE(shown(reward, "Window/HeadIcon"));
    EXPECT_EQ(reward.child<Label>("Window/HeadName").text(), "New frame!");
    shot("head-reward-frame");
    reward.ShowHead(fishAvatar, true);
    EXPECT_TRUE(shown(reward, "Window/HeadIcon"));
    EXPECT_EQ(reward.child<Label>("Window/HeadName").text(), "New avatar!");
    press(reward, "Window/BtnClose");
    // The second press must not move the queue on again: two presses, one run.
    press(reward, "Window/BtnClose");
    EXPECT_EQ(queueRuns, 1);
}

}  // namespace
