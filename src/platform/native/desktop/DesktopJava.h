#pragma once

#include "platform/native/JavaBridge.h"

#include <map>

namespace dewdrop {

/// Stands in for the Java side: the classes of `DesktopPlugins` answer, and a call to anything else
/// fails as it would there. So does the method that the setting "javaFailingMethod" names.
class DesktopJava final : public JavaBridge {
public:
    JavaRef BindClass(std::string_view className) override;
    JavaRef NewObject(std::string_view className, const JavaArgs& args) override;
    JavaRef CurrentActivity() override;
    std::string SystemLanguage() const override;
    std::string DeviceModel() const override { return "Desktop"; }
};

/// An object or a class of the stand-in.
class DesktopObject final : public JavaObject {
public:
    explicit DesktopObject(std::string_view className) : className(className) {}

    const std::string& ClassName() const override { return className; }
    JavaValue Call(std::string_view method, const JavaArgs& args) override;
    void SetField(std::string_view field, const JavaValue& value) override;
    /// Nothing when it has not been set.
    JavaValue Field(std::string_view field) const;

private:
    std::string className;
    std::map<std::string, JavaValue, std::less<>> fields;
};

} // namespace dewdrop
