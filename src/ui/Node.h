#pragma once

#include "base/Signal.h"
#include "ui/Geometry.h"
#include "ui/Touch.h"

namespace ui {

class Container;
class Image;
class Label;

enum class BlendMode {
  /// The parent's mode; `Normal` at the root.
  Inherit,
  Normal,
  /// Darkens what lies beneath in the picture's shape.
  Erase,
  /// Only lightens what lies beneath.
  Screen,
};

/// What a node's ancestors and the node itself add up to.
struct Placement {
  Affine toScreen{1};
  double alpha = 1;
  BlendMode blend = BlendMode::Normal;
};

/// Is shown the visible leaves of a display tree in drawing order.
class Visitor {
public:
  virtual ~Visitor() = default;
  virtual void visit(Image& image, const Placement& placement) = 0;
  virtual void visit(Label& label, const Placement& placement) = 0;
};

/// Anything in the 2D display tree. Make nodes with `base::make`.
///
/// A node is scaled, then turned, about its pivot (in its own units), and its pivot is put at (x,
/// y) of its parent. y points down, and a positive rotation turns clockwise.
class Node : public base::Object {
public:
  Node();
  ~Node() override;

  /// A parent is told before its children. Leaving is told while the node still has its parent.
  base::Signal<> addedToStage;
  base::Signal<> removedFromStage;
  /// Every frame while the node is on the stage, visible or not.
  base::Signal<> enterFrame;
  /// Touches that began on this node or inside it.
  base::Signal<TouchEvent&> touched;

  /// An invisible node takes no touches; one whose alpha is 0 does.
  bool visible = true;
  /// When false, touches pass through the node and all that it holds.
  bool touchable = true;
  /// Buttons inside a locked node still take touches, but neither react nor fire.
  bool locked = false;
  /// A borrowed node is only taken off, not disposed, when its parent is disposed.
  bool borrowed = false;
  BlendMode blendMode = BlendMode::Inherit;

  double x() const { return _position.x; }
  double y() const { return _position.y; }
  void setX(double x) { _position.x = x; }
  void setY(double y) { _position.y = y; }
  void setPosition(double x, double y) { _position = {x, y}; }

  double scaleX() const { return _scale.x; }
  double scaleY() const { return _scale.y; }
  void setScaleX(double scale) { _scale.x = scale; }
  void setScaleY(double scale) { _scale.y = scale; }
  void setScale(double scale) { _scale = {scale, scale}; }

  double pivotX() const { return _pivot.x; }
  double pivotY() const { return _pivot.y; }
  void setPivot(double x, double y) { _pivot = {x, y}; }

  /// In radians.
  double rotation() const { return _rotation; }
  void setRotation(double radians) { _rotation = radians; }

  double alpha() const { return _alpha; }
  /// Clamps to 0..1.
  void setAlpha(double alpha);

  /// The size as seen from the parent. Setting it sets the scale; a node without extent keeps its
  /// own.
  virtual double width() const { return bounds().width; }
  virtual double height() const { return bounds().height; }
  virtual void setWidth(double width);
  virtual void setHeight(double height);
  void setSize(double width, double height);

  /// Places the node so that the middle of its bounds lies at (x, y) of its parent.
  void centreOn(double x, double y);

  /// In the parent's units. Invisible children count.
  Rect bounds() const { return boundsUnder(transform()); }
  Rect stageBounds() const { return boundsUnder(stageTransform()); }
  /// The bounds after `map` has been applied to the node's own units.
  virtual Rect boundsUnder(const Affine& map) const = 0;

  /// From the node's own units to its parent's, and to the stage's.
  Affine transform() const;
  Affine stageTransform() const;
  Point localToStage(Point point) const { return mapped(stageTransform(), point); }

  Container* parent() const { return _parent; }
  bool onStage() const { return _onStage; }
  /// Whether this is `ancestor` or lies inside it.
  bool isWithin(const Node& ancestor) const;
  /// Whether this node or an ancestor is `locked`.
  bool isLocked() const;
  /// These two do nothing without a parent.
  void removeFromParent();
  void bringToFront();

  /// The topmost touchable leaf at a point of the parent, or null.
  Node* hitTest(Point inParent);
  /// Shows the visitor every leaf from here down that is visible and not wholly transparent.
  void walk(Visitor& visitor, const Placement& ofParent);

  /// Also takes the node off its parent.
  void dispose() override;

  /// The number of nodes in memory.
  static std::size_t liveCount();

protected:
  virtual Node* hitTestLocal(Point point);
  virtual void accept(Visitor& visitor, const Placement& placement) = 0;
  /// Sends the stage notice that is due, if any, from this node down.
  virtual void refreshStageState();
  /// Appends the nodes from here down that listen to `enterFrame`.
  virtual void findFrameListeners(std::vector<base::Weak<Node>>& nodes);

private:
  friend class Container;
  friend class Stage;

  Container* _parent = nullptr;
  Point _position{0, 0};
  Point _scale{1, 1};
  Point _pivot{0, 0};
  double _rotation = 0;
  double _alpha = 1;
  bool _onStage = false;
  /// Set while the notices of its removal are being sent.
  bool _leaving = false;
};

} // namespace ui
