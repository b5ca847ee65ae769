#pragma once

#include <array>
#include <string>
#include <vector>

#include "bake/Source.h"

namespace bake::pictures {

/// One picture as its source describes it: SVG markup, a PNG file, or a variant of another picture.
struct Picture {
    std::string path;
    Source source;
    int line = 0;

    /// The native size and the nine-slice borders (left, top, right, bottom), in canvas units.
    double width = 0;
    double height = 0;
    std::array<double, 4> slice{};
    /// Pixels per canvas unit.
    double density = 0.75;
    bool ownPage = false;

    bool isPng = false;
    std::string viewBox;
    std::string markup;
    /// The id of a filter laid over the whole picture, but not over its copies inside other pictures.
    std::string finish;

    /// For a variant: the picture it copies and the "old:new" replacements made in the copy.
    std::string like;
    std::string swap;

    Where where() const { return source.at(line); }
    int pixelWidth() const;
    int pixelHeight() const;
};

Picture readPng(const Source& source);
Picture readSvg(const Source& source);

/// A sheet holds many pictures of the folder it lies in.
std::vector<Picture> readSheet(const Source& source);

}  // namespace bake::pictures
