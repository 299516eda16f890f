#pragma once

#include "foundation/core/SceneSingleton.h"
#include "platform/native/JavaBridge.h"

namespace dewdrop {

/// The bridge to the native alert plug-in.
class MyAlert final : public SceneSingleton<MyAlert> {
public:
    // The codes of the buttons.
    static constexpr int android_cancel = -3;
    static constexpr int android_confirm = -2;
    static constexpr int ios_cancel = 0;
    static constexpr int ios_confirm = 1;

    /// `strings` are the title, the message, the cancel button and, if any, the confirm button.
    /// `callBack` gets the tapped one's code.
    void ShowAlertDialog(const std::vector<std::string>& strings,
                         const CallBack<int>& callBack = {});

private:
    void Init() override { object().KeepAcrossScenes(); }
    JavaObject& PluginInstance();

    JavaRef _pluginClass;
    JavaRef _pluginInstance;
};

} // namespace dewdrop
