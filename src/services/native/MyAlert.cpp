/*
 * Shows a native alert through a Java plug-in and leads the code of the tapped button back to the
 * caller's callback. The plug-in is bound when the first alert needs it.
 */
#include "services/native/MyAlert.h"

#include "platform/app/MainThread.h"
#include "platform/native/NativeKits.h"

namespace dewdrop {

namespace {

const std::string pluginName = "com.zelmor.vantor.MyPlugin";

JavaRef AlertViewCallback(std::function<void(int)> alertHandler)
{
    // The dollar sign is Java's way of naming a nested class, here the listener interface inside
    // the plug-in class.
    return std::make_shared<JavaProxy>(
        pluginName + "$AlertViewCallback", "onButtonTapped",
        [alertHandler = std::move(alertHandler)](const JavaArgs& args) {
            alertHandler(std::get<int>(args.at(0)));
        });
}

} // namespace

void MyAlert::ShowAlertDialog(const std::vector<std::string>& strings,
                              const CallBack<int>& callBack)
{
    // With fewer strings no alert appears, and the callback is not called.
    if (strings.size() < 3)
        return Log("AlertView requires at least 3 strings");
    const CallBack<int> onTapped(this, [callBack](int index) {
        Log("Button tapped: {}", index);
        callBack(index);
    });
    PluginInstance().Call("showAlertView", {strings, AlertViewCallback(OnMainThread(onTapped))});
}

JavaObject& MyAlert::PluginInstance()
{
    if (!_pluginInstance) {
        JavaBridge& java = *NativeKits::Current().java;
        _pluginClass = java.BindClass(pluginName);
        // The class gets its activity before getInstance is called, and the instance is then kept
        // for later alerts.
        _pluginClass->SetField("mainActivity", java.CurrentActivity());
        _pluginInstance = _pluginClass->CallForObject("getInstance");
    }
    return *_pluginInstance;
}

} // namespace dewdrop
