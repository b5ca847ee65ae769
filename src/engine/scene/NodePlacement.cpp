// A node's transform, rectangle and interpolation.

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

// The inverse of localPosition(): with the anchor point at x = 100, a position of x = 130 is
// stored as an offset of 30. The offset survives when the parent is resized and the anchor point
// moves.
void Node::setLocalPosition(Vec3 position) {
    offset_ = position - Vec3(anchorPoint_, 0);
    invalidateWorld();
}

void Node::setLocalRotation(Quat rotation) {
    rotation_ = glm::normalize(rotation);
    eulerStale_ = true;
    invalidateWorld();
}

Vec3 Node::localEuler() const {
    // Angles are derived from the rotation when first asked for, then kept until setLocalRotation
    // marks them stale again.
    if (std::exchange(eulerStale_, false)) euler_ = eulerFromRotation(rotation_);
    return euler_;
}

void Node::setLocalEuler(Vec3 degrees) {
    rotation_ = rotationFromEuler(degrees);
    euler_ = degrees;
    eulerStale_ = false;
    invalidateWorld();
}

void Node::setLocalScale(Vec3 scale) {
    scale_ = scale;
    invalidateWorld();
}

void Node::setPosition(Vec3 position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

Quat Node::rotation() const {
    return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

void Node::setRotation(Quat rotation) {
    // For a unit quaternion the conjugate is the inverse, so the parent's rotation times the
    // stored one gives the requested rotation.
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

Vec3 Node::euler() const {
    // Under an unturned parent the stored angles are returned, so 370 degrees does not come back
    // as 10.
    return !parent_ || parent_->rotation() == noRotation ? localEuler() : eulerFromRotation(rotation());
}

void Node::setEuler(Vec3 degrees) {
    if (!parent_ || parent_->rotation() == noRotation) {
        setLocalEuler(degrees);
    } else {
        setRotation(rotationFromEuler(degrees));
    }
}

Vec3 Node::worldScale() const {
    return parent_ ? parent_->worldScale() * scale_ : scale_;
}

Vec3 Node::toLocal(Vec3 worldPoint) const {
    const glm::mat3 basis(worldMatrix());
    const Vec3 fromOrigin = worldPoint - position();
    if (basis == glm::mat3(1)) return fromOrigin;
    if (glm::determinant(basis) != 0) return glm::inverse(basis) * fromOrigin;
    // Flattened along some axis: the others still have an answer.
    Vec3 local{0};
    // Projects onto each axis that still has length. For a scale of (2, 1, 0) and an offset of (4,
    // 3, 5), x is 8 / 4 = 2, y is 3 and z stays 0.
    for (int axis = 0; axis < 3; ++axis) {
        if (sqrLength(basis[axis]) > 0) local[axis] = glm::dot(fromOrigin, basis[axis]) / sqrLength(basis[axis]);
    }
    return local;
}

const Mat4& Node::refreshWorld() const {
    world_ = composeMatrix(localPosition(), rotation_, scale_);
    if (parent_) world_ = parent_->worldMatrix() * world_;
    worldStale_ = false;
    return world_;
}

void Node::invalidateWorld() {
    // Refreshing a matrix refreshes those of its ancestors first, so nothing below a stale node is
    // fresh and the walk can stop here. Any new code that clears worldStale_ must keep to that.
    if (std::exchange(worldStale_, true)) return;
    for (Node* child : children_) child->invalidateWorld();
}

void Node::setAnchoredPosition(Vec2 position) {
    offset_ = Vec3(position, offset_.z);
    invalidateWorld();
}

void Node::setAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    refreshRect();
}

void Node::setPivot(Vec2 pivot) {
    pivot_ = pivot;
    refreshRect();
    // A new pivot shifts rect() even when the size stays the same, and refreshRect passes on size
    // changes alone, so the children are told here.
    for (Node* child : children_) child->refreshRect();
}

void Node::setSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    refreshRect();
}

void Node::refreshRect() {
    const Rect outer = parent_ ? parent_->rect() : Rect();
    // In a parent 200 wide with a centred pivot, anchors 0 to 1 and a pivot of 0.5 put the anchor
    // point at -100 + 200 * 0.5 = 0. A size delta of -40 then makes the width 160. A root has an
    // empty outer rectangle, so its size is its size delta.
    const Vec2 anchorPoint = outer.min + outer.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    if (std::exchange(anchorPoint_, anchorPoint) != anchorPoint) invalidateWorld();
    const Vec2 size = outer.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    if (std::exchange(size_, size) == size) return;
    for (Node* child : children_) child->refreshRect();
}

void Node::setInterpolated(bool interpolated) {
    if (interpolated == bool(stepMotion_)) return;
    stepMotion_ = interpolated ? std::make_unique<StepMotion>() : nullptr;
    Scene::setInterpolated(*this, interpolated);
}

void Node::snap() {
    // Clearing `measuring` also makes endStep skip this step, so the move stays zero.
    if (stepMotion_) *stepMotion_ = {};
}

void Node::beginStep() {
    *stepMotion_ = {.startPosition = offset_, .startRotation = rotation_, .measuring = true};
}

// Only what the step itself did is smoothed; a turn or jump made between steps shows at once.
void Node::endStep() {
    if (!stepMotion_->measuring) return;
    stepMotion_->move = offset_ - stepMotion_->startPosition;
    // The turn that leads from the end rotation back to the start: turnBack * rotation_ gives
    // startRotation.
    stepMotion_->turnBack = stepMotion_->startRotation * glm::conjugate(rotation_);
}

bool Node::lagsBehind() const {
    return stepMotion_ || (parent_ && parent_->lagsBehind());
}

Mat4 Node::drawnMatrix() const {
    if (!lagsBehind()) return worldMatrix();
    Vec3 position = localPosition();
    Quat rotation = rotation_;
    if (stepMotion_) {
        // At a step fraction of 0.25 the lag is 0.75, so a move of 4 units is drawn 3 units short
        // of its end.
        const float lag = 1 - Clock::stepFraction();
        position -= stepMotion_->move * lag;
        rotation = glm::slerp(noRotation, stepMotion_->turnBack, lag) * rotation;
    }
    const Mat4 local = composeMatrix(position, rotation, scale_);
    return parent_ ? parent_->drawnMatrix() * local : local;
}
