/*
 * Bakes one tab-separated text file and checks the packed bytes or the single error that comes
 * back. A row holds a key and eleven texts, and row() builds one whose last text can differ from
 * the others.
 */
#include <gmock/gmock.h>

#include "bake/Bake.h"
#include "support/TempFolder.h"

namespace bake {
namespace {

using namespace std::string_literals;

/// A row whose first ten texts are the same.
std::string row(const std::string& key, const std::string& text, const std::string& vietnamese) {
    std::string line = key;
    for (int column = 0; column < 10; ++column) line += "\t" + text;
    // The line ends in a carriage return and line feed, which must not reach the packed text: the
    // packing test expects "{{" to be its last two bytes.
    return line + "\t" + vietnamese + "\r\n";
}

class TextStageTest : public testing::Test {
protected:
    std::vector<std::string> bake(const std::string& rows) {
        writeFile(project / "content/text/sea.tsv", "# The sea.\n" + rows);
        return Bake(project.path(), project / "build").runOnly(StageOrder::Texts).errors;
    }

    TempFolder project;
};

TEST_F(TextStageTest, PacksEachStringBehindItsLength) {
    ASSERT_THAT(bake(row("k", "a", "{{")), testing::IsEmpty());
    // Each string follows its length in four bytes, lowest first. The s suffix keeps the zero
    // bytes, at which a plain literal would end. The pair "{{" is packed as it stands, with length
    // 2.
    std::string packed = "\1\0\0\0\1\0\0\0k"s;
    for (int column = 0; column < 10; ++column) packed += "\1\0\0\0a"s;
    EXPECT_EQ(readFile(project / "build/resources/Data.bytes"), packed + "\2\0\0\0{{"s);
}

TEST_F(TextStageTest, AMistakeIsNamedWithItsLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"k\ta\tb\n", "2: 2 texts follow the key, not 11"},
        {row("k", "a", ""), "2: the Vietnamese text is empty"},
        {row("k", "{0}", "{1}"), "2: the placeholders differ between ChineseSimplified and Vietnamese"},
        {row("k", "{0}", "{0"), "2: the Vietnamese text has a stray brace"},
        {row("k", "a", "a") + row("k", "b", "b"), "3: the key \"k\" is already at content/text/sea.tsv:2"},
    };
    for (const auto& [rows, error] : cases)
        EXPECT_THAT(bake(rows), testing::ElementsAre("content/text/sea.tsv:" + error));
}

}  // namespace
}  // namespace bake
