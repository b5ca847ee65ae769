#pragma once

#include <functional>
#include <string>

class Object;

/// What every "watch a video" button does: `afterVideo(this, "offline_treble", [this] { collect(3); })`.
///
/// Saves the record and plays the video. `onGranted` runs once it was watched to the end; `onRefused` when it was
/// closed early, or at once when none is loaded (which shows its own toast). An SVIP is granted at once, and the video
/// task is counted all the same. While an earlier video is still unanswered the call does nothing, and neither callback
/// runs after `owner` has died.
void afterVideo(Object* owner, const std::string& placement, std::function<void()> onGranted,
                std::function<void()> onRefused = {});

/// Whether the video asks that the game's own sound be closed while it plays.
enum class VideoSound { Keep, Close };

/// The same, for the windows whose videos close the game's sound.
void afterVideo(Object* owner, const std::string& placement, VideoSound sound, std::function<void()> onGranted,
                std::function<void()> onRefused = {});

/// For buttons that must change nothing unless there is a video: true when one is loaded or the player is an SVIP,
/// else false after showing the "no video" toast.
bool videoReadyOrToast();

/// Whether a call of `afterVideo` still waits for its answer.
bool isVideoPending();
