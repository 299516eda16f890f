/*
 * Implements what needs no knowledge of the Java side: an object-returning call built on the
 * virtual Call, and a proxy that hands its one method to a handler on the calling thread.
 */
#include "platform/native/JavaBridge.h"

namespace dewdrop {

JavaRef JavaObject::CallForObject(std::string_view method, const JavaArgs& args)
{
    const JavaValue result = Call(method, args);
    const JavaRef* object = std::get_if<JavaRef>(&result);
    // A null reference is refused like a value of another type, so callers can use the result
    // unchecked.
    if (!object || !*object)
        throw JavaError(fmt::format("{}.{} gave no object", ClassName(), method));
    return *object;
}

JavaProxy::JavaProxy(std::string interfaceName, std::string method,
                     std::function<void(const JavaArgs&)> handler)
    : interfaceName(std::move(interfaceName)),
      method(std::move(method)),
      handler(std::move(handler))
{
}

JavaValue JavaProxy::Call(std::string_view called, const JavaArgs& args)
{
    if (called != method)
        throw JavaError(fmt::format("{} has no method {}", interfaceName, called));
    handler(args);
    return {};
}

void JavaProxy::SetField(std::string_view field, const JavaValue& /*value*/)
{
    throw JavaError(fmt::format("{} has no field {}", interfaceName, field));
}

} // namespace dewdrop
