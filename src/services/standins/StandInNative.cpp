#include "services/standins/StandInNative.h"

#include "engine/core/Fault.h"
#include "services/standins/StandInThread.h"

namespace {

constexpr const char* activityClass = "com.gulpmaw.GameActivity";

}  // namespace

void StandInNative::add(const std::string& classPath, std::shared_ptr<StandInClass> standIn) {
    std::lock_guard hold(lock_);
    classes_[classPath] = std::move(standIn);
}

NativeRef StandInNative::findClass(const std::string& classPath) {
    {
        std::lock_guard hold(lock_);
        if (!classes_.contains(classPath)) fail("the phone's side has no class {}", classPath);
    }
    // Counted after the check, so an unknown class leaves the count as it was.
    ++classesHeld_;
    return std::make_shared<NativeObject>(NativeObject{classPath, true, nullptr});
}

void StandInNative::release(const NativeRef& handle) {
    // Null and instance handles do not count. The number falls once a call, so each `findClass`
    // needs exactly one release.
    if (handle && handle->isClass) --classesHeld_;
}

// The reference is used after the lock is let go, so the entry of a path must not be replaced by
// `add` while calls on it run.
StandInClass& StandInNative::classOf(const NativeRef& handle) {
    if (!handle) fail("a call on no native object");
    std::lock_guard hold(lock_);
    const auto found = classes_.find(handle->classPath);
    if (found == classes_.end()) fail("the phone's side has no class {}", handle->classPath);
    return *found->second;
}

NativeRef StandInNative::construct(const std::string& classPath, const NativeArgs& args) {
    NativeRef probe = std::make_shared<NativeObject>(NativeObject{classPath, false, nullptr});
    probe->state = classOf(probe).construct(args);
    return probe;
}

NativeValue StandInNative::callStatic(const NativeRef& classHandle, const std::string& method, const NativeArgs& args) {
    return classOf(classHandle).callStatic(method, args);
}

NativeValue StandInNative::call(const NativeRef& object, const std::string& method, const NativeArgs& args) {
    return classOf(object).call(object->state.get(), method, args);
}

NativeValue StandInNative::getStatic(const NativeRef& classHandle, const std::string& field) {
    return classOf(classHandle).getStatic(field);
}

void StandInNative::setStatic(const NativeRef& classHandle, const std::string& field, const NativeValue& value) {
    classOf(classHandle).setStatic(field, value);
}

void StandInNative::setField(const NativeRef& object, const std::string& field, const NativeValue& value) {
    classOf(object).setField(object->state.get(), field, value);
}

NativeRef StandInNative::currentActivity() {
    std::lock_guard hold(lock_);
    if (!activity_) activity_ = std::make_shared<NativeObject>(NativeObject{activityClass, false, nullptr});
    return activity_;
}

void StandInNative::runOnUiThread(const NativeRef& /*activity*/, std::function<void()> work) {
    StandInThread::instance().post(std::move(work));
}
