#pragma once

#include <functional>

/// The second stage of loading the player: the adornment record, which is kept apart from the main record.
class MyData {
public:
    static MyData& Manage();

    /// Loads the adornment record, then calls `onInitComplete` when there is one.
    void InitMyData(const std::function<void()>& onInitComplete = {});
};
