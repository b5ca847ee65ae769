#include <gmock/gmock.h>

#include "engine/core/Device.h"
#include "engine/core/Fault.h"
#include "engine/core/Settings.h"
#include "services/adverts/ZelAdsPlugin.h"
#include "services/native/CallAndroid.h"
#include "services/native/VeyNativeUtils.h"
#include "services/native/Vibrate.h"
#include "services/standins/StandInNative.h"

namespace {

using testing::ElementsAre;

/// A class of the phone's side that answers one static method and fails every other call.
struct Counter : StandInClass {
    NativeValue callStatic(const std::string& method, const NativeArgs& args) override {
        // A name such as "thrice" has to end in a Fault here, before the arguments are looked at.
        if (method != "twice") unknown("static method " + method);
        return arg<std::int32_t>(args, 0, method) * 2;
    }
};

class ServicesNative : public testing::Test {
protected:
    ServicesNative() {
        native.add("com.example.Counter", std::make_shared<Counter>());
        NativeBridge::install(&native);
    }
    // The bridge was given the address of a member, so it is taken out here, before that member is
    // destroyed.
    ~ServicesNative() override { NativeBridge::install(nullptr); }

    StandInNative native;
};

TEST_F(ServicesNative, ClassHandlesAreGivenBackAlsoWhenTheCallFails) {
    EXPECT_EQ(CallAndroid::CallStaticFunction<std::int32_t>("com.example.Counter", "twice", {std::int32_t{21}}), 42);
    EXPECT_THROW(CallAndroid::CallStaticFunction("com.example.Counter", "thrice", {std::int32_t{1}}), Fault);
    // The method itself answers 2; the fault comes from asking for that integer as a bool.
    EXPECT_THROW(CallAndroid::CallStaticFunction<bool>("com.example.Counter", "twice", {std::int32_t{1}}), Fault);
    // Counter answers methods only, so reading a static field falls to the base class and fails.
    EXPECT_THROW(CallAndroid::GetStaticVariable<bool>("com.example.Counter", "Flag"), Fault);
    EXPECT_THROW(CallAndroid::CallStaticFunction("com.example.Missing", "twice"), Fault);
    // Checked once after one good and four failing calls, so a handle kept by one of them shows
    // here.
    EXPECT_EQ(native.classesHeld(), 0);
}

}  // namespace

/// Vibration goes to the device through the utility object of the phone's side.
class ServicesVibrate : public testing::Test {
protected:
    void SetUp() override {
        Device::current().vibrate = [this](int milliseconds) { vibrations.push_back(milliseconds); };
    }
    void startUtilities();

    std::vector<int> vibrations;
};

#include "services/standins/DeviceUtilsStandIn.h"

void ServicesVibrate::startUtilities() {
    // Static, because this fixture does not take the bridge out again and the installed address
    // must stay valid after the test body.
    static StandInNative native;
    native.add(VeyNativeUtils::ClassPath, std::make_shared<DeviceUtilsStandIn>());
    NativeBridge::install(&native);
}

struct StoredSwitch {
    // Without a value the key is never written, which tests the default.
    std::optional<int> stored;
    bool on;
};

/// The switch is read once a run, so each stored value gets a run of its own.
class ServicesVibrateStored : public ServicesVibrate, public testing::WithParamInterface<StoredSwitch> {};

TEST_P(ServicesVibrateStored, IsOnUnlessStoredAtOrBelowZero) {
    startUtilities();
    // Has to come before the first use of Vibrate, which keeps what it read.
    if (GetParam().stored) Settings::setInt(Vibrate::PP_VIBRATE_KEY, *GetParam().stored);
    EXPECT_EQ(Vibrate::IsVibrate(), GetParam().on);
    Vibrate::Start(80);
    Vibrate::Cancel();
    // Cancel reaches the device as a vibration of 0 milliseconds, so switched on gives 80, 0 and
    // switched off gives nothing for either call.
    const std::vector<int> expected = GetParam().on ? std::vector<int>{80, 0} : std::vector<int>{};
    EXPECT_EQ(vibrations, expected);
}

INSTANTIATE_TEST_SUITE_P(Stored, ServicesVibrateStored,
                         testing::Values(StoredSwitch{std::nullopt, true}, StoredSwitch{2, true},
                                         StoredSwitch{0, false}, StoredSwitch{-3, false}),
                         [](const testing::TestParamInfo<StoredSwitch>& info) {
                             // Test names may not hold a minus sign, so -3 becomes "StoredMinus3"
                             // and 0 becomes "Stored0".
                             if (!info.param.stored) return std::string("Unset");
                             const int stored = *info.param.stored;
                             return (stored < 0 ? "StoredMinus" : "Stored") + std::to_string(std::abs(stored));
                         });

TEST_F(ServicesVibrate, SwitchedOffItIsNeitherReadAgainNorAskedOf) {
    startUtilities();
    Vibrate::setIsVibrate(false);
    EXPECT_EQ(Settings::getInt(Vibrate::PP_VIBRATE_KEY), 0);
    // Changes the stored value behind Vibrate's back; the switch must stay off, so the 40 below is
    // not felt.
    Settings::setInt(Vibrate::PP_VIBRATE_KEY, 1);
    Vibrate::Start(40);
    EXPECT_FALSE(Vibrate::IsVibrate());
    EXPECT_THAT(vibrations, ElementsAre());
    Vibrate::setIsVibrate(true);
    Vibrate::Start(40);
    EXPECT_THAT(vibrations, ElementsAre(40));
}

TEST_F(ServicesVibrate, TheOpenAdvertSwitchReachesTheManagerAndGivesItsHandleBack) {
    static StandInNative native;
    struct Manager : StandInClass {
        void setStatic(const std::string& field, const NativeValue& value) override {
            if (field != "IsCloseAd") unknown(field);
            closed = nativeAs<bool>(value, "IsCloseAd");
        }
        bool closed = false;
    };
    // The test keeps a share of the object, to read what the bridge wrote into it.
    auto manager = std::make_shared<Manager>();
    native.add(ZelAdsPlugin::OpenAdClassPath, manager);
    NativeBridge::install(&native);
    ZelAdsPlugin::SetCloseAd(true);
    EXPECT_TRUE(manager->closed);
    EXPECT_EQ(native.classesHeld(), 0);
}
