#pragma once

#include "services/standins/StandInClass.h"

/// The utility object of the phone's side, on the device this runs on: vibration and the share sheet through
/// `Device`. It gives out no network address.
class DeviceUtilsStandIn : public StandInClass {
public:
    std::shared_ptr<void> construct(const NativeArgs& args) override;
    NativeValue call(void* state, const std::string& method, const NativeArgs& args) override;
};
