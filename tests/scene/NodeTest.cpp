/*
 * Checks how scene nodes turn, aim, change parents and free their children. Several cases push a
 * point through the node's scene transform and compare where it lands, so they do not depend on
 * how the angles are stored. A parent owns its children, while the link back to the parent does
 * not keep that parent alive.
 */
#include "scene/Node.h"
#include "base/Error.h"
#include "support/Vectors.h"

namespace {

using base::Vec3;
using scene::Node;

Vec3 carried(const Node& node, const Vec3& point) {
  return node.sceneTransform() * glm::dvec4(point, 1);
}

TEST(Node, TurnsAboutItsPivotInLeftHandedSpace) {
  Node node;
  node.setRotationY(90);
  EXPECT_THAT(carried(node, {1, 0, 0}), IsAt(0, 0, -1));
  node.setRotation({90, 0, 0});
  EXPECT_THAT(carried(node, {0, 1, 0}), IsAt(0, 0, 1));
  // Pitch comes before yaw: 90 about x takes +y to +z, then 90 about y takes +z to +x.
  node.setRotation({90, 90, 0});
  EXPECT_THAT(carried(node, {0, 1, 0}), IsAt(1, 0, 0)) << "it pitches toward where it faces";

  node.setRotation({0, 0, 450});
  node.setScale(2);
  node.setPivot({10, 0, 0});
  node.setX(-20);
  // The pivot lands at position plus pivot, -20 + 10 = -10. A point one unit beyond it is doubled
  // and turned by 450 - 360 = 90 degrees, so it ends 2 above.
  EXPECT_THAT(carried(node, {10, 0, 0}), IsAt(-10, 0, 0));
  EXPECT_THAT(carried(node, {11, 0, 0}), IsAt(-10, 2, 0));
  EXPECT_EQ(node.rotationZ(), 450);
}

TEST(Node, LooksAtPointsWithoutEverLosingItsBearings) {
  Node node;
  node.setPosition({1, 2, 3});
  node.setRotationZ(30);
  node.lookAt({1, 5, -1});
  EXPECT_THAT(node.sceneForward(), IsAt(0, 0.6, -0.8));
  EXPECT_THAT(node.rotation(), IsAt(-36.8699, 180, 0));

  // Straight down has no heading, so the yaw of 180 stays. The node's own position gives no
  // direction at all, so nothing changes.
  node.lookAt({1, -7, 3});
  EXPECT_THAT(node.rotation(), IsAt(90, 180, 0));
  node.lookAt(node.position());
  EXPECT_THAT(node.rotation(), IsAt(90, 180, 0));

  node.setScale(0);
  EXPECT_THAT(node.sceneToLocal({4, 5, 6}), IsAt(0, 0, 0));
  // A zero scale leaves no axes to read back from the matrix, so the old rotation is lost.
  node.setTransform(node.transform());
  EXPECT_THAT(node.sceneForward(), IsAt(0, 0, 1));
}

TEST(Node, StaysWhereItWasSeenWhenGivenItsSceneTransform) {
  // Different angles can describe the same turn, above all at a pitch of 90, so points are
  // compared and not angles.
  for (const Vec3 angles :
       {Vec3(20, -130, 45), Vec3(90, 40, 10), Vec3(-90, 0, 0), Vec3(170, 0, 0)}) {
    Node parent;
    parent.setPosition({5, 6, 7});
    parent.setRotationY(70);
    parent.setScale(10);
    const auto child = base::make<Node>();
    child->setRotation(angles);
    child->setPivot({1, 2, 3});
    child->setScaleZ(0.1);
    parent.addChild(child);
    const Vec3 seen = carried(*child, {3, -4, 5});
    EXPECT_THAT(child->sceneToLocal(seen), IsAt(3, -4, 5));

    const base::Mat4 transform = child->sceneTransform();
    child->removeFromParent();
    child->setTransform(transform);
    EXPECT_THAT(carried(*child, {3, -4, 5}), IsAt(seen.x, seen.y, seen.z));
  }
}

TEST(Node, ParentsHoldTheirChildren) {
  const std::size_t before = Node::liveCount();
  auto first = base::make<Node>();
  auto second = base::make<Node>();
  first->addChild(base::make<Node>());
  // Weak, so that the parent's list alone keeps the child alive.
  const base::Weak<Node> child = first->children().front();

  second->addChild(child.lock());
  EXPECT_TRUE(first->children().empty());
  EXPECT_EQ(child->parent(), second.get());
  EXPECT_THROW(child->addChild(second), base::Error);

  child->dispose();
  EXPECT_FALSE(child);

  second->addChild(first);
  // This drops the last reference to second; first survives through its own and is the one extra
  // live node.
  second = nullptr;
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(Node::liveCount(), before + 1);
}

} // namespace
