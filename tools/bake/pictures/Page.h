#pragma once

#include <string>
#include <vector>

#include "bake/pictures/Picture.h"

namespace bake::pictures {

/// One texture of the atlas, and where its pictures lie on it.
struct Page {
    struct Place {
        const Picture* picture;
        int x;
        int y;
    };

    std::string name;
    int width = 0;
    int height = 0;
    /// Room around each picture, so that mipmaps do not mix neighbours.
    int padding = 0;
    std::vector<Place> places;
    /// Every picture whose size decided the layout.
    std::vector<const Picture*> laidOutWith;
};

/// The game loads a page when it first draws from it. So the pictures of one folder, which tend to be seen together,
/// share pages, while big ones and those that ask for it get a page each.
std::vector<Page> layOutPages(const std::vector<const Picture*>& pictures);

}  // namespace bake::pictures
