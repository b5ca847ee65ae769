#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/Stage.h"
#include "bake/pictures/Picture.h"

namespace bake::pictures {

/// Every picture of the project, with the references between them resolved. A faulty picture is left out and its
/// mistake noted, so the rest still bake.
class Library {
public:
    explicit Library(const Stage& stage);

    /// The pictures the game can load, by path. Those whose name starts with "_" only serve inside others.
    std::vector<const Picture*> published() const;

    /// The published picture whose pixels this one can share: itself, unless it is an unchanged copy.
    const Picture& original(const Picture& picture) const;

    const std::vector<BakeError>& mistakes() const { return mistakes_; }

    /// The files that decide what this picture looks like.
    std::vector<Source> sourcesOf(const Picture& picture) const;

    /// The picture as an SVG document that stands alone.
    std::string document(const Picture& picture) const;

private:
    void add(Picture picture);
    void link(Picture& picture, const Stage& stage, int depth);
    Picture& referredTo(const std::string& path, const Picture& from, const Stage& stage);
    std::string expandedMarkup(const Picture& picture) const;
    std::string embed(const std::string& useElement) const;

    std::map<std::string, Picture> pictures_;
    /// For each linked picture, the pictures it copies or embeds.
    std::map<std::string, std::vector<std::string>> references_;
    Picture shared_;
    std::vector<BakeError> mistakes_;
    /// Pictures, and folders of sheets, whose source could not be read. A reference into them is no mistake of its
    /// own: reporting it would only bury the one that is.
    std::set<std::string> unread_;
    std::set<std::string> unreadFolders_;
};

}  // namespace bake::pictures
