#include "view/ScreenViewPresenter.h"

#include <deque>

namespace pellark {

void ScreenViewPresenter::Start() {
    if (onStart_ == OnStart::Hide) Show(false);
    else if (onStart_ == OnStart::Show) Show(true);
}

engine::GameObject* ScreenViewPresenter::FindBelow(engine::GameObject& root, const std::string& name) {
    std::deque<engine::Transform*> queue(root.transform().children().begin(), root.transform().children().end());
    while (!queue.empty()) {
        engine::Transform* t = queue.front();
        queue.pop_front();
        if (t->gameObject().name() == name) return &t->gameObject();
        for (engine::Transform* c : t->children()) queue.push_back(c);
    }
    return nullptr;
}

}  // namespace pellark
