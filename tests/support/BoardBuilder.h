#pragma once

#include <string>
#include <vector>

#include "platform/core/Template.h"
#include "platform/core/Vector2.h"
#include "platform/render/Sprite.h"

class LevelDataManager;
class LevelLoader;
class Node;
class PalletWordController;
class UIController;
class WordElement;
class WordsTable;

// Small boards for tests: level files, a level data component holding one, and node and cell
// templates made the way the game's are (a node: sprite, circle collider, letter label on a
// child; a cell: sprite, hidden letter label and a landing place on children).
class BoardBuilder {
 public:
  struct Level {
    std::vector<std::string> letters;
    std::vector<std::string> words;
  };

  // A level file of these levels, numbered from 1 in order; each word's definition is
  // "Clue of " and the word.
  static std::string LevelFile(const std::vector<Level>& levels);
  // A LevelDataManager on a new object, created with the file's text.
  static LevelDataManager& MakeLevelData(const std::string& levelFile);

  // The pieces of a whole small board, each on its own object.
  struct Board {
    LevelDataManager& levels;
    WordsTable& table;
    PalletWordController& wheel;
    UIController& ui;
    LevelLoader& loader;
  };
  // The saved state read from the store, the level data, a UI table, a wheel, the UI
  // controller with its hidden "WinScreen" and a loader wired to them, in a scene being built.
  static Board MakeBoard(const std::string& levelFile);

  static engine::Template<Node> NodePrefab();
  // A UI cell of `size` canvas units.
  static engine::Template<WordElement> CellPrefab(engine::Vector2 size = {100.0f, 120.0f});
  // A plain cell whose picture is 2 x 1 world units; `templateScale` is the root's scale.
  static engine::Template<WordElement> PlainCellPrefab(float templateScale = 1.0f);

  // The pictures the templates use: a hidden and a revealed cell, a normal and a selected
  // node.
  static engine::Sprite HiddenCell();
  static engine::Sprite RevealedCell();
  static engine::Sprite NormalNode();
  static engine::Sprite SelectedNode();
};
