/*
 * Looks up Java classes and methods in the table of DesktopPlugins and runs the function found
 * there. Objects carry only a class name and their fields; what they do comes from that table.
 */
#include "platform/native/desktop/DesktopJava.h"

#include "platform/app/Settings.h"
#include "platform/native/desktop/DesktopPlugins.h"

namespace dewdrop {

JavaRef DesktopJava::BindClass(std::string_view className)
{
    if (!DesktopPlugins::HasClass(className))
        throw JavaError(fmt::format("there is no Java class {}", className));
    // Each call makes a new object, so fields set on one binding of a class are not seen through
    // another.
    return std::make_shared<DesktopObject>(className);
}

JavaRef DesktopJava::NewObject(std::string_view className, const JavaArgs& args)
{
    JavaRef object = BindClass(className);
    // The constructor is looked up like other methods, so a class without a row for it raises
    // JavaError here.
    object->Call(DesktopPlugins::kConstructor, args);
    return object;
}

JavaRef DesktopJava::CurrentActivity()
{
    return BindClass(DesktopPlugins::kActivity);
}

std::string DesktopJava::SystemLanguage() const
{
    return Settings::Text("systemLanguage");
}

JavaValue DesktopObject::Call(std::string_view method, const JavaArgs& args)
{
    const DesktopPlugins::Method answer = DesktopPlugins::FindMethod(className, method);
    // The setting is compared with the method name alone: "getInstance" would fail for every class
    // that has it.
    if (!answer || method == Settings::Text("javaFailingMethod"))
        throw JavaError(fmt::format("the Java call {}.{} failed", className, method));
    return answer(*this, args);
}

void DesktopObject::SetField(std::string_view field, const JavaValue& value)
{
    fields[std::string(field)] = value;
}

JavaValue DesktopObject::Field(std::string_view field) const
{
    const auto found = fields.find(field);
    return found == fields.end() ? JavaValue() : found->second;
}

} // namespace dewdrop
