#include "engine/platform/SdlDevice.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Device.h"
#include "engine/core/Log.h"

namespace {

std::optional<std::string> preferredLocale() {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return std::nullopt;
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

/// GL gives only a name; this is the PCI id that goes with it, or 0.
int graphicsVendorId() {
    constexpr std::pair<std::string_view, int> vendors[]{{"NVIDIA", 0x10de},   {"AMD", 0x1002},
                                                         {"Intel", 0x8086},    {"ARM", 0x13b5},
                                                         {"Qualcomm", 0x5143}, {"Imagination", 0x1010}};
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    for (const auto& [vendor, id] : vendors) {
        if (name && std::string_view(name).starts_with(vendor)) return id;
    }
    return 0;
}

/// Looking for a motor is slow, so it waits for the first vibration.
SDL_Haptic* openMotor() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* motor = SDL_HapticOpen(0);
    return motor && SDL_HapticRumbleInit(motor) == 0 ? motor : nullptr;
}

void vibrate(int milliseconds) {
    constexpr float strength = 0.6f;
    static SDL_Haptic* const motor = openMotor();
    if (!motor) return;
    if (milliseconds > 0) {
        SDL_HapticRumblePlay(motor, strength, milliseconds);
    } else {
        SDL_HapticRumbleStop(motor);
    }
}

}  // namespace

void describeDevice(Device& device) {
    device.locale = preferredLocale().value_or(device.locale);
    device.graphicsVendorId = graphicsVendorId();
    device.systemMemoryMb = SDL_GetSystemRAM();
    // OpenGL ES cannot be asked; a phone lets its GPU have about this share of the memory.
    device.graphicsMemoryMb = device.systemMemoryMb / 2;
    device.vibrate = vibrate;
    device.openUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::report("cannot open {} ({})", url, SDL_GetError());
    };
    device.share = [](const std::string& text) { SDL_SetClipboardText(text.c_str()); };
    device.setTextInput = [](bool wanted) { wanted ? SDL_StartTextInput() : SDL_StopTextInput(); };
}
