/*
 * Checks that highlighting a Node swaps its sprite and label colour and nothing else, and that
 * OnValidate repairs a missing label and writes the node's character on it. The node is made from
 * the board's prefab and given one frame to start before any test touches it.
 */
#include "Node.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Label.h"
#include "support/BoardBuilder.h"
#include "support/EngineFixture.h"

namespace {

class NodeTest : public EngineFixture {
 protected:
  void SetUp() override {
    LoadTestScene([] {});
    node = &scene().Instantiate(BoardBuilder::NodePrefab());
    node->nodeText->text = "QU";
    Frames(1);  // the node finds its renderer when it starts
    renderer = node->gameObject().GetComponent<engine::SpriteRenderer>();
    // A tint other than white, so that a highlight which reset the renderer's colour would be
    // noticed.
    renderer->SetColor(engine::Color::Hex(0x808080));
  }

  Node* node = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(NodeTest, SwitchesOnlyThePictureAndTheLabelColour) {
  node->SetHighLight();
  EXPECT_EQ(renderer->sprite(), BoardBuilder::SelectedNode());
  EXPECT_EQ(node->nodeText->color, engine::Color::White());

  node->RemoveHighLight();
  EXPECT_EQ(renderer->sprite(), BoardBuilder::NormalNode());
  EXPECT_EQ(node->nodeText->color, (engine::Color{20 / 255.0f, 30 / 255.0f, 40 / 255.0f, 1.0f}));

  EXPECT_EQ(node->nodeText->text, "QU");
  EXPECT_EQ(renderer->color(), engine::Color::Hex(0x808080));
  // NodeChar was never set here, so it keeps its default although the label reads QU: highlighting
  // must not copy one to the other.
  EXPECT_EQ(node->NodeChar, u'?');
}

TEST_F(NodeTest, AnEditTakesTheFirstLabelAndShowsTheCharacterOnIt) {
  // With the reference cleared, OnValidate has to find the label among the node's children before
  // it can write Z.
  node->nodeText = nullptr;
  node->NodeChar = u'Z';

  node->OnValidate();

  ASSERT_TRUE(node->nodeText);
  EXPECT_EQ(node->nodeText->gameObject().name(), "Letter");
  EXPECT_EQ(node->nodeText->text, "Z");
}

}  // namespace
