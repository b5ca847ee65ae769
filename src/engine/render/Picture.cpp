/*
 * Finds pictures by path in an index read once from the .tsv files in Pictures, and turns a line
 * of it into a Picture when that path is first loaded. Pages and parsed pictures stay in static
 * maps whose elements do not move, so pointers to them hold while more are loaded.
 */
#include "engine/render/Picture.h"

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

namespace {

// In the order of a line's cells. `parse` reads pairs as a column and the next one, so X and Y, or
// Left and Top, must stay neighbours.
enum Column { Path, Page, X, Y, Width, Height, NativeWidth, NativeHeight, Left, Top, Right, Bottom, ColumnCount };

using Index = std::unordered_map<std::string, std::string>;

/// Each picture's line, parsed only when the picture is asked for.
Index readIndex() {
    Index lines;
    for (const std::string& file : Resources::list("Pictures", ".tsv")) {
        for (const std::string& line : split(Resources::read(file + ".tsv").value_or(""), '\n')) {
            // When a path comes twice, the first line read wins.
            if (!line.empty()) lines.emplace(line.substr(0, line.find('\t')), line);
        }
    }
    return lines;
}

const Index& pictureIndex() {
    static const Index lines = readIndex();
    return lines;
}

const Texture& page(const std::string& name) {
    static std::map<std::string, Texture> pages;
    return pages.try_emplace(name, "Pictures/" + name + ".png").first->second;
}

Picture parse(const std::string& line) {
    const std::vector<std::string> cells = split(line, '\t');
    if (cells.size() != ColumnCount) fail("the index of pictures is damaged at {}", cells[Path]);
    const auto pair = [&](Column first) { return Vec2(parseFloat(cells[first]), parseFloat(cells[first + 1])); };
    const Texture& texture = page(cells[Page]);
    const Vec2 pageSize = texture.size();
    // Y runs down from the page's top but uv runs up from its bottom: on a page 1024 high, Y 100
    // and height 50 give 874.
    const Vec2 corner{pair(X).x, pageSize.y - pair(X).y - pair(Width).y};
    return {.path = cells[Path],
            .texture = &texture,
            .uv = {corner / pageSize, (corner + pair(Width)) / pageSize},
            .size = pair(NativeWidth),
            .borders = {pair(Left), pair(Right)}};
}

}  // namespace

const Picture* Picture::load(const std::string& path) {
    static std::unordered_map<std::string, Picture> loaded;
    if (const auto found = loaded.find(path); found != loaded.end()) return &found->second;
    if (exists(path)) return &loaded.emplace(path, parse(pictureIndex().at(path))).first->second;
    // A miss is not remembered, so each further request raises this again.
    Resources::onMissing.raise("picture " + path);
    return nullptr;
}

bool Picture::exists(const std::string& path) {
    return pictureIndex().contains(path);
}

void parseField(const Picture*& value, std::string_view text, Node&) {
    value = text.empty() ? nullptr : Picture::load(std::string(text));
}
