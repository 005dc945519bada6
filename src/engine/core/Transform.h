#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Placement of an object relative to its parent. Every GameObject has exactly one.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) { Touch(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
    void SetLocalRotation(Quat q) { localRotation_ = q; Touch(); }
    void SetLocalScale(Vec3 s) { localScale_ = s; Touch(); }
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }

    Vec3 forward() const { return rotation() * Vec3{0, 0, 1}; }
    Vec3 up() const { return rotation() * Vec3{0, 1, 0}; }
    Vec3 right() const { return rotation() * Vec3{1, 0, 0}; }

    // Kept until this transform or one above it changes.
    const Mat4& localToWorldMatrix() const;
    const Mat4& worldToLocalMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocalMatrix().TransformPoint(world); }

    Transform* parent() const { return parent_; }
    // Moves the object under `parent` (null = scene root). With worldPositionStays the object keeps its
    // world placement, otherwise its local values. An object moved under a parent of another scene joins it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    // Child by name or by a slash-separated path of names ("Score/TensDigit").
    Transform* Find(std::string_view path) const;
    Transform* root();
    bool IsChildOf(const Transform& other) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    // Set from one counter for all transforms whenever this one's local values or parent change, so
    // it only grows, and the newest stamp along a chain of parents tells whether anything in it moved.
    uint64_t newestStampAbove() const;
    // The newest stamp of any transform: unchanged means nothing has moved since it was read.
    static uint64_t lastStamp();

private:
    friend class GameObject;
    friend class Scene;
    friend class World;
    void Touch();
    std::vector<Transform*>* SiblingList();

    GameObject& owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t changeStamp_ = 0;
    mutable Mat4 world_, inverse_;
    mutable uint64_t worldStamp_ = 0, inverseStamp_ = 0;
};

}  // namespace engine
