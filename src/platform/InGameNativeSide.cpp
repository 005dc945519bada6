/*
 * Answers the game's calls to native methods by opening windows inside the game. Call picks the
 * window by method name and reads its arguments by position; the buttons carry closures that post
 * a NativeMessage to the main queue when pressed, so the answer arrives as a message and not as a
 * return value. Names that are not handled here are logged as warnings, and the variants that
 * return something then give false, 0 or an empty string.
 */
#include "platform/InGameNativeSide.h"

#include "engine/core/Log.h"
#include "platform/InGameWindow.h"
#include "platform/NativeMessage.h"
#include "platform/NativeMessageQueue.h"

namespace platform {
namespace {
// Nothing is posted until the returned closure runs. It owns its three strings, because the
// arguments of the native call may be gone by the time the player presses the button.
std::function<void()> Send(std::string object, std::string method, std::string argument = {}) {
    return [object = std::move(object), method = std::move(method), argument = std::move(argument)] {
        NativeMessageQueue::Main().Post({object, method, argument});
    };
}

std::function<void()> ToHandler(const char* method) { return Send(NativeMessage::NATIVE_HANDLER, method); }

// A missing argument reads as an empty string, so a short list never reads out of range. The
// fallback is static because a reference is returned; otherwise the reference points into args and
// lives no longer than that.
const std::string& Arg(const std::vector<std::string>& args, size_t i) {
    static const std::string empty;
    return i < args.size() ? args[i] : empty;
}
}  // namespace

void InGameNativeSide::Call(std::string_view method, const std::vector<std::string>& args) {
    InGameWindow::Content w;
    if (method == SHOW_ALERT) {
        w.name = "NativeAlert";
        w.title = Arg(args, 0);
        w.body = Arg(args, 1);
        // No action: pressing OK, or the back key through index 0, only closes the window.
        w.buttons = {{"OK", nullptr}};
        w.backButton = 0;
    } else if (method == SHOW_ALERT_WITH_CALLBACK) {
        w.name = "NativeAlert";
        w.title = Arg(args, 0);
        w.body = Arg(args, 1);
        // The only way out is the button, so the back key presses it: a reward is never dropped.
        w.buttons = {{"OK", Send(Arg(args, 2), Arg(args, 3), Arg(args, 4))}};
        w.backButton = 0;
    } else if (method == SHOW_CUSTOM_DIALOG_2_BUTTON) {
        w.name = "NativeDialog";
        w.title = Arg(args, 0);
        w.body = Arg(args, 1);
        // The arguments are not in button order: 2 is the receiving object, 3 the first label, 4
        // and 5 the method and argument it sends, and 6 the second label. The second button sends
        // nothing and is drawn as secondary; the back key presses it.
        w.buttons = {{Arg(args, 3), Send(Arg(args, 2), Arg(args, 4), Arg(args, 5))}, {Arg(args, 6), nullptr, false}};
        w.backButton = 1;
    } else if (method == GOOGLE_PLAY_SHOW_LOGGED_IN_WINDOW || method == GOOGLE_PLAY_SHOW_LOGGED_OUT_WINDOW) {
        // One function serves both names; the comparison tells it which form to show.
        ShowGooglePlayWindow(method == GOOGLE_PLAY_SHOW_LOGGED_IN_WINDOW);
        return;
    } else if (method == FACEBOOK_SHOW_LOGGED_IN_WINDOW || method == FACEBOOK_SHOW_LOGGED_OUT_WINDOW) {
        ShowFacebookWindow(method == FACEBOOK_SHOW_LOGGED_IN_WINDOW);
        return;
    } else {
        engine::Log::Warning("native", "the desktop has no native method ", method);
        return;
    }
    InGameWindow::Open(w);
}

void InGameNativeSide::ShowGooglePlayWindow(bool signedIn) {
    if (signedIn && style_ == Style::Linux) {
        // Nothing to sign out of here: the window's one useful choice is the records, so it is taken.
        ToHandler(NativeMessage::GOOGLE_PLAY_SHOW_LEADERBOARDS)();
        return;
    }
    // Choose gives the back key to the last button, so Close has to stay last in these lists. In
    // another place the back key would, for example, sign the player out.
    if (signedIn)
        InGameWindow::Choose("GooglePlayWindow", "Google Play Games", "You are signed in.",
                             {{"Leaderboards", ToHandler(NativeMessage::GOOGLE_PLAY_SHOW_LEADERBOARDS)},
                              {"Achievements", ToHandler(NativeMessage::GOOGLE_PLAY_SHOW_ACHIEVEMENTS)},
                              {"Sign Out", ToHandler(NativeMessage::GOOGLE_PLAY_SIGN_OUT), false},
                              {"Close", nullptr, false}});
    else
        InGameWindow::Choose("GooglePlayWindow", "Google Play Games",
                             "Sign in to keep your progress in the cloud and to see your leaderboards and achievements.",
                             {{"Sign In", ToHandler(NativeMessage::GOOGLE_PLAY_SIGN_IN)}, {"Close", nullptr, false}});
}

// Both forms end with Close for the same reason as the Google Play window. The other choices post
// their message to the native handler after the window has closed.
void InGameNativeSide::ShowFacebookWindow(bool loggedIn) {
    if (loggedIn)
        InGameWindow::Choose("FacebookWindow", "Facebook", "Share your score or invite your friends.",
                             {{"Share Score", ToHandler(NativeMessage::FACEBOOK_POST_TO_WALL)},
                              {"Invite Friends", ToHandler(NativeMessage::FACEBOOK_APP_INVITE)},
                              {"Log Out", ToHandler(NativeMessage::FACEBOOK_LOGOUT), false},
                              {"Close", nullptr, false}});
    else
        InGameWindow::Choose("FacebookWindow", "Facebook", "Log in to share your scores with your friends.",
                             {{"Log In", ToHandler(NativeMessage::FACEBOOK_LOGIN)}, {"Close", nullptr, false}});
}

// No method is handled in this form, so the call has no effect besides the warning.
void InGameNativeSide::Call(std::string_view method, int, const std::string&) {
    engine::Log::Warning("native", "the desktop has no native method ", method);
}

bool InGameNativeSide::CallBool(std::string_view method, const std::vector<std::string>&) {
    engine::Log::Warning("native", "the desktop has no native method ", method);
    return false;
}

int InGameNativeSide::CallInt(std::string_view method, const std::vector<std::string>&) {
    engine::Log::Warning("native", "the desktop has no native method ", method);
    return 0;
}

std::string InGameNativeSide::CallString(std::string_view method, const std::vector<std::string>&) {
    // The two folder queries are expected here and get the empty answer without a warning; other
    // names get the same answer with one.
    if (method != GET_FILES_DIR && method != GET_EXTERNAL_FILES_DIR)
        engine::Log::Warning("native", "the desktop has no native method ", method);
    return {};
}

}  // namespace platform
