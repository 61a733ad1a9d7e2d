/*
 * Computes a node's local and world pose. Setters store local values and mark the subtree as
 * moved; the world matrix is rebuilt only when someone asks for it. World setters convert into the
 * parent's space and then use the local setters. Rotation is multiplied up the chain of parents
 * apart from the matrix, with corrections for mirroring scales.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/node.h"

namespace engine {
namespace {

// A turn as it looks from the other side of a mirroring scale.
Quat Mirrored(Quat q, Vec3 scale) {
  // With a scale of (-1, 1, 1), x stays while y and z change sign, so a turn of 30 degrees about z
  // becomes one of -30.
  const Vec3 s{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
  return {q.w, q.x * s.y * s.z, q.y * s.x * s.z, q.z * s.x * s.y};
}

// The signs of the scales of a node and all its ancestors, multiplied.
Vec3 Mirroring(const Node& node) {
  const Vec3 scale = node.LocalScale();
  const Vec3 own{Sign(scale.x), Sign(scale.y), Sign(scale.z)};
  return node.Parent() ? own * Mirroring(*node.Parent()) : own;
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
  if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(localRotation, rotation) != rotation) MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(localScale, scale) != scale) MarkMoved();
}

Quat Node::Rotation() const {
  return parent ? parent->Rotation() * Mirrored(localRotation, Mirroring(*parent)) : localRotation;
}

Vec3 Node::LossyScale() const {
  const glm::mat3 unturned = glm::mat3_cast(Inverse(Rotation())) * glm::mat3(WorldMatrix());
  // Only the diagonal is kept; any skew from turned nodes under uneven scales is dropped.
  return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

void Node::SetRotation(Quat rotation) {
  // Reverses Rotation: the parent's turn is taken off first, then the same sign flips are applied
  // again, which cancels them.
  SetLocalRotation(parent ? Mirrored(Inverse(parent->Rotation()) * rotation, Mirroring(*parent))
                          : rotation);
}

// Normalizing keeps rounding errors from building up over many small turns.
void Node::Turn(float degrees) { SetLocalRotation(glm::normalize(localRotation * TurnZ(degrees))); }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent ? parent->ToLocal(worldPoint) : worldPoint;
  const Vec3 scaled = Inverse(localRotation) * (inParent - localPosition);
  const auto axis = [&](int i) { return localScale[i] == 0 ? 0 : scaled[i] / localScale[i]; };
  return {axis(0), axis(1), axis(2)};
}

// A moved node's descendants are always moved too, which ends the descent early.
void Node::MarkMoved() {
  if (std::exchange(moved, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

void Node::UpdateWorldMatrix() const {
  Mat4 local = glm::mat4_cast(localRotation);
  // Scaling the rotation's columns applies scale first, then rotation, then position.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= localScale[axis];
  local[3] = Vec4(localPosition, 1);
  // Asking the parent brings its matrix up to date first, so a node is never marked current below
  // a moved ancestor.
  worldMatrix = parent ? parent->WorldMatrix() * local : local;
  moved = false;
  ++poseVersion;
}

}  // namespace engine
