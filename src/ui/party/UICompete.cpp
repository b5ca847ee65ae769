/*
 * Lets the player choose a ticket tier and trades one ticket of it for an enrolment. Opening the
 * window writes the ticket counts and picks bronze, and each tier button goes through choose,
 * which keeps the tier that the enrol button reads later. Enrolling checks the count, saves the
 * enrolment, closes this window, takes the ticket and opens the party lobby.
 */
#include "ui/party/UICompete.h"

#include <fmt/format.h>

#include "engine/canvas/Label.h"
#include "engine/scene/Node.h"
#include "framework/core/MyTools.h"
#include "framework/events/GameEvents.h"
#include "framework/widgets/VeyImageState.h"
#include "framework/windows/WindowManage.h"
#include "game/league/MyPartyLogic.h"
#include "game/record/UserData.h"
#include "ui/party/UIPartyExplain.h"
#include "ui/party/UIPartyShow.h"

REGISTER_COMPONENT(UICompete);

namespace {

// Ordered by tier, so tier 1 (bronze) reads entry 0.
constexpr const char* numbers[] = {"Window/ShowNumber/Bronze/Number", "Window/ShowNumber/Silver/Number",
                                   "Window/ShowNumber/Gold/Number"};
constexpr int tiers = 3;
constexpr Color noTicket = Color::rgb(0xff4b4b);

std::string item(int tier, std::string_view part) {
    return fmt::format("Window/Content/Items/{}/{}", tier, part);
}

}  // namespace

// An unknown tier counts as no tickets, so the check made before enrolling turns it away.
int UICompete::tickets(int tier) {
    const UserData& user = UserData::Manage();
    switch (tier) {
        case bronze: return user.partyBronzeTicket();
        case silver: return user.partySilverTicket();
        case gold: return user.partyGoldTicket();
        default: return 0;
    }
}

// Makes no check of its own, so the caller must already have found at least one ticket.
void UICompete::spendTicket(int tier) {
    UserData& user = UserData::Manage();
    switch (tier) {
        case bronze: return user.setPartyBronzeTicket(user.partyBronzeTicket() - 1);
        case silver: return user.setPartySilverTicket(user.partySilverTicket() - 1);
        case gold: return user.setPartyGoldTicket(user.partyGoldTicket() - 1);
        default: return;
    }
}

void UICompete::init() {
    UIWindow::init();
    onClick(item(bronze, "ClickBtn"), [this] { OnClickBronze(); });
    onClick(item(silver, "ClickBtn"), [this] { OnClickSilver(); });
    onClick(item(gold, "ClickBtn"), [this] { OnClickGold(); });
    onClick("Window/CompeteBtn", [this] { OnClickChoose(); });
    onClick("Window/Title/closeBtn", [this] { OnClickClose(); });
    onClick("Window/Content/RewardDesBtn", [this] { OnClickRewardDes(); });
}

void UICompete::show() {
    if (!isInit()) init();
    UIWindow::show();
    GameEvents::OnShowPartyMoney.raise(false, false);
    for (int tier = 1; tier <= tiers; ++tier) {
        node().child<Label>(numbers[tier - 1]).setText(std::to_string(tickets(tier)));
    }
    choose(bronze);
}

void UICompete::choose(int tier) {
    curChooseType_ = tier;
    const int count = tickets(tier);
    Label& number = node().child<Label>("Window/CompeteBtn/ChooseNumber");
    number.setText(std::to_string(count));
    number.setColor(count <= 0 ? noTicket : Color::white());
    node().child<VeyImageState>("Window/CompeteBtn/ChooseIcon").setStateIndexNoSetNative(tier - 1);
    // Every light is compared with the chosen tier, which turns the old one off in the same pass:
    // tier 2 leaves 1 and 3 dark.
    for (int light = 1; light <= tiers; ++light) node().child(item(light, "Bubble/Select")).setActive(light == tier);
}

void UICompete::OnClickChoose() {
    // A second press lands on a closed window: the ticket is spent once.
    if (!IsShow()) return;
    const int tier = curChooseType_;
    // Leaves before anything is saved or closed, so the player can still pick another tier.
    if (tickets(tier) < 1) return MyTools::sendGaomeTips("ui_Prompt_12");
    MyPartyLogic::savePartyEnrollInformation(tier);
    OnClickClose();
    spendTicket(tier);
    // The lobby reads the enrolled tier as it opens, so the enrolment has to be saved before this.
    if (UIPartyShow* lobby = WindowManage::Instance().getWindow<UIPartyShow>()) lobby->show();
    // Comes after the ticket is taken, so the saved data hold the lower count.
    UserData::Manage().Save();
}

void UICompete::OnClickClose() {
    GameEvents::OnShowPartyMoney.raise(true, false);
    close();
}

void UICompete::OnClickRewardDes() {
    if (UIPartyExplain* table = WindowManage::Instance().getWindow<UIPartyExplain>()) table->Show(false);
}
