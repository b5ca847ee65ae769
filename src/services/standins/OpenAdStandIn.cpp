/*
 * Keeps one switch, reached through the class or an instance, in an atomic so that threads can
 * share it; other field names end in a Fault.
 */
#include "services/standins/OpenAdStandIn.h"

namespace {

constexpr const char* closeField = "IsCloseAd";

}  // namespace

std::shared_ptr<void> OpenAdStandIn::construct(const NativeArgs& args) {
    // Both arguments are only checked. The bool is a placeholder state: the switch belongs to the
    // class, so instances share it.
    arg<NativeRef>(args, 0, "AppOpenManager");
    arg<std::string>(args, 1, "AppOpenManager");
    return std::make_shared<bool>(false);
}

NativeValue OpenAdStandIn::getStatic(const std::string& field) {
    if (field != closeField) unknown("static field " + field);
    return isCloseAd_.load();
}

void OpenAdStandIn::setStatic(const std::string& field, const NativeValue& value) {
    if (field != closeField) unknown("static field " + field);
    isCloseAd_ = nativeAs<bool>(value, closeField);
}

void OpenAdStandIn::setField(void* /*state*/, const std::string& field, const NativeValue& value) {
    // The field is static on the other side too; an instance only reaches it.
    setStatic(field, value);
}
