#include "bake/Stage.h"
#include "bake/pictures/Bitmap.h"

namespace bake {
namespace {

/// The desktop's icon is drawn at one size and scaled by the desktop.
constexpr int iconPixels = 256;

/// What lies between a document's opening <svg ...> tag and its closing one.
std::string inside(const std::string& document) {
    const size_t open = document.find('>', document.find("<svg"));
    const size_t close = document.rfind("</svg>");
    return open == std::string::npos || close == std::string::npos || close < open
               ? std::string()
               : document.substr(open + 1, close - open - 1);
}

/// The icon in the house style: the shared styles and gradients are laid in before its own drawing.
std::string styled(const std::string& icon, const std::string& shared) {
    const size_t open = icon.find('>', icon.find("<svg"));
    return icon.substr(0, open + 1) + inside(shared) + icon.substr(open + 1);
}

/// The desktop's icon, a PNG that an installation puts beside the desktop entry.
void plan(Stage& stage) {
    const Source icon = stage.file("content/desktop/gulpmaw.svg");
    const Source shared = stage.file("content/pictures/shared.svg");
    stage.add("Desktop/gulpmaw.png", {icon, shared}, [=](Job& job) {
        const auto bitmap =
            pictures::Bitmap::fromSvg(styled(icon.read(), shared.read()), iconPixels, iconPixels, icon.at(0));
        job.write("Desktop/gulpmaw.png", bitmap.png());
    });
}

const Stage::Registration registration(StageOrder::Desktop, {"pictures"}, plan);

}  // namespace
}  // namespace bake
