/*
 * Builds a single row by hand, without a table, and checks what GetContainers returns for its
 * cells. The cases differ in what happened to a cell beforehand: one that lost its container still
 * fills a position in the result, while one that was destroyed fills none.
 */
#include "WordsLine.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "support/BoardBuilder.h"
#include "support/EngineFixture.h"

namespace {

class WordsLineTest : public EngineFixture {
 protected:
  void SetUp() override {
    LoadTestScene([] {});
    line = &engine::GameObject::Create("Word_CAT").AddComponent<WordsLine>();
  }

  WordElement& AddCell() {
    WordElement& cell = scene().Instantiate(BoardBuilder::CellPrefab(), &line->transform());
    // Being a child of the row's transform is not relied on here: the cell is also handed to the
    // row explicitly.
    line->AddElement(&cell);
    return cell;
  }

  WordsLine* line = nullptr;
};

TEST_F(WordsLineTest, ARowWithoutCellsHasNoContainers) {
  EXPECT_TRUE(line->GetContainers().empty());
}

TEST_F(WordsLineTest, ACellWithoutAContainerKeepsItsPlaceAsAnEmptyEntry) {
  WordElement& first = AddCell();
  AddCell().containerText = nullptr;
  WordElement& third = AddCell();

  const auto containers = line->GetContainers();

  ASSERT_EQ(containers.size(), 3u);
  EXPECT_EQ(containers[0], first.containerText);
  // The middle entry is empty but present, so index 2 still belongs to the third cell.
  EXPECT_FALSE(containers[1]);
  EXPECT_EQ(containers[2], third.containerText);
}

TEST_F(WordsLineTest, ADestroyedCellIsSkipped) {
  AddCell();
  WordElement& gone = AddCell();
  WordElement& last = AddCell();
  // Destroyed at once, not at the end of a frame, so the cell is already gone when the containers
  // are collected.
  engine::Object::DestroyImmediate(gone.gameObject());

  const auto containers = line->GetContainers();

  ASSERT_EQ(containers.size(), 2u);
  EXPECT_EQ(containers[1], last.containerText);
}

}  // namespace
