/*
 * Command line entry with two modes: bake a project into a build folder and print the errors
 * collected, or draw the clips of a fish recipe as PNG frames. It exits with 0 on success, 1 when
 * the bake reports errors or something throws, and 2 on wrong usage.
 */
#include <fmt/format.h>

#include <cstdio>

#include "bake/Bake.h"
#include "bake/model/FishPortraits.h"
#include "bake/model/RoleRecipe.h"

namespace {

constexpr int framesPerClip = 8;

/// Pictures of a fish moving, for looking at its clips: CLIP_N.png for each clip the model has.
void writeFrames(const std::string& recipe, int skin, const std::filesystem::path& folder, bool fromAbove) {
    const bake::Source source{recipe, "", recipe};
    const bake::Model model = bake::RoleRecipe(bake::RecipeLine::read(source), skin).build();
    for (const bake::Clip& clip : model.clips) {
        for (int frame = 0; frame < framesPerClip; ++frame) {
            // A looping clip divides by 8, so its frames run from 0 to 7/8 and phase 1, which is
            // frame 0 again, is left out. A one-shot clip divides by 7, so its last frame shows
            // the end pose at phase 1.
            const float phase = float(frame) / float(clip.loops ? framesPerClip : framesPerClip - 1);
            bake::writeFile(folder / fmt::format("{}_{}.png", clip.name, frame),
                            bake::fishPortraits::frame(model, clip.name, phase, fromAbove).png());
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool frames = (argc == 5 || argc == 6) && std::string(argv[1]) == "--frames";
    const bool fromAbove = frames && argc == 6 && std::string(argv[5]) == "--top";
    if (argc != 3 && !frames) {
        std::fputs(
            "usage: gulpmaw-bake PROJECT_FOLDER BUILD_FOLDER\n"
            "       gulpmaw-bake --frames RECIPE SKIN OUT_FOLDER [--top]\n",
            stderr);
        return 2;
    }
    try {
        if (frames) {
            // stoi throws on a SKIN that doesn't start with a number, and the catch below turns
            // that into exit code 1.
            writeFrames(argv[2], std::stoi(argv[3]), argv[4], fromAbove);
            return 0;
        }
        const auto result = bake::Bake(argv[1], argv[2]).run();
        for (const std::string& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
        return result.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gulpmaw-bake: %s\n", error.what());
        return 1;
    }
}
