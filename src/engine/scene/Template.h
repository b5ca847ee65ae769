#pragma once

#include <memory>
#include <string>
#include <vector>

class Node;

/// A baked node tree that instances are made from. Loaded once by path and kept for the run.
class Template {
public:
    /// Null when the path holds nothing. A malformed file throws a Fault with file, line and reason.
    static const Template* load(const std::string& path);
    /// The same, but a missing one throws too.
    static const Template& require(const std::string& path);
    /// Whether `load` has read it already, so that making one costs no reading.
    static bool isLoaded(const std::string& path);
    /// Every template directly in a folder; none when there is no such folder.
    static std::vector<const Template*> loadFolder(const std::string& folder);
    /// From XML with plain <Node> and <Add> elements only.
    static const Template& parse(const std::string& xml, const std::string& origin = "template");

    /// A new instance named "<name>(Clone)", placed as authored below `parent`. Its components have all their fields
    /// before the first of them wakes.
    Node& instantiate(Node* parent = nullptr) const;
    /// The component types added on the root node, in order, without making anything.
    std::vector<std::string> rootComponents() const;

    struct Element;

private:
    friend class Scene;
    class Builder;

    /// Makes the children of the root into roots of the scene, under their own names.
    void instantiateAsScene() const;

    std::shared_ptr<const Element> root_;
};
