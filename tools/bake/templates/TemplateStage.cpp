/*
 * Plans one job for each template found in three source folders. All files are read first, because
 * a <Parts> file may come after templates that use it; parts go into a common library and the rest
 * become templates by output path. The jobs then expand, write and announce their template, and
 * require what it refers to.
 */
#include <memory>

#include "bake/Stage.h"
#include "bake/templates/Expander.h"

namespace bake {
namespace {

struct Written {
    Source source;
    XmlElement root;
};

std::string resourcePath(std::string_view folder, const Source& source) {
    // Windows drop their subfolders, so two window files with the same stem clash even when they
    // lie in different folders.
    return folder == "windows" ? "UIWindow/" + source.file.stem().string() : source.name;
}

void plan(Stage& stage) {
    const auto library = std::make_shared<PartLibrary>();
    std::vector<Source> partFiles;
    std::map<std::string, Written> templates;
    for (const char* folder : {"windows", "objects", "scenes"}) {
        for (const Source& source : stage.sources(folder, ".xml")) {
            XmlElement root = XmlElement::read(source);
            if (root.name == "Parts") {
                library->add(root);
                partFiles.push_back(source);
                continue;
            }
            const auto [entry, isNew] =
                templates.emplace(resourcePath(folder, source), Written{source, std::move(root)});
            if (!isNew) throw BakeError(source.at(0), entry->first + " is also made by " + entry->second.source.label);
        }
    }
    for (auto& [path, written] : templates) {
        // Any template may use any shared part, so all part files count as its inputs.
        std::vector<Source> inputs = partFiles;
        inputs.push_back(written.source);
        // The job shares ownership of the library and takes over the root, so it needs nothing
        // from this function once that has returned.
        stage.add(path, std::move(inputs), [library, path = path, root = std::move(written.root)](Job& job) {
            const PlainNode node = Expander::expand(root, *library);
            job.write("Templates/" + path + ".xml", node.xml());
            job.provide(Kind::Template, path);
            node.requireReferences(job);
        });
    }
}

const Stage::Registration registration(StageOrder::Templates, {"templates"}, plan);

}  // namespace
}  // namespace bake
