/*
 * Walks the rating prompt from star to exit by raising its buttons' clicks, and checks the lit
 * stars, the visible panel and what the player's record keeps. Five stars lead to YellowButton,
 * which records the rating and closes; fewer lead to BuleButton, which swaps the Assess panel for
 * Feedback before the way out. Each way out tested here adds one to `answered` through the
 * callback given to Show.
 */
#include "ui/lobby/UIFeedback.h"

#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/RulesProfile.h"
#include "support/ShippedTexts.h"

namespace {

using namespace testing;

/// The prompt from its template, with a count of the caller's call.
class UIFeedbackTest : public RulesProfile {
protected:
    UIFeedbackTest() {
        GameWindow::requireContext();
        load();
        useShippedTablesAndTexts();
        Node& screen = Node::create("Screen");
        screen.add<Canvas>();
        prompt = &Template::load("UIWindow/UIFeedback")->instantiate(&screen).get<UIFeedback>();
        // The prompt is already open when a test body starts, so `answered` is 0 and the day's
        // mark has been made.
        prompt->Show([this] { ++answered; });
    }
    ~UIFeedbackTest() override { Scene::quit(); }

    void press(std::string_view path) { prompt->child<Button>(path).onClick.raise(); }
    bool shown(std::string_view path) const { return prompt->child(path).active(); }
    std::vector<bool> lit() const {
        std::vector<bool> stars;
        for (const char* name : {"One", "Two", "Three", "Four", "Five"})
            stars.push_back(shown(std::string("Assess/Stars/star") + name + "/bright" + name));
        return stars;
    }
    static void shot(const char* name) {
        // The wait runs even when no picture is wanted, so scene time passes alike with and
        // without GULPMAW_SHOTS.
        Scene::runFor(0.4);
        if (const char* folder = std::getenv("GULPMAW_SHOTS"))
            Renderer::screenshot(std::filesystem::path(folder) / (std::string("feedback-") + name + ".png"));
    }

    UIFeedback* prompt = nullptr;
    int answered = 0;
};

TEST_F(UIFeedbackTest, AFullScoreShowsTheStoreButtonAndFewerStarsTheSendButton) {
    EXPECT_TRUE(user.todayOpenFeedbacked());
    EXPECT_THAT(lit(), Each(false));
    EXPECT_FALSE(shown("Assess/BuleButton"));
    EXPECT_FALSE(shown("Assess/YellowButton"));

    press("Assess/Stars/starFive");
    EXPECT_THAT(lit(), Each(true));
    EXPECT_TRUE(shown("Assess/YellowButton"));
    EXPECT_FALSE(shown("Assess/BuleButton"));
    shot("five");

    // Going down from five to two must darken stars three to five and swap the two buttons, not
    // just add to what is lit.
    press("Assess/Stars/starTwo");
    EXPECT_THAT(lit(), ElementsAre(true, true, false, false, false));
    EXPECT_FALSE(shown("Assess/YellowButton"));
    EXPECT_TRUE(shown("Assess/BuleButton"));

    // Fewer than five: the thank-you panel, then out with the caller's call.
    press("Assess/BuleButton");
    EXPECT_FALSE(shown("Assess"));
    EXPECT_TRUE(shown("Feedback"));
    shot("thanks");
    press("Feedback/FeedbackButton");
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(prompt->IsShow());
    // Leaving by the thank-you panel answers the caller but leaves the rating unrecorded.
    EXPECT_FALSE(user.isFeedbacked());
}

TEST_F(UIFeedbackTest, TheStoreButtonRecordsTheRatingAndEveryWayOutAnswersOnce) {
    press("Assess/Stars/starFive");
    press("Assess/YellowButton");
    EXPECT_TRUE(user.isFeedbacked());
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(prompt->IsShow());

    // Closed without a star: only the day's mark is new.
    user.setIsFeedbacked(false);
    // The same prompt is shown again after a five-star run, so the lit stars and the button choice
    // of that run must not carry over.
    prompt->Show([this] { ++answered; });
    EXPECT_TRUE(shown("Assess"));
    EXPECT_FALSE(shown("Feedback"));
    EXPECT_THAT(lit(), Each(false));
    press("Assess/AssessClose");
    EXPECT_EQ(answered, 2);
    EXPECT_FALSE(user.isFeedbacked());
    EXPECT_FALSE(prompt->IsShow());
}

}  // namespace
