/*
 * Plans the jobs that draw the pages and write the index that says where each picture lies. The
 * plan builds the Library once, settles the layout and then adds jobs that share both. Pages point
 * into the Library, so each job that uses one also holds the shared pointer that keeps it alive.
 */
#include <fmt/format.h>

#include <map>
#include <memory>

#include "bake/Stage.h"
#include "bake/pictures/Bitmap.h"
#include "bake/pictures/Library.h"
#include "bake/pictures/Page.h"

namespace bake::pictures {
namespace {

// Keyed by label, so a file that several pictures depend on is listed once, and the order does not
// hang on that of the pictures.
std::vector<Source> sourcesOf(const Library& library, const std::vector<const Picture*>& pictures) {
    std::map<std::string, Source> byLabel;
    for (const Picture* picture : pictures) {
        for (const Source& source : library.sourcesOf(*picture)) byLabel.emplace(source.label, source);
    }
    std::vector<Source> sources;
    sources.reserve(byLabel.size());
    for (const auto& entry : byLabel) sources.push_back(entry.second);
    return sources;
}

Bitmap draw(const Library& library, const Picture& picture) {
    Bitmap bitmap = picture.isPng ? Bitmap::fromPng(picture.source)
                                  : Bitmap::fromSvg(library.document(picture), picture.pixelWidth(),
                                                    picture.pixelHeight(), picture.where());
    bitmap.bleedColours();
    return bitmap;
}

void writePage(Job& job, const Library& library, const Page& page) {
    Bitmap bitmap(page.width, page.height);
    for (const Page::Place& place : page.places)
        bitmap.paste(draw(library, *place.picture), place.x, place.y, page.padding);
    job.write("Pictures/" + page.name + ".png", bitmap.png());
}

void writeIndex(Job& job, const Library& library, const std::vector<Page>& pages) {
    std::map<const Picture*, std::string> columns;
    for (const Page& page : pages) {
        for (const auto& [picture, x, y] : page.places) {
            columns[picture] =
                fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", page.name, x, y, picture->pixelWidth(),
                            picture->pixelHeight(), picture->width, picture->height, fmt::join(picture->slice, "\t"));
        }
    }
    std::string index;
    for (const Picture* picture : library.published()) {
        // A copy gets the columns of the picture it shares pixels with. That picture must have
        // been laid out or the lookup throws; plan sees to it by dropping only pictures whose
        // original is another one.
        index += picture->path + '\t' + columns.at(&library.original(*picture)) + '\n';
        job.provide(Kind::Picture, picture->path);
    }
    job.write("Pictures/index.tsv", index);
}

/// Sizes are known without drawing, so the layout is settled here and each page is a job of its own.
void plan(Stage& stage) {
    const auto library = std::make_shared<const Library>(stage);
    // Each mistake becomes a job that does nothing but throw, so planning goes on for the other
    // pictures.
    for (size_t index = 0; index < library->mistakes().size(); ++index)
        stage.add(fmt::format("mistake {}", index), {}, [=](Job&) { throw library->mistakes()[index]; });

    std::vector<const Picture*> drawn = library->published();
    std::erase_if(drawn, [&](const Picture* picture) { return &library->original(*picture) != picture; });
    const std::vector<Page> pages = layOutPages(drawn);
    for (const Page& page : pages) {
        // The sources cover the whole folder, not just this page's pictures, as a change of size
        // in one can move the others to another place or page.
        stage.add("page " + page.name, sourcesOf(*library, page.laidOutWith),
                  [=](Job& job) { writePage(job, *library, page); });
    }
    stage.add("index", sourcesOf(*library, library->published()),
              [library, pages](Job& job) { writeIndex(job, *library, pages); });
}

const Stage::Registration registration(StageOrder::Pictures, {"pictures"}, plan);

}  // namespace
}  // namespace bake::pictures
