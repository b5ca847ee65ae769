/*
 * Bakes small picture sheets into pages and reads single pixels back through the index, so that
 * placement, colour and index are tested together. Sheets are written into folders A, B and C,
 * whose pictures may refer to one another. The tests cover page filling, copies that follow their
 * original, and errors that name the right line.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "bake/Bake.h"
#include "bake/pictures/Bitmap.h"
#include "support/TempFolder.h"

namespace bake::pictures {
namespace {

using Pixel = Bitmap::Pixel;
using testing::ElementsAre;
using testing::IsEmpty;

class PictureTest : public testing::Test {
protected:
    void sheet(const std::string& folder, const std::string& pictures) {
        writeFile(project / "content/pictures" / folder / "all.xml",
                  "<pictures width='16' height='16' data-density='1'>\n" + pictures + "</pictures>");
    }

    Bake::Result run() { return Bake(project.path(), project / "build").runOnly(StageOrder::Pictures); }

    /// Looks a pixel up the way the game does: through the index.
    Pixel pixel(const std::string& path, int x, int y) {
        const auto folder = project / "build/resources/Pictures";
        const std::string index = readFile(folder / "index.tsv");
        // The tab in the search text ends the name, so that A/1 does not match A/10. What remains
        // starts at that tab, and the stream skips it before reading the page and the corner.
        std::istringstream line(index.substr(index.find(path + "\t") + path.size()));
        std::string page;
        int left = 0, top = 0;
        line >> page >> left >> top;
        // Coordinates count from the picture's corner on the page, so negative ones reach into the
        // padding around it.
        return Bitmap::fromPng({folder / (page + ".png"), {}, {}}).at(left + x, top + y);
    }

    TempFolder project;
};

TEST_F(PictureTest, PagesHoldStraightAlphaWithColourBledIntoTheClearPartsAndThePadding) {
    sheet("A", "<picture name='half'><rect width='8' height='16' fill='#f00' opacity='.5'/></picture>");
    ASSERT_THAT(run().errors, IsEmpty());
    // Half opacity gives alpha 128 while red stays at 255; with premultiplied colour red would be
    // about 128 too. The other two pixels lie in the padding and in the undrawn right half, where
    // red must continue so that filtering at an edge does not mix in another colour.
    EXPECT_EQ(pixel("A/half", 0, 0), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(pixel("A/half", -4, -4), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(pixel("A/half", 15, 8), (Pixel{255, 0, 0, 0}));
}

TEST_F(PictureTest, AFolderTooBigForOnePageSpillsOverWithoutOverlaps) {
    constexpr int count = 20;
    std::string pictures;
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i);
        // Picture i is 290 - i high and has i as its red value, so sizes differ and each picture
        // can be told by its colour.
        pictures += fmt::format(
            "<picture name='{}' width='290' height='{}'><rect width='290' height='290' "
            "fill='rgb({},0,0)'/></picture>",
            id, 290 - i, id);
    }
    sheet("A", pictures);
    ASSERT_THAT(run().errors, IsEmpty());
    EXPECT_TRUE(std::filesystem::exists(project / "build/resources/Pictures/A@2.png"));
    // Looks at each picture's last pixel, at the bottom right: for picture 3 that is (289, 286). A
    // neighbour placed too close would have painted over it.
    for (int i = 0; i < count; ++i) EXPECT_EQ(pixel("A/" + std::to_string(i), 289, 289 - i)[0], i);
}

TEST_F(PictureTest, VariantsAndEmbeddedCopiesKeepTheirOwnColoursAndFollowTheOriginal) {
    // The gradient's id is the same in the original and in its recoloured variant, so embedding
    // both in one picture would mix their colours if the ids were not kept apart.
    const auto original = [this](const std::string& width) {
        sheet("A",
              "<picture name='_box'><linearGradient id='g'><stop stop-color='red'/></linearGradient><rect width='" +
                  width + "' height='16' fill='url(#g)'/></picture>");
    };
    original("16");
    sheet("B",
          "<picture name='blue' like='A/_box' swap='red:blue'/><picture name='both'>"
          "<use href='picture:A/_box' width='8'/><use href='picture:B/blue' x='8' width='8'/></picture>");
    sheet("C", "<picture name='alias' like='B/blue'/><picture name='other'/>");
    ASSERT_THAT(run().errors, IsEmpty());
    EXPECT_EQ(pixel("B/both", 4, 8), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixel("B/both", 12, 8), (Pixel{0, 0, 255, 255}));

    EXPECT_EQ(pixel("C/alias", 12, 8), (Pixel{0, 0, 255, 255}));

    original("8");
    // The narrower box changes B, which draws it. C only has an alias of B/blue, and its page is
    // not among the two jobs.
    EXPECT_EQ(run().jobsRun, 2) << "the page of B and the index";
    // With the box 8 wide, x = 12 lies beyond it and has become clear.
    EXPECT_EQ(pixel("B/blue", 12, 8)[3], 0);
}

TEST_F(PictureTest, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"<picture name='a' like='A/b'/>", "there is no picture \"A/b\""},
        {"<picture name='a'><use href='picture:A/a'/></picture>", "contains itself"},
        {"<picture name='a'/><picture name='a'/>", "already drawn"},
        {"<picture name='a' data-slice='9,0,9,0'/>", "overlap"},
        {"<picture name='a' width='wide'/>", "\"width\" must be"},
        {"<picture name='a'><g></picture>\n\n", "mismatch"},
    };
    for (const auto& [picture, reason] : cases) {
        sheet("A", picture);
        EXPECT_THAT(run().errors, ElementsAre(testing::AllOf(testing::StartsWith("content/pictures/A/all.xml:2: "),
                                                             testing::HasSubstr(reason))));
    }
}

TEST_F(PictureTest, ASheetThatCannotBeReadIsNotBuriedUnderTheReferencesIntoIt) {
    sheet("A", "<picture name='star'><rect <</picture>");
    sheet("B",
          "<picture name='like' like='A/star'/><picture name='uses'><use href='picture:A/star'/></picture>\n"
          "<picture name='second' like='B/like'/><picture name='lost' like='C/gone'/>");
    // Three pictures of B depend on the broken star, one of them only by way of B/like, and none
    // is reported. The reference to C/gone is a mistake of its own, on the sheet's third line.
    EXPECT_THAT(run().errors, testing::UnorderedElementsAre(testing::StartsWith("content/pictures/A/all.xml:2: "),
                                                            "content/pictures/B/all.xml:3: there is no picture "
                                                            "\"C/gone\""));
}

}  // namespace
}  // namespace bake::pictures
