#include <cstdio>

#include "bake/Bake.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: gulpmaw-bake PROJECT_FOLDER BUILD_FOLDER\n", stderr);
        return 2;
    }
    try {
        const auto result = bake::Bake(argv[1], argv[2]).run();
        for (const std::string& error : result.errors) std::fprintf(stderr, "%s\n", error.c_str());
        return result.errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "gulpmaw-bake: %s\n", error.what());
        return 1;
    }
}
