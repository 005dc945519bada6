#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {
class GameObject;
}

namespace platform {

// A window the desktop draws in the game where a phone shows a native one: alerts, dialogs and the
// game service's and social network's windows. Windows are modal and stack: the top one takes the
// pointer and the back key, and nothing under it can be pressed.
class InGameWindow {
public:
    struct Button {
        std::string text;
        // Runs when pressed, after the window has been closed.
        std::function<void()> action;
        bool primary = true;
    };
    struct Row {
        // Item: a name and its value; Achieved and Locked: an achievement either way; Note: a line
        // that says what the rows above or below count.
        enum class Style { Heading, Item, Achieved, Locked, Note };
        std::string left, right;
        Style style = Style::Item;
    };
    struct Content {
        std::string name;  // the window object's name
        std::string title;
        std::string body;  // wrapped to the window's width
        // Lines of a table under the body; a long table scrolls.
        std::vector<Row> rows;
        std::vector<Button> buttons;
        // The button the back key presses; -1 closes the window without pressing any.
        int backButton = -1;
    };

    // Opens the window over everything else in the current world; null without a world.
    static engine::GameObject* Open(const Content& content);
    // A question with a yes and a no button; `answer` hears which, the back key answering no.
    static engine::GameObject* Ask(std::string name, std::string title, std::string body, std::string yes,
                                   std::string no, std::function<void(bool yes)> answer);
    // A window of choices, the last of which closes it, as the back key does.
    static engine::GameObject* Choose(std::string name, std::string title, std::string body,
                                      std::vector<Button> buttons);
    static bool IsAnyOpen();
    // The open windows' objects, bottom to top.
    static std::vector<engine::GameObject*> OpenWindows();
    // Closes the top window as the back key would.
    static void Back();
    // Presses the button labelled `text` on the top window; false when it has none.
    static bool Press(const std::string& text);

    // Canvas units, for tests that look at the layout.
    static constexpr float kWidth = 560;
};

// Keeps the stack of open windows and gives the back key to the top one, before any screen sees it.
class InGameWindows : public engine::System {
public:
    struct Open {
        engine::Ref<engine::GameObject> object;
        std::vector<InGameWindow::Button> buttons;
        int backButton = -1;
    };
    std::vector<Open> stack;

    void Press(size_t window, int button);
    void Prune();
    void BeginFrame() override;
};

}  // namespace platform
