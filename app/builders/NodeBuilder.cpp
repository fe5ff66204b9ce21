/*
 * Supplies a template whose function builds one wheel letter from scratch: a sprite with a circle
 * collider on the root, a label on a child object, and a Node component that ties them together.
 * Sizes are in world units, because a node stands in the world and not on the canvas. The
 * component is added last, when the label and the normal sprite it refers to exist.
 */
#include "builders/NodeBuilder.h"

#include "Node.h"
#include "SceneKit.h"
#include "SceneStyle.h"
#include "SortingOrder.h"
#include "platform/core/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"

using engine::GameObject;

namespace {

// In world units: a node is 172 canvas units across, its letter 100 high.
constexpr float kNodeRadius = 86.0f / style::kCanvasUnitsPerWorldUnit;
constexpr float kLetterSize = 100.0f / style::kCanvasUnitsPerWorldUnit;

// Over the drawn line, which lies just above the board's backdrop.
constexpr int kNodeOrder = sorting::kBoard + 10;

}  // namespace

engine::Template<Node> NodeBuilder::Template() {
  // The function captures nothing, so it can safely run after Template has returned.
  return engine::Template<Node>([]() -> Node& {
    GameObject& root = GameObject::Create("Node");
    const engine::Sprite normal = SceneKit::LoadSprite("node", style::kBoardPixelsPerUnit);
    auto& picture = root.AddComponent<engine::SpriteRenderer>();
    picture.SetSprite(normal);
    picture.SetSortingOrder(kNodeOrder);
    root.AddComponent<engine::CircleCollider2D>().SetRadius(kNodeRadius);

    auto& letter = GameObject::Create("Letter", &root.transform()).AddComponent<engine::Label>();
    letter.fontSize = kLetterSize;
    letter.bold = true;
    letter.alignment = engine::Alignment::MiddleCenter;
    letter.color = style::kLetterInk;
    letter.raycastTarget = false;
    // One step above the node's picture; with an equal order nothing here would settle which of
    // the two is drawn in front.
    letter.SetSortingOrder(kNodeOrder + 1);

    auto& node = root.AddComponent<Node>();
    node.NodeChar = u'A';
    node.nodeText = letter;
    // The same sprite the renderer already shows, so a new node starts out looking unselected.
    node.normalSprite = normal;
    node.selectedSprite = SceneKit::LoadSprite("node_selected", style::kBoardPixelsPerUnit);
    node.defaultColor = {0x3B, 0x2A, 0x7A, 0xFF};
    node.highlightColor = {0xFF, 0xFF, 0xFF, 0xFF};
    return node;
  });
}
