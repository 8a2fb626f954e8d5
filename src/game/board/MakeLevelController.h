#pragma once
// The level editor's controller: picks the record by world and level, marks the board, cuts it into pieces and
// decoys, and writes the record after every change.
#include <glm/vec2.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "game/board/BaseController.h"
#include "game/board/EditorLevelStore.h"
#include "game/board/GameLevel.h"

class Piece2;
class Tile;
class TileRegion2;

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

class MakeLevelController : public BaseController {
public:
    static constexpr const char* WORLD_PREFERENCE = "level_editor_world";
    static constexpr const char* LEVEL_PREFERENCE = "level_editor_level";

    static MakeLevelController* Instance() { return _instance.Get(); }

    engine::Ref<TileRegion2> tileRegion;
    GameLevel gameLevel;
    engine::Ref<engine::InputField> worldInput, levelInput, numColInput, numRowInput;
    engine::Ref<engine::Text> loadLevelText;
    engine::Ref<engine::Button> mapButton, piecesButton, applyButton;
    // One line telling the author what the last step did and what comes next.
    engine::Ref<engine::Text> statusText;
    int world = 1, level = 1, numRow = 5, numCol = 6;
    std::vector<Tile*> listSlots;
    std::vector<Tile*> listExtraTile;
    bool doneGeneratePieces = false;
    std::string piecesResult;
    std::vector<std::vector<Tile*>> pieces;
    int totalTiles = 0;
    // The levels folder; empty: EditorLevelStore::DefaultLevelsDir.
    std::filesystem::path levelsDir;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnInputChanged(const std::string& text);
    void OnLoadClick();
    void GeneratePositions();
    void GeneratePieces();
    // Checks the record against the rules the shipped levels meet and shows the verdict; changes nothing.
    void ApplyLevel();
    // A tray piece landed on a free tray cell: the pieces text follows the tray.
    void OnPieceArranged(const Piece2& piece);

    bool RecordLoaded() const { return _recordLoaded; }
    int LoadedWorld() const { return _loadedWorld; }
    int LoadedLevel() const { return _loadedLevel; }
    const EditorLevelStore& Store() const { return *_store; }
    const std::string& Status() const { return _status; }

private:
    void ReadInputs();
    std::vector<engine::InputField*> Inputs() const;
    void EndTyping();
    void RefreshButtons();
    void RefreshLoadLabel();
    void CollectSlots();
    void StoreRecord(const std::string& what);
    void Say(const std::string& text);
    std::string RecordName() const;
    std::vector<glm::vec2> UnmarkedSlots() const;
    std::vector<glm::vec2> GroupedCells() const;
    std::vector<std::vector<glm::vec2>> GroupCells() const;
    std::string TrayPiecesText() const;

    std::optional<EditorLevelStore> _store;
    bool _recordLoaded = false;
    // The input that takes the typing; a tap on another one moves the typing there.
    engine::Ref<engine::InputField> _typingInput;
    std::string _status;
    // Where the loaded record came from: edits go back there even if the inputs have moved on since.
    int _loadedWorld = 1, _loadedLevel = 1;
    static inline engine::Ref<MakeLevelController> _instance;
};
