#pragma once

#include <atomic>

#include "services/standins/StandInClass.h"

/// The open-app advert's manager. There is no open-app advert here; only its switch is kept.
class OpenAdStandIn : public StandInClass {
public:
    std::shared_ptr<void> construct(const NativeArgs& args) override;
    NativeValue getStatic(const std::string& field) override;
    void setStatic(const std::string& field, const NativeValue& value) override;
    void setField(void* state, const std::string& field, const NativeValue& value) override;

private:
    std::atomic<bool> isCloseAd_{false};
};
