/*
 * Computes world placement on demand from local values and the chain of parents. A change stamps
 * just the transform itself, and the cached matrices compare their stamp with the newest one up
 * the chain, so moving a parent needs no visit to its children. Links are plain pointers: a
 * transform sits in its parent's child list or, without a parent, in the root list of its object's
 * scene.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/LiveSet.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
uint64_t g_lastStamp = 0;
}  // namespace

// Stamps start at 1, so the initial cache stamps of 0 force a first computation.
void Transform::Touch() { changeStamp_ = ++g_lastStamp; }

uint64_t Transform::lastStamp() { return g_lastStamp; }

uint64_t Transform::newestStampAbove() const {
    uint64_t newest = changeStamp_;
    for (const Transform* p = parent_; p; p = p->parent_) newest = std::max(newest, p->changeStamp_);
    return newest;
}

const Mat4& Transform::localToWorldMatrix() const {
    uint64_t newest = newestStampAbove();
    // With own stamp 3 and a cached 3, a parent moved at stamp 5 makes the newest 5, so the matrix
    // is rebuilt and 5 is kept.
    if (worldStamp_ != newest) {
        Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldStamp_ = newest;
    }
    return world_;
}

const Mat4& Transform::worldToLocalMatrix() const {
    uint64_t newest = newestStampAbove();
    if (inverseStamp_ != newest) {
        inverse_ = localToWorldMatrix().InverseAffine();
        inverseStamp_ = newest;
    }
    return inverse_;
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

// Multiplies scales per axis and takes no account of rotations between the levels.
Vec3 Transform::lossyScale() const {
    return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
    // Taking the parent's rotation off the left makes parent times local give the wanted world
    // rotation.
    SetLocalRotation(parent_ ? (parent_->rotation().Inverse() * world).Normalized() : world);
}

// Depends on the current parent_ and scene, so SetParent calls it once before relinking for the
// old list and once after for the new one.
std::vector<Transform*>* Transform::SiblingList() {
    return parent_ ? &parent_->children_ : &owner_.scene().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // IsChildOf also holds for the transform itself; refusing descendants keeps the hierarchy free
    // of cycles, on which the upward walks would never end.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // World values must be read before relinking, as they are derived from the old parent.
    Vec3 pos = position();
    Quat rot = rotation();
    Vec3 scale = lossyScale();
    auto* list = SiblingList();
    // Must precede the change of scene below, or a root would be looked for in the new scene's
    // list.
    list->erase(std::remove(list->begin(), list->end(), this), list->end());
    if (parent && &parent->owner_.scene() != &owner_.scene()) {
        // The object and all below it change scene with their new parent.
        Scene& from = owner_.scene();
        Scene& to = parent->owner_.scene();
        owner_.ForEachInTree([&](GameObject& o) { to.Adopt(from.Release(o)); o.scene_ = &to; }, true);
    }
    parent_ = parent;
    SiblingList()->push_back(this);
    LiveSet::Changed();
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 gives 0.5; under a parent scale of 0 the
        // world value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    // Needed when local values stay as they are, since the new parent alone changes the world
    // placement.
    Touch();
}

Transform* Transform::GetChild(int i) const {
    return (i >= 0 && i < childCount()) ? children_[static_cast<size_t>(i)] : nullptr;
}

// "Score/TensDigit" first matches Score, then TensDigit below it. The first child of a name is
// taken without trying later namesakes, and an empty path gives this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->owner_.name() == name) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : owner_.scene().roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto* list = SiblingList();
    list->erase(std::remove(list->begin(), list->end(), this), list->end());
    // The index counts positions after removal: among 4 siblings, index 9 is clamped to 3, the
    // end, and a negative one to 0.
    size_t at = std::clamp<size_t>(static_cast<size_t>(std::max(index, 0)), 0, list->size());
    list->insert(list->begin() + static_cast<long>(at), this);
}

}  // namespace engine
