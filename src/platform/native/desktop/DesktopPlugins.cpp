/*
 * Imitates the Java classes that the game calls, with one table that maps a class and method name
 * to a function. DesktopObject::Call finds the function through FindMethod and passes itself and
 * the arguments; state between calls lives in the object's fields. Dialogs return at once and
 * report a button later by calling the listener's proxy through Answer.
 */
#include "platform/native/desktop/DesktopPlugins.h"

#include "platform/app/App.h"
#include "platform/native/desktop/Answers.h"
#include "platform/native/desktop/SystemAlert.h"
#include "platform/native/desktop/SystemNotices.h"

namespace dewdrop::DesktopPlugins {
namespace {

using Texts = std::vector<std::string>;

constexpr std::string_view kIntent = "android.content.Intent";
constexpr std::string_view kUri = "android.net.Uri";
constexpr std::string_view kAlerts = "com.zelmor.vantor.MyPlugin";
constexpr std::string_view kUtils = "com.quenvale.vantor.android.QuenUtils";
constexpr std::string_view kAccount = "com.ostrinet.qmox.VordAppManager";
constexpr std::string_view kAccountAnalytics = "com.ostrinet.analytics.VordAnalyticsManager";

// The type must match exactly, since get_if converts nothing: an int where a bool is expected
// raises JavaError. The reference points into args, so whatever outlives the call has to copy it.
template <class T>
const T& Arg(const JavaArgs& args, std::size_t index)
{
    const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
    if (!value)
        throw JavaError(fmt::format("argument {} is missing or of the wrong type", index));
    return *value;
}

// The job owns the proxy, name and arguments, because it may run on the worker thread after the
// caller has returned.
void CallProxy(JavaRef proxy, std::string method, JavaArgs args = {})
{
    Answer([proxy = std::move(proxy), method = std::move(method), args = std::move(args)] {
        proxy->Call(method, args);
    });
}

// Takes a call that needs no effect here. Its result is empty, so CallForObject on such a method
// raises JavaError.
JavaValue Accept(DesktopObject&, const JavaArgs&)
{
    return {};
}

// Gives a new object of the same class each time rather than one shared instance, so fields do not
// carry over between calls.
JavaValue GetInstance(DesktopObject& self, const JavaArgs&)
{
    return std::make_shared<DesktopObject>(self.ClassName());
}

JavaValue ParseUri(DesktopObject&, const JavaArgs& args)
{
    const auto uri = std::make_shared<DesktopObject>(kUri);
    uri->SetField("text", Arg<std::string>(args, 0));
    return uri;
}

JavaValue UriToString(DesktopObject& self, const JavaArgs&)
{
    return self.Field("text");
}

// Keeps the address as text, not the Uri object. For example, parse("a:b") stores "a:b" in the
// Uri, setData copies it through toString, and getDataString then gives "a:b" to StartActivity.
JavaValue SetIntentData(DesktopObject& self, const JavaArgs& args)
{
    self.SetField("data", Arg<JavaRef>(args, 0)->Call("toString"));
    return {};
}

JavaValue GetIntentData(DesktopObject& self, const JavaArgs&)
{
    return self.Field("data");
}

/// Whichever app an intent asks for, a desktop has only the system's opener.
JavaValue StartActivity(DesktopObject&, const JavaArgs& args)
{
    CurrentHost().OpenLink(std::get<std::string>(Arg<JavaRef>(args, 0)->Call("getDataString")));
    return {};
}

JavaValue OpenLink(DesktopObject&, const JavaArgs& args)
{
    CurrentHost().OpenLink(Arg<std::string>(args, 0));
    return {};
}

/// (title, message and buttons; listener)
JavaValue ShowAlertView(DesktopObject&, const JavaArgs& args)
{
    // The listener expects codes counting up from -3: button 0 gives -3, button 1 gives -2 and
    // button 2 gives -1.
    constexpr int kFirstButtonCode = -3;
    const Texts& texts = Arg<Texts>(args, 0);
    SystemAlert::Show(texts.at(0), texts.at(1), {texts.begin() + 2, texts.end()},
                      [listener = Arg<JavaRef>(args, 1)](int button) {
                          CallProxy(listener, "onButtonTapped", {kFirstButtonCode + button});
                      });
    return {};
}

/// (listener, title, message, buttons)
JavaValue ShowAlert(DesktopObject&, const JavaArgs& args)
{
    SystemAlert::Show(Arg<std::string>(args, 1), Arg<std::string>(args, 2), Arg<Texts>(args, 3),
                      [listener = Arg<JavaRef>(args, 0)](int button) {
                          // This listener gets the plain index, counted from 0, without the shift
                          // that ShowAlertView applies.
                          CallProxy(listener, "OnClosed", {button});
                      });
    return {};
}

JavaValue ShowToast(DesktopObject&, const JavaArgs& args)
{
    SystemNotices::ShowToast(Arg<std::string>(args, 0), Arg<bool>(args, 1));
    return {};
}

// The flag is a template parameter so that both forms have the plain signature the table needs,
// with no argument from the caller.
template <bool busy>
JavaValue SetBusy(DesktopObject&, const JavaArgs&)
{
    SystemNotices::SetBusy(busy);
    return {};
}

struct Page {
    const char* title;
    const char* text;
};

constexpr Page kUserCentre{"User centre",
                           "No account is needed. The game is saved on this computer."};
constexpr Page kPrivacy{"Privacy", "Nothing about you or your child leaves this computer."};
constexpr Page kTerms{"Terms of use", "The game is free to play, and has nothing to buy."};
constexpr Page kParentSettings{"For parents", "Your settings are behind the gear button."};

// The page is bound at compile time, which works because the pages are constants with static
// storage. A new page needs only its constant and a table row.
template <const Page& page>
JavaValue ShowPage(DesktopObject&, const JavaArgs&)
{
    SystemAlert::Show(page.title, page.text, {"OK"}, [](int /*button*/) {});
    return {};
}

JavaValue VerifyParent(DesktopObject&, const JavaArgs& args)
{
    SystemAlert::Show("For a grown-up", "What is seven times eight?", {"54", "56", "58"},
                      [listener = Arg<JavaRef>(args, 0)](int button) {
                          // 56 is the right answer and has index 1, so this number must follow if
                          // the choices are reordered. A wrong answer closes the dialog without
                          // telling the listener.
                          if (button == 1)
                              CallProxy(listener, "onParentVerified");
                      });
    return {};
}

JavaValue NeedLogin(DesktopObject&, const JavaArgs&)
{
    // A real bool, unlike the empty value of Accept, so callers can read the answer from the
    // variant.
    return false;
}

struct Entry {
    std::string_view className;
    std::string_view method;
    Method answer;
};

// A row here is all it takes to make a method callable. Each pair of class and method should
// appear once, as the first match wins.
constexpr Entry kMethods[] = {
    {kActivity, "startActivity", StartActivity},
    {kIntent, kConstructor, Accept},
    {kIntent, "setData", SetIntentData},
    {kIntent, "getDataString", GetIntentData},
    {kIntent, "setPackage", Accept},
    {kUri, "parse", ParseUri},
    {kUri, "toString", UriToString},

    {kAlerts, "getInstance", GetInstance},
    {kAlerts, "showAlertView", ShowAlertView},

    {kUtils, "setActivity", Accept},
    {kUtils, "showLoading", SetBusy<true>},
    {kUtils, "hideLoading", SetBusy<false>},
    {kUtils, "showAlert", ShowAlert},
    {kUtils, "showToast", ShowToast},
    {kUtils, "gotoHuaweiMarket", OpenLink},
    {kUtils, "gotoHonorMarket", OpenLink},

    {kAccount, "getInstance", GetInstance},
    {kAccount, "getVordID", Accept},
    {kAccount, "changeActivity", Accept},
    {kAccount, "showUC", ShowPage<kUserCentre>},
    {kAccount, "showPrivacy", ShowPage<kPrivacy>},
    {kAccount, "showProtocol", ShowPage<kTerms>},
    {kAccount, "showFirstSetting", ShowPage<kParentSettings>},
    {kAccount, "needParentVerify", VerifyParent},
    {kAccount, "needLogin", NeedLogin},

    {kAccountAnalytics, "getInstance", GetInstance},
    {kAccountAnalytics, "start", Accept},
    {kAccountAnalytics, "logEvent", Accept},
};

} // namespace

bool HasClass(std::string_view className)
{
    // A class exists as long as it has a row, so removing its last method also makes BindClass
    // fail for it.
    return std::ranges::count(kMethods, className, &Entry::className) > 0;
}

// Names are compared exactly, case included, and arguments play no part, so overloads would have
// to share one function. Null means unknown, which DesktopObject::Call turns into JavaError.
Method FindMethod(std::string_view className, std::string_view method)
{
    for (const Entry& entry : kMethods) {
        if (entry.className == className && entry.method == method)
            return entry.answer;
    }
    return nullptr;
}

} // namespace dewdrop::DesktopPlugins
