#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "services/native/NativeBridge.h"
#include "services/standins/StandInClass.h"

/// The phone's side, played by the game's own classes: each class path names a stand-in, and the "UI thread" of
/// the activity is the stand-ins' thread.
class StandInNative : public NativeBridge {
public:
    void add(const std::string& classPath, std::shared_ptr<StandInClass> standIn);

    NativeRef findClass(const std::string& classPath) override;
    void release(const NativeRef& handle) override;
    NativeRef construct(const std::string& classPath, const NativeArgs& args) override;
    NativeValue callStatic(const NativeRef& classHandle, const std::string& method, const NativeArgs& args) override;
    NativeValue call(const NativeRef& object, const std::string& method, const NativeArgs& args) override;
    NativeValue getStatic(const NativeRef& classHandle, const std::string& field) override;
    void setStatic(const NativeRef& classHandle, const std::string& field, const NativeValue& value) override;
    void setField(const NativeRef& object, const std::string& field, const NativeValue& value) override;
    NativeRef currentActivity() override;
    void runOnUiThread(const NativeRef& activity, std::function<void()> work) override;

    /// Class handles given out and not yet given back.
    int classesHeld() const { return classesHeld_.load(); }

private:
    StandInClass& classOf(const NativeRef& handle);

    std::mutex lock_;
    std::map<std::string, std::shared_ptr<StandInClass>> classes_;
    std::atomic<int> classesHeld_{0};
    NativeRef activity_;
};
