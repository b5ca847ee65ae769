#pragma once

class GameWindow;

/// Runs and draws frames on real time, at most 60 a second. A minimised window draws nothing and runs few frames.
class GameLoop {
public:
    /// Returns once a quit has been requested; the caller then goes through Scene::quit.
    static void run(GameWindow& window);
};
