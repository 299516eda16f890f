#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dewdrop {

class JavaObject;

/// A reference across the bridge, released with its last copy.
using JavaRef = std::shared_ptr<JavaObject>;
using JavaValue = std::variant<std::monostate, bool, int, float, double, std::string,
                               std::vector<std::string>, JavaRef>;
using JavaArgs = std::vector<JavaValue>;

/// Raised by a call that fails on the Java side.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A Java object, or a class, whose methods and fields are then the static ones.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual const std::string& ClassName() const = 0;
    virtual JavaValue Call(std::string_view method, const JavaArgs& args = {}) = 0;
    virtual void SetField(std::string_view field, const JavaValue& value) = 0;

    /// For a method that gives an object.
    JavaRef CallForObject(std::string_view method, const JavaArgs& args = {});
};

/// Our side of a Java interface with one method, which Java may call on any thread.
class JavaProxy final : public JavaObject {
public:
    JavaProxy(std::string interfaceName, std::string method,
              std::function<void(const JavaArgs&)> handler);

    const std::string& ClassName() const override { return interfaceName; }
    JavaValue Call(std::string_view called, const JavaArgs& args) override;
    void SetField(std::string_view field, const JavaValue& value) override;

private:
    std::string interfaceName;
    std::string method;
    std::function<void(const JavaArgs&)> handler;
};

/// The way to the Java libraries that are packaged beside the game.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaRef BindClass(std::string_view className) = 0;
    virtual JavaRef NewObject(std::string_view className, const JavaArgs& args) = 0;
    virtual JavaRef CurrentActivity() = 0;
    /// The name of the device's language in English, such as "ChineseSimplified".
    virtual std::string SystemLanguage() const = 0;
    virtual std::string DeviceModel() const = 0;
};

} // namespace dewdrop
