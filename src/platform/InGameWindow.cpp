/*
 * Builds modal windows (title, wrapped text, an optional table, a column of buttons) out of game
 * objects and keeps the open ones as a stack in the current world's InGameWindows system. Open
 * measures the content first, then places it from the top down and pushes an entry with the
 * buttons' actions. A click, Back, the Escape key and a press by text all end in
 * InGameWindows::Press, which takes the entry off the stack, destroys the object and then runs the
 * action. Entries whose object has gone are pruned before the stack is counted or its top is used.
 */
#include "platform/InGameWindow.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Sprite.h"

namespace platform {
namespace {
using engine::GameObject;
using engine::Vec2;

// The look of the game's own panels (the game-over screen's): an opaque raised panel over a dimmed
// screen, a gold title over a gold rule, raised button faces that sink when pressed.
const engine::Color kBackdrop{0, 0, 0, 0.69f};
const engine::Color kPanel{0.114f, 0.145f, 0.251f, 1};
const engine::Color kInset{0.043f, 0.063f, 0.125f, 1};
const engine::Color kTitle{1.0f, 0.835f, 0.29f, 1};
const engine::Color kText{1, 1, 1, 1};
const engine::Color kDim{0.72f, 0.76f, 0.86f, 1};
const engine::Color kFaded{0.48f, 0.52f, 0.62f, 1};
const engine::Color kAchieved{0.45f, 0.86f, 0.52f, 1};
const engine::Color kPrimary{0.18f, 0.62f, 0.31f, 1};
const engine::Color kSecondary{0.353f, 0.384f, 0.502f, 1};
const engine::Color kRowShade{1, 1, 1, 0.05f};
const engine::Color kPressed{0.92f, 0.92f, 0.92f, 1};

constexpr const char* kPanelSprite = "UI/Classic/Textures/panel";
constexpr const char* kInsetSprite = "UI/Classic/Textures/box";
constexpr const char* kButtonSprite = "UI/Classic/Textures/button";
constexpr const char* kButtonPressedSprite = "UI/Classic/Textures/button_pressed";
constexpr const char* kTrackSprite = "UI/Classic/Textures/scroll_track";
constexpr const char* kHandleSprite = "UI/Classic/Textures/scroll_handle";

// Windows sit above every screen of the game and the loading screen.
constexpr int kSortingOrder = 500;
constexpr float kPadding = 36;
constexpr float kTitleHeight = 64;
constexpr float kTitleFont = 46;
constexpr float kRuleGap = 22;
constexpr float kBodyFont = 30;
constexpr float kBodyLine = 40;
constexpr float kRowHeight = 44;
constexpr float kRowFont = 26;
constexpr float kHeadingFont = 28;
constexpr float kNoteFont = 22;
constexpr float kButtonHeight = 88;
constexpr float kButtonGap = 18;
constexpr float kButtonWidth = 420;
constexpr float kButtonFont = 34;
constexpr float kScrollbarWidth = 22;
// Rows shown at once however short the screen, and the room kept free above and below a window.
constexpr int kMinVisibleRows = 6;
constexpr float kScreenMargin = 100;

// Where the two anchors differ, `size` is added to the parent's span, so a negative value is a
// margin: -2 * kPadding leaves 36 free on each side. Where they coincide it is the plain size.
GameObject* Child(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 size,
                  Vec2 position) {
    GameObject* o = GameObject::Create(name, &parent.scene());
    o->transform().SetParent(&parent.transform(), false);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->pivot = pivot;
    rt->sizeDelta = size;
    rt->anchoredPosition = position;
    return o;
}

engine::Label* AddLabel(GameObject& o, const std::string& text, float size, engine::Color color, bool bold,
                        engine::Label::Alignment align = engine::Label::Alignment::Center) {
    auto* l = o.AddComponent<engine::Label>();
    l->text = text;
    l->fontSize = size;
    l->color = color;
    l->bold = bold;
    l->alignment = align;
    return l;
}

// Decorations pass false for `raycastTarget`, so that they don't take presses meant for something
// else.
engine::Image* AddImage(GameObject& o, engine::Color color, bool raycastTarget = true) {
    auto* i = o.AddComponent<engine::Image>();
    i->color = color;
    i->raycastTarget = raycastTarget;
    return i;
}

// A nine-sliced face of the game's panels, tinted by `color`.
engine::Image* AddFace(GameObject& o, const char* sprite, float border, engine::Color color, bool raycastTarget = true) {
    auto* i = AddImage(o, color, raycastTarget);
    i->SetSprite(engine::Sprite::Load(sprite));
    i->sliced = true;
    for (float& b : i->border) b = border;
    return i;
}

// Breaks text into lines no wider than `width`, measured in the regular weight that the body
// labels use. Line breaks in the text are kept, and runs of spaces shrink to one: "a", an empty
// line and "b" come out as three lines, the middle one blank.
std::vector<std::string> Wrap(const std::string& text, float width, float size) {
    std::vector<std::string> lines;
    std::istringstream paragraphs(text);
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            // A word wider than the window (a link) is cut where it reaches the edge.
            while (engine::Font::MeasureWidth(word, size, false) > width && word.size() > 1) {
                // The unfinished line goes out first, or the pieces of the long word would come
                // before the words preceding it.
                if (!line.empty()) lines.push_back(std::exchange(line, {}));
                // Starting at one takes something off the word on each pass, so the loop ends even
                // if a single character is wider than the window. The whole word didn't fit, so a
                // remainder is left for the code below.
                size_t fits = 1;
                while (fits < word.size() && engine::Font::MeasureWidth(word.substr(0, fits + 1), size, false) <= width)
                    ++fits;
                lines.push_back(word.substr(0, fits));
                word.erase(0, fits);
            }
            std::string candidate = line.empty() ? word : line + " " + word;
            // A word alone on its line is accepted without this check, which avoids pushing an
            // empty line before it.
            if (!line.empty() && engine::Font::MeasureWidth(candidate, size, false) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Ends the paragraph; for an empty one this is the blank line.
        lines.push_back(line);
    }
    return lines;
}

// A long title is set smaller, down to the body's size, so that it stays inside the window.
float TitleSize(const std::string& title, float width) {
    // Goes down from 46 in steps of 1 and stops at 30, even if the title is still too wide there.
    // Measured in bold, as the title is drawn.
    float size = kTitleFont;
    while (size > kBodyFont && engine::Font::MeasureWidth(title, size, true) > width) size -= 1;
    return size;
}

// Null when no world is current; callers then open nothing and report no windows.
InGameWindows* Windows() {
    if (!engine::World::HasCurrent()) return nullptr;
    return &engine::World::Current().GetSystem<InGameWindows>();
}
}  // namespace

// The heights worked out first must match the steps by which `y` moves further down, or the box
// ends too early or too late for its content. Change a gap in both places. Returns the window's
// root object, or null without a world.
GameObject* InGameWindow::Open(const Content& c) {
    InGameWindows* windows = Windows();
    if (!windows) return nullptr;
    windows->Prune();

    GameObject* root = GameObject::Create(c.name.empty() ? "InGameWindow" : c.name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Each window already open raises the order by one, so a second one gets 501 and draws over
    // the first. The count is right only after Prune and before this window is pushed.
    canvas->sortingOrder = kSortingOrder + static_cast<int>(windows->stack.size());
    auto* rootRect = root->AddComponent<engine::RectTransform>();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};

    const float inner = kWidth - 2 * kPadding;
    std::vector<std::string> body = c.body.empty() ? std::vector<std::string>{} : Wrap(c.body, inner, kBodyFont);
    const float headHeight = kTitleHeight + kRuleGap;
    // The extra 10 is the gap above the first line, taken off `y` before the body is placed.
    const float bodyHeight = kBodyLine * static_cast<float>(body.size()) + (body.empty() ? 0 : 10);
    const float buttonsHeight =
        c.buttons.empty() ? 0 : static_cast<float>(c.buttons.size()) * (kButtonHeight + kButtonGap) - kButtonGap;
    // Three body lines and two buttons give 36 + 86 + 130 + (194 + 28) + 36 = 510. The 28 is the
    // space above the first button.
    const float fixedHeight = kPadding + headHeight + bodyHeight + (buttonsHeight > 0 ? buttonsHeight + 28 : 0) + kPadding;
    // A table gets the rows a tall screen has room for, and scrolls through the rest.
    const int roomForRows = static_cast<int>((canvas->size().y - kScreenMargin - fixedHeight - 24) / kRowHeight);
    // With one button and no body the fixed height is 274. A canvas 1136 high then has room for
    // (1136 - 100 - 274 - 24) / 44 = 16 rows, so 40 rows show 16 and scroll. At a height of 480
    // there is room for 1, but 6 are shown. A table of 3 rows shows 3 in both cases.
    const int shownRows = std::min<int>(static_cast<int>(c.rows.size()), std::max(kMinVisibleRows, roomForRows));
    const float rowsHeight = kRowHeight * static_cast<float>(shownRows);
    const float height = fixedHeight + (shownRows ? rowsHeight + 24 : 0);

    // The backdrop catches every press that misses the window: modal.
    GameObject* backdrop = Child(*root, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    AddImage(*backdrop, kBackdrop);

    GameObject* box = Child(*root, "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {kWidth, height}, {0, 0});
    AddFace(*box, kPanelSprite, 30, kPanel);

    // Runs down from the top edge of the box, so it is negative and each part subtracts its own
    // height.
    float y = -kPadding;
    GameObject* title = Child(*box, "TitleText", {0, 1}, {1, 1}, {0.5f, 1}, {-2 * kPadding, kTitleHeight}, {0, y});
    AddLabel(*title, c.title, TitleSize(c.title, inner), kTitle, true);
    // This 70 and the 16 taken off after the rule make up the 86 of `headHeight`.
    y -= kTitleHeight + 6;
    GameObject* rule = Child(*box, "RuleImage", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {inner, 4}, {0, y});
    AddImage(*rule, kTitle, false);
    y -= kRuleGap - 6;

    if (!body.empty()) y -= 10;
    for (size_t i = 0; i < body.size(); ++i) {
        GameObject* line = Child(*box, "BodyText" + std::to_string(i + 1), {0, 1}, {1, 1}, {0.5f, 1},
                                 {-2 * kPadding, kBodyLine}, {0, y});
        AddLabel(*line, body[i], kBodyFont, kText, false);
        y -= kBodyLine;
    }

    if (shownRows > 0) {
        // Half of the 24 added to the height for a table; the other half follows the rows.
        y -= 12;
        const bool scrolls = c.rows.size() > static_cast<size_t>(shownRows);
        // Reaches 6 above and 6 below the rows, and is wider than the viewport, so the rows sit
        // inside its frame.
        GameObject* well = Child(*box, "Well", {0, 1}, {1, 1}, {0.5f, 1}, {-2 * kPadding + 16, rowsHeight + 12}, {0, y + 6});
        AddFace(*well, kInsetSprite, 14, kInset, false);
        // With a scrollbar the viewport is 30 narrower and its centre moves 15 to the left, which
        // keeps the left edge in place and frees the room on the right.
        GameObject* viewport = Child(*box, "Viewport", {0, 1}, {1, 1}, {0.5f, 1},
                                     {-2 * kPadding + 8 - (scrolls ? kScrollbarWidth + 8 : 0), rowsHeight},
                                     {scrolls ? -(kScrollbarWidth + 8) / 2 : 0, y});
        viewport->AddComponent<engine::RectMask>();
        // Fully clear but still a target for presses, so a drag over the rows has the viewport to
        // land on.
        AddImage(*viewport, {0, 0, 0, 0});
        // Tall enough for the whole table, not just the rows shown; the mask cuts off the rest.
        const float contentHeight = kRowHeight * static_cast<float>(c.rows.size());
        GameObject* content = Child(*viewport, "Content", {0, 1}, {1, 1}, {0.5f, 1}, {0, contentHeight}, {0, 0});
        int shaded = 0;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const Row& r = c.rows[i];
            const bool heading = r.style == Row::Style::Heading;
            // Every other line of a group is shaded, so a name and its value read as one.
            if (heading) shaded = 0;
            // Rows are placed by index alone, the third one at -88, so headings and notes take the
            // same height as the others.
            GameObject* row = Child(*content, "Row" + std::to_string(i + 1), {0, 1}, {1, 1}, {0.5f, 1},
                                    {0, kRowHeight}, {0, -kRowHeight * static_cast<float>(i)});
            // The counter moves on only for rows that are neither heading nor note, because the
            // tests before it cut the expression short. After a heading the first row is plain,
            // the second shaded, the third plain.
            if (!heading && r.style != Row::Style::Note && shaded++ % 2 == 1) AddImage(*row, kRowShade, false);
            engine::Color leftColour = kText, rightColour = kDim;
            float leftSize = kRowFont;
            switch (r.style) {
                case Row::Style::Heading: leftColour = rightColour = kTitle; leftSize = kHeadingFont; break;
                case Row::Style::Item: break;
                case Row::Style::Achieved: rightColour = kAchieved; break;
                case Row::Style::Locked: leftColour = rightColour = kFaded; break;
                case Row::Style::Note: leftColour = kDim; leftSize = kNoteFont; break;
            }
            // Both labels span the whole row, 12 in from each side, and only their alignment keeps
            // them apart.
            GameObject* left = Child(*row, "Left", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, 0}, {0, 0});
            AddLabel(*left, r.left, leftSize, leftColour, heading || r.style == Row::Style::Achieved,
                     engine::Label::Alignment::Left);
            if (!r.right.empty()) {
                GameObject* right = Child(*row, "Right", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-24, 0}, {0, 0});
                AddLabel(*right, r.right, kRowFont, rightColour, r.style == Row::Style::Achieved,
                         engine::Label::Alignment::Right);
            }
        }
        if (scrolls) {
            auto* scroll = viewport->AddComponent<engine::ScrollRect>();
            scroll->viewport = viewport->GetComponent<engine::RectTransform>();
            scroll->content = content->GetComponent<engine::RectTransform>();
            // The bar of the prize lists: a track beside the rows, a gold handle as long as the share shown.
            GameObject* track = Child(*box, "Scrollbar", {1, 1}, {1, 1}, {1, 1}, {kScrollbarWidth, rowsHeight},
                                      {-kPadding - 4, y});
            // The track takes presses and the handle does not, so a press on the handle also
            // reaches the Scrollbar, which sits on the track.
            AddFace(*track, kTrackSprite, 11, kText);
            GameObject* area = Child(*track, "Sliding Area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-4, -4}, {0, 0});
            GameObject* handle = Child(*area, "Handle", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            AddFace(*handle, kHandleSprite, 9, kTitle, false);
            auto* bar = track->AddComponent<engine::Scrollbar>();
            bar->handleRect = handle->GetComponent<engine::RectTransform>();
            bar->direction = engine::Scrollbar::Direction::BottomToTop;
            // With this direction 1 is the top end, so the table opens at its first row.
            bar->SetValue(1);
            scroll->SetVerticalScrollbar(bar);
        }
        y -= rowsHeight + 12;
    }

    InGameWindows::Open open;
    // Prune and the click handler recognise a window by this reference, so it must point at the
    // root.
    open.object.Reset(root);
    // Copied in the same order as the widgets made below, since a click passes on only the
    // button's index.
    open.buttons = c.buttons;
    open.backButton = c.backButton;
    y -= 28;
    const engine::Sprite pressedFace = engine::Sprite::Load(kButtonPressedSprite);
    for (size_t i = 0; i < c.buttons.size(); ++i) {
        const Button& b = c.buttons[i];
        GameObject* button =
            Child(*box, "Button" + std::to_string(i + 1), {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kButtonWidth, kButtonHeight}, {0, y});
        button->AddComponent<engine::CanvasGroup>();
        auto* image = AddFace(*button, kButtonSprite, 26, b.primary ? kPrimary : kSecondary);
        auto* widget = button->AddComponent<engine::Button>();
        widget->targetGraphic = image;
        widget->pressedSprite = pressedFace;
        widget->pressedColor = kPressed;
        GameObject* text = Child(*button, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-16, 0}, {0, 0});
        AddLabel(*text, b.text, kButtonFont, kText, true);
        // The window is looked up by its root when the click comes, as its place in the stack
        // shifts when one below it closes. The loop reads the stack's size afresh each time,
        // because Press shortens the stack and the action may open further windows.
        widget->onClick.Subscribe(root, static_cast<int>(i), [windows, root, i](const void*, const engine::EventArgs&) {
            for (size_t w = 0; w < windows->stack.size(); ++w)
                if (windows->stack[w].object.get() == root) windows->Press(w, static_cast<int>(i));
        });
        y -= kButtonHeight + kButtonGap;
    }
    // Pushed only when complete. The last entry is the top window, the one that Back, Escape and a
    // press by text act on.
    windows->stack.push_back(std::move(open));
    return root;
}

// Runs `answer` with true for the first button and false for the second. Choose makes the last
// button the back button, so the back key counts as no. A window destroyed in some other way is
// dropped by Prune without an answer.
GameObject* InGameWindow::Ask(std::string name, std::string title, std::string body, std::string yes, std::string no,
                              std::function<void(bool)> answer) {
    // Each call makes an action with its own copy of `answer`, so the two buttons share nothing.
    // An empty `answer` is allowed and the window then simply closes.
    auto say = [answer = std::move(answer)](bool v) {
        return [answer, v] {
            if (answer) answer(v);
        };
    };
    // The trailing false gives the second button the secondary colour.
    return Choose(std::move(name), std::move(title), std::move(body),
                  {{std::move(yes), say(true)}, {std::move(no), say(false), false}});
}

GameObject* InGameWindow::Choose(std::string name, std::string title, std::string body, std::vector<Button> buttons) {
    Content c;
    c.name = std::move(name);
    c.title = std::move(title);
    c.body = std::move(body);
    c.buttons = std::move(buttons);
    // The last button answers the back key. Without buttons this is -1, and Press then closes the
    // window without running an action.
    c.backButton = static_cast<int>(c.buttons.size()) - 1;
    return Open(c);
}

bool InGameWindow::IsAnyOpen() { return !OpenWindows().empty(); }

// Listed from the bottom window to the top one; empty without a world.
std::vector<GameObject*> InGameWindow::OpenWindows() {
    std::vector<GameObject*> out;
    InGameWindows* windows = Windows();
    if (!windows) return out;
    windows->Prune();
    for (auto& w : windows->stack) out.push_back(w.object.get());
    return out;
}

// Same effect as the back key, without reading the keyboard; does nothing when no window is open.
void InGameWindow::Back() {
    InGameWindows* windows = Windows();
    if (!windows) return;
    windows->Prune();
    if (windows->stack.empty()) return;
    windows->Press(windows->stack.size() - 1, windows->stack.back().backButton);
}

// Looks at the top window only and needs the exact text. When two buttons share a text the first
// one is pressed; when none matches, the window stays open and the result is false.
bool InGameWindow::Press(const std::string& text) {
    InGameWindows* windows = Windows();
    if (!windows) return false;
    windows->Prune();
    if (windows->stack.empty()) return false;
    const auto& buttons = windows->stack.back().buttons;
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].text == text) {
            // Return straight after this: Press moves the entry out of the stack, and `buttons`
            // refers to that entry.
            windows->Press(windows->stack.size() - 1, static_cast<int>(i));
            return true;
        }
    return false;
}

// Closes the window whatever `button` is; an index out of range only means that no action runs.
void InGameWindows::Press(size_t window, int button) {
    if (window >= stack.size()) return;
    // The entry leaves the stack before the action runs, so an action that asks for open windows
    // no longer finds this one, and one that opens a new window may grow the stack freely. The
    // local `open` keeps the action alive while it runs.
    Open open = std::move(stack[window]);
    stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(window));
    if (GameObject* o = open.object.get()) GameObject::Destroy(o);
    if (button >= 0 && static_cast<size_t>(button) < open.buttons.size())
        if (const auto& action = open.buttons[static_cast<size_t>(button)].action) action();
}

// Tests for both a reference that has gone empty and an object marked as destroyed but still
// reachable.
void InGameWindows::Prune() {
    std::erase_if(stack, [](const Open& o) {
        GameObject* obj = o.object.get();
        return !obj || obj->IsDestroyed();
    });
}

// One press of Escape closes one window, the top one; those below wait for the next press.
void InGameWindows::BeginFrame() {
    Prune();
    if (stack.empty() || !engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    // The window takes the back key: no screen under it may act on it as well.
    engine::Input::UseKeyDown(engine::KeyCode::Escape);
    Press(stack.size() - 1, stack.back().backButton);
}

}  // namespace platform
