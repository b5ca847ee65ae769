/*
 * Collects the drawings of a stage, resolves how they refer to one another and composes
 * self-contained SVG documents from them. The constructor reads every source first and links
 * afterwards, so a picture may refer to one that is read later. Mistakes are gathered in mistakes_
 * instead of ending the run at the first. A picture gets its entry in references_ only once
 * everything it uses is linked, and the methods that publish, list sources or compose rely on that
 * entry or on the links behind it.
 */
#include "bake/pictures/Library.h"

#include <fmt/format.h>
#include <glib.h>

#include "bake/pictures/Markup.h"

namespace bake::pictures {
namespace {

constexpr std::string_view sharedName = "shared";
constexpr std::string_view flagPrefix = "_flag/";
constexpr const char* flagFolder = "/usr/share/iso-flags-svg/country-4x3/";
constexpr int maxNesting = 16;

// True if any part of the path starts with an underscore, as in "_flag/fr" or "menu/_frame".
bool isHidden(const std::string& path) {
    return path.starts_with('_') || path.find("/_") != std::string::npos;
}

// Removes the href from the element as well as returning its path, so that embed() is left with
// the other attributes. "picture:fish/eye" gives "fish/eye".
std::string takeEmbeddedPath(std::string& useElement) {
    return takeAttribute(useElement, "href").substr(std::string_view("picture:").size());
}

// Keeps the final slash, so "a/b/c" gives "a/b/". Without a slash, npos + 1 wraps to 0 and the
// result is empty.
std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

/// Thrown by a reference into a source that could not be read, whose own mistake is already noted.
struct Overshadowed {};

std::string pngMarkup(const Picture& picture) {
    const std::string bytes = picture.source.read();
    gchar* encoded = g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string markup = fmt::format(R"(<image width="{}" height="{}" href="data:image/png;base64,{}"/>)",
                                     picture.width, picture.height, encoded);
    // GLib allocated the text, so it is freed here, after the markup has its own copy.
    g_free(encoded);
    return markup;
}

}  // namespace

Library::Library(const Stage& stage) {
    // Runs a step and tells whether it succeeded. A BakeError is recorded; Overshadowed is
    // dropped, since its cause is already in the list.
    const auto noting = [this](const auto& step) {
        try {
            step();
            return true;
        } catch (const BakeError& mistake) {
            mistakes_.push_back(mistake);
        } catch (const Overshadowed&) {
        }
        return false;
    };
    for (const Source& source : stage.sources("pictures", ".svg")) {
        if (!noting([&] { add(readSvg(source)); })) unread_.insert(source.name);
    }
    for (const Source& source : stage.sources("pictures", ".png")) {
        if (!noting([&] { add(readPng(source)); })) unread_.insert(source.name);
    }
    for (const Source& source : stage.sources("pictures", ".xml")) {
        const bool read = noting([&] {
            // The inner call notes a picture that can't be added and goes on with the rest of the
            // sheet. Only a sheet that fails to read marks its folder as unread.
            for (Picture& picture : readSheet(source)) noting([&] { add(std::move(picture)); });
        });
        if (!read) unreadFolders_.insert(folderOf(source.name));
    }
    // Linking can add flags to pictures_ during this loop, so the container must keep iterators
    // and references valid when it grows.
    for (auto& entry : pictures_) noting([&] { link(entry.second, stage, 0); });
}

void Library::add(Picture picture) {
    // The shared drawing stays out of pictures_, so it is neither published nor open to
    // references.
    if (picture.path == sharedName) {
        shared_ = std::move(picture);
        return;
    }
    // Stores a copy, because the error below still needs the picture. On a duplicate path the one
    // added first stays.
    const auto [known, isNew] = pictures_.emplace(picture.path, picture);
    if (!isNew) {
        throw BakeError(picture.where(),
                        fmt::format("\"{}\" is already drawn at {}", picture.path, known->second.where().text()));
    }
}

Picture& Library::referredTo(const std::string& path, const Picture& from, const Stage& stage) {
    if (path.starts_with(flagPrefix) && !pictures_.contains(path)) {
        Source flag = stage.file(flagFolder + path.substr(flagPrefix.size()) + ".svg");
        // Named after the reference, not the file, so that the flag is stored under the path it is
        // looked up by.
        flag.name = path;
        if (std::filesystem::exists(flag.file)) add(readSvg(flag));
    }
    const auto found = pictures_.find(path);
    if (found == pictures_.end()) {
        // The missing picture may be in a source that failed to read, so reporting it too would
        // only blur the real mistake.
        if (unread_.contains(path) || unreadFolders_.contains(folderOf(path))) throw Overshadowed{};
        throw BakeError(from.where(), fmt::format("there is no picture \"{}\"", path));
    }
    return found->second;
}

void Library::link(Picture& picture, const Stage& stage, int depth) {
    if (references_.contains(picture.path)) return;
    // references_ is filled only at the end of link(), so a cycle never meets a finished entry and
    // is caught by its depth. A picture that embeds itself fails on reaching depth 17.
    if (depth > maxNesting) throw BakeError(picture.where(), fmt::format("\"{}\" contains itself", picture.path));

    std::vector<std::string> references;
    if (!picture.like.empty()) {
        Picture& original = referredTo(picture.like, picture, stage);
        // The original goes first: if it is itself like another picture, its fields are only
        // filled in by its own link().
        link(original, stage, depth + 1);
        references.push_back(original.path);
        // The variant inherits everything except its identity and its swap. Clearing isPng and the
        // markup makes expandedMarkup() draw it through `like`, even when the original is a PNG.
        Picture variant = original;
        variant.path = picture.path;
        variant.source = picture.source;
        variant.line = picture.line;
        variant.like = picture.like;
        variant.swap = picture.swap;
        variant.isPng = false;
        variant.markup.clear();
        picture = std::move(variant);
    }
    for (std::string element : embeddings(picture.markup)) {
        references.push_back(takeEmbeddedPath(element));
        link(referredTo(references.back(), picture, stage), stage, depth + 1);
    }
    references_[picture.path] = std::move(references);
}

std::vector<const Picture*> Library::published() const {
    std::vector<const Picture*> found;
    for (const auto& [path, picture] : pictures_) {
        // A picture whose linking failed has no entry in references_ and is left out.
        if (!isHidden(path) && references_.contains(path)) found.push_back(&picture);
    }
    return found;
}

const Picture& Library::original(const Picture& picture) const {
    // Follows plain copies to the picture they repeat. A copy with a swap looks different, and one
    // of a hidden picture has no published original, so both stand for themselves.
    const bool isAlias = !picture.like.empty() && picture.swap.empty() && !isHidden(picture.like);
    return isAlias ? original(pictures_.at(picture.like)) : picture;
}

std::vector<Source> Library::sourcesOf(const Picture& picture) const {
    std::vector<Source> sources{picture.source};
    if (!picture.isPng && !shared_.path.empty()) sources.push_back(shared_.source);
    // Follows references all the way down, so a change in a nested picture counts as well. A
    // source used twice is listed twice, and the picture must have been linked, or at() throws.
    for (const std::string& path : references_.at(picture.path)) {
        for (Source& source : sourcesOf(pictures_.at(path))) sources.push_back(std::move(source));
    }
    return sources;
}

std::string Library::document(const Picture& picture) const {
    const std::string filter = picture.finish.empty() ? "none" : "url(#" + picture.finish + ")";
    // With the aspect ratio released, the view box stretches to fill whatever size the document is
    // rendered at.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                       R"(viewBox="{}" preserveAspectRatio="none"><defs>{}</defs><g filter="{}">{}</g></svg>)",
                       picture.viewBox, shared_.markup, filter, expandedMarkup(picture));
}

std::string Library::expandedMarkup(const Picture& picture) const {
    if (picture.isPng) return pngMarkup(picture);
    // The original is expanded first, so the swap also reaches the pictures embedded in it.
    if (!picture.like.empty()) return swapped(expandedMarkup(pictures_.at(picture.like)), picture.swap);
    std::string markup = picture.markup;
    // Each replacement removes the first match, so of two identical elements the second is found
    // on its turn.
    for (const std::string& element : embeddings(picture.markup))
        markup.replace(markup.find(element), element.size(), embed(element));
    return markup;
}

std::string Library::embed(const std::string& useElement) const {
    std::string rest = useElement;
    const Picture& picture = pictures_.at(takeEmbeddedPath(rest));
    // The swap written on the element works on top of any swap the picture already has.
    const std::string markup = withOwnIds(swapped(expandedMarkup(picture), takeAttribute(rest, "swap")));
    const std::string x = takeAttribute(rest, "x", "0");
    const std::string y = takeAttribute(rest, "y", "0");
    const std::string width = takeAttribute(rest, "width", fmt::to_string(picture.width));
    const std::string height = takeAttribute(rest, "height", fmt::to_string(picture.height));
    // What is left (transform, opacity, filter and the like) goes on a group around the picture.
    const size_t nameEnd = std::string_view("<use").size();
    // Cuts off the tag name in front and the closing slash and bracket behind; an element with
    // nothing else left gives an empty string.
    const std::string others = rest.substr(nameEnd, rest.find_last_not_of("/>") + 1 - nameEnd);
    return fmt::format(R"(<g{}><svg x="{}" y="{}" width="{}" height="{}" viewBox="{}" overflow="visible">{}</svg></g>)",
                       others, x, y, width, height, picture.viewBox, markup);
}

}  // namespace bake::pictures
