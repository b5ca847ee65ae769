/*
 * Packs pictures into texture pages by size alone, without drawing them. Large or very long
 * pictures, and those that ask for it, become pages without padding; the rest are grouped by
 * folder and set out in rows, called shelves, from the tallest down. The map of folders is sorted,
 * so equal input gives equal pages and names.
 */
#include "bake/pictures/Page.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bake::pictures {
namespace {

constexpr int maxPageSide = 1024;
constexpr int padding = 4;
constexpr int maxSharedArea = 300 * 300;

/// Cells start on multiples of four, which keeps the first two mipmaps of a picture the same wherever it lies.
int cellSide(int pixels) {
    // A picture of 30 pixels needs 38 with padding, and so a cell of 40.
    return (pixels + 2 * padding + 3) / 4 * 4;
}

// What stays shared is sure to fit an empty page, which the clamp in shelfWidth also relies on:
// 1016 pixels give a cell of 1024, while 1017 give 1028 and a page alone.
bool needsOwnPage(const Picture& picture) {
    const int width = picture.pixelWidth(), height = picture.pixelHeight();
    return picture.ownPage || width * height > maxSharedArea || cellSide(std::max(width, height)) > maxPageSide;
}

std::string pageName(std::string path) {
    std::ranges::replace(path, '/', '+');
    return path;
}

/// About square, so that the last shelf wastes little.
int shelfWidth(const std::vector<const Picture*>& pictures) {
    int area = 0, widest = 0;
    for (const Picture* picture : pictures) {
        area += cellSide(picture->pixelWidth()) * cellSide(picture->pixelHeight());
        widest = std::max(widest, cellSide(picture->pixelWidth()));
    }
    return std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, maxPageSide);
}

void packShelves(const std::string& folder, std::vector<const Picture*> pictures, std::vector<Page>& pages) {
    std::ranges::stable_sort(pictures, std::greater(), &Picture::pixelHeight);
    const int width = shelfWidth(pictures);
    int pageCount = 0, x = 0, y = 0;
    for (const Picture* picture : pictures) {
        const int cellWidth = cellSide(picture->pixelWidth()), cellHeight = cellSide(picture->pixelHeight());
        // The width is at least that of the widest cell, so this cannot hold at the start of a
        // shelf, and a page exists by the time its height is read.
        if (x + cellWidth > width) {
            x = 0;
            y = pages.back().height;
        }
        // The count is per folder, as the last page in the list may belong to another folder or to
        // a single big picture.
        if (pageCount == 0 || y + cellHeight > maxPageSide) {
            pages.push_back({pageName(folder) + "@" + std::to_string(pageCount++), 0, 0, padding, {}, pictures});
            x = y = 0;
        }
        Page& page = pages.back();
        page.places.push_back({picture, x + padding, y + padding});
        x += cellWidth;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + cellHeight);
    }
}

}  // namespace

std::vector<Page> layOutPages(const std::vector<const Picture*>& pictures) {
    std::vector<Page> pages;
    std::map<std::string, std::vector<const Picture*>> folders;
    for (const Picture* picture : pictures) {
        if (needsOwnPage(*picture)) {
            pages.push_back({pageName(picture->path),
                             picture->pixelWidth(),
                             picture->pixelHeight(),
                             0,
                             {{picture, 0, 0}},
                             {picture}});
        } else {
            folders[std::filesystem::path(picture->path).parent_path()].push_back(picture);
        }
    }
    for (const auto& [folder, members] : folders) packShelves(folder, members, pages);
    return pages;
}

}  // namespace bake::pictures
