#include "services/standins/StandInClass.h"

#include "engine/core/Fault.h"

// Does not return, which is why the methods below can end in it without giving a value.
void StandInClass::unknown(const std::string& what) const {
    fail("the phone's side has no {}", what);
}

NativeValue StandInClass::callStatic(const std::string& method, const NativeArgs&) {
    unknown("static method " + method);
}

std::shared_ptr<void> StandInClass::construct(const NativeArgs&) {
    unknown("constructor");
}

NativeValue StandInClass::call(void*, const std::string& method, const NativeArgs&) {
    unknown("method " + method);
}

NativeValue StandInClass::getStatic(const std::string& field) {
    unknown("static field " + field);
}

void StandInClass::setStatic(const std::string& field, const NativeValue&) {
    unknown("static field " + field);
}

void StandInClass::setField(void*, const std::string& field, const NativeValue&) {
    unknown("field " + field);
}
