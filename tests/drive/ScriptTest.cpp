/*
 * Checks how a drive script is cut into words and commands: split() handles one line's quotes,
 * escapes and comments, while read() walks a stream and keeps line numbers for later messages.
 */
#include "drive/Script.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/core/Fault.h"

namespace {

using testing::ElementsAre;

TEST(Script, QuotesHoldSpacesAndAHashOnlyStartsACommentAtAWordsStart) {
    EXPECT_THAT(Script::split("  tap   UIMain/Group/FightBtn  "), ElementsAre("tap", "UIMain/Group/FightBtn"));
    EXPECT_THAT(Script::split(R"(expect Title/Text text "Play again" # the end)"),
                ElementsAre("expect", "Title/Text", "text", "Play again"));
    // The first hash is inside a word and stays; the second begins a word and drops the rest.
    EXPECT_THAT(Script::split("tap List/#2 #first row"), ElementsAre("tap", "List/#2"));
    EXPECT_THAT(Script::split(R"(type "say \"hi\" \\ # not a comment")"),
                ElementsAre("type", R"(say "hi" \ # not a comment)"));
    // Empty quotes still make a word, and quotes may open in the middle of one.
    EXPECT_THAT(Script::split(R"(type "" name="A b")"), ElementsAre("type", "", "name=A b"));
    EXPECT_THAT(Script::split("   # only a comment"), ElementsAre());
}

TEST(Script, CommandsKeepTheirLinesAndAnUnclosedQuoteNamesItsLine) {
    std::istringstream good("# a journey\n\nwait 1\r\n  tap \"Close Btn\"\n");
    const Script script = Script::read(good, "journey.drive");
    ASSERT_EQ(script.commands().size(), 2u);
    EXPECT_EQ(script.commands()[0].line, 3);
    EXPECT_THAT(script.commands()[0].words, ElementsAre("wait", "1"));
    EXPECT_EQ(script.commands()[1].line, 4);
    // The text loses its indent but keeps its quotes, unlike the words.
    EXPECT_EQ(script.commands()[1].text, "tap \"Close Btn\"");

    std::istringstream bad("wait 1\nexpect X text \"open\n");
    EXPECT_THAT([&] { Script::read(bad, "journey.drive"); },
                testing::ThrowsMessage<Fault>(testing::HasSubstr("journey.drive:2:")));
}

}  // namespace
