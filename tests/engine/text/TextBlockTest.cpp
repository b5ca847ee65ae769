/*
 * Lays out short texts with TextBlock and checks the lines, widths, glyphs and carets that come
 * back, then checks the faces and distance fields beneath them. Text goes in through setText,
 * which reads colour tags when asked, and arrange then fits it to a Frame; only after that are
 * lines, glyphs and sizes read. Glyphs carry the byte they came from in the source, tags included,
 * which lets the tests map a line back to its text. The results rest on the metrics of the real
 * fonts, so most checks are bounds or ratios rather than exact widths.
 */
#include <gmock/gmock.h>

#include "engine/text/Font.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextBlock.h"

namespace {

using testing::Each;
using testing::Le;

TextBlock laidOut(std::string_view text, TextBlock::Frame frame, bool rich = true) {
    TextBlock block;
    block.setText(text, rich);
    block.arrange(frame);
    return block;
}

/// The shown text of each line, read back from where its glyphs came from.
std::vector<std::string> lineTexts(const TextBlock& block, std::string_view source) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < block.lines().size(); ++i) {
        const TextBlock::Line& line = block.lines()[i];
        if (line.firstGlyph == line.endGlyph) {
            texts.emplace_back();
            continue;
        }
        // A line's text runs from the byte of its first glyph to the byte of the next line's first
        // glyph. Whatever lies between, such as the space at which a line wrapped, is therefore
        // counted to the line before.
        const size_t from = block.glyphs()[line.firstGlyph].byte;
        const bool last = i + 1 == block.lines().size();
        const size_t to = last ? source.size() : block.glyphs()[block.lines()[i + 1].firstGlyph].byte;
        texts.emplace_back(source.substr(from, to - from));
    }
    return texts;
}

std::vector<float> lineWidths(const TextBlock& block) {
    std::vector<float> widths;
    for (const TextBlock::Line& line : block.lines()) widths.push_back(line.width);
    return widths;
}

}  // namespace

TEST(TextBlock, WrapsAtSpacesInsideTheWidth) {
    const std::string text = "The quick fish swallows the little shrimp whole";
    // Shrinking is on unless a frame turns it off, so it is off here to keep the size at 40 and
    // force the text to wrap.
    const TextBlock block = laidOut(text, {.fontSize = 40, .limit = {300, 0}, .shrink = false});
    EXPECT_GT(block.lines().size(), 2u);
    EXPECT_THAT(lineWidths(block), Each(Le(300.f)));
    EXPECT_LE(block.size().x, 300);
    EXPECT_FLOAT_EQ(block.fontSize(), 40);

    // Every line is whole words, and together they are the text.
    std::string joined;
    for (const std::string& line : lineTexts(block, text)) {
        EXPECT_NE(line.front(), ' ') << line;
        joined += line;
    }
    EXPECT_EQ(joined, text);

    // Without a width, or without wrapping, it is one line as wide as the text.
    const float oneLine = laidOut(text, {.fontSize = 40, .limit = {0, 0}}).size().x;
    EXPECT_GT(oneLine, 600);
    // A zero in the limit means no limit on that axis: with only a height of 200 nothing makes the
    // text wrap.
    EXPECT_EQ(laidOut(text, {.fontSize = 40, .limit = {0, 200}}).lines().size(), 1u);
    EXPECT_EQ(laidOut(text, {.fontSize = 40, .limit = {300, 0}, .wrap = false, .shrink = false}).lines().size(), 1u);
}

TEST(TextBlock, NewlinesBreakAndAWordTooLongIsSplitOnlyWhenNotShrinking) {
    // The pair \r\n counts as one break and is shown as a single \n. The empty line between the
    // last two breaks counts as well, which makes four lines.
    const TextBlock lines = laidOut("one\r\ntwo\n\nfour", {.limit = {0, 0}});
    EXPECT_EQ(lines.lines().size(), 4u);
    EXPECT_EQ(lines.shown(), "one\ntwo\n\nfour");

    const std::string word = "Unbelievablyhungry";
    // With the size fixed, a word wider than the 150 allowed can only be cut inside.
    const TextBlock split = laidOut(word, {.fontSize = 40, .limit = {150, 0}, .shrink = false});
    EXPECT_GT(split.lines().size(), 1u);
    EXPECT_THAT(lineWidths(split), Each(Le(150.f)));

    // The same frame with shrinking left on keeps the word whole and gives up font size instead.
    const TextBlock shrunk = laidOut(word, {.fontSize = 40, .limit = {150, 0}});
    EXPECT_EQ(shrunk.lines().size(), 1u);
    EXPECT_LE(shrunk.size().x, 150);
    EXPECT_LT(shrunk.fontSize(), 40);
}

TEST(TextBlock, SpacingsAreSharesOfTheFontSize) {
    // The spacings are multiplied by the font size: 0.1 of 50 adds 5 at each gap, 35 in all, and
    // 0.5 of 50 adds 25 at the one space.
    const float plain = laidOut("hush now", {.fontSize = 50, .limit = {0, 0}}).size().x;
    // Seven gaps between seven letters and a space, none after the last; and one space.
    EXPECT_NEAR(laidOut("hush now", {.fontSize = 50, .limit = {0, 0}, .characterSpacing = 0.1f}).size().x,
                plain + 7 * 5, 0.01f);
    EXPECT_NEAR(laidOut("hush now", {.fontSize = 50, .limit = {0, 0}, .wordSpacing = 0.5f}).size().x, plain + 25,
                0.01f);
    const float oneLine = laidOut("fish", {.fontSize = 50, .limit = {0, 0}}).size().y;
    // Line spacing scales the height of both lines, the first included: 2 lines times 1.5 is three
    // plain line heights.
    EXPECT_NEAR(laidOut("fish\neat", {.fontSize = 50, .limit = {0, 0}, .lineSpacing = 1.5f}).size().y, oneLine * 3,
                0.01f);
}

TEST(TextBlock, ParagraphSpacingOpensOnlyAfterALineBreakOfTheText) {
    const TextBlock::Frame plain{.fontSize = 50, .limit = {0, 0}};
    TextBlock::Frame spaced = plain;
    spaced.paragraphSpacing = 0.5f;
    const TextBlock before = laidOut("fish\neat\nmore", plain);
    const TextBlock after = laidOut("fish\neat\nmore", spaced);
    // Half of 50 is 25, added once for each of the two breaks and not after the last line.
    EXPECT_NEAR(after.size().y, before.size().y + 2 * 25, 0.01f);
    // Baselines grow upwards, so a line that moves down has a smaller one. The second line has one
    // gap above it, the third has two.
    EXPECT_NEAR(after.lines()[1].baseline, before.lines()[1].baseline - 25, 0.01f);
    EXPECT_NEAR(after.lines()[2].baseline, before.lines()[2].baseline - 50, 0.01f);

    // Lines that wrap belong to one paragraph.
    const std::string words = "The quick fish swallows the little shrimp whole";
    TextBlock::Frame narrow{.fontSize = 40, .limit = {300, 0}, .shrink = false};
    const float wrapped = laidOut(words, narrow).size().y;
    narrow.paragraphSpacing = 0.5f;
    // This text has no line break of its own, so the spacing must leave the wrapped height as it
    // was.
    EXPECT_FLOAT_EQ(laidOut(words, narrow).size().y, wrapped);
}

TEST(TextBlock, BrokenUtf8StillShowsWhatCanBeRead) {
    // The byte ff never occurs in UTF-8, c3 lacks its second byte, and e4 b8 is a three-byte
    // character cut short at the end of the text. That leaves a, b, the space, c and d, hence at
    // least five glyphs.
    const TextBlock block = laidOut("ab\xff\xc3 cd\xe4\xb8", {.fontSize = 40, .limit = {0, 0}});
    EXPECT_EQ(block.lines().size(), 1u);
    EXPECT_GE(block.glyphs().size(), 5u);
    EXPECT_GT(block.size().x, 80);
}

TEST(TextBlock, ShrinksJustEnoughToFitTheRectangle) {
    struct Case {
        std::string text;
        Vec2 limit;
        bool wrap;
    };
    // The cases are limited in both directions, by width alone, by height alone, and in both
    // directions with Chinese text that has no spaces to wrap at.
    const std::vector<Case> cases{
        {"Collect your reward before the tide goes out", {400, 100}, true},
        {"Collect your reward before the tide goes out", {400, 0}, false},
        {"Collect", {0, 30}, false},
        {"你的鱼今天吃掉了三十七条小鱼，真厉害！", {300, 120}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TextBlock::Frame frame{.fontSize = 60, .limit = c.limit, .wrap = c.wrap};
        const TextBlock block = laidOut(c.text, frame);
        EXPECT_TRUE(block.fits());
        EXPECT_LT(block.fontSize(), 60);
        // Takes the limit where it is above zero and a huge number elsewhere, so {0, 30} becomes
        // {1e6, 30} and an unlimited axis passes the checks below.
        const Vec2 room = glm::mix(Vec2(1e6f), c.limit, glm::greaterThan(c.limit, Vec2(0)));
        EXPECT_LE(block.size().x, room.x);
        EXPECT_LE(block.size().y, room.y);
        // Not much smaller than it had to be.
        TextBlock::Frame larger = frame;
        // A size 3% larger has to overflow, so the search must end within 3% of the largest size
        // that fits. Shrinking is off for this trial, or the block would just shrink again and
        // fit.
        larger.fontSize = block.fontSize() * 1.03f;
        larger.shrink = false;
        TextBlock bigger;
        bigger.setText(c.text, true);
        bigger.arrange(larger);
        EXPECT_FALSE(bigger.fits());
    }
    // Text that already fits keeps the size it was given; it is never enlarged to fill the frame.
    EXPECT_FLOAT_EQ(laidOut("Go", {.fontSize = 60, .limit = {400, 100}}).fontSize(), 60);
}

TEST(TextBlock, BreaksBetweenCjkCharactersButNeverBeforeClosingPunctuation) {
    // Four characters fit a line; the fifth is a comma, which may not start one, so the fourth goes down with it, and
    // the full stop at the end takes the character before it along too.
    const std::string text = "一二三四，五六。";
    // Chinese characters are as wide as the font size: four take 160 of the 170, while a fifth
    // would need 200.
    const TextBlock block = laidOut(text, {.fontSize = 40, .limit = {170, 0}, .shrink = false});
    EXPECT_THAT(lineTexts(block, text), testing::ElementsAre("一二三", "四，五", "六。"));
    EXPECT_THAT(lineWidths(block), Each(Le(170.f)));

    // Neither text has spaces, so any wrapping shows that breaks are allowed between kana and
    // between Hangul syllables.
    for (const std::string japaneseOrKorean :
         {"きょうはうみでさかなをたくさんたべました。", "오늘은바다에서물고기를많이먹었어요"}) {
        const TextBlock wrapped = laidOut(japaneseOrKorean, {.fontSize = 40, .limit = {200, 0}, .shrink = false});
        EXPECT_GT(wrapped.lines().size(), 2u) << japaneseOrKorean;
        EXPECT_THAT(lineWidths(wrapped), Each(Le(200.f))) << japaneseOrKorean;
        for (const std::string& line : lineTexts(wrapped, japaneseOrKorean)) {
            EXPECT_FALSE(line.starts_with("。")) << japaneseOrKorean;
            // Small kana are held back from the start of a line just as the full stop is.
            EXPECT_FALSE(line.starts_with("ょ")) << japaneseOrKorean;
        }
    }
}

TEST(TextBlock, ShapesVietnameseDiacriticsIntoOneClusterALetter) {
    // The same words with precomposed letters and with combining marks stacked on plain ones.
    const std::string composed = "Tiếng Việt có dấu";
    const std::string decomposed = "Tie\u0302\u0301ng Vie\u0323\u0302t co\u0301 da\u0302\u0301u";
    // Fourteen letters and three spaces; a letter counts once however many marks are stacked on
    // it.
    const size_t letters = 17;
    for (const std::string& text : {composed, decomposed}) {
        TextBlock block;
        block.setText(text, false);
        EXPECT_EQ(block.clusterCount(), letters) << text;
        block.arrange({.fontSize = 40});
        for (const TextBlock::Glyph& glyph : block.glyphs()) {
            // Glyph 0 is what a font gives for a character it lacks.
            EXPECT_NE(glyph.id, 0u) << "a letter is missing from the font";
            // Both spellings must come from the primary font alone, without letters borrowed from
            // the fallback.
            EXPECT_EQ(glyph.font, &Fonts::primary());
        }
    }
    const TextBlock a = laidOut(composed, {.fontSize = 40});
    const TextBlock b = laidOut(decomposed, {.fontSize = 40});
    EXPECT_NEAR(a.size().x, b.size().x, a.size().x * 0.02f);

    // Where the marks stay separate glyphs, they stand over their letter rather than beside it.
    for (size_t i = 1; i < b.glyphs().size(); ++i) {
        const TextBlock::Glyph& glyph = b.glyphs()[i];
        // Glyphs of one cluster share the byte where it starts, so a differing byte means a new
        // letter and not a mark.
        if (glyph.byte != b.glyphs()[i - 1].byte) continue;
        // The pen may move by at most 0.7 of the font size, 28 here, between the glyphs of one
        // letter.
        EXPECT_NEAR(glyph.pen.x, b.glyphs()[i - 1].pen.x, 40 * 0.7f);
        EXPECT_NE(glyph.pen.y, b.lines()[0].baseline);
    }
}

TEST(TextBlock, ColourTagsColourTheirLettersAndBrokenOnesShowAsWritten) {
    const std::string text = "a<color=#ff0000>bc</color>d";
    const TextBlock block = laidOut(text, {.limit = {0, 0}});
    EXPECT_EQ(block.shown(), "abcd");
    ASSERT_EQ(block.glyphs().size(), 4u);
    const std::vector<std::optional<Color>> colors{std::nullopt, Color::red(), Color::red(), std::nullopt};
    // The opening tag fills bytes 1 to 15 and the closing one 18 to 25, so b, c and d stand at 16,
    // 17 and 26.
    const std::vector<size_t> bytes{0, 16, 17, 26};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(block.glyphs()[i].color, colors[i]) << i;
        EXPECT_EQ(block.glyphs()[i].byte, bytes[i]) << i;
    }

    const std::string nested = "<color=#00ff00>x<color=#0000ff>y</color>z</color>";
    const TextBlock inner = laidOut(nested, {.limit = {0, 0}});
    EXPECT_EQ(inner.shown(), "xyz");
    // A closing tag ends only the innermost colour: y is blue, and z after it is green again.
    EXPECT_EQ(inner.glyphs()[1].color, Color::rgb(0x0000ff));
    EXPECT_EQ(inner.glyphs()[2].color, Color::rgb(0x00ff00));

    // In turn: digits that are not hexadecimal, a tag never closed by its bracket, an end without
    // a start, and a misspelt name. Each must look just as it does with tags switched off.
    for (const std::string broken : {"<color=#zz>x", "<color=#ff0000 x", "x</color>", "<colour=#ff0000>x"}) {
        const TextBlock shown = laidOut(broken, {.limit = {0, 0}});
        EXPECT_EQ(shown.shown(), broken);
        EXPECT_FLOAT_EQ(shown.size().x, laidOut(broken, {.limit = {0, 0}}, false).size().x);
        for (const TextBlock::Glyph& glyph : shown.glyphs()) EXPECT_EQ(glyph.color, std::nullopt) << broken;
    }
    EXPECT_EQ(laidOut(text, {.limit = {0, 0}}, false).shown(), text);
}

TEST(TextBlock, TheCaretStandsBetweenLetters) {
    const std::string text = "Hi <color=#ff0000>you</color>";
    const TextBlock block = laidOut(text, {.fontSize = 40, .limit = {0, 0}});
    EXPECT_FLOAT_EQ(block.caret(0).first, 0);
    // The end of the source lies after the closing tag, yet the caret there stands at the right
    // edge of the last letter.
    EXPECT_FLOAT_EQ(block.caret(text.size()).first, block.size().x);
    // Inside a tag it stands where the letter after it does.
    EXPECT_FLOAT_EQ(block.caret(5).first, block.caret(18).first);
    float previous = -1;
    // The opening tag fills bytes 3 to 17, so the letters start at 0, 1, 2, 18, 19 and 20, and
    // each must stand further right than the one before.
    for (const size_t byte : {0, 1, 2, 18, 19, 20}) {
        EXPECT_GT(block.caret(byte).first, previous) << byte;
        previous = block.caret(byte).first;
    }
}

TEST(Fonts, TheLocalePicksTheRegionalShapesOfChineseCharacters) {
    const std::vector<std::pair<std::string, std::string>> faces{
        {"zh_CN", "Noto Sans CJK SC"}, {"zh_TW", "Noto Sans CJK TC"}, {"ja", "Noto Sans CJK JP"},
        {"ko", "Noto Sans CJK KR"},    {"en", "Noto Sans CJK SC"},
    };
    std::map<std::string, unsigned> boneGlyphs;
    for (const auto& [locale, family] : faces) {
        // The locale is shared by the whole process and must be set before the text is shaped,
        // since it decides which face the fallback is.
        Fonts::setLocale(locale);
        EXPECT_EQ(Fonts::fallback().familyName(), family);
        TextBlock bone;
        bone.setText("骨", false);
        bone.arrange({.limit = {0, 0}});
        ASSERT_EQ(bone.glyphs().size(), 1u);
        EXPECT_EQ(bone.glyphs()[0].font, &Fonts::fallback());
        boneGlyphs[locale] = bone.glyphs()[0].id;
    }
    // This character is drawn differently in mainland China, Taiwan and Japan.
    EXPECT_NE(boneGlyphs["zh_CN"], boneGlyphs["zh_TW"]);
    EXPECT_NE(boneGlyphs["zh_CN"], boneGlyphs["ja"]);
    // English has no regional shapes of its own and takes the simplified Chinese face.
    EXPECT_EQ(boneGlyphs["zh_CN"], boneGlyphs["en"]);
}

TEST(Fonts, ADistanceFieldIsHalfOnTheOutline) {
    const Font& font = Fonts::primary();
    // The letter l: a bar, so along its middle row the field rises to a peak inside and falls to nothing outside.
    const std::optional<Font::Field> field = font.field(font.shape("l", 0, 1, "en").at(0).glyph);
    ASSERT_TRUE(field);
    const int row = field->size.y / 2;
    std::vector<int> values;
    values.reserve(field->size.x);
    for (int x = 0; x < field->size.x; ++x) values.push_back(field->pixels[row * field->size.x + x]);
    // The field reaches far enough past the outline to fall to zero at both ends of the row.
    // Crossings of the edge value therefore come in pairs, and a single bar gives exactly one
    // pair.
    EXPECT_EQ(values.front(), 0);
    EXPECT_EQ(values.back(), 0);
    EXPECT_GT(*std::ranges::max_element(values), 150);
    // Twice crossing the edge value, once on each side of the bar.
    int crossings = 0;
    for (size_t x = 1; x < values.size(); ++x) crossings += (values[x - 1] < 128) != (values[x] < 128);
    EXPECT_EQ(crossings, 2);
    // A space has no outline, so there is no field to return.
    EXPECT_FALSE(font.field(font.shape(" ", 0, 1, "en").at(0).glyph));
}
